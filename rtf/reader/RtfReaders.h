#pragma once
// The destination readers of the RTF reader and the paragraph-content
// destination they share.
#include "rtf/reader/RtfReader.h"

#include <memory>
#include <string>
#include <vector>

// ---- the paragraph-content destination -------------------------------------------------

// Turns the running content of a destination into paragraphs, tables and
// inline elements. Embedded in every reader whose content is running text.
class RtfParagraphPropDestination
{
public:
    enum BorderTarget : int32_t
    {
        bt_none = 0,
        bt_char = 1,
        bt_par_top = 2,
        bt_par_left = 3,
        bt_par_bottom = 4,
        bt_par_right = 5,
        bt_par_box = 6,
        bt_par_bar = 7,
        bt_cell_left = 8,
        bt_cell_top = 9,
        bt_cell_right = 10,
        bt_cell_bottom = 11,
        bt_cell_diag_lr = 12,
        bt_cell_diag_rl = 13,
        bt_row_left = 14,
        bt_row_top = 15,
        bt_row_right = 16,
        bt_row_bottom = 17,
        bt_row_vert = 18,
        bt_row_hor = 19
    };

    RtfParagraphPropDestination();
    virtual ~RtfParagraphPropDestination() = default;

    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, RtfAbstractReader& caller, const RtfKeyword& keyword);
    void AddText(RtfDocument& document, RtfReader& reader, const std::wstring& text);
    // Places a finished paragraph (table assembly by nesting levels).
    void AddItem(const RtfParagraphPtr& paragraph, RtfReader& reader, bool cellEnd, bool rowEnd);
    // Ends the destination when its group closes.
    void Finalize(RtfReader& reader);
    // Adds one code-page byte as text, by the current font's kind.
    void AddCodePageCharacter(RtfDocument& document, RtfReader& reader, RtfAbstractReader& caller, uint8_t ansiByte,
                              uint8_t macByte);

    int32_t m_nBorderTarget = bt_none;
    RtfParagraphPtr m_oCurParagraph;
    std::vector<RtfTextItemPtr> m_aCellItems;
    std::vector<int32_t> m_aItaps;
    std::vector<RtfTableCellPtr> m_aCells;
    std::vector<int32_t> m_aCellItaps;
    std::vector<RtfTableRowPtr> m_aRows;
    std::vector<int32_t> m_aRowItaps;
    RtfRowProperty m_oCurRowProperty;
    RtfReader* m_oReader = nullptr;
    bool m_bPar = false;  // the last thing done was a "par"
    TextItemContainerPtr m_oTextItems;
    RtfTab m_oCurTab;
    int32_t m_nTargetItap = RtfUndefined;
    int32_t m_nCurItap = 0;

private:
    void EndParagraph(RtfReader& reader, bool cellEnd, bool rowEnd);
    void EndRow(RtfReader& reader);
    RtfTablePtr CloseTable(int32_t level);
    RtfBorder* BorderOfTarget(RtfReader& reader);
    bool ExecuteInlineObject(RtfDocument& document, RtfReader& reader, RtfAbstractReader& caller,
                             const RtfKeyword& keyword, bool& consumed);
};

// A destination whose content is paragraphs: headers, footers, separators,
// "pntext", shape text.
class RtfParagraphReader : public RtfAbstractReader
{
public:
    RtfParagraphReader(std::string keyword, RtfReader& reader);
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

    std::string m_sHeader;
    RtfParagraphPropDestination m_oParPropDest;
};

// Gathers the text of its group into a string.
class TextReader : public RtfAbstractReader
{
public:
    TextReader(std::wstring& target, bool dropSemicolons) : m_sTarget(target), m_bDropSemicolons(dropSemicolons) {}
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;

private:
    std::wstring& m_sTarget;
    bool m_bDropSemicolons;
};

// ---- the document -----------------------------------------------------------------------

class RtfSectionPropDestination
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, RtfAbstractReader& caller, const RtfKeyword& keyword);
    int32_t m_nPageBorderTarget = 0;
    int32_t m_nCurrentColumn = RtfUndefined;
};

class RtfNormalReader : public RtfAbstractReader
{
public:
    RtfNormalReader(RtfDocument& document, RtfReader& reader);
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;
    // The end-of-document work, also done when the data ends before the
    // outermost group closes.
    void FinishDocument(RtfDocument& document, RtfReader& reader);

    RtfParagraphPropDestination m_oParagraphDestination;
    RtfSectionPropDestination m_oSectionDestination;

private:
    void ResetSection(RtfDocument& document, RtfReader& reader);
    bool m_bFinished = false;
};

// ---- document tables ---------------------------------------------------------------------

