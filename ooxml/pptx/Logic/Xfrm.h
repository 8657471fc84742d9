#pragma once
// PPTX::Logic::Xfrm: the 2-D transform of a drawing object (the element whose
// local name is xfrm, under the prefix of its context: a:, p:, xdr: ...).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Xfrm : public WrapperWritingElement
    {
    public:
        Xfrm() = default;
        explicit Xfrm(XmlUtils::CXmlLiteReader& oReader) : m_ns() { ReadStream(oReader); }
        explicit Xfrm(XmlUtils::CXmlNode& oNode) : m_ns() { ReadNode(oNode); }
        Xfrm(const Xfrm&) = default;
        Xfrm& operator=(const Xfrm&) = default;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        // As ReadStream; afterwards negative extents become 0.
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_Xfrm; }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The element name: the prefix, a colon and "xfrm" ("a" when the
        // element had no prefix).
        std::wstring ElementName() const;

        NSCommon::nullable_int offX;
        NSCommon::nullable_int offY;
        NSCommon::nullable_int extX;
        NSCommon::nullable_int extY;
        NSCommon::nullable_int chOffX;
        NSCommon::nullable_int chOffY;
        NSCommon::nullable_int chExtX;
        NSCommon::nullable_int chExtY;
        NSCommon::nullable_bool flipH;
        NSCommon::nullable_bool flipV;
        NSCommon::nullable_int rot;
        // The prefix of the element name, without the colon.
        std::wstring m_ns = L"a";
    };
}
