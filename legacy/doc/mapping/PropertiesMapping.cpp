#include "legacy/doc/mapping/PropertiesMapping.h"

#include <algorithm>
#include <array>
#include <set>

#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "legacy/doc/structures/Values.h"
#include "legacy/xls/LocaleTable.h"
#include "platform/bedrock/Numbers.h"

namespace DocFileFormat
{
    namespace
    {
        constexpr const wchar_t* kBuiltInStyleIds[159] = {L"Normal",
                                                          L"Heading1",
                                                          L"Heading2",
                                                          L"Heading3",
                                                          L"Heading4",
                                                          L"Heading5",
                                                          L"Heading6",
                                                          L"Heading7",
                                                          L"Heading8",
                                                          L"Heading9",
                                                          L"Index1",
                                                          L"Index2",
                                                          L"Index3",
                                                          L"Index4",
                                                          L"Index5",
                                                          L"Index6",
                                                          L"Index7",
                                                          L"Index8",
                                                          L"Index9",
                                                          L"TOC1",
                                                          L"TOC2",
                                                          L"TOC3",
                                                          L"TOC4",
                                                          L"TOC5",
                                                          L"TOC6",
                                                          L"TOC7",
                                                          L"TOC8",
                                                          L"TOC9",
                                                          L"NormalIndent",
                                                          L"FootnoteText",
                                                          L"AnnotationText",
                                                          L"Header",
                                                          L"Footer",
                                                          L"IndexHeading",
                                                          L"Caption",
                                                          L"ToCaption",
                                                          L"EnvelopeAddress",
                                                          L"EnvelopeReturn",
                                                          L"FootnoteReference",
                                                          L"AnnotationReference",
                                                          L"LineNumber",
                                                          L"PageNumber",
                                                          L"EndnoteReference",
                                                          L"EndnoteText",
                                                          L"TableOfAuthoring",
                                                          L"Macro",
                                                          L"TOAHeading",
                                                          L"List",
                                                          L"ListBullet",
                                                          L"ListNumber",
                                                          L"List2",
                                                          L"List3",
                                                          L"List4",
                                                          L"List5",
                                                          L"ListBullet2",
                                                          L"ListBullet3",
                                                          L"ListBullet4",
                                                          L"ListBullet5",
                                                          L"ListNumber2",
                                                          L"ListNumber3",
                                                          L"ListNumber4",
                                                          L"ListNumber5",
                                                          L"Title",
                                                          L"Closing",
                                                          L"Signature",
                                                          L"NormalCharacter",
                                                          L"BodyText",
                                                          L"BodyTextIndent",
                                                          L"ListContinue",
                                                          L"ListContinue2",
                                                          L"ListContinue3",
                                                          L"ListContinue4",
                                                          L"ListContinue5",
                                                          L"MessageHeader",
                                                          L"Subtitle",
                                                          L"Salutation",
                                                          L"Date",
                                                          L"BodyText1I",
                                                          L"BodyText1I2",
                                                          L"NoteHeading",
                                                          L"BodyText2",
                                                          L"BodyText3",
                                                          L"BodyTextIndent2",
                                                          L"BodyTextIndent3",
                                                          L"BlockQuote",
                                                          L"Hyperlink",
                                                          L"FollowedHyperlink",
                                                          L"Strong",
                                                          L"Emphasis",
                                                          L"NavPane",
                                                          L"PlainText",
                                                          L"AutoSignature",
                                                          L"FormTop",
                                                          L"FormBottom",
                                                          L"HtmlNormal",
                                                          L"HtmlAcronym",
                                                          L"HtmlAddress",
                                                          L"HtmlCite",
                                                          L"HtmlCode",
                                                          L"HtmlDfn",
                                                          L"HtmlKbd",
                                                          L"HtmlPre",
                                                          L"htmlSamp",
                                                          L"HtmlTt",
                                                          L"HtmlVar",
                                                          L"TableNormal",
                                                          L"AnnotationSubject",
                                                          L"NormalList",
                                                          L"OutlineList1",
                                                          L"OutlineList2",
                                                          L"OutlineList3",
                                                          L"TableSimple",
                                                          L"TableSimple2",
                                                          L"TableSimple3",
                                                          L"TableClassic1",
                                                          L"TableClassic2",
                                                          L"TableClassic3",
                                                          L"TableClassic4",
                                                          L"TableColorful1",
                                                          L"TableColorful2",
                                                          L"TableColorful3",
                                                          L"TableColumns1",
                                                          L"TableColumns2",
                                                          L"TableColumns3",
                                                          L"TableColumns4",
                                                          L"TableColumns5",
                                                          L"TableGrid1",
                                                          L"TableGrid2",
                                                          L"TableGrid3",
                                                          L"TableGrid4",
                                                          L"TableGrid5",
                                                          L"TableGrid6",
                                                          L"TableGrid7",
                                                          L"TableGrid8",
                                                          L"TableList1",
                                                          L"TableList2",
                                                          L"TableList3",
                                                          L"TableList4",
                                                          L"TableList5",
                                                          L"TableList6",
                                                          L"TableList7",
                                                          L"TableList8",
                                                          L"Table3DFx1",
                                                          L"Table3DFx2",
                                                          L"Table3DFx3",
                                                          L"TableContemporary",
                                                          L"TableElegant",
                                                          L"TableProfessional",
                                                          L"TableSubtle1",
                                                          L"tableSubtle2",
                                                          L"TableWeb1",
                                                          L"TableWeb2",
                                                          L"TableWeb3",
                                                          L"Acetate",
                                                          L"TableGrid",
                                                          L"TableTheme",
                                                          L"Max",
                                                          L"User",
                                                          L"Null"};

