#pragma once
// w:p, the paragraph: its revision and paragraph ids, the paragraph
// properties in force and its content (the paragraph-content dispatch).
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Logic
{
    class CParagraphProperty;
    class CRunProperty;

    class CParagraph : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CParagraph)
        ~CParagraph() override;
        DOCX_ELEMENT_OPERATIONS()
        // Drops the five revision ids and the properties in force and deletes
        // every child (the paragraph and text ids stay).
        void ClearItems() override;
        // "w:rsidDel", "w:rsidP", "w:rsidR", "w:rsidRDefault", "w:rsidRPr",
        // "w14:paraId" and "w14:textId".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        // Appends a run holding the text (kept with its blanks: xml:space
        // preserve) after the run properties when given; the paragraph takes
        // the properties.
        void AddText(const std::wstring& sText, CRunProperty* pProperties = nullptr);
        // Appends a run holding one tab.
        void AddTab();

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oParaId;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oTextId;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidDel;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidP;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidR;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRDefault;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRPr;
        // The w:pPr in force (not owned: it is one of the children).
        CParagraphProperty* m_oParagraphProperty = nullptr;
    };
}
