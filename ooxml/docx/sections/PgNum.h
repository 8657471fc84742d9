#pragma once
// w:pgNum inside a run: the current page number. No fields; reading passes
// over the element, writing gives "<w:pgNum />".
#include "ooxml/docx/logic/ElementMacros.h"

namespace OOX::Logic
{
    class CPgNum : public WritingElement
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CPgNum)
        ~CPgNum() override;
        DOCX_ELEMENT_OPERATIONS()
    };
}
