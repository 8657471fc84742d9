#pragma once
// The people part ("people.xml"): the authors of comments with the provider
// and user ids of their presence information; and its document variant for
// the system's own document comments. Read only.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/File.h"

namespace OOX
{
    // w15:presenceInfo.
    class CPresenceInfo : public WritingElement
    {
    public:
        CPresenceInfo() noexcept : WritingElement(nullptr) {}
        explicit CPresenceInfo(XmlUtils::CXmlLiteReader& oReader);
        // "w15:providerId" and "w15:userId"; the content is passed over.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_CPresenceInfo; }

        NSCommon::nullable_string m_oProviderId;
        NSCommon::nullable_string m_oUserId;
    };

    // w15:person.
    class CPerson : public WritingElement
    {
    public:
        CPerson() noexcept : WritingElement(nullptr) {}
        // "w15:author", then the last w15:presenceInfo.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_CPerson; }

        NSCommon::nullable_string m_oAuthor;
        NSCommon::nullable<CPresenceInfo> m_oPresenceInfo;
    };

    class CPeople : public File
    {
    public:
        // Registered with a package root, then read.
        CPeople(Document* pMainDocument, const CPartPath& oFilePath);
        CPeople(const CPeople&) = delete;
        CPeople& operator=(const CPeople&) = delete;
        ~CPeople() override;

        void ReadPart(const CPartPath& oFilePath) override;
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        std::vector<CPerson*> m_arrPeople;

    protected:
        explicit CPeople(Document* pMainDocument) : File(pMainDocument) {}
    };

    class CDocumentPeople : public CPeople
    {
    public:
        CDocumentPeople(Document* pMainDocument, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;
        CPartPath PartFileName() const override;
    };
}
