#pragma once
// w:background, the page background of the main document. Declared here with
// its colour attributes; its drawing and VML background, and its writing,
// come with the settings part of the model (until then they are passed over
// and it is written as nothing).
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/DeclaredElement.h"
#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX::Logic
{
    class CBackground : public WritingElement
    {
    public:
        explicit CBackground(OOX::Document* pMainDocument = nullptr) noexcept : WritingElement(pMainDocument) {}
        explicit CBackground(XmlUtils::CXmlLiteReader& oReader) : WritingElement(nullptr) { ReadStream(oReader); }
        explicit CBackground(XmlUtils::CXmlNode& oNode) : WritingElement(nullptr) { ReadNode(oNode); }
        CBackground(const CBackground&) = delete;
        CBackground& operator=(const CBackground&) = delete;
        ~CBackground() override;

        // The attributes, then the rest passed over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override { return std::wstring(); }
        void AppendXmlText(std::wstring&) const override {}
        OOX::EElementType ElementKind() const override { return et_Logic_CBackground; }
        // "w:color", "w:themeColor", "w:themeShade" and "w:themeTint".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CHexColor<0>> m_oColor;
        NSCommon::nullable<SimpleTypes::CThemeColor<14>> m_oThemeColor;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeShade;
        NSCommon::nullable<SimpleTypes::CUcharHexNumber<0>> m_oThemeTint;
    };
}
