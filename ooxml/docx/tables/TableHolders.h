#pragma once
// The attribute holders of the table layer beside those of the simple-type
// layer (widths, alignment, layout): the look flags of a table style, the
// position of a floating table, the overlap rule, the row height, the
// horizontal and vertical cell merges and the grid column width. They follow
// ComplexTypes_Word.h; the owner writes the element name.
#include <string>

#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "ooxml/simpletypes/SimpleTypes_SharedKeywords.h"

namespace ComplexTypes::Word
{
    // w:tblLook: six flags and the mask "w:val", held side by side.
    class CTblLook : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CTblLook)
        // The mask when "w:val" is set; otherwise the bits of the flags that
        // are set and on (0x0020 first row, 0x0040 last row, 0x0080 first
        // column, 0x0100 last column, 0x0200 no horizontal banding, 0x0400 no
        // vertical banding).
        int GetValue() const;

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFirstColumn;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFirstRow;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLastColumn;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLastRow;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oNoHBand;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oNoVBand;
        NSCommon::nullable<SimpleTypes::CShortHexNumber<0>> m_oVal;
    };

    // w:tblpPr: both readers end with NormalizePosition.
    class CTblPPr : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CTblPPr)
        // Fills the anchors and turns the special negative offsets into
        // alignments: horizontally 0, -4, -8, -12, -16 twips give left,
        // center, right, inside, outside; vertically 0 anchors to the text
        // and -4, -8, -12, -16, -20 give top, center, bottom, inside,
        // outside. Only where the alignment is not given.
        void NormalizePosition();

        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oBottomFromText;
        NSCommon::nullable<SimpleTypes::CHAnchor<2>> m_oHorzAnchor;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oLeftFromText;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oRightFromText;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oTblpX;
        NSCommon::nullable<SimpleTypes::CXAlign<2>> m_oTblpXSpec;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oTblpY;
        NSCommon::nullable<SimpleTypes::CYAlign<5>> m_oTblpYSpec;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oTopFromText;
        NSCommon::nullable<SimpleTypes::CVAnchor<2>> m_oVertAnchor;
    };

    // w:trHeight: "w:hRule", then "w:val".
    class CHeight : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CHeight)

        NSCommon::nullable<SimpleTypes::CHeightRule<1>> m_oHRule;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oVal;
    };

    // w:gridCol: "w:w".
    class CTblGridCol : public CValueHolder<SimpleTypes::CTwipsMeasure>
    {
    public:
        CTblGridCol() = default;
        CTblGridCol(const CTblGridCol&) = default;
        CTblGridCol& operator=(const CTblGridCol&) = default;
        explicit CTblGridCol(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        explicit CTblGridCol(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        ~CTblGridCol() override = default;

    protected:
        const wchar_t* AttributeName() const override { return L"w:w"; }
    };

#define DOCX_TABLE_VALUE_HOLDER(Name, ValueType)                                                                       \
    class Name : public CValueHolder<ValueType>                                                                        \
    {                                                                                                                  \
    public:                                                                                                            \
        Name() = default;                                                                                              \
        Name(const Name&) = default;                                                                                   \
        Name& operator=(const Name&) = default;                                                                        \
        explicit Name(XmlUtils::CXmlNode& oNode) { this->ReadNode(oNode); }                                            \
        explicit Name(XmlUtils::CXmlLiteReader& oReader) { this->ReadStream(oReader); }                                \
        ~Name() override = default;                                                                                    \
    };
    // w:tblOverlap.
    DOCX_TABLE_VALUE_HOLDER(CTblOverlap, SimpleTypes::CTblOverlap<2>)
    // w:hMerge and w:vMerge: without "w:val" the merge is present and its
    // value unset.
    DOCX_TABLE_VALUE_HOLDER(CHMerge, SimpleTypes::CMerge<0>)
    DOCX_TABLE_VALUE_HOLDER(CVMerge, SimpleTypes::CMerge<0>)
#undef DOCX_TABLE_VALUE_HOLDER
}