        constexpr const wchar_t* kNumberFormats[60] = {L"decimal",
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
                                                       L"koreanCounting",
                                                       L"koreanLegal",
                                                       L"koreanDigital2",
                                                       L"vietnameseCounting",
                                                       L"russianLower",
                                                       L"russianUpper",
                                                       L"none",
                                                       L"numberInDash",
                                                       L"hebrew1",
                                                       L"hebrew2",
                                                       L"arabicAlpha",
                                                       L"arabicAbjad",
                                                       L"hindiVowels",
                                                       L"hindiConsonants",
                                                       L"hindiNumbers",
                                                       L"hindiCounting",
                                                       L"thaiLetters",
                                                       L"thaiNumbers",
                                                       L"thaiCounting"};

        const std::map<int32_t, std::wstring>& CultureNames()
        {
            static const std::map<int32_t, std::wstring> names = XLS::BuildLocaleTable().culture_names;
            return names;
        }

        XMLElement WordElement(std::string_view localName) { return XMLElement("w", localName); }
    }

    // ---- element operations -------------------------------------------------------------------

    void AppendFlagElement(XMLElement& parent, const SinglePropertyModifier& sprm, std::string_view localName,
                           bool removeEqual)
    {
        XMLElement element = WordElement(localName);
        if (sprm.Byte(0) == 0) element.AppendAttribute("w:val", L"off");
        if (removeEqual) parent.RemoveEqualChildren(element);
        parent.AppendChild(std::move(element));
    }

    void AppendValueElement(XMLElement& parent, std::string_view localName, const std::wstring& value, bool removeEqual)
    {
        XMLElement element = WordElement(localName);
        if (!value.empty()) element.AppendAttribute("w:val", value);
        if (removeEqual) parent.RemoveEqualChildren(element);
        parent.AppendChild(std::move(element));
    }

    void AppendSignedElement(XMLElement& parent, std::string_view localName, int32_t value, bool removeEqual)
    {
        AppendValueElement(parent, localName, NSNumbers::ToWString(static_cast<int16_t>(value)), removeEqual);
    }

    void AppendUnsignedElement(XMLElement& parent, std::string_view localName, int32_t value, bool removeEqual)
    {
        AppendValueElement(parent, localName, NSNumbers::ToWString(static_cast<uint16_t>(value)), removeEqual);
    }

