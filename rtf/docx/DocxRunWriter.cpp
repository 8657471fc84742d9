// WordprocessingML of runs, special characters, character properties,
// borders, shading, colours, fonts and the document-level elements.
#include "rtf/docx/DocxWriterHelpers.h"

#include "rtf/RtfUtils.h"

using namespace DocxWrite;

// ---- helpers ------------------------------------------------------------------------------

std::wstring DocxWrite::RevisionAttributes(const RtfWriteState& state, int32_t author, int32_t date)
{
    std::wstring out;
    const std::wstring dateText = RtfUtils::FormatPackedDateTime(date);
    if (!dateText.empty()) Attribute(out, L"w:date", dateText);
    Attribute(out, L"w:author", EscapeXmlText(state.m_pDocument->m_oRevisionTable.GetAuthor(author)));
    const int32_t id = state.m_pWriter ? state.m_pWriter->m_nElementId++ : 0;
    Attribute(out, L"w:id", Num(id));
    return out;
}

std::wstring DocxWrite::ColorHex(const RtfDocument& document, int32_t index)
{
    RtfColor color;
    if (!IsSet(index) || !document.m_oColorTable.GetColor(index, color)) return std::wstring();
    return color.ToHexText();
}

std::wstring DocxWrite::RevisionWrapper::Open(const RtfWriteState& state, RtfCharProperty& p)
{
    std::wstring out;
    if (IsSet(p.m_bRevised))
    {
        out += L"<w:ins" + RevisionAttributes(state, p.m_nRevauth, p.m_nRevdttm) + L">";
        p.m_bRevised = RtfUndefined;
        insert = true;
    }
    if (IsSet(p.m_bDeleted))
    {
        out += L"<w:del" + RevisionAttributes(state, p.m_nRevauthDel, p.m_nRevdttmDel) + L">";
        p.m_bDeleted = RtfUndefined;
        remove = true;
    }
    return out;
}

std::wstring DocxWrite::RevisionWrapper::Close()
{
    std::wstring out;
    if (remove) out += L"</w:del>";
    if (insert) out += L"</w:ins>";
    remove = insert = false;
    return out;
}

// ---- borders and shading --------------------------------------------------------------------

std::wstring RtfBorder::WriteDocxXml(const RtfWriteState& state) const
{
    static const wchar_t* const kKinds[] = {nullptr,
                                            L"single",
                                            L"thick",
                                            L"thin",
                                            L"double",
                                            L"dotted",
                                            L"dashed",
                                            L"hair",
                                            L"dashSmallGap",
                                            L"dotDash",
                                            L"dotDotDash",
                                            nullptr,
                                            L"inset",
                                            L"nil",
                                            L"outset",
                                            L"triple",
                                            L"thinThickSmallGap",
                                            L"thickThinSmallGap",
                                            L"thinThickThinSmallGap",
                                            L"thinThickMediumGap",
                                            L"thickThinMediumGap",
                                            L"thinThickThinMediumGap",
                                            L"thinThickLargeGap",
                                            L"thickThinLargeGap",
                                            L"thinThickThinLargeGap",
                                            L"wave",
                                            L"doubleWave",
                                            L"dashDotStroked",
                                            L"threeDEmboss",
                                            L"threeDEngrave"};
    std::wstring attributes;
    if (m_eType >= 1 && m_eType <= 29 && kKinds[m_eType]) Attribute(attributes, L"w:val", kKinds[m_eType]);
    if (m_nColor == -1)
        Attribute(attributes, L"w:color", L"auto");
    else if (::IsSet(m_nColor) && state.m_pDocument)
    {
        const std::wstring hex = ColorHex(*state.m_pDocument, m_nColor);
        if (!hex.empty()) Attribute(attributes, L"w:color", hex);
    }
    if (::IsSet(m_nWidth)) Attribute(attributes, L"w:sz", Num(2 * int64_t(m_nWidth) / 5));
    if (::IsSet(m_nSpace)) Attribute(attributes, L"w:space", Num(m_nSpace / 20));
    if (attributes.empty()) return std::wstring();
    if (state.m_nType == RT_BorderAttributes) return attributes;
    if (state.m_nType == RT_NamedBorder) return L"<" + state.m_sValue + attributes + L"/>";
    return L"<w:bdr" + attributes + L"/>";
}

