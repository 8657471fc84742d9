#pragma once
// Text-model elements whose members the package helpers own: the holders of
// a bullet and of a bullet size (one element shared by copies), a text font
// and a text spacing. Their other members come with the text model.
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Bullet : public WrapperWritingElement
    {
    public:
        void ReadNode(XmlUtils::CXmlNode&) override {}
        NSCommon::counted_ptr<WrapperWritingElement> m_Bullet;
    };

    class BulletSize : public WrapperWritingElement
    {
    public:
        void ReadNode(XmlUtils::CXmlNode&) override {}
        NSCommon::counted_ptr<WrapperWritingElement> m_Size;
    };

    class TextFont : public WrapperWritingElement
    {
    public:
        TextFont() = default;
        TextFont(const TextFont&) = default;
        TextFont& operator=(const TextFont&) = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}

        NSCommon::nullable_string charset;
        NSCommon::nullable_string panose;
        NSCommon::nullable_string pitchFamily;
        std::wstring typeface;
        std::wstring m_name;
        OOX::EElementType m_eType = OOX::et_Unknown;
    };

    class TextSpacing : public WrapperWritingElement
    {
    public:
        TextSpacing() = default;
        TextSpacing(const TextSpacing&) = default;
        TextSpacing& operator=(const TextSpacing&) = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}

        // The values of a:spcPct and a:spcPts.
        NSCommon::nullable_int spcPct;
        NSCommon::nullable_int spcPts;
        std::wstring m_name;
    };
}
