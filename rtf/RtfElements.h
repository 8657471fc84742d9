#pragma once
// The content elements of the RTF model: text containers, paragraphs, tables,
// runs, special characters, fields, bookmarks, annotations, notes, pictures,
// embedded objects, shapes and math.
#include "rtf/RtfProperty.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class RtfParagraph;
class RtfShape;
class RtfOle;

// An ordered list of paragraphs and tables: the content of a section, a
// header or footer, a note, an annotation, a text box, a field part.
class TextItemContainer : public IDocumentElement, public ItemContainer<RtfTextItemPtr>
{
public:
    bool IsValid() override { return GetCount() > 0; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
};
using TextItemContainerPtr = std::shared_ptr<TextItemContainer>;

class RtfSection : public TextItemContainer
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_SECTION; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfSectionProperty m_oProperty;
    uint8_t m_bFinalize = 0;  // the properties are still to be written
};
using RtfSectionPtr = std::shared_ptr<RtfSection>;

// Old-style paragraph numbering ("pn" groups).
class RtfOldList : public IRenderableProperty
{
public:
    RtfOldList() { RtfOldList::SetDefault(); }
    void SetDefault() override;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
    // Same numbering: kind, level and alignment equal and the text-before
    // paragraphs alike (their end properties and their text).
    bool IsSameAs(RtfOldList& other);

    int32_t m_eLevelType = 0;  // 1 bullet
    int32_t m_nSpare = RtfUndefined;
    int32_t m_eLevelJust = 0;                    // 1 left, 2 centre, 3 right
    std::shared_ptr<RtfParagraph> m_oLevelText;  // the text before the number
    int32_t m_nLs = RtfUndefined;                // numbering identifier
    int32_t m_nIlvl = RtfUndefined;              // level
    std::shared_ptr<RtfParagraph> m_oText;       // the text after the number
};
using RtfOldListPtr = std::shared_ptr<RtfOldList>;

class RtfParagraph : public ITextItem, public ItemContainer<RtfElementPtr>
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_PARAGRAPH; }
    // Appends; a run whose properties equal those of the last run is joined
    // to it. The index of the last item.
    int AddItem(const RtfElementPtr& item);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfParagraphProperty m_oProperty;
    RtfOldListPtr m_pOldList;
};
using RtfParagraphPtr = std::shared_ptr<RtfParagraph>;

class RtfTableCell : public IDocumentElement, public ItemContainer<RtfTextItemPtr>
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_TABLE_CELL; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfCellProperty m_oProperty;
};
using RtfTableCellPtr = std::shared_ptr<RtfTableCell>;

class RtfTableRow : public IDocumentElement, public ItemContainer<RtfTableCellPtr>
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_TABLE_ROW; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfRowProperty m_oProperty;
};
using RtfTableRowPtr = std::shared_ptr<RtfTableRow>;

class RtfTable : public ITextItem, public ItemContainer<RtfTableRowPtr>
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_TABLE; }
    // The grid from the rows' cell edges, the rows' grid counts and the
    // cells' spans and widths.
    void CalculateGrid();
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfTableProperty m_oProperty;
    std::vector<int32_t> m_aTableGrid;
};
using RtfTablePtr = std::shared_ptr<RtfTable>;

// ---- runs ---------------------------------------------------------------------------

class RtfChar : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_CHAR; }
    void SetText(const std::wstring& text)
    {
        if (&text != &m_sText) m_sText = text;
    }
    // The text element of a run: mode "Text" or "Math".
    std::wstring WriteDocxText(bool math, bool deleted) const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::wstring m_sText;
    RtfCharProperty m_oProperty;
    uint8_t m_bEscapeText = 1;
};
using RtfCharPtr = std::shared_ptr<RtfChar>;

