#pragma once
// The record classes of the legacy workbook model (records/Records.def): the
// identity constants of every class, and the classes that carry no fields
// yet (their field reader reads nothing, so the record's bytes are reported
// as unread). The classes with fields are in the headers beside this one.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "legacy/xls/BaseObject.h"

namespace XLS
{
    namespace RecordType
    {
        enum : uint16_t
        {
#define XLS_RECORD(cls, type, kind, base, form) cls = type,
#include "legacy/xls/records/Records.def"
#undef XLS_RECORD
        };
    }

    namespace RecordKind
    {
        enum : int
        {
#define XLS_RECORD(cls, type, kind, base, form) cls = kind,
#include "legacy/xls/records/Records.def"
#undef XLS_RECORD
        };
    }

    // The class name text of a record class ("EOF_T" answers "EOF").
    inline std::string RecordNameText(std::string_view className)
    {
        return className == "EOF_T" ? std::string("EOF") : std::string(className);
    }

    // The identity members of a record class: copy, name, kind and type.
#define XLS_RECORD_IDENTITY(Class)                                                                                     \
    XLS::BaseObjectPtr Clone() override { return std::make_shared<Class>(*this); }                                     \
    const std::string& ClassName() const override                                                                      \
    {                                                                                                                  \
        static const std::string name(XLS::RecordNameText(#Class));                                                    \
        return name;                                                                                                   \
    }                                                                                                                  \
    int ObjectKind() const override { return XLS::RecordKind::Class; }                                                 \
    uint16_t TypeId() const override { return XLS::RecordType::Class; }

#define XLS_RECORD_STUB(Class, Base)                                                                                   \
    class Class : public Base                                                                                          \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_RECORD_IDENTITY(Class)                                                                                     \
        void ParseFields(CFRecord&) override {}                                                                        \
    };
#define XLS_RECORD_FORM_STUB(Class, Base) XLS_RECORD_STUB(Class, Base)
#define XLS_RECORD_FORM_OWN(Class, Base) class Class;
#define XLS_RECORD(cls, type, kind, base, form) XLS_RECORD_FORM_##form(cls, base)
#include "legacy/xls/records/Records.def"
#undef XLS_RECORD
#undef XLS_RECORD_FORM_STUB
#undef XLS_RECORD_FORM_OWN
#undef XLS_RECORD_STUB
}
