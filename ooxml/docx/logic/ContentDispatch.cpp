#include "ooxml/docx/logic/ContentDispatch.h"

#include <string>
#include <unordered_map>

#include "ooxml/docx/logic/AlternateContent.h"
#include "ooxml/docx/logic/Drawing.h"
#include "ooxml/docx/logic/FldChar.h"
#include "ooxml/docx/logic/InlineContainers.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/Pict.h"
#include "ooxml/docx/logic/RangeMarks.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/logic/Revisions.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/logic/Sdt.h"
#include "ooxml/docx/math/OMath.h"
#include "ooxml/docx/properties/Bidi.h"
#include "ooxml/docx/properties/Tab.h"
#include "ooxml/docx/sections/PgNum.h"
#include "ooxml/docx/tables/Table.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    namespace
    {
        using CreateFn = WritingElement* (*)(OOX::Document*);

        struct Entry
        {
            std::wstring_view name;
            CreateFn create;
            uint32_t sets;
        };

        template<class T>
        WritingElement* Create(OOX::Document* pDocument)
        {
            return new T(pDocument);
        }

        // Sets of the entries.
        constexpr uint32_t I = kContentInline;
        constexpr uint32_t ID = kContentInlineNode;
        constexpr uint32_t B = kContentBlock;
        constexpr uint32_t S = kContentSdt;
        constexpr uint32_t SD = kContentSdtNode;
        constexpr uint32_t R = kContentRun;
        constexpr uint32_t BD = kContentBlockNode;
        constexpr uint32_t TM = kContentTableMarks;
        constexpr uint32_t TMD = kContentTableMarksNode;
        // Names every container of content holds (range marks, content
        // controls, math).
        constexpr uint32_t ALL = I | ID | B | BD | S | SD | TM | TMD;
        // Inline only (not block content).
        constexpr uint32_t INL = I | ID | S | SD;
        // The revision containers: not on the DOM route.
        constexpr uint32_t REV = I | B | S | TM;

        const Entry kEntries[] = {
            // Paragraph and block content.
            {L"w:bdo", &Create<CBdo>, INL},
            {L"w:bookmarkEnd", &Create<CBookmarkEnd>, ALL},
            {L"w:bookmarkStart", &Create<CBookmarkStart>, ALL},
            {L"w:commentRangeEnd", &Create<CCommentRangeEnd>, ALL},
            {L"w:commentRangeStart", &Create<CCommentRangeStart>, ALL},
            {L"w:customXmlDelRangeEnd", &Create<CCustomXmlDelRangeEnd>, ALL},
            {L"w:customXmlDelRangeStart", &Create<CCustomXmlDelRangeStart>, ALL},
            {L"w:customXmlInsRangeEnd", &Create<CCustomXmlInsRangeEnd>, ALL},
            {L"w:customXmlInsRangeStart", &Create<CCustomXmlInsRangeStart>, ALL},
            {L"w:customXmlMoveFromRangeEnd", &Create<CCustomXmlMoveFromRangeEnd>, ALL},
            {L"w:customXmlMoveFromRangeStart", &Create<CCustomXmlMoveFromRangeStart>, ALL},
            {L"w:customXmlMoveToRangeEnd", &Create<CCustomXmlMoveToRangeEnd>, ALL},
            {L"w:customXmlMoveToRangeStart", &Create<CCustomXmlMoveToRangeStart>, ALL},
            {L"w:del", &Create<CDel>, REV},
            {L"w:dir", &Create<CDir>, INL},
            {L"w:fldSimple", &Create<CFldSimple>, INL},
            {L"w:hyperlink", &Create<CHyperlink>, INL},
            {L"w:ins", &Create<CIns>, REV},
            {L"w:moveFrom", &Create<CMoveFrom>, REV},
            {L"w:moveFromRangeEnd", &Create<CMoveFromRangeEnd>, ALL},
            {L"w:moveFromRangeStart", &Create<CMoveFromRangeStart>, ALL},
            {L"w:moveTo", &Create<CMoveTo>, REV},
            {L"w:moveToRangeEnd", &Create<CMoveToRangeEnd>, ALL},
            {L"w:moveToRangeStart", &Create<CMoveToRangeStart>, ALL},
            {L"m:oMath", &Create<COMath>, ALL},
            {L"m:oMathPara", &Create<COMathPara>, ALL},
            {L"w:permEnd", &Create<CPermEnd>, ALL},
            {L"w:permStart", &Create<CPermStart>, ALL},
            {L"w:proofErr", &Create<CProofErr>, ALL},
            {L"w:r", &Create<CRun>, INL},
            {L"w:sdt", &Create<CSdt>, ALL},
            {L"w:smartTag", &Create<CSmartTag>, INL},
            {L"w:altChunk", &Create<CAltChunk>, B | BD},
            {L"w:p", &Create<CParagraph>, B | BD | S | SD},
            {L"w:tbl", &Create<CTbl>, B | BD | S | SD},
            {L"w:tr", &Create<CTr>, S | SD},
            {L"w:tc", &Create<CTc>, S | SD},
            // Run content.
            {L"mc:AlternateContent", &Create<CAlternateContent>, R},
            {L"w:annotationRef", &Create<CAnnotationRef>, R},
            {L"w:br", &Create<CBr>, R},
            {L"w:commentReference", &Create<CCommentReference>, R},
            {L"w:contentPart", &Create<CContentPart>, R},
            {L"w:continuationSeparator", &Create<CContinuationSeparator>, R},
            {L"w:cr", &Create<CCr>, R},
            {L"w:dayLong", &Create<CDayLong>, R},
            {L"w:dayShort", &Create<CDayShort>, R},
            {L"w:delInstrText", &Create<CDelInstrText>, R},
            {L"w:delText", &Create<CDelText>, R},
            {L"w:drawing", &Create<CDrawing>, R},
            {L"w:endnoteRef", &Create<CEndnoteRef>, R},
            {L"w:endnoteReference", &Create<CEndnoteReference>, R},
            {L"w:fldChar", &Create<CFldChar>, R},
            {L"w:footnoteRef", &Create<CFootnoteRef>, R},
            {L"w:footnoteReference", &Create<CFootnoteReference>, R},
            {L"w:instrText", &Create<CInstrText>, R},
            {L"w:lastRenderedPageBreak", &Create<CLastRenderedPageBreak>, R},
            {L"w:monthLong", &Create<CMonthLong>, R},
            {L"w:monthShort", &Create<CMonthShort>, R},
            {L"w:noBreakHyphen", &Create<CNoBreakHyphen>, R},
            {L"w:object", &Create<CObject>, R},
            {L"w:pgNum", &Create<CPgNum>, R},
            {L"w:pict", &Create<CPicture>, R},
            {L"w:ptab", &Create<CPTab>, R},
            {L"w:ruby", &Create<CRuby>, R},
            {L"w:separator", &Create<CSeparator>, R},
            {L"w:softHyphen", &Create<CSoftHyphen>, R},
            {L"w:sym", &Create<CSym>, R},
            {L"w:tab", &Create<CTab>, R},
            {L"w:yearLong", &Create<CYearLong>, R},
            {L"w:yearShort", &Create<CYearShort>, R},
        };

        const std::unordered_map<std::wstring_view, const Entry*>& EntryMap()
        {
            static const std::unordered_map<std::wstring_view, const Entry*> map = []
            {
                std::unordered_map<std::wstring_view, const Entry*> m;
                for (const Entry& e : kEntries)
                    m.emplace(e.name, &e);
                return m;
            }();
            return map;
        }

        // The wrapper whose content is read in place.
        constexpr std::wstring_view kCustomXml = L"w:customXml";
        constexpr uint32_t kContentSets = kContentInline | kContentBlock | kContentSdt | kContentTableMarks;
        constexpr uint32_t kContentNodeSets =
            kContentInlineNode | kContentSdtNode | kContentBlockNode | kContentTableMarksNode;
    }

    WritingElement* CreateContentElement(std::wstring_view sName, uint32_t nSet, Document* pDocument)
    {
        const auto& map = EntryMap();
        const auto it = map.find(sName);
        if (it == map.end() || !(it->second->sets & nSet)) return nullptr;
        return it->second->create(pDocument);
    }

    void ReadContent(XmlUtils::CXmlLiteReader& oReader, uint32_t nSet, Document* pDocument,
                     std::vector<WritingElement*>& arrItems, FContentHook pHook, void* pHookContext)
    {
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader);
        if (oGuard.Refused()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (WritingElement* pItem = CreateContentElement(sName, nSet, pDocument))
            {
                arrItems.push_back(pItem);
                pItem->ReadStream(oReader);
            }
            else if ((nSet & kContentSets) && sName == kCustomXml)
                ReadContent(oReader, nSet, pDocument, arrItems, pHook, pHookContext);
            else if (pHook)
                pHook(pHookContext, oReader.GetName(), oReader, arrItems);
        }
    }

    void ReadContentNodeChild(XmlUtils::CXmlNode& oChild, uint32_t nSet, std::vector<WritingElement*>& arrItems)
    {
        const std::wstring sName = oChild.GetName();
        if (WritingElement* pItem = CreateContentElement(sName, nSet, nullptr))
        {
            arrItems.push_back(pItem);
            pItem->ReadNode(oChild);
        }
        else if ((nSet & kContentNodeSets) && sName == kCustomXml)
            ReadContentNode(oChild, nSet, arrItems);
    }

    void ReadContentNode(XmlUtils::CXmlNode& oNode, uint32_t nSet, std::vector<WritingElement*>& arrItems)
    {
        CNestingGuard oGuard;
        if (oGuard.Refused()) return;
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (oChildren.GetAt(i, oChild)) ReadContentNodeChild(oChild, nSet, arrItems);
        }
    }

    void AppendItems(std::wstring& sOut, const std::vector<WritingElement*>& arrItems)
    {
        for (const WritingElement* pItem : arrItems)
            if (pItem) pItem->AppendXmlText(sOut);
    }
}
