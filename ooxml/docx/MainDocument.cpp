#include "ooxml/docx/MainDocument.h"

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/PartSupport.h"
#include "ooxml/docx/logic/AttrSupport.h"
#include "ooxml/docx/logic/Background.h"
#include "ooxml/docx/logic/ContentDispatch.h"
#include "ooxml/docx/logic/Namespaces.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/sections/SectionProperty.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    using namespace Logic::AttrSupport;

    namespace
    {
        // The body's own children: the section properties (the last one is
        // kept) and the section wrappers of legacy documents, read through.
        bool ReadBodyChild(void* pContext, const std::wstring& sName, XmlUtils::CXmlLiteReader& oReader,
                           std::vector<WritingElement*>&)
        {
            CDocument& oDocument = *static_cast<CDocument*>(pContext);
            if (sName == L"w:sectPr")
            {
                oDocument.m_oSectPr.AttachElement(
                    new Logic::CSectionProperty(oDocument.WritingElement::m_pMainDocument));
                oDocument.m_oSectPr->ReadStream(oReader);
                return true;
            }
            if (sName == L"wx:sect" || sName == L"wx:sub-section" || sName == L"wx:pBdrGroup")
            {
                oDocument.ReadBodyContent(oReader);
                return true;
            }
            return false;
        }
    }

    CDocument::CDocument(Document* pMainDocument)
        : File(pMainDocument), IFileContainer(pMainDocument), WritingElement(pMainDocument)
    {
        if (CDocx* pDocx = PackageOf(pMainDocument)) pDocx->m_pDocument = this;
    }

    CDocument::CDocument(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : CDocument(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    CDocument::~CDocument() { ClearItems(); }

    void CDocument::ClearItems()
    {
        for (WritingElement* pItem : m_arrItems)
            delete pItem;
        m_arrItems.clear();
    }

    void CDocument::ReadPart(const CPartPath& oFilePath) { ReadPart(std::wstring(), oFilePath); }

    void CDocument::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        Logic::CPartReadScope oScope;
        m_oReadPath = oFilePath;
        ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        if (CDocx* pDocx = PackageOf(WritingElement::m_pMainDocument); pDocx && pDocx->m_pVbaProject)
            m_bMacroEnabled = true;

        XmlUtils::CXmlLiteReader oReader;
        if (!OpenPartReader(oReader, oFilePath.m_strFilename)) return;
        const std::wstring& sName = oReader.GetName();
        if (sName == L"w:document" || sName == L"w:wordDocument") ReadStream(oReader);
    }

    void CDocument::LoadAttributes(XmlUtils::CXmlLiteReader& oReader)
    {
        ForEachAttribute(oReader,
                         [&](const std::wstring& sName, const std::wstring& sValue)
                         {
                             if (sName == L"w:conformance")
                                 m_oConformance.ParseValueChars(sValue.c_str());
                             else if (sName == L"xml:space")
                                 m_oSpace = SimpleTypes::CXmlSpace<0>(sValue);
                             return true;
                         });
    }

    void CDocument::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetName() == L"w:body")
        {
            // The body of a flat document: its block content, and the content
            // of its section wrappers.
            ReadBodyContent(oReader);
            return;
        }
        LoadAttributes(oReader);
        if (oReader.IsEmptyNode()) return;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring& sName = oReader.GetName();
            if (sName == L"w:body" || sName == L"wx:sect" || sName == L"wx:sub-section")
                ReadBodyContent(oReader);
            else if (sName == L"w:background")
                m_oBackground.AssignFromStream(oReader);
        }
    }

    void CDocument::ReadBodyContent(XmlUtils::CXmlLiteReader& oReader)
    {
        Logic::ReadContent(oReader, Logic::kContentBlock, WritingElement::m_pMainDocument, m_arrItems, &ReadBodyChild,
                           this);
    }

    void CDocument::AppendXmlText(std::wstring& sOut) const
    {
        sOut += L"<w:document";
        if (m_oConformance.GetValue() != SimpleTypes::conformanceclassTransitional)
        {
            sOut += L" w:conformance=\"";
            sOut += m_oConformance.ValueToString();
            sOut += L'"';
        }
        sOut += Logic::Namespaces::kDocumentRoot;
        sOut += Logic::Namespaces::kIgnorable;
        if (m_oBackground.IsSet()) m_oBackground->AppendXmlText(sOut);
        sOut += L"<w:body>";
        Logic::AppendItems(sOut, m_arrItems);
        if (m_oSectPr.IsSet()) m_oSectPr->AppendXmlText(sOut);
        sOut += L"</w:body></w:document>";
    }

    bool CDocument::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                              CContentTypes& oContentTypes) const
    {
        std::wstring sText = kXmlDeclaration;
        AppendXmlText(sText);
        if (!WritePartText(sText, oFilePath.m_strFilename)) return false;
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder,
                                   CPartPath(GetFileNameFromPath(oFilePath.m_strFilename), true));
        return WriteRelsAndParts(oFilePath, oPackageFolder, oContentTypes);
    }

    PartTypeEntry CDocument::PartType() const
    {
        return m_bMacroEnabled ? FileTypes::DocumentMacro : FileTypes::Document;
    }
    CPartPath CDocument::PartFolder() const { return PartType().DefaultFolder(); }
    CPartPath CDocument::PartFileName() const { return PartType().DefaultFileName(); }
}
