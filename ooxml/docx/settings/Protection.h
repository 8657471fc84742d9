#pragma once
// The protection elements of the settings part: w:documentProtection and
// w:writeProtection. Declared here with their attribute readers; their
// writing comes with the settings part of the model (until then they write
// nothing). The hashes and salts are held as the document gives them; nothing
// here computes or checks them.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"

namespace OOX::Settings
{
#define DOCX_SETTINGS_ELEMENT_MEMBERS(Name)                                                                            \
public:                                                                                                                \
    explicit Name(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}                  \
    explicit Name(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }                \
    ~Name() override;                                                                                                  \
    /* The attributes, then the element's content passed over. */                                                      \
    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;                                                       \
    void ReadNode(XmlUtils::CXmlNode&) override {}                                                                     \
    std::wstring ToXmlText() const override { return std::wstring(); }                                                 \
    void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

    class CDocProtect : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CDocProtect)
        EElementType ElementKind() const override { return et_Settings_CDocProtect; }

        NSCommon::nullable<SimpleTypes::CCryptAlgoritmName<0>> m_oAlgorithmName;
        NSCommon::nullable<SimpleTypes::CDocProtect<2>> m_oEdit;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oEnforcement;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oFormatting;
        NSCommon::nullable<std::wstring> m_sHashValue;
        NSCommon::nullable<std::wstring> m_sSaltValue;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oSpinCount;
    };

    // The crypto attributes of the older form ("w:cryptAlgorithmSid",
    // "w:hash", "w:salt", "w:cryptSpinCount") fill the same members.
    class CWriteProtection : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CWriteProtection)
        EElementType ElementKind() const override { return et_Settings_CWriteProtection; }

        NSCommon::nullable<std::wstring> m_sCryptProviderType;
        NSCommon::nullable<std::wstring> m_sCryptAlgorithmType;
        NSCommon::nullable<std::wstring> m_sCryptAlgorithmClass;
        NSCommon::nullable<SimpleTypes::CCryptAlgoritmName<0>> m_oAlgorithmName;
        NSCommon::nullable<std::wstring> m_sHashValue;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oRecommended;
        NSCommon::nullable<std::wstring> m_sSaltValue;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oSpinCount;
    };

    // w:caption of the settings' w:captions.
    class CCaption : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CCaption)
        EElementType ElementKind() const override { return et_Settings_CCaption; }

        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oChapNum;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oHeading;
        std::wstring m_sName;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oNoLabel;
        NSCommon::nullable<SimpleTypes::CNumberFormat<48>> m_oNumFmt;
        NSCommon::nullable<SimpleTypes::CCaptionPos<0>> m_oPos;
        NSCommon::nullable<SimpleTypes::CChapterSep<0>> m_oSep;
    };
#undef DOCX_SETTINGS_ELEMENT_MEMBERS
}
