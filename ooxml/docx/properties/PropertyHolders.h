#pragma once
// The attribute holders of run and paragraph properties beside those of the
// simple-type layer and of the body model: shading, fonts, underline, East
// Asian layout, frame, spacing, indentation, tab stops, and the one-value
// holders of run and paragraph properties, number formats, fitted text, the
// browser optimisation, the empty element and the relationship reference.
//
// They follow ComplexTypes_Word.h: four constructors, ReadNode, ToXmlText
// (the attribute text: name="value" and a blank for every set member in
// member order, texts escaped), ReadStream (LoadAttributes, then a skip to the
// element's end). The owner writes "<", the element name, a blank, that text
// and "/>".
#include <string>

#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "ooxml/simpletypes/SimpleTypes_SharedKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"

namespace ComplexTypes::Word
{
    // w:shd: pattern, colours and theme colours of a shading.
    class CShading final : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CShading)
        void AppendXmlText(std::wstring& sOut) const override;

        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oColor;
        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oFill;
        NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
        NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeFill;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeFillShade;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeFillTint;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
        NSCommon::nullable<SimpleTypes::CShd<30>> m_oVal;
    };

    // w:rFonts: the font of each script class, their theme fonts and the hint.
    // The complex-script theme attribute is "w:cstheme" (lower case).
    class CFonts final : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CFonts)
        void AppendXmlText(std::wstring& sOut) const override;

        NSCommon::nullable<std::wstring> m_sAscii;
        NSCommon::nullable<SimpleTypes::CTheme<0>> m_oAsciiTheme;
        NSCommon::nullable<std::wstring> m_sCs;
        NSCommon::nullable<SimpleTypes::CTheme<0>> m_oCsTheme;
        NSCommon::nullable<std::wstring> m_sEastAsia;
        NSCommon::nullable<SimpleTypes::CTheme<0>> m_oEastAsiaTheme;
        NSCommon::nullable<std::wstring> m_sHAnsi;
        NSCommon::nullable<SimpleTypes::CTheme<0>> m_oHAnsiTheme;
        NSCommon::nullable<SimpleTypes::CHint<1>> m_oHint;
    };

    // w:u: underline style and colour.
    class CUnderline final : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CUnderline)
        void AppendXmlText(std::wstring& sOut) const override;

        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oColor;
        NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
        NSCommon::nullable<SimpleTypes::CUnderline<11>> m_oVal;
    };

    // w:eastAsianLayout: two lines in one, horizontal in vertical text.
    class CEastAsianLayout : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CEastAsianLayout)

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oCombine;
        NSCommon::nullable<SimpleTypes::CCombineBrackets<2>> m_oCombineBrackets;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oID;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oVert;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oVertCompress;
    };

    // w:framePr: text frame and drop cap.
    class CFramePr : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CFramePr)

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oAnchorLock;
        NSCommon::nullable<SimpleTypes::CDropCap<0>> m_oDropCap;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oH;
        NSCommon::nullable<SimpleTypes::CHAnchor<2>> m_oHAnchor;
        NSCommon::nullable<SimpleTypes::CHeightRule<1>> m_oHRule;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oHSpace;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oLines;
        NSCommon::nullable<SimpleTypes::CVAnchor<2>> m_oVAnchor;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oVSpace;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oW;
        NSCommon::nullable<SimpleTypes::CWrap<1>> m_oWrap;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oX;
        NSCommon::nullable<SimpleTypes::CXAlign<2>> m_oXAlign;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oY;
        NSCommon::nullable<SimpleTypes::CYAlign<5>> m_oYAlign;
    };

    // w:spacing of a paragraph.
    class CSpacing final : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CSpacing)
        void AppendXmlText(std::wstring& sOut) const override;
        // Attribute by attribute, the current side's value where it has one,
        // else the previous side's.
        static CSpacing Merge(const CSpacing& oPrev, const CSpacing& oCurrent);

        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oAfter;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oAfterAutospacing;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oAfterLines;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oBefore;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oBeforeAutospacing;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oBeforeLines;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oLine;
        NSCommon::nullable<SimpleTypes::CLineSpacingRule<1>> m_oLineRule;
    };

    // w:ind. "w:left", "w:right" and their character forms fill the start and
    // end members: the streaming reader takes whichever comes later, the DOM
    // reader takes them only where the logical name is absent. Written with
    // the logical names only.
    class CInd : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CInd)
        static CInd Merge(const CInd& oPrev, const CInd& oCurrent);

        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oEnd;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oEndChars;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oFirstLine;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oFirstLineChars;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oHanging;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oHangingChars;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oStart;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oStartChars;
    };

    // One custom tab stop (w:tab of w:tabs).
    class CTabStop : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CTabStop)

        NSCommon::nullable<SimpleTypes::CTabTlc<4>> m_oLeader;
        NSCommon::nullable<SimpleTypes::CSignedTwipsMeasure> m_oPos;
        NSCommon::nullable<SimpleTypes::CTabJc<8>> m_oVal;
    };

    // w:numFmt of note properties and numbering levels: "w:format", then
    // "w:val".
    class CNumFmt : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CNumFmt)

        NSCommon::nullable<std::wstring> m_sFormat;
        NSCommon::nullable<SimpleTypes::CNumberFormat<48>> m_oVal;
    };

    // w:fitText: "w:id", then the width "w:val".
    class CFitText : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CFitText)

        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oID;
        NSCommon::nullable<SimpleTypes::CTwipsMeasure> m_oVal;
    };

    // w:optimizeForBrowser of the web settings: written "w:val", then
    // "w:target".
    class COptimizeForBrowser : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(COptimizeForBrowser)

        NSCommon::nullable<SimpleTypes::COptimizeForBrowserTarget<3>> m_oTarget;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oVal;
    };

    // An element with no attributes (w:forceUpgrade): reads nothing, writes
    // nothing.
    class CEmpty : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CEmpty)
    };

    // A number under "w:val" that may be a percentage: the empty text is 0
    // without the percent sign; written as the percentage with "%", or as a
    // whole number.
    class CDecimalNumberOrPrecent : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CDecimalNumberOrPrecent)

        NSCommon::nullable<SimpleTypes::CDecimalNumberOrPercent> m_oVal;
    };

    // A relationship reference under "r:id".
    class CRel : public CValueHolder<SimpleTypes::CRelationshipId>
    {
    public:
        CRel() = default;
        CRel(const CRel&) = default;
        CRel& operator=(const CRel&) = default;
        explicit CRel(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        explicit CRel(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        ~CRel() override = default;

    protected:
        const wchar_t* AttributeName() const override { return L"r:id"; }
    };

#define DOCX_PROPERTY_VALUE_HOLDER(Name, ValueType)                                                                    \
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
    DOCX_PROPERTY_VALUE_HOLDER(CHighlight, SimpleTypes::CHighlightColor<13>)
    DOCX_PROPERTY_VALUE_HOLDER(CTextAlignment, SimpleTypes::CTextAlignment<0>)
    DOCX_PROPERTY_VALUE_HOLDER(CTextboxTightWrap, SimpleTypes::CTextboxTightWrap<4>)
    DOCX_PROPERTY_VALUE_HOLDER(CTextScale, SimpleTypes::CTextScale<100>)
    DOCX_PROPERTY_VALUE_HOLDER(CTextEffect, SimpleTypes::CTextEffect<4>)
    DOCX_PROPERTY_VALUE_HOLDER(CVerticalAlignRun, SimpleTypes::CVerticalAlignRun<0>)
    DOCX_PROPERTY_VALUE_HOLDER(CEm, SimpleTypes::CEm<3>)
#undef DOCX_PROPERTY_VALUE_HOLDER
}
