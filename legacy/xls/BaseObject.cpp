#include "legacy/xls/BaseObject.h"

#include "crypto/Decryptor.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/RecordStreamReader.h"
#include "legacy/xls/RecordTypeNames.h"

namespace XLS
{
    namespace
    {
        // Counts one level of union nesting on the reader for as long as it
        // lives; false when the limit is reached.
        class DepthGuard
        {
        public:
            explicit DepthGuard(RecordStreamReader& reader) : m_reader(reader), m_ok(reader.depth < kMaxUnionDepth)
            {
                if (m_ok) ++m_reader.depth;
            }
            ~DepthGuard()
            {
                if (m_ok) --m_reader.depth;
            }
            bool Ok() const noexcept { return m_ok; }

        private:
            RecordStreamReader& m_reader;
            bool m_ok;
        };

        // At most this many missed mandatory objects are remembered by one
        // union read; each retry pass walks all of them.
        constexpr size_t kMaxWanted = 256;
    }

    int BaseObject::WriteXlsx(std::wostream&)
    {
        if (ReaderLogActive()) ReaderLog("This element - " + ClassName() + "- not serialize");
        return 0;
    }

    // ---- records -------------------------------------------------------------

    bool BiffRecord::ReadRecord(RecordStreamReader& reader, BaseObject* parentObject, bool isMandatory)
    {
        parent = parentObject;
        CFRecordPtr record = reader.GetNextRecord(TypeId(), isMandatory);
        if (!record) return false;
        ReadContinued(reader);
        if (!AcceptRecord(record)) return true;
        ParseFields(*record);
        if (record->ReadOffset() != record->DataSize() && TypeId() != 0xFFFF && ReaderLogActive())
        {
            const int64_t left = static_cast<int64_t>(record->DataSize()) - static_cast<int64_t>(record->ReadOffset());
            ReaderLog(std::to_string(left) + " unsigned chars were not processed while reading from " +
                      GetBiffRecordTypeName(record->TypeId()));
        }
        if (parentObject) parentObject->elements.push_back(Clone());
        return true;
    }

    void BiffRecord::ReadContinued(RecordStreamReader&) {}

    bool BiffRecord::AcceptRecord(CFRecordPtr) { return true; }

    BiffRecordContinued::~BiffRecordContinued()
    {
        if (!ReaderLogActive()) return;
        for (const auto& [type, list] : continues)
        {
            if (list.empty()) continue;
            ReaderLog("Not all of the 'Continue's processed. Type: " + GetBiffRecordTypeName(type));
            break;
        }
    }

    void BiffRecordContinued::ReadContinued(RecordStreamReader& reader)
    {
        for (;;)
        {
            const uint16_t type = reader.NextRecordType();
            if (!IsContinueRecordType(type)) return;
            CFRecordPtr record = reader.GetNextRecord(RecordStreamReader::kAnyType, false);
            if (!record) return;
            continues[type].push_back(std::move(record));
        }
    }

    bool BiffRecordSplit::AcceptRecord(CFRecordPtr record)
    {
        MergeContinues(*record);
        record->RewindRead();
        const bool starts = BeginsNewData(*record);
        if (starts)
        {
            if (!joined) joined = std::make_shared<CFRecord>(record->TypeId(), record->GetWorkbookInfo());
            joined->AppendRecordData(record);
        }
        else if (joined)
            joined->AppendRecordData(record);
        else
            joined = record;
        joined->RewindRead();
        const bool complete = IsDataComplete(*joined);
        if (complete) joined->RewindRead();
        return complete;
    }

    // ---- unions ----------------------------------------------------------------

    bool CompositeObject::ReadRecord(RecordStreamReader& reader, BaseObject* parentObject, bool isMandatory)
    {
        DepthGuard depth(reader);
        if (!depth.Ok()) return false;
        BinReaderProcessor processor(reader, this, isMandatory);
        if (!AfterParse(processor)) return false;
        if (parentObject) parentObject->elements.push_back(Clone());
        return true;
    }

    bool ABNFParenthesis::ReadGroup(CompositeObject& group, RecordStreamReader& reader, BaseObject* parentObject,
                                    bool isMandatory)
    {
        DepthGuard depth(reader);
        if (!depth.Ok()) return false;
        BinReaderProcessor processor(reader, parentObject, isMandatory);
        return group.AfterParse(processor);
    }

    // ---- processors --------------------------------------------------------------

    int BinProcessor::ReadRepeatedObjects(BaseObject& prototype, int min, int max)
    {
        int count = 0;
        for (int i = 0; i < min; ++i)
        {
            BaseObjectPtr copy = prototype.Clone();
            (void)ReadMandatoryObject(*copy);
        }
        if (min > 0) count = min;
        int tried = min > 0 ? min : 0;
        while (max == 0 || tried < max)
        {
            BaseObjectPtr copy = prototype.Clone();
            const uint64_t before = ConsumedCount();
            if (!ReadOptionalObject(*copy)) break;
            ++count;
            ++tried;
            // A read that succeeds without taking a record would succeed for
            // ever: the repetition ends there.
            if (ConsumedCount() == before) break;
        }
        return count;
    }

    BinReaderProcessor::BinReaderProcessor(RecordStreamReader& streamReader, BaseObject* parentObject, bool isMandatory)
        : BinProcessor(parentObject, streamReader.GetWorkbookInfo()), reader(&streamReader),
          mandatory_started(isMandatory)
    {
    }

    uint64_t BinReaderProcessor::ConsumedCount() const { return reader->ConsumedCount(); }

    bool BinReaderProcessor::ReadOptionalObject(BaseObject& object) { return ReadObject(object, false); }

    bool BinReaderProcessor::ReadMandatoryObject(BaseObject& object)
    {
        if (mandatory_started) return ReadObject(object, true);
        mandatory_started = true;
        return ReadObject(object, false);
    }

    bool BinReaderProcessor::ReadObject(BaseObject& object, bool isMandatory)
    {
        const bool ok = object.ReadRecord(*reader, parent, isMandatory);
        if (ok || !isMandatory) return ok;
        if (global_info && global_info->decryptor && !global_info->decryptor->IsVerified()) return false;
        if (wanted.size() >= kMaxWanted) wanted.pop_front();
        wanted.push_back(object.Clone());
        for (auto it = wanted.begin(); it != wanted.end();)
        {
            if ((*it)->ReadRecord(*reader, parent, false))
                it = wanted.erase(it);
            else
                ++it;
        }
        return false;
    }

    bool BinReaderProcessor::CheckNextRecord(uint16_t type, size_t count)
    {
        return reader->CheckNextRecord(type, count);
    }

    uint16_t BinReaderProcessor::NextRecordType()
    {
        const CFRecordPtr next = reader->PeekNextRecord();
        return next ? next->TypeId() : 0;
    }

    bool BinReaderProcessor::NextSubstreamType(uint16_t& type)
    {
        CFRecordPtr next = reader->PeekNextRecord();
        while (next && next->TypeId() == 0x0201)
        {
            reader->SkipRecord();
            next = reader->PeekNextRecord();
        }
        if (!next || next->TypeId() != 0x0809) return false;
        next->RewindRead();
        if (next->Fits(2))
        {
            next->Skip(2);
            uint16_t dt = 0;
            if (next->Read(dt)) type = dt;
        }
        next->RewindRead();
        return true;
    }

    bool BinReaderProcessor::SeekToEOF() { return reader->SeekToEOF(); }

    void BinReaderProcessor::SkipRecord() { reader->SkipRecord(); }
}
