#pragma once
// The list of sections of a presentation (p14:sectionLst) and its entries.
// A section's own content (its name, id and slide list) is not in the model
// yet: a section reads nothing and writes nothing, and the list only keeps
// one entry per section it was given.
#include <vector>

#include "ooxml/pptx/WrapperWritingElement.h"

namespace PPTX
{
    namespace Logic
    {
        class Section : public WrapperWritingElement
        {
        public:
            Section() = default;
            void ReadNode(XmlUtils::CXmlNode&) override {}
        };
    }

    namespace nsPresentation
    {
        class SectionLst : public WrapperWritingElement
        {
        public:
            SectionLst() = default;
            // One section per child element, whatever its name.
            void ReadNode(XmlUtils::CXmlNode& oNode) override;

            std::vector<Logic::Section> arSectionLst;
        };
    }
}
