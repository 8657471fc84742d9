#pragma once
// The root of the structures that records are made of (strings, references,
// hyperlinks, features, OfficeArt records and properties): a copy operation, a
// reader from a record buffer and one from the Word reader's byte stream, and
// the constant identity every class of the model answers.
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

namespace DocFileFormat
{
    class IBinaryReader;
}

namespace XLS
{
    class CFRecord;
    class BiffStructure;
    using BiffStructurePtr = std::shared_ptr<BiffStructure>;

    // The kind constants of the structure classes (StructureKinds.def), as
    // StructureKind::<namespace>_<class>.
    namespace StructureKind
    {
        enum : int
        {
#define XLS_STRUCTURE_KIND(ns, cls, kind) ns##_##cls = kind,
#include "legacy/xls/StructureKinds.def"
#undef XLS_STRUCTURE_KIND
        };
    }

    class BiffStructure
    {
    public:
        virtual ~BiffStructure() = default;
        // A new object holding a member-wise copy (shared members stay shared).
        virtual BiffStructurePtr Clone() = 0;
        // Reads the structure through the Word reader's byte stream; null
        // reads nothing. Most structures are only read from records.
        virtual void LoadFromStream(DocFileFormat::IBinaryReader* reader);
        // Reads the structure at the record's read offset; every field only
        // when it fits.
        virtual void Load(CFRecord& record);
        virtual int ObjectKind() const = 0;
        // Structures write nothing by themselves unless their class says so.
        virtual int WriteXlsx(std::wostream& stream);
        virtual const std::string& ClassName() const = 0;

    protected:
        BiffStructure() = default;
        BiffStructure(const BiffStructure&) = default;
        BiffStructure& operator=(const BiffStructure&) = default;
    };

    // The identity members of a structure class: its copy, kind and name.
    // The name text is made once, on first use.
#define XLS_STRUCTURE_IDENTITY(Class, NameText, Kind)                                                                  \
    XLS::BiffStructurePtr Clone() override { return std::make_shared<Class>(*this); }                                  \
    int ObjectKind() const override { return Kind; }                                                                   \
    const std::string& ClassName() const override                                                                      \
    {                                                                                                                  \
        static const std::string name(NameText);                                                                       \
        return name;                                                                                                   \
    }
}
