#include "editor_binary/RelationshipsBuilder.h"

#include "editor_binary/ImageManager.h"
#include "ooxml/common/PartPath.h"
#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/Media.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Numbers.h"

namespace NSBinPptxRW
{
    namespace RelationshipTypes
    {
        std::wstring Standard(std::wstring_view name)
        {
            return std::wstring(OOX::FileTypes::kTransitionalHost) + L"/officeDocument/2006/relationships/" +
                   std::wstring(name);
        }
        const std::wstring_view kVbaProject = L"http://schemas.microsoft.com/office/2006/relationships/vbaProject";
        const std::wstring_view kMedia = L"http://schemas.microsoft.com/office/2007/relationships/media";
        std::wstring EditorComments() { return std::wstring(OOX::FileTypes::kOwnHost) + L"/comments"; }
    }

    namespace
    {
        constexpr std::wstring_view kDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";

        std::wstring Numbered(std::wstring_view prefix, int64_t number, std::wstring_view suffix = L".xml")
        {
            return std::wstring(prefix) + NSNumbers::ToWString(number) + std::wstring(suffix);
        }
    }

    void CRelationshipsBuilder::Clear()
    {
        m_oWriter.ClearNoAttack();
        m_lNextRelsID = 1;
        m_mapImages.clear();
        m_mapLinks.clear();
    }

    void CRelationshipsBuilder::StartRelationships()
    {
        m_oWriter.WriteString(kDeclaration);
        m_oWriter.WriteString(L"<Relationships xmlns=\"");
        m_oWriter.WriteString(OOX::FileTypes::kRelationshipsNamespace);
        m_oWriter.WriteString(L"\">");
    }

    void CRelationshipsBuilder::EndRelationships() { m_oWriter.WriteString(L"</Relationships>"); }

    bool CRelationshipsBuilder::SaveToFile(const std::wstring& path) const
    {
        return NSFile::CFileBinary::SaveToFile(path, m_oWriter.GetData(), false);
    }

    void CRelationshipsBuilder::WriteRel(uint32_t id, std::wstring_view type, std::wstring_view target,
                                         std::wstring_view tail)
    {
        m_oWriter.WriteString(L"<Relationship Id=\"rId");
        m_oWriter.WriteString(NSNumbers::ToWString(id));
        m_oWriter.WriteString(L"\" Type=\"");
        m_oWriter.WriteEncodeXmlString(type);
        m_oWriter.WriteString(L"\" Target=\"");
        m_oWriter.WriteEncodeXmlString(target);
        m_oWriter.WriteString(L"\"");
        m_oWriter.WriteString(tail);
    }

    uint32_t CRelationshipsBuilder::WriteNext(std::wstring_view type, std::wstring_view target, std::wstring_view tail)
    {
        const uint32_t id = m_lNextRelsID++;
        WriteRel(id, type, target, tail);
        return id;
    }

    // ---- presentation parts ---------------------------------------------

    void CRelationshipsBuilder::StartLayoutRels(int32_t masterIndex)
    {
        StartRelationships();
        WriteNext(RelationshipTypes::Standard(L"slideMaster"),
                  Numbered(L"../slideMasters/slideMaster", int64_t(masterIndex) + 1));
    }

    void CRelationshipsBuilder::StartMasterRels(int32_t themeIndex, const std::vector<int32_t>& layoutIndexes)
    {
        StartRelationships();
        for (int32_t layout : layoutIndexes)
            WriteNext(RelationshipTypes::Standard(L"slideLayout"),
                      Numbered(L"../slideLayouts/slideLayout", int64_t(layout) + 1));
        WriteNext(RelationshipTypes::Standard(L"theme"), Numbered(L"../theme/theme", int64_t(themeIndex) + 1));
    }

    void CRelationshipsBuilder::StartSlideRels(int32_t layoutIndex, int32_t notesIndex)
    {
        StartRelationships();
        WriteNext(RelationshipTypes::Standard(L"slideLayout"),
                  Numbered(L"../slideLayouts/slideLayout", int64_t(layoutIndex) + 1));
        if (notesIndex >= 0)
            WriteNext(RelationshipTypes::Standard(L"notesSlide"),
                      Numbered(L"../notesSlides/notesSlide", int64_t(notesIndex) + 1));
    }