std::wstring RtfShading::WriteDocxXml(const RtfWriteState& state)
{
    static const wchar_t* const kPatterns[] = {nullptr,           L"thinHorzStripe",
                                               L"thinVertStripe", L"thinReverseDiagStripe",
                                               L"thinDiagStripe", L"thinHorzCross",
                                               L"thinDiagCross",  L"horzStripe",
                                               L"vertStripe",     L"reverseDiagStripe",
                                               L"diagStripe",     L"horzCross",
                                               L"diagCross",      L"nil"};
    if (::IsSet(m_nBackColor) && !::IsSet(m_nValue) && m_eType == 0) m_nValue = 0;
    std::wstring attributes;
    if (state.m_pDocument)
    {
        const std::wstring fore = ColorHex(*state.m_pDocument, m_nForeColor);
        if (!fore.empty()) Attribute(attributes, L"w:color", fore);
        const std::wstring back = ColorHex(*state.m_pDocument, m_nBackColor);
        if (!back.empty()) Attribute(attributes, L"w:fill", back);
    }
    if (::IsSet(m_nValue))
    {
        // The value is held as RTF gives it, in hundredths of a percent.
        const int64_t percent = m_nValue / 100;
        struct Band
        {
            int from, to;
            const wchar_t* name;
        };
        static constexpr Band kBands[] = {
            {0, 2, L"clear"},   {3, 7, L"pct5"},    {8, 11, L"pct10"},  {12, 13, L"pct12"}, {14, 17, L"pct15"},
            {18, 22, L"pct20"}, {23, 27, L"pct25"}, {28, 32, L"pct30"}, {33, 36, L"pct35"}, {37, 38, L"pct37"},
            {39, 42, L"pct40"}, {43, 47, L"pct45"}, {48, 52, L"pct50"}, {53, 57, L"pct55"}, {58, 61, L"pct60"},
            {62, 63, L"pct62"}, {64, 70, L"pct65"}, {71, 80, L"pct75"}, {81, 86, L"pct85"}, {87, 88, L"pct87"},
            {89, 92, L"pct90"}, {93, 97, L"pct95"}, {98, 100, L"solid"}};
        for (const Band& band : kBands)
            if (percent >= band.from && percent <= band.to)
            {
                Attribute(attributes, L"w:val", band.name);
                break;
            }
    }
    else if (m_eType >= 1 && m_eType <= 13)
        Attribute(attributes, L"w:val", kPatterns[m_eType]);
    if (attributes.empty()) return std::wstring();
    return L"<w:shd" + attributes + L"/>";
}

// ---- colours and fonts -----------------------------------------------------------------------

std::wstring RtfColor::WriteDocxXml(const RtfWriteState& state)
{
    switch (state.m_nType)
    {
        case RT_ColorValue: return ToHexText();
        case RT_ColorText: return state.m_sValue;
        case RT_ColorAttributes: return L"<w:color " + ToVmlAttributes(state.m_sValue) + L"/>";
        default: return L"<w:color w:val=\"" + ToHexText() + L"\"/>";
    }
}

namespace
{
    std::wstring ResolveFontName(const RtfFont& font, const RtfDocument& document)
    {
        std::wstring name = font.m_sFontName;
        if (!name.empty() && (name[0] == 0x00B9 || static_cast<uint32_t>(name[0]) > 0xFF00)) name = font.m_sAltFontName;
        if (name.empty())
        {
            if (const RtfFont* fallback = document.m_oFontTable.FindById(document.m_oProperty.m_nDeffFont))
                name = fallback->m_sFontName;
            if (name.empty()) name = L"Arial";
        }
        return name;
    }
}

