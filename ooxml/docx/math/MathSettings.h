#pragma once
// The document-wide math settings of the settings part: m:mathPr, whose
// settings (line breaking at binary operators, justification, spacings,
// limit placement, margins, small fractions, wrapping, the math font) are
// kept in document order, every occurrence; and its m:mathFont.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"

namespace OOX::Logic
{
    class CMathPr : public WritingElementWithChilds<>
    {
    public:
        CMathPr() noexcept;
        explicit CMathPr(XmlUtils::CXmlLiteReader& oReader);
        explicit CMathPr(XmlUtils::CXmlNode& oNode);
        ~CMathPr() override;
        DOCX_ELEMENT_OPERATIONS()
    };

    // m:mathFont: the font name "m:val", written only when it was read
    // (empty-element form, a blank before the slash).
    class CMathFont : public WritingElement
    {
    public:
        CMathFont() noexcept : WritingElement(nullptr) {}
        explicit CMathFont(XmlUtils::CXmlLiteReader& oReader);
        explicit CMathFont(XmlUtils::CXmlNode& oNode);
        CMathFont(const CMathFont&) = delete;
        CMathFont& operator=(const CMathFont&) = delete;
        ~CMathFont() override;
        DOCX_ELEMENT_OPERATIONS()

        NSCommon::nullable<std::wstring> m_val;
    };
}
