#pragma once
// The property sets of the RTF model: flat records whose members mirror RTF
// control words one to one. Every integer member may be not set
// (RtfUndefined), so that a set says only what the source said and merges lay
// later layers over earlier ones.
#include "rtf/RtfBase.h"

#include <memory>
#include <string>
#include <vector>

#define RTF_DECLARE_INT(name) int32_t name = RtfUndefined;
#define RTF_DECLARE_ENUM(name) int32_t name = 0;

// One border: kind (0 none), width and space in twips, colour number.
struct RtfBorder
{
    int32_t m_eType = 0;
    int32_t m_nWidth = RtfUndefined;
    int32_t m_nSpace = RtfUndefined;
    int32_t m_nColor = RtfUndefined;

    void SetDefault() { *this = RtfBorder(); }
    bool IsSet() const { return m_eType != 0 || ::IsSet(m_nWidth) || ::IsSet(m_nSpace) || ::IsSet(m_nColor); }
    void Merge(const RtfBorder& src)
    {
        if (src.IsSet()) *this = src;
    }
    bool operator==(const RtfBorder&) const = default;

    // The nil border of tables: kind 13, width 0, space 0, colour -1.
    static RtfBorder Nil() { return RtfBorder{13, 0, 0, -1}; }

    std::wstring WriteDocxXml(const RtfWriteState& state) const;
    std::wstring WriteRtf() const;
};

// One shading: pattern (0 none), value in hundredths of a percent, pattern
// colour and fill colour numbers.
struct RtfShading
{
    int32_t m_eType = 0;
    int32_t m_nValue = RtfUndefined;
    int32_t m_nForeColor = RtfUndefined;
    int32_t m_nBackColor = RtfUndefined;

    void SetDefault() { *this = RtfShading(); }
    bool IsSet() const { return m_eType != 0 || ::IsSet(m_nValue) || ::IsSet(m_nForeColor) || ::IsSet(m_nBackColor); }
    void Merge(const RtfShading& src)
    {
        if (src.IsSet()) *this = src;
    }
    bool operator==(const RtfShading&) const = default;

    std::wstring WriteDocxXml(const RtfWriteState& state);
    enum class Variant
    {
        Paragraph,
        Char,
        Row,
        Cell
    };
    std::wstring WriteRtf(Variant variant) const;
};

// ---- character properties ------------------------------------------------------

// The integer members of RtfCharProperty, in declaration order.
#define RTF_CHAR_PROPERTY_INTS(X)                                                                                      \
    X(m_nAnimated)                                                                                                     \
    X(m_bBold)                                                                                                         \
    X(m_bCaps)                                                                                                         \
    X(m_nScalex)                                                                                                       \
    X(m_nCharStyle)                                                                                                    \
    X(m_nDown)                                                                                                         \
    X(m_bEmbo)                                                                                                         \
    X(m_nCharacterSpacing)                                                                                             \
    X(m_nFitText)                                                                                                      \
    X(m_nFont)                                                                                                         \
    X(m_nSpare1)                                                                                                       \
    X(m_nSpare2)                                                                                                       \
    X(m_nFontSize)                                                                                                     \
    X(m_bItalic)                                                                                                       \
    X(m_bImprint)                                                                                                      \
    X(m_nKerning)                                                                                                      \
    X(m_bRightToLeft)                                                                                                  \
    X(m_nLanguage)                                                                                                     \
    X(m_nLanguageAsian)                                                                                                \
    X(m_bComplexScript)                                                                                                \
    X(m_bOutline)                                                                                                      \
    X(m_bScaps)                                                                                                        \
    X(m_bShadow)                                                                                                       \
    X(m_bStrike)                                                                                                       \
    X(m_bDoubleStrike)                                                                                                 \
    X(m_bSub)                                                                                                          \
    X(m_bSuper)                                                                                                        \
    X(m_bHidden)                                                                                                       \
    X(m_nHighlight)                                                                                                    \
    X(m_nForeColor)                                                                                                    \
    X(m_nCrAuth)                                                                                                       \
    X(m_nCrDate)                                                                                                       \
    X(m_bDeleted)                                                                                                      \
    X(m_bRevised)                                                                                                      \
    X(m_nRevauth)                                                                                                      \
    X(m_nRevdttm)                                                                                                      \
    X(m_nRevauthDel)                                                                                                   \
    X(m_nRevdttmDel)                                                                                                   \
    X(m_nInsrsid)                                                                                                      \
    X(m_nUnderlineColor)                                                                                               \
    X(m_nUp)

