#include "ooxml/package/Rels.h"

#include <algorithm>

#include "ooxml/common/Templates.h"
#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/File.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace Rels
    {
        CRelationShip::CRelationShip(XmlUtils::CXmlLiteReader& oReader) { ReadStream(oReader); }

        CRelationShip::CRelationShip(const RId& rId, const std::wstring& sType, const CPartPath& oTarget,
                                     bool bExternal)
            : m_rId(rId), m_oTarget(oTarget), m_sType(sType)
        {
            std::replace(m_oTarget.m_strFilename.begin(), m_oTarget.m_strFilename.end(), L' ', L'_');
            if (bExternal) m_oTargetMode = std::wstring(L"External");
        }

        CRelationShip::CRelationShip(const RId& rId, const NSCommon::counted_ptr<External>& pExternal) : m_rId(rId)
        {
            m_oTargetMode = std::wstring(L"External");
            if (pExternal.IsSet())
            {
                m_oTarget = pExternal->Target();
                m_sType = pExternal->PartType().m_sRelationshipType;
            }
        }

        void CRelationShip::ReadStream(XmlUtils::CXmlLiteReader& oReader)
        {
            if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
            {
                std::wstring sTarget;
                do
                {
                    const std::wstring& sName = oReader.GetName();
                    if (sName.empty()) break;
                    if (sName == L"Id")
                        m_rId.FromString(oReader.GetText());
                    else if (sName == L"Target")
                        sTarget = oReader.GetText();
                    else if (sName == L"Type")
                        m_sType = oReader.GetText();
                    else if (sName == L"TargetMode")
                        m_oTargetMode = oReader.GetText();
                } while (oReader.MoveToNextAttribute());
                oReader.MoveToElement();

                // Outside resources keep their address exactly as written.
                m_oTarget = CPartPath(sTarget, !IsExternal());
            }
            if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
        }

        void CRelationShip::ReadNode(XmlUtils::CXmlNode& oNode)
        {
            std::wstring sValue;
            if (oNode.GetAttributeIfExist(L"Id", sValue)) m_rId.FromString(sValue);
            if (oNode.GetAttributeIfExist(L"Target", sValue)) m_oTarget = sValue;
            if (oNode.GetAttributeIfExist(L"Type", sValue)) m_sType = sValue;
            if (oNode.GetAttributeIfExist(L"TargetMode", sValue)) m_oTargetMode = sValue;
        }

        bool CRelationShip::IsExternal() const { return m_oTargetMode.IsSet() && *m_oTargetMode == L"External"; }

        std::wstring CRelationShip::ToXmlText() const
        {
            // Values are escaped: ids and types read from a package may hold
            // characters that would break the written file.
            std::wstring sTarget = m_oTarget.m_strFilename;
            std::replace(sTarget.begin(), sTarget.end(), L'\\', L'/');

            std::wstring sXml = L"<Relationship ";
            auto append = [&sXml](std::wstring_view name, std::wstring_view value)
            {
                sXml += L' ';
                sXml += name;
                sXml += L"=\"";
                NSCommon::AppendEscapedXmlChars(sXml, value);
                sXml += L'"';
            };
            append(L"Id", m_rId.ToString());
            append(L"Type", m_sType);
            append(L"Target", sTarget);
            if (m_oTargetMode.IsSet()) append(L"TargetMode", *m_oTargetMode);
            sXml += L"/>";
            return sXml;
        }
    }

    std::wstring GetRelsPath(const std::wstring& partFilePath)
    {
        const size_t pos = partFilePath.find_last_of(L"/\\");
        std::wstring sFolder = pos == std::wstring::npos ? std::wstring() : partFilePath.substr(0, pos + 1);
        const std::wstring sName = pos == std::wstring::npos ? partFilePath : partFilePath.substr(pos + 1);
        std::wstring sPath = sFolder + L"_rels/" + sName + L".rels";
        NormalizeFilePath(sPath);
        return sPath;
    }

    bool CPptxRelationships::ReadForFile(const std::wstring& partFilePath)
    {
        return ReadRelsFile(GetRelsPath(partFilePath));
    }

    bool CPptxRelationships::ReadRelsFile(const std::wstring& relsFilePath)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromFile(relsFilePath)) return false;
        if (!oReader.ReadNextNode()) return true;
        if (oReader.GetName() != L"Relationships" || oReader.IsEmptyNode()) return true;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            if (oReader.GetName() == L"Relationship") Append(std::make_unique<Rels::CRelationShip>(oReader));
        }
        return true;
    }

    void CPptxRelationships::Append(std::unique_ptr<Rels::CRelationShip> pRelation)
    {
        m_mapRelations.emplace(pRelation->m_rId.ToString(), pRelation.get());
        m_arRelations.push_back(std::move(pRelation));
    }

    void CPptxRelationships::Register(const RId& rId, const PartTypeEntry& oEntry, const CPartPath& oTarget,
                                      bool bExternal)
    {
        if (oEntry.IsUnknown()) return;
        if (!oTarget.GetExtension(true).empty())
        {
            Append(std::make_unique<Rels::CRelationShip>(rId, oEntry.m_sRelationshipType, oTarget, bExternal));
            return;
        }
        CPartPath oExtended = oTarget;
        if (oEntry.m_sRelationshipType == FileTypes::OleObject.m_sRelationshipType)
        {
            if (!oExtended.m_strFilename.empty()) oExtended.m_strFilename += L".bin";
        }
        else if (oEntry.m_sRelationshipType == FileTypes::Image.m_sRelationshipType)
            oExtended.m_strFilename += L".wmf";
        else
            return;
        Append(std::make_unique<Rels::CRelationShip>(rId, oEntry.m_sRelationshipType, oExtended, bExternal));
    }

    void CPptxRelationships::RegisterExternal(const RId& rId, const NSCommon::counted_ptr<External>& pExternal)
    {
        Append(std::make_unique<Rels::CRelationShip>(rId, pExternal));
    }

    std::wstring CPptxRelationships::ToXmlText() const
    {
        std::wstring sXml(NSCommon::Templates::kXmlDeclaration);
        sXml += L"<Relationships xmlns=\"";
        sXml += FileTypes::kRelationshipsNamespace;
        sXml += L"\">";
        for (const auto& pRelation : m_arRelations)
        {
            if (pRelation) sXml += pRelation->ToXmlText();
        }
        sXml += L"</Relationships>";
        return sXml;
    }

    bool CPptxRelationships::WriteForFile(const std::wstring& partFilePath) const
    {
        if (m_mapRelations.empty()) return true;
        const std::wstring sPath = GetRelsPath(partFilePath);
        const size_t pos = sPath.rfind(L'/');
        if (pos != std::wstring::npos && !NSDirectory::CreateDirectory(sPath.substr(0, pos))) return false;
        return NSFile::CFileBinary::SaveToFile(sPath, ToXmlText(), false);
    }

    void CPptxRelationships::Clear()
    {
        m_mapRelations.clear();
        m_arRelations.clear();
    }

    const Rels::CRelationShip* CPptxRelationships::Find(const std::wstring& sId) const
    {
        const auto it = m_mapRelations.find(sId);
        return it == m_mapRelations.end() ? nullptr : it->second;
    }
}
