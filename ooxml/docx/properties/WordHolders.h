#pragma once
// The one-element attribute holders of WordprocessingML that the body model
// uses beside those of the simple-type layer: on/off, text, unsigned number,
// language, calendar, date mapping, content-control appearance and text
// settings, list items, data binding, form-field names and texts, macro
// names, the alternate-chunk source matching and the revision attributes.
//
// They follow ComplexTypes_Word.h: four constructors, ReadNode, ToXmlText
// (the attribute text, escaped where it is text), ReadStream (LoadAttributes,
// then a skip to the element's end). Every attribute is written as
// name="value" and a blank, except where a class says "no blank": then its
// last attribute ends with the quote, and the owner's "/>" follows directly.
#include <string>

#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace ComplexTypes::Word
{
    // An on/off flag under "w:val"; the value starts as on (an element
    // without the attribute is on) and is always written.
    template<int D = 1>
    class COnOff2 final : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(COnOff2)
        void AppendXmlText(std::wstring& sOut) const override;

        SimpleTypes::COnOff<D> m_oVal;
    };

    // Text under "w:val".
    class String : public CValueHolder<std::wstring>
    {
    public:
        String() = default;
        String(const String&) = default;
        String& operator=(const String&) = default;
        explicit String(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        explicit String(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        ~String() override = default;
    };

#define DOCX_VALUE_HOLDER(Name, ValueType)                                                                             \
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
    DOCX_VALUE_HOLDER(CUnsignedDecimalNumber, SimpleTypes::CUnsignedDecimalNumber<0>)
    DOCX_VALUE_HOLDER(CLang, SimpleTypes::CLang)
    DOCX_VALUE_HOLDER(CMatchSrc, SimpleTypes::COnOff<0>)
    // Texts cut to their limit when read: 65 characters.
    DOCX_VALUE_HOLDER(CFFName, SimpleTypes::CFFName)
    // 33 characters.
    DOCX_VALUE_HOLDER(CMacroName, SimpleTypes::CMacroName)
#undef DOCX_VALUE_HOLDER

    // The calendar of a date content control: always written, no blank.
    class CCalendarType : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CCalendarType)

        SimpleTypes::CCalendarType<0> m_oVal;
    };

    // How a date content control stores its date: always written, no blank.
    class CSdtDateMappingType : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CSdtDateMappingType)

        SimpleTypes::CSdtDateMappingType<2> m_oVal;
    };

    // "w15:val": how a content control is shown; no blank.
    class CSdtAppearance : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CSdtAppearance)

        NSCommon::nullable<SimpleTypes::CSdtAppearance<1>> m_oVal;
    };

    // "w:multiLine" of a plain-text content control; no blank.
    class CSdtText : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CSdtText)

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oMultiLine;
    };

    // One item of a combo box or drop-down list.
    class CSdtListItem : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CSdtListItem)

        NSCommon::nullable_string m_sDisplayText;
        NSCommon::nullable_string m_sValue;
    };

    // The custom XML data a content control is bound to; written
    // "w:prefixMappings", "w:xpath", "w:storeItemID".
    class CDataBinding : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CDataBinding)

        NSCommon::nullable<std::wstring> m_sPrefixMappings;
        NSCommon::nullable<std::wstring> m_sStoreItemID;
        NSCommon::nullable<std::wstring> m_sXPath;
    };

    // A form field's help text (at most 256 characters) and status text (at
    // most 140): "w:val", then "w:type".
    class CFFHelpText : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CFFHelpText)

        NSCommon::nullable<SimpleTypes::CInfoTextType<1>> m_oType;
        NSCommon::nullable<SimpleTypes::CFFHelpTextVal> m_oVal;
    };

    class CFFStatusText : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CFFStatusText)

        NSCommon::nullable<SimpleTypes::CInfoTextType<1>> m_oType;
        NSCommon::nullable<SimpleTypes::CFFStatusTextVal> m_oVal;
    };

    // The revision attributes of the change elements that property sets
    // carry: author, date (its text), id and the editor's user id.
    class CTrackChange final : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CTrackChange)
        void AppendXmlText(std::wstring& sOut) const override;

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<std::wstring> m_sUserId;
    };

    // w:cellMerge of cell properties: the revision attributes and the
    // vertical merge state before and after the change.
    class CCellMergeTrackChange : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CCellMergeTrackChange)

        NSCommon::nullable<std::wstring> m_sAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<SimpleTypes::CAnnotationVMerge<0>> m_oVMerge;
        NSCommon::nullable<SimpleTypes::CAnnotationVMerge<0>> m_oVMergeOrig;
        NSCommon::nullable<std::wstring> m_sUserId;
    };

    // w:lsdException of the styles part's latent styles.
    class CLsdException : public ComplexType
    {
    public:
        COMPLEXTYPES_HOLDER_DECL(CLsdException)

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oLocked;
        NSCommon::nullable<std::wstring> m_sName;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oQFormat;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oSemiHidden;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oUiPriority;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oUnhideWhenUsed;
    };
}
