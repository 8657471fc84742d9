#include "legacy/xls/records/WorkbookRecords.h"

#include <ostream>

#include "crypto/LegacyDecryptors.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/TextHelpers.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"

namespace XLS
{
    namespace
    {
        bool IsBiff8(const CFRecord& record)
        {
            const auto& info = record.GetWorkbookInfo();
            return !info || info->version >= 0x0600;
        }

        // The eight fixed colours of the palette, red, green and blue.
        constexpr uint32_t kFixedColours[8] = {0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00,
                                               0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF};

        std::wstring RgbText(uint32_t rgb)
        {
            return FormatRgbHexText((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
        }
    }

    // ---- substream header -------------------------------------------------------------------

    void BOF::ParseFields(CFRecord& record)
    {
        record.Read(vers);
        record.Read(dt);
        record.Read(rupBuild);
        record.Read(rupYear);
        if (!record.Fits(8)) return;
        uint32_t flags = 0;
        record.Read(flags);
        fWin = (flags & 0x0001) != 0;
        fRisc = (flags & 0x0002) != 0;
        fBeta = (flags & 0x0004) != 0;
        fWinAny = (flags & 0x0008) != 0;
        fMacAny = (flags & 0x0010) != 0;
        fBetaAny = (flags & 0x0020) != 0;
        fRiscAny = (flags & 0x0100) != 0;
        fOOM = (flags & 0x0200) != 0;
        fGlJmp = (flags & 0x0400) != 0;
        fFontLimit = (flags & 0x2000) != 0;
        verXLHigh = static_cast<uint8_t>((flags >> 14) & 0xF);
        record.Read(verLowestBiff);
        uint8_t saved = 0;
        if (record.Read(saved)) verLastXLSaved = saved & 0xF;
        if (const auto offset = record.StreamOffset()) stream_ptr.value = *offset;
        record.Skip(2);
    }

    // ---- palette and fonts ----------------------------------------------------------------------

    void Palette::ParseFields(CFRecord& record)
    {
        const auto& info = record.GetWorkbookInfo();
        uint16_t count = 0;
        record.Read(count);
        if (info)
            for (int i = 0; i < 8; ++i)
                info->AddPaletteColour(i, RgbText(kFixedColours[i]));
        for (uint32_t j = 0; j < count && record.Fits(4); ++j)
        {
            uint8_t rgb[4] = {};
            record.ReadBytes(rgb, 4);
            const uint32_t colour = rgb[0] | (uint32_t(rgb[1]) << 8) | (uint32_t(rgb[2]) << 16);
            rgColor.push_back(colour);
            if (info) info->AddPaletteColour(static_cast<int32_t>(j + 8), FormatRgbHexText(rgb[0], rgb[1], rgb[2]));
        }
    }

    int Palette::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag indexed(writer, L"indexedColors");
        for (uint32_t fixed : kFixedColours)
        {
            lattix::xml::open_tag colour(writer, L"rgbColor");
            colour.WriteAttribute(L"rgb", L"00" + RgbText(fixed));
        }
        for (uint32_t c : rgColor)
        {
            lattix::xml::open_tag colour(writer, L"rgbColor");
            colour.WriteAttribute(L"rgb", L"00" + FormatRgbHexText(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF));
        }
        return 0;
    }

    void Font::ParseFields(CFRecord& record)
    {
        weight_valid = false;
        global_info = record.GetWorkbookInfo();
        record.Read(dyHeight);
        uint16_t flags = 0;
        record.Read(flags);
        fItalic = (flags & 0x02) != 0;
        fStrikeOut = (flags & 0x08) != 0;
        fOutline = (flags & 0x10) != 0;
        fShadow = (flags & 0x20) != 0;
        fCondense = (flags & 0x40) != 0;
        fExtend = (flags & 0x80) != 0;
        record.Read(icv);
        record.Read(bls);
        record.Read(sss);
        record.Read(uls);
        record.Read(bFamily);
        record.Read(bCharSet);
        record.Skip(1);
        weight_valid = bls == 0 || static_cast<uint16_t>(bls - 100) <= 900;
        if (IsBiff8(record))
            fontName.LoadWithCount8(record);
        else if (!record.AtEnd())
            fontName.LoadAnsiWithCount8(record);
        if (global_info && bCharSet != 0) global_info->font_charsets.emplace(bCharSet, bFamily);
    }