class RtfFontTableReader : public RtfAbstractReader
{
public:
    RtfFontTableReader();
    void OnGroupClose(RtfDocument& document, RtfReader& reader) override;
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void FlushText(RtfDocument& document, RtfReader& reader) override;

private:
    RtfFont m_oFont;
    int32_t m_nTextTarget = 0;  // 0 name, 1 panose, 2 alternative name
};

class RtfColorTableReader : public RtfAbstractReader
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;

private:
    RtfColor m_oColor;
    bool m_bHasValues = false;
};

class RtfRevisionTableReader : public RtfAbstractReader
{
public:
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
};

class RtfInfoReader : public RtfAbstractReader
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;

private:
    int32_t m_nTarget = 0;
};

class RtfStyleTableReader : public RtfAbstractReader
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
};

class RtfStyleReader : public RtfAbstractReader
{
public:
    RtfStyleReader();
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfParagraphPropDestination m_oParDest;
    RtfStylePtr m_oCurStyle;
};

// ---- lists --------------------------------------------------------------------------------

class RtfListTableReader : public RtfAbstractReader
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
};

class RtfListReader : public RtfAbstractReader
{
public:
    explicit RtfListReader(RtfListProperty& list) : m_oList(list) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    RtfListProperty& m_oList;
};

class RtfListLevelReader : public RtfAbstractReader
{
public:
    explicit RtfListLevelReader(RtfListLevelProperty& level) : m_oLevel(level) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfListLevelProperty& m_oLevel;
};

class RtfListPictureReader : public RtfAbstractReader
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
};

class RtfListOverrideTableReader : public RtfAbstractReader
{
public:
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
};

class RtfListOverrideReader : public RtfAbstractReader
{
public:
    explicit RtfListOverrideReader(RtfListOverrideProperty& item) : m_oProperty(item) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    RtfListOverrideProperty& m_oProperty;
};

class RtfLfoLevelReader : public RtfAbstractReader
{
public:
    explicit RtfLfoLevelReader(RtfListOverrideProperty::ListOverrideLevels::ListOverrideLevel& level) : m_oLevel(level)
    {
    }
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    RtfListOverrideProperty::ListOverrideLevels::ListOverrideLevel& m_oLevel;
};

class RtfOldListReader : public RtfAbstractReader
{
public:
    explicit RtfOldListReader(RtfOldList& list) : m_oTarget(list) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfOldList& m_oTarget;
};

// ---- shapes and pictures ---------------------------------------------------------------------

class RtfShapeReader : public RtfAbstractReader
{
public:
    explicit RtfShapeReader(RtfShape& shape) : m_oShape(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

protected:
    RtfShape& m_oShape;
};

class RtfShapeGroupReader : public RtfShapeReader
{
public:
    explicit RtfShapeGroupReader(RtfShape& group) : RtfShapeReader(group) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    bool m_bHeader = true;
};

class RtfShppictReader : public RtfAbstractReader
{
public:
    explicit RtfShppictReader(RtfShape& shape) : m_oShape(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    RtfShape& m_oShape;
};

class RtfShapePropertyReader : public RtfAbstractReader
{
public:
    explicit RtfShapePropertyReader(RtfShape& shape) : m_oShape(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    std::wstring m_sPropName;
    RtfShape& m_oShape;
};

class RtfShapePropertyValueReader : public RtfAbstractReader
{
public:
    RtfShapePropertyValueReader(const std::wstring& name, RtfShape& shape) : m_sPropName(name), m_oShape(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    void ApplyValue(RtfDocument& document);
    const std::wstring& m_sPropName;
    RtfShape& m_oShape;
    std::wstring m_sPropValue;
};

class RtfBackgroundReader : public RtfShapeReader
{
public:
    explicit RtfBackgroundReader(RtfShape& shape) : RtfShapeReader(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
};

class RtfOldShapeReader : public RtfAbstractReader
{
public:
    explicit RtfOldShapeReader(RtfShape& shape) : m_oShape(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfShape& m_oShape;
};

class RtfPictureReader : public RtfAbstractReader
{
public:
    RtfPictureReader(RtfReader& reader, RtfShape& shape);
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfShape& m_oShape;
    std::vector<uint8_t> m_aData;    // hexadecimal data, decoded as it arrives
    std::vector<uint8_t> m_aBinary;  // the bytes of a "bin" block
    bool m_bBinary = false;
};

class RtfAllPictReader : public RtfAbstractReader
{
public:
    explicit RtfAllPictReader(RtfShape& shape) : m_oShape(shape) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    RtfShape& m_oShape;
};

class RtfOleReader : public RtfAbstractReader
{
public:
    explicit RtfOleReader(RtfOle& ole) : m_oOle(ole) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    RtfOle& m_oOle;
};

class RtfOleBinReader : public RtfAbstractReader
{
public:
    explicit RtfOleBinReader(std::vector<uint8_t>& data) : m_aData(data) { m_pHexSink = &m_aData; }
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    std::vector<uint8_t>& m_aData;
};

class RtfMathReader : public RtfAbstractReader
{
public:
    explicit RtfMathReader(RtfMath& math) : m_oMath(math) { m_oCharProp.SetDefaultRtf(); }
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;

