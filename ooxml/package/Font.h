#pragma once
// A font of the font table (w:font inside w:fonts).
// The members that hold its simple values and the reader of its signature;
// no element reader or writer.

#include "ooxml/common/Nullable.h"
#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

#include <string>

namespace XmlUtils
{
    class CXmlLiteReader;
}

namespace OOX
{
    class CFont
    {
    public:
        // Every optional member starts empty.
        CFont() = default;

        // Reads the attributes of the w:sig child the reader stands on into
        // the six signature words (w:csb0, w:csb1, w:usb0 to w:usb3); other
        // attributes are skipped; the reader ends on the element.
        void LoadSignatureAttributes(XmlUtils::CXmlLiteReader& oReader);

        std::wstring m_sName;
        NSCommon::nullable<SimpleTypes::CFontCharset<>> m_oCharset;
        NSCommon::nullable<SimpleTypes::CFontFamily<>> m_oFamily;
        NSCommon::nullable<SimpleTypes::CPitch<>> m_oPitch;
        NSCommon::nullable<std::wstring> m_oAltName;
        NSCommon::nullable<SimpleTypes::COnOff<>> m_oNotTrueType;
        NSCommon::nullable<SimpleTypes::CPanose> m_oPanose;
        // Font signature (w:sig): code pages and Unicode subsets.
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>> m_oCsb0;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>> m_oCsb1;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>> m_oUsb0;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>> m_oUsb1;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>> m_oUsb2;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<>> m_oUsb3;
    };
}
