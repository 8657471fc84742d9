#include "ooxml/docx/logic/InlineContainers.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/FldChar.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    // ---------------------------------------------------------------------
    // w:hyperlink
    // ---------------------------------------------------------------------
    namespace
    {
        const Attr::Entry<CHyperlink> kHyperlinkStream[] = {
            Attr::Bind<CHyperlink, &CHyperlink::anchor>(L"w:anchor"),
            Attr::Bind<CHyperlink, &CHyperlink::anchor>(L"w:bookmark"),
            Attr::Bind<CHyperlink, &CHyperlink::destination>(L"w:dest"),
            Attr::Bind<CHyperlink, &CHyperlink::docLocation>(L"w:docLocation"),
            Attr::Bind<CHyperlink, &CHyperlink::history>(L"w:history"),
            Attr::Bind<CHyperlink, &CHyperlink::relationshipId>(L"r:id"),
            Attr::Bind<CHyperlink, &CHyperlink::targetFrame>(L"w:tgtFrame"),
            Attr::Bind<CHyperlink, &CHyperlink::tooltip>(L"w:tooltip"),
        };
        // The DOM reader's names, which are also the written ones.
        const Attr::Entry<CHyperlink> kHyperlinkNode[] = {
            Attr::Bind<CHyperlink, &CHyperlink::anchor>(L"w:anchor"),
            Attr::Bind<CHyperlink, &CHyperlink::docLocation>(L"w:docLocation"),
            Attr::Bind<CHyperlink, &CHyperlink::history>(L"w:history"),
            Attr::Bind<CHyperlink, &CHyperlink::relationshipId>(L"r:id"),
            Attr::Bind<CHyperlink, &CHyperlink::targetFrame>(L"w:tgtFrame"),
            Attr::Bind<CHyperlink, &CHyperlink::tooltip>(L"w:tooltip"),
        };
    }

    CHyperlink::CHyperlink(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CHyperlink::CHyperlink(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CHyperlink::CHyperlink(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CHyperlink::~CHyperlink() = default;

    void CHyperlink::ClearItems()
    {
        anchor.Reset();
        docLocation.Reset();
        history.Reset();
        relationshipId.Reset();
        targetFrame.Reset();
        tooltip.Reset();
        destination.Reset();
        WritingElementWithChilds<>::ClearItems();
    }

    void CHyperlink::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CHyperlink>(oReader, *this, kHyperlinkStream, false);
    }

    void CHyperlink::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        ReadContent(oReader, kContentInline, m_pMainDocument, m_arrItems);
    }

    void CHyperlink::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CHyperlink>(oNode, *this, kHyperlinkNode);
        ReadContentNode(oNode, kContentInlineNode, m_arrItems);
    }

    void CHyperlink::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:hyperlink";
        std::wstring sValue;
        for (const Attr::Entry<CHyperlink>& e : kHyperlinkNode)
        {
            if (!e.write(*this, sValue)) continue;
            sOut += L' ';
            sOut.append(e.name);
            sOut += L"=\"";
            sOut += sValue;
            sOut += L'"';
        }
        sOut += L'>';
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:hyperlink>";
    }

    OOX::EElementType CHyperlink::ElementKind() const { return et_Logic_CHyperlink; }

    // ---------------------------------------------------------------------
    // w:smartTag
    // ---------------------------------------------------------------------
    namespace
    {
        const Attr::Entry<CSmartTag> kSmartTag[] = {
            Attr::Bind<CSmartTag, &CSmartTag::elementName>(L"w:element"),
            Attr::Bind<CSmartTag, &CSmartTag::uri>(L"w:uri"),
        };
    }

    CSmartTag::CSmartTag(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CSmartTag::CSmartTag(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CSmartTag::CSmartTag(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CSmartTag::~CSmartTag() = default;

    void CSmartTag::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CSmartTag>(oReader, *this, kSmartTag, false);
    }

    void CSmartTag::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        ReadContent(oReader, kContentInline, nullptr, m_arrItems);
    }

    void CSmartTag::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CSmartTag>(oNode, *this, kSmartTag);
        ReadContentNode(oNode, kContentInlineNode, m_arrItems);
    }

    void CSmartTag::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:smartTag ";
        AppendAttributes<CSmartTag>(sOut, *this, kSmartTag);
        sOut += L'>';
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:smartTag>";
    }

    OOX::EElementType CSmartTag::ElementKind() const { return et_Logic_CSmartTag; }

    // ---------------------------------------------------------------------
    // w:fldSimple
    // ---------------------------------------------------------------------
    namespace
    {
        const Attr::Entry<CFldSimple> kFldSimple[] = {
            Attr::Bind<CFldSimple, &CFldSimple::dirty>(L"w:dirty"),
            Attr::Bind<CFldSimple, &CFldSimple::fieldLock>(L"w:fldLock"),
            Attr::Bind<CFldSimple, &CFldSimple::instruction>(L"w:instr"),
        };

        bool ReadFormFieldData(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                               std::vector<WritingElement*>&)
        {
            if (sName != L"w:ffData") return false;
            static_cast<CFldSimple*>(pContext)->formFieldData.AssignFromStream(oReader);
            return true;
        }
    }

    CFldSimple::CFldSimple(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CFldSimple::CFldSimple(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CFldSimple::CFldSimple(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CFldSimple::~CFldSimple() = default;

    void CFldSimple::ClearItems()
    {
        dirty.SetValue(SimpleTypes::onoffFalse);
        fieldLock.SetValue(SimpleTypes::onoffFalse);
        instruction.Reset();
        WritingElementWithChilds<>::ClearItems();
    }

    void CFldSimple::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CFldSimple>(oReader, *this, kFldSimple, false);
    }

    void CFldSimple::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        ReadContent(oReader, kContentInline, nullptr, m_arrItems, &ReadFormFieldData, this);
    }

    void CFldSimple::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        Attr::ReadNode<CFldSimple>(oNode, *this, kFldSimple);
        ReadContentNode(oNode, kContentInlineNode, m_arrItems);
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"w:ffData", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (oChildren.GetAt(i, oChild)) formFieldData.AssignFromNode(oChild);
        }
    }

    void CFldSimple::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:fldSimple ";
        AppendAttributes<CFldSimple>(sOut, *this, kFldSimple);
        sOut += L'>';
        if (formFieldData.IsSet()) formFieldData->AppendXmlText(sOut);
        AppendItems(sOut, m_arrItems);
        sOut += L"</w:fldSimple>";
    }

    OOX::EElementType CFldSimple::ElementKind() const { return et_Logic_CFldSimple; }
}
