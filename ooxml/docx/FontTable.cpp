#include "ooxml/docx/FontTable.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    CFontTable::CFontTable(Document* pMainDocument, const CPartPath& oFilePath)
        : File(pMainDocument), WritingElement(nullptr)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pFontTable = this;
        ReadPart(oFilePath);
    }

    CFontTable::CFontTable(XmlUtils::CXmlLiteReader& oReader) : File(nullptr), WritingElement(nullptr)
    {
        ReadStream(oReader);
    }

    CFontTable::~CFontTable() = default;

    void CFontTable::ReadPart(const CPartPath& oFilePath)
    {
        m_oReadPath = oFilePath;
        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        if (oReader.GetName() == L"w:fonts") ReadStream(oReader);
    }

    void CFontTable::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
            if (oReader.GetName() == L"w:font") m_arrFonts.push_back(new CFont(oReader));
    }

    std::wstring CFontTable::ToXmlText() const
    {
        std::wstring sOut = kXmlDeclaration;
        sOut += L"<w:fonts xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
                L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">";
        for (const CFont* pFont : m_arrFonts)
            if (pFont) sOut += pFont->ToXmlText();
        sOut += L"</w:fonts>";
        return sOut;
    }

    bool CFontTable::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                               CContentTypes& oContentTypes) const
    {
        if (!WritePartText(ToXmlText(), oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return true;
    }

    PartTypeEntry CFontTable::PartType() const { return FileTypes::FontTable; }
    CPartPath CFontTable::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CFontTable::PartFileName() const { return PartType().DefaultFileName(); }
}
