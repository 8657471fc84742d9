#include "ooxml/docx/Comments.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/InlineContainers.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/logic/Sdt.h"
#include "ooxml/docx/properties/Bidi.h"
#include "ooxml/docx/tables/Table.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    namespace
    {
        const Attr::Entry<CComment> kComment[] = {
            Attr::Bind<CComment, &CComment::m_oAuthor>(L"w:author"),
            Attr::Bind<CComment, &CComment::m_oAuthor>(L"aml:author"),
            Attr::Bind<CComment, &CComment::m_oDate>(L"w:date"),
            Attr::Bind<CComment, &CComment::m_oDate>(L"aml:createdate"),
            Attr::Bind<CComment, &CComment::m_oId>(L"w:id"),
            Attr::Bind<CComment, &CComment::m_oId>(L"aml:id"),
            Attr::Bind<CComment, &CComment::m_oInitials>(L"w:initials"),
            Attr::Bind<CComment, &CComment::m_oInitials>(L"aml:initials"),
            Attr::Bind<CComment, &CComment::m_oQsData>(L"qsdata"),
        };
        const Attr::Entry<CCommentExt> kCommentExt[] = {
            Attr::Bind<CCommentExt, &CCommentExt::m_oParaId>(L"w15:paraId"),
            Attr::Bind<CCommentExt, &CCommentExt::m_oParaIdParent>(L"w15:paraIdParent"),
            Attr::Bind<CCommentExt, &CCommentExt::m_oDone>(L"w15:done"),
        };
        const Attr::Entry<CCommentId> kCommentId[] = {
            Attr::Bind<CCommentId, &CCommentId::m_oParaId>(L"w16cid:paraId"),
            Attr::Bind<CCommentId, &CCommentId::m_oDurableId>(L"w16cid:durableId"),
        };

        // The comment's content: aml:content wrappers are read through.
        bool ReadCommentChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                              std::vector<WritingElement*>&)
        {
            if (sName != L"aml:content") return false;
            CComment::ReadContent(*static_cast<CComment*>(pContext), oReader);
            return true;
        }

        // The children of a part's root, one at a time.
        template<class Fn>
        void ForEachRootChild(XmlUtils::CXmlLiteReader& oReader, Fn&& fn)
        {
            if (oReader.IsEmptyNode()) return;
            const int nDepth = oReader.GetDepth();
            while (oReader.ReadNextSiblingNode(nDepth))
                fn(oReader.GetName());
        }

        template<class T>
        void DeleteAll(std::vector<T*>& arrItems)
        {
            for (T* p : arrItems)
                delete p;
            arrItems.clear();
        }
    }

    // ---------------------------------------------------------------------
    // w:comment
    // ---------------------------------------------------------------------
    CComment::CComment(XmlUtils::CXmlLiteReader& oReader) : WritingElementWithChilds<>(nullptr) { ReadStream(oReader); }
    CComment::~CComment() = default;

    void CComment::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CComment>(oReader, *this, kComment, false);
    }

    void CComment::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        ReadContent(*this, oReader);
    }

    void CComment::ReadContent(CComment& oComment, XmlUtils::CXmlLiteReader& oReader)
    {
        Logic::ReadContent(oReader, Logic::kContentBlock, nullptr, oComment.m_arrItems, &ReadCommentChild, &oComment);
    }

    std::wstring CComment::GetText() const
    {
        bool bFirst = true;
        return CollectText(m_arrItems, bFirst);
    }

    std::wstring CComment::CollectText(const std::vector<WritingElement*>& arrItems, bool& bFirst)
    {
        std::wstring sText;
        for (const WritingElement* pItem : arrItems)
        {
            if (!pItem) continue;
            switch (pItem->ElementKind())
            {
                case et_Logic_CParagraph:
                    if (bFirst)
                        bFirst = false;
                    else
                        sText += L'\n';
                    sText += CollectText(static_cast<const Logic::CParagraph*>(pItem)->m_arrItems, bFirst);
                    break;
                case et_Logic_CRun:
                case et_Logic_CHyperlink:
                case et_Logic_CSmartTag:
                case et_Logic_CBdo:
                case et_Logic_CDir:
                case et_Logic_CTbl:
                case et_Logic_CTr:
                case et_Logic_CTc:
                    sText += CollectText(static_cast<const WritingElementWithChilds<>*>(pItem)->m_arrItems, bFirst);
                    break;
                case et_Logic_CSdt:
                {
                    const Logic::CSdt* pSdt = static_cast<const Logic::CSdt*>(pItem);
                    if (pSdt->m_oSdtContent.IsSet()) sText += CollectText(pSdt->m_oSdtContent->m_arrItems, bFirst);
                    break;
                }
                case et_Logic_CText: sText += static_cast<const Logic::CText*>(pItem)->m_sText; break;
                case et_Logic_CTab: sText += L' '; break;
                case et_Logic_CBr:
                case et_Logic_CCr: sText += L'\n'; break;
                case et_Logic_CNoBreakHyphen: sText += wchar_t(0x2013); break;
                case et_Logic_CSym:
                {
                    const Logic::CSym* pSym = static_cast<const Logic::CSym*>(pItem);
                    if (pSym->m_oChar.IsSet()) sText += wchar_t(pSym->m_oChar->GetValue() & 0x0FFF);
                    break;
                }
                default: break;
            }
        }
        return sText;
    }

    // ---------------------------------------------------------------------
    // Extended entries and ids
    // ---------------------------------------------------------------------
    void CCommentExt::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CCommentExt>(oReader, *this, kCommentExt, false);
    }

    void CCommentId::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Attr::LoadAttributes<CCommentId>(oReader, *this, kCommentId, false);
    }

    // ---------------------------------------------------------------------
    // Comments part
    // ---------------------------------------------------------------------
    CComments::CComments(Document* pMainDocument) : File(pMainDocument), IFileContainer(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pComments = this;
    }

    CComments::CComments(Document* pMainDocument, const CPartPath& oFilePath) : CComments(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    CComments::~CComments() { DeleteAll(m_arrComments); }

    void CComments::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CComments::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        Logic::CPartReadScope oScope;
        ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename) || oReader.GetName() != L"w:comments") return;
        ForEachRootChild(oReader,
                         [&](const std::wstring& sName)
                         {
                             if (sName != L"w:comment") return;
                             CComment* pComment = new CComment(oReader);
                             if (pComment->m_oId.IsSet())
                                 m_mapComments.emplace(pComment->m_oId->GetValue(), int(m_arrComments.size()));
                             m_arrComments.push_back(pComment);
                         });
    }

    PartTypeEntry CComments::PartType() const { return FileTypes::Comments; }
    CPartPath CComments::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CComments::PartFileName() const { return PartType().DefaultFileName(); }

    CDocumentComments::CDocumentComments(Document* pMainDocument, const CPartPath& oFilePath)
        : CComments(NoRegistration{})
    {
        File::m_pMainDocument = pMainDocument;
        IFileContainer::m_pMainDocument = pMainDocument;
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pDocumentComments = this;
        ReadPart(oFilePath);
    }

    PartTypeEntry CDocumentComments::PartType() const { return FileTypes::DocumentComments; }
    CPartPath CDocumentComments::PartFileName() const { return PartType().DefaultFileName(); }

    // ---------------------------------------------------------------------
    // Comments-extended part
    // ---------------------------------------------------------------------
    CCommentsExt::CCommentsExt(Document* pMainDocument, const CPartPath& oFilePath) : File(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pCommentsExt = this;
        ReadPart(oFilePath);
    }

    CCommentsExt::~CCommentsExt() { DeleteAll(m_arrComments); }

    void CCommentsExt::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CCommentsExt::ReadPart(const std::wstring&, const CPartPath& oFilePath)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename) || oReader.GetName() != L"w15:commentsEx") return;
        ForEachRootChild(oReader,
                         [&](const std::wstring& sName)
                         {
                             if (sName != L"w15:commentEx") return;
                             CCommentExt* pEntry = new CCommentExt();
                             pEntry->LoadAttributes(oReader);
                             SkipToEnd(oReader);
                             if (!pEntry->m_oParaId.IsSet())
                             {
                                 delete pEntry;
                                 return;
                             }
                             m_mapComments.emplace(static_cast<unsigned int>(pEntry->m_oParaId->GetValue()),
                                                   int(m_arrComments.size()));
                             m_arrComments.push_back(pEntry);
                         });
    }

    PartTypeEntry CCommentsExt::PartType() const { return FileTypes::CommentsExt; }
    CPartPath CCommentsExt::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CCommentsExt::PartFileName() const { return PartType().DefaultFileName(); }

    CDocumentCommentsExt::CDocumentCommentsExt(Document* pMainDocument, const CPartPath& oFilePath)
        : CCommentsExt(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pDocumentCommentsExt = this;
        ReadPart(oFilePath);
    }

    PartTypeEntry CDocumentCommentsExt::PartType() const { return FileTypes::DocumentCommentsExt; }
    CPartPath CDocumentCommentsExt::PartFileName() const { return PartType().DefaultFileName(); }

    // ---------------------------------------------------------------------
    // Comment-ids part
    // ---------------------------------------------------------------------
    CCommentsIds::CCommentsIds(Document* pMainDocument, const CPartPath& oFilePath) : File(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pCommentsIds = this;
        ReadPart(oFilePath);
    }

    CCommentsIds::~CCommentsIds() { DeleteAll(m_arrComments); }

    void CCommentsIds::ReadPart(const CPartPath& oFilePath)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename) || oReader.GetName() != L"w16cid:commentsIds") return;
        ForEachRootChild(oReader,
                         [&](const std::wstring& sName)
                         {
                             if (sName != L"w16cid:commentId") return;
                             CCommentId* pEntry = new CCommentId();
                             pEntry->LoadAttributes(oReader);
                             SkipToEnd(oReader);
                             if (pEntry->m_oParaId.IsSet() && pEntry->m_oDurableId.IsSet())
                                 m_arrComments.push_back(pEntry);
                             else
                                 delete pEntry;
                         });
    }

    PartTypeEntry CCommentsIds::PartType() const { return FileTypes::CommentsIds; }
    CPartPath CCommentsIds::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CCommentsIds::PartFileName() const { return PartType().DefaultFileName(); }

    CDocumentCommentsIds::CDocumentCommentsIds(Document* pMainDocument, const CPartPath& oFilePath)
        : CCommentsIds(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pDocumentCommentsIds = this;
        ReadPart(oFilePath);
    }

    PartTypeEntry CDocumentCommentsIds::PartType() const { return FileTypes::DocumentCommentsIds; }
    CPartPath CDocumentCommentsIds::PartFileName() const { return PartType().DefaultFileName(); }
}
