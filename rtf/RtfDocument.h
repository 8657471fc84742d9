#pragma once
// The RTF document model: the document root with its tables (fonts, colours,
// styles, lists, list overrides, revision authors), information, document
// properties, sections and the counters the writers draw identifiers from.
#include "rtf/RtfElements.h"
#include "rtf/RtfProperty.h"
#include "rtf/RtfStyle.h"
#include "rtf/RtfUtils.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace NSFonts
{
    class IApplicationFonts;
}

class RtfFont : public IRenderableProperty
{
public:
    RtfFont() { RtfFont::SetDefault(); }
    int32_t ElementKind() const override { return TYPE_RTF_FONT; }
    bool IsValid() override { return IsSet(m_nID); }
    void SetDefault() override
    {
        m_eFontTheme = 0;
        m_eFontFamily = 1;
        m_sFontName.clear();
        m_nID = RtfUndefined;
        m_sAltFontName.clear();
        m_sPanose.clear();
        m_nCharset = RtfUndefined;
        m_nCodePage = RtfUndefined;
        m_nPitch = 2;
    }
    void SetDefaultRtf() override
    {
        SetDefault();
        m_nPitch = 0;
    }
    bool operator==(const RtfFont& o) const
    {
        return m_eFontTheme == o.m_eFontTheme && m_eFontFamily == o.m_eFontFamily && m_sFontName == o.m_sFontName &&
               m_nID == o.m_nID && m_sAltFontName == o.m_sAltFontName && m_sPanose == o.m_sPanose &&
               m_nCharset == o.m_nCharset && m_nCodePage == o.m_nCodePage && m_nPitch == o.m_nPitch;
    }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_eFontTheme;
    int32_t m_eFontFamily;
    std::wstring m_sFontName;
    int32_t m_nID;
    std::wstring m_sAltFontName;
    std::wstring m_sPanose;
    int32_t m_nCharset;
    int32_t m_nCodePage;
    int32_t m_nPitch;
};

class RtfColor : public IRenderableProperty
{
public:
    RtfColor() { RtfColor::SetDefault(); }
    RtfColor(uint8_t red, uint8_t green, uint8_t blue)
    {
        RtfColor::SetDefault();
        m_byteRed = red;
        m_byteGreen = green;
        m_byteBlue = blue;
    }
    // 0xRRGGBB.
    explicit RtfColor(uint32_t rgb)
        : RtfColor(static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb))
    {
    }
    void SetDefault() override
    {
        m_bAuto = false;
        m_byteRed = m_byteGreen = m_byteBlue = 0;
        m_byteShade = 0;
        m_byteTint = 255;
        m_eTheme = 0;
    }
    // Same colour-table entry (the automatic flag is not compared).
    bool SameEntry(const RtfColor& o) const
    {
        return m_byteRed == o.m_byteRed && m_byteGreen == o.m_byteGreen && m_byteBlue == o.m_byteBlue &&
               m_eTheme == o.m_eTheme && m_byteTint == o.m_byteTint && m_byteShade == o.m_byteShade;
    }

    std::wstring GetHighlightName() const;
    static bool GetThemeByName(const std::wstring& name, int32_t& theme);
    static const wchar_t* ThemeName(int32_t theme);
    static void RgbToHsl(uint8_t r, uint8_t g, uint8_t b, double& h, double& s, double& l);
    static void HslToRgb(double h, double s, double l, uint8_t& r, uint8_t& g, uint8_t& b);
    static double HueToChannel(double p, double q, double t);
    uint8_t SetTint(uint8_t tint);
    std::wstring ToHexText(bool blueFirst = false) const;
    std::wstring ToVmlAttributes(const std::wstring& prefix) const;

    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    bool m_bAuto;
    uint8_t m_byteRed;
    uint8_t m_byteGreen;
    uint8_t m_byteBlue;
    uint8_t m_byteShade;
    uint8_t m_byteTint;
    int32_t m_eTheme;
};

