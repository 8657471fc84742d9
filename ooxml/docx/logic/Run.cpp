#include "ooxml/docx/logic/Run.h"

#include "ooxml/docx/Comments.h"
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/RangeMarks.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlEscape.h"

namespace OOX::Logic
{
    using namespace AttrSupport;

    namespace
    {
        const Attr::Entry<CRun> kRun[] = {
            Attr::Bind<CRun, &CRun::m_oRsidDel>(L"w:rsidDel"),
            Attr::Bind<CRun, &CRun::m_oRsidR>(L"w:rsidR"),
            Attr::Bind<CRun, &CRun::m_oRsidRPr>(L"w:rsidRPr"),
        };

        // The blanks that text trimming removes.
        constexpr bool IsTrimmed(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
        constexpr bool IsTrimmedWide(wchar_t c) { return c == L' ' || c == L'\n' || c == L'\r' || c == L'\t'; }

        // The xml:space default of the document the run belongs to.
        const NSCommon::nullable<SimpleTypes::CXmlSpace<0>>* DocumentSpace(OOX::Document* pDocument)
        {
            if (!pDocument) return nullptr;
            if (OOX::CDocx* pDocx = dynamic_cast<OOX::CDocx*>(pDocument))
                return pDocx->m_pDocument ? &pDocx->m_pDocument->m_oSpace : nullptr;
            if (OOX::CDocxFlat* pFlat = dynamic_cast<OOX::CDocxFlat*>(pDocument)) return &pFlat->m_oSpace;
            return nullptr;
        }
    }

    CRun::CRun(OOX::Document* pMainDocument) : WritingElementWithChilds<>(pMainDocument) {}
    CRun::CRun(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CRun::CRun(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<>(nullptr) { ReadNode(oNode); }
    CRun::~CRun() { CRun::ClearItems(); }

    void CRun::ClearItems()
    {
        m_oRsidDel.Reset();
        m_oRsidR.Reset();
        m_oRsidRPr.Reset();
        m_oRunProperty = nullptr;
        WritingElementWithChilds<>::ClearItems();
    }

    void CRun::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CRun>(oReader, *this, kRun, false);
    }

    void CRun::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_oRunProperty = nullptr;
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        ReadContent(oReader);
    }

    void CRun::ReadContent(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader);
        if (oGuard.Refused()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            if (WritingElement* pItem = ReadChildElement(oReader)) m_arrItems.push_back(pItem);
        }
    }

    WritingElement* CRun::ReadChildElement(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring& sName = oReader.GetName();
        if (sName == L"w:t")
        {
            ReadTextElement(oReader);
            return nullptr;
        }
        if (sName == L"w:rPr") return ReadRunProperties(oReader);
        if (sName == L"w:footnote") return ReadInlineNote(oReader, true);
        if (sName == L"w:endnote") return ReadInlineNote(oReader, false);
        if (sName == L"aml:annotation") return ReadAnnotation(oReader, m_pMainDocument, false);
        WritingElement* pItem = CreateContentElement(sName, kContentRun, m_pMainDocument);
        if (pItem) pItem->ReadStream(oReader);
        return pItem;
    }

    WritingElement* CRun::ReadRunProperties(XmlUtils::CXmlLiteReader& oReader)
    {
        if (!m_oRunProperty)
        {
            CRunProperty* pProperties = new CRunProperty();
            m_oRunProperty = pProperties;
            pProperties->ReadStream(oReader, this);
            return pProperties;
        }
        CRunProperty oLater;
        oLater.ReadStream(oReader, this);
        CRunProperty* pMerged = new CRunProperty(CRunProperty::MergeProperties(*m_oRunProperty, oLater));
        m_oRunProperty = pMerged;
        return pMerged;
    }