class RtfCharSpecial : public IDocumentElement
{
public:
    enum Kind : int32_t
    {
        rsc_none = 0,
        rsc_chdate = 1,
        rsc_chdpl = 2,
        rsc_chdpa = 3,
        rsc_chtime = 4,
        rsc_chpgn = 5,
        rsc_sectnum = 6,
        rsc_chftn = 7,
        rsc_chftnEnd = 8,
        rsc_chatn = 9,
        rsc_chftnsep = 10,
        rsc_chftnsepc = 11,
        rsc_page = 12,
        rsc_column = 13,
        rsc_line = 14,
        rsc_softpage = 15,
        rsc_softcol = 16,
        rsc_softline = 17,
        rsc_tab = 18,
        rsc_emspace = 19,
        rsc_enspace = 20,
        rsc_qmspace = 21,
        rsc_Formula = 22,
        rsc_OptHyphen = 23,
        rsc_NonBrHyphen = 24,
        rsc_NonBrSpace = 25,
        rsc_SubEntry = 26,
        rsc_zwbo = 27,
        rsc_zwnbo = 28,
        rsc_zwj = 29,
        rsc_zwnj = 30
    };
    // The WordprocessingML content of the kind and of the line-break kind.
    std::wstring WriteDocxSpecial() const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_nBreakClear = RtfUndefined;
    int32_t m_nRestart = RtfUndefined;  // "softlheight"
    int32_t m_eType = rsc_none;
    RtfCharProperty m_oProperty;
};
using RtfCharSpecialPtr = std::shared_ptr<RtfCharSpecial>;

// ---- fields -------------------------------------------------------------------------

class RtfFieldInst : public IDocumentElement
{
public:
    RtfFieldInst() { Reset(); }
    void Reset() { m_pTextItems = std::make_shared<TextItemContainer>(); }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfCharProperty m_oCharProperty;
    TextItemContainerPtr m_pTextItems;
};
using RtfFieldInstPtr = std::shared_ptr<RtfFieldInst>;

class RtfField : public IDocumentElement
{
public:
    RtfField() { Reset(); }
    void Reset()
    {
        m_eMode = 0;
        m_bEndnoteReference = 0;
        m_bResultOnly = 0;
        m_sData.clear();
        m_pInstruction = std::make_shared<RtfFieldInst>();
        m_pResult = std::make_shared<RtfFieldInst>();
        m_oCharProperty.SetDefault();
    }
    int32_t ElementKind() const override { return TYPE_RTF_FIELD; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_eMode = 0;  // 1 dirty, 2 edited, 3 locked, 4 private
    uint8_t m_bEndnoteReference = 0;
    std::wstring m_sData;
    RtfFieldInstPtr m_pInstruction;
    RtfFieldInstPtr m_pResult;
    uint8_t m_bResultOnly = 0;
    RtfCharProperty m_oCharProperty;
};
using RtfFieldPtr = std::shared_ptr<RtfField>;

// The pieces of a field read from DOCX as separate marks.
class OOXFieldBegin : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_OLE; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_bDirty = RtfUndefined;
    int32_t m_bLock = RtfUndefined;
    RtfCharProperty m_oCharProperty;
};

class OOXFieldInsertText : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_OLE; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfElementPtr m_pText;
};

class OOXFieldSeparate : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_OLE; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
};

class OOXFieldEnd : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_OLE; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
};

// ---- bookmarks, annotations, notes ----------------------------------------------------

class RtfBookmarkStart : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_BOOKMARKSTART; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_nFirstColumn = RtfUndefined;
    int32_t m_nLastColumn = RtfUndefined;
    std::wstring m_sName;
};

class RtfBookmarkEnd : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_BOOKMARKEND; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::wstring m_sName;
};

class RtfAnnotElem : public IDocumentElement
{
public:
    explicit RtfAnnotElem(int32_t type = 0) : m_nType(type) {}
    int32_t ElementKind() const override { return TYPE_RTF_ANNOTELEM; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::wstring m_sValue;
    // 1 range start, 2 range end, 3 reference, 4 author, 5 identifier,
    // 6 date, 7 parent.
    int32_t m_nType = 0;
};
using RtfAnnotElemPtr = std::shared_ptr<RtfAnnotElem>;

class RtfAnnotation : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_ANNOTATION; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    RtfAnnotElemPtr m_oRef;
    RtfAnnotElemPtr m_oDate;
    RtfAnnotElemPtr m_oParent;
    TextItemContainerPtr m_oContent = std::make_shared<TextItemContainer>();
    RtfCharProperty m_oCharProp;
};