class RtfTime : public IRenderableProperty
{
public:
    RtfTime() { RtfTime::SetDefault(); }
    void SetDefault() override { m_nYear = m_nMonth = m_nDay = m_nHour = m_nMin = m_nSecond = RtfUndefined; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_nYear, m_nMonth, m_nDay, m_nHour, m_nMin, m_nSecond;
};

class RtfInformation : public IRenderableProperty
{
public:
    RtfInformation() { RtfInformation::SetDefault(); }
    void SetDefault() override;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::wstring m_sTitle, m_sSubject, m_sAuthor, m_sManager, m_sCompany, m_sOperator, m_sCategory, m_sKeywords,
        m_sComment, m_sDocCom, m_sLinkBase;
    std::wstring m_sApplication;
    RtfTime m_oCreateTime, m_oRevTime, m_oPrintTime, m_oBackupTime;
    int32_t m_nVersion, m_nInternalVersion, m_nEditingMinutes, m_nPageCount, m_nWordCount, m_nCharCount,
        m_nCharCountWithSpaces, m_nDocumentId;
};

class RtfDocumentProperty : public IRenderableProperty
{
public:
    RtfDocumentProperty() { RtfDocumentProperty::SetDefault(); }
    int32_t ElementKind() const override { return TYPE_RTF_PROPERTY_DOCUMENT; }
    void SetDefault() override;
    void SetDefaultRtf() override
    {
        SetDefault();
        m_bUseLtbaln = 0;
    }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_eCodePage;  // 1 ansi, 2 mac, 3 pc, 4 pca
    int32_t m_nAnsiCodePage;
    int32_t m_nDeffFont;
    int32_t m_nDeffMathFont;
    int32_t m_bRtlGutter;
    int32_t m_bRtlDocument;
    int32_t m_nThemelang, m_nThemelangfe, m_nThemelangcs;
    int32_t m_bHypCaps;
    int32_t m_bAutoHyphenation;
    int32_t m_nConsecutiveHyphenLimit;
    int32_t m_nHyphenationZone;
    int32_t m_nTabWidth;
    int32_t m_nZoom;
    int32_t m_nDrawingGridHorizontalSpacing, m_nDrawingGridVerticalSpacing;
    int32_t m_nDrawingGridHorizontalOrigin, m_nDrawingGridVerticalOrigin;
    int32_t m_nDisplayHorizontalDrawingGridEvery, m_nDisplayVerticalDrawingGridEvery;
    int32_t m_bPageBorderSurroundHeader, m_bPageBorderSurroundFooter;
    int32_t m_bAlignBordersAndEdges;
    int32_t m_nPaperWidth, m_nPaperHeight;
    int32_t m_nMarginLeft, m_nMarginRight, m_nMarginTop, m_nMarginBottom;
    int32_t m_bFacingPages;
    int32_t m_nGutterWidth;
    int32_t m_nGutterWidthOutside;
    int32_t m_bGutterAtTop;
    int32_t m_bMirrorMargins;
    int32_t m_bLandscape;
    int32_t m_nSpare;
    int32_t m_bDisplayBackgroundShape;
    int32_t m_bUseLtbaln;
    std::vector<int32_t> m_aFootnoteSeparators;
    int32_t m_eFootnoteNumberingFormat;
    int32_t m_nFootnoteStart;
    int32_t m_eFootnoteRestart;
    int32_t m_eFootnotePlacement;
    std::vector<int32_t> m_aEndnoteSeparators;
    int32_t m_eEndnoteNumberingFormat;
    int32_t m_nEndnoteStart;
    int32_t m_eEndnoteRestart;
    int32_t m_eEndnotePlacement;
    int32_t m_nSplitPageParagraph;
    int32_t m_bHtmlAutoSpace;
};

// ---- tables of the document ---------------------------------------------------------

class RtfFontTable : public IDocumentElement, public ItemContainer<RtfFont>
{
public:
    bool FindById(int32_t id, RtfFont& out) const;
    const RtfFont* FindById(int32_t id) const;
    bool FindByName(const std::wstring& name, RtfFont& out) const;
    // The index of an equal font, or of an appended copy.
    int AddOrFindFont(const RtfFont& font);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
};

class RtfColorTable : public IDocumentElement, public ItemContainer<RtfColor>
{
public:
    bool GetColor(int32_t index, RtfColor& out) const;
    // index + 1 of the first equal colour, or 0 when none.
    int FindColor(const RtfColor& color) const;
    bool FindByTheme(int32_t theme, RtfColor& out) const;
    // The position (from 1) of an equal colour, or of an appended copy.
    int AddOrFindColor(const RtfColor& color);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState&) override { return std::wstring(); }
};

