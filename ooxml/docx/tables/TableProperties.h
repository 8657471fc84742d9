#pragma once
// The property layer of tables: table properties (w:tblPr) with their
// borders, default cell margins and tracked change; the grid (w:tblGrid) and
// its change; the row-level exceptions (w:tblPrEx) and their change; row
// properties (w:trPr) and cell properties (w:tcPr) with their pieces and
// changes; the conditional formats of table styles (w:tblStylePr).
//
// Every member is optional. The streaming readers take the last of repeated
// children, the DOM readers the first of each name (and check the element's
// own name). The writers write the element with its set members in member
// order (the alphabetical order of the names), wrappers also when nothing is
// set. A set held by a change mark (m_bInChange) neither reads nor writes a
// nested change. Borders and margins read from "w:left" and "w:right" are
// written as "w:start" and "w:end".
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/PropertyHolders.h"
#include "ooxml/docx/tables/TableHolders.h"

namespace OOX::Logic
{
    class CParagraphProperty;
    class CRunProperty;
    class CTblPrChange;
    class CTblGridChange;
    class CTblPrExChange;
    class CTrPrChange;
    class CTcPrChange;

    // The class pattern of the property elements: constructors and the
    // element operations.
#define DOCX_TABLE_ELEMENT_MEMBERS(Name)                                                                               \
public:                                                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr) noexcept;                                                    \
    explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                                  \
    explicit Name(XmlUtils::CXmlNode& oNode);                                                                          \
    Name(const Name& other);                                                                                           \
    Name& operator=(const Name& other);                                                                                \
    ~Name() override;                                                                                                  \
    DOCX_ELEMENT_OPERATIONS()

    // w:tblBorders: bottom, end, insideH, insideV, start, top.
    class CTblBorders : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTblBorders)

        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBottom;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oEnd;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oInsideH;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oInsideV;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oStart;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTop;
    };

    // w:tblCellMar: the default cell margins.
    class CTblCellMar : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTblCellMar)

        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oBottom;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oEnd;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oStart;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTop;
    };

    // w:tblPr.
    class CTableProperty : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTableProperty)

        bool m_bInChange = false;

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oBidiVisual;
        NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
        NSCommon::nullable<ComplexTypes::Word::CShading> m_oShade;
        NSCommon::nullable<CTblBorders> m_oTblBorders;
        NSCommon::nullable<ComplexTypes::Word::String> m_oTblCaption;
        NSCommon::nullable<CTblCellMar> m_oTblCellMar;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
        NSCommon::nullable<ComplexTypes::Word::String> m_oTblDescription;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblInd;
        NSCommon::nullable<ComplexTypes::Word::CTblLayoutType> m_oTblLayout;
        NSCommon::nullable<ComplexTypes::Word::CTblLook> m_oTblLook;
        NSCommon::nullable<ComplexTypes::Word::CTblOverlap> m_oTblOverlap;
        NSCommon::nullable<ComplexTypes::Word::CTblPPr> m_oTblpPr;
        NSCommon::nullable<CTblPrChange> m_oTblPrChange;
        NSCommon::nullable<ComplexTypes::Word::String> m_oTblStyle;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oTblStyleColBandSize;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oTblStyleRowBandSize;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblW;
    };

    // w:tblGrid: the change (written first) and the columns in document
    // order; reading appends to the columns held.
    class CTblGrid : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTblGrid)

        bool m_bInChange = false;
        NSCommon::nullable<CTblGridChange> m_oTblGridChange;
        COwnedList<ComplexTypes::Word::CTblGridCol> m_arrGridCol;
    };

    // w:tblPrEx: the table properties a row overrides.
    class CTblPrEx : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTblPrEx)

        bool m_bInChange = false;

        NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
        NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
        NSCommon::nullable<CTblBorders> m_oTblBorders;
        NSCommon::nullable<CTblCellMar> m_oTblCellMar;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblInd;
        NSCommon::nullable<ComplexTypes::Word::CTblLayoutType> m_oTblLayout;
        NSCommon::nullable<ComplexTypes::Word::CTblLook> m_oTblLook;
        NSCommon::nullable<CTblPrExChange> m_oTblPrExChange;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblW;
    };

    // w:trPr.
    class CTableRowProperties : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTableRowProperties)

        bool m_bInChange = false;

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oCantSplit;
        NSCommon::nullable<ComplexTypes::Word::CCnf> m_oCnfStyle;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oDel;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oDivId;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oGridAfter;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oGridBefore;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oHidden;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oIns;
        NSCommon::nullable<ComplexTypes::Word::CJcTable> m_oJc;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTblCellSpacing;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oTblHeader;
        NSCommon::nullable<ComplexTypes::Word::CHeight> m_oTrHeight;
        NSCommon::nullable<CTrPrChange> m_oTrPrChange;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oWAfter;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oWBefore;
    };

    // w:tcBorders: "w:left" and "w:right" fill start and end only while
    // these are unset.
    class CTcBorders : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTcBorders)

        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oBottom;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oEnd;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oInsideH;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oInsideV;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oStart;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTL2BR;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTop;
        NSCommon::nullable<ComplexTypes::Word::CBorder> m_oTR2BL;
    };

    // w:tcMar: as the cell borders.
    class CTcMar : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTcMar)

        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oBottom;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oEnd;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oStart;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTop;
    };

    // w:headers: the header cells a cell refers to; reading appends.
    class CHeaders : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CHeaders)

        COwnedList<ComplexTypes::Word::String> m_arrHeaders;
    };

    // w:tcPr. The older names "w:hmerge" and "w:vmerge" fill the merges: the
    // DOM reader prefers them, the streaming reader takes the later child.
    class CTableCellProperties : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTableCellProperties)

        bool m_bInChange = false;

        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oCellDel;
        NSCommon::nullable<ComplexTypes::Word::CTrackChange> m_oCellIns;
        NSCommon::nullable<ComplexTypes::Word::CCellMergeTrackChange> m_oCellMerge;
        NSCommon::nullable<ComplexTypes::Word::CCnf> m_oCnfStyle;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oGridSpan;
        NSCommon::nullable<CHeaders> m_oHeaders;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oHideMark;
        NSCommon::nullable<ComplexTypes::Word::CHMerge> m_oHMerge;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oNoWrap;
        NSCommon::nullable<ComplexTypes::Word::CShading> m_oShd;
        NSCommon::nullable<CTcBorders> m_oTcBorders;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_oTcFitText;
        NSCommon::nullable<CTcMar> m_oTcMar;
        NSCommon::nullable<CTcPrChange> m_oTcPrChange;
        NSCommon::nullable<ComplexTypes::Word::CTblWidth> m_oTcW;
        NSCommon::nullable<ComplexTypes::Word::CTextDirection> m_oTextDirection;
        NSCommon::nullable<ComplexTypes::Word::CVerticalJc> m_oVAlign;
        NSCommon::nullable<ComplexTypes::Word::CVMerge> m_oVMerge;
    };

    // w:tblStylePr: the formatting a table style gives one region of a
    // table; written "<w:tblStylePr w:type=..." (when the type is set), the
    // paragraph, run, table, cell and row properties, "</w:tblStylePr>".
    class CTableStyleProperties : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTableStyleProperties)
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CTblStyleOverrideType<12>> m_oType;
        NSCommon::nullable<CParagraphProperty> m_oParPr;
        NSCommon::nullable<CRunProperty> m_oRunPr;
        NSCommon::nullable<CTableProperty> m_oTblPr;
        NSCommon::nullable<CTableCellProperties> m_oTcPr;
        NSCommon::nullable<CTableRowProperties> m_oTrPr;
    };

    // The tracked changes of the property sets: the revision attributes
    // ("w:author", "w:date", "w:id", "qsuserid", written in that order) and
    // the set before the change, created with m_bInChange by both reading
    // constructors (so always held after reading).