std::wstring RtfFont::WriteDocxXml(const RtfWriteState& state)
{
    if (!IsValid() || !state.m_pDocument) return std::wstring();
    const RtfDocument& document = *state.m_pDocument;
    const std::wstring name = EscapeXmlText(ResolveFontName(*this, document));
    switch (state.m_nType)
    {
        case RT_MinorThemeFont:
        case RT_MajorThemeFont:
        {
            const bool major = state.m_nType == RT_MajorThemeFont;
            const int32_t first = major ? 1 : 5;
            const wchar_t* element = nullptr;
            if (m_eFontTheme == first || m_eFontTheme == first + 1)
                element = L"latin";
            else if (m_eFontTheme == first + 2)
                element = L"ea";
            else if (m_eFontTheme == first + 3)
                element = L"cs";
            if (!element) return std::wstring();
            return std::wstring(L"<") + element + L" typeface=\"" + name + L"\"/>";
        }
        case RT_FontTable:
        {
            std::wstring out = L"<w:font w:name=\"" + name + L"\">";
            if (!m_sAltFontName.empty()) out += L"<w:altName w:val=\"" + EscapeXmlText(m_sAltFontName) + L"\"/>";
            if (!m_sPanose.empty()) out += L"<w:panose1 w:val=\"" + EscapeXmlText(m_sPanose) + L"\"/>";
            static const wchar_t* const kFamilies[] = {nullptr,   L"auto",       L"roman", L"swiss", L"modern",
                                                       L"script", L"decorative", L"auto",  L"auto"};
            if (m_eFontFamily >= 1 && m_eFontFamily <= 8)
                out += std::wstring(L"<w:family w:val=\"") + kFamilies[m_eFontFamily] + L"\"/>";
            if (IsSet(m_nCharset)) out += L"<w:charset w:val=\"" + RtfUtils::FormatHexPadded(m_nCharset, 2) + L"\"/>";
            if (IsSet(m_nPitch))
            {
                const wchar_t* pitch = m_nPitch == 0   ? L"default"
                                       : m_nPitch == 1 ? L"fixed"
                                       : m_nPitch == 2 ? L"variable"
                                                       : L"";
                out += std::wstring(L"<w:pitch w:val=\"") + pitch + L"\"/>";
            }
            out += L"</w:font>";
            return out;
        }
        default:
        {
            const RtfFont* entry = document.m_oFontTable.FindById(m_nID);
            if (!entry) return std::wstring();
            std::wstring hint;
            const int32_t charset = entry->m_nCharset;
            if (charset == 129 || charset == 130 || charset == 134 || charset == 136 || charset == 163 ||
                charset == 222)
                hint = L" w:hint=\"eastAsia\"";
            else if (charset >= 177 && charset <= 181)
                hint = L" w:hint=\"cs\"";
            return L"<w:rFonts w:ascii=\"" + name + L"\" w:eastAsia=\"" + name + L"\" w:hAnsi=\"" + name +
                   L"\" w:cs=\"" + name + L"\"" + hint + L"/>";
        }
    }
}

std::wstring RtfFontTable::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    for (RtfFont& font : m_aArray)
        out += font.WriteDocxXml(state);
    return out;
}

// ---- document properties and information -------------------------------------------------------

