#include "rtf/RtfDocument.h"

#include "graphics/fonts/Fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// ---- RtfDocument --------------------------------------------------------------------

RtfDocument::RtfDocument()
{
    _section first;
    first.m_pSection = std::make_shared<RtfSection>();
    m_aSections.AddItem(first);
    m_oProperty.SetDefaultOOX();
    m_oDefaultParagraphProp.SetDefaultRtf();
    m_oDefaultCharProp.SetDefaultRtf();
}

RtfDocument::~RtfDocument()
{
    if (m_pApplicationFonts) m_pApplicationFonts->Release();
}

NSFonts::IApplicationFonts* RtfDocument::GetApplicationFonts()
{
    if (!m_pApplicationFonts) m_pApplicationFonts = NSFonts::NSApplication::Create();
    return m_pApplicationFonts;
}

void RtfDocument::AddShapeId(int32_t id)
{
    if (std::find(m_aUsedShapeIds.begin(), m_aUsedShapeIds.end(), id) == m_aUsedShapeIds.end())
        m_aUsedShapeIds.push_back(id);
}

int32_t RtfDocument::GetShapeId(int32_t& id)
{
    if (IsSet(id)) return id;
    while (true)
    {
        const int32_t candidate = m_oIdCounters.m_nShapeId++;
        if (std::find(m_aUsedShapeIds.begin(), m_aUsedShapeIds.end(), candidate) == m_aUsedShapeIds.end())
        {
            m_aUsedShapeIds.push_back(candidate);
            id = candidate;
            return id;
        }
    }
}

// ---- information and properties --------------------------------------------------------

void RtfInformation::SetDefault()
{
    m_sTitle.clear();
    m_sSubject.clear();
    m_sAuthor.clear();
    m_sManager.clear();
    m_sCompany.clear();
    m_sOperator.clear();
    m_sCategory.clear();
    m_sKeywords.clear();
    m_sComment.clear();
    m_sDocCom.clear();
    m_sLinkBase.clear();
    m_sApplication.clear();
    m_oCreateTime.SetDefault();
    m_oRevTime.SetDefault();
    m_oPrintTime.SetDefault();
    m_oBackupTime.SetDefault();
    m_nVersion = m_nInternalVersion = m_nEditingMinutes = m_nPageCount = m_nWordCount = m_nCharCount =
        m_nCharCountWithSpaces = m_nDocumentId = RtfUndefined;
}

void RtfDocumentProperty::SetDefault()
{
    m_eCodePage = 1;
    m_nAnsiCodePage = 0;
    m_nDeffFont = RtfUndefined;
    m_nDeffMathFont = RtfUndefined;
    m_bRtlGutter = m_bRtlDocument = RtfUndefined;
    m_nThemelang = m_nThemelangfe = m_nThemelangcs = RtfUndefined;
    m_bHypCaps = m_bAutoHyphenation = RtfUndefined;
    m_nConsecutiveHyphenLimit = m_nHyphenationZone = RtfUndefined;
    m_nTabWidth = 720;
    m_nZoom = 100;
    m_nDrawingGridHorizontalSpacing = m_nDrawingGridVerticalSpacing = RtfUndefined;
    m_nDrawingGridHorizontalOrigin = m_nDrawingGridVerticalOrigin = RtfUndefined;
    m_nDisplayHorizontalDrawingGridEvery = m_nDisplayVerticalDrawingGridEvery = RtfUndefined;
    m_bPageBorderSurroundHeader = m_bPageBorderSurroundFooter = RtfUndefined;
    m_bAlignBordersAndEdges = RtfUndefined;
    m_nPaperWidth = 12240;
    m_nPaperHeight = 15840;
    m_nMarginLeft = 1701;
    m_nMarginRight = 850;
    m_nMarginTop = 1134;
    m_nMarginBottom = 1134;
    m_bFacingPages = RtfUndefined;
    m_nGutterWidth = 0;
    m_nGutterWidthOutside = RtfUndefined;
    m_bGutterAtTop = RtfUndefined;
    m_bMirrorMargins = RtfUndefined;
    m_bLandscape = RtfUndefined;
    m_nSpare = RtfUndefined;
    m_bDisplayBackgroundShape = RtfUndefined;
    m_bUseLtbaln = RtfUndefined;
    m_aFootnoteSeparators.clear();
    m_eFootnoteNumberingFormat = RtfUndefined;
    m_nFootnoteStart = RtfUndefined;
    m_eFootnoteRestart = 0;
    m_eFootnotePlacement = 0;
    m_aEndnoteSeparators.clear();
    m_eEndnoteNumberingFormat = RtfUndefined;
    m_nEndnoteStart = RtfUndefined;
    m_eEndnoteRestart = 0;
    m_eEndnotePlacement = 0;
    m_nSplitPageParagraph = 1;
    m_bHtmlAutoSpace = RtfUndefined;
}

// ---- RtfColor -------------------------------------------------------------------------