    void Font::WriteFontProperties(std::wostream& stream, bool richRun)
    {
        lattix::xml::tag_writer writer(stream);
        auto val = [&](const wchar_t* name, auto value)
        {
            lattix::xml::open_tag child(writer, name);
            child.WriteAttribute(L"val", value);
        };
        if (bls == 700) val(L"b", L"1");
        if (bCharSet != 0) val(L"charset", bCharSet);
        if (icv < 0x7FFF || ext_color.set)
        {
            lattix::xml::open_tag colour(writer, L"color");
            if (!ext_color.set)
                colour.WriteAttribute(L"indexed", icv);
            else if (ext_color.type == 1)
                colour.WriteAttribute(L"indexed", ext_color.index);
            else if (ext_color.type == 2)
                colour.WriteAttribute(L"rgb", RgbaIntToArgbHexText(ext_color.value));
            else if (ext_color.type == 3)
            {
                colour.WriteAttribute(L"theme", ext_color.value + 1);
                colour.WriteAttribute(L"tint", ext_color.tint / 32767.0);
            }
        }
        if (fCondense) val(L"condense", L"1");
        if (fExtend) val(L"extend", fExtend);
        if (bFamily != 0) val(L"family", bFamily);
        if (fItalic) val(L"i", fItalic);
        if (!fontName.text.empty()) val(richRun ? L"rFont" : L"name", fontName.text);
        if (fOutline) val(L"outline", fOutline);
        if (fShadow) val(L"shadow", fShadow);
        if (fStrikeOut) val(L"strike", fStrikeOut);
        // The height in twips over 20: half points survive.
        if (dyHeight != 0) val(L"sz", dyHeight / 20.0);
        if (uls != 0)
        {
            lattix::xml::open_tag u(writer, L"u");
            switch (uls)
            {
                case 1: u.WriteAttribute(L"val", L"single"); break;
                case 2: u.WriteAttribute(L"val", L"double"); break;
                case 33: u.WriteAttribute(L"val", L"singleAccounting"); break;
                case 34: u.WriteAttribute(L"val", L"doubleAccounting"); break;
                default: break;
            }
        }
        if (sss != 0)
        {
            lattix::xml::open_tag vertAlign(writer, L"vertAlign");
            if (sss == 1) vertAlign.WriteAttribute(L"val", L"superscript");
            if (sss == 2) vertAlign.WriteAttribute(L"val", L"subscript");
        }
    }

    int Font::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag font(writer, L"font");
        writer.ClosePendingStartTag();
        WriteFontProperties(stream, false);
        return 0;
    }

    // ---- names ------------------------------------------------------------------------------------

    void Lbl::ParseFields(CFRecord& record)
    {
        uint16_t flags = 0;
        uint8_t cch = 0;
        uint16_t cce = 0;
        record.Read(flags);
        record.Read(chKey);
        record.Read(cch);
        record.Read(cce);
        record.Skip(2);
        record.Read(itab);
        record.Skip(4);
        fHidden = (flags & 0x0001) != 0;
        fFunc = (flags & 0x0002) != 0;
        fOB = (flags & 0x0004) != 0;
        fProc = (flags & 0x0008) != 0;
        fCalcExp = (flags & 0x0010) != 0;
        fBuiltin = (flags & 0x0020) != 0;
        fGrp = static_cast<uint8_t>((flags >> 6) & 0x3F);
        fPublished = (flags & 0x2000) != 0;
        fWorkbookParam = (flags & 0x4000) != 0;
        if (IsBiff8(record))
        {
            Name_bin.SetPresetCount(cch);
            Name_bin.LoadWithPresetCount(record);
        }
        else
            Name_bin.LoadCharacters(record, cch, false);
        Name = Name_bin.text;
        rgce.LoadWithCount(record, cce);

        if (fBuiltin)
        {
            static const wchar_t* const kBuiltIn[] = {
                L"_xlnm.Consolidate_Area", L"_xlnm.Auto_Open",      L"_xlnm.Auto_Close",    L"_xlnm.Extract",
                L"_xlnm.Database",         L"_xlnm.Criteria",       L"_xlnm.Print_Area",    L"_xlnm.Print_Titles",
                L"_xlnm.Recorder",         L"_xlnm.Data_Form",      L"_xlnm.Auto_Activate", L"_xlnm.Auto_Deactivate",
                L"_xlnm.Sheet_Title",      L"_xlnm._FilterDatabase"};
            if (!Name.empty())
            {
                const uint32_t code = static_cast<uint32_t>(Name[0]) & 0xFF;
                if (code < std::size(kBuiltIn)) displayName = kBuiltIn[code];
            }
            return;
        }
        displayName = NSCommon::EncodeXlsxCharacterCodes(Name);
        for (const wchar_t* filter : {L"_FilterDatabase", L"_FilterDatenbank",
                                      L"_\u0424\u0438\u043B\u044C\u0442\u0440\u0411\u0430\u0437\u044B\u0414\u0430"
                                      L"\u043D\u043D\u044B\u0445"})
            if (Name.find(filter) != std::wstring::npos)
            {
                Name = displayName = L"_xlnm._FilterDatabase";
                break;
            }
    }

