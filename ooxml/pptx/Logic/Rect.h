#pragma once
// PPTX::Logic::Rect: a relative rectangle (a:rect, a:srcRect, a:fillRect,
// a:tileRect, a:fillToRect): four optional edge texts and the name of the
// element it stands for.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Rect : public WrapperWritingElement
    {
    public:
        Rect() = default;
        explicit Rect(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }
        explicit Rect(XmlUtils::CXmlNode& oNode) { ReadNode(oNode); }
        Rect(const Rect&) = default;
        Rect& operator=(const Rect&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Rect; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;
        std::wstring GetGeometryText() const;

        NSCommon::nullable_string t;
        NSCommon::nullable_string b;
        NSCommon::nullable_string l;
        NSCommon::nullable_string r;
        std::wstring m_name;

    private:
        std::wstring AttributeText() const;
    };
}
