#pragma once
// w:tab inside a run: a tab character. No fields; reading passes over the
// element, writing gives "<w:tab />".
#include "ooxml/docx/logic/ElementMacros.h"

namespace OOX::Logic
{
    class CTab : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CTab)
        ~CTab() override;
        DOCX_ELEMENT_OPERATIONS()
    };
}
