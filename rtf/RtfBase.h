#pragma once
// What every part of the RTF model, reader and writers shares: the "not set"
// value of the model's integers, the element base classes and their
// containers, the record handed to the writers (RtfWriteState) and the one
// enumeration of what a writer is writing (RenderTarget).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// An integer property of the model that holds this value is not set: merges
// skip it and writers write nothing for it.
constexpr int32_t RtfUndefined = INT32_MIN;
constexpr bool IsSet(int32_t value) { return value != RtfUndefined; }

class RtfDocument;
class OOXPackageWriter;
class OOXRelsWriter;
class RtfDocumentWriter;

// What a writer is writing: the context in which an element renders itself.
// One enumeration serves both writers; the numbers are internal.
enum RenderTarget : int32_t
{
    RT_Body = 0,
    RT_FieldCode = 1,
    RT_ParagraphContent = 2,
    RT_FieldInstruction = 3,
    RT_RunContent = 4,
    RT_Math = 5,
    RT_TableStyleCondition = 6,
    RT_FontTable = 7,
    RT_MajorThemeFont = 10,
    RT_MinorThemeFont = 11,
    RT_CoreProperties = 12,
    RT_AppProperties = 13,
    RT_ColorValue = 14,
    RT_ColorText = 15,
    RT_ColorAttributes = 16,
    RT_Numbering = 17,
    RT_Styles = 18,
    RT_BorderAttributes = 19,
    RT_NamedBorder = 20,
    RT_PictureBullet = 22,
    RT_Background = 23,
    RT_FirstSection = 24,
    RT_OleInShape = 25,
    RT_OldListAbstract = 26,
    RT_OldListNumbering = 27,
    RT_CommentContent = 28,
    // RTF output only.
    RT_PlainItems = 40,  // a paragraph writes its items, a run its text
    RT_PlainText = 41,   // the plain text of content (runs' texts)
    RT_Nested = 42,      // content inside a cell or a math element
    RT_ColorTable = 43,  // a colour writes its colour-table entry
    RT_TableStyle = 44   // table and row properties inside a table style
};

// The record handed to every WriteRtf and WriteDocxXml. Writers take it by
// reference and copy it when they change a member for their children.
struct RtfWriteState
{
    OOXPackageWriter* m_pWriter = nullptr;      // the DOCX package writer
    RtfDocumentWriter* m_pRtfWriter = nullptr;  // the RTF document writer
    RtfDocument* m_pDocument = nullptr;
    OOXRelsWriter* m_pRels = nullptr;  // relationships of the part being written
    int32_t m_nType = RT_Body;         // RenderTarget
    int32_t m_nShapeId = RtfUndefined;
    int32_t m_nOption = 1;
    std::wstring m_sValue;

    RtfWriteState WithType(int32_t type) const
    {
        RtfWriteState copy = *this;
        copy.m_nType = type;
        return copy;
    }
};

// Element kinds answered by ElementKind.
enum RtfElementKind : int32_t
{
    TYPE_UNKNOWN = 0,
    TYPE_RTF_PARAGRAPH = 2,
    TYPE_RTF_BOOKMARKSTART = 3,
    TYPE_RTF_BOOKMARKEND = 4,
    TYPE_RTF_CHAR = 5,
    TYPE_RTF_FIELD = 6,
    TYPE_RTF_PICTURE = 8,
    TYPE_RTF_PROPERTY_DOCUMENT = 9,
    TYPE_RTF_PROPERTY_SECTION = 10,
    TYPE_RTF_FONT = 11,
    TYPE_RTF_PROPERTY_STYLE_CHAR = 21,
    TYPE_RTF_PROPERTY_STYLE_PARAGRAPH = 22,
    TYPE_RTF_SECTION = 23,
    TYPE_RTF_TABLE = 24,
    TYPE_RTF_TABLE_CELL = 25,
    TYPE_RTF_PROPERTY_CHAR = 26,
    TYPE_RTF_PROPERTY_STYLE = 27,
    TYPE_RTF_TABLE_ROW = 28,
    TYPE_RTF_OLE = 29,
    TYPE_RTF_FOOTNOTE = 30,
    TYPE_RTF_ANNOTELEM = 33,
    TYPE_RTF_ANNOTATION = 34
};

class IDocumentElement
{
public:
    virtual ~IDocumentElement() = default;
    virtual int32_t ElementKind() const { return TYPE_UNKNOWN; }
    virtual bool IsValid() { return true; }
    virtual std::wstring WriteRtf(const RtfWriteState&) { return std::wstring(); }
    virtual std::wstring WriteDocxXml(const RtfWriteState&) { return std::wstring(); }
};

class IRenderableProperty : public IDocumentElement
{
public:
    virtual void SetDefault() = 0;
    virtual void SetDefaultRtf() { SetDefault(); }
    virtual void SetDefaultOOX() { SetDefault(); }
};

// Paragraphs and tables.
class ITextItem : public IDocumentElement
{
};

using RtfElementPtr = std::shared_ptr<IDocumentElement>;
using RtfTextItemPtr = std::shared_ptr<ITextItem>;

// An ordered, growable list; AddItem answers the new item's index.
template<class T>
class ItemContainer
{
public:
    int AddItem(const T& item)
    {
        m_aArray.push_back(item);
        return static_cast<int>(m_aArray.size()) - 1;
    }
    int AddItem(T&& item)
    {
        m_aArray.push_back(std::move(item));
        return static_cast<int>(m_aArray.size()) - 1;
    }
    // -1 appends; 0 to count inserts before that index; other indexes do nothing.
    void InsertItem(const T& item, int index = -1)
    {
        if (index == -1 || index == GetCount())
            m_aArray.push_back(item);
        else if (index >= 0 && index < GetCount())
            m_aArray.insert(m_aArray.begin() + index, item);
    }
    // -1 removes the last item; 0 to count - 1 that item; others nothing.
    void RemoveItem(int index = -1)
    {
        if (index == -1)
        {
            if (!m_aArray.empty()) m_aArray.pop_back();
        }
        else if (index >= 0 && index < GetCount())
            m_aArray.erase(m_aArray.begin() + index);
    }
    int GetCount() const { return static_cast<int>(m_aArray.size()); }
    bool GetItem(T& out, int index) const
    {
        if (index < 0 || index >= GetCount()) return false;
        out = m_aArray[index];
        return true;
    }
    T& operator[](int index) { return m_aArray[index]; }
    const T& operator[](int index) const { return m_aArray[index]; }
    void clear() { m_aArray.clear(); }

    std::vector<T> m_aArray;
};