class RtfCharProperty : public IRenderableProperty
{
public:
    RtfCharProperty() { SetDefault(); }
    RtfCharProperty(const RtfCharProperty&) = default;
    RtfCharProperty(RtfCharProperty&&) = default;
    RtfCharProperty& operator=(const RtfCharProperty&) = default;
    RtfCharProperty& operator=(RtfCharProperty&&) = default;

    int32_t ElementKind() const override { return TYPE_RTF_PROPERTY_CHAR; }
    void SetDefault() override;
    void SetDefaultRtf() override;
    void SetDefaultOOX() override;
    void Merge(const RtfCharProperty& src, bool full = true);
    // Equality as the run merge uses it: every property a writer puts out
    // (not the revision save identifier).
    bool operator==(const RtfCharProperty& other) const;
    bool operator!=(const RtfCharProperty& other) const { return !(*this == other); }

    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    uint8_t m_bListLevel = 0;
    RTF_CHAR_PROPERTY_INTS(RTF_DECLARE_INT)
    int32_t m_eUnderline = 0;
    std::shared_ptr<RtfCharProperty> m_pOldCharProp;
    RtfBorder m_oBorder;
    RtfShading m_oShading;
};

// ---- paragraph properties ------------------------------------------------------

class RtfFrame : public IRenderableProperty
{
public:
    RtfFrame() { SetDefault(); }
    void SetDefault() override;
    void Merge(const RtfFrame& src);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_nWidth;
    int32_t m_nHeight;
    int32_t m_eHRef;
    int32_t m_eVRef;
    int32_t m_eHPos;
    int32_t m_nHPos;
    int32_t m_eVPos;
    int32_t m_nVPos;
    int32_t m_bLockAnchor;
    int32_t m_eWrap;
    int32_t m_nDropcapType;
    int32_t m_nDropcapLines;
    int32_t m_nHorSpace;
    int32_t m_nVerSpace;
    int32_t m_nAllSpace;
};

class RtfTab : public IRenderableProperty
{
public:
    RtfTab() { SetDefault(); }
    void SetDefault() override
    {
        m_eLeader = 0;
        m_eKind = 1;
        m_nTab = RtfUndefined;
    }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_eLeader;  // 1 dot, 2 middle dot, 3 hyphen, 4 underline
    int32_t m_eKind;    // 1 left, 2 right, 3 centre, 4 decimal, 5 bar, 6 clear
    int32_t m_nTab;
};

class RtfTabs : public IRenderableProperty
{
public:
    void SetDefault() override { m_aTabs.clear(); }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::vector<RtfTab> m_aTabs;
};

// The twelve conditional-format toggles of paragraphs, rows and cells.
#define RTF_STYLE_CONDITION_FLAGS(X)                                                                                   \
    X(m_bStyleFirstRow)                                                                                                \
    X(m_bStyleLastRow)                                                                                                 \
    X(m_bStyleFirstCol)                                                                                                \
    X(m_bStyleLastCol)                                                                                                 \
    X(m_bStyleOddRowBand)                                                                                              \
    X(m_bStyleEvenRowBand)                                                                                             \
    X(m_bStyleOddColBand)                                                                                              \
    X(m_bStyleEvenColBand)                                                                                             \
    X(m_bStyleNWCell)                                                                                                  \
    X(m_bStyleNECell)                                                                                                  \
    X(m_bStyleSWCell)                                                                                                  \
    X(m_bStyleSECell)

