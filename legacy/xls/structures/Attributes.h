#pragma once
// Value holders of record fields: an optional value with an optional
// attribute name, and the few named attribute classes. Every class of the
// family answers the class name "BiffAttribute" and one kind.
#include <optional>
#include <string>
#include <type_traits>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/CFRecord.h"
#include "legacy/xls/GlobalWorkbookInfo.h"

namespace XLS
{
    class BiffAttribute : public BiffStructure
    {
    public:
        BiffAttribute() = default;
        explicit BiffAttribute(const std::wstring& attributeName) : name(attributeName) {}

        XLS_STRUCTURE_IDENTITY(BiffAttribute, "BiffAttribute", StructureKind::XLS_BiffAttribute)

        std::optional<std::wstring> name;
    };

    // One optional value (an 8-, 16- or 32-bit unsigned value, a bool or a
    // wide text) and the workbook version noted when it was loaded.
    template<class T>
    class BiffAttributeSimple : public BiffAttribute
    {
    public:
        BiffAttributeSimple() = default;
        BiffAttributeSimple(const T& v, const std::wstring& attributeName) : BiffAttribute(attributeName), value(v) {}

        XLS_STRUCTURE_IDENTITY(BiffAttributeSimple<T>, "BiffAttribute", StructureKind::XLS_BiffAttribute)

        // Notes the workbook version; reads the value when it fits (texts are
        // loaded by their holders).
        void Load(CFRecord& record) override
        {
            if (record.GetWorkbookInfo()) version = record.GetWorkbookInfo()->version;
            if constexpr (std::is_arithmetic_v<T>)
            {
                T v{};
                if (record.Read(v)) value = v;
            }
        }

        bool HasValue() const noexcept { return value.has_value(); }
        T Get(const T& fallback = T()) const { return value ? *value : fallback; }

        std::optional<T> value;
        int32_t version = 0;
    };

    // A flag read as a value of type T: true when not 0.
    template<class T>
    class Boolean : public BiffAttributeSimple<T>
    {
    public:
        XLS_STRUCTURE_IDENTITY(Boolean<T>, "BiffAttribute", StructureKind::XLS_BiffAttribute)
        bool IsTrue() const noexcept { return this->value && *this->value != 0; }
    };

    // Parameters that carry a value forward to a later record, or back to an
    // earlier one. They have no copy of their own: a copy is a plain
    // BiffAttributeSimple. Assigning one takes over only the value.
    template<class T>
    class ForwardOnlyParam : public BiffAttributeSimple<T>
    {
    public:
        ForwardOnlyParam() = default;
        ForwardOnlyParam(const ForwardOnlyParam&) = default;
        ForwardOnlyParam& operator=(const ForwardOnlyParam& other)
        {
            this->value = other.value;
            return *this;
        }
    };

    template<class T>
    class BackwardOnlyParam : public BiffAttributeSimple<T>
    {
    public:
        BackwardOnlyParam() = default;
        BackwardOnlyParam(const BackwardOnlyParam&) = default;
        BackwardOnlyParam& operator=(const BackwardOnlyParam& other)
        {
            this->value = other.value;
            return *this;
        }
    };

    // A font index of a formatting run.
    class FontIndex : public BiffAttributeSimple<uint16_t>
    {
    public:
        XLS_STRUCTURE_IDENTITY(FontIndex, "BiffAttribute", StructureKind::XLS_FontIndex)
    };

    // The 8-byte cached result of a formula: a double, or a typed value when
    // bytes 6 and 7 are 0xFFFF (byte 0 the type, byte 2 the value).
    class FormulaValue : public BiffAttribute
    {
    public:
        XLS_STRUCTURE_IDENTITY(FormulaValue, "BiffAttribute", StructureKind::XLS_FormulaValue)
        void Load(CFRecord& record) override { record.ReadBytes(bytes, 8); }

        uint8_t bytes[8] = {};
    };

    // Two 32-bit values.
    class TxtWf : public BiffStructure
    {
    public:
        XLS_STRUCTURE_IDENTITY(TxtWf, "TxtWf", StructureKind::XLS_TxtWf)
        void Load(CFRecord& record) override
        {
            record.Read(value1);
            record.Read(value2);
        }

        uint32_t value1 = 0;
        uint32_t value2 = 0;
    };
}

namespace OSHARED
{
    // A 16.16 fixed-point number stored as fraction then integral part.
    class FixedPoint : public XLS::BiffAttribute
    {
    public:
        XLS_STRUCTURE_IDENTITY(FixedPoint, "BiffAttribute", XLS::StructureKind::OSHARED_FixedPoint)
        void Load(XLS::CFRecord& record) override;
        void LoadFromStream(DocFileFormat::IBinaryReader* reader) override;

        int16_t integral = 0;
        uint16_t fraction = 0;
        double value = 0.0;
    };
}