    WritingElement* CRun::ReadInlineNote(XmlUtils::CXmlLiteReader& oReader, bool bFootnote)
    {
        WritingElement* pReference = nullptr;
        CFootnoteReference* pFootnoteReference = nullptr;
        CEndnoteReference* pEndnoteReference = nullptr;
        if (bFootnote)
            pReference = pFootnoteReference = new CFootnoteReference(m_pMainDocument);
        else
            pReference = pEndnoteReference = new CEndnoteReference(m_pMainDocument);

        OOX::CFtnEdn* pNote = new OOX::CFtnEdn(m_pMainDocument);
        pNote->ReadStream(oReader);
        OOX::CDocxFlat* pFlat = dynamic_cast<OOX::CDocxFlat*>(m_pMainDocument);
        if (!pFlat)
        {
            delete pNote;
            return pReference;
        }
        // A flat document numbers its inline notes of each kind from 1.
        OOX::CNotesPart& oNotes = bFootnote ? static_cast<OOX::CNotesPart&>(pFlat->m_oFootnotes) : pFlat->m_oEndnotes;
        const size_t nCount = oNotes.m_arrNotes.size();
        const int nId = nCount >= size_t(INT32_MAX) ? INT32_MAX : int(nCount) + 1;
        SimpleTypes::CDecimalNumber<0> oId;
        oId.SetValue(nId);
        pNote->m_oId = oId;
        if (pFootnoteReference) pFootnoteReference->m_oId = oId;
        if (pEndnoteReference) pEndnoteReference->m_oId = oId;
        oNotes.m_arrNotes.push_back(pNote);
        oNotes.m_mapNotes.emplace(nId, pNote);
        return pReference;
    }

    void CRun::ReadTextElement(XmlUtils::CXmlLiteReader& oReader)
    {
        NSCommon::nullable<SimpleTypes::CXmlSpace<0>> oSpace;
        ReadXmlSpaceAttribute(oReader, oSpace);
        const NSCommon::nullable<SimpleTypes::CXmlSpace<0>> oOwnSpace = oSpace;
        if (!oSpace.IsSet())
        {
            const NSCommon::nullable<SimpleTypes::CXmlSpace<0>>* pDefault = DocumentSpace(m_pMainDocument);
            if (pDefault && pDefault->IsSet()) oSpace = *pDefault;
        }
        const bool bTrim = !(oSpace.IsSet() && oSpace->GetValue() == SimpleTypes::xmlspacePreserve);
        if (oReader.IsEmptyNode()) return;
        CNestingGuard oGuard(oReader);
        if (oGuard.Refused()) return;

        const size_t nFirst = m_arrItems.size();
        const int nDepth = oReader.GetDepth();
        bool bLeading = bTrim;
        CText* pLast = nullptr;
        XmlUtils::XmlNodeType eType;
        while (oReader.Read(eType))
        {
            if (eType == XmlUtils::XmlNodeType_EndElement || oReader.GetDepth() <= nDepth) break;
            if (eType == XmlUtils::XmlNodeType_Text || eType == XmlUtils::XmlNodeType_CDATA ||
                eType == XmlUtils::XmlNodeType_Whitespace || eType == XmlUtils::XmlNodeType_SignificantWhitespace)
            {
                const char* pText = oReader.GetTextChar();
                if (bLeading)
                    while (*pText && IsTrimmed(*pText))
                        ++pText;
                bLeading = false;
                if (!*pText) continue;
                CText* pItem = new CText();
                m_arrItems.push_back(pItem);
                pItem->m_sText = NSUnicode::Utf8ToWide(pText);
                pLast = pItem;
            }
            else if (eType == XmlUtils::XmlNodeType_Element)
            {
                bLeading = false;
                pLast = nullptr;
                if (WritingElement* pItem = ReadChildElement(oReader)) m_arrItems.push_back(pItem);
                // A child the dispatch does not know is passed over whole;
                // the text after it is read on.
                oReader.ReadTillEnd(nDepth + 1);
            }
        }
        if (bTrim && pLast)
        {
            std::wstring& sText = pLast->m_sText;
            size_t n = sText.size();
            while (n > 0 && IsTrimmedWide(sText[n - 1]))
                --n;
            sText.resize(n);
            // Nothing left (blanks after a child element): no text.
            if (n == 0 && !m_arrItems.empty() && m_arrItems.back() == pLast)
            {
                delete pLast;
                m_arrItems.pop_back();
            }
        }
        // The texts keep the xml:space the element had; a text that starts or
        // ends with blanks (or with a character XML cannot hold, which is
        // written as a space) is marked preserve, so that it is written back
        // and read again unchanged.
        const auto edge = [](wchar_t c) { return IsTrimmedWide(c) || !XmlUtils::IsXmlChar(static_cast<uint32_t>(c)); };
        for (size_t i = nFirst; i < m_arrItems.size(); ++i)
        {
            if (m_arrItems[i]->ElementKind() != et_Logic_CText) continue;
            CText* pText = static_cast<CText*>(m_arrItems[i]);
            if (!pText->m_sText.empty() && (edge(pText->m_sText.front()) || edge(pText->m_sText.back())))
            {
                SimpleTypes::CXmlSpace<0> oPreserve;
                oPreserve.SetValue(SimpleTypes::xmlspacePreserve);
                pText->m_oSpace = oPreserve;
            }
            else if (oOwnSpace.IsSet())
                pText->m_oSpace = oOwnSpace;
        }
    }

