#pragma once
// The union classes (grammar rules) of the legacy workbook model
// (unions/Unions.def): their identity, and the classes whose grammar is not
// written yet (their rule answers false, so a read of them finds nothing).
// The classes with members are in the headers beside this one.
#include <memory>
#include <string>

#include "legacy/xls/BaseObject.h"

namespace XLS
{
    namespace UnionKind
    {
        enum : int
        {
#define XLS_UNION(cls, kind, form) cls = kind,
#include "legacy/xls/unions/Unions.def"
#undef XLS_UNION
        };
    }

    // The identity members of a union class: copy, name and kind.
#define XLS_UNION_IDENTITY(Class)                                                                                      \
    XLS::BaseObjectPtr Clone() override { return std::make_shared<Class>(*this); }                                     \
    const std::string& ClassName() const override                                                                      \
    {                                                                                                                  \
        static const std::string name(#Class);                                                                         \
        return name;                                                                                                   \
    }                                                                                                                  \
    int ObjectKind() const override { return XLS::UnionKind::Class; }

    // The read step of a grouping union: what its rule reads lands in the
    // enclosing union's elements.
#define XLS_GROUP_READ()                                                                                               \
    bool ReadRecord(XLS::RecordStreamReader& reader, XLS::BaseObject* parentObject, bool isMandatory) override         \
    {                                                                                                                  \
        return XLS::ABNFParenthesis::ReadGroup(*this, reader, parentObject, isMandatory);                              \
    }

#define XLS_UNION_FORM_STUB(Class)                                                                                     \
    class Class : public CompositeObject                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_UNION_IDENTITY(Class)                                                                                      \
        bool ParseContent(BinProcessor&) override { return false; }                                                    \
    };
#define XLS_UNION_FORM_GROUP(Class)                                                                                    \
    class Class : public CompositeObject, public ABNFParenthesis                                                       \
    {                                                                                                                  \
    public:                                                                                                            \
        XLS_UNION_IDENTITY(Class)                                                                                      \
        XLS_GROUP_READ()                                                                                               \
        bool ParseContent(BinProcessor&) override { return false; }                                                    \
    };
#define XLS_UNION_FORM_OWN(Class) class Class;
#define XLS_UNION(cls, kind, form) XLS_UNION_FORM_##form(cls)
#include "legacy/xls/unions/Unions.def"
#undef XLS_UNION
#undef XLS_UNION_FORM_STUB
#undef XLS_UNION_FORM_GROUP
#undef XLS_UNION_FORM_OWN
}