class RtfFootnote : public IDocumentElement
{
public:
    int32_t ElementKind() const override { return TYPE_RTF_FOOTNOTE; }
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    uint8_t m_bEndNote = 0;
    TextItemContainerPtr m_oContent = std::make_shared<TextItemContainer>();
    RtfCharProperty m_oCharProp;
};

// ---- pictures and objects -------------------------------------------------------------

class RtfPicture : public IDocumentElement
{
public:
    enum DataType : int32_t
    {
        dt_none = 0,
        dt_png = 1,
        dt_jpg = 2,
        dt_emf = 3,
        dt_wmf = 4,
        dt_apm = 5,  // WMF with placeable header (detection only)
        dt_macpict = 6
    };
    RtfPicture() = default;
    ~RtfPicture() override;
    RtfPicture(const RtfPicture&) = delete;
    RtfPicture& operator=(const RtfPicture&) = delete;

    int32_t ElementKind() const override { return TYPE_RTF_PICTURE; }
    bool IsValid() override { return !m_sDataFile.empty() && m_eDataType != dt_none; }
    void SetDataFilePath(const std::wstring& path)
    {
        if (&path != &m_sDataFile) m_sDataFile = path;
    }
    // "{\pict" with the set size, scale and crop words, "\wmetafile8" and no
    // data: the placeholder of the shape alternatives.
    std::wstring GenerateWMFPlaceholder() const;
    std::wstring WriteRtf(const RtfWriteState& state) override;
    // Stores the picture into the package; its relationship id.
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    int32_t m_eDataType = dt_none;
    int32_t m_nWidth = RtfUndefined;
    int32_t m_nWidthGoal = RtfUndefined;
    int32_t m_nHeight = RtfUndefined;
    int32_t m_nHeightGoal = RtfUndefined;
    double m_dScaleX = 100.0;
    double m_dScaleY = 100.0;
    int32_t m_bPicScaled = RtfUndefined;
    int32_t m_nCropL = RtfUndefined;
    int32_t m_nCropT = RtfUndefined;
    int32_t m_nCropR = RtfUndefined;
    int32_t m_nCropB = RtfUndefined;
    uint8_t m_bTemporaryFile = 0;
    std::wstring m_sDataFile;
    std::vector<std::wstring> m_aTempFiles;
    std::wstring m_sPicPropGroup;
};
using RtfPicturePtr = std::shared_ptr<RtfPicture>;

class RtfOle : public IDocumentElement
{
public:
    RtfOle() = default;
    ~RtfOle() override;
    RtfOle(const RtfOle&) = delete;
    RtfOle& operator=(const RtfOle&) = delete;

    int32_t ElementKind() const override { return TYPE_RTF_OLE; }
    bool IsValid() override { return IsSet(m_nWidth) && IsSet(m_nHeight) && !m_sDataFile.empty(); }
    // Deletes the data file and clears the path.
    void Reset();
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
    // The "o:OLEObject" element.
    std::wstring WriteOleObject(const RtfWriteState& state);

    int32_t m_eObjectKind = 0;  // 1 embedded, 2 linked
    int32_t m_nSpare = RtfUndefined;
    int32_t m_nWidth = RtfUndefined;
    int32_t m_nHeight = RtfUndefined;
    std::wstring m_sObjectClass;
    std::shared_ptr<RtfShape> m_pResultShape;
    std::shared_ptr<std::vector<uint8_t>> m_pObjectData;
    int32_t m_nObjectDataSize = 0;
    RtfCharProperty m_oCharProperty;
    std::wstring m_sDataFile;
};
using RtfOlePtr = std::shared_ptr<RtfOle>;

// ---- shapes ---------------------------------------------------------------------------