// Paragraph integers merged when set, in member order (font alignment and
// text-box wrap are enumerations that default to 0).
#define RTF_PARAGRAPH_PROPERTY_INTS(X)                                                                                 \
    X(m_bHyphenation)                                                                                                  \
    X(m_bInTable)                                                                                                      \
    X(m_nItap)                                                                                                         \
    X(m_bKeep)                                                                                                         \
    X(m_bKeepNext)                                                                                                     \
    X(m_bPageBreakBefore)                                                                                              \
    X(m_nOutlinelevel)                                                                                                 \
    X(m_nStyle)                                                                                                        \
    X(m_eAlign)                                                                                                        \
    X(m_nIndFirstLine)                                                                                                 \
    X(m_nIndLeft)                                                                                                      \
    X(m_nIndRight)                                                                                                     \
    X(m_nIndStart)                                                                                                     \
    X(m_nIndEnd)                                                                                                       \
    X(m_bIndRightAuto)                                                                                                 \
    X(m_bIndMirror)                                                                                                    \
    X(m_nSpaceBefore)                                                                                                  \
    X(m_nSpaceAfter)                                                                                                   \
    X(m_nSpaceBeforeAuto)                                                                                              \
    X(m_nSpaceAfterAuto)                                                                                               \
    X(m_nSpaceBeforeLine)                                                                                              \
    X(m_nSpaceAfterLine)                                                                                               \
    X(m_nSpaceBetween)                                                                                                 \
    X(m_nSpaceMultiLine)                                                                                               \
    X(m_bContextualSpacing)                                                                                            \
    X(m_bRtl)                                                                                                          \
    X(m_bNoWordWrap)                                                                                                   \
    X(m_bSnapToGrid)                                                                                                   \
    X(m_nListId)                                                                                                       \
    X(m_nListLevel)                                                                                                    \
    X(m_bNoOverlap)                                                                                                    \
    X(m_nTableStyle)                                                                                                   \
    X(m_nPrAuth)                                                                                                       \
    X(m_nPrDate)

class RtfParagraphProperty : public IRenderableProperty
{
public:
    RtfParagraphProperty() { SetDefault(); }
    void SetDefault() override;
    void SetDefaultRtf() override;
    void Merge(const RtfParagraphProperty& src);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    bool m_bStyleHidden = false;
    bool m_bOldList = false;
    std::shared_ptr<RtfParagraphProperty> m_pOldParagraphProp;
    RTF_PARAGRAPH_PROPERTY_INTS(RTF_DECLARE_INT)
    int32_t m_eFontAlign = 0;
    int32_t m_eTextBoxWrap = 0;
    int32_t m_eTextFollow = 0;
    RTF_STYLE_CONDITION_FLAGS(RTF_DECLARE_INT)
    RtfShading m_oShading;
    RtfBorder m_oBorderTop;
    RtfBorder m_oBorderLeft;
    RtfBorder m_oBorderBottom;
    RtfBorder m_oBorderRight;
    RtfBorder m_oBorderBox;
    RtfBorder m_oBorderBar;
    RtfFrame m_oFrame;
    RtfTabs m_oTabs;
    RtfCharProperty m_oCharProperty;
};

// ---- tables ---------------------------------------------------------------------

#define RTF_TABLE_PROPERTY_INTS(X)                                                                                     \
    X(m_bBidi)                                                                                                         \
    X(m_nAutoFit)                                                                                                      \
    X(m_nSpaceBetweenCells)                                                                                            \
    X(m_nInd)                                                                                                          \
    X(m_nIndUnits)                                                                                                     \
    X(m_nWrapLeft)                                                                                                     \
    X(m_nWrapRight)                                                                                                    \
    X(m_nWrapTop)                                                                                                      \
    X(m_nWrapBottom)                                                                                                   \
    X(m_bNoOverlap)                                                                                                    \
    X(m_nHPos)                                                                                                         \
    X(m_nVPos)                                                                                                         \
    X(m_nLeft)                                                                                                         \
    X(m_nWidth)                                                                                                        \
    X(m_nDefCellMarBottom)                                                                                             \
    X(m_nDefCellMarLeft)                                                                                               \
    X(m_nDefCellMarRight)                                                                                              \
    X(m_nDefCellMarTop)                                                                                                \
    X(m_nDefCellMarBottomUnits)                                                                                        \
    X(m_nDefCellMarLeftUnits)                                                                                          \
    X(m_nDefCellMarRightUnits)                                                                                         \
    X(m_nDefCellMarTopUnits)                                                                                           \
    X(m_nDefCellSpBottom)                                                                                              \
    X(m_nDefCellSpLeft)                                                                                                \
    X(m_nDefCellSpRight)                                                                                               \
    X(m_nDefCellSpTop)                                                                                                 \
    X(m_nDefCellSpBottomUnits)                                                                                         \
    X(m_nDefCellSpLeftUnits)                                                                                           \
    X(m_nDefCellSpRightUnits)                                                                                          \
    X(m_nDefCellSpTopUnits)                                                                                            \
    X(m_nStyle)                                                                                                        \
    X(m_bAutoFirstRow)                                                                                                 \
    X(m_bAutoLastRow)                                                                                                  \
    X(m_bAutoFirstCol)                                                                                                 \
    X(m_bAutoLastCol)                                                                                                  \
    X(m_bAutoNoRowBand)                                                                                                \
    X(m_bAutoNoColBand)                                                                                                \
    X(m_nRowBandSize)                                                                                                  \
    X(m_nColBandSize)

