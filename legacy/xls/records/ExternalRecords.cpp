#include "legacy/xls/records/ExternalRecords.h"

#include <ostream>

#include "legacy/xls/GlobalWorkbookInfo.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace XLS
{
    namespace
    {
        // Reads values of a value list until count are read or one has a
        // type without a value class (its size is unknown: the list ends).
        void LoadValues(CFRecord& record, uint64_t count, std::vector<SerArPtr>& values)
        {
            uint8_t type = 0;
            for (uint64_t i = 0; i < count; ++i)
            {
                if (record.AtEnd()) break;
                if (!record.Read(type)) break;
                SerArPtr value = SerAr::MakeByType(type);
                if (!value) break;
                value->Load(record);
                values.push_back(std::move(value));
            }
        }

        const wchar_t* ValueTypeText(int32_t type)
        {
            switch (type)
            {
                case SerAr::typeSerNil: return L"nil";
                case SerAr::typeSerNum: return L"n";
                case SerAr::typeSerStr: return L"str";
                case SerAr::typeSerBool: return L"b";
                case SerAr::typeSerErr: return L"e";
                default: return nullptr;
            }
        }
    }

    void XTI::Load(CFRecord& record)
    {
        if (!record.Fits(6)) return;
        record.Read(iSupBook);
        record.Read(itabFirst);
        record.Read(itabLast);
    }

    void MOper::Load(CFRecord& record)
    {
        record.Read(colLast);
        record.Read(rwLast);
        LoadValues(record, (uint64_t(colLast) + 1) * (uint64_t(rwLast) + 1), extOper);
    }

    int MOper::WriteXlsx(std::wostream& stream)
    {
        if (extOper.empty()) return 0;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag values(writer, L"values");
        for (const SerArPtr& value : extOper)
        {
            lattix::xml::open_tag v(writer, L"value");
            if (const wchar_t* type = ValueTypeText(value->type)) v.WriteAttribute(L"t", type);
            lattix::xml::open_tag val(writer, L"val");
            if (value->type == SerAr::typeSerStr) val.WriteAttribute(L"xml:space", L"preserve");
            val.WriteText(value->ValueText());
        }
        return 0;
    }

    void ExternDocName::Load(CFRecord& record)
    {
        record.Read(ixals);
        record.Skip(2);
        extName.LoadWithCount8(record);
        nameDefinition.Load(record);
    }

    void ExternOleDdeLink::Load(CFRecord& record)
    {
        record.Read(lStgName);
        linkName.LoadWithCount8(record);
        if (!record.AtEnd()) moper.Load(record);
    }

    void ExternDdeLinkNoOper::Load(CFRecord& record)
    {
        record.Skip(4);
        linkName.LoadWithCount8(record);
    }

    void AddinUdf::Load(CFRecord& record)
    {
        record.Skip(4);
        udfName.LoadWithCount8(record);
        uint16_t count = 0;
        if (record.Read(count)) record.Skip(count);
    }

    // ---- supporting links ---------------------------------------------------------------------

    void SupBook::ParseFields(CFRecord& record)
    {
        record.Read(ctab);
        record.Read(cch);
        if (cch >= 1 && cch <= 255)
        {
            BiffString path;
            path.SetPresetCount(cch);
            path.LoadWithPresetCount(record);
            virtPath = path.text;
            // The sheet names run to the end of the record; each takes at
            // least its 3-byte header.
            while (record.Fits(3))
            {
                const uint64_t before = record.ReadOffset();
                BiffString name;
                name.LoadWithCount16(record);
                rgst.push_back(name.text);
                if (record.ReadOffset() == before) break;
            }
        }
        DecodePath();
    }

    void SupBook::DecodePath()
    {
        pathParts.clear();
        if (virtPath.empty()) return;
        std::wstring token;
        bool pendingDrive = false;
        auto endToken = [&]()
        {
            if (!token.empty()) pathParts.push_back(token);
            token.clear();
        };
        for (size_t i = 0; i < virtPath.size(); ++i)
        {
            const wchar_t c = virtPath[i];
            switch (c)
            {
                case 0x0001:
                    if (fEncoded)
                    {
                        pendingDrive = true;
                        fPath = true;
                    }
                    else
                        fEncoded = true;
                    endToken();
                    break;
                case 0x0002:
                    if (fEncoded) fPath = true;
                    endToken();
                    break;
                case 0x0003:
                    if (token.empty()) break;
                    if (!fPath)
                    {
                        fDde = true;
                        endToken();
                        break;
                    }
                    if (pathParts.empty()) pathParts.emplace_back();
                    if (pendingDrive)
                    {
                        pathParts.back() += L"file:///" + token.substr(0, 1) + L":\\" + token.substr(1);
                        pendingDrive = false;
                    }
                    else
                        pathParts.back() += L"/" + token;
                    token.clear();
                    break;
                case 0x0005:
                    endToken();
                    ++i;
                    break;
                case 0x0004:
                case 0x0006:
                case 0x0007:
                case 0x0008: endToken(); break;
                default: token.push_back(c); break;
            }
        }
        if (!token.empty())
        {
            if (fPath)
                pathParts.push_back(L"/" + token);
            else
                pathParts.push_back(token);
        }
    }

    void ExternName::ParseFields(CFRecord& record)
    {
        uint16_t flags = 0;
        record.Read(flags);
        fBuiltIn = (flags & 0x0001) != 0;
        fWantAdvise = (flags & 0x0002) != 0;
        fWantPict = (flags & 0x0004) != 0;
        fOle = (flags & 0x0008) != 0;
        fOleLink = (flags & 0x0010) != 0;
        cf = (flags >> 5) & 0x3FF;
        fIcon = (flags & 0x8000) != 0;
        if (supbook_cch == 0x3A01)
            body = std::make_shared<AddinUdf>();
        else if (fOle && !fOleLink)
            body = std::make_shared<ExternDdeLinkNoOper>();
        else if (!fOle && fOleLink)
            body = std::make_shared<ExternOleDdeLink>();
        else if (!fOle && !fOleLink)
            body = supbook_dde ? BiffStructurePtr(std::make_shared<ExternOleDdeLink>())
                               : BiffStructurePtr(std::make_shared<ExternDocName>());
        if (body) body->Load(record);
    }

    void ExternSheet::ParseFields(CFRecord& record)
    {
        const auto& info = record.GetWorkbookInfo();
        if (!info || info->version >= 0x0600)
        {
            record.Read(cXTI);
            // One entry per 6 bytes present: a count beyond them reads no more.
            for (uint32_t i = 0; i < cXTI && record.Fits(6); ++i)
            {
                auto xti = std::make_shared<XTI>();
                xti->Load(record);
                rgXTI.push_back(std::move(xti));
            }
            return;
        }
        uint8_t count = 0;
        record.Read(count);
        record.Skip(1);
        if (!record.AtEnd())
        {
            BiffString text;
            text.LoadCharacters(record, count, false);
            oldText = text.text;
        }
    }

    void XCT::ParseFields(CFRecord& record)
    {
        record.Read(ccrn);
        fHasItab = !record.AtEnd() && record.Read(itab);
    }

    void CRN::ParseFields(CFRecord& record)
    {
        record.Read(colLast);
        record.Read(colFirst);
        record.Read(colRow);
        if (colLast >= colFirst) LoadValues(record, uint64_t(colLast) - colFirst + 1, crnOper);
    }

    void ExtString::ParseFields(CFRecord& record)
    {
        frtHeaderOld.Load(record);
        string.LoadWithCount16(record);
        record.Skip(record.Remaining());
    }
}