std::wstring RtfDocumentProperty::WriteDocxXml(const RtfWriteState&)
{
    std::wstring out;
    auto negated = [&](const wchar_t* name, int32_t value)
    {
        if (IsSet(value))
            out += std::wstring(L"<") + name + (value != 0 ? L" w:val=\"false\"/>" : L" w:val=\"true\"/>");
    };
    negated(L"w:doNotHyphenateCaps", m_bHypCaps);
    OnOff(out, L"w:autoHyphenation", m_bAutoHyphenation);
    Value(out, L"w:consecutiveHyphenLimit", m_nConsecutiveHyphenLimit);
    Value(out, L"w:hyphenationZone", m_nHyphenationZone);
    Value(out, L"w:defaultTabStop", m_nTabWidth);
    Value(out, L"w:drawingGridHorizontalSpacing", m_nDrawingGridHorizontalSpacing);
    Value(out, L"w:drawingGridVerticalSpacing", m_nDrawingGridVerticalSpacing);
    Value(out, L"w:drawingGridHorizontalOrigin", m_nDrawingGridHorizontalOrigin);
    Value(out, L"w:drawingGridVerticalOrigin", m_nDrawingGridVerticalOrigin);
    Value(out, L"w:displayHorizontalDrawingGridEvery", m_nDisplayHorizontalDrawingGridEvery);
    Value(out, L"w:displayVerticalDrawingGridEvery", m_nDisplayVerticalDrawingGridEvery);
    if (IsSet(m_nZoom)) out += L"<w:zoom w:percent=\"" + Num(m_nZoom) + L"\" />";
    negated(L"w:bordersDoNotSurroundHeader", m_bPageBorderSurroundHeader);
    negated(L"w:bordersDoNotSurroundFooter", m_bPageBorderSurroundFooter);
    OnOff(out, L"w:alignBordersAndEdges", m_bAlignBordersAndEdges);
    OnOff(out, L"w:gutterAtTop", m_bGutterAtTop);
    OnOff(out, L"w:mirrorMargins", m_bMirrorMargins);
    OnOff(out, L"w:evenAndOddHeaders", m_bFacingPages);
    OnOff(out, L"w:displayBackgroundShape", m_bDisplayBackgroundShape);

    std::wstring footnotes;
    for (int32_t id : m_aFootnoteSeparators)
        footnotes += L"<w:footnote w:id=\"" + Num(id) + L"\" />";
    if (IsSet(m_eFootnoteNumberingFormat))
        footnotes += L"<w:numFmt w:val=\"" + RtfUtils::GetNumberFormatName(m_eFootnoteNumberingFormat) + L"\"/>";
    Value(footnotes, L"w:numStart", m_nFootnoteStart);
    static const wchar_t* const kRestarts[] = {nullptr, L"eachPage", L"eachSect", L"continuous"};
    if (m_eFootnoteRestart >= 1 && m_eFootnoteRestart <= 3)
        footnotes += std::wstring(L"<w:numRestart w:val=\"") + kRestarts[m_eFootnoteRestart] + L"\"/>";
    static const wchar_t* const kPositions[] = {nullptr, L"sectEnd", L"docEnd", L"beneathText", L"pageBottom"};
    if (m_eFootnotePlacement >= 1 && m_eFootnotePlacement <= 4)
        footnotes += std::wstring(L"<w:pos w:val=\"") + kPositions[m_eFootnotePlacement] + L"\"/>";
    if (!footnotes.empty() && !m_aFootnoteSeparators.empty()) out += L"<w:footnotePr>" + footnotes + L"</w:footnotePr>";

    std::wstring endnotes;
    for (int32_t id : m_aEndnoteSeparators)
        endnotes += L"<w:endnote w:id=\"" + Num(id) + L"\"/>";
    if (IsSet(m_eEndnoteNumberingFormat))
        endnotes += L"<w:numFmt w:val=\"" + RtfUtils::GetNumberFormatName(m_eEndnoteNumberingFormat) + L"\"/>";
    Value(endnotes, L"w:numStart", m_nEndnoteStart);
    static const wchar_t* const kEndRestarts[] = {nullptr, L"eachSect", L"continuous"};
    if (m_eEndnoteRestart >= 1 && m_eEndnoteRestart <= 2)
        endnotes += std::wstring(L"<w:numRestart w:val=\"") + kEndRestarts[m_eEndnoteRestart] + L"\"/>";
    if (m_eEndnotePlacement >= 1 && m_eEndnotePlacement <= 4)
        endnotes += std::wstring(L"<w:pos w:val=\"") + kPositions[m_eEndnotePlacement] + L"\"/>";
    if (!endnotes.empty() && !m_aEndnoteSeparators.empty()) out += L"<w:endnotePr>" + endnotes + L"</w:endnotePr>";

    std::wstring compat =
        L"<w:compatSetting w:name=\"compatibilityMode\" w:uri=\"http://schemas.microsoft.com/office/word\" "
        L"w:val=\"11\"/>";
    if (m_bHtmlAutoSpace != 1) compat += L"<w:doNotUseHTMLParagraphAutoSpacing/>";
    if (m_bUseLtbaln == 0) compat += L"<w:forgetLastTabAlignment/>";
    out += L"<w:compat>" + compat + L"</w:compat>";
    return out;
}

