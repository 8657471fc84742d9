#pragma once
// The page settings of a section that are elements of their own: the page
// borders (w:pgBorders) and the text columns (w:cols), and the note
// properties of a section (w:footnotePr, w:endnotePr).
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/PropertyHolders.h"
#include "ooxml/docx/sections/SectionHolders.h"

namespace OOX::Logic
{
    // w:pgBorders: written "<w:pgBorders ", the set attributes, ">", the
    // borders bottom, left, right, top, "</w:pgBorders>".
    class CPageBorders : public WritingElement
    {
    public:
        CPageBorders() noexcept : WritingElement(nullptr) {}
        explicit CPageBorders(XmlUtils::CXmlLiteReader& oReader);
        explicit CPageBorders(XmlUtils::CXmlNode& oNode);
        CPageBorders(const CPageBorders&) = default;
        CPageBorders& operator=(const CPageBorders&) = default;
        ~CPageBorders() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CPageBorderDisplay<0>> m_oDisplay;
        NSCommon::nullable<SimpleTypes::CPageBorderOffset<0>> m_oOffsetFrom;
        NSCommon::nullable<SimpleTypes::CPageBorderZOrder<0>> m_oZOrder;
        NSCommon::nullable<ComplexTypes::Word::CBottomPageBorder> m_oBottom;
        NSCommon::nullable<ComplexTypes::Word::CPageBorder> m_oLeft;
        NSCommon::nullable<ComplexTypes::Word::CPageBorder> m_oRight;
        NSCommon::nullable<ComplexTypes::Word::CTopPageBorder> m_oTop;
    };

    // w:cols: written "<w:cols ", "w:num", "w:sep" ("1"/"0"), "w:space" (whole
    // twips), "w:equalWidth" ("1"/"0"), ">", the columns, "</w:cols>".
    // Reading appends to the columns held.
    class CColumns : public WritingElement
    {
    public:
        CColumns() noexcept : WritingElement(nullptr) {}
        explicit CColumns(XmlUtils::CXmlLiteReader& oReader);
        explicit CColumns(XmlUtils::CXmlNode& oNode);
        CColumns(const CColumns&) = default;
        CColumns& operator=(const CColumns&) = default;
        ~CColumns() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oEqualWidth;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oNum;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oSep;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oSpace;
        COwnedList<ComplexTypes::Word::CColumn> m_arrColumns;
    };

    // w:footnotePr and w:endnotePr of a section: format, restart, start and
    // position, written in that order.
    template<class TPos>
    class CNoteProps : public WritingElement
    {
    public:
        CNoteProps() noexcept : WritingElement(nullptr) {}
        CNoteProps(const CNoteProps&) = default;
        CNoteProps& operator=(const CNoteProps&) = default;

        NSCommon::nullable<ComplexTypes::Word::CNumFmt> m_oNumFmt;
        NSCommon::nullable<ComplexTypes::Word::CNumRestart> m_oNumRestart;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumStart;
        NSCommon::nullable<TPos> m_oPos;
    };

#define DOCX_NOTE_PROPS_CLASS(Name, TPos)                                                                              \
    class Name : public CNoteProps<TPos>                                                                               \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() noexcept = default;                                                                                     \
        explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                              \
        explicit Name(XmlUtils::CXmlNode& oNode);                                                                      \
        Name(const Name&) = default;                                                                                   \
        Name& operator=(const Name&) = default;                                                                        \
        ~Name() override;                                                                                              \
        DOCX_ELEMENT_OPERATIONS()                                                                                      \
    };
    DOCX_NOTE_PROPS_CLASS(CFtnProps, ComplexTypes::Word::CFtnPos)
    DOCX_NOTE_PROPS_CLASS(CEdnProps, ComplexTypes::Word::CEdnPos)
#undef DOCX_NOTE_PROPS_CLASS
}
