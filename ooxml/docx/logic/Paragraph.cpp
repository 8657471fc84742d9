#include "ooxml/docx/logic/Paragraph.h"

#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/InlineContainers.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/properties/Tab.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        // The stream table; the order of writing is that of kParagraphWrite.
        const Attr::Entry<CParagraph> kParagraph[] = {
            Attr::Bind<CParagraph, &CParagraph::m_oParaId>(L"w14:paraId"),
            Attr::Bind<CParagraph, &CParagraph::m_oTextId>(L"w14:textId"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidP>(L"w:rsidP"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidRDefault>(L"w:rsidRDefault"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidRPr>(L"w:rsidRPr"),
        };
        const Attr::Entry<CParagraph> kParagraphWrite[] = {
            Attr::Bind<CParagraph, &CParagraph::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidP>(L"w:rsidP"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidRDefault>(L"w:rsidRDefault"),
            Attr::Bind<CParagraph, &CParagraph::m_oRsidRPr>(L"w:rsidRPr"),
            Attr::Bind<CParagraph, &CParagraph::m_oParaId>(L"w14:paraId"),
            Attr::Bind<CParagraph, &CParagraph::m_oTextId>(L"w14:textId"),
        };
        // The DOM reader takes the revision ids only.
        const std::span<const Attr::Entry<CParagraph>> kParagraphNode(kParagraphWrite, 5);

        // A w:pPr: the first becomes the properties in force; a later one is
        // merged over them and the merged copy is in force.
        template<class Source>
        void TakeParagraphProperties(CParagraph& oParagraph, Source& oSource)
        {
            if (!oParagraph.m_oParagraphProperty)
            {
                CParagraphProperty* pProperties = new CParagraphProperty(oParagraph.m_pMainDocument);
                oParagraph.m_arrItems.push_back(pProperties);
                oParagraph.m_oParagraphProperty = pProperties;
                if constexpr (std::is_same_v<Source, XmlUtils::CXmlLiteReader>)
                    pProperties->ReadStream(oSource);
                else
                    pProperties->ReadNode(oSource);
                return;
            }
            CParagraphProperty oLater(oParagraph.m_pMainDocument);
            if constexpr (std::is_same_v<Source, XmlUtils::CXmlLiteReader>)
                oLater.ReadStream(oSource);
            else
                oLater.ReadNode(oSource);
            CParagraphProperty* pMerged =
                new CParagraphProperty(CParagraphProperty::MergeProperties(*oParagraph.m_oParagraphProperty, oLater));
            oParagraph.m_arrItems.push_back(pMerged);
            oParagraph.m_oParagraphProperty = pMerged;
        }

        // The paragraph's own children: w:pPr, w:hlink and aml:annotation.
        bool ReadParagraphChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                                std::vector<WritingElement*>& arrItems)
        {
            CParagraph& oParagraph = *static_cast<CParagraph*>(pContext);
            if (sName == L"w:pPr")
            {
                TakeParagraphProperties(oParagraph, oReader);
                return true;
            }
            if (sName == L"w:hlink")
            {
                CHyperlink* pLink = new CHyperlink(oParagraph.m_pMainDocument);
                arrItems.push_back(pLink);
                pLink->ReadStream(oReader);
                return true;
            }
            if (sName == L"aml:annotation")
            {
                if (WritingElement* pItem = ReadAnnotation(oReader, oParagraph.m_pMainDocument, true))
                    arrItems.push_back(pItem);
                return true;
            }
            return false;
        }
    }

    CParagraph::CParagraph(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CParagraph::CParagraph(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr)
    {
        ReadStream(oReader);
    }
    CParagraph::CParagraph(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CParagraph::~CParagraph() { m_oParagraphProperty = nullptr; }

    void CParagraph::ClearItems()
    {
        m_oRsidDel.Reset();
        m_oRsidP.Reset();
        m_oRsidR.Reset();
        m_oRsidRDefault.Reset();
        m_oRsidRPr.Reset();
        m_oParagraphProperty = nullptr;
        WritingElementWithChilds<>::ClearItems();
    }

    void CParagraph::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CParagraph>(oReader, *this, kParagraph, false);
    }

    void CParagraph::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_oParagraphProperty = nullptr;
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        ReadContent(oReader, kContentInline, m_pMainDocument, m_arrItems, &ReadParagraphChild, this);
    }

    void CParagraph::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_oParagraphProperty = nullptr;
        Attr::ReadNode<CParagraph>(oNode, *this, kParagraphNode);
        // w:pPr takes its place among the content, as in the streaming form.
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (!oChildren.GetAt(i, oChild)) continue;
            if (oChild.GetName() == L"w:pPr")
                TakeParagraphProperties(*this, oChild);
            else
                ReadContentNodeChild(oChild, kContentInlineNode, m_arrItems);
        }
    }

    void CParagraph::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:p ";
        AppendAttributes<CParagraph>(sOut, *this, kParagraphWrite);
        sOut += L'>';
        if (m_oParagraphProperty) m_oParagraphProperty->AppendXmlText(sOut);
        for (const WritingElement* pItem : m_arrItems)
            if (pItem && pItem->ElementKind() != et_Logic_CParagraphProperty) pItem->AppendXmlText(sOut);
        sOut += L"</w:p>";
    }

    OOX::EElementType CParagraph::ElementKind() const { return et_Logic_CParagraph; }

    void CParagraph::AddText(const std::wstring& sText, CRunProperty* pProperties)
    {
        CRun* pRun = new CRun();
        m_arrItems.push_back(pRun);
        if (pProperties)
        {
            pRun->m_arrItems.push_back(pProperties);
            pRun->m_oRunProperty = pProperties;
        }
        CText* pText = new CText();
        pRun->m_arrItems.push_back(pText);
        pText->m_sText = sText;
        SimpleTypes::CXmlSpace<0> oPreserve;
        oPreserve.SetValue(SimpleTypes::xmlspacePreserve);
        pText->m_oSpace = oPreserve;
    }

    void CParagraph::AddTab()
    {
        CRun* pRun = new CRun();
        m_arrItems.push_back(pRun);
        pRun->m_arrItems.push_back(new CTab());
    }
}