    void NameFnGrp12::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        record.Read(cachName);
        record.Read(fgrp);
        rgach.SetPresetCount(cachName);
        rgach.LoadWithPresetCount(record);
    }

    void NamePublish::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        uint16_t flags = 0;
        record.Read(flags);
        fPublished = (flags & 1) != 0;
        fWorkbookParam = (flags & 2) != 0;
        strName.LoadWithCount16(record);
    }

    // ---- sheets and workbook settings ---------------------------------------------------------

    void BoundSheet8::ParseFields(CFRecord& record)
    {
        lbPlyPos.Load(record);
        uint16_t word = 0;
        record.Read(word);
        BiffString name;
        if (IsBiff8(record))
            name.LoadWithCount8(record);
        else if (!record.AtEnd())
            name.LoadAnsiWithCount8(record);
        switch (word & 0x3)
        {
            case 0: hsState = L"visible"; break;
            case 1: hsState = L"hidden"; break;
            case 2: hsState = L"veryHidden"; break;
            default: hsState.clear(); break;
        }
        stName = name.text;
        if (stName.size() > 31) stName.resize(31);
        dt = static_cast<uint8_t>(word >> 8);
        // A sheet without a name gets one by its position once all sheets are
        // known (the globals substream's finishing step).
        if (const auto& info = record.GetWorkbookInfo())
        {
            SheetInfo sheet;
            sheet.state = hsState;
            sheet.name = stName;
            info->sheets.push_back(std::move(sheet));
        }
    }

    void Date1904::ParseFields(CFRecord& record)
    {
        uint16_t value = 0;
        record.Read(value);
        f1904DateSystem = value == 1;
        if (const auto& info = record.GetWorkbookInfo()) info->date1904 = f1904DateSystem;
    }

    void CalcMode::ParseFields(CFRecord& record)
    {
        int16_t value = 0;
        record.Read(value);
        fAutoRecalc = value == 0 ? L"manual" : value == 2 ? L"autoNoTable" : L"auto";
    }

    void CalcRefMode::ParseFields(CFRecord& record)
    {
        Boolean<uint16_t> value;
        value.Load(record);
        fRefA1 = value.Get(0) == 1 ? L"A1" : L"R1C1";
    }

    void BookBool::ParseFields(CFRecord& record)
    {
        uint16_t flags = 0;
        record.Read(flags);
        fNoSaveSup = (flags & 0x0001) != 0;
        fHasEnvelope = (flags & 0x0004) != 0;
        fEnvelopeVisible = (flags & 0x0008) != 0;
        fEnvelopeInitDone = (flags & 0x0010) != 0;
        switch ((flags >> 5) & 0x3)
        {
            case 0: grUpdateLinks = L"userSet"; break;
            case 1: grUpdateLinks = L"never"; break;
            case 2: grUpdateLinks = L"always"; break;
            default: break;
        }
        fHideBorderUnselLists = (flags & 0x0100) != 0;
    }

    void CodeName::ParseFields(CFRecord& record)
    {
        BiffString name;
        name.LoadWithCount16(record);
        value = name.text;
    }

    void DocRoute::ParseFields(CFRecord& record)
    {
        if (ReaderLogActive()) ReaderLog("DocRoute record is not implemented.");
        record.Skip(record.Remaining());
    }

    void FileSharing::ParseFields(CFRecord& record)
    {
        fReadOnlyRec.Load(record);
        record.Read(wResPassNum);
        wResPass = IntToHexWString(wResPassNum, 2);
        if (wResPassNum != 0)
            stUNUsername.LoadWithCount16(record);
        else
            record.Read(unknown);
    }

    void FnGroupName::ParseFields(CFRecord& record)
    {
        BiffString name;
        name.LoadWithCount16(record);
        rgch = name.text;
    }

    void FnGrp12::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        BiffString name;
        name.LoadWithCount16(record);
        astFnGrp = name.text;
    }

    void ForceFullCalculation::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        uint32_t value = 0;
        fNoDeps = record.Read(value) && value != 0;
    }

    void FilePass::ParseFields(CFRecord& record)
    {
        const auto& info = record.GetWorkbookInfo();
        const std::wstring password = info ? info->password : std::wstring();
        auto installXor = [&]()
        {
            if (info) info->decryptor = std::make_shared<CRYPT::XORDecryptor>(2, key, verificationBytes, password);
        };
        if (info && info->version == 0x0500)
        {
            record.Read(key);
            record.Read(verificationBytes);
            installXor();
            return;
        }
        record.Read(wEncryptionType);
        if (wEncryptionType == 0)
        {
            record.Read(key);
            record.Read(verificationBytes);
            installXor();
            return;
        }
        majorVer = record.Peek<uint16_t>();
        CRYPT::LegacyEncryptionHeader header;
        const bool loaded = header.Load(record.CurrentBytes(), static_cast<size_t>(record.Remaining()));
        record.Skip(record.Remaining());
        if (!info) return;
        if (!loaded)
        {
            // A header that cannot be read never verifies: the password check
            // of the globals fails and the workbook is not converted.
            info->decryptor = std::make_shared<CRYPT::XORDecryptor>(2, 0xFFFF, 0xFFFF, std::wstring());
            return;
        }
        std::unique_ptr<CRYPT::Decryptor> decryptor = header.CreateDecryptor(password);
        if (decryptor)
            info->decryptor = std::shared_ptr<CRYPT::Decryptor>(std::move(decryptor));
        else
            info->decryptor = std::make_shared<CRYPT::XORDecryptor>(2, 0xFFFF, 0xFFFF, std::wstring());
    }

    // ---- shared strings ---------------------------------------------------------------------

    void SST::ParseFields(CFRecord& record)
    {
        record.Read(cstTotal);
        record.Read(cstUnique);
        std::list<CFRecordPtr>& queue = continues[0x003C];
        for (;;)
        {
            if (record.AtEnd() && queue.empty()) break;
            auto string = std::make_shared<XLUnicodeRichExtendedString>(&queue);
            if (!record.Fits(3))
            {
                string->AppendNextContinue(record, false);
                if (!record.Fits(3)) break;
            }
            const uint64_t before = record.ReadOffset();
            const size_t pending = queue.size();
            string->Load(record);
            // Every string consumes its header; a string that moved nothing
            // and took no continuation ends the table.
            if (record.ReadOffset() == before && queue.size() == pending) break;
            string->continueQueue = nullptr;
            string->extRst.continueQueue = nullptr;
            rgb.push_back(std::move(string));
        }
        queue.clear();
    }

    int SST::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        for (const auto& string : rgb)
        {
            lattix::xml::open_tag si(writer, L"si");
            writer.ClosePendingStartTag();
            if (!string->rgRun.empty())
            {
                string->WriteXlsx(stream);
                continue;
            }
            lattix::xml::open_tag t(writer, L"t");
            t.WriteAttribute(L"xml:space", L"preserve");
            std::wstring_view text = string->text;
            if (text.size() >= 32768) text = text.substr(0, 32765);
            t.WriteRaw(NSCommon::EncodeXlsxCharacterCodes(NSCommon::EncodeXmlText(text)));
        }
        return 0;
    }

    // ---- sheet pictures and page texts ---------------------------------------------------------

    void BkHim::ParseFields(CFRecord& record)
    {
        record.Read(cf);
        record.Skip(2);
        record.Read(lcb);
        if (lcb == 0) return;
        auto it = continues.find(0x003C);
        while (!record.Fits(lcb) && it != continues.end() && !it->second.empty())
        {
            record.AppendRecordData(it->second.front());
            it->second.pop_front();
        }
        if (!record.Fits(lcb)) return;
        imageBlob = std::make_shared<std::vector<uint8_t>>(lcb);
        record.ReadBytes(imageBlob->data(), lcb);
    }

    void Footer::ParseFields(CFRecord& record)
    {
        if (record.DataSize() == 0) return;
        BiffString text;
        if (IsBiff8(record))
            text.LoadWithCount16(record);
        else
            text.LoadAnsiWithCount8(record);
        ast = text.text;
    }
}
