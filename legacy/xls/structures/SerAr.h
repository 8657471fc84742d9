#pragma once
// Constant values of arrays, external names and cached external cells: one
// type byte followed by 8 bytes of value (a string has its own length). The
// holder reads the type byte and asks MakeByType for the structure.
#include <cstdint>
#include <memory>
#include <string>

#include "legacy/xls/BiffStructure.h"
#include "legacy/xls/structures/Strings.h"

namespace XLS
{
    class SerAr;
    using SerArPtr = std::shared_ptr<SerAr>;

    class SerAr : public BiffStructure
    {
    public:
        enum Type : uint8_t
        {
            typeSerNil = 0x00,
            typeSerNum = 0x01,
            typeSerStr = 0x02,
            typeSerBool = 0x04,
            typeSerErr = 0x10
        };

        explicit SerAr(int32_t typeCode) : type(typeCode) {}
        // A new empty value of the type; empty for any other byte.
        static SerArPtr MakeByType(uint8_t typeCode);
        // The value as formula text: empty, the number with 17 significant
        // digits, the string in double quotes (inner ones doubled), TRUE or
        // FALSE, the error text.
        virtual std::wstring ValueText() const = 0;

        int32_t type;
    };

    class SerNil : public SerAr
    {
    public:
        SerNil() : SerAr(typeSerNil) {}
        XLS_STRUCTURE_IDENTITY(SerNil, "SerNil", StructureKind::XLS_SerNil)
        void Load(CFRecord& record) override;
        std::wstring ValueText() const override { return std::wstring(); }
    };

    class SerNum : public SerAr
    {
    public:
        SerNum() : SerAr(typeSerNum) {}
        XLS_STRUCTURE_IDENTITY(SerNum, "SerNum", StructureKind::XLS_SerNum)
        void Load(CFRecord& record) override { record.Read(xnum); }
        std::wstring ValueText() const override;
        double xnum = 0.0;
    };

    class SerStr : public SerAr
    {
    public:
        SerStr() : SerAr(typeSerStr) {}
        XLS_STRUCTURE_IDENTITY(SerStr, "SerStr", StructureKind::XLS_SerStr)
        void Load(CFRecord& record) override { string.LoadWithCount16(record); }
        std::wstring ValueText() const override;
        XLUnicodeString_T<uint16_t, 2, 0> string;
    };

    class SerBool : public SerAr
    {
    public:
        SerBool() : SerAr(typeSerBool) {}
        XLS_STRUCTURE_IDENTITY(SerBool, "SerBool", StructureKind::XLS_SerBool)
        void Load(CFRecord& record) override;
        std::wstring ValueText() const override { return f ? L"TRUE" : L"FALSE"; }
        uint8_t f = 0;
    };

    class SerErr : public SerAr
    {
    public:
        SerErr() : SerAr(typeSerErr) {}
        XLS_STRUCTURE_IDENTITY(SerErr, "SerErr", StructureKind::XLS_SerErr)
        void Load(CFRecord& record) override;
        std::wstring ValueText() const override;
        uint8_t err = 0;
    };
}
