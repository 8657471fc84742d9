#include <cstdlib>
#include <memory>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/structures/ListTable.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "legacy/doc/structures/Values.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        XMLElement WordElement(std::string_view localName) { return XMLElement("w", localName); }

        const wchar_t* const kJustification[10] = {L"start",      L"center",        L"end",    L"both",
                                                   L"distribute", L"mediumKashida", L"numTab", L"highKashida",
                                                   L"lowKashida", L"thaiDistribute"};
        const wchar_t* const kTabAlignment[7] = {L"left", L"center", L"right", L"decimal", L"bar", L"clear", L"num"};
        const wchar_t* const kLeader[8] = {L"none",  L"dot",       L"hyphen", L"underscore",
                                           L"heavy", L"middleDot", L"none",   L"none"};
        const wchar_t* const kHorizontalAnchor[4] = {L"text", L"margin", L"page", L"none"};
        const wchar_t* const kVerticalAnchor[4] = {L"margin", L"page", L"text", L"none"};
        const wchar_t* const kWrap[6] = {L"auto", L"notBeside", L"around", L"none", L"tight", L"through"};
        const wchar_t* const kDropCap[3] = {L"none", L"drop", L"margin"};

        void AppendTabs(XMLElement& pPr, const SinglePropertyModifier& sprm)
        {
            XMLElement tabs = WordElement("tabs");
            const bool withClose = sprm.opcode == 0xC615;
            const uint32_t deleted = sprm.Byte(0);
            for (uint32_t i = 0; i < deleted; ++i)
            {
                XMLElement tab = WordElement("tab");
                tab.AppendAttribute("w:val", L"clear");
                tab.AppendAttribute("w:pos", static_cast<int64_t>(sprm.S16(1 + 2 * i)));
                tabs.AppendChild(std::move(tab));
            }
            const size_t a = 1 + (withClose ? 4 : 2) * static_cast<size_t>(deleted);
            const uint32_t added = sprm.Byte(a);
            for (uint32_t i = 0; i < added; ++i)
            {
                const uint8_t descriptor = sprm.Byte(a + 1 + 2 * static_cast<size_t>(added) + i);
                XMLElement tab = WordElement("tab");
                tab.AppendAttribute("w:val", LookupTableText(descriptor & 7, kTabAlignment, 7));
                tab.AppendAttribute("w:leader", LookupTableText(descriptor >> 3, kLeader, 8));
                tab.AppendAttribute("w:pos", static_cast<int64_t>(sprm.S16(a + 1 + 2 * i)));
                tabs.AppendChild(std::move(tab));
            }
            pPr.AppendChild(std::move(tabs));
        }
    }

    ParagraphPropertiesMapping::ParagraphPropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                                           const CharacterPropertyExceptions* paragraphMark,
                                                           bool rightToLeft, bool writeStyleReference)
        : m_writer(writer), m_context(context), m_document(context ? context->Document() : nullptr),
          m_paragraphMark(paragraphMark), m_rightToLeft(rightToLeft), m_writeStyleReference(writeStyleReference)
    {
    }

    ParagraphPropertiesMapping::ParagraphPropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                                           const CharacterPropertyExceptions* paragraphMark,
                                                           bool rightToLeft, const SectionPropertyExceptions* sepx,
                                                           int32_t sectionIndex, bool writeStyleReference)
        : ParagraphPropertiesMapping(writer, context, paragraphMark, rightToLeft, writeStyleReference)
    {
        m_sepx = sepx;
        m_sectionIndex = sectionIndex;
        m_hasSection = true;
    }

    void ParagraphPropertiesMapping::Apply(const ParagraphPropertyExceptions* papx)
    {
        if (!papx) return;
        XMLElement pPr = WordElement("pPr");
        XMLElement ind = WordElement("ind");
        XMLElement numPr = WordElement("numPr");
        XMLElement pBdr = WordElement("pBdr");
        XMLElement spacing = WordElement("spacing");
        XMLElement framePr = WordElement("framePr");
        std::unique_ptr<XMLElement> jc;
        bool oldNumbering = false;
        const StyleSheetDescription* style =
            m_document && m_document->styles ? m_document->styles->At(papx->istd) : nullptr;

        if (m_writeStyleReference)
        {
            XMLElement pStyle = WordElement("pStyle");
            if (m_document && m_document->styles && papx->istd < m_document->styles->styles.size())
                pStyle.AppendAttribute("w:val", MakeStyleId(m_context, style));
            else
                pStyle.AppendAttribute("w:val", L"Normal");
            pPr.AppendChild(std::move(pStyle));
        }

        XMLElement markRPr = WordElement("rPr");
        if (m_paragraphMark)
        {
            const RevisionData revision(m_paragraphMark);
            CharacterPropertiesMapping mark(&markRPr, m_context, &revision, papx, false, true);
            mark.Apply(m_paragraphMark);
            if (revision.type == RevisionData::Deleted) markRPr.AppendChild(WordElement("del"));
            if (markRPr.ChildCount() > 0) pPr.AppendChild(markRPr);
        }

        const bool haveLists = m_document && m_document->listTable && !m_document->listTable->listData.empty();
        for (const SinglePropertyModifier& sprm : papx->modifiers)
        {
            switch (sprm.opcode)
            {
                case 0x2405:
                case 7: AppendFlagElement(pPr, sprm, "keepLines", true); break;
                case 0x2406:
                case 8: AppendFlagElement(pPr, sprm, "keepNext", true); break;
                case 0x2407: AppendFlagElement(pPr, sprm, "pageBreakBefore", true); break;
                case 0x240C: AppendFlagElement(pPr, sprm, "suppressLineNumbers", true); break;
                case 0x242A: AppendFlagElement(pPr, sprm, "suppressAutoHyphens", true); break;
                case 0x2431: AppendFlagElement(pPr, sprm, "widowControl", true); break;
                case 0x2433: AppendFlagElement(pPr, sprm, "kinsoku", true); break;
                case 0x2434: AppendFlagElement(pPr, sprm, "wordWrap", true); break;
                case 0x2435: AppendFlagElement(pPr, sprm, "overflowPunct", true); break;
                case 0x2436: AppendFlagElement(pPr, sprm, "topLinePunct", true); break;
                case 0x2437: AppendFlagElement(pPr, sprm, "autoSpaceDE", true); break;
                case 0x2438: AppendFlagElement(pPr, sprm, "autoSpaceDN", true); break;
                case 0x2462: AppendFlagElement(pPr, sprm, "suppressOverlap", true); break;
                case 0x246D: AppendFlagElement(pPr, sprm, "contextualSpacing", true); break;
                case 0x2441:
                {
                    const bool on = sprm.operandLength == 0 || sprm.Byte(0) != 0;
                    AppendFlagElement(pPr, sprm, "bidi", on);
                    m_rightToLeft = on;
                    break;
                }
                case 0x2640:
                case 4: AppendValueElement(pPr, "outlineLvl", NSNumbers::ToWString(sprm.Byte(0)), false); break;
                case 0x6465: AppendValueElement(pPr, "divId", NSNumbers::ToWStringU(sprm.U32(0)), false); break;
                case 0x442D:
                case 0xC64D:
                {
                    const ShadingDescriptor shading(sprm.operand.data(), sprm.operand.size());
                    AppendShading(pPr, shading);
                    break;
                }
                case 0xC60D:
                case 0xC615:
                case 23: AppendTabs(pPr, sprm); break;
                // indentation
                case 0x840E:
                case 0x845D:
                case 16: ind.AppendAttribute("w:right", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x840F:
                case 0x845E:
                case 0x4610:
                case 0x465F:
                case 17:
                case 18: ind.AppendAttribute("w:left", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x8411:
                case 0x8460:
                case 19:
                {
                    const int16_t v = sprm.S16(0);
                    if (v < 0)
                        ind.AppendAttribute("w:hanging", -static_cast<int64_t>(v));
                    else
                        ind.AppendAttribute("w:firstLine", static_cast<int64_t>(v));
                    break;
                }
                case 0x4455: ind.AppendAttribute("w:rightChars", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x4456: ind.AppendAttribute("w:leftChars", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x4457: ind.AppendAttribute("w:firstLineChars", static_cast<int64_t>(sprm.S16(0))); break;
                // spacing
                case 0x6412:
                case 20:
                {
                    const LineSpacingDescriptor lspd(sprm.operand.data(), sprm.operand.size());
                    spacing.AppendAttribute("w:line", std::abs(static_cast<int64_t>(lspd.dyaLine)));
                    spacing.AppendAttribute("w:lineRule",
                                            lspd.fMultLinespace ? L"auto" : (lspd.dyaLine < 0 ? L"exact" : L"atLeast"));
                    break;
                }
                case 0xA413:
                case 21: spacing.AppendAttribute("w:before", static_cast<int64_t>(sprm.U16(0))); break;
                case 0xA414:
                case 22: spacing.AppendAttribute("w:after", static_cast<int64_t>(sprm.U16(0))); break;
                case 0x245B: spacing.AppendAttribute("w:beforeAutospacing", static_cast<int64_t>(sprm.Byte(0))); break;
                case 0x245C: spacing.AppendAttribute("w:afterAutospacing", static_cast<int64_t>(sprm.Byte(0))); break;
                // frame
                case 0x8418:
                case 26:
                {
                    const int16_t v = sprm.S16(0);
                    if (v == -4)
                        framePr.AppendAttribute("w:xAlign", L"center");
                    else if (v == -8)
                        framePr.AppendAttribute("w:xAlign", L"right");
                    else if (v == -12)
                        framePr.AppendAttribute("w:xAlign", L"inside");
                    else if (v == -16)
                        framePr.AppendAttribute("w:xAlign", L"outside");
                    else if (v != 0)
                        framePr.AppendAttribute("w:x", static_cast<int64_t>(v));
                    break;
                }
                case 0x8419:
                case 27:
                {
                    const int16_t v = sprm.S16(0);
                    if (v == -4)
                        framePr.AppendAttribute("w:yAlign", L"top");
                    else if (v == -8)
                        framePr.AppendAttribute("w:yAlign", L"center");
                    else if (v == -12)
                        framePr.AppendAttribute("w:yAlign", L"bottom");
                    else if (v == -16)
                        framePr.AppendAttribute("w:yAlign", L"inside");
                    else if (v == -20)
                        framePr.AppendAttribute("w:yAlign", L"outside");
                    else if (v != 0)
                        framePr.AppendAttribute("w:y", static_cast<int64_t>(v));
                    break;
                }
                case 0x841A:
                case 28: framePr.AppendAttribute("w:w", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x442B: framePr.AppendAttribute("w:h", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x261B:
                case 29:
                    framePr.AppendAttribute("w:hAnchor", LookupTableText(sprm.Byte(0) >> 6, kHorizontalAnchor, 4));
                    framePr.AppendAttribute("w:vAnchor", LookupTableText((sprm.Byte(0) >> 4) & 3, kVerticalAnchor, 4));
                    break;
                case 0x2423:
                case 37: framePr.AppendAttribute("w:wrap", LookupTableText(sprm.Byte(0), kWrap, 6)); break;
                case 0x442C:
                case 46:
                    framePr.AppendAttribute("w:dropCap", LookupTableText(sprm.U16(0) & 7, kDropCap, 3));
                    framePr.AppendAttribute("w:lines", static_cast<int64_t>((sprm.U16(0) >> 3) & 0x1F));
                    break;
                case 0x842E:
                case 48: framePr.AppendAttribute("w:vSpace", static_cast<int64_t>(sprm.S16(0))); break;
                case 0x842F:
                case 49: framePr.AppendAttribute("w:hSpace", static_cast<int64_t>(sprm.S16(0))); break;
                // borders
                case 0x6424:
                case 0xC64E:
                case 38:
                case 0x6425:
                case 0xC64F:
                case 39:
                case 0x6426:
                case 0xC650:
                case 40:
                case 0x6427:
                case 0xC651:
                case 41:
                case 0x6428:
                case 0xC652:
                case 42:
                case 0x6629:
                case 0xC653:
                case 43:
                {
                    const char* side = "top";
                    switch (sprm.opcode)
                    {
                        case 0x6425:
                        case 0xC64F:
                        case 39: side = "left"; break;
                        case 0x6426:
                        case 0xC650:
                        case 40: side = "bottom"; break;
                        case 0x6427:
                        case 0xC651:
                        case 41: side = "right"; break;
                        case 0x6428:
                        case 0xC652:
                        case 42: side = "between"; break;
                        case 0x6629:
                        case 0xC653:
                        case 43: side = "bar"; break;
                        default: break;
                    }
                    XMLElement border = WordElement(side);
                    AppendBorderAttributes(BorderCode(sprm.operand.data(), sprm.operand.size()), border);
                    ReplaceChildByName(pBdr, std::move(border));
                    break;
                }
                // numbering
                case 0x260A:
                    if (haveLists) AppendValueElement(numPr, "ilvl", NSNumbers::ToWString(sprm.Byte(0)), true);
                    break;
                case 0x460B:
                    if (haveLists) AppendValueElement(numPr, "numId", NSNumbers::ToWString(sprm.U16(0)), true);
                    break;
                case 12:
                    if (m_document && m_document->listTable)
                    {
                        auto descriptor =
                            std::make_shared<NumberingDescriptor>(sprm.operand.data(), sprm.operand.size());
                        const std::wstring styleName = style ? style->name : std::wstring();
                        const std::string rPrText = markRPr.ChildCount() > 0 ? markRPr.ToXmlText() : std::string();
                        const int32_t numId =
                            m_document->listTable->RegisterNumberingDescriptor(descriptor, styleName, rPrText);
                        AppendValueElement(numPr, "numId", NSNumbers::ToWString(numId), true);
                    }
                    break;
                case 13:
                    AppendValueElement(numPr, "ilvl", L"0", true);
                    oldNumbering = true;
                    break;
                // justification
                case 0x2403:
                case 0x2461:
                case 5:
                {
                    uint32_t value = sprm.Byte(0);
                    if (m_rightToLeft && value == 0)
                        value = 2;
                    else if (m_rightToLeft && value == 2)
                        value = 0;
                    jc = std::make_unique<XMLElement>(WordElement("jc"));
                    jc->AppendAttribute("w:val", LookupTableText(value, kJustification, 10));
                    break;
                }
                default: break;
            }
        }

        const int32_t generation = m_document ? m_document->formatGeneration : 0;
        if (numPr.ChildCount() > 0 && (generation == 0 || oldNumbering)) pPr.AppendChild(std::move(numPr));
        if (framePr.AttributeCount() > 0) pPr.AppendChild(std::move(framePr));
        if (m_hasSection)
        {
            XMLElement sectPr = WordElement("sectPr");
            SectionPropertiesMapping section(&sectPr, m_context, m_sectionIndex);
            section.Apply(m_sepx);
            m_sectionBreak = section.SectionStartType() == L"nextPage" ? 1 : 2;
            pPr.AppendChild(std::move(sectPr));
        }
        if (ind.AttributeCount() > 0) pPr.AppendChild(std::move(ind));
        if (spacing.AttributeCount() > 0) pPr.AppendChild(std::move(spacing));
        if (jc) pPr.AppendChild(std::move(*jc));
        if (pBdr.ChildCount() > 0) pPr.AppendChild(std::move(pBdr));
        if (m_writer && pPr.HasContent()) m_writer->WriteRaw(pPr.ToXmlText());
    }
}
