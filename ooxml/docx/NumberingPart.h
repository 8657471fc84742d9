#pragma once
// OOX::CNumbering, the numbering part ("numbering.xml"): abstract numbering
// definitions, numbering instances, the cleanup marker and picture bullets,
// each kind in document order. The reader takes the Word 2003 names as well
// (w:listDef, w:list, w:ilfoMacAtCleanup, w:listPicBullet), so that a flat
// document's w:lists is read into it; the writer writes the current names.
#include <map>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/logic/OwnedList.h"
#include "ooxml/docx/numbering/Numbering.h"
#include "ooxml/package/FileContainer.h"

namespace OOX
{
    class CNumbering : public File, public IFileContainer, public WritingElement
    {
    public:
        // An empty part; registered with a package root.
        explicit CNumbering(Document* pMainDocument);
        // Registered, then ReadPart.
        CNumbering(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        // Without a document, then ReadStream (a flat document's w:lists).
        explicit CNumbering(XmlUtils::CXmlLiteReader& oReader);
        CNumbering(const CNumbering&) = delete;
        CNumbering& operator=(const CNumbering&) = delete;
        ~CNumbering() override;

        void ReadPart(const CPartPath& oFilePath) override;
        // The relationships and children, then the part's XML.
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        // The declaration and the w:numbering element.
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return et_CNumbering; }

        Logic::COwnedList<Numbering::CAbstractNum> m_arrAbstractNum;
        Logic::COwnedList<Numbering::CNum> m_arrNum;
        NSCommon::nullable<ComplexTypes::Word::CDecimalNumber> m_oNumIdMacAtCleanup;
        Logic::COwnedList<Numbering::CNumPicBullet> m_arrNumPicBullet;
        // One map per embedded document written inline: its numbering ids
        // to those of their copies here (filled by the editor-binary writer).
        std::vector<std::map<int, int>> m_mapEmbNumbering;
        CPartPath m_oReadPath;
    };
}
