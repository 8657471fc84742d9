#pragma once
// Inline containers of paragraph content: w:hyperlink (also the legacy
// w:hlink), w:smartTag and w:fldSimple. Each holds paragraph content, read
// through the paragraph-content dispatch and written back in place.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/docx/logic/ElementMacros.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX::Logic
{
    class CFFData;

    // A link to a place in the document ("w:anchor") or, through a
    // relationship ("r:id"), to an outside target; the legacy form gives the
    // target directly ("w:dest", read but never written back). Children read
    // from the streaming reader carry the hyperlink's document.
    class CHyperlink : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CHyperlink)
        ~CHyperlink() override;
        DOCX_ELEMENT_OPERATIONS()
        // Empties every attribute and deletes every child.
        void ClearItems() override;
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable_string anchor;
        NSCommon::nullable_string destination;
        NSCommon::nullable_string docLocation;
        NSCommon::nullable<SimpleTypes::COnOff<0>> history;
        NSCommon::nullable<SimpleTypes::CRelationshipId> relationshipId;
        NSCommon::nullable_string targetFrame;
        NSCommon::nullable_string tooltip;
    };

    // A recognised item of a named kind; its properties child (w:smartTagPr)
    // is not kept.
    class CSmartTag : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CSmartTag)
        ~CSmartTag() override;
        DOCX_ELEMENT_OPERATIONS()
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable_string elementName;
        NSCommon::nullable_string uri;
    };

    // A field given by its instruction; the children are its current result.
    // Form-field data is held apart and written first.
    class CFldSimple : public WritingElementWithChilds<>
    {
    public:
        DOCX_ELEMENT_CONSTRUCTORS(CFldSimple)
        ~CFldSimple() override;
        DOCX_ELEMENT_OPERATIONS()
        // Turns both flags off, empties the instruction and deletes every
        // child; the form-field data stays.
        void ClearItems() override;
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        SimpleTypes::COnOff<0> dirty;
        SimpleTypes::COnOff<0> fieldLock;
        NSCommon::nullable_string instruction;
        NSCommon::nullable<CFFData> formFieldData;
    };
}
