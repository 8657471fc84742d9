#pragma once
// w:documentProtection of the document settings.
// The members that hold its simple values; no attribute reader or writer.

#include "ooxml/common/Nullable.h"
#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

#include <string>

namespace OOX::Settings
{
    class CDocProtect
    {
    public:
        // Every optional member starts empty.
        CDocProtect() = default;

        NSCommon::nullable<SimpleTypes::CCryptAlgoritmName<>> m_oAlgorithmName;  // w:algorithmName
        NSCommon::nullable<SimpleTypes::CDocProtect<>> m_oEdit;                  // w:edit
        NSCommon::nullable<SimpleTypes::COnOff<>> m_oEnforcement;                // w:enforcement
        NSCommon::nullable<SimpleTypes::COnOff<>> m_oFormatting;                 // w:formatting
        NSCommon::nullable<std::wstring> m_sHashValue;                           // w:hashValue
        NSCommon::nullable<std::wstring> m_sSaltValue;                           // w:saltValue
        NSCommon::nullable<SimpleTypes::CDecimalNumber<>> m_oSpinCount;          // w:spinCount
    };
}