#define RTF_TABLE_PROPERTY_ENUMS(X)                                                                                    \
    X(m_eJust)                                                                                                         \
    X(m_eHRef)                                                                                                         \
    X(m_eVRef)                                                                                                         \
    X(m_eHPos)                                                                                                         \
    X(m_eVPos)                                                                                                         \
    X(m_eWidthUnits)

class RtfTableProperty : public IRenderableProperty
{
public:
    RtfTableProperty() { RtfTableProperty::SetDefault(); }
    void SetDefault() override;
    void Merge(const RtfTableProperty& src);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RTF_TABLE_PROPERTY_INTS(RTF_DECLARE_INT)
    RTF_TABLE_PROPERTY_ENUMS(RTF_DECLARE_ENUM)
    RtfBorder m_oBorderLeft;
    RtfBorder m_oBorderRight;
    RtfBorder m_oBorderTop;
    RtfBorder m_oBorderBottom;
    RtfBorder m_oBorderVert;
    RtfBorder m_oBorderHor;
    RtfShading m_oShading;
};

#define RTF_CELL_PROPERTY_INTS(X)                                                                                      \
    X(m_bMergeFirst)                                                                                                   \
    X(m_bMerge)                                                                                                        \
    X(m_bMergeFirstVertical)                                                                                           \
    X(m_bMergeVertical)                                                                                                \
    X(m_bFitText)                                                                                                      \
    X(m_bNoWrap)                                                                                                       \
    X(m_nPaddingLeft)                                                                                                  \
    X(m_nPaddingLeftUnits)                                                                                             \
    X(m_nPaddingRight)                                                                                                 \
    X(m_nPaddingRightUnits)                                                                                            \
    X(m_nPaddingTop)                                                                                                   \
    X(m_nPaddingTopUnits)                                                                                              \
    X(m_nPaddingBottom)                                                                                                \
    X(m_nPaddingBottomUnits)                                                                                           \
    X(m_nSpacingLeft)                                                                                                  \
    X(m_nSpacingLeftUnits)                                                                                             \
    X(m_nSpacingRight)                                                                                                 \
    X(m_nSpacingRightUnits)                                                                                            \
    X(m_nSpacingTop)                                                                                                   \
    X(m_nSpacingTopUnits)                                                                                              \
    X(m_nSpacingBottom)                                                                                                \
    X(m_nSpacingBottomUnits)                                                                                           \
    X(m_nWidth)                                                                                                        \
    X(m_bHideCellEnd)                                                                                                  \
    X(m_nShadingSource)                                                                                                \
    X(m_eAlign)                                                                                                        \
    X(m_nCellx)                                                                                                        \
    X(m_nSpan)

class RtfCellProperty : public IRenderableProperty
{
public:
    RtfCellProperty() { SetDefault(); }
    void SetDefault() override;
    void SetDefaultOOX() override;
    bool IsValid() override { return ::IsSet(m_nCellx); }
    void Merge(const RtfCellProperty& src);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RTF_CELL_PROPERTY_INTS(RTF_DECLARE_INT)
    RTF_STYLE_CONDITION_FLAGS(RTF_DECLARE_INT)
    int32_t m_eWidthUnits = 0;
    int32_t m_eTextFlow = 0;
    RtfBorder m_oBorderDiagonalLR;
    RtfBorder m_oBorderDiagonalRL;
    RtfBorder m_oBorderLeft;
    RtfBorder m_oBorderTop;
    RtfBorder m_oBorderRight;
    RtfBorder m_oBorderBottom;
    RtfBorder m_oBorderInsideH;
    RtfBorder m_oBorderInsideV;
    RtfShading m_oShading;
};

#define RTF_ROW_PROPERTY_INTS(X)                                                                                       \
    X(m_bRtlRow)                                                                                                       \
    X(m_nIndex)                                                                                                        \
    X(m_nBandIndex)                                                                                                    \
    X(m_bLastRow)                                                                                                      \
    X(m_bIsHeader)                                                                                                     \
    X(m_bKeep)                                                                                                         \
    X(m_nHeight)                                                                                                       \
    X(m_nWidthBefore)                                                                                                  \
    X(m_nWidthAfter)                                                                                                   \
    X(m_nGridBefore)                                                                                                   \
    X(m_nGridAfter)                                                                                                    \
    X(m_nTrAuth)                                                                                                       \
    X(m_nTrDate)

