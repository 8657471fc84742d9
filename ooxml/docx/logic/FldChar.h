#pragma once
// Complex field characters (w:fldChar: begin, separate, end) and the data of
// a legacy form field that a begin character carries (w:ffData with its
// check box, drop-down list or text input). The model keeps what it reads and
// writes it back in member order; nothing pairs field characters or checks
// that a form field has one kind.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX::Logic
{
#define DOCX_FORM_FIELD_MEMBERS(Name)                                                                                  \
public:                                                                                                                \
    Name() noexcept : WritingElement(nullptr) {}                                                                       \
    explicit Name(XmlUtils::CXmlLiteReader& oReader);                                                                  \
    explicit Name(XmlUtils::CXmlNode& oNode);                                                                          \
    Name(const Name&) = delete;                                                                                        \
    Name& operator=(const Name&) = delete;                                                                             \
    ~Name() override;                                                                                                  \
    DOCX_ELEMENT_OPERATIONS()

    // w:checkBox of a form field.
    class CFFCheckBox : public WritingElement
    {
        DOCX_FORM_FIELD_MEMBERS(CFFCheckBox)

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> checked;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> defaultChecked;
        NSCommon::nullable<ComplexTypes::Word::CHpsMeasure> size;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> sizeAuto;
    };

    // w:ddList of a form field: default and selected entry, and the entries.
    class CFFDDList : public WritingElement
    {
        DOCX_FORM_FIELD_MEMBERS(CFFDDList)
        // Deletes every entry.
        virtual void ClearItems();

        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> defaultIndex;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> resultIndex;
        std::vector<ComplexTypes::Word::String*> listEntries;
    };

    // w:textInput of a form field.
    class CFFTextInput : public WritingElement
    {
        DOCX_FORM_FIELD_MEMBERS(CFFTextInput)

        NSCommon::nullable<ComplexTypes::Word::String> defaultText;
        NSCommon::nullable<ComplexTypes::Word::String> format;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> maxLength;
        NSCommon::nullable<ComplexTypes::Word::CFFTextType> type;
    };

    // w:ffData.
    class CFFData : public WritingElement
    {
        DOCX_FORM_FIELD_MEMBERS(CFFData)

        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> calcOnExit;
        NSCommon::nullable<CFFCheckBox> checkBox;
        NSCommon::nullable<CFFDDList> dropDownList;
        NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> enabled;
        NSCommon::nullable<ComplexTypes::Word::CMacroName> entryMacro;
        NSCommon::nullable<ComplexTypes::Word::CMacroName> exitMacro;
        NSCommon::nullable<ComplexTypes::Word::CFFHelpText> helpText;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> label;
        NSCommon::nullable<ComplexTypes::Word::CFFName> name;
        NSCommon::nullable<ComplexTypes::Word::CFFStatusText> statusText;
        NSCommon::nullable<ComplexTypes::Word::CUnsignedDecimalNumber> tabIndex;
        NSCommon::nullable<CFFTextInput> textInput;
    };
#undef DOCX_FORM_FIELD_MEMBERS

    // w:fldChar.
    class CFldChar : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CFldChar)
        ~CFldChar() override;
        DOCX_ELEMENT_OPERATIONS()
        // "w:dirty", "w:fldCharType" and "w:fldLock".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::COnOff<0>> dirty;
        NSCommon::nullable<SimpleTypes::CFldCharType<0>> fieldCharType;
        NSCommon::nullable<SimpleTypes::COnOff<0>> fieldLock;
        NSCommon::nullable<CFFData> formFieldData;
    };
}
