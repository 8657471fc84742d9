#pragma once
// PPTX::Logic::SpTree: the shape tree of a slide, layout, master or group.
// Declared here for the queries of the elements it holds (an element can ask
// whether its parent is a shape tree); its members come with the shape tree.
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class SpTree : public WrapperWritingElement
    {
    public:
        SpTree() = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        OOX::EElementType ElementKind() const override { return OOX::et_PPTX_Logic_SpTree; }
    };
}