    void CRun::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        m_oRunProperty = nullptr;
        Attr::ReadNode<CRun>(oNode, *this, kRun);
        XmlUtils::CXmlNodes oChildren;
        if (!oNode.GetNodes(L"*", oChildren)) return;
        for (int i = 0; i < oChildren.GetCount(); ++i)
        {
            XmlUtils::CXmlNode oChild;
            if (!oChildren.GetAt(i, oChild)) continue;
            const std::wstring sName = oChild.GetName();
            if (sName == L"w:t")
                m_arrItems.push_back(new CText(oChild));
            else if (sName == L"w:rPr")
            {
                if (!m_oRunProperty)
                {
                    CRunProperty* pProperties = new CRunProperty(oChild);
                    m_oRunProperty = pProperties;
                    m_arrItems.push_back(pProperties);
                }
                else
                {
                    CRunProperty oLater(oChild);
                    CRunProperty* pMerged = new CRunProperty(CRunProperty::MergeProperties(*m_oRunProperty, oLater));
                    m_oRunProperty = pMerged;
                    m_arrItems.push_back(pMerged);
                }
            }
            else if (sName != L"mc:AlternateContent")
            {
                if (WritingElement* pItem = CreateContentElement(sName, kContentRun, nullptr))
                {
                    m_arrItems.push_back(pItem);
                    pItem->ReadNode(oChild);
                }
            }
        }
    }

    void CRun::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:r ";
        AppendAttributes<CRun>(sOut, *this, kRun);
        sOut += L'>';
        if (m_oRunProperty) m_oRunProperty->AppendXmlText(sOut);
        for (const WritingElement* pItem : m_arrItems)
            if (pItem && pItem->ElementKind() != et_Logic_CRunProperty) pItem->AppendXmlText(sOut);
        sOut += L"</w:r>";
    }

    OOX::EElementType CRun::ElementKind() const { return et_Logic_CRun; }

    // ---------------------------------------------------------------------
    // Legacy annotations
    // ---------------------------------------------------------------------
    WritingElement* ReadAnnotation(XmlUtils::CXmlLiteReader& oReader, OOX::Document* pDocument, bool bBindMarks)
    {
        std::wstring sType;
        bool bHasType = false;
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName != L"w:type") return true;
                             sType = sValue;
                             bHasType = true;
                             return false;
                         });
        if (!bHasType) return nullptr;

        const auto mark = [&](WritingElement* pMark)
        {
            pMark->ReadStream(oReader);
            return pMark;
        };
        OOX::Document* pBound = bBindMarks ? pDocument : nullptr;
        if (sType.find(L"Bookmark.Start") != std::wstring::npos) return mark(new CBookmarkStart(pBound));
        if (sType.find(L"Bookmark.End") != std::wstring::npos) return mark(new CBookmarkEnd(pBound));
        if (sType.find(L"Comment.Start") != std::wstring::npos) return mark(new CCommentRangeStart(pBound));
        if (sType.find(L"Comment.End") != std::wstring::npos) return mark(new CCommentRangeEnd(pBound));
        if (sType.find(L"Comment") == std::wstring::npos) return nullptr;

        OOX::CComment* pComment = new OOX::CComment(oReader);
        OOX::CDocxFlat* pFlat = dynamic_cast<OOX::CDocxFlat*>(pDocument);
        if (!pFlat) return pComment;
        OOX::CComments& oComments = pFlat->m_oComments;
        if (pComment->m_oId.IsSet())
            oComments.m_mapComments.emplace(pComment->m_oId->GetValue(), int(oComments.m_arrComments.size()));
        oComments.m_arrComments.push_back(pComment);
        return nullptr;
    }
}