std::wstring RtfInformation::WriteDocxXml(const RtfWriteState& state)
{
    if (!state.m_pWriter) return std::wstring();
    if (state.m_nType == RT_CoreProperties)
    {
        OOXPackageWriter::CoreProperties& core = state.m_pWriter->m_oCore;
        if (!m_sTitle.empty()) core.m_sTitle = m_sTitle, core.m_bTitle = true;
        if (!m_sSubject.empty()) core.m_sSubject = m_sSubject, core.m_bSubject = true;
        if (!m_sAuthor.empty()) core.m_sCreator = m_sAuthor;
        if (!m_sKeywords.empty()) core.m_sKeywords = m_sKeywords, core.m_bKeywords = true;
        if (!m_sComment.empty()) core.m_sDescription = m_sComment, core.m_bDescription = true;
    }
    else if (state.m_nType == RT_AppProperties)
    {
        OOXPackageWriter::AppProperties& app = state.m_pWriter->m_oApp;
        if (IsSet(m_nEditingMinutes)) app.m_nTotalTime = m_nEditingMinutes;
        if (IsSet(m_nPageCount)) app.m_nPages = m_nPageCount;
        if (IsSet(m_nWordCount)) app.m_nWords = m_nWordCount;
        if (IsSet(m_nCharCount)) app.m_nCharactersWithSpaces = m_nCharCount;
    }
    return std::wstring();
}

std::wstring RtfTime::WriteDocxXml(const RtfWriteState&)
{
    auto v = [](int32_t x) { return IsSet(x) ? x : 0; };
    std::wstring out;
    if (IsSet(m_nYear) || IsSet(m_nMonth) || IsSet(m_nDay))
        out += Num(v(m_nYear)) + L"-" + Num(v(m_nMonth)) + L"-" + Num(v(m_nDay)) + L"T";
    if (IsSet(m_nHour) || IsSet(m_nMin) || IsSet(m_nSecond))
        out += Num(v(m_nHour)) + L":" + Num(v(m_nMin)) + L":" + Num(v(m_nSecond)) + L"Z";
    return out;
}

// ---- character properties -----------------------------------------------------------------------

