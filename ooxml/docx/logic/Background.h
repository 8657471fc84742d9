#pragma once
// w:background, the page background of the main document: its colour and
// theme colour, and a drawing or a VML background (the drawing wins when
// both are present).
#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX::Vml
{
    class CBackground;
}

namespace OOX::Logic
{
    class CDrawing;

    class CBackground : public WritingElement
    {
    public:
        explicit CBackground(OOX::Document* pMainDocument = nullptr) noexcept;
        explicit CBackground(XmlUtils::CXmlLiteReader& oReader);
        explicit CBackground(XmlUtils::CXmlNode& oNode);
        CBackground(const CBackground&) = delete;
        CBackground& operator=(const CBackground&) = delete;
        ~CBackground() override;

        // The attributes, then the w:drawing and v:background children (a
        // later one replaces an earlier one).
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // The attributes only.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        // "<w:background ", the set attributes, then the drawing (or, without
        // one, the VML background) and "</w:background>", or "/>".
        void AppendXmlText(std::wstring& sOut) const override;
        OOX::EElementType ElementKind() const override { return et_Logic_CBackground; }
        // "w:color", "w:themeColor", "w:themeShade" and "w:themeTint".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oColor;
        NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
        NSCommon::nullable<CDrawing> m_oDrawing;
        NSCommon::nullable<OOX::Vml::CBackground> m_oBackground;
    };
}