#define DOCX_PROPERTY_CHANGE_CLASS(Name, TProps, Member)                                                               \
    class Name : public WritingElement                                                                                 \
    {                                                                                                                  \
        DOCX_TABLE_ELEMENT_MEMBERS(Name)                                                                               \
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);                                                        \
                                                                                                                       \
        NSCommon::nullable<std::wstring> m_sAuthor;                                                                    \
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;                                                            \
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;                                                      \
        NSCommon::nullable<std::wstring> m_sUserId;                                                                    \
        NSCommon::nullable<TProps> Member;                                                                             \
    };
    DOCX_PROPERTY_CHANGE_CLASS(CTblPrChange, CTableProperty, m_pTblPr)
    DOCX_PROPERTY_CHANGE_CLASS(CTblPrExChange, CTblPrEx, m_pTblPrEx)
    DOCX_PROPERTY_CHANGE_CLASS(CTrPrChange, CTableRowProperties, m_pTrPr)
    DOCX_PROPERTY_CHANGE_CLASS(CTcPrChange, CTableCellProperties, m_pTcPr)
#undef DOCX_PROPERTY_CHANGE_CLASS

    // w:tblGridChange: "w:id" and the grid before the change (always held).
    class CTblGridChange : public WritingElement
    {
        DOCX_TABLE_ELEMENT_MEMBERS(CTblGridChange)
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<CTblGrid> m_oTblGrid;
    };

#undef DOCX_TABLE_ELEMENT_MEMBERS
}
