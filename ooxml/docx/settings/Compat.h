#pragma once
// w:compat of the settings: 65 on/off options, each asking a consumer to
// reproduce a layout habit of an older word processor, and the open-ended
// w:compatSetting entries (name, namespace and value). Nothing here
// interprets them. Neither is read from a DOM node.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/properties/WordHolders.h"
#include "ooxml/docx/settings/SettingsMacros.h"

namespace OOX::Settings
{
    // w:compatSetting: "w:name", "w:uri", "w:val" when set.
    class CCompatSetting : public WritingElement
    {
        DOCX_SETTINGS_ELEMENT_MEMBERS(CCompatSetting)
        EElementType ElementKind() const override { return et_Settings_CCompatSetting; }

        NSCommon::nullable<std::wstring> m_sName;
        NSCommon::nullable<std::wstring> m_sUri;
        NSCommon::nullable<std::wstring> m_sVal;
    };

    // The options in their fixed order (an option read twice keeps the
    // second), then the entries in document order.
    class CCompat : public WritingElement
    {
        DOCX_SETTINGS_LIST_MEMBERS(CCompat)
        EElementType ElementKind() const override { return et_Settings_CCompat; }

#define DOCX_COMPAT_OPTION(Member, sName) NSCommon::nullable<ComplexTypes::Word::COnOff2<1>> m_o##Member;
#include "ooxml/docx/settings/CompatOptions.def"
#undef DOCX_COMPAT_OPTION
        Logic::COwnedList<CCompatSetting> m_arrCompatSettings;
    };
}
