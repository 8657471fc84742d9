#pragma once
// w:r, the run: its revision ids, the run properties in force and its
// content (the run-content dispatch). The run reads the text of w:t itself.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"

namespace OOX::Logic
{
    class CRunProperty;

    class CRun : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CRun)
        ~CRun() override;
        DOCX_ELEMENT_OPERATIONS()
        // Drops the three revision ids and the properties in force and
        // deletes every child.
        void ClearItems() override;
        // "w:rsidDel", "w:rsidR" and "w:rsidRPr".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        // The run-content dispatch of the child the reader stands on: the new
        // element (read from the reader), or null when the child made none or
        // added its content to the run itself (w:t).
        WritingElement* ReadChildElement(XmlUtils::CXmlLiteReader& oReader);
        // Reads the w:t the reader stands on into text leaves appended to the
        // run: without xml:space="preserve" (on the element, or by default on
        // the document's root) the blanks at the start of the first text and
        // at the end of the last are trimmed; an element met inside goes
        // through the run-content dispatch.
        void ReadTextElement(XmlUtils::CXmlLiteReader& oReader);
        // Reads the children of the element the reader stands on through the
        // run-content dispatch, appending them (the content of a run, of a
        // branch of alternate content).
        void ReadContent(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidDel;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidR;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oRsidRPr;
        // The w:rPr in force (not owned: it is one of the children).
        CRunProperty* m_oRunProperty = nullptr;

    private:
        WritingElement* ReadRunProperties(XmlUtils::CXmlLiteReader& oReader);
        WritingElement* ReadInlineNote(XmlUtils::CXmlLiteReader& oReader, bool bFootnote);
    };

    // An aml:annotation met in a paragraph or a run: the first "w:type" names
    // a bookmark or comment-range mark (returned, read from the reader) or a
    // comment (registered with a flat document, else returned). Null when
    // nothing is returned.
    WritingElement* ReadAnnotation(XmlUtils::CXmlLiteReader& oReader, OOX::Document* pDocument, bool bBindMarks);
}
