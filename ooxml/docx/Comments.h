#pragma once
// The comment parts of a word-processing package: the comments
// ("comments.xml"), their extended data (done flag and reply parent,
// "commentsExtended.xml") and their durable ids ("commentsIds.xml"); and the
// document variants of each, holding the system's own comments on the whole
// document under their own relationship types and names. These parts are
// read only: their WritePart writes nothing and their elements give no text.
#include <map>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX
{
    // w:comment: author, date, id, initials, the editor's data, and the block
    // content (paragraphs, tables ... also inside legacy aml:content).
    class CComment : public WritingElementWithChilds<>
    {
    public:
        CComment() noexcept : WritingElementWithChilds<>(nullptr) {}
        explicit CComment(XmlUtils::CXmlLiteReader& oReader);
        CComment(const CComment&) = delete;
        CComment& operator=(const CComment&) = delete;
        ~CComment() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_CComment; }
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        // Reads the children of the comment element the reader stands on into
        // the comment's list (appending; aml:content wrappers read through).
        static void ReadContent(CComment& oComment, XmlUtils::CXmlLiteReader& oReader);

        // The comment as one plain text: paragraphs on lines of their own,
        // tabs as blanks, breaks as line feeds.
        std::wstring GetText() const;
        // The text of a list of content elements; bFirst is set until the
        // first paragraph is met.
        static std::wstring CollectText(const std::vector<WritingElement*>& arrItems, bool& bFirst);

        NSCommon::nullable_string m_oAuthor;
        NSCommon::nullable<SimpleTypes::CDateTime> m_oDate;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable_string m_oInitials;
        NSCommon::nullable_string m_oQsData;
    };

    // w15:commentEx.
    class CCommentExt : public WritingElement
    {
    public:
        CCommentExt() noexcept : WritingElement(nullptr) {}
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_CCommentExt; }
        // "w15:paraId", "w15:paraIdParent" and "w15:done".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oParaId;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oParaIdParent;
        NSCommon::nullable<SimpleTypes::COnOff<0>> m_oDone;
    };

    // w16cid:commentId.
    class CCommentId : public WritingElement
    {
    public:
        CCommentId() noexcept : WritingElement(nullptr) {}
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_CCommentId; }
        // "w16cid:paraId" and "w16cid:durableId".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oParaId;
        NSCommon::nullable<SimpleTypes::CLongHexNumber<0>> m_oDurableId;
    };

    // The parts. Each read-only: WritePart writes nothing (and succeeds).
    class CComments : public File, public IFileContainer
    {
    public:
        // Registered with a package root.
        explicit CComments(Document* pMainDocument);
        CComments(Document* pMainDocument, const CPartPath& oFilePath);
        CComments(const CComments&) = delete;
        CComments& operator=(const CComments&) = delete;
        ~CComments() override;

        void ReadPart(const CPartPath& oFilePath) override;
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The comments in file order, and the position of the first comment
        // of each id.
        std::vector<CComment*> m_arrComments;
        std::map<int, int> m_mapComments;

    protected:
        struct NoRegistration
        {
        };
        explicit CComments(NoRegistration) : File(nullptr), IFileContainer(nullptr) {}
    };

    class CDocumentComments : public CComments
    {
    public:
        CDocumentComments(Document* pMainDocument, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;
        CPartPath PartFileName() const override;
    };

    class CCommentsExt : public File
    {
    public:
        CCommentsExt(Document* pMainDocument, const CPartPath& oFilePath);
        CCommentsExt(const CCommentsExt&) = delete;
        CCommentsExt& operator=(const CCommentsExt&) = delete;
        ~CCommentsExt() override;

        void ReadPart(const CPartPath& oFilePath) override;
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The entries with a paragraph id, and the position of the first
        // entry of each paragraph id.
        std::vector<CCommentExt*> m_arrComments;
        std::map<unsigned int, int> m_mapComments;

    protected:
        explicit CCommentsExt(Document* pMainDocument) : File(pMainDocument) {}
    };

    class CDocumentCommentsExt : public CCommentsExt
    {
    public:
        CDocumentCommentsExt(Document* pMainDocument, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;
        CPartPath PartFileName() const override;
    };

    class CCommentsIds : public File
    {
    public:
        CCommentsIds(Document* pMainDocument, const CPartPath& oFilePath);
        CCommentsIds(const CCommentsIds&) = delete;
        CCommentsIds& operator=(const CCommentsIds&) = delete;
        ~CCommentsIds() override;

        void ReadPart(const CPartPath& oFilePath) override;
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The entries that have both ids.
        std::vector<CCommentId*> m_arrComments;

    protected:
        explicit CCommentsIds(Document* pMainDocument) : File(pMainDocument) {}
    };

    class CDocumentCommentsIds : public CCommentsIds
    {
    public:
        CDocumentCommentsIds(Document* pMainDocument, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;
        CPartPath PartFileName() const override;
    };
}
