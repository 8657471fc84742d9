#pragma once
// PPTX::Logic::Cxn: a connection site of a custom geometry (a:cxn): its angle
// and the position of its a:pos child, each a guide name or a number kept as
// text.
#include <string>

#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Cxn : public WrapperWritingElement
    {
    public:
        Cxn() = default;
        Cxn(const Cxn&) = default;
        Cxn& operator=(const Cxn&) = default;
        Cxn(Cxn&&) noexcept = default;
        Cxn& operator=(Cxn&&) noexcept = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Cxn; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        std::wstring x;
        std::wstring y;
        std::wstring ang;
    };
}
