#pragma once
// Attribute holders: one-element properties whose content is a few
// attributes, such as <w:jc w:val="center"/> or <w:color w:val="FF0000"/>.
//
// Every holder derives from ComplexTypes::ComplexType and has four
// constructors: empty (every optional member unset, embedded values at their
// defaults), from a DOM node (ReadNode), from the streaming reader positioned
// on the element (LoadAttributes, then a skip to the element's end unless it
// is empty) and a deep copy. Virtual operations in slot order: destructor,
// ReadNode, ToXmlText, ReadStream.
//
// ToXmlText gives the attribute text only (the owner writes "<", the element
// name, a blank, this text and "/>"): name="value" for every set member in
// member order, each followed by one blank, except where a class says
// otherwise. Texts are escaped.
//
// Reading: attribute names are compared whole, prefix included and
// case-sensitive (the decimal-number holders compare the local name when
// streaming). A holder with one attribute stops at the first attribute it
// reads; holders with several read them all, a later occurrence replacing an
// earlier one. Text that is no valid value is never an error: the value type
// decides what it holds.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_WordBorders.h"
#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "ooxml/simpletypes/SimpleTypes_SharedMeasures.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedPercent.h"
#include "ooxml/simpletypes/SimpleTypes_WordTableValues.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

// The four constructors and the four operations every holder declares.
#define COMPLEXTYPES_HOLDER_DECL(Name)                                                                                 \
    Name() = default;                                                                                                  \
    Name(const Name&) = default;                                                                                       \
    Name& operator=(const Name&) = default;                                                                            \
    explicit Name(XmlUtils::CXmlNode& oNode);                                                                          \
    explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                                  \
    ~Name() override;                                                                                                  \
    void ReadNode(XmlUtils::CXmlNode& oNode) override;                                                                 \
    std::wstring ToXmlText() const override;                                                                           \
    virtual void ReadStream(XmlUtils::CXmlLiteReader& oReader);                                                        \
    void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

namespace ComplexTypes
{
    // ------------------------------------------------------------------
    // Decimal number under the unprefixed attribute "val". The streaming
    // reader takes the first attribute whose local name is "val" (any
    // prefix); the DOM reader takes "val" only. Written as val="N" with no
    // trailing blank.
    // ------------------------------------------------------------------
    class CDecimalNumber : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CDecimalNumber)

        NSCommon::nullable_int m_oVal;
    };

    namespace Word
    {
        // --------------------------------------------------------------
        // Decimal number under "w:val": streams like the base (any prefix),
        // reads only "w:val" from a DOM node, writes w:val="N" and a blank.
        // --------------------------------------------------------------
        class CDecimalNumber : public ComplexTypes::CDecimalNumber
        {
        public:
            CDecimalNumber() = default;
            CDecimalNumber(const CDecimalNumber&) = default;
            CDecimalNumber& operator=(const CDecimalNumber&) = default;
            explicit CDecimalNumber(XmlUtils::CXmlNode& oNode);
            explicit CDecimalNumber(XmlUtils::CXmlLiteReader& oReader);
            ~CDecimalNumber() override;
            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            std::wstring ToXmlText() const override;
        };

        // One border line: "w:color", "w:frame", "w:shadow", "w:space",
        // "w:sz", "w:themeColor", "w:themeShade", "w:themeTint", "w:val".
        class CBorder final : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CBorder)
            void AppendXmlText(std::wstring& sOut) const override;

            NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oColor;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFrame;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oShadow;
            NSCommon::nullable<SimpleTypes::CPointMeasure<0>> m_oSpace;
            NSCommon::nullable<SimpleTypes::CEighthPointMeasure<0>> m_oSz;
            NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
            NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
            NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
            NSCommon::nullable<SimpleTypes::CBorder<-1>> m_oVal;
        };

        // Run colour: "w:themeColor", "w:themeShade", "w:themeTint", "w:val".
        class CColor final : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CColor)
            void AppendXmlText(std::wstring& sOut) const override;

            NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
            NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
            NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
            NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oVal;
        };

        // Conditional table-style flags ("w:cnfStyle"): twelve named on/off
        // flags and the twelve-character mask "w:val", independent of each
        // other.
        class CCnf : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CCnf)

            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oEvenHBand;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oEvenVBand;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFirstColumn;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFirstRow;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFirstRowFirstColumn;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFirstRowLastColumn;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLastColumn;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLastRow;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLastRowFirstColumn;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLastRowLastColumn;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oOddHBand;
            NSCommon::nullable<SimpleTypes::COnOff<0>> m_oOddVBand;
            NSCommon::nullable<SimpleTypes::CCnf<0>> m_oVal;
        };

        // Language tags: "w:bidi", "w:eastAsia", "w:val", kept as written.
        class CLanguage final : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CLanguage)
            void AppendXmlText(std::wstring& sOut) const override;

            NSCommon::nullable<SimpleTypes::CLang> m_oBidi;
            NSCommon::nullable<SimpleTypes::CLang> m_oEastAsia;
            NSCommon::nullable<SimpleTypes::CLang> m_oVal;
        };

        // Content-control lock: an embedded value (starting at "unlocked"),
        // always written, with no trailing blank.
        class CLock : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CLock)

            SimpleTypes::CLock<3> m_oVal;
        };

        // ----------------------------------------------------------------
        // Holders of one optional value under one attribute ("w:val" unless
        // the class names another). The value type is the template argument.
        // ----------------------------------------------------------------
        template<class T>
        class CValueHolder : public ComplexType
        {
        public:
            using value_type = T;

            CValueHolder() = default;
            CValueHolder(const CValueHolder&) = default;
            CValueHolder& operator=(const CValueHolder&) = default;
            ~CValueHolder() override;

            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            std::wstring ToXmlText() const override;
            virtual void ReadStream(XmlUtils::CXmlLiteReader& oReader);
            void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

            NSCommon::nullable<T> m_oVal;

        protected:
            // The attribute's qualified name.
            virtual const wchar_t* AttributeName() const { return L"w:val"; }
        };

        // Half-points are written as a whole number, never with a unit.
        template<>
        std::wstring CValueHolder<SimpleTypes::CHpsMeasure>::ToXmlText() const;