std::wstring RtfCharProperty::WriteDocxXml(const RtfWriteState& state)
{
    std::wstring out;
    RtfDocument* document = state.m_pDocument;
    const bool math = state.m_nType == RT_Math;
    DocxWrite::RevisionWrapper mathRevisions;
    if (math)
    {
        out += mathRevisions.Open(state, *this);
        out += L"<w:rPr>";
    }
    if (IsSet(m_bDeleted)) out += L"<w:del" + RevisionAttributes(state, m_nRevauthDel, m_nRevdttmDel) + L"/>";
    if (IsSet(m_bRevised)) out += L"<w:ins" + RevisionAttributes(state, m_nRevauth, m_nRevdttm) + L"/>";
    if (IsSet(m_nCharStyle) && document && document->m_oStyleTable.GetStyle(m_nCharStyle))
        out += L"<w:rStyle w:val=\"Style_" + Num(m_nCharStyle) + L"\"/>";
    static const wchar_t* const kEffects[] = {L"none",      L"lights",  L"blinkBackground", L"sparkle",
                                              L"antsBlack", L"antsRed", L"shimmer"};
    if (m_nAnimated >= 0 && m_nAnimated <= 6)
        out += std::wstring(L"<w:effect w:val=\"") + kEffects[m_nAnimated] + L"\"/>";
    OnOff(out, L"w:b", m_bBold);
    OnOff(out, L"w:caps", m_bCaps);
    Value(out, L"w:w", m_nScalex);
    if (IsSet(m_nDown)) out += L"<w:position w:val=\"" + Num(-int64_t(m_nDown)) + L"\"/>";
    OnOff(out, L"w:emboss", m_bEmbo);
    Value(out, L"w:spacing", m_nCharacterSpacing);
    if (IsSet(m_nFitText) && state.m_pWriter)
    {
        OOXPackageWriter& writer = *state.m_pWriter;
        if (m_nFitText != -1)
        {
            writer.m_sFitTextId = Num(document ? document->m_oIdCounters.m_nFitTextId++ : 1);
            writer.m_nFitTextWidth = m_nFitText;
        }
        out += L"<w:fitText w:id=\"" + writer.m_sFitTextId + L"\" w:val=\"" + Num(writer.m_nFitTextWidth) + L"\"/>";
    }
    if (document)
    {
        if (!IsSet(m_nFont)) m_nFont = math ? document->m_oProperty.m_nDeffMathFont : document->m_oProperty.m_nDeffFont;
        if (IsSet(m_nFont))
        {
            if (const RtfFont* font = document->m_oFontTable.FindById(m_nFont))
            {
                RtfFont copy = *font;
                out += copy.WriteDocxXml(state.WithType(RT_Body));
            }
        }
    }
    if (m_bHidden == 1) out += L"<w:vanish/>";
    Value(out, L"w:sz", m_nFontSize);
    OnOff(out, L"w:i", m_bItalic);
    if (IsSet(m_bComplexScript) || IsSet(m_nLanguageAsian))
    {
        Value(out, L"w:szCs", m_nFontSize);
        Value(out, L"w:iCs", m_bItalic);
        Value(out, L"w:bCs", m_bBold);
    }
    OnOff(out, L"w:imprint", m_bImprint);
    Value(out, L"w:kern", m_nKerning);
    if (IsSet(m_bRightToLeft) && m_bRightToLeft != 0) out += L"<w:rtl/>";
    OnOff(out, L"w:cs", m_bComplexScript);
    OnOff(out, L"w:outline", m_bOutline);
    OnOff(out, L"w:smallCaps", m_bScaps);
    OnOff(out, L"w:shadow", m_bShadow);
    OnOff(out, L"w:strike", m_bStrike);
    OnOff(out, L"w:dstrike", m_bDoubleStrike);
    if (m_bSub == 1) out += L"<w:vertAlign w:val=\"subscript\"/>";
    if (m_bSuper == 1) out += L"<w:vertAlign w:val=\"superscript\"/>";
    if (IsSet(m_nHighlight) && document)
    {
        RtfColor color;
        if (document->m_oColorTable.GetColor(m_nHighlight, color) && !color.m_bAuto)
            out += L"<w:highlight w:val=\"" + color.GetHighlightName() + L"\"/>";
    }
    if (IsSet(m_nForeColor) && document)
    {
        RtfColor color;
        if (document->m_oColorTable.GetColor(m_nForeColor, color)) out += color.WriteDocxXml(state.WithType(RT_Body));
    }
    if (m_eUnderline != 0)
    {
        static const wchar_t* const kUnderlines[] = {
            nullptr,          L"single",      L"dotted",      L"dash",         L"dotDash",
            L"dotDotDash",    L"double",      L"wavyHeavy",   L"dashLong",     L"single",
            L"thick",         L"dottedHeavy", L"dashedHeavy", L"dashDotHeavy", L"dashDotDotHeavy",
            L"dashLongHeavy", L"wavyDouble",  L"words",       L"wave"};
        if (m_eUnderline >= 1 && m_eUnderline <= 18)
        {
            out += L"<w:u";
            if (document)
            {
                const std::wstring hex = ColorHex(*document, m_nUnderlineColor);
                if (!hex.empty()) Attribute(out, L"w:color", hex);
            }
            Attribute(out, L"w:val", kUnderlines[m_eUnderline]);
            out += L"/>";
        }
    }
    Value(out, L"w:position", m_nUp);
    if (!math && (IsSet(m_nLanguage) || IsSet(m_nLanguageAsian)))
    {
        const std::wstring main = IsSet(m_nLanguage) ? RtfUtils::CultureNameOfLanguage(m_nLanguage) : std::wstring();
        const std::wstring asian =
            IsSet(m_nLanguageAsian) ? RtfUtils::CultureNameOfLanguage(m_nLanguageAsian) : std::wstring();
        if (!main.empty() || !asian.empty())
        {
            out += L"<w:lang";
            if (!main.empty()) Attribute(out, L"w:val", EscapeXmlText(main));
            // The East Asian language ("langfe") is the East Asian attribute.
            if (!asian.empty()) Attribute(out, L"w:eastAsia", EscapeXmlText(asian));
            out += L"/>";
        }
    }
    out += m_oBorder.WriteDocxXml(state);
    out += m_oShading.WriteDocxXml(state);
    if (m_pOldCharProp)
    {
        out += L"<w:rPrChange" + RevisionAttributes(state, m_nCrAuth, m_nCrDate) + L"><w:rPr>";
        RtfCharProperty old = *m_pOldCharProp;
        old.m_pOldCharProp.reset();
        out += old.WriteDocxXml(state.WithType(RT_Body));
        out += L"</w:rPr></w:rPrChange>";
    }
    if (math)
    {
        out += L"</w:rPr>";
        out += mathRevisions.Close();
    }
    return out;
}

// ---- runs and special characters -------------------------------------------------------------------

