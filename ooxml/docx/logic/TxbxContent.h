#pragma once
// w:txbxContent: the block content of a text box (paragraphs, tables,
// content controls, revisions, range marks, math). Reading replaces the
// content; children carry the text box's document.
#include "ooxml/docx/logic/ElementMacros.h"

namespace OOX::Logic
{
    class CTxbxContent : public WritingElementWithChilds<>
    {
    public:
        explicit CTxbxContent(OOX::Document* pMainDocument = nullptr);
        CTxbxContent(const CTxbxContent&) = delete;
        CTxbxContent& operator=(const CTxbxContent&) = delete;
        ~CTxbxContent() override;
        DOCX_ELEMENT_OPERATIONS()
    };
}