namespace
{
    struct ThemeRow
    {
        int32_t theme;
        const wchar_t* name;
    };
    constexpr ThemeRow kThemeNames[] = {
        {1, L"dk1"},       {2, L"lt1"},     {3, L"dk2"},     {4, L"lt2"},     {4, L"phClr"},    {5, L"accent1"},
        {6, L"accent2"},   {7, L"accent3"}, {8, L"accent4"}, {9, L"accent5"}, {10, L"accent6"}, {11, L"hlink"},
        {12, L"folHlink"}, {13, L"bg1"},    {14, L"tx1"},    {15, L"bg2"},    {16, L"tx2"},
    };
}

bool RtfColor::GetThemeByName(const std::wstring& name, int32_t& theme)
{
    for (const ThemeRow& row : kThemeNames)
        if (name == row.name)
        {
            theme = row.theme;
            return true;
        }
    return false;
}

const wchar_t* RtfColor::ThemeName(int32_t theme)
{
    for (const ThemeRow& row : kThemeNames)
        if (row.theme == theme) return row.name;
    return L"";
}

std::wstring RtfColor::GetHighlightName() const
{
    if (m_bAuto) return L"auto";
    struct Row
    {
        const wchar_t* name;
        int r, g, b;
    };
    static constexpr Row kRows[] = {
        {L"black", 0, 0, 0},          {L"blue", 0, 0, 255},          {L"cyan", 0, 255, 255},
        {L"darkBlue", 0, 0, 139},     {L"darkCyan", 0, 139, 139},    {L"darkGray", 169, 169, 169},
        {L"darkGreen", 0, 100, 0},    {L"darkMagenta", 128, 0, 128}, {L"darkRed", 139, 0, 0},
        {L"darkYellow", 128, 128, 0}, {L"green", 0, 255, 0},         {L"lightGray", 211, 211, 211},
        {L"magenta", 255, 0, 255},    {L"red", 255, 0, 0},           {L"white", 255, 255, 255},
        {L"yellow", 255, 255, 0},
    };
    const wchar_t* best = kRows[0].name;
    long bestDistance = -1;
    for (const Row& row : kRows)
    {
        const long dr = long(m_byteRed) - row.r, dg = long(m_byteGreen) - row.g, db = long(m_byteBlue) - row.b;
        const long distance = dr * dr + dg * dg + db * db;
        if (bestDistance < 0 || distance < bestDistance)
        {
            bestDistance = distance;
            best = row.name;
        }
    }
    return best;
}

void RtfColor::RgbToHsl(uint8_t r, uint8_t g, uint8_t b, double& h, double& s, double& l)
{
    const int mx = std::max({int(r), int(g), int(b)});
    const int mn = std::min({int(r), int(g), int(b)});
    l = (mx + mn) / 510.0;
    if (mx == mn)
    {
        h = s = 0;
        return;
    }
    const double d = mx - mn;
    s = l < 0.5 ? d / (mx + mn) : d / (510.0 - mx - mn);
    if (mx == r)
        h = (double(g) - b) / (6 * d);
    else if (mx == g)
        h = 1.0 / 3 + (double(b) - r) / (6 * d);
    else
        h = 2.0 / 3 + (double(r) - g) / (6 * d);
    if (h < 0) h += 1;
    if (h > 1) h -= 1;
}

double RtfColor::HueToChannel(double p, double q, double t)
{
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

void RtfColor::HslToRgb(double h, double s, double l, uint8_t& r, uint8_t& g, uint8_t& b)
{
    auto toByte = [](double v) { return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0)); };
    if (s == 0)
    {
        r = g = b = toByte(l * 255);
        return;
    }
    const double q = l < 0.5 ? (1 + s) * l : s + l - s * l;
    const double p = 2 * l - q;
    r = toByte(HueToChannel(p, q, h + 1.0 / 3) * 255);
    g = toByte(HueToChannel(p, q, h) * 255);
    b = toByte(HueToChannel(p, q, h - 1.0 / 3) * 255);
}

uint8_t RtfColor::SetTint(uint8_t tint)
{
    m_byteTint = tint;
    double h, s, l;
    RgbToHsl(m_byteRed, m_byteGreen, m_byteBlue, h, s, l);
    l = l * tint / 255.0 + (1 - tint / 255.0);
    HslToRgb(h, s, l, m_byteRed, m_byteGreen, m_byteBlue);
    return tint;
}

std::wstring RtfColor::ToHexText(bool blueFirst) const
{
    if (m_bAuto) return L"auto";
    wchar_t buffer[8];
    if (blueFirst)
        std::swprintf(buffer, 8, L"%02X%02X%02X", m_byteBlue, m_byteGreen, m_byteRed);
    else
        std::swprintf(buffer, 8, L"%02X%02X%02X", m_byteRed, m_byteGreen, m_byteBlue);
    return buffer;
}

