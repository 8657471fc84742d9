#include "ooxml/docx/DocxFlat.h"

#include "ooxml/docx/FontTable.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/NumberingPart.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/Settings.h"
#include "ooxml/docx/Styles.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Drawing.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Log.h"

namespace OOX
{
    CDocxFlat::CDocxFlat()
        : File(this), WritingElement(nullptr), m_oComments(this), m_oFootnotes(this), m_oEndnotes(this)
    {
    }

    CDocxFlat::CDocxFlat(const CPartPath& oFilePath) : CDocxFlat() { ReadPart(oFilePath); }

    CDocxFlat::~CDocxFlat()
    {
        for (auto& [sId, pPart] : m_mapHeadersFooters)
            delete pPart;
        m_mapHeadersFooters.clear();
    }

    void CDocxFlat::ReadPart(const CPartPath& oFilePath)
    {
        Logic::CPartReadScope oScope;
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        ReadStream(oReader);
    }

    void CDocxFlat::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        Logic::AttrSupport::ForEachAttribute(oReader,
                                             [&](const std::wstring& sName, const std::wstring& sValue)
                                             {
                                                 if (sName == L"xml:space")
                                                     m_oSpace = SimpleTypes::CXmlSpace<0>(sValue);
                                                 return true;
                                             });
    }

    void CDocxFlat::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:body")
            {
                // The body's paragraphs and tables, directly or inside the
                // section wrappers.
                m_oDocument.AttachElement(new CDocument(this));
                m_oDocument->ReadStream(oReader);
            }
            else if (sName == L"w:fonts")
                m_oFontTable.AssignFromStream(oReader);
            else if (sName == L"w:lists")
                m_oNumbering.AssignFromStream(oReader);
            else if (sName == L"w:styles")
                m_oStyles.AssignFromStream(oReader);
            else if (sName == L"w:docPr")
                m_oSettings.AssignFromStream(oReader);
            else if (sName == L"w:bgPict")
                m_oBgPict.AssignFromStream(oReader);
        }
    }

    std::wstring CDocxFlat::ToXmlText() const { return kXmlDeclaration; }

    bool CDocxFlat::WritePart(const CPartPath& oFilePath, const CPartPath&, CContentTypes&) const
    {
        // Its parts are written through a package; one file holding only a
        // declaration would pass for a document.
        NSLog::Error(L"A flat document is not written back as one file: " + oFilePath.m_strFilename);
        return false;
    }

    PartTypeEntry CDocxFlat::PartType() const { return FileTypes::Unknown; }

    size_t CDocxFlat::NextInlineHeaderFooterNumber(bool bHeader)
    {
        size_t& nCount = bHeader ? m_nInlineHeaders : m_nInlineFooters;
        return ++nCount;
    }

    void CDocxFlat::AddHeaderFooter(const std::wstring& sId, CHdrFtr* pPart)
    {
        if (!pPart) return;
        const auto [it, bInserted] = m_mapHeadersFooters.emplace(sId, pPart);
        if (!bInserted) delete pPart;
    }

    CHdrFtr* CDocxFlat::FindHeaderFooter(const std::wstring& sId) const
    {
        const auto it = m_mapHeadersFooters.find(sId);
        return it == m_mapHeadersFooters.end() ? nullptr : it->second;
    }
}