std::wstring RtfChar::WriteDocxText(bool math, bool deleted) const
{
    if (math)
    {
        if (m_sText.empty()) return std::wstring();
        return L"<m:t>" + EscapeXmlText(m_sText) + L"</m:t>";
    }
    // Deleted text keeps its spaces like any other text.
    if (deleted) return L"<w:delText xml:space=\"preserve\">" + EscapeXmlText(m_sText) + L"</w:delText>";
    return L"<w:t xml:space= \"preserve\">" + EscapeXmlText(m_sText) + L"</w:t>";
}

std::wstring RtfChar::WriteDocxXml(const RtfWriteState& state)
{
    switch (state.m_nType)
    {
        case RT_ParagraphContent:
        {
            DocxWrite::RevisionWrapper revisions;
            std::wstring out = revisions.Open(state, m_oProperty);
            out += L"<w:r><w:rPr>" + m_oProperty.WriteDocxXml(state) + L"</w:rPr>";
            out += WriteDocxText(false, revisions.remove);
            out += L"</w:r>";
            out += revisions.Close();
            return out;
        }
        case RT_FieldInstruction: return m_sText;
        case RT_RunContent: return WriteDocxText(false, false);
        case RT_Math:
        {
            std::wstring out = L"<m:r>";
            DocxWrite::RevisionWrapper revisions;
            out += revisions.Open(state, m_oProperty);
            out += m_oProperty.WriteDocxXml(state);
            out += WriteDocxText(true, false);
            out += revisions.Close();
            out += L"</m:r>";
            return out;
        }
        default: return std::wstring();
    }
}

std::wstring RtfCharSpecial::WriteDocxSpecial() const
{
    std::wstring out;
    switch (m_eType)
    {
        case rsc_chpgn: out = L"<w:pgNum />"; break;
        case rsc_chftn: out = L"<w:footnoteRef/>"; break;
        case rsc_chftnEnd: out = L"<w:endnoteRef/>"; break;
        case rsc_chatn: out = L"<w:annotationRef />"; break;
        case rsc_chftnsep: out = L"<w:separator />"; break;
        case rsc_chftnsepc: out = L"<w:continuationSeparator/>"; break;
        case rsc_page: out = L"<w:br w:type=\"page\"/>"; break;
        case rsc_column: out = L"<w:br w:type=\"column\"/>"; break;
        case rsc_line: out = L"<w:br w:type=\"textWrapping\" w:clear=\"none\"/>"; break;
        case rsc_tab: out = L"<w:tab/>"; break;
        // The hyphens and the space keep their kinds: an optional hyphen
        // shows only at a line end, the other two do not break the line.
        case rsc_OptHyphen: out = L"<w:softHyphen/>"; break;
        case rsc_NonBrHyphen: out = L"<w:noBreakHyphen/>"; break;
        case rsc_NonBrSpace: out = L"<w:t xml:space=\"preserve\">\u00A0</w:t>"; break;
        default: break;
    }
    switch (m_nBreakClear)
    {
        case 0: out += L"<w:br w:type=\"textWrapping\" w:clear=\"none\"/>"; break;
        case 1: out += L"<w:br w:type=\"textWrapping\" w:clear=\"left\"/>"; break;
        case 2: out += L"<w:br w:type=\"textWrapping\" w:clear=\"right\"/>"; break;
        case 3: out += L"<w:br w:type=\"textWrapping\" w:clear=\"all\"/>"; break;
        default: break;
    }
    return out;
}

std::wstring RtfCharSpecial::WriteDocxXml(const RtfWriteState& state)
{
    switch (state.m_nType)
    {
        case RT_ParagraphContent:
        {
            DocxWrite::RevisionWrapper revisions;
            std::wstring out = revisions.Open(state, m_oProperty);
            out += L"<w:r><w:rPr>" + m_oProperty.WriteDocxXml(state) + L"</w:rPr>";
            out += WriteDocxSpecial();
            out += L"</w:r>";
            out += revisions.Close();
            return out;
        }
        case RT_FieldInstruction:
            // Plain text: the character the special stands for, no markup.
            switch (m_eType)
            {
                case rsc_tab: return L"\t";
                case rsc_NonBrSpace: return L"\u00A0";
                case rsc_NonBrHyphen: return L"\u2011";
                case rsc_OptHyphen: return L"\u00AD";
                default: return std::wstring();
            }
        case RT_RunContent:
        case RT_Math: return WriteDocxSpecial();
        default: return std::wstring();
    }
}