enum class ShapeProp : uint8_t
{
#define RTF_SHAPE_PROP(name) name,
#include "rtf/RtfShapeProps.def"
#undef RTF_SHAPE_PROP
    Count
};

class RtfShape : public IRenderableProperty, public ItemContainer<std::shared_ptr<RtfShape>>
{
public:
    RtfShape() { RtfShape::SetDefault(); }
    bool IsValid() override { return IsSet(Prop(ShapeProp::shapeType)); }
    void SetDefault() override;

    int32_t& Prop(ShapeProp p) { return m_aProps[static_cast<size_t>(p)]; }
    int32_t Prop(ShapeProp p) const { return m_aProps[static_cast<size_t>(p)]; }
    // The property of that name ("shapeType", "posh" ...), or null.
    int32_t* PropByName(std::string_view name);
    static const char* PropName(ShapeProp p);

    // A visible rectangle in place of content RTF cannot carry.
    void MakeUnsupportedPlaceholder();

    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;
    // The VML shape up to its children, and its end.
    std::wstring WriteVmlStart(RtfWriteState& state);
    std::wstring WriteVmlEnd(const RtfWriteState& state);
    // The shape properties as "\sp" groups.
    std::wstring WriteRtfProperties(const RtfWriteState& state);

    int32_t m_aProps[static_cast<size_t>(ShapeProp::Count)];

    // Anchoring: 0 or 1 inline, any other value (not set included) floating.
    int32_t m_eAnchorTypeShape = RtfUndefined;
    uint8_t m_bIsBackground = 0;
    uint8_t m_bIsGroup = 0;
    uint8_t m_bInGroup = 0;
    uint8_t m_bPictureOnly = 0;
    uint8_t m_bInsert = 0;  // a "w:ins" opened by the VML start
    uint8_t m_bDelete = 0;  // a "w:del" opened by the VML start
    uint8_t m_bIsOle = 0;
    std::wstring m_sOle;  // the "o:OLEObject" of a picture frame showing an object
    RtfOlePtr m_pOleObject;

    std::wstring m_sName;  // wzName
    std::wstring m_sDescription;
    std::wstring m_sGtextUNICODE;
    std::wstring m_sGtextFont;
    std::wstring m_sSigSetupId;
    std::wstring m_sSigSetupProvId;
    std::wstring m_sSigSetupSuggSigner;
    std::wstring m_sSigSetupSuggSigner2;
    std::wstring m_sSigSetupSuggSignerEmail;
    std::wstring m_sMetroBlob;

    std::vector<std::pair<int64_t, int64_t>> m_aWrapPoints;
    std::vector<std::pair<int32_t, int32_t>> m_aPoints;
    std::vector<int32_t> m_aSegments;
    std::vector<std::pair<int32_t, int32_t>> m_aFillShadeColors;  // colour, position in percent

    RtfCharProperty m_oCharProperty;
    TextItemContainerPtr m_aTextItems;  // text box content
    RtfPicturePtr m_oPicture;
};
using RtfShapePtr = std::shared_ptr<RtfShape>;

// ---- math -----------------------------------------------------------------------------

class RtfMath : public IDocumentElement, public ItemContainer<RtfElementPtr>
{
public:
    RtfMath();
    bool IsValid() override { return !m_sRtfName.empty(); }
    // The keyword and the OOXML name ("mf" and "m:f").
    void SetRtfName(const std::string& keyword);
    // The name of an OOXML math element kind (275 to 398).
    void SetNameFromElementKind(int kind);
    std::wstring WriteRtf(const RtfWriteState& state) override;
    std::wstring WriteDocxXml(const RtfWriteState& state) override;

    std::string m_sRtfName;
    std::string m_sOOXName;
    uint8_t m_bHeader = 1;  // waits for its own keyword
    uint8_t m_bIsVal = 0;   // a property with a value text
    uint8_t m_bIsBool = 0;  // an on/off property
    RtfParagraph m_oVal;    // the element's text
    RtfShapePtr m_oPicture;
};
using RtfMathPtr = std::shared_ptr<RtfMath>;
