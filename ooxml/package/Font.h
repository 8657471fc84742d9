#pragma once
// A font of the font table (w:font inside w:fonts): its name, alternative
// name, character set, family, pitch, PANOSE and signature. Embedded fonts
// are not kept. Written "<w:font w:name=...>", the set children in the
// alphabetical order of their names (w:sig only when all six words are
// held), "</w:font>".

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_WordFontClasses.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

#include <string>

namespace OOX
{
    class CFont : public WritingElement
    {
    public:
        // Every optional member starts empty, the name too.
        CFont() noexcept : WritingElement(nullptr) {}
        // Reads the element the reader stands on.
        explicit CFont(XmlUtils::CXmlLiteReader& oReader);
        CFont(const CFont&) = default;
        CFont& operator=(const CFont&) = default;
        ~CFont() override;

        // Reset, the name, then the children (the first "w:val" of each;
        // a repeated child replaces the earlier value).
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // Reset, then (for a node named "w:font") the name and the first
        // child of each name.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return et_CFont; }
        // The name "Arial", every optional member empty.
        void Reset();
        // The first "w:name" of the element the reader stands on.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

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

    // The name a font is recorded under by the editor-binary writers: the
    // name itself.
    inline const std::wstring& MapFontName(const std::wstring& sName) { return sName; }
}