    void ReplaceChildByName(XMLElement& parent, XMLElement child)
    {
        parent.RemoveChildByName(child.Name());
        parent.AppendChild(std::move(child));
    }

    std::wstring LookupTableText(uint32_t index, const wchar_t* const* table, size_t count)
    {
        return index < count ? std::wstring(table[index]) : NSNumbers::ToWStringU(index);
    }

    // ---- borders and shading ------------------------------------------------------------------

    void AppendBorderAttributes(const BorderCode& border, XMLElement& element)
    {
        if (border.isNil)
        {
            element.AppendAttribute("w:val", L"nil");
            return;
        }
        element.AppendAttribute("w:val", std::wstring(BorderTypeName(border.borderType)));
        element.AppendAttribute("w:color", RGBColor(border.colorValue, 0).sixDigitHex);
        element.AppendAttribute("w:space", static_cast<int64_t>(border.space));
        element.AppendAttribute("w:sz", static_cast<int64_t>(border.lineWidth));
        if (border.shadow) element.AppendAttribute("w:shadow", L"1");
    }

    std::wstring ShadingPatternName(uint32_t pattern)
    {
        static const std::map<uint32_t, const wchar_t*> kNames = {
            {0, L"clear"},           {1, L"solid"},           {2, L"pct5"},
            {35, L"pct5"},           {3, L"pct10"},           {36, L"pct10"},
            {4, L"pct20"},           {40, L"pct20"},          {5, L"pct25"},
            {6, L"pct30"},           {41, L"pct30"},          {7, L"pct40"},
            {45, L"pct40"},          {8, L"pct50"},           {48, L"pct50"},
            {9, L"pct60"},           {10, L"pct70"},          {54, L"pct70"},
            {11, L"pct75"},          {55, L"pct75"},          {12, L"pct80"},
            {56, L"pct80"},          {13, L"pct90"},          {59, L"pct90"},
            {14, L"horzStripe"},     {15, L"vertStripe"},     {16, L"reverseDiagStripe"},
            {17, L"diagStripe"},     {18, L"horzCross"},      {19, L"diagCross"},
            {20, L"thinHorzStripe"}, {21, L"thinVertStripe"}, {22, L"thinReverseDiagStripe"},
            {23, L"thinDiagStripe"}, {24, L"thinHorzCross"},  {25, L"thinDiagCross"},
            {37, L"pct12"},          {38, L"pct15"},          {39, L"pct15"},
            {42, L"pct35"},          {43, L"pct35"},          {44, L"pct37"},
            {46, L"pct45"},          {47, L"pct45"},          {49, L"pct55"},
            {50, L"pct55"},          {51, L"pct62"},          {52, L"pct65"},
            {53, L"pct65"},          {57, L"pct85"},          {58, L"pct87"},
            {60, L"pct95"},          {61, L"pct95"}};
        const auto it = kNames.find(pattern);
        return it == kNames.end() ? L"nil" : it->second;
    }

    void AppendShading(XMLElement& parent, const ShadingDescriptor& shading)
    {
        if (shading.shadingKind != 0) return;
        const std::wstring pattern = ShadingPatternName(shading.pattern);
        XMLElement shd = WordElement("shd");
        shd.AppendAttribute("w:val", pattern);
        if (pattern != L"nil")
        {
            auto color = [&](uint32_t ico, uint32_t value, bool automatic)
            {
                if (shading.useIco) return IcoColorText(ico);
                if (automatic) return std::wstring(L"auto");
                return RGBColor(value, 1).sixDigitHex;
            };
            shd.AppendAttribute("w:fill", color(shading.backIco, shading.backColor, shading.backAuto));
            shd.AppendAttribute("w:color", color(shading.foreIco, shading.foreColor, shading.foreAuto));
        }
        parent.RemoveChildByName("w:shd");
        parent.AppendChild(std::move(shd));
    }

    // ---- languages, number formats, style identifiers ------------------------------------------

