#pragma once
// The reading frame of the legacy workbook model: records and grammar unions
// read themselves from the record stream through a processor, with optional,
// mandatory and repeated reads, look-ahead and the retry of missed mandatory
// objects. Objects are held by shared pointers; a successful read appends a
// copy of the object to its parent's element list.
#include <cstdint>
#include <iosfwd>
#include <list>
#include <map>
#include <memory>
#include <string>

#include "legacy/xls/CFRecord.h"

namespace XLS
{
    class RecordStreamReader;
    class BinProcessor;
    class BaseObject;
    using BaseObjectPtr = std::shared_ptr<BaseObject>;

    class BaseObject
    {
    public:
        virtual ~BaseObject() = default;
        // A new object holding a member-wise copy; shared members stay shared.
        virtual BaseObjectPtr Clone() = 0;
        // Reads the object from the stream and, on success, appends a copy of
        // it to the parent's elements.
        virtual bool ReadRecord(RecordStreamReader& reader, BaseObject* parent, bool isMandatory) = 0;
        virtual const std::string& ClassName() const = 0;
        virtual int ObjectKind() const = 0;
        // Writes the object as SpreadsheetML; classes without a writer of
        // their own write nothing.
        virtual int WriteXlsx(std::wostream& stream);

        // The objects read while this object was the parent of a read.
        std::list<BaseObjectPtr> elements;

    protected:
        BaseObject() = default;
        BaseObject(const BaseObject&) = default;
        BaseObject& operator=(const BaseObject&) = default;
    };

    class BiffRecord : public BaseObject
    {
    public:
        bool ReadRecord(RecordStreamReader& reader, BaseObject* parent, bool isMandatory) override;
        int ObjectKind() const override { return 1; }

        // Reads the fields at the record's read offset.
        virtual void ParseFields(CFRecord& record) = 0;
        virtual uint16_t TypeId() const = 0;
        // Takes continuation records that follow the record; nothing here.
        virtual void ReadContinued(RecordStreamReader& reader);
        // Sees the fetched record before it is parsed; false: consumed but
        // neither parsed nor kept (yet).
        virtual bool AcceptRecord(CFRecordPtr record);

        // The object into whose elements the record was last read; not owned.
        BaseObject* parent = nullptr;
    };

    // A record that gathers the continuation records that directly follow it.
    class BiffRecordContinued : public BiffRecord
    {
    public:
        BiffRecordContinued() = default;
        BiffRecordContinued(const BiffRecordContinued&) = default;
        BiffRecordContinued& operator=(const BiffRecordContinued&) = default;
        // Reports continuation records that nothing consumed.
        ~BiffRecordContinued() override;

        void ReadContinued(RecordStreamReader& reader) override;

        // Record type -> the continuation records of that type, stream order.
        std::map<uint16_t, std::list<CFRecordPtr>> continues;
    };

    // A record whose data is split over several records of its class: the
    // pieces are joined until the data is complete, and only then parsed.
    class BiffRecordSplit : public BiffRecordContinued
    {
    public:
        bool AcceptRecord(CFRecordPtr record) override;
        // The record's data begins the joined data.
        virtual bool BeginsNewData(CFRecord& record) = 0;
        // The joined data is complete.
        virtual bool IsDataComplete(CFRecord& joinedRecord) = 0;
        // Folds the record's own continuation records into it.
        virtual void MergeContinues(CFRecord& record) = 0;

        CFRecordPtr joined;
    };

    class CompositeObject : public BaseObject
    {
    public:
        bool ReadRecord(RecordStreamReader& reader, BaseObject* parent, bool isMandatory) override;
        int ObjectKind() const override { return 4; }
        // The union's grammar rule; true when the union is present.
        virtual bool ParseContent(BinProcessor& processor) = 0;
        // The read step run by ReadRecord; by default the grammar rule.
        virtual bool AfterParse(BinProcessor& processor) { return ParseContent(processor); }
    };

    // Second base of the grouping unions ("Parenthesis_" classes): what they
    // read lands in the enclosing union's elements; no copy of the group is
    // kept.
    class ABNFParenthesis
    {
    public:
        // The grouping read step, used by the groups' ReadRecord.
        static bool ReadGroup(CompositeObject& group, RecordStreamReader& reader, BaseObject* parent, bool isMandatory);
    };

    class BinProcessor
    {
    public:
        BinProcessor(BaseObject* parentObject, GlobalWorkbookInfoPtr info)
            : parent(parentObject), global_info(std::move(info))
        {
        }
        virtual ~BinProcessor() = default;

        virtual bool ReadOptionalObject(BaseObject& object) = 0;
        virtual bool ReadMandatoryObject(BaseObject& object) = 0;
        // True when a record of the type (0xFFFF: any) is among the next
        // records, reading ahead at least count.
        virtual bool CheckNextRecord(uint16_t type, size_t count) = 0;
        // 0 when no record is left.
        virtual uint16_t NextRecordType() = 0;
        // True when the next record is a BOF record (Blank records before it
        // are dropped); type receives its substream type.
        virtual bool NextSubstreamType(uint16_t& type) = 0;
        virtual bool SeekToEOF() = 0;
        virtual void SkipRecord() = 0;

        template<class T>
        bool ReadOptional()
        {
            T prototype;
            return ReadOptionalObject(prototype);
        }
        template<class T>
        bool ReadMandatory()
        {
            T prototype;
            return ReadMandatoryObject(prototype);
        }
        template<class T>
        int ReadRepeated(int min, int max)
        {
            T prototype;
            return ReadRepeatedObjects(prototype, min, max);
        }
        // min mandatory reads of fresh copies, then optional reads until one
        // fails or max objects were tried (max 0: no bound); returns min plus
        // the optional reads that succeeded.
        int ReadRepeatedObjects(BaseObject& prototype, int min, int max);

        GlobalWorkbookInfoPtr GetWorkbookInfo() const { return global_info; }
        BaseObject* GetParent() const noexcept { return parent; }
        // The records taken from the stream so far: a loop that dispatches on
        // the next record type compares it before and after a read to tell
        // whether the read consumed anything.
        uint64_t ConsumedRecords() const { return ConsumedCount(); }

    protected:
        // Whether the last read consumed a record (a read that succeeds
        // without consuming anything ends a repetition).
        virtual uint64_t ConsumedCount() const { return 0; }

        BaseObject* parent;
        GlobalWorkbookInfoPtr global_info;
    };

    class BinReaderProcessor : public BinProcessor
    {
    public:
        BinReaderProcessor(RecordStreamReader& streamReader, BaseObject* parentObject, bool isMandatory);

        bool ReadOptionalObject(BaseObject& object) override;
        bool ReadMandatoryObject(BaseObject& object) override;
        bool CheckNextRecord(uint16_t type, size_t count) override;
        uint16_t NextRecordType() override;
        bool NextSubstreamType(uint16_t& type) override;
        bool SeekToEOF() override;
        void SkipRecord() override;

        bool ReadObject(BaseObject& object, bool isMandatory);

        // The missed mandatory objects still looked for.
        std::list<BaseObjectPtr> wanted;

    protected:
        uint64_t ConsumedCount() const override;

    private:
        RecordStreamReader* reader;
        bool mandatory_started;
    };

    // Deepest nesting of union reads; a deeper stream fails the read.
    constexpr int kMaxUnionDepth = 64;
}
