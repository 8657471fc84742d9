#pragma once
// The settings that carry named things: the caption definitions
// (w:captions), the document variables (w:docVars), the attached schema
// references (sl:schemaLibrary), the smart tag types, the transform used when
// saving (w:saveThroughXslt), the grammar checker's writing style
// (w:activeWritingStyle), the compression of punctuation
// (w:characterSpacingControl) and the East Asian line-breaking character sets
// (w:noLineBreaksAfter, w:noLineBreaksBefore). The values are carried, not
// interpreted. None is read from a DOM node.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/settings/SettingsMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_WordNumberFormat.h"

namespace OOX::Settings
{
    // w:caption: written with "w:name" always first, then "w:pos",
    // "w:chapNum", "w:heading", "w:noLabel", "w:numFmt", "w:sep" when set.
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

    // w:autoCaption: "w:name", then "w:caption", when set.
    class CAutoCaption : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CAutoCaption)
        EElementType ElementKind() const override { return et_Settings_CAutoCaption; }

        NSCommon::nullable<std::wstring> m_sCaption;
        NSCommon::nullable<std::wstring> m_sName;
    };

    // w:docVar: "w:name" and "w:val", both always written.
    class CDocVar : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CDocVar)
        EElementType ElementKind() const override { return et_Settings_CDocVar; }

        std::wstring m_sName;
        std::wstring m_sVal;
    };

    // sl:schema: "sl:uri", "sl:manifestLocation", "sl:schemaLocation",
    // "sl:schemaLanguage", all always written.
    class CSchema : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CSchema)
        EElementType ElementKind() const override { return et_Settings_CSchema; }

        std::wstring m_sManifestLocation;
        std::wstring m_sSchemaLanguage;
        std::wstring m_sSchemaLocation;
        std::wstring m_sUri;
    };

    // w:smartTagType: "w:namespaceuri", "w:name", "w:url" when set.
    class CSmartTagType : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CSmartTagType)
        EElementType ElementKind() const override { return et_Settings_CSmartTagType; }

        NSCommon::nullable<std::wstring> m_sName;
        NSCommon::nullable<std::wstring> m_sNameSpaceUri;
        NSCommon::nullable<std::wstring> m_sUrl;
    };

    // w:saveThroughXslt: "r:id", then "w:solutionID", when set.
    class CSaveThroughXslt : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CSaveThroughXslt)
        EElementType ElementKind() const override { return et_Settings_CSaveThroughXslt; }

        NSCommon::nullable<SimpleTypes::CRelationshipId> m_rId;
        NSCommon::nullable<std::wstring> m_sSolutionID;
    };

    // w:activeWritingStyle: "w:lang", "w:vendorID", "w:dllVersion",
    // "w:nlCheck", "w:checkStyle", "w:appName" when set.
    class CWritingStyle : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CWritingStyle)
        EElementType ElementKind() const override { return et_Settings_CWritingStyle; }

        NSCommon::nullable<std::wstring> m_sAppName;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oCheckStyle;
        NSCommon::nullable<std::wstring> m_sDllVersion;
        NSCommon::nullable<SimpleTypes::CLang> m_oLang;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oNlCheck;
        NSCommon::nullable<std::wstring> m_sVendorID;
    };

    // w:characterSpacingControl: always written.
    class CCharacterSpacing : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CCharacterSpacing)
        EElementType ElementKind() const override { return et_Settings_CCharacterSpacing; }

        SimpleTypes::CCharacterSpacing<2> m_oVal;
    };

    // w:noLineBreaksAfter and w:noLineBreaksBefore: the kind is taken from
    // the element's name when read (another name reads nothing and writes
    // nothing); "w:lang" and "w:val" always written.
    class CKinsoku : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CKinsoku)
        EElementType ElementKind() const override { return m_eType; }

        EElementType m_eType = et_Unknown;
        SimpleTypes::CLang m_oLang;
        std::wstring m_sVal;
    };

    // w:autoCaptions: the w:autoCaption entries.
    class CAutoCaptions : public WritingElement
    {
        DOCX_SETTINGS_LIST_MEMBERS(CAutoCaptions)
        EElementType ElementKind() const override { return et_Settings_CAutoCaptions; }

        Logic::COwnedList<CAutoCaption> m_arrAutoCaption;
    };

    // w:captions: the captions, then the auto captions.
    class CCaptions : public WritingElement
    {
        DOCX_SETTINGS_LIST_MEMBERS(CCaptions)
        EElementType ElementKind() const override { return et_Settings_CCaptions; }

        Logic::COwnedList<CCaption> m_arrCaption;
        NSCommon::nullable<CAutoCaptions> m_oAutoCaptions;
    };

    // w:docVars: the document variables in document order.
    class CDocVars : public WritingElement
    {
        DOCX_SETTINGS_LIST_MEMBERS(CDocVars)
        EElementType ElementKind() const override { return et_Settings_CDocVars; }

        Logic::COwnedList<CDocVar> m_arrDocVar;
    };

    // sl:schemaLibrary: the schema references in document order.
    class CSchemaLibrary : public WritingElement
    {
        DOCX_SETTINGS_LIST_MEMBERS(CSchemaLibrary)
        EElementType ElementKind() const override { return et_Settings_CSchemaLibrary; }

        Logic::COwnedList<CSchema> m_arrSchema;
    };
}