std::wstring RtfColor::ToVmlAttributes(const std::wstring& prefix) const
{
    if (m_eTheme != 0)
        return L"theme" + prefix + L"Color=\"" + ThemeName(m_eTheme) + L"\" theme" + prefix + L"Shade=\"" +
               std::to_wstring(m_byteShade) + L"\" theme" + prefix + L"Tint=\"" + std::to_wstring(m_byteTint) + L"\"";
    if (prefix.empty()) return L"color = \"" + ToHexText() + L"\"";
    if (prefix == L"Fill") return L"fill = \"" + ToHexText() + L"\"";
    return std::wstring();
}

// ---- tables -----------------------------------------------------------------------------

bool RtfFontTable::FindById(int32_t id, RtfFont& out) const
{
    const RtfFont* font = FindById(id);
    if (!font) return false;
    out = *font;
    return true;
}

const RtfFont* RtfFontTable::FindById(int32_t id) const
{
    for (const RtfFont& font : m_aArray)
        if (font.m_nID == id) return &font;
    return nullptr;
}

bool RtfFontTable::FindByName(const std::wstring& name, RtfFont& out) const
{
    for (const RtfFont& font : m_aArray)
        if (font.m_sFontName == name)
        {
            out = font;
            return true;
        }
    return false;
}

int RtfFontTable::AddOrFindFont(const RtfFont& font)
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_aArray[i] == font) return i;
    return AddItem(font);
}

bool RtfColorTable::GetColor(int32_t index, RtfColor& out) const
{
    if (index < 0 || index >= GetCount()) return false;
    out = m_aArray[index];
    return true;
}

int RtfColorTable::FindColor(const RtfColor& color) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_aArray[i].SameEntry(color)) return i + 1;
    return 0;
}

bool RtfColorTable::FindByTheme(int32_t theme, RtfColor& out) const
{
    for (const RtfColor& color : m_aArray)
        if (color.m_eTheme == theme)
        {
            out = color;
            return true;
        }
    return false;
}

int RtfColorTable::AddOrFindColor(const RtfColor& color)
{
    const int found = FindColor(color);
    if (found > 0) return found;
    return AddItem(color) + 1;
}

RtfStylePtr RtfStyleTable::GetStyle(int32_t id) const
{
    for (const RtfStylePtr& style : m_aArray)
        if (style && style->m_nID == id) return style;
    return RtfStylePtr();
}

RtfStylePtr RtfStyleTable::GetStyleByName(const std::wstring& name) const
{
    for (const RtfStylePtr& style : m_aArray)
        if (style && style->m_sName == name) return style;
    return RtfStylePtr();
}

RtfStylePtr RtfStyleTable::GetResultingStyle(const RtfStylePtr& style) const
{
    std::vector<int32_t> chain;
    return Resolve(style, chain);
}

RtfStylePtr RtfStyleTable::Resolve(const RtfStylePtr& style, std::vector<int32_t>& chain) const
{
    if (!style) return style;
    if (style->m_eType != RtfStyle::st_paragraph && style->m_eType != RtfStyle::st_char &&
        style->m_eType != RtfStyle::st_table)
        return style;
    RtfStylePtr result = style->MakeEmpty();
    chain.push_back(style->m_nID);
    if (IsSet(style->m_nBasedOn) && style->m_nBasedOn != style->m_nID &&
        std::find(chain.begin(), chain.end(), style->m_nBasedOn) == chain.end())
    {
        if (RtfStylePtr base = GetStyle(style->m_nBasedOn)) result->Merge(Resolve(base, chain));
    }
    result->Merge(style);
    return result;
}

int RtfRevisionTable::Find(const std::wstring& author) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_aArray[i] == author) return i;
    return -1;
}

std::wstring RtfRevisionTable::GetAuthor(int32_t index) const
{
    if (!IsSet(index) || index < 0 || index >= GetCount()) return std::wstring();
    return m_aArray[index];
}

int RtfRevisionTable::FindOrAddAuthor(const std::wstring& author)
{
    const int found = Find(author);
    if (found >= 0) return found;
    return AddItem(author);
}

bool RtfListTable::FindById(int32_t id, RtfListProperty& out) const
{
    const RtfListProperty* list = FindById(id);
    if (!list) return false;
    out = *list;
    return true;
}

const RtfListProperty* RtfListTable::FindById(int32_t id) const
{
    for (const RtfListProperty& list : m_aArray)
        if (list.m_nID == id) return &list;
    return nullptr;
}

bool RtfListOverrideTable::FindById(int32_t index, RtfListOverrideProperty& out) const
{
    const RtfListOverrideProperty* item = FindById(index);
    if (!item) return false;
    out = *item;
    return true;
}

const RtfListOverrideProperty* RtfListOverrideTable::FindById(int32_t index) const
{
    for (const RtfListOverrideProperty& item : m_aArray)
        if (item.m_nIndex == index) return &item;
    return nullptr;
}
