#pragma once
// The attribute holders of section properties: page size and margins, page
// border lines, text columns, line and page numbering, the document grid,
// the paper trays, header and footer references, the section break type and
// the restart of note numbering. They follow ComplexTypes_Word.h (four
// constructors, ReadNode, ToXmlText giving the attribute text, ReadStream);
// the owner writes the element name.
#include <string>

#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"
#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"

namespace ComplexTypes::Word
{
    // w:pgSz, written "w:code", "w:h", "w:orient", "w:w".
    class CPageSz : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CPageSz)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oCode;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oH;
        NSCommon::nullable<SimpleTypes::CPageOrientation<1>> m_oOrient;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oW;
    };

    // w:pgMar: the top and bottom keep their sign.
    class CPageMar : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CPageMar)

        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oBottom;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oFooter;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oGutter;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oHeader;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oLeft;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oRight;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oTop;
    };

    // w:left and w:right of w:pgBorders: a border line with a relationship
    // id; "w:frame" and "w:shadow" are written "1" or "0".
    class CPageBorder : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CPageBorder)

        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oColor;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFrame;
        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oShadow;
        NSCommon::nullable<SimpleTypes::CPointMeasure<0>> m_oSpace;
        NSCommon::nullable<SimpleTypes::CEighthPointMeasure<0>> m_oSz;
        NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
        NSCommon::nullable<SimpleTypes::CBorder<-1>> m_oVal;
    };

    // w:top of w:pgBorders: with the two corner art references.
    class CTopPageBorder : public CPageBorder
    {
    public:
        CTopPageBorder() = default;
        CTopPageBorder(const CTopPageBorder&) = default;
        CTopPageBorder& operator=(const CTopPageBorder&) = default;
        explicit CTopPageBorder(XmlUtils::CXmlNode& oNode);
        explicit CTopPageBorder(XmlUtils::CXmlLiteReader& oReader);
        ~CTopPageBorder() override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oTopLeft;
        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oTopRight;
    };

    // w:bottom of w:pgBorders: the corner references are written first.
    class CBottomPageBorder : public CPageBorder
    {
    public:
        CBottomPageBorder() = default;
        CBottomPageBorder(const CBottomPageBorder&) = default;
        CBottomPageBorder& operator=(const CBottomPageBorder&) = default;
        explicit CBottomPageBorder(XmlUtils::CXmlNode& oNode);
        explicit CBottomPageBorder(XmlUtils::CXmlLiteReader& oReader);
        ~CBottomPageBorder() override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oBottomLeft;
        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oBottomRight;
    };

    // w:col: written "w:w", then "w:space", both as whole twips.
    class CColumn : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CColumn)

        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oSpace;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oW;
    };

    // w:lnNumType.
    class CLineNumber : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CLineNumber)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oCountBy;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oDistance;
        NSCommon::nullable<SimpleTypes::CLineNumberRestart<1>> m_oRestart;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oStart;
    };

    // w:pgNumType.
    class CPageNumber : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CPageNumber)

        NSCommon::nullable<SimpleTypes::CChapterSep<0>> m_oChapSep;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oChapStyle;
        NSCommon::nullable<SimpleTypes::CNumberFormat<48>> m_oFmt;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oStart;
    };

    // w:docGrid.
    class CDocGrid : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CDocGrid)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oCharSpace;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oLinePitch;
        NSCommon::nullable<SimpleTypes::CDocGrid<0>> m_oType;
    };

    // w:paperSrc.
    class CPaperSource : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CPaperSource)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oFirst;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oOther;
    };

    // w:headerReference and w:footerReference: "r:id", then "w:type".
    class CHdrFtrRef : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CHdrFtrRef)

        NSCommon::nullable<SimpleTypes::CRelationshipId> m_oId;
        NSCommon::nullable<SimpleTypes::CHdrFtr<0>> m_oType;
    };

#define DOCX_SECTION_VALUE_HOLDER(Name, ValueType)                                                                     \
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
    // w:type of a section: the break before it.
    DOCX_SECTION_VALUE_HOLDER(CSectType, SimpleTypes::CSectionMark<3>)
    // w:numRestart of note properties.
    DOCX_SECTION_VALUE_HOLDER(CNumRestart, SimpleTypes::CRestartNumber<0>)
#undef DOCX_SECTION_VALUE_HOLDER
}
