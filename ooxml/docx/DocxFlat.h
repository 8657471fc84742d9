#pragma once
// OOX::CDocxFlat: a word-processing document stored as one XML file (Word
// 2003 XML, root w:wordDocument). Its root holds the fonts, lists, styles,
// document settings, background picture and body; notes, comments, headers
// and footers are written inline where they are used, and are collected here
// while the body is read. It stands in for the package root: its members
// give the same parts (main document, styles, numbering, font table,
// settings) as OOX::CDocx points to.
//
// A flat document is a source only: it is never written back as one file.
#include <map>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/Comments.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/package/Document.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"

namespace OOX
{
    class CDocument;
    class CStyles;
    class CFontTable;
    class CNumbering;
    class CSettings;
    class CHdrFtr;
    namespace Logic
    {
        class CBgPict;
    }

    class CDocxFlat : public Document, public File, public WritingElement
    {
    public:
        CDocxFlat();
        // An empty document, then ReadPart.
        explicit CDocxFlat(const CPartPath& oFilePath);
        CDocxFlat(const CDocxFlat&) = delete;
        CDocxFlat& operator=(const CDocxFlat&) = delete;
        ~CDocxFlat() override;

        // Opens the file and reads its root element, whatever its name.
        void ReadPart(const CPartPath& oFilePath) override;
        // A flat document is never written back: logs and answers false.
        [[nodiscard]] bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return CPartPath(); }
        CPartPath PartFileName() const override { return CPartPath(); }

        // The root's xml:space, then its children: w:body, w:fonts, w:lists,
        // w:styles, w:docPr and w:bgPict (a later one replaces an earlier).
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        // The XML declaration alone.
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return et_CDocxFlat; }
        // "xml:space" of the root.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        // The number of the next inline header (or footer) of the document:
        // inline headers and footers are numbered across the whole document,
        // so that every section keeps its own.
        size_t NextInlineHeaderFooterNumber(bool bHeader);
        // Keeps the part under the id (an id already held keeps its first
        // part; the other is deleted).
        void AddHeaderFooter(const std::wstring& sId, CHdrFtr* pPart);
        // The part kept under the id, or null.
        CHdrFtr* FindHeaderFooter(const std::wstring& sId) const;

        NSCommon::nullable<SimpleTypes::CXmlSpace<0>> m_oSpace;
        NSCommon::nullable<CDocument> m_oDocument;
        NSCommon::nullable<CStyles> m_oStyles;
        NSCommon::nullable<CFontTable> m_oFontTable;
        NSCommon::nullable<CNumbering> m_oNumbering;
        NSCommon::nullable<CSettings> m_oSettings;
        NSCommon::nullable<Logic::CBgPict> m_oBgPict;
        CComments m_oComments;
        CFootnotes m_oFootnotes;
        CEndnotes m_oEndnotes;
        // The inline headers and footers by id (owned).
        std::map<std::wstring, CHdrFtr*> m_mapHeadersFooters;

    private:
        size_t m_nInlineHeaders = 0;
        size_t m_nInlineFooters = 0;
    };
}