    RtfMath& m_oMath;
    RtfCharProperty m_oCharProp;
};

// ---- fields, bookmarks, annotations, notes, revisions -------------------------------------------

class RtfFieldInstReader : public RtfAbstractReader, public RtfParagraphPropDestination
{
public:
    explicit RtfFieldInstReader(RtfFieldInst& inst) : m_oFieldInst(inst) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfFieldInst& m_oFieldInst;
};

class RtfFieldReader : public RtfAbstractReader
{
public:
    explicit RtfFieldReader(RtfField& field) : m_oField(field) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfField& m_oField;
};

class RtfBookmarkStartReader : public RtfAbstractReader
{
public:
    explicit RtfBookmarkStartReader(RtfBookmarkStart& bookmark) : m_oBookmark(bookmark) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument&, RtfReader&, std::wstring& text) override { m_oBookmark.m_sName += text; }

private:
    RtfBookmarkStart& m_oBookmark;
};

class RtfBookmarkEndReader : public RtfAbstractReader
{
public:
    explicit RtfBookmarkEndReader(RtfBookmarkEnd& bookmark) : m_oBookmark(bookmark) {}
    void ExecuteText(RtfDocument&, RtfReader&, std::wstring& text) override { m_oBookmark.m_sName += text; }

private:
    RtfBookmarkEnd& m_oBookmark;
};

class RtfAnnotElemReader : public RtfAbstractReader
{
public:
    explicit RtfAnnotElemReader(RtfAnnotElem& element) : m_oElement(element) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument&, RtfReader&, std::wstring& text) override { m_oElement.m_sValue += text; }

private:
    RtfAnnotElem& m_oElement;
};

class RtfAnnotationReader : public RtfAbstractReader
{
public:
    explicit RtfAnnotationReader(RtfAnnotation& annotation) : m_oAnnotation(annotation) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfAnnotation& m_oAnnotation;
    RtfParagraphPropDestination m_oParPropDest;
};

class RtfFootnoteReader : public RtfAbstractReader
{
public:
    explicit RtfFootnoteReader(RtfFootnote& note) : m_oFootnote(note) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;
    void ExecuteText(RtfDocument& document, RtfReader& reader, std::wstring& text) override;
    void ExitReader(RtfDocument& document, RtfReader& reader) override;

private:
    RtfFootnote& m_oFootnote;
    RtfParagraphPropDestination m_oParPropDest;
};

class RtfTrackerChangesReader : public RtfAbstractReader
{
public:
    explicit RtfTrackerChangesReader(std::shared_ptr<RtfCharProperty> target) : m_pCharProp(std::move(target)) {}
    explicit RtfTrackerChangesReader(std::shared_ptr<RtfParagraphProperty> target) : m_pParProp(std::move(target)) {}
    explicit RtfTrackerChangesReader(std::shared_ptr<RtfSectionProperty> target) : m_pSectProp(std::move(target)) {}
    explicit RtfTrackerChangesReader(std::shared_ptr<RtfRowProperty> target) : m_pRowProp(std::move(target)) {}
    bool ExecuteCommand(RtfDocument& document, RtfReader& reader, const RtfKeyword& keyword) override;

private:
    std::shared_ptr<RtfCharProperty> m_pCharProp;
    std::shared_ptr<RtfParagraphProperty> m_pParProp;
    std::shared_ptr<RtfSectionProperty> m_pSectProp;
    std::shared_ptr<RtfRowProperty> m_pRowProp;
    int32_t m_nBorderTarget = 0;
};

// ---- helpers ------------------------------------------------------------------------------------

// Writes bytes to a new file; false when the file cannot be written.
[[nodiscard]] bool WritePictureFile(const std::wstring& path, const uint8_t* bytes, size_t count);
// The picture kind from a file's first bytes (0 when none matches).
int32_t DetectPictureKind(const std::wstring& path);
int32_t DetectPictureKind(const uint8_t* bytes, size_t count);
// Writes the object data to the path: an OLE1 record is unwrapped and its
// native data becomes a compound file (or the package stored in one).
[[nodiscard]] bool SaveOleObjectData(const uint8_t* bytes, size_t count, const std::wstring& path);
// Builds the result of a SYMBOL or HYPERLINK field from its instruction.
void FillFieldResultFromInstruction(RtfField& field, RtfDocument& document, RtfReader& reader,
                                    RtfAbstractReader& fieldReader);
// The value text of a math property.
std::wstring MathPropertyValueText(RtfDocument& document, const std::string& keyword, int32_t parameter);
