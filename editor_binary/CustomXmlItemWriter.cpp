#include "editor_binary/CustomXmlItemWriter.h"

#include "editor_binary/DrawingTranslator.h"
#include "ooxml/package/CustomXml.h"
#include "ooxml/package/FileOutput.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"

namespace NSBinPptxRW
{
    namespace
    {
        // The entry's default file name with the number before its extension.
        std::wstring NumberedName(const OOX::PartTypeEntry& oEntry, int32_t nNumber)
        {
            std::wstring sName = oEntry.DefaultFileName().m_strFilename;
            const size_t pos = sName.rfind(L'.');
            const std::wstring sNumber = std::to_wstring(nNumber);
            if (pos == std::wstring::npos) return sName + sNumber;
            return sName.substr(0, pos) + sNumber + sName.substr(pos);
        }
    }

    CCustomXmlItemWriter::CCustomXmlItemWriter(const std::wstring& sPackageFolder, CDrawingTranslator* pTranslator)
        : m_sPackageFolder(sPackageFolder), m_pTranslator(pTranslator)
    {
    }

    std::wstring CCustomXmlItemWriter::WriteItem(const std::wstring& sSchemaUri, const std::wstring& sItemText)
    {
        if (!m_pTranslator || m_nCount == INT32_MAX) return std::wstring();
        const int32_t n = ++m_nCount;

        OOX::CCustomXMLProps oProps(nullptr);
        (void)oProps.itemId.ParseValue(L"{5D0AEA6B-E499-4EEF-98A3-AFBB261C493E}");
        OOX::CCustomXMLProps::CShemaRefs* pRefs = new OOX::CCustomXMLProps::CShemaRefs();
        oProps.schemaRefs.AttachElement(pRefs);
        OOX::CCustomXMLProps::CShemaRef* pRef = new OOX::CCustomXMLProps::CShemaRef();
        pRefs->m_arrItems.push_back(pRef);
        pRef->uri = sSchemaUri;

        const std::wstring sFolder = m_sPackageFolder + L"/" + OOX::FileTypes::CustomXml.DefaultFolder().m_strFilename;
        const std::wstring sPropsName = NumberedName(OOX::FileTypes::CustomXmlProps, n);
        const std::wstring sItemName = NumberedName(OOX::FileTypes::CustomXml, n);
        const std::wstring sPropsPath = sFolder + L"/" + sPropsName;
        const std::wstring sItemPath = sFolder + L"/" + sItemName;
        const std::wstring sRelsPath = sFolder + L"/_rels/" + sItemName + L".rels";
        const auto fail = [&]()
        {
            NSLog::Error(L"Custom XML item " + sItemName + L" could not be written");
            (void)NSFile::CFileBinary::Remove(sPropsPath);
            (void)NSFile::CFileBinary::Remove(sItemPath);
            (void)NSFile::CFileBinary::Remove(sRelsPath);
            --m_nCount;  // the number goes to the next item
            return std::wstring();
        };

        // The properties last: they register their content type, which must
        // not outlive a failed item.
        if (!NSDirectory::CreateDirectories(sFolder + L"/_rels")) return fail();
        if (!OOX::SaveTextFile(sItemText, sItemPath, true)) return fail();
        m_pTranslator->PushRelationships();
        m_pTranslator->AddRelationship(OOX::FileTypes::CustomXmlProps.m_sRelationshipType, sPropsName);
        if (!m_pTranslator->PopRelationships(sRelsPath)) return fail();
        if (!oProps.WritePart(OOX::CPartPath(sPropsPath, true), OOX::FileTypes::CustomXmlProps.DefaultFolder(),
                              m_pTranslator->ContentTypes()))
            return fail();
        return sItemName;
    }
}
