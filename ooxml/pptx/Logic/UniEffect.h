#pragma once
// PPTX::Logic::UniEffect: one DrawingML effect of any of the thirty kinds,
// shared by every copy of the union. Its readers pick the effect class by the
// element's local name (XML) or by the record type (editor binary); the
// classes themselves are in Effects.h.
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class UniEffect : public WrapperWritingElement
    {
    public:
        UniEffect() = default;
        UniEffect(const UniEffect&) = default;
        UniEffect& operator=(const UniEffect&) = default;

        // The reader or node stands on the effect element; any other element
        // leaves the union empty.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        OOX::EElementType ElementKind() const override;
        void LinkParents() override {}
        // The held effect gets the parent; the union records none.
        void SetParent(WrapperWritingElement* pParent) override;
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override;

        // The first of the thirty "a:" effect names (in kind-code order) that
        // the node has a child of; empty when it has none.
        void ReadFirstEffect(XmlUtils::CXmlNode& oNode);
        bool IsInit() const noexcept { return m_effect.IsSet(); }
        // Holds an effect made elsewhere (null empties the union).
        void InitPointer(WrapperWritingElement* pEffect) { m_effect.Reset(pEffect); }

        NSCommon::counted_ptr<WrapperWritingElement> m_effect;
    };
}