#define COMPLEXTYPES_VALUE_HOLDER(Name, ValueType)                                                                     \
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

        COMPLEXTYPES_VALUE_HOLDER(CEdnPos, SimpleTypes::CEdnPos<1>)
        COMPLEXTYPES_VALUE_HOLDER(CFtnPos, SimpleTypes::CFtnPos<3>)
        COMPLEXTYPES_VALUE_HOLDER(CJc, SimpleTypes::CJc<10>)
        COMPLEXTYPES_VALUE_HOLDER(CJcTable, SimpleTypes::CJcTable<3>)
        COMPLEXTYPES_VALUE_HOLDER(CLevelSuffix, SimpleTypes::CLevelSuffix<0>)
        COMPLEXTYPES_VALUE_HOLDER(CLongHexNumber, SimpleTypes::CLongHexNumber<0>)
        COMPLEXTYPES_VALUE_HOLDER(CTextDirection, SimpleTypes::CTextDirection<0>)
        COMPLEXTYPES_VALUE_HOLDER(CVerticalJc, SimpleTypes::CVerticalJc<3>)
        COMPLEXTYPES_VALUE_HOLDER(CFFTextType, SimpleTypes::CFFTextType<5>)
        COMPLEXTYPES_VALUE_HOLDER(CHpsMeasure, SimpleTypes::CHpsMeasure)
        COMPLEXTYPES_VALUE_HOLDER(CSignedHpsMeasure, SimpleTypes::CSignedHpsMeasure)
        COMPLEXTYPES_VALUE_HOLDER(CTwipsMeasure, SimpleTypes::CTwipsMeasure)
        COMPLEXTYPES_VALUE_HOLDER(CSignedTwipsMeasure, SimpleTypes::CSignedTwipsMeasure)
#undef COMPLEXTYPES_VALUE_HOLDER

        // Table layout: "w:type".
        class CTblLayoutType : public CValueHolder<SimpleTypes::CTblLayoutType<1>>
        {
        public:
            CTblLayoutType() = default;
            CTblLayoutType(const CTblLayoutType&) = default;
            CTblLayoutType& operator=(const CTblLayoutType&) = default;
            explicit CTblLayoutType(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
            explicit CTblLayoutType(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
            ~CTblLayoutType() override = default;

        protected:
            const wchar_t* AttributeName() const override { return L"w:type"; }
        };

        // Table, cell and margin widths: "w:type" and "w:w". Written
        // "w:type", then "w:w": a percentage as its number and "%", any
        // other width truncated to a whole number.
        class CTblWidth final : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CTblWidth)
            void AppendXmlText(std::wstring& sOut) const override;

            NSCommon::nullable<SimpleTypes::CTblWidth<0>> m_oType;
            NSCommon::nullable<SimpleTypes::CDecimalNumberOrPercent> m_oW;
        };
    }

    namespace Spreadsheet
    {
        // A double under the unprefixed attribute "val" (font sizes of the
        // spreadsheet style sheet); written val="N" and a blank.
        class CDouble : public ComplexType
        {
        public:
            COMPLEXTYPES_HOLDER_DECL(CDouble)

            NSCommon::nullable<SimpleTypes::CDouble> m_oVal;
        };
    }
}