class RtfStyleTable : public IDocumentElement, public ItemContainer<RtfStylePtr>
{
public:
    RtfStylePtr GetStyle(int32_t id) const;
    RtfStylePtr GetStyleByName(const std::wstring& name) const;
    // The style with its inheritance ("sbasedon") applied.
    RtfStylePtr GetResultingStyle(const RtfStylePtr& style) const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

private:
    RtfStylePtr Resolve(const RtfStylePtr& style, std::vector<int32_t>& chain) const;
};

class RtfRevisionTable : public IDocumentElement, public ItemContainer<std::wstring>
{
public:
    int Find(const std::wstring& author) const;
    std::wstring GetAuthor(int32_t index) const;
    int FindOrAddAuthor(const std::wstring& author);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState&) override { return std::wstring(); }
};

class RtfListTable : public IDocumentElement, public ItemContainer<RtfListProperty>
{
public:
    bool FindById(int32_t id, RtfListProperty& out) const;
    const RtfListProperty* FindById(int32_t id) const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::vector<RtfShapePtr> m_aPictureList;
};

class RtfListOverrideTable : public IDocumentElement, public ItemContainer<RtfListOverrideProperty>
{
public:
    bool FindById(int32_t index, RtfListOverrideProperty& out) const;
    const RtfListOverrideProperty* FindById(int32_t index) const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
};

struct RtfIdCounters
{
    int32_t m_nId = 1;
    int32_t m_nOldListId = 1;
    int32_t m_nShapeId = 1;
    int32_t m_nCounterSpare1 = 1;
    int32_t m_nFootnoteId = 2;
    int32_t m_nCounterSpare2 = 1;
    int32_t m_nCounterSpare3 = 1;
    int32_t m_nPictureId = 1;
    int32_t m_nOleId = 1;
    int32_t m_nHeaderId = 1;
    int32_t m_nEndnoteId = 2;
    int32_t m_nFooterId = 1;
    int32_t m_nBookmarkId = 1;
    int32_t m_nFitTextId = 1;
    int32_t m_nObjectId = 1;
};

// One entry of the section list.
struct _section
{
    RtfSectionPtr m_pSection;
};

class RtfDocument
{
public:
    RtfDocument();
    virtual ~RtfDocument();
    RtfDocument(const RtfDocument&) = delete;
    RtfDocument& operator=(const RtfDocument&) = delete;

    // The decimal text of the document-wide counter, incremented.
    std::wstring GetNextIdText() { return std::to_wstring(m_oIdCounters.m_nId++); }
    // "rId" + the relationship counter, incremented.
    std::wstring GetNextRelationshipId() { return L"rId" + std::to_wstring(m_oIdCounters.m_nId++); }
    // A set id unchanged; otherwise the next free shape id, recorded.
    int32_t GetShapeId(int32_t& id);
    void AddShapeId(int32_t id);
    // The font catalogue of the drawing library, made on first use.
    NSFonts::IApplicationFonts* GetApplicationFonts();

    ItemContainer<_section> m_aSections;
    RtfDocumentProperty m_oProperty;
    RtfFontTable m_oFontTable;
    RtfColorTable m_oColorTable;
    RtfStyleTable m_oStyleTable;
    RtfRevisionTable m_oRevisionTable;
    RtfInformation m_oInformation;
    RtfShapePtr m_pBackground;
    RtfListTable m_oListTable;
    RtfListOverrideTable m_oListOverrideTable;
    RtfParagraphProperty m_oDefaultParagraphProp;
    RtfCharProperty m_oDefaultCharProp;
    RtfMath m_oMathProp;
    TextItemContainerPtr m_oFootnoteSep;
    TextItemContainerPtr m_oFootnoteCon;
    TextItemContainerPtr m_oEndnoteSep;
    TextItemContainerPtr m_oEndnoteCon;
    std::vector<RtfOldListPtr> m_aOldLists;
    int32_t m_nLocaleId = -1;
    std::vector<int32_t> m_aUsedShapeIds;
    int32_t m_nLastZOrder = 0;
    RtfIdCounters m_oIdCounters;
    // Code-page tables of the conversion.
    RtfUtils::CodePageDecoder m_oDecoder;
    RtfUtils::CodePageEncoder m_oEncoder;

private:
    NSFonts::IApplicationFonts* m_pApplicationFonts = nullptr;
};
