#pragma once
// OOX::CDocument: the main document part ("word/document.xml"): the
// w:document root with its background and its body, the block-level elements
// in document order and the final section properties. It is both a package
// part (with the styles, numbering, settings, notes, comments, headers,
// footers, media and macro project as its children) and the element of the
// document root. The legacy root "w:wordDocument" and its section wrappers
// ("wx:sect", "wx:sub-section", "wx:pBdrGroup") are read as well.
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX
{
    namespace Logic
    {
        class CSectionProperty;
        class CBackground;
    }

    class CDocument : public File, public IFileContainer, public WritingElement
    {
    public:
        // An empty document; registered with a package root.
        explicit CDocument(Document* pMainDocument);
        // Registered, then ReadPart.
        CDocument(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        CDocument(const CDocument&) = delete;
        CDocument& operator=(const CDocument&) = delete;
        ~CDocument() override;

        void ReadPart(const CPartPath& oFilePath) override;
        // Reads the relationships and child parts, then the XML.
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // On the root element: its attributes, then w:background and the
        // body (the content of w:body, wx:sect and wx:sub-section). On a
        // w:body element (a flat document): the body's content.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return et_CDocument; }
        // "w:conformance" and "xml:space" of the root.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);
        // Reads the children of the element the reader stands on as body
        // items; the last w:sectPr becomes the section properties.
        void ReadBodyContent(XmlUtils::CXmlLiteReader& oReader);
        // Deletes every body item.
        void ClearItems();

        bool m_bMacroEnabled = false;
        CPartPath m_oReadPath;
        SimpleTypes::CConformanceClass<1> m_oConformance;
        NSCommon::nullable<SimpleTypes::CXmlSpace<0>> m_oSpace;
        NSCommon::nullable<Logic::CSectionProperty> m_oSectPr;
        NSCommon::nullable<Logic::CBackground> m_oBackground;
        std::vector<WritingElement*> m_arrItems;
    };
}
