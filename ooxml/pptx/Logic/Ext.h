#pragma once
// PPTX::Logic::Ext: one entry of an extension list (a:ext). The model keeps
// no extension entries yet: the readers pass over extension lists, and
// nothing writes them.
#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX::Logic
{
    class Ext : public WrapperWritingElement
    {
    public:
        Ext() = default;
        Ext(const Ext&) = default;
        Ext& operator=(const Ext&) = default;
        void ReadNode(XmlUtils::CXmlNode&) override {}
    };
}
