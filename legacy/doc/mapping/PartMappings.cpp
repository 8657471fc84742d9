// The parts written from the document-wide tables: the font table, the style
// definitions, the numbering definitions and the settings.
#include "legacy/doc/mapping/PartMappings.h"

#include <algorithm>

#include "crypto/CryptPrimitives.h"
#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/doc/drawing/VmlMappings.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/package/PictureDescriptor.h"
#include "legacy/doc/structures/DocumentProperties.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "legacy/doc/structures/ListTable.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "legacy/doc/structures/Values.h"
#include "ooxml/docx/LegacyMappingHelpers.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        constexpr const char* kMainNamespace = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";

        std::wstring Decimal(int64_t value) { return NSNumbers::ToWString(value); }

        // An element with one "w:val" attribute, written as a start and an end tag.
        void WriteValuePair(XmlStringWriter& w, std::string_view name, const std::wstring& value)
        {
            w.WriteNodeBegin(name, true);
            w.WriteAttribute("w:val", value);
            w.WriteRaw(">");
            w.WriteNodeEnd(name);
        }

        // An empty element with one "w:val" attribute.
        void WriteValue(XmlStringWriter& w, std::string_view name, const std::wstring& value)
        {
            w.WriteNodeBegin(name, true);
            w.WriteAttribute("w:val", value);
            w.WriteNodeEnd("", true);
        }

        std::wstring EscapedIsEmpty(const std::wstring& text)
        {
            std::string out;
            AppendEscaped(out, text);
            return out.empty() ? std::wstring() : text;
        }

        std::wstring JustificationName(uint32_t jc)
        {
            switch (jc)
            {
                case 0: return L"left";
                case 1: return L"center";
                case 2: return L"right";
                default: return Decimal(jc);
            }
        }
    }

    // ---- font table ------------------------------------------------------------------------

    void FontTableMapping::Apply(const StringTable<FontFamilyName>& table)
    {
        WordprocessingDocument* package = m_context->Package();
        package->AddFontTablePart();
        XmlStringWriter w;
        w.WriteDeclaration();
        w.WriteNodeBegin("w:fonts", true);
        w.WriteAttributeAscii("xmlns:w", kMainNamespace);
        w.WriteRaw(">");
        static const wchar_t* const kFamilies[6] = {L"auto", L"roman", L"swiss", L"modern", L"script", L"decorative"};
        static const wchar_t* const kPitches[3] = {L"default", L"fixed", L"variable"};
        int32_t nameless = 0;
        for (size_t i = 0; i < table.Count(); ++i)
        {
            const FontFamilyName* font = table.EntryAt(i);
            if (!font) continue;
            std::wstring name = EscapedIsEmpty(font->Name());
            if (name.empty()) name = L"UserFont_" + Decimal(++nameless);
            w.WriteNodeBegin("w:font", true);
            w.WriteAttribute("w:name", name);
            w.WriteRaw(">");
            const std::wstring alternate(CutAtNul(font->xszAlt));
            if (!alternate.empty()) WriteValuePair(w, "w:altName", alternate);
            WriteValuePair(w, "w:charset", FormatNumber(font->chs, L"%02x"));
            WriteValuePair(w, "w:family", LookupTableText(font->ff, kFamilies, 6));
            std::wstring panose;
            for (uint8_t b : font->panose)
                panose += FormatNumber(b, L"%02x");
            WriteValuePair(w, "w:panose1", panose);
            WriteValuePair(w, "w:pitch", LookupTableText(font->prq, kPitches, 3));
            if (!font->fTrueType) WriteValuePair(w, "w:notTrueType", L"true");
            w.WriteNodeBegin("w:sig", true);
            static const char* const kSignature[6] = {"w:usb0", "w:usb1", "w:usb2", "w:usb3", "w:csb0", "w:csb1"};
            for (int k = 0; k < 6; ++k)
                w.WriteAttribute(kSignature[k], FormatNumber(font->fs[k], L"%08X"));
            w.WriteRaw(">");
            w.WriteNodeEnd("w:sig");
            w.WriteNodeEnd("w:font");
        }
        w.WriteNodeEnd("w:fonts");
        package->FontTableXML = w.TakeXmlString();
    }

    // ---- style sheet -----------------------------------------------------------------------------

    void StyleSheetMapping::WriteRunDefaults(XmlStringWriter& w, const StyleSheet& sheet)
    {
        WordDocument* document = m_context->Document();
        if (!sheet.header || !sheet.header->hasDefaultFonts) return;
        w.WriteRaw("<w:rPrDefault><w:rPr><w:rFonts");
        static const char* const kNames[4] = {"w:ascii", "w:eastAsia", "w:hAnsi", "w:cs"};
        for (int k = 0; k < 4; ++k)
        {
            const uint16_t index = sheet.header->rgftcStandardChpStsh[k];
            if (!document->fontTable) break;
            if (const FontFamilyName* font = document->fontTable->EntryAt(index))
                w.WriteAttribute(kNames[k], font->Name());
        }
        w.WriteRaw("></w:rFonts><w:lang");
        w.WriteAttribute("w:val", LanguageIdCultureName(document->fib ? document->fib->lid : 0));
        w.WriteRaw("></w:lang></w:rPr></w:rPrDefault>");
    }

    void StyleSheetMapping::Apply(const StyleSheet& sheet)
    {
        WordprocessingDocument* package = m_context->Package();
        package->AddStylesPart();
        XmlStringWriter w;
        w.WriteDeclaration();
        w.WriteNodeBegin("w:styles", true);
        w.WriteAttributeAscii("xmlns:w", kMainNamespace);
        w.WriteRaw("><w:docDefaults>");
        WriteRunDefaults(w, sheet);
        w.WriteRaw("<w:pPrDefault></w:pPrDefault></w:docDefaults>");
        if (sheet.styles.size() < 12 || !sheet.styles[11])
            w.WriteRaw("<w:style w:type=\"table\" w:default=\"1\" w:styleId=\"TableNormal\"><w:name w:val=\"Normal "
                       "Table\"/><w:uiPriority w:val=\"99\"/><w:semiHidden/><w:unhideWhenUsed/><w:qFormat/>"
                       "<w:tblPr><w:tblInd w:w=\"0\" w:type=\"dxa\"/><w:tblCellMar><w:top w:w=\"0\" "
                       "w:type=\"dxa\"/><w:left w:w=\"108\" w:type=\"dxa\"/><w:bottom w:w=\"0\" "
                       "w:type=\"dxa\"/><w:right w:w=\"108\" w:type=\"dxa\"/></w:tblCellMar></w:tblPr></w:style>");
        static const wchar_t* const kKinds[5] = {L"0", L"paragraph", L"character", L"table", L"numbering"};
        const size_t count = sheet.styles.size();
        for (size_t i = 0; i < count; ++i)
        {
            const StyleSheetDescription* style = sheet.styles[i].get();
            if (!style) continue;
            w.WriteNodeBegin("w:style", true);
            w.WriteAttribute("w:type", LookupTableText(static_cast<uint32_t>(style->stk), kKinds, 5));
            w.WriteAttribute("w:styleId", MakeStyleId(m_context, style));
            w.WriteRaw(">");
            WriteValue(w, "w:name", MakeStyleName(m_context, style));
            if (style->istdBase != 4095 && static_cast<uint32_t>(style->istdBase) < count)
                WriteValue(w, "w:basedOn", MakeStyleId(m_context, sheet.At(static_cast<size_t>(style->istdBase))));
            if (static_cast<uint32_t>(style->istdNext) < count)
                WriteValue(w, "w:next", MakeStyleId(m_context, sheet.At(static_cast<size_t>(style->istdNext))));
            if (static_cast<uint32_t>(style->istdLink) < count)
                WriteValue(w, "w:link", MakeStyleId(m_context, sheet.At(static_cast<size_t>(style->istdLink))));
            if (style->fLocked) w.WriteRaw("<w:locked></w:locked>");
            if (style->fHidden) w.WriteRaw("<w:hidden></w:hidden>");
            if (style->fSemiHidden) w.WriteRaw("<w:semiHidden></w:semiHidden>");
            if (style->papx)
            {
                ParagraphPropertiesMapping properties(&w, m_context, nullptr, false, false);
                properties.Apply(style->papx.get());
            }
            if (style->chpx)
            {
                const RevisionData revision;
                CharacterPropertiesMapping properties(&w, m_context, &revision, style->papx.get(), true, false);
                properties.Apply(style->chpx.get());
            }
            w.WriteNodeEnd("w:style");
        }
        w.WriteNodeEnd("w:styles");
        package->StyleSheetXML = w.TakeXmlString();
    }

    // ---- numbering ---------------------------------------------------------------------------------

    namespace
    {
        std::wstring LevelText(const ListLevel& level, bool symbolFont)
        {
            if (level.nfc != 23)
            {
                std::wstring text;
                for (wchar_t c : level.xst)
                {
                    if (static_cast<uint32_t>(c) < 9)
                        text += L"%" + Decimal(static_cast<int64_t>(c) + 1);
                    else
                        text.push_back(c);
                }
                return text;
            }
            if (level.xst.empty()) return std::wstring();
            uint32_t c = static_cast<uint32_t>(level.xst[0]);
            if (symbolFont && c > 0x0FFF) c &= 0x0FFF;
            return c >= 0x20 ? level.xst.substr(0, 1) : std::wstring();
        }
    }

    NumberingMapping::NumberingMapping(ConversionContext* context) : m_context(context) {}

    NumberingMapping::~NumberingMapping() = default;

    void NumberingMapping::WriteLevelPictureBullet(XmlStringWriter& w, const CharacterPropertyExceptions* chpx)
    {
        if (!chpx) return;
        bool flag = false;
        int32_t identifier = 0;
        for (const SinglePropertyModifier& sprm : chpx->modifiers)
        {
            if (sprm.opcode == 0x4888) flag = sprm.operand.size() >= 2 && (sprm.Byte(0) & 1);
            if (sprm.opcode == 0x6887) identifier = sprm.S32(0);
        }
        if (flag && !m_context->Document()->pictureBullets.empty())
            WriteValue(w, "w:lvlPicBulletId", Decimal(identifier));
    }

    void NumberingMapping::WriteLevel(XmlStringWriter& w, const ListLevel* level, int32_t number, int32_t styleIndex)
    {
        if (!level) return;
        WordDocument* document = m_context->Document();
        XmlStringWriter runProperties;
        const RevisionData revision(level->grpprlChpx.get());
        CharacterPropertiesMapping characterMapping(&runProperties, m_context, &revision, level->grpprlPapx.get(),
                                                    false, true);
        characterMapping.Apply(level->grpprlChpx.get());

        w.WriteNodeBegin("w:lvl", true);
        w.WriteAttribute("w:ilvl", static_cast<int64_t>(number));
        w.WriteRaw(">");
        WriteValue(w, "w:start", Decimal(level->iStartAt));
        WriteValue(w, "w:numFmt", NumberFormatName(level->nfc, false));
        static const wchar_t* const kFollow[3] = {L"tab", L"space", L"nothing"};
        WriteValue(w, "w:suff", LookupTableText(static_cast<uint32_t>(level->ixchFollow), kFollow, 3));
        if (styleIndex != 4095 && styleIndex >= 0 && document->styles &&
            static_cast<size_t>(styleIndex) < document->styles->styles.size())
            WriteValue(w, "w:pStyle", MakeStyleId(m_context, document->styles->At(static_cast<size_t>(styleIndex))));
        WriteValue(w, "w:lvlText", LevelText(*level, characterMapping.HasNonArialFont()));
        WriteLevelPictureBullet(w, level->grpprlChpx.get());
        if (level->fWord6) w.WriteRaw("<w:legacy w:legacy=\"1\"/>");
        WriteValue(w, "w:lvlJc", JustificationName(level->jc));
        ParagraphPropertiesMapping paragraphMapping(&w, m_context, nullptr, false, true);
        paragraphMapping.Apply(level->grpprlPapx.get());
        w.WriteRaw(runProperties.GetXmlString());
        w.WriteNodeEnd("w:lvl");
    }

    void NumberingMapping::WriteOldLevel(XmlStringWriter& w, const NumberingDescriptor& descriptor, int32_t number)
    {
        WordDocument* document = m_context->Document();
        std::wstring fontName;
        bool symbolFont = false;
        const uint16_t ftc = descriptor.ftc & 0x0FFF;
        if (document->fontTable)
            if (const FontFamilyName* font = document->fontTable->EntryAt(ftc))
            {
                fontName = font->Name();
                symbolFont = font->chs == 2;
            }
        w.WriteNodeBegin("w:lvl", true);
        w.WriteAttribute("w:ilvl", static_cast<int64_t>(number));
        w.WriteRaw(">");
        WriteValue(w, "w:start", Decimal(descriptor.iStartAt));
        WriteValue(w, "w:numFmt", NumberFormatName(descriptor.nfc, true));
        std::wstring text;
        if (descriptor.nfc == 255)
        {
            if (descriptor.rgxch.empty())
                text = std::wstring(1, static_cast<wchar_t>(0xF0B7));
            else
            {
                uint32_t c = static_cast<uint32_t>(descriptor.rgxch[0]);
                if (symbolFont && c > 0x0FFF) c &= 0x0FFF;
                if (c >= 0x20) text = descriptor.rgxch.substr(0, 1);
            }
        }
        else
        {
            const size_t before = std::min<size_t>(descriptor.cxchTextBefore, descriptor.rgxch.size());
            const size_t after = std::min<size_t>(descriptor.cxchTextAfter, descriptor.rgxch.size() - before);
            text = descriptor.rgxch.substr(0, before) + L"%1" + descriptor.rgxch.substr(before, after);
        }
        if (!text.empty()) WriteValue(w, "w:lvlText", text);
        WriteValue(w, "w:lvlJc", JustificationName(descriptor.jc));
        w.WriteRaw("<w:pPr></w:pPr>");
        if (!descriptor.runPropertiesXml.empty())
            w.WriteRaw(descriptor.runPropertiesXml);
        else
        {
            w.WriteRaw("<w:rPr>");
            if (!fontName.empty())
            {
                w.WriteNodeBegin("w:rFonts", true);
                w.WriteAttribute("w:hAnsi", fontName);
                w.WriteAttribute("w:ascii", fontName);
                w.WriteNodeEnd("", true);
            }
            w.WriteRaw("</w:rPr>");
        }
        w.WriteNodeEnd("w:lvl");
    }

    void NumberingMapping::WritePictureBullets(XmlStringWriter& w)
    {
        WordDocument* document = m_context->Document();
        DocumentMapping caller(m_context, StoryKind::Numbering, &w);
        for (const auto& [identifier, cp] : document->pictureBullets)
        {
            const int64_t fc = document->FcAtCp(cp);
            const int64_t next = document->FcAtCp(cp + 1);
            if (fc < 0 || next < 0) break;
            const CharacterPropertyExceptions* chpx = document->ChpxAtFc(fc);
            if (!chpx) continue;
            PictureDescriptor picture(chpx, document->DataStream(), std::max<int64_t>(next - fc, 0),
                                      document->formatGeneration);
            if (picture.mm <= 98 || !picture.shapeContainer) continue;
            w.WriteNodeBegin("w:numPicBullet", true);
            w.WriteAttribute("w:numPicBulletId", static_cast<int64_t>(identifier));
            w.WriteRaw("><w:pict>");
            if (picture.blipStoreEntry)
            {
                VMLPictureMapping mapping(m_context, &w, false, &caller, true);
                mapping.bullet = true;
                mapping.Apply(&picture);
            }
            else
            {
                VMLShapeMapping mapping(m_context, &w, nullptr, &picture, &caller, true);
                mapping.bullet = true;
                mapping.Apply(picture.shapeContainer.get());
            }
            w.WriteRaw("</w:pict></w:numPicBullet>");
        }
    }

    void NumberingMapping::Apply(ListTable& table)
    {
        WordDocument* document = m_context->Document();
        WordprocessingDocument* package = m_context->Package();
        if (!document || !package) return;
        if (table.listData.empty() && table.numberingDescriptors.empty()) return;
        package->AddNumberingPart();
        XmlStringWriter w;
        w.WriteDeclaration();
        w.WriteNodeBegin("w:numbering", true);
        static const char* const kNamespaces[][2] = {
            {"xmlns:w", kMainNamespace},
            {"xmlns:v", "urn:schemas-microsoft-com:vml"},
            {"xmlns:o", "urn:schemas-microsoft-com:office:office"},
            {"xmlns:w10", "urn:schemas-microsoft-com:office:word"},
            {"xmlns:r", "http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
            {"xmlns:wpc", "http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
            {"xmlns:mc", "http://schemas.openxmlformats.org/markup-compatibility/2006"},
            {"xmlns:wp14", "http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
            {"xmlns:wp", "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
            {"xmlns:w14", "http://schemas.microsoft.com/office/word/2010/wordml"},
            {"xmlns:wpg", "http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
            {"xmlns:wpi", "http://schemas.microsoft.com/office/word/2010/wordprocessingInk"},
            {"xmlns:wne", "http://schemas.microsoft.com/office/word/2006/wordml"},
            {"xmlns:wps", "http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
            {"xmlns:a", "http://schemas.openxmlformats.org/drawingml/2006/main"},
            {"xmlns:m", "http://schemas.openxmlformats.org/officeDocument/2006/math"},
        };
        for (const auto& ns : kNamespaces)
            w.WriteAttributeAscii(ns[0], ns[1]);
        w.WriteAttributeAscii("mc:Ignorable", "w14 wp14");
        w.WriteRaw(">");

        WritePictureBullets(w);
        for (size_t i = 0; i < table.listData.size(); ++i)
        {
            const ListData& list = *table.listData[i];
            w.WriteNodeBegin("w:abstractNum", true);
            w.WriteAttribute("w:abstractNumId", static_cast<int64_t>(i));
            w.WriteRaw(">");
            WriteValue(w, "w:nsid", FormatNumber(list.lsid, L"%08X"));
            WriteValue(w, "w:multiLevelType",
                       list.fHybrid ? L"hybridMultilevel" : (list.fSimpleList ? L"singleLevel" : L"multilevel"));
            WriteValue(w, "w:tmpl", FormatNumber(list.tplc, L"%08X"));
            for (size_t k = 0; k < list.rglvl.size(); ++k)
                WriteLevel(w, list.rglvl[k].get(), static_cast<int32_t>(k),
                           k < 9 ? static_cast<uint16_t>(list.rgistdPara[k]) : 4095);
            w.WriteNodeEnd("w:abstractNum");
        }
        for (const auto& descriptor : table.numberingDescriptors)
        {
            w.WriteNodeBegin("w:abstractNum", true);
            w.WriteAttribute("w:abstractNumId", static_cast<int64_t>(descriptor->numId));
            w.WriteRaw(">");
            WriteValue(w, "w:multiLevelType", L"singleLevel");
            WriteOldLevel(w, *descriptor, 0);
            w.WriteNodeEnd("w:abstractNum");
        }
        const ListFormatOverrideTable* overrides = document->listFormatOverrides.get();
        const bool hasOverrides = overrides && !overrides->overrides.empty();
        if (hasOverrides)
            for (size_t j = 0; j < overrides->overrides.size(); ++j)
            {
                const ListFormatOverride& entry = *overrides->overrides[j];
                w.WriteNodeBegin("w:num", true);
                w.WriteAttribute("w:numId", static_cast<int64_t>(j + 1));
                w.WriteRaw(">");
                int64_t abstractId = -1;
                for (size_t i = 0; i < table.listData.size(); ++i)
                    if (table.listData[i]->lsid == entry.lsid)
                    {
                        abstractId = static_cast<int64_t>(i);
                        break;
                    }
                WriteValue(w, "w:abstractNumId", Decimal(abstractId));
                for (const auto& level : entry.rgLfoLvl)
                {
                    if (!level) continue;
                    w.WriteNodeBegin("w:lvlOverride", true);
                    w.WriteAttribute("w:ilvl", static_cast<int64_t>(level->ilvl));
                    w.WriteRaw(">");
                    if (level->fStartAt && !level->fFormatting)
                        WriteValue(w, "w:startOverride", Decimal(level->iStartAt));
                    if (level->lvl) WriteLevel(w, level->lvl.get(), 0, 4095);
                    w.WriteNodeEnd("w:lvlOverride");
                }
                w.WriteNodeEnd("w:num");
            }
        else
            for (const auto& descriptor : table.numberingDescriptors)
            {
                w.WriteNodeBegin("w:num", true);
                w.WriteAttribute("w:numId", static_cast<int64_t>(descriptor->numId));
                w.WriteRaw(">");
                WriteValue(w, "w:abstractNumId", Decimal(descriptor->numId));
                w.WriteNodeEnd("w:num");
            }
        w.WriteNodeEnd("w:numbering");
        package->NumberingXML = w.TakeXmlString();
    }

    // ---- settings -------------------------------------------------------------------------------------

    void SettingsMapping::Apply(const WordDocumentProperties& dop)
    {
        WordDocument* document = m_context->Document();
        WordprocessingDocument* package = m_context->Package();
        package->AddSettingsPart();
        XmlStringWriter w;
        w.WriteDeclaration();
        w.WriteNodeBegin("w:settings", true);
        w.WriteAttributeAscii("xmlns:w", kMainNamespace);
        w.WriteRaw(">");

        if (document->fib && document->fib->fWriteReservation)
        {
            w.WriteNodeBegin("w:writeProtection", true);
            const WideString* entry = document->assocStrings ? document->assocStrings->EntryAt(17) : nullptr;
            const std::wstring password = entry ? std::wstring(CutAtNul(entry->text)) : std::wstring();
            if (!password.empty())
            {
                CRYPT::ECMAWriteProtect protect;
                protect.SetPassword(password);
                protect.SetHashKind(CRYPT::HashSHA512);
                protect.SetSpinCount(100000);
                if (protect.ComputeWriteProtectHash())
                {
                    w.WriteAttributeAscii("w:algorithmName", "SHA-512");
                    w.WriteAttributeAscii("w:spinCount", "100000");
                    w.WriteAttribute("w:hashValue", OOX::EncodeBase64WideText(protect.GetHashValue()));
                    w.WriteAttribute("w:saltValue", OOX::EncodeBase64WideText(protect.GetSalt()));
                }
            }
            w.WriteNodeEnd("", true);
        }

        w.WriteNodeBegin("w:zoom", true);
        w.WriteAttribute("w:percent", dop.wScaleSaved > 0 ? Decimal(dop.wScaleSaved) : std::wstring(L"100"));
        if (dop.zkSaved != 0)
            w.WriteAttribute("w:val", dop.zkSaved == 1
                                          ? std::wstring(L"fullPage")
                                          : (dop.zkSaved == 2 ? std::wstring(L"bestFit") : Decimal(dop.zkSaved)));
        w.WriteNodeEnd("", true);
        if (dop.displayBackgroundShape) w.WriteRaw("<w:displayBackgroundShape/>");
        if (!dop.fDoNotEmbedSystemFont) w.WriteRaw("<w:embedSystemFonts/>");
        if (dop.fMirrorMargins) w.WriteRaw("<w:mirrorMargins/>");
        if (dop.fFacingPages) w.WriteRaw("<w:evenAndOddHeaders/>");
        if (dop.fGramAllClean) w.WriteRaw("<w:proofState w:grammar=\"clean\"/>");
        if (dop.grfFmtFilter != 0) WriteValue(w, "w:stylePaneFormatFilter", FormatNumber(dop.grfFmtFilter, L"%04x"));
        WriteValue(w, "w:defaultTabStop", Decimal(dop.dxaTab));
        if (dop.dogrid)
        {
            WriteValue(w, "w:displayHorizontalDrawingGridEvery", Decimal(dop.dogrid->dxGridDisplay));
            WriteValue(w, "w:displayVerticalDrawingGridEvery", Decimal(dop.dogrid->dyGridDisplay));
            if (!dop.dogrid->fFollowMargins) w.WriteRaw("<w:doNotUseMarginsForDrawingGridOrigin/>");
        }
        if (dop.doptypography && !dop.doptypography->fKerningPunct) w.WriteRaw("<w:noPunctuationKerning/>");

        XmlStringWriter footnote;
        static const wchar_t* const kPositions[4] = {L"beneathText", L"docEnd", L"pageBottom", L"sectEnd"};
        if (dop.fpc != 0) WriteValue(footnote, "w:pos", LookupTableText(dop.fpc, kPositions, 4));
        if (dop.nFtn != 0) WriteValue(footnote, "w:numStart", Decimal(dop.nFtn));
        if (dop.rncFtn != 0)
            WriteValue(footnote, "w:numRestart",
                       dop.rncFtn == 1 ? std::wstring(L"eachSect")
                                       : (dop.rncFtn == 2 ? std::wstring(L"eachPage") : Decimal(dop.rncFtn)));
        if (!footnote.Empty())
        {
            w.WriteRaw("<w:footnotePr>");
            w.WriteRaw(footnote.GetXmlString());
            w.WriteRaw("</w:footnotePr>");
        }

        WriteCompatibility(w, dop);
        w.WriteRaw("<w:rsids>");
        for (const std::wstring& rsid : m_context->allRsids)
            WriteValue(w, "w:rsid", rsid);
        w.WriteRaw("</w:rsids>");
        w.WriteNodeEnd("w:settings");
        package->SettingsXML = w.TakeXmlString();
    }

    void SettingsMapping::WriteCompatibility(XmlStringWriter& w, const WordDocumentProperties& dop)
    {
        w.WriteRaw("<w:compat><w:compatSetting w:name=\"compatibilityMode\" "
                   "w:uri=\"http://schemas.microsoft.com/office/word\" w:val=\"11\"/>");
        struct Row
        {
            const char* element;
            bool whenSet;
            int byte;
            int bit;
        };
        static const Row kRows[] = {
            {"useNormalStyleForList", true, 514, 2},
            {"doNotUseIndentAsNumberingTabStop", true, 514, 3},
            {"useAltKinsokuLineBreakRules", true, 514, 4},
            {"allowSpaceOfSameStyleInTable", true, 514, 5},
            {"doNotSuppressIndentation", true, 514, 6},
            {"doNotAutofitConstrainedTables", true, 514, 7},
            {"autofitToFirstFixedWidthCell", true, 515, 0},
            {"underlineTabInNumList", true, 515, 1},
            {"displayHangulFixedWidth", true, 515, 2},
            {"splitPgBreakAndParaMark", true, 515, 3},
            {"doNotVertAlignCellWithSp", true, 515, 4},
            {"doNotBreakConstrainedForcedTable", true, 515, 5},
            {"doNotVertAlignInTxbx", true, 515, 6},
            {"useAnsiKerningPairs", true, 515, 7},
            {"cachedColBalance", true, 516, 0},
            {"adjustLineHeightInTable", false, 512, 3},
            {"alignTablesRowByRow", true, 512, 6},
            {"applyBreakingRules", true, 513, 5},
            {"autoSpaceLikeWord95", true, 512, 5},
            {"balanceSingleByteDoubleByteWidth", false, 509, 7},
            {"convMailMergeEsc", true, 508, 6},
            {"doNotBreakWrappedTables", true, 513, 2},
            {"doNotExpandShiftReturn", false, 509, 5},
            {"doNotLeaveBackslashAlone", false, 509, 4},
            {"doNotSnapToGridInCell", true, 513, 3},
            {"doNotUseEastAsianBreakRules", true, 513, 7},
            {"doNotUseHTMLParagraphAutoSpacing", true, 512, 2},
            {"doNotWrapTextWithPunct", true, 513, 6},
            {"footnoteLayoutLikeWW8", true, 512, 1},
            {"forgetLastTabAlignment", true, 512, 4},
            {"growAutofit", true, 514, 1},
            {"layoutRawTableWidth", true, 512, 7},
            {"layoutTableRowsApart", true, 513, 0},
            {"lineWrapLikeWord6", true, 511, 1},
            {"mwSmallCaps", true, 510, 5},
            {"noColumnBalance", true, 508, 5},
            {"noLeading", true, 510, 3},
            {"noSpaceRaiseLower", true, 508, 1},
            {"noTabHangInd", true, 508, 0},
            {"printBodyTextBeforeHeader", true, 510, 2},
            {"printColBlack", true, 508, 4},
            {"selectFldWithFirstOrLastChar", true, 513, 4},
            {"shapeLayoutLikeWW8", true, 512, 0},
            {"showBreaksInFrames", true, 509, 2},
            {"spaceForUL", true, 510, 4},
            {"spacingInWholePoints", true, 510, 1},
            {"subFontBySize", true, 511, 0},
            {"suppressSpBfAfterPgBrk", true, 508, 2},
            {"suppressTopSpacing", true, 508, 7},
            {"swapBordersFacingPages", true, 509, 3},
            {"ulTrailSpace", false, 509, 6},
            {"usePrinterMetrics", true, 511, 7},
            {"useWord2002TableStyleRules", true, 514, 0},
            {"useWord97LineBreakRules", true, 513, 1},
            {"wpJustification", true, 511, 6},
            {"wpSpaceWidth", true, 511, 5},
            {"wrapTrailSpaces", true, 508, 3},
        };
        for (const Row& row : kRows)
        {
            const int index = (row.byte - 508) * 8 + row.bit;
            const bool flag = index >= 0 && index < 72 && dop.compat[index];
            if (flag != row.whenSet) continue;
            w.WriteRaw("<w:");
            w.WriteRaw(row.element);
            w.WriteRaw("/>");
        }
        w.WriteRaw("</w:compat>");
    }
}
