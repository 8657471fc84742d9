#pragma once
// The list style (a:lstStyle, p:titleStyle, p:bodyStyle, p:otherStyle,
// p:notesStyle, p:defaultTextStyle): default and nine level paragraph
// properties; the text styles of a slide master (p:txStyles) and the
// header/footer flags of masters and layouts (p:hf).
#include <array>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class TextListStyle : public WrapperWritingElement
    {
    public:
        explicit TextListStyle(const std::wstring& name = L"a:lstStyle") : m_name(name) {}
        explicit TextListStyle(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit TextListStyle(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        TextListStyle(const TextListStyle&) = default;
        TextListStyle& operator=(const TextListStyle&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override { WriteXmlTo(oWriter, m_name); }
        // The same under another element name.
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter, const std::wstring& name) const;

        // Merges each set level onto the target's (an empty a:lstStyle first
        // when the target is empty).
        void Merge(NSCommon::nullable<TextListStyle>& target) const;

        // Levels 1 to 9 at 0 to 8; the default (a:defPPr) at 9.
        std::array<NSCommon::nullable<TextParagraphPr>, 10> levels;
        std::wstring m_name;
    };

    class TxStyles : public WrapperWritingElement
    {
    public:
        TxStyles() = default;
        explicit TxStyles(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        TxStyles(const TxStyles&) = default;
        TxStyles& operator=(const TxStyles&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void LinkParents() override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable<TextListStyle> titleStyle;
        NSCommon::nullable<TextListStyle> bodyStyle;
        NSCommon::nullable<TextListStyle> otherStyle;
    };

    class HF : public WrapperWritingElement
    {
    public:
        HF() = default;
        explicit HF(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        HF(const HF&) = default;
        HF& operator=(const HF&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        NSCommon::nullable_bool dt;
        NSCommon::nullable_bool ftr;
        NSCommon::nullable_bool hdr;
        NSCommon::nullable_bool sldNum;
    };
}