class RtfRowProperty : public RtfTableProperty
{
public:
    RtfRowProperty() { RtfRowProperty::SetDefault(); }
    void SetDefault() override;
    void SetDefaultOOX() override;
    void Merge(const RtfRowProperty& src);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    ItemContainer<RtfCellProperty> m_aCells;
    RTF_ROW_PROPERTY_INTS(RTF_DECLARE_INT)
    int32_t m_eWidthBeforeUnits = 0;
    int32_t m_eWidthAfterUnits = 0;
    RTF_STYLE_CONDITION_FLAGS(RTF_DECLARE_INT)
    std::shared_ptr<RtfRowProperty> m_pOldRowProperty;
};

// ---- sections -------------------------------------------------------------------

class TextItemContainer;

struct RtfColumn
{
    int32_t m_nColumnSpaceToRightOfCol = RtfUndefined;
    int32_t m_nColumnWidth = RtfUndefined;
};

class RtfSectionProperty : public IRenderableProperty
{
public:
    RtfSectionProperty() { SetDefault(); }
    int32_t ElementKind() const override { return TYPE_RTF_PROPERTY_SECTION; }
    void SetDefault() override;
    void SetDefaultRtf() override;
    void SetDefaultOOX() override;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_bBidi;
    int32_t m_nPaperSourceFirst;
    int32_t m_nPaperSourceOther;
    int32_t m_bRtlGutter;
    int32_t m_bEndnotes;
    int32_t m_nStyle;
    int32_t m_eBreak;
    int32_t m_nColumnNumber;
    int32_t m_nColumnSpace;
    int32_t m_bColumnLineBetween;
    std::vector<RtfColumn> m_aCols;
    int32_t m_eFootnoteJust;
    int32_t m_nFootnoteStart;
    int32_t m_eFootnoteRestart;
    int32_t m_eFootnoteNumberingFormat;
    int32_t m_nEndnoteStart;
    int32_t m_eEndnoteRestart;
    int32_t m_eEndnoteNumberingFormat;
    int32_t m_nLineModulus;
    int32_t m_nLineX;
    int32_t m_nLineStart;
    int32_t m_eLineNumberRestart;
    int32_t m_nPageWidth;
    int32_t m_nPageHeight;
    int32_t m_nMarginLeft;
    int32_t m_nMarginRight;
    int32_t m_nMarginTop;
    int32_t m_nMarginBottom;
    int32_t m_nGutterMarginWidth;
    int32_t m_bMirrorMargins;
    int32_t m_bLandscape;
    int32_t m_bTitlePage;
    int32_t m_nHeaderTop;
    int32_t m_nFooterBottom;
    int32_t m_nPageNumberStart;
    int32_t m_bPageNumberContinuous;
    int32_t m_bPageNumberRestart;
    int32_t m_nPageNumberX;
    int32_t m_nPageNumberY;
    int32_t m_ePageNumberFormat;
    int32_t m_eVerticalAlign;
    int32_t m_nTextFollow;
    RtfBorder m_oBorderLeft;
    RtfBorder m_oBorderTop;
    RtfBorder m_oBorderRight;
    RtfBorder m_oBorderBottom;
    int32_t m_nBorderArt;
    int32_t m_nBorderMeasure;
    int32_t m_nBorderAlign;
    std::shared_ptr<TextItemContainer> m_pHeaderLeft;
    std::shared_ptr<TextItemContainer> m_pHeaderFirst;
    std::shared_ptr<TextItemContainer> m_pHeaderRight;
    std::shared_ptr<TextItemContainer> m_pFooterLeft;
    std::shared_ptr<TextItemContainer> m_pFooterFirst;
    std::shared_ptr<TextItemContainer> m_pFooterRight;
    std::wstring m_sIDHeaderLeft, m_sIDHeaderFirst, m_sIDHeaderRight;
    std::wstring m_sIDFooterLeft, m_sIDFooterFirst, m_sIDFooterRight;
    int32_t m_nSrAuth;
    int32_t m_nSrDate;
    std::shared_ptr<RtfSectionProperty> m_pOldSectionProp;
};