    std::wstring LanguageIdCultureName(int32_t lcid)
    {
        const auto it = CultureNames().find(lcid);
        return it == CultureNames().end() ? L"en-US" : it->second;
    }

    void AppendLanguage(XMLElement& lang, int32_t kind, int32_t code)
    {
        if (code == 0x0400) return;
        const char* name = kind == 1 ? "w:eastAsia" : (kind == 2 ? "w:bidi" : "w:val");
        lang.AppendAttribute(name, LanguageIdCultureName(code));
    }

    std::wstring NumberFormatName(int32_t code, bool oldFormat)
    {
        if (oldFormat && code >= 6) return code == 255 ? L"bullet" : L"none";
        // 255 is a level that shows no number (outline numbering without
        // numbers is written so); read as decimal it would show one.
        if (code == 255) return L"none";
        return code >= 0 && code < 60 ? kNumberFormats[code] : L"decimal";
    }

    std::wstring MakeStyleId(ConversionContext* context, const StyleSheetDescription* style)
    {
        if (!style) return std::wstring();
        if (style->sti == 4094 || style->sti == 4095)
        {
            if (!context) return L"UserStyle";
            const auto it = context->userStyleIds.find(style->name);
            if (it != context->userStyleIds.end()) return it->second;
            const std::wstring id = L"UserStyle_" + NSNumbers::ToWStringU(context->userStyleIds.size());
            context->userStyleIds.emplace(style->name, id);
            return id;
        }
        if (style->sti >= 0 && style->sti < 159) return kBuiltInStyleIds[style->sti];
        return NSNumbers::ToWString(style->sti);
    }

    std::wstring MakeStyleName(ConversionContext* context, const StyleSheetDescription* style)
    {
        if (!style) return std::wstring();
        return style->name.empty() ? MakeStyleId(context, style) : style->name;
    }

    // ---- CharacterPropertiesMapping ---------------------------------------------------------------

    CharacterPropertiesMapping::CharacterPropertiesMapping(XmlStringWriter* writer, ConversionContext* context,
                                                           const RevisionData* revision,
                                                           const ParagraphPropertyExceptions* papx, bool styleSheetMode,
                                                           bool runStyleAllowed)
        : m_writer(writer), m_context(context), m_document(context ? context->Document() : nullptr), m_rPr(&m_own),
          m_revision(revision), m_papx(papx), m_styleSheetMode(styleSheetMode), m_runStyleAllowed(runStyleAllowed)
    {
    }

    CharacterPropertiesMapping::CharacterPropertiesMapping(XMLElement* rPr, ConversionContext* context,
                                                           const RevisionData* revision,
                                                           const ParagraphPropertyExceptions* papx, bool styleSheetMode,
                                                           bool runStyleAllowed)
        : m_context(context), m_document(context ? context->Document() : nullptr), m_rPr(rPr ? rPr : &m_own),
          m_revision(revision), m_papx(papx), m_styleSheetMode(styleSheetMode), m_runStyleAllowed(runStyleAllowed)
    {
    }

    std::wstring CharacterPropertiesMapping::FontName(uint32_t index, bool dropNul) const
    {
        (void)dropNul;
        if (!m_document || !m_document->fontTable) return std::wstring();
        const FontFamilyName* font = m_document->fontTable->EntryAt(index);
        return font ? std::wstring(CutAtNul(font->xszFfn)) : std::wstring();
    }

    bool CharacterPropertiesMapping::HasNonArialFont() const
    {
        auto arial = [](const std::wstring& name) { return name.find(L"Arial") != std::wstring::npos; };
        return !(arial(m_fontAscii) && arial(m_fontEastAsia) && arial(m_fontHAnsi));
    }

