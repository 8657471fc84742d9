#include "legacy/xls/records/FormatRecords.h"

#include <ostream>

#include <pugixml.hpp>

#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/TextHelpers.h"
#include "legacy/xls/records/DefaultTheme.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "ooxml/common/TagWriter.h"
#include "ooxml/common/XmlEscape.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"

namespace XLS
{
    namespace
    {
        bool IsBiff8(const CFRecord& record)
        {
            const auto& info = record.GetWorkbookInfo();
            return !info || info->version >= 0x0600;
        }

        // The default theme's version number.
        constexpr uint32_t kDefaultThemeVersion = 124226;
        // The largest theme package and theme part taken from a workbook.
        constexpr size_t kMaxThemePackage = 16u << 20;
        constexpr uint64_t kMaxThemePart = 8u << 20;

        const wchar_t* const kFillPatterns[19] = {
            L"none",           L"solid",           L"mediumGray",    L"darkGray",  L"lightGray",
            L"darkHorizontal", L"darkVertical",    L"darkDown",      L"darkUp",    L"darkGrid",
            L"darkTrellis",    L"lightHorizontal", L"lightVertical", L"lightDown", L"lightUp",
            L"lightGrid",      L"lightTrellis",    L"gray125",       L"gray0625"};

        const wchar_t* const kBorderStyles[14] = {L"none",
                                                  L"thin",
                                                  L"medium",
                                                  L"dashed",
                                                  L"dotted",
                                                  L"thick",
                                                  L"double",
                                                  L"hair",
                                                  L"mediumDashed",
                                                  L"dashDot",
                                                  L"mediumDashDot",
                                                  L"dashDotDot",
                                                  L"mediumDashDotDot",
                                                  L"slantDashDot"};

        // The colour spec of an extension property's full colour.
        ColorSpec SpecOf(const FullColorExt& colour)
        {
            ColorSpec spec;
            spec.set = 1;
            spec.type = colour.xclrType;
            spec.index = colour.xclrTypeHigh;
            spec.tint = colour.nTintShade;
            spec.value = colour.xclrValue;
            return spec;
        }

        // The colour spec of a property colour: the RGBA bytes for RGB (with
        // rgbForOthers: for every type but theme), else the palette index.
        ColorSpec SpecOf(const XFPropColor& colour, bool rgbForOthers)
        {
            ColorSpec spec;
            spec.set = 1;
            spec.type = colour.xclrType;
            spec.index = colour.icv;
            spec.tint = colour.nTintShade;
            const uint32_t rgba = colour.rgba.red | (uint32_t(colour.rgba.green) << 8) |
                                  (uint32_t(colour.rgba.blue) << 16) | (uint32_t(colour.rgba.alpha) << 24);
            const bool useRgba = rgbForOthers ? colour.xclrType != 3 : colour.xclrType == 2;
            spec.value = useRgba ? rgba : colour.icv;
            return spec;
        }

        // "rgb" text of a colour value whose bytes are red, green, blue and
        // alpha from the lowest: alpha first.
        std::wstring ArgbOfValue(uint32_t value) { return RgbaIntToArgbHexText(value); }

        void WriteColorChild(lattix::xml::tag_writer& writer, const wchar_t* name, const ColorSpec& ext, uint32_t index,
                             bool themePlusOne, bool indexBelow64Only)
        {
            lattix::xml::open_tag colour(writer, name);
            if (!ext.set)
            {
                colour.WriteAttribute(L"indexed", index);
                return;
            }
            switch (ext.type)
            {
                case 1:
                    if (!indexBelow64Only || ext.index < 64) colour.WriteAttribute(L"indexed", ext.index);
                    break;
                case 2: colour.WriteAttribute(L"rgb", ArgbOfValue(ext.value)); break;
                case 3:
                    colour.WriteAttribute(L"theme", themePlusOne ? ext.value + 1 : ext.value);
                    colour.WriteAttribute(L"tint", ext.tint / 32767.0);
                    break;
                default: break;
            }
        }
    }

    // ---- number and differential formats ---------------------------------------------------

    void Format::ParseFields(CFRecord& record)
    {
        record.Read(ifmt);
        BiffString code;
        if (IsBiff8(record))
            code.LoadWithCount16(record);
        else if (!record.AtEnd())
            code.LoadAnsiWithCount8(record);
        stFormat = NSCommon::EscapeXmlChars(code.text, true);
    }

