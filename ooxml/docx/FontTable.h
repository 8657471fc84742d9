#pragma once
// OOX::CFontTable, the font table part ("fontTable.xml"): the fonts in
// document order. Embedded fonts are not kept: the part has no children and
// its relationships are not written. Also what a flat document's w:fonts is
// read into.
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/package/File.h"
#include "ooxml/package/Font.h"

namespace OOX
{
    class CFontTable : public File, public WritingElement
    {
    public:
        // Registered with a package root, then ReadPart.
        CFontTable(Document* pMainDocument, const CPartPath& oFilePath);
        // Without a document, then ReadStream.
        explicit CFontTable(XmlUtils::CXmlLiteReader& oReader);
        CFontTable(const CFontTable&) = delete;
        CFontTable& operator=(const CFontTable&) = delete;
        ~CFontTable() override;

        void ReadPart(const CPartPath& oFilePath) override;
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // Every w:font child is appended.
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        // The declaration and the w:fonts element.
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return et_CFontTable; }

        Logic::COwnedList<CFont> m_arrFonts;
        CPartPath m_oReadPath;
    };
}
