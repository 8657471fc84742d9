#pragma once
// The run-content leaves: what a run holds besides its properties. Text and
// field instructions (live and deleted), breaks, symbols, positional tabs,
// note and comment references, and the leaves without fields (hyphens, date
// parts, note separators and marks, the rendered page break, ruby).
//
// Text is held as plain characters (references resolved) and escaped when it
// is written, whoever built it.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX::Logic
{
    // Reads the first "xml:space" attribute of the element the reader stands
    // on into target (replacing what it held); other attributes are passed
    // over; the reader is moved back to the element.
    void ReadXmlSpaceAttribute(XmlUtils::CXmlLiteReader& oReader,
                               NSCommon::nullable<SimpleTypes::CXmlSpace<0>>& oTarget);

    // The four text leaves (w:t, w:delText, w:instrText, w:delInstrText):
    // xml:space and the text. Reading takes the first "xml:space" and the
    // element's text content (nothing is trimmed); writing gives the start tag
    // (with xml:space when it is held), the escaped text and the end tag.
    class CTextElementBase : public WritingElement
    {
    public:
        explicit CTextElementBase(OOX::Document* pMainDocument) noexcept : WritingElement(pMainDocument) {}
        CTextElementBase(const CTextElementBase&) = delete;
        CTextElementBase& operator=(const CTextElementBase&) = delete;
        ~CTextElementBase() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader) { ReadXmlSpaceAttribute(oReader, m_oSpace); }

        NSCommon::nullable<SimpleTypes::CXmlSpace<0>> m_oSpace;
        std::wstring m_sText;

    protected:
        void AppendTagged(std::wstring& sOut, std::wstring_view sName) const;
    };

#define DOCX_TEXT_LEAF_CLASS(Name)                                                                                     \
    class Name : public CTextElementBase                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : CTextElementBase(pMainDocument) {}            \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) : CTextElementBase(nullptr) { ReadStream(oReader); }          \
        explicit Name(XmlUtils::CXmlNode& oNode) : CTextElementBase(nullptr) { ReadNode(oNode); }                      \
        void AppendXmlText(std::wstring& sOut) const override;                                                         \
        OOX::EElementType ElementKind() const override;                                                                \
    };
    DOCX_TEXT_LEAF_CLASS(CText)
    DOCX_TEXT_LEAF_CLASS(CDelText)
    DOCX_TEXT_LEAF_CLASS(CInstrText)
    DOCX_TEXT_LEAF_CLASS(CDelInstrText)
#undef DOCX_TEXT_LEAF_CLASS

    // w:br: the type is always written, the clear value only for a
    // text-wrapping break.
    class CBr : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CBr)
        ~CBr() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        SimpleTypes::CBrClear<2> m_oClear;
        SimpleTypes::CBrType<2> m_oType;
    };

    // w:sym: a character code (four hexadecimal digits) and a font name.
    class CSym : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CSym)
        ~CSym() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CShortHexNumber<0>> m_oChar;
        NSCommon::nullable<std::wstring> m_sFont;
    };

    // w:ptab: a positional tab.
    class CPTab : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CPTab)
        ~CPTab() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CPTabAlignment<1>> m_oAlignment;
        NSCommon::nullable<SimpleTypes::CPTabLeader<3>> m_oLeader;
        NSCommon::nullable<SimpleTypes::CPTabRelativeTo<0>> m_oRelativeTo;
    };

    // w:footnoteReference and w:endnoteReference: the custom-mark flag
    // (written "1" or "0") and the note id.
#define DOCX_NOTE_REFERENCE_CLASS(Name)                                                                                \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        DOCX_ELEMENT_CONSTRUCTORS(Name)                                                                                \
        ~Name() override;                                                                                              \
        DOCX_ELEMENT_OPERATIONS()                                                                                      \
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);                                                        \
                                                                                                                       \
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oCustomMarkFollows;                                               \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;                                                      \
    };
    DOCX_NOTE_REFERENCE_CLASS(CFootnoteReference)
    DOCX_NOTE_REFERENCE_CLASS(CEndnoteReference)
#undef DOCX_NOTE_REFERENCE_CLASS

    // w:commentReference: the comment id.
    class CCommentReference : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CCommentReference)
        ~CCommentReference() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
    };

    // Leaves without fields: reading passes over the element's content,
    // writing gives a fixed empty element ("<w:cr />" ...). A ruby keeps
    // nothing of its content.
#define DOCX_EMPTY_LEAF_CLASS(Name)                                                                                    \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
    public:                                                                                                            \
        DOCX_ELEMENT_CONSTRUCTORS(Name)                                                                                \
        ~Name() override;                                                                                              \
        DOCX_ELEMENT_OPERATIONS()                                                                                      \
    };
    DOCX_EMPTY_LEAF_CLASS(CCr)
    DOCX_EMPTY_LEAF_CLASS(CNoBreakHyphen)
    DOCX_EMPTY_LEAF_CLASS(CSoftHyphen)
    DOCX_EMPTY_LEAF_CLASS(CDayLong)
    DOCX_EMPTY_LEAF_CLASS(CDayShort)
    DOCX_EMPTY_LEAF_CLASS(CMonthLong)
    DOCX_EMPTY_LEAF_CLASS(CMonthShort)
    DOCX_EMPTY_LEAF_CLASS(CYearLong)
    DOCX_EMPTY_LEAF_CLASS(CYearShort)
    DOCX_EMPTY_LEAF_CLASS(CFootnoteRef)
    DOCX_EMPTY_LEAF_CLASS(CEndnoteRef)
    DOCX_EMPTY_LEAF_CLASS(CAnnotationRef)
    DOCX_EMPTY_LEAF_CLASS(CSeparator)
    DOCX_EMPTY_LEAF_CLASS(CContinuationSeparator)
    DOCX_EMPTY_LEAF_CLASS(CLastRenderedPageBreak)
    DOCX_EMPTY_LEAF_CLASS(CRuby)
#undef DOCX_EMPTY_LEAF_CLASS
}