    int Format::WriteXlsx(std::wostream& stream)
    {
        stream << L"<numFmt numFmtId=\"" << ifmt << L"\" formatCode=\"" << stFormat << L"\"/>";
        return 1;
    }

    void DXF::ParseFields(CFRecord& record)
    {
        frtRefHeaderU.Load(record);
        uint16_t flags = 0;
        record.Read(flags);
        xfprops.Load(record);
        xfprops.fNewBorder = (flags & 0x0002) != 0;
    }

    int DXF::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag dxf(writer, L"dxf");
        writer.ClosePendingStartTag();
        xfprops.WriteFormatting(stream, true);
        return 0;
    }

    // ---- cell formats --------------------------------------------------------------------------

    void XF::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        uint16_t fontIndex = 0;
        record.Read(fontIndex);
        ifnt = fontIndex >= 4 ? static_cast<uint16_t>(fontIndex - 1) : fontIndex;
        if (global_info && ifnt < global_info->fonts.size())
            if (const auto* f = dynamic_cast<const Font*>(global_info->fonts[ifnt].get()))
            {
                font.dyHeight = f->dyHeight;
                font.fItalic = f->fItalic;
                font.fStrikeOut = f->fStrikeOut;
                font.fOutline = f->fOutline;
                font.fShadow = f->fShadow;
                font.fCondense = f->fCondense;
                font.fExtend = f->fExtend;
                font.icv = f->icv;
                font.bls = f->bls;
                font.sss = f->sss;
                font.uls = f->uls;
                font.bFamily = f->bFamily;
                font.bCharSet = f->bCharSet;
                font.name = f->fontName.text;
            }
        record.Read(ifmt);
        uint16_t protection = 0;
        record.Read(protection);
        fLocked = (protection & 0x1) != 0;
        fHidden = (protection & 0x2) != 0;
        fStyle = (protection & 0x4) != 0;
        f123Prefix = (protection & 0x8) != 0;
        ixfParent = static_cast<uint16_t>(protection >> 4);

        if (IsBiff8(record))
        {
            uint32_t a = 0, b = 0, c = 0;
            uint16_t d = 0;
            record.Read(a);
            record.Read(b);
            record.Read(c);
            record.Read(d);
            alc = a & 0x7;
            fWrap = (a & 0x8) != 0;
            alcV = (a >> 4) & 0x7;
            fJustLast = (a & 0x80) != 0;
            trot = (a >> 8) & 0xFF;
            cIndent = (a >> 16) & 0xF;
            fShrinkToFit = (a & 0x100000) != 0;
            iReadOrder = (a >> 22) & 0x3;
            if (!fStyle)
            {
                fAtrNum = (a & (1u << 26)) != 0;
                fAtrFnt = (a & (1u << 27)) != 0;
                fAtrAlc = (a & (1u << 28)) != 0;
                fAtrBdr = (a & (1u << 29)) != 0;
                fAtrPat = (a & (1u << 30)) != 0;
                fAtrProt = (a & (1u << 31)) != 0;
            }
            border.dgLeft = b & 0xF;
            border.dgRight = (b >> 4) & 0xF;
            border.dgTop = (b >> 8) & 0xF;
            border.dgBottom = (b >> 12) & 0xF;
            border.icvLeft = border.dgLeft ? (b >> 16) & 0x7F : 0;
            border.icvRight = border.dgRight ? (b >> 23) & 0x7F : 0;
            border.grbitDiag = (b >> 30) & 0x3;
            border.dgDiag = (c >> 21) & 0xF;
            border.icvTop = border.dgTop ? c & 0x7F : 0;
            border.icvBottom = border.dgBottom ? (c >> 7) & 0x7F : 0;
            border.icvDiag = border.dgDiag ? (c >> 14) & 0x7F : 0;
            if (!fStyle) fHasXFExt = (c & (1u << 25)) != 0;
            fill.fls = (c >> 26) & 0x3F;
            fill.icvFore = d & 0x7F;
            fill.icvBack = (d >> 7) & 0x7F;
            if (!fStyle) fsxButton = (d & 0x4000) != 0;
            return;
        }
        uint16_t a = 0;
        uint32_t e = 0, f = 0;
        record.Read(a);
        record.Read(e);
        record.Read(f);
        alc = a & 0x7;
        fWrap = (a & 0x8) != 0;
        alcV = (a >> 4) & 0x7;
        fJustLast = (a & 0x80) != 0;
        cIndent = 0;
        fShrinkToFit = false;
        iReadOrder = 0;
        static constexpr uint16_t kOrientation[4] = {0, 255, 90, 180};
        trot = kOrientation[(a >> 8) & 0x3];
        if (!fStyle)
        {
            fAtrNum = (a & (1u << 10)) != 0;
            fAtrFnt = (a & (1u << 11)) != 0;
            fAtrAlc = (a & (1u << 12)) != 0;
            fAtrBdr = (a & (1u << 13)) != 0;
            fAtrPat = (a & (1u << 14)) != 0;
            fAtrProt = (a & (1u << 15)) != 0;
        }
        fill.icvFore = e & 0x7F;
        fill.icvBack = (e >> 7) & 0x7F;
        fill.fls = (e >> 16) & 0x3F;
        border.dgBottom = (e >> 22) & 0x7;
        border.icvBottom = border.dgBottom ? (e >> 25) & 0x7F : 0;
        border.dgTop = f & 0x7;
        border.dgLeft = (f >> 3) & 0x7;
        border.dgRight = (f >> 6) & 0x7;
        border.icvTop = border.dgTop ? (f >> 9) & 0x7F : 0;
        border.icvLeft = border.dgLeft ? (f >> 16) & 0x7F : 0;
        border.icvRight = border.dgRight ? (f >> 23) & 0x7F : 0;
        border.dgDiag = border.grbitDiag = border.icvDiag = 0;
    }

    namespace
    {
        // The font name of a theme font scheme: the major (1) or minor (2)
        // Latin typeface of the workbook's theme.
        void ApplyThemeFont(FontDescription& font, const GlobalWorkbookInfo* info)
        {
            if (!info || !info->theme_fonts) return;
            if (font.scheme == 1 && !info->theme_fonts->major.empty()) font.name = info->theme_fonts->major;
            if (font.scheme == 2 && !info->theme_fonts->minor.empty()) font.name = info->theme_fonts->minor;
        }
    }

    void XF::ApplyExtProp(const ExtProp* property)
    {
        if (!property) return;
        switch (property->extType)
        {
            case 4: fill.fore = SpecOf(property->color); break;
            case 5: fill.back = SpecOf(property->color); break;
            case 7: border.top = SpecOf(property->color); break;
            case 8: border.bottom = SpecOf(property->color); break;
            case 9: border.left = SpecOf(property->color); break;
            case 10: border.right = SpecOf(property->color); break;
            case 13: font.color = SpecOf(property->color); break;
            case 14:
                font.scheme = property->fontScheme;
                ApplyThemeFont(font, global_info.get());
                break;
            case 15: cIndent = static_cast<uint8_t>(property->indent & 0xFF); break;
            default: break;
        }
    }

    void XF::ApplyXFProp(const XFProp* property)
    {
        if (!property || !property->xfPropDataBlob) return;
        const BiffStructure* value = property->xfPropDataBlob.get();
        const uint16_t type = property->xfPropType;
        if (const auto* colour = dynamic_cast<const XFPropColor*>(value))
        {
            const ColorSpec spec = SpecOf(*colour, false);
            if (type == 1)
                fill.fore = spec;
            else if (type == 2)
                fill.back = spec;
            else if (type == 5)
                font.color = spec;
        }
        else if (const auto* v8 = dynamic_cast<const BiffAttributeSimple<uint8_t>*>(value))
        {
            const uint8_t v = v8->Get(0);
            switch (type)
            {
                case 28: font.fItalic = v != 0; break;
                case 29: font.fStrikeOut = v != 0; break;
                case 30: font.fOutline = v != 0; break;
                case 31: font.fShadow = v != 0; break;
                case 34: font.bCharSet = v; break;
                case 37:
                    font.scheme = v;
                    ApplyThemeFont(font, global_info.get());
                    break;
                default: break;
            }
        }
        else if (const auto* v16 = dynamic_cast<const BiffAttributeSimple<uint16_t>*>(value))
        {
            const uint16_t v = v16->Get(0);
            if (type == 25)
                font.bls = v;
            else if (type == 26)
                font.uls = static_cast<uint8_t>(v & 0xFF);
            else if (type == 27)
                font.sss = v;
        }
        else if (const auto* v32 = dynamic_cast<const BiffAttributeSimple<uint32_t>*>(value))
        {
            if (type == 36) font.dyHeight = static_cast<uint16_t>(v32->Get(0) & 0xFFFF);
        }
        else if (const auto* side = dynamic_cast<const XFPropBorder*>(value))
        {
            const ColorSpec spec = SpecOf(side->color, true);
            if (type == 6)
                border.top = spec;
            else if (type == 7)
                border.bottom = spec;
            else if (type == 8)
                border.left = spec;
            else if (type == 9)
                border.right = spec;
        }
    }

    void XF::RegisterStyles()
    {
        for (const auto& property : extProps)
            ApplyExtProp(property.get());
        for (const auto& property : xfProps)
            ApplyXFProp(property.get());
        if (!global_info) return;
        borderId = global_info->RegisterBorder(border);
        fillId = global_info->RegisterFill(fill);
        fontId = global_info->RegisterFont(font);
    }

    int XF::WriteXlsx(std::wostream& stream)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag xf(writer, L"xf");
        xf.WriteAttribute(L"fontId", fontId < 0 ? 0 : fontId);
        xf.WriteAttribute(L"numFmtId", ifmt);
        if (fStyle)
        {
            xf.WriteAttribute(L"borderId", borderId < 0 ? 0 : borderId);
            xf.WriteAttribute(L"fillId", fillId < 0 ? 0 : fillId);
        }
        else
        {
            // The parent style's position among the style formats, whatever
            // the order of the XF records.
            const int32_t parent = global_info ? global_info->StyleXfPosition(ixfParent) : -1;
            xf.WriteAttribute(L"xfId", parent < 0 ? 0 : parent);
            xf.WriteAttribute(L"borderId", borderId < 0 ? 0 : borderId);
            xf.WriteAttribute(L"fillId", fillId < 0 ? 0 : fillId);
            xf.WriteAttribute(L"applyFill", fAtrPat);
            xf.WriteAttribute(L"applyBorder", fAtrBdr);
            xf.WriteAttribute(L"applyNumberFormat", fAtrNum);
            xf.WriteAttribute(L"applyFont", fAtrFnt);
            xf.WriteAttribute(L"applyAlignment", fAtrAlc);
        }
        static const wchar_t* const kHorizontal[8] = {L"general", L"left",    L"center",           L"right",
                                                      L"fill",    L"justify", L"centerContinuous", L"distributed"};
        static const wchar_t* const kVertical[5] = {L"top", L"center", L"bottom", L"justify", L"distributed"};
        lattix::xml::open_tag alignment(writer, L"alignment");
        if (alc < 8) alignment.WriteAttribute(L"horizontal", kHorizontal[alc]);
        if (alcV < 5) alignment.WriteAttribute(L"vertical", kVertical[alcV]);
        alignment.WriteAttribute(L"shrinkToFit", fShrinkToFit);
        if (cIndent > 0) alignment.WriteAttribute(L"indent", cIndent);
        alignment.WriteAttribute(L"wrapText", fWrap);
        if (trot >= 1 && trot <= 254) alignment.WriteAttribute(L"textRotation", trot);
        return 0;
    }

    void XFCRC::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        record.Skip(2);
        record.Read(cxfs);
        record.Read(crc);
    }

    void XFExt::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        record.Skip(2);
        record.Read(ixfe);
        record.Skip(2);
        record.Read(cexts);
        while (!record.AtEnd() && record.Fits(4))
        {
            const uint64_t before = record.ReadOffset();
            auto property = std::make_shared<ExtProp>();
            property->Load(record);
            rgExt.push_back(property);
            if (record.ReadOffset() == before) break;
        }
    }

    // ---- styles -------------------------------------------------------------------------------

    void Style::ParseFields(CFRecord& record)
    {
        global_info = record.GetWorkbookInfo();
        uint16_t word = 0;
        record.Read(word);
        ixfe = word & 0x0FFF;
        fBuiltIn = (word & 0x8000) != 0;
        if (fBuiltIn)
        {
            builtInData.Load(record);
            return;
        }
        if (IsBiff8(record))
            user.LoadWithCount16(record);
        else if (!record.AtEnd())
        {
            BiffString name;
            name.LoadAnsiWithCount8(record);
            user.AssignText(name.text);
        }
    }

    void StyleExt::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        uint8_t flags = 0;
        record.Read(flags);
        fBuiltIn = (flags & 1) != 0;
        fHidden = (flags & 2) != 0;
        fCustom = (flags & 4) != 0;
        record.Read(reserved);
        builtInData.Load(record);
        if (!record.AtEnd()) stName.LoadWideWithCount16(record);
        xfProps.Load(record);
    }

    void TableStyles::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        record.Read(cts);
        uint16_t tableCount = 0, pivotCount = 0;
        record.Read(tableCount);
        record.Read(pivotCount);
        if (!record.AtEnd()) defTableStyle.LoadCharacters(record, tableCount, true);
        if (!record.AtEnd()) defPivotStyle.LoadCharacters(record, pivotCount, true);
    }

    void TableStyle::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        uint16_t flags = 0;
        record.Read(flags);
        fIsPivot = (flags & 2) != 0;
        fIsTable = (flags & 4) != 0;
        record.Read(ctse);
        uint16_t count = 0;
        record.Read(count);
        if (!record.AtEnd()) name.LoadCharacters(record, count, true);
    }

    void TableStyleElement::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        record.Read(tseType);
        record.Read(size);
        record.Read(index);
    }

    // ---- theme ---------------------------------------------------------------------------------

    std::string ThemePartFromPackage(const uint8_t* data, size_t size)
    {
        if (!data || size == 0 || size > kMaxThemePackage) return std::string();
        COfficeUtils zip;
        NSZip::CLimits limits = zip.GetLimits();
        limits.nMaxUncompressedSize = kMaxThemePart;
        limits.nMaxEntries = 1000;
        zip.SetLimits(limits);
        for (const wchar_t* name : {L"theme1.xml", L"theme/theme1.xml", L"theme/theme/theme1.xml"})
        {
            std::vector<unsigned char> part;
            if (zip.LoadFileFromArchiveBuffer(data, size, name, part) == NSZip::ZIP_OK && !part.empty())
                return std::string(part.begin(), part.end());
        }
        return std::string();
    }

    std::shared_ptr<ThemeFonts> ReadThemeFonts(const std::string& themeXml)
    {
        if (themeXml.empty()) return nullptr;
        pugi::xml_document document;
        if (!document.load_buffer(themeXml.data(), themeXml.size(), pugi::parse_default, pugi::encoding_utf8))
            return nullptr;
        auto fonts = std::make_shared<ThemeFonts>();
        const pugi::xml_node scheme = document.child("a:theme").child("a:themeElements").child("a:fontScheme");
        fonts->major =
            NSUnicode::Utf8ToWide(scheme.child("a:majorFont").child("a:latin").attribute("typeface").value());
        fonts->minor =
            NSUnicode::Utf8ToWide(scheme.child("a:minorFont").child("a:latin").attribute("typeface").value());
        return fonts;
    }

    void Theme::ParseFields(CFRecord& record)
    {
        const auto& info = record.GetWorkbookInfo();
        frtHeader.Load(record);
        record.Read(dwThemeVersion);
        if (dwThemeVersion == kDefaultThemeVersion)
        {
            if (info)
            {
                info->theme_xml = kDefaultThemeXml;
                info->theme_fonts = ReadThemeFonts(info->theme_xml);
            }
            return;
        }
        len = static_cast<uint32_t>(record.Remaining());
        rgb = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(len));
        if (len) record.ReadBytes(rgb->data(), len);
    }

    void Theme::ApplyPackage(const GlobalWorkbookInfoPtr& info)
    {
        if (!info || !rgb || rgb->empty()) return;
        const std::string part = ThemePartFromPackage(rgb->data(), rgb->size());
        if (part.empty())
        {
            if (ReaderLogActive()) ReaderLog("The theme package holds no theme part.");
            return;
        }
        info->theme_xml = part;
        info->theme_fonts = ReadThemeFonts(part);
    }

    void ContinueFrt12::ParseFields(CFRecord& record)
    {
        frtHeader.Load(record);
        rgb = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(record.Remaining()));
        if (!rgb->empty()) record.ReadBytes(rgb->data(), rgb->size());
    }

    // ---- style sheet entries ------------------------------------------------------------------

    void WriteRegistryFont(std::wostream& stream, const FontDescription& font)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, L"font");
        auto val = [&](const wchar_t* name, auto value)
        {
            lattix::xml::open_tag child(writer, name);
            child.WriteAttribute(L"val", value);
        };
        if (font.bls == 700) val(L"b", L"1");
        if (font.bCharSet != 0) val(L"charset", font.bCharSet);
        if (font.icv < 0x7FFF || font.color.set)
        {
            ColorSpec ext = font.color;
            WriteColorChild(writer, L"color", ext, font.icv, false, true);
        }
        if (font.fCondense) val(L"condense", L"1");
        if (font.fExtend) val(L"extend", font.fExtend);
        if (font.bFamily != 0) val(L"family", font.bFamily);
        if (font.fItalic) val(L"i", font.fItalic);
        if (!font.name.empty()) val(L"name", font.name);
        if (font.fOutline) val(L"outline", font.fOutline);
        if (font.scheme == 1) val(L"scheme", L"major");
        if (font.scheme == 2) val(L"scheme", L"minor");
        if (font.fShadow) val(L"shadow", font.fShadow);
        if (font.fStrikeOut) val(L"strike", font.fStrikeOut);
        // Half points survive: the size is the height in twips over 20.
        if (font.dyHeight != 0) val(L"sz", font.dyHeight / 20.0);
        if (font.uls != 0)
        {
            lattix::xml::open_tag u(writer, L"u");
            switch (font.uls)
            {
                case 1: u.WriteAttribute(L"val", L"single"); break;
                case 2: u.WriteAttribute(L"val", L"double"); break;
                case 33: u.WriteAttribute(L"val", L"singleAccounting"); break;
                case 34: u.WriteAttribute(L"val", L"doubleAccounting"); break;
                default: break;
            }
        }
        if (font.sss != 0)
        {
            lattix::xml::open_tag vertAlign(writer, L"vertAlign");
            if (font.sss == 1) vertAlign.WriteAttribute(L"val", L"superscript");
            if (font.sss == 2) vertAlign.WriteAttribute(L"val", L"subscript");
        }
    }

    void WriteRegistryFill(std::wostream& stream, FillDescription fill)
    {
        if (fill.fls > 18) fill.fls = 1;
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, L"fill");
        lattix::xml::open_tag pattern(writer, L"patternFill");
        pattern.WriteAttribute(L"patternType", kFillPatterns[fill.fls]);
        if (fill.fls == 0) return;
        WriteColorChild(writer, L"fgColor", fill.fore, fill.icvFore, false, true);
        WriteColorChild(writer, L"bgColor", fill.back, fill.icvBack, false, true);
    }

    namespace
    {
        void WriteBorderSide(lattix::xml::tag_writer& writer, const wchar_t* name, uint8_t style, uint8_t colourIndex,
                             const ColorSpec* ext)
        {
            if (style > 13) return;
            lattix::xml::open_tag side(writer, name);
            if (style == 0) return;
            side.WriteAttribute(L"style", kBorderStyles[style]);
            if (ext && ext->set)
                WriteColorChild(writer, L"color", *ext, colourIndex, true, false);
            else if (colourIndex != 0)
            {
                lattix::xml::open_tag colour(writer, L"color");
                colour.WriteAttribute(L"indexed", colourIndex);
            }
        }
    }

    void WriteRegistryBorder(std::wostream& stream, const BorderDescription& border)
    {
        lattix::xml::tag_writer writer(stream);
        lattix::xml::open_tag element(writer, L"border");
        if (border.grbitDiag == 2 || border.grbitDiag == 3) element.WriteAttribute(L"diagonalUp", L"1");
        if (border.grbitDiag == 1 || border.grbitDiag == 3) element.WriteAttribute(L"diagonalDown", L"1");
        WriteBorderSide(writer, L"left", border.dgLeft, border.icvLeft, &border.left);
        WriteBorderSide(writer, L"right", border.dgRight, border.icvRight, &border.right);
        WriteBorderSide(writer, L"top", border.dgTop, border.icvTop, &border.top);
        WriteBorderSide(writer, L"bottom", border.dgBottom, border.icvBottom, &border.bottom);
        WriteBorderSide(writer, L"diagonal", border.dgDiag, border.icvDiag, nullptr);
    }
}