    void CharacterPropertiesMapping::Apply(const CharacterPropertyExceptions* chpx)
    {
        if (chpx) ApplyGrpprl(chpx->modifiers, *m_rPr);
        if (m_revision && m_revision->type == RevisionData::Changed)
        {
            XMLElement change = WordElement("rPrChange");
            if (m_document && m_document->revisionAuthors && m_revision->authorIndex >= 0)
                if (const WideString* author =
                        m_document->revisionAuthors->EntryAt(static_cast<size_t>(m_revision->authorIndex)))
                    change.AppendAttribute("w:author", std::wstring(CutAtNul(author->text)));
            change.AppendAttribute("w:date", m_revision->dateTime.ToString());
            XMLElement previous = WordElement("rPr");
            ApplyGrpprl(m_revision->changes, previous);
            change.AppendChild(std::move(previous));
            m_rPr->AppendChild(std::move(change));
        }
        if (m_writer && m_rPr->HasContent()) m_writer->WriteRaw(m_rPr->ToXmlText());
    }

    void CharacterPropertiesMapping::AppendToggleElement(XMLElement& parent, const SinglePropertyModifier& sprm,
                                                         std::string_view localName)
    {
        const uint8_t v = sprm.Byte(0);
        if (v == 0x80) return;
        XMLElement element = WordElement(localName);
        parent.RemoveEqualChildren(element);
        if (v == 0)
            element.AppendAttribute("w:val", L"false");
        else if (v == 0x81)
        {
            if (StyleChainValue(sprm)) element.AppendAttribute("w:val", L"false");
        }
        else if (v != 1)
            return;
        parent.AppendChild(std::move(element));
    }

    bool CharacterPropertiesMapping::StyleChainValue(const SinglePropertyModifier& sprm)
    {
        if (!m_document || !m_document->styles) return false;
        const StyleSheet& sheet = *m_document->styles;
        int32_t index = m_runStyle != 0xFFFF ? m_runStyle : (m_papx ? m_papx->istd : 0);
        if (m_styleSheetMode)
        {
            const StyleSheetDescription* start = sheet.At(static_cast<size_t>(index));
            if (!start) return false;
            index = start->istdBase;
        }
        // The chain from the style to its ancestors (a cycle ends it), applied
        // from the root down: a style without the property leaves the value
        // its base gave.
        std::set<int32_t> visited;
        std::vector<const StyleSheetDescription*> chain;
        while (index >= 0 && static_cast<size_t>(index) < sheet.styles.size() && visited.insert(index).second)
        {
            const StyleSheetDescription* style = sheet.At(static_cast<size_t>(index));
            if (!style) break;
            chain.push_back(style);
            index = style->istdBase;
        }
        bool value = false;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        {
            if (!(*it)->chpx) continue;
            for (const SinglePropertyModifier& other : (*it)->chpx->modifiers)
                if (other.opcode == sprm.opcode)
                {
                    const uint8_t s = other.Byte(0);
                    if (s == 1)
                        value = true;
                    else if (s == 0x81)
                        value = !value;
                    else if (s != 0x80)
                        value = false;
                    break;
                }
        }
        return value;
    }

