#include "legacy/xls/structures/SerAr.h"

#include "legacy/xls/formulas/Ptg.h"

namespace XLS
{
    SerArPtr SerAr::MakeByType(uint8_t typeCode)
    {
        switch (typeCode)
        {
            case typeSerNil: return std::make_shared<SerNil>();
            case typeSerNum: return std::make_shared<SerNum>();
            case typeSerStr: return std::make_shared<SerStr>();
            case typeSerBool: return std::make_shared<SerBool>();
            case typeSerErr: return std::make_shared<SerErr>();
            default: return nullptr;
        }
    }

    void SerNil::Load(CFRecord& record) { record.Skip(8); }

    std::wstring SerNum::ValueText() const { return DoubleToFormulaText(xnum); }

    std::wstring SerStr::ValueText() const
    {
        std::wstring text = L"\"";
        for (wchar_t c : string.text)
        {
            text.push_back(c);
            if (c == L'"') text.push_back(c);
        }
        text.push_back(L'"');
        return text;
    }

    void SerBool::Load(CFRecord& record)
    {
        record.Read(f);
        record.Skip(7);
    }

    void SerErr::Load(CFRecord& record)
    {
        record.Read(err);
        record.Skip(7);
    }

    std::wstring SerErr::ValueText() const { return BiffErrorCodeToText(err); }
}