    void CRelationshipsBuilder::StartNotesSlideRels(int32_t slideIndex)
    {
        m_oWriter.WriteString(L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>");
        m_oWriter.WriteString(L"<Relationships xmlns=\"");
        m_oWriter.WriteString(OOX::FileTypes::kRelationshipsNamespace);
        m_oWriter.WriteString(L"\">");
        WriteRel(2, RelationshipTypes::Standard(L"slide"), Numbered(L"../slides/slide", int64_t(slideIndex) + 1),
                 L"/>");
        WriteRel(1, RelationshipTypes::Standard(L"notesMaster"), L"../notesMasters/notesMaster1.xml", L"/>");
        m_lNextRelsID = 3;
    }

    void CRelationshipsBuilder::StartThemedPartRels(int32_t themeIndex)
    {
        StartRelationships();
        WriteNext(RelationshipTypes::Standard(L"theme"), Numbered(L"../theme/theme", int64_t(themeIndex) + 1));
    }

    void CRelationshipsBuilder::WriteMasterRels(int32_t count)
    {
        for (int32_t i = 1; i <= count; ++i)
            WriteNext(RelationshipTypes::Standard(L"slideMaster"), Numbered(L"slideMasters/slideMaster", i));
    }

    void CRelationshipsBuilder::WriteSlideRels(int32_t count)
    {
        for (int32_t i = 1; i <= count; ++i)
            WriteNext(RelationshipTypes::Standard(L"slide"), Numbered(L"slides/slide", i));
    }

    void CRelationshipsBuilder::WriteThemeRels(int32_t count)
    {
        for (int32_t i = 1; i <= count; ++i)
            WriteNext(RelationshipTypes::Standard(L"theme"), Numbered(L"theme/theme", i));
    }

    void CRelationshipsBuilder::WriteNotesMasterRel()
    {
        WriteNext(RelationshipTypes::Standard(L"notesMaster"), L"notesMasters/notesMaster1.xml");
    }

    void CRelationshipsBuilder::WritePresentationPropertiesRels(bool commentAuthors, bool macros, bool scriptProject)
    {
        WriteNext(RelationshipTypes::Standard(L"presProps"), L"presProps.xml", L" />");
        WriteNext(RelationshipTypes::Standard(L"tableStyles"), L"tableStyles.xml", L" />");
        WriteNext(RelationshipTypes::Standard(L"viewProps"), L"viewProps.xml", L" />");
        if (commentAuthors) WriteNext(RelationshipTypes::Standard(L"commentAuthors"), L"commentAuthors.xml");
        if (macros) WriteNext(RelationshipTypes::kVbaProject, L"vbaProject.bin");
        if (scriptProject)
            WriteNext(OOX::FileTypes::JsaProject.m_sRelationshipType,
                      OOX::FileTypes::JsaProject.DefaultFileName().GetPath());
    }

    void CRelationshipsBuilder::WriteCommentsRel(int32_t number)
    {
        WriteNext(RelationshipTypes::Standard(L"comments"), Numbered(L"../comments/comment", number));
    }

    void CRelationshipsBuilder::WriteEditorCommentsRel(int32_t number)
    {
        WriteNext(RelationshipTypes::EditorComments(), Numbered(L"comments/comment", number));
    }

    // ---- element readers' relationships -----------------------------------

    uint32_t CRelationshipsBuilder::WriteChartRelationship(int32_t chartNumber, int32_t documentKind)
    {
        std::wstring target = Numbered(L"charts/chart", chartNumber);
        if (documentKind != 1) target = L"../" + target;
        return WriteNext(RelationshipTypes::Standard(L"chart"), target);
    }

    uint32_t CRelationshipsBuilder::WriteHyperlinkRelationship(const std::wstring& target, bool maySlide)
    {
        const auto found = m_mapLinks.find(target);
        if (found != m_mapLinks.end()) return found->second;
        const uint32_t id = m_lNextRelsID++;
        m_mapLinks.emplace(target, id);
        if (maySlide && target.compare(0, 5, L"slide") == 0)
            WriteRel(id, RelationshipTypes::Standard(L"slide"), target, L"/>");
        else
            WriteRel(id, RelationshipTypes::Standard(L"hyperlink"), target, L" TargetMode=\"External\"/>");
        return id;
    }

    uint32_t CRelationshipsBuilder::WriteRelationship(const std::wstring& type, const std::wstring& target,
                                                      const std::wstring& mode)
    {
        if (mode.empty()) return WriteNext(type, target, L" />");
        return WriteNext(type, target, L" TargetMode=\"" + NSCommon::EscapeXmlChars(mode) + L"\"/>");
    }

    uint32_t CRelationshipsBuilder::DocumentType() const { return m_pManager ? m_pManager->m_nDocumentType : 0; }

    std::wstring CRelationshipsBuilder::MediaPrefix() const { return DocumentType() == 1 ? L"media/" : L"../media/"; }

    std::wstring CRelationshipsBuilder::EmbeddingsPrefix() const
    {
        return DocumentType() == 1 ? L"embeddings/" : L"../embeddings/";
    }

    CImageRelationshipInfo CRelationshipsBuilder::AddImageRelationship(const std::wstring& source,
                                                                       const NSCommon::counted_ptr<OOX::File>& attached,
                                                                       const std::wstring& objectData,
                                                                       const std::wstring& key)
    {
        CImageRelationshipInfo info;
        if (!m_pManager) return info;
        const auto stored = m_pManager->GenerateImage(source, attached, objectData, key);
        std::wstring target;
        if (!stored.second.empty())
        {
            target = MediaPrefix() + OOX::GetFileNameFromPath(stored.second);
            const auto found = m_mapImages.find(target);
            if (found != m_mapImages.end()) return found->second;
            info.m_nImageRId = static_cast<int32_t>(m_lNextRelsID);
            info.m_sImagePath = stored.second;
            WriteNext(RelationshipTypes::Standard(L"image"), target);
        }
        const bool suppress = DocumentType() == 2;
        if (const auto* pObject = dynamic_cast<const OOX::OleObject*>(attached.GetPointer()))
        {
            info.m_nOleRId = static_cast<int32_t>(m_lNextRelsID);
            info.m_sOlePath = pObject->m_oFilename.GetPath();
            if (!suppress)
                WriteNext(RelationshipTypes::Standard(pObject->isMsPackage() ? L"package" : L"oleObject"),
                          EmbeddingsPrefix() + OOX::GetFileNameFromPath(info.m_sOlePath));
            else
                ++m_lNextRelsID;
        }
        else if (const auto* pMedia = dynamic_cast<const OOX::Media*>(attached.GetPointer()))
        {
            info.m_nMediaRId = static_cast<int32_t>(m_lNextRelsID);
            info.m_sMediaPath = pMedia->m_oFilename.GetPath();
            if (!suppress && !pMedia->IsExternal())
                WriteNext(RelationshipTypes::kMedia, MediaPrefix() + OOX::GetFileNameFromPath(info.m_sMediaPath));
            else
                ++m_lNextRelsID;
        }
        if (!target.empty()) m_mapImages.emplace(target, info);
        return info;
    }

    CImageRelationshipInfo CRelationshipsBuilder::AddMediaRelationship(const std::wstring& source, int32_t kind)
    {
        CImageRelationshipInfo info;
        if (!m_pManager) return info;
        const auto stored = m_pManager->GenerateMedia(source);
        if (stored.second.empty()) return info;
        const std::wstring target = MediaPrefix() + OOX::GetFileNameFromPath(stored.second);
        const auto found = m_mapImages.find(target);
        if (found != m_mapImages.end()) return found->second;
        info.m_sImagePath = stored.second;
        if (kind == 0)
            info.m_nImageRId = static_cast<int32_t>(WriteNext(RelationshipTypes::kMedia, target));
        else if (kind == 1)
            info.m_nImageRId = static_cast<int32_t>(WriteNext(RelationshipTypes::Standard(L"audio"), target));
        m_mapImages.emplace(target, info);
        return info;
    }
}