    void CharacterPropertiesMapping::ApplyGrpprl(const std::vector<SinglePropertyModifier>& modifiers, XMLElement& rPr)
    {
        XMLElement fonts = WordElement("rFonts");
        XMLElement lang = WordElement("lang");
        std::wstring color;
        if (webHidden) rPr.AppendChild(WordElement("webHidden"));
        for (const SinglePropertyModifier& sprm : modifiers)
        {
            switch (sprm.opcode)
            {
                case 0x0835:
                case 85: AppendToggleElement(rPr, sprm, "b"); break;
                case 0x0836:
                case 86: AppendToggleElement(rPr, sprm, "i"); break;
                case 0x0837:
                case 87: AppendToggleElement(rPr, sprm, "strike"); break;
                case 0x0838:
                case 88: AppendToggleElement(rPr, sprm, "outline"); break;
                case 0x0839:
                case 89: AppendToggleElement(rPr, sprm, "shadow"); break;
                case 0x083A:
                case 90: AppendToggleElement(rPr, sprm, "smallCaps"); break;
                case 0x083B:
                case 91: AppendToggleElement(rPr, sprm, "caps"); break;
                case 0x083C:
                case 92: AppendToggleElement(rPr, sprm, "vanish"); break;
                case 0x0811: AppendToggleElement(rPr, sprm, "webHidden"); break;
                case 0x0818: AppendToggleElement(rPr, sprm, "specVanish"); break;
                case 0x0854: AppendToggleElement(rPr, sprm, "imprint"); break;
                case 0x0858: AppendToggleElement(rPr, sprm, "emboss"); break;
                case 0x085A: AppendToggleElement(rPr, sprm, "rtl"); break;
                case 0x085C: AppendToggleElement(rPr, sprm, "bCs"); break;
                case 0x085D: AppendToggleElement(rPr, sprm, "iCs"); break;
                case 0x0875: AppendToggleElement(rPr, sprm, "noProof"); break;
                case 0x0882: AppendToggleElement(rPr, sprm, "cs"); break;
                case 0x2A53: AppendToggleElement(rPr, sprm, "dstrike"); break;
                case 0x4A30:
                case 80:
                    if (m_runStyleAllowed && !webHidden)
                    {
                        m_runStyle = sprm.U16(0);
                        const StyleSheetDescription* style =
                            m_document && m_document->styles ? m_document->styles->At(m_runStyle) : nullptr;
                        XMLElement element = WordElement("rStyle");
                        if (style) element.AppendAttribute("w:val", MakeStyleId(m_context, style));
                        rPr.RemoveEqualChildren(element);
                        rPr.AppendChild(std::move(element));
                    }
                    break;
                case 0x2A0C: AppendValueElement(rPr, "highlight", HighlightColorName(sprm.Byte(0)), true); break;
                case 77: AppendValueElement(rPr, "highlight", HighlightColorName(sprm.Byte(1)), true); break;
                case 0x2A3E:
                case 94:
                {
                    static const wchar_t* const kUnderline[56] = {
                        L"none",      L"single",       L"words",           L"double",    L"dotted",     L"notUsed1",
                        L"thick",     L"dash",         L"notUsed2",        L"dotDash",   L"dotDotDash", L"wave",
                        L"notUsed3",  L"notUsed4",     L"notUsed5",        L"notUsed6",  L"notUsed7",   L"notUsed8",
                        L"notUsed9",  L"notUsed10",    L"dottedHeavy",     L"notUsed11", L"notUsed12",  L"dashedHeavy",
                        L"notUsed13", L"dashDotHeavy", L"dashDotDotHeavy", L"wavyHeavy", L"notUsed14",  L"notUsed15",
                        L"notUsed16", L"notUsed17",    L"notUsed18",       L"notUsed19", L"notUsed20",  L"notUsed21",
                        L"notUsed22", L"notUsed23",    L"notUsed24",       L"dashLong",  L"notUsed25",  L"notUsed26",
                        L"notUsed27", L"wavyDouble",   L"notUsed28",       L"notUsed29", L"notUsed30",  L"notUsed31",
                        L"notUsed32", L"notUsed33",    L"notUsed34",       L"notUsed35", L"notUsed36",  L"notUsed37",
                        L"notUsed38", L"dashLongHeavy"};
                    AppendValueElement(rPr, "u", LookupTableText(sprm.Byte(0), kUnderline, 56), true);
                    break;
                }
                case 0x2A48:
                case 104:
                    if (sprm.operandLength > 0 && sprm.Byte(0) < 3)
                    {
                        static const wchar_t* const kVertAlign[3] = {L"baseline", L"superscript", L"subscript"};
                        AppendValueElement(rPr, "vertAlign", kVertAlign[sprm.Byte(0)], true);
                    }
                    break;
                case 0x2859:
                {
                    static const wchar_t* const kEffects[7] = {L"none",      L"lights",  L"blinkBackground", L"sparkle",
                                                               L"antsBlack", L"antsRed", L"shimmer"};
                    AppendValueElement(rPr, "effect", LookupTableText(sprm.Byte(0), kEffects, 7), true);
                    break;
                }
                case 0x4A43: AppendUnsignedElement(rPr, "sz", sprm.U16(0), true); break;
                case 99: AppendUnsignedElement(rPr, "sz", sprm.Byte(0), true); break;
                case 0x4A61: AppendSignedElement(rPr, "szCs", sprm.S16(0), true); break;
                case 0x4845: AppendSignedElement(rPr, "position", sprm.S16(0), true); break;
                case 101: AppendSignedElement(rPr, "position", static_cast<int8_t>(sprm.Byte(0)), true); break;
                case 0x484B:
                case 107: AppendSignedElement(rPr, "kern", sprm.S16(0), true); break;
                case 0x4852: AppendSignedElement(rPr, "w", sprm.S16(0), true); break;
                case 0x8840:
                case 96: AppendSignedElement(rPr, "spacing", sprm.S16(0), true); break;
                case 0x4A4F:
                case 93:
                    if (m_document && m_document->fontTable && sprm.U16(0) < m_document->fontTable->Count())
                    {
                        const std::wstring name = FontName(sprm.U16(0), true);
                        fonts.AppendAttribute("w:ascii", name);
                        if (m_fontAscii.empty()) m_fontAscii = name;
                    }
                    break;
                case 0x4A50:
                    if (m_document && m_document->fontTable && sprm.U16(0) < m_document->fontTable->Count())
                    {
                        const std::wstring name = FontName(sprm.U16(0), false);
                        fonts.AppendAttribute("w:eastAsia", name);
                        if (m_fontEastAsia.empty()) m_fontEastAsia = name;
                    }
                    break;
                case 0x4A51:
                    if (m_document && m_document->fontTable && sprm.U16(0) < m_document->fontTable->Count())
                    {
                        const std::wstring name = FontName(sprm.U16(0), false);
                        fonts.AppendAttribute("w:hAnsi", name);
                        if (m_fontHAnsi.empty()) m_fontHAnsi = name;
                    }
                    break;
                case 0x4A5E:
                    if (m_document && m_document->fontTable && sprm.U16(0) < m_document->fontTable->Count())
                        m_fontCs = FontName(sprm.U16(0), false);
                    break;
                case 0x2A42:
                case 0x4A60:
                case 98: color = IcoColorText(sprm.Byte(0)); break;
                case 0x6870:
                    color = NSNumbers::ToHexW(sprm.Byte(0), 2, false) + NSNumbers::ToHexW(sprm.Byte(1), 2, false) +
                            NSNumbers::ToHexW(sprm.Byte(2), 2, false);
                    break;
                case 0x486D:
                case 0x4873: AppendLanguage(lang, 0, sprm.S16(0)); break;
                case 0x486E:
                case 0x4874:
                case 97: AppendLanguage(lang, 1, sprm.S16(0)); break;
                case 0x485F: AppendLanguage(lang, 2, sprm.S16(0)); break;
                case 0x4866:
                case 0xCA71:
                {
                    const ShadingDescriptor shading(sprm.operand.data(), sprm.operand.size());
                    AppendShading(rPr, shading);
                    break;
                }
                case 0x6865:
                case 0xCA72:
                {
                    XMLElement border = WordElement("bdr");
                    AppendBorderAttributes(BorderCode(sprm.operand.data(), sprm.operand.size()), border);
                    rPr.AppendChild(std::move(border));
                    break;
                }
                default: break;
            }
        }
        if (!m_fontCs.empty() && m_fontAscii.empty() && m_fontEastAsia.empty() && m_fontHAnsi.empty())
            fonts.AppendAttribute("w:ascii", m_fontCs);
        if (lang.AttributeCount() > 0) rPr.AppendChild(std::move(lang));
        if (fonts.AttributeCount() > 0) rPr.AppendChild(std::move(fonts));
        if (!color.empty())
        {
            XMLElement element = WordElement("color");
            element.AppendAttribute("w:val", color);
            rPr.AppendChild(std::move(element));
        }
    }
}
