#pragma once
// DrawingML font choices: a text font (a:latin, a:ea, a:cs, a:sym, a:buFont,
// p:font ...), a supplemental font of a font collection (a:font), a font
// collection (a:majorFont, a:minorFont) and a font reference (a:fontRef).
#include <cstdint>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class TextFont : public WrapperWritingElement
    {
    public:
        TextFont() = default;
        explicit TextFont(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit TextFont(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        TextFont(const TextFont&) = default;
        TextFont& operator=(const TextFont&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return m_eType; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // Lays this font over the target (a default font first when empty):
        // the set texts and the typeface; the target keeps its name.
        void Merge(NSCommon::nullable<TextFont>& target) const;

        NSCommon::nullable_string charset;
        NSCommon::nullable_string panose;
        NSCommon::nullable_string pitchFamily;
        std::wstring typeface;
        std::wstring m_name;
        // The kind of the element it was read from ("a:latin" ...), else 0.
        OOX::EElementType m_eType = OOX::et_Unknown;
    };

    class SupplementalFont : public WrapperWritingElement
    {
    public:
        SupplementalFont() = default;
        explicit SupplementalFont(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        SupplementalFont(const SupplementalFont&) = default;
        SupplementalFont& operator=(const SupplementalFont&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring script;
        std::wstring typeface;
        std::wstring m_name;
    };

    class FontCollection : public WrapperWritingElement
    {
    public:
        FontCollection() = default;
        FontCollection(const FontCollection&) = default;
        FontCollection& operator=(const FontCollection&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        // A font never read is written under its slot's name (a:latin ...).
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        TextFont latin;
        TextFont ea;
        TextFont cs;
        std::vector<SupplementalFont> Fonts;
        std::wstring m_name;
    };

    class FontRef : public WrapperWritingElement
    {
    public:
        FontRef() = default;
        explicit FontRef(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        FontRef(const FontRef&) = default;
        FontRef& operator=(const FontRef&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        void LinkParents() override { Color.SetParent(this); }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        UniColor Color;
        NSCommon::nullable_limit<Limit::FontStyleIndex> idx;
        std::wstring m_name;
    };
}
