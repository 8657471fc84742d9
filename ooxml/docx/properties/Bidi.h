#pragma once
// w:bdo and w:dir, the bidirectional containers of paragraph content: a
// direction and the inline content they enclose (w:dir also paragraphs,
// tables, rows and cells). Written "<w:bdo w:val=...>" (the direction always
// written) or "<w:dir>" / "<w:dir w:val=...>", the children, the end tag.
#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX::Logic
{
    class CBdo : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CBdo)
        ~CBdo() override;
        DOCX_ELEMENT_OPERATIONS()

        SimpleTypes::CDirection<0> m_oVal;
    };

    class CDir : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CDir)
        ~CDir() override;
        DOCX_ELEMENT_OPERATIONS()

        NSCommon::nullable<SimpleTypes::CDirVal<0>> m_oVal;
    };
}
