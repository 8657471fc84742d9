#pragma once
// ActiveX controls: the XML part ("ocx" root: class, persistence, licence,
// properties) and, behind one of its relationships, the binary part with the
// control's persisted state. Neither is written back.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/Media.h"

namespace OOX
{
    // One control property ("ocxPr").
    class COcxPr : public WritingElement
    {
    public:
        COcxPr() = default;
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_ax_ocxPr; }
        // Appends "<ocxPr></ocxPr>".
        void WriteXml(NSStringUtils::CStringBuilder& oWriter) const;

        NSCommon::nullable<std::wstring> m_oName;
        NSCommon::nullable<std::wstring> m_oValue;
    };

    class ActiveX_xml : public File, public IFileContainer
    {
    public:
        ActiveX_xml(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        ~ActiveX_xml() override;
        ActiveX_xml(const ActiveX_xml&) = delete;
        ActiveX_xml& operator=(const ActiveX_xml&) = delete;

        void ReadPart(const CPartPath& oFilePath) override;
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
        // Deletes every property and empties the list.
        virtual void ClearItems();
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);

        bool m_bDocumentFlat = false;
        CPartPath m_oFilePath;
        NSCommon::nullable<std::wstring> m_oClassId;
        NSCommon::nullable<std::wstring> m_oLicense;
        NSCommon::nullable<std::wstring> m_oPersistence;
        NSCommon::nullable<RId> m_oId;
        std::vector<COcxPr*> m_arrOcxPr;
    };

    class ActiveX_bin : public Media
    {
    public:
        ActiveX_bin(Document* pMainDocument, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return FolderFor(PartType()); }
    };
}
