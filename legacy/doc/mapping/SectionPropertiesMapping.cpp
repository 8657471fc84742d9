#include <vector>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/mapping/StoryMappings.h"
#include "legacy/doc/structures/Values.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        XMLElement WordElement(std::string_view localName) { return XMLElement("w", localName); }

        const wchar_t* const kPageNumberFormats[42] = {L"decimal",
                                                       L"upperRoman",
                                                       L"lowerRoman",
                                                       L"upperLetter",
                                                       L"lowerLetter",
                                                       L"ordinal",
                                                       L"cardinalText",
                                                       L"ordinalText",
                                                       L"hex",
                                                       L"chicago",
                                                       L"ideographDigital",
                                                       L"japaneseCounting",
                                                       L"aiueo",
                                                       L"iroha",
                                                       L"decimalFullWidth",
                                                       L"decimalHalfWidth",
                                                       L"japaneseLegal",
                                                       L"japaneseDigitalTenThousand",
                                                       L"decimalEnclosedCircle",
                                                       L"decimalFullWidth2",
                                                       L"aiueoFullWidth",
                                                       L"irohaFullWidth",
                                                       L"decimalZero",
                                                       L"bullet",
                                                       L"ganada",
                                                       L"chosung",
                                                       L"decimalEnclosedFullstop",
                                                       L"decimalEnclosedParen",
                                                       L"decimalEnclosedCircleChinese",
                                                       L"ideographEnclosedCircle",
                                                       L"ideographTraditional",
                                                       L"ideographZodiac",
                                                       L"ideographZodiacTraditional",
                                                       L"taiwaneseCounting",
                                                       L"ideographLegalTraditional",
                                                       L"taiwaneseCountingThousand",
                                                       L"taiwaneseDigital",
                                                       L"chineseCounting",
                                                       L"chineseLegalSimplified",
                                                       L"chineseCountingThousand",
                                                       L"koreanDigital",
                                                       L"koreanDigital"};  // code 40 is written as koreanDigital
        const wchar_t* const kSectionStart[5] = {L"continuous", L"nextColumn", L"nextPage", L"evenPage", L"oddPage"};
        const wchar_t* const kOrientation[3] = {L"0", L"portrait", L"landscape"};
        const wchar_t* const kLineNumberRestart[3] = {L"newPage", L"newSection", L"continuous"};
        const wchar_t* const kGridType[4] = {L"default", L"linesAndChars", L"lines", L"snapToChars"};
        const wchar_t* const kVerticalAlignment[4] = {L"top", L"center", L"both", L"bottom"};
        const wchar_t* const kNoteRestart[3] = {L"continuous", L"eachSect", L"eachPage"};

        std::wstring Decimal(int64_t v) { return NSNumbers::ToWString(v); }
    }

    SectionPropertiesMapping::SectionPropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                                       int32_t sectionIndex)
        : m_writer(writer), m_sectPr(&m_own), m_context(context), m_sectionIndex(sectionIndex)
    {
    }

    SectionPropertiesMapping::SectionPropertiesMapping(XMLElement* sectPr, ConversionContext* context,
                                                       int32_t sectionIndex)
        : m_sectPr(sectPr ? sectPr : &m_own), m_context(context), m_sectionIndex(sectionIndex)
    {
    }

    bool SectionPropertiesMapping::WriteHeaderFooterReference(const CharacterRange* range, bool header,
                                                              const wchar_t* type)
    {
        if (!range || !m_context) return false;
        const int32_t relationship = WriteHeaderFooterPart(m_context, *range, header);
        if (relationship <= 0) return false;
        XMLElement reference = WordElement(header ? "headerReference" : "footerReference");
        reference.AppendAttribute("w:type", type);
        reference.AppendAttribute("r:id", L"rId" + Decimal(relationship));
        m_sectPr->AppendChild(std::move(reference));
        return true;
    }

    void SectionPropertiesMapping::Apply(const SectionPropertyExceptions* sepx)
    {
        static const SectionPropertyExceptions kEmpty;
        if (!sepx) sepx = &kEmpty;
        WordDocument* document = m_context ? m_context->Document() : nullptr;
        const int32_t generation = document ? document->formatGeneration : 0;
        XMLElement pgSz = WordElement("pgSz"), pgMar = WordElement("pgMar"), lnNumType = WordElement("lnNumType"),
                   cols = WordElement("cols"), docGrid = WordElement("docGrid"), pgBorders = WordElement("pgBorders"),
                   paperSrc = WordElement("paperSrc"), footnotePr = WordElement("footnotePr"),
                   endnotePr = WordElement("endnotePr"), pgNumType = WordElement("pgNumType");

        // Header and footer references, and the page border options.
        if (document && document->headerFooters)
        {
            HeaderAndFooterTable& table = *document->headerFooters;
            uint32_t mask = generation == 0 ? 0xFF : 0;
            for (const SinglePropertyModifier& sprm : sepx->modifiers)
            {
                if (sprm.opcode == 0x3014 || sprm.opcode == 153)
                    mask = sprm.Byte(0);
                else if (sprm.opcode == 0x522F)
                {
                    const uint16_t v = sprm.U16(0);
                    if (((v >> 5) & 7) == 1) pgBorders.AppendAttribute("w:offsetFrom", L"page");
                    const uint16_t display = v & 7;
                    pgBorders.AppendAttribute(
                        "w:display", display == 0 ? L"allPages" : (display == 1 ? L"firstPage" : L"notFirstPage"));
                }
            }
            if (generation == 2)
            {
                static const uint32_t kBits[6] = {0x01, 0x02, 0x04, 0x08, 0x10, 0x20};
                static const wchar_t* const kTypes[6] = {L"even", L"default", L"even", L"default", L"first", L"first"};
                for (size_t i = 0; i < 6; ++i)
                    if (mask & kBits[i])
                        WriteHeaderFooterReference(table.NextStory(), i == 0 || i == 1 || i == 4, kTypes[i]);
            }
            else
            {
                const int32_t s = m_sectionIndex;
                if (mask & 0x01) WriteHeaderFooterReference(table.Story(table.evenHeaders, s), true, L"even");
                if (mask & 0x02) WriteHeaderFooterReference(table.Story(table.oddHeaders, s), true, L"default");
                if (mask & 0x10) WriteHeaderFooterReference(table.Story(table.firstHeaders, s), true, L"first");
                if (mask & 0x04) WriteHeaderFooterReference(table.Story(table.evenFooters, s), false, L"even");
                if (mask & 0x08) WriteHeaderFooterReference(table.Story(table.oddFooters, s), false, L"default");
                if (mask & 0x20) WriteHeaderFooterReference(table.Story(table.firstFooters, s), false, L"first");
            }
        }

        int32_t columns = 0;
        std::vector<int16_t> widths, spacings;
        int16_t pageWidth = 0, marginLeft = 0, marginRight = 0;
        bool restartPages = false;
        bool haveStart = false;
        int32_t pageStart = 0;
        for (const SinglePropertyModifier& sprm : sepx->modifiers)
        {
            const std::wstring s16 = Decimal(sprm.S16(0));
            switch (sprm.opcode)
            {
                case 0xB01F:
                case 164:
                    pgSz.AppendAttribute("w:w", s16);
                    pageWidth = sprm.S16(0);
                    break;
                case 0xB020:
                case 165: pgSz.AppendAttribute("w:h", s16); break;
                case 0x301D:
                case 162:
                    pgSz.AppendAttribute("w:orient",
                                         LookupTableText(sprm.Byte(0) + (generation == 2 ? 1 : 0), kOrientation, 3));
                    break;
                case 0xB021:
                case 166:
                    pgMar.AppendAttribute("w:left", s16);
                    marginLeft = sprm.S16(0);
                    break;
                case 0xB022:
                case 167:
                    pgMar.AppendAttribute("w:right", s16);
                    marginRight = sprm.S16(0);
                    break;
                case 0x9023:
                case 168: pgMar.AppendAttribute("w:top", s16); break;
                case 0x9024:
                case 169: pgMar.AppendAttribute("w:bottom", s16); break;
                case 0xB017:
                case 156: pgMar.AppendAttribute("w:header", s16); break;
                case 0xB018:
                case 157: pgMar.AppendAttribute("w:footer", s16); break;
                case 0xB025:
                case 170: pgMar.AppendAttribute("w:gutter", s16); break;
                case 0x5007:
                case 140: paperSrc.AppendAttribute("w:first", s16); break;
                case 0x5008:
                case 141: paperSrc.AppendAttribute("w:other", s16); break;
                case 0x500B:
                case 144:
                    columns = sprm.S16(0) + 1;
                    cols.AppendAttribute("w:num", Decimal(columns));
                    // Never more slots than a 16-bit count gives.
                    spacings.assign(columns > 0 ? static_cast<size_t>(columns) : 0, 0);
                    break;
                case 0x900C:
                case 145: cols.AppendAttribute("w:space", s16); break;
                case 0xF203:
                case 136:
                case 0xF204:
                case 137:
                {
                    const int32_t index = sprm.Byte(0);
                    if (columns <= 0 || index >= columns) break;
                    std::vector<int16_t>& target = sprm.opcode == 0xF203 || sprm.opcode == 136 ? widths : spacings;
                    if (target.empty()) target.assign(static_cast<size_t>(columns), 0);
                    target[static_cast<size_t>(index)] = sprm.S16(1);
                    break;
                }
                case 0x3013:
                case 152:
                    lnNumType.AppendAttribute(
                        "w:restart", LookupTableText(sprm.Byte(0) > 2 ? 2 : sprm.Byte(0), kLineNumberRestart, 3));
                    break;
                case 0x5015:
                case 154:
                {
                    const uint16_t v = sprm.U16(0);
                    lnNumType.AppendAttribute("w:countBy", Decimal((v & 0x8000) ? 0 : (v > 100 ? 100 : v)));
                    break;
                }
                case 0x501B:
                case 160:
                {
                    const uint16_t v = sprm.U16(0);
                    lnNumType.AppendAttribute("w:start", Decimal(v == 0 ? 1 : v));
                    break;
                }
                case 0x300E:
                case 147:
                    pgNumType.AppendAttribute("w:fmt", LookupTableText(sprm.Byte(0), kPageNumberFormats, 42));
                    break;
                case 0x3011:
                case 150: restartPages = true; break;
                case 0x501C:
                case 161:
                    haveStart = true;
                    pageStart = sprm.S16(0);
                    break;
                case 0x5032: docGrid.AppendAttribute("w:type", LookupTableText(sprm.U16(0), kGridType, 4)); break;
                case 0x9031: docGrid.AppendAttribute("w:linePitch", s16); break;
                case 0x7030: docGrid.AppendAttribute("w:charSpace", Decimal(sprm.S32(0))); break;
                case 0x702B:
                case 0xD234:
                case 0x702C:
                case 0xD235:
                case 0x702D:
                case 0xD236:
                case 0x702E:
                case 0xD237:
                {
                    const char* side = sprm.opcode == 0x702B || sprm.opcode == 0xD234   ? "top"
                                       : sprm.opcode == 0x702C || sprm.opcode == 0xD235 ? "left"
                                       : sprm.opcode == 0x702D || sprm.opcode == 0xD236 ? "bottom"
                                                                                        : "right";
                    XMLElement border = WordElement(side);
                    AppendBorderAttributes(BorderCode(sprm.operand.data(), sprm.operand.size()), border);
                    ReplaceChildByName(pgBorders, std::move(border));
                    break;
                }
                case 0x3009:
                case 142: m_type = LookupTableText(sprm.Byte(0), kSectionStart, 5); break;
                case 0x300A:
                case 143:
                    AppendFlagElement(*m_sectPr, sprm, "titlePg", sprm.operandLength == 0 || sprm.Byte(0) != 0);
                    break;
                case 0x3228:
                    AppendFlagElement(*m_sectPr, sprm, "bidi", sprm.operandLength == 0 || sprm.Byte(0) != 0);
                    break;
                case 0x322A:
                    AppendFlagElement(*m_sectPr, sprm, "rtlGutter", sprm.operandLength == 0 || sprm.Byte(0) != 0);
                    break;
                case 0x301A:
                case 159:
                    AppendValueElement(*m_sectPr, "vAlign", LookupTableText(sprm.Byte(0), kVerticalAlignment, 4), true);
                    break;
                case 0x303B:
                {
                    const uint32_t v = sprm.operandLength == 2 ? sprm.U16(0) : sprm.Byte(0);
                    if (v == 2) AppendValueElement(footnotePr, "pos", L"beneathText", true);
                    break;
                }
                case 0x303C:
                    AppendValueElement(footnotePr, "numRestart", LookupTableText(sprm.Byte(0), kNoteRestart, 3), true);
                    break;
                case 0x503F: AppendValueElement(footnotePr, "numStart", s16, true); break;
                case 0x5040:
                    AppendValueElement(footnotePr, "numFmt", NumberFormatName(sprm.S16(0), false), true);
                    break;
                case 0x303E:
                    AppendValueElement(endnotePr, "numRestart", LookupTableText(sprm.Byte(0), kNoteRestart, 3), true);
                    break;
                case 0x5041: AppendValueElement(endnotePr, "numStart", s16, true); break;
                case 0x5042: AppendValueElement(endnotePr, "numFmt", NumberFormatName(sprm.S16(0), false), true); break;
                default: break;
            }
        }

        if (restartPages && haveStart) pgNumType.AppendAttribute("w:start", Decimal(pageStart));
        if (!widths.empty())
        {
            cols.AppendAttribute("w:equalWidth", L"0");
            if (widths.back() == 0)
            {
                int16_t rest = static_cast<int16_t>(pageWidth - marginRight - marginLeft);
                for (size_t i = 0; i + 1 < widths.size(); ++i)
                    rest = static_cast<int16_t>(rest - widths[i] - (i < spacings.size() ? spacings[i] : 0));
                widths.back() = rest;
            }
            for (size_t i = 0; i < widths.size(); ++i)
            {
                XMLElement col = WordElement("col");
                col.AppendAttribute("w:w", Decimal(widths[i]));
                col.AppendAttribute("w:space", Decimal(i < spacings.size() ? spacings[i] : 0));
                cols.AppendChild(std::move(col));
            }
        }
        AppendValueElement(*m_sectPr, "type", m_type, true);
        if (footnotePr.ChildCount() > 0) m_sectPr->AppendChild(std::move(footnotePr));
        if (endnotePr.ChildCount() > 0) m_sectPr->AppendChild(std::move(endnotePr));
        if (pgSz.AttributeCount() > 0) m_sectPr->AppendChild(std::move(pgSz));
        if (pgBorders.ChildCount() > 0) m_sectPr->AppendChild(std::move(pgBorders));
        if (pgMar.AttributeCount() > 0) m_sectPr->AppendChild(std::move(pgMar));
        if (lnNumType.AttributeCount() > 0) m_sectPr->AppendChild(std::move(lnNumType));
        if (paperSrc.AttributeCount() > 0) m_sectPr->AppendChild(std::move(paperSrc));
        if (cols.HasContent()) m_sectPr->AppendChild(std::move(cols));
        if (docGrid.AttributeCount() > 0) m_sectPr->AppendChild(std::move(docGrid));
        if (pgNumType.AttributeCount() > 0) m_sectPr->AppendChild(std::move(pgNumType));
        if (m_writer) m_writer->WriteRaw(m_sectPr->ToXmlText());
    }
}
