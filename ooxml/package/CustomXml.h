#pragma once
// Custom XML data of a package: an item part (any XML document, related from
// the main document) and, related from the item, its properties part
// ("ds:datastoreItem": the item's identifier and the schemas its data
// follows). The item's content is not modelled: it is kept as the bytes read
// and written back unchanged.
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/simpletypes/SimpleTypes_SharedText.h"

namespace OOX
{
    class CCustomXMLProps : public File
    {
    public:
        // ds:schemaRef: one schema URI.
        class CShemaRef : public WritingElement
        {
        public:
            CShemaRef() noexcept : WritingElement(nullptr) {}
            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            // '<ds:schemaRef ds:uri="..." />', the URI escaped.
            std::wstring ToXmlText() const override;
            EElementType ElementKind() const override { return et_CCustomXMLProps_CShemaRef; }

            std::wstring uri;
        };

        // ds:schemaRefs: the references in document order.
        class CShemaRefs : public WritingElementWithChilds<CShemaRef>
        {
        public:
            CShemaRefs() noexcept : WritingElementWithChilds<CShemaRef>(nullptr) {}
            explicit CShemaRefs(XmlUtils::CXmlNode& oNode) : WritingElementWithChilds<CShemaRef>(nullptr)
            {
                ReadNode(oNode);
            }
            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            std::wstring ToXmlText() const override;
            EElementType ElementKind() const override { return et_CCustomXMLProps_CShemaRefs; }
        };

        explicit CCustomXMLProps(Document* pMainDocument);
        CCustomXMLProps(Document* pMainDocument, const CPartPath& oFilePath);
        CCustomXMLProps(const CCustomXMLProps&) = delete;
        CCustomXMLProps& operator=(const CCustomXMLProps&) = delete;
        ~CCustomXMLProps() override;

        // Reads "ds:itemID" and the schema references of a "ds:datastoreItem"
        // root; a file of another root, or none, leaves the part as it is.
        void ReadPart(const CPartPath& oFilePath) override;
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
        // The whole file text.
        std::wstring ToXmlText() const;

        SimpleTypes::CGuid itemId;
        NSCommon::nullable<CShemaRefs> schemaRefs;
    };

    class CCustomXML : public File, public IFileContainer
    {
    public:
        explicit CCustomXML(Document* pMainDocument);
        CCustomXML(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        CCustomXML(const CCustomXML&) = delete;
        CCustomXML& operator=(const CCustomXML&) = delete;
        ~CCustomXML() override;

        void ReadPart(const CPartPath& oFilePath) override;
        // Reads the item's relationships (its properties part) and its bytes.
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        // Writes the bytes as they were read, then the item's own children
        // (its properties) and relationships.
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // The URI of the first schema reference of the first properties part
        // that has one; empty when there is none.
        std::wstring FirstSchemaReference() const;
        // The item as text (UTF-8, a byte-order mark skipped).
        std::wstring GetItemText() const;
        // Replaces the bytes by the text as UTF-8.
        void SetItemText(const std::wstring& sText);

        // The file's bytes, exactly as read.
        std::string itemBytes;
        // Where the item was read from (empty for a new one).
        CPartPath m_oReadPath;
    };
}
