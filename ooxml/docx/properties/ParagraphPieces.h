#pragma once
// Pieces of paragraph properties that are elements of their own: the
// paragraph borders (w:pBdr), the custom tab stops (w:tabs) and the numbering
// reference (w:numPr, also read from the older w:listPr).
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/PropertyHolders.h"

namespace OOX::Logic
{
    // w:pBdr: six borders, written bar, between, bottom, left, right, top.
    class CPBdr : public WritingElement
    {
    public:
        CPBdr() noexcept : WritingElement(nullptr) {}
        explicit CPBdr(XmlUtils::CXmlLiteReader& oReader);
        explicit CPBdr(XmlUtils::CXmlNode& oNode);
        CPBdr(const CPBdr&) = default;
        CPBdr& operator=(const CPBdr&) = default;
        ~CPBdr() override;
        DOCX_ELEMENT_OPERATIONS()
        // Border by border, the current side's whole border where it has one,
        // else the previous side's.
        static CPBdr Merge(const CPBdr& oPrev, const CPBdr& oCurrent);

        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBar;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBetween;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBottom;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oLeft;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oRight;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTop;
    };

    // w:tabs: the tab stops in document order; reading appends to the stops
    // held. A copy has no document.
    class CTabs : public WritingElement
    {
    public:
        CTabs() noexcept : WritingElement(nullptr) {}
        explicit CTabs(XmlUtils::CXmlLiteReader& oReader);
        explicit CTabs(XmlUtils::CXmlNode& oNode);
        CTabs(const CTabs& other) : WritingElement(nullptr), m_arrTabs(other.m_arrTabs) {}
        CTabs& operator=(const CTabs& other)
        {
            m_arrTabs = other.m_arrTabs;
            return *this;
        }
        ~CTabs() override;
        DOCX_ELEMENT_OPERATIONS()

        COwnedList<ComplexTypes::Word::CTabStop> m_arrTabs;
    };

    // w:numPr: list level, insertion mark and numbering instance ("w:ilfo"
    // of the older form fills the instance); always written as w:numPr with
    // w:ilvl, w:ins, w:numId.
    class CNumPr : public WritingElement
    {
    public:
        CNumPr() noexcept : WritingElement(nullptr) {}
        explicit CNumPr(XmlUtils::CXmlLiteReader& oReader);
        explicit CNumPr(XmlUtils::CXmlNode& oNode);
        CNumPr(const CNumPr&) = default;
        CNumPr& operator=(const CNumPr&) = default;
        ~CNumPr() override;
        DOCX_ELEMENT_OPERATIONS()

        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oIlvl;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumID;
    };
}
