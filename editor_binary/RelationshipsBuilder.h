#pragma once
// NSBinPptxRW::CRelationshipsBuilder: the relationships file of one package
// part produced from an editor binary. It numbers the ids ("rId1", "rId2"
// ...), writes one Relationship element per target, keeps the pictures and
// hyperlinks written so that each gets one relationship per part, and has
// the image manager store pictures and media first. The stream reader holds
// the current builder; the format readers attach their image manager to it.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ooxml/common/CountedPtr.h"
#include "platform/bedrock/StringBuilder.h"

namespace OOX
{
    class File;
}

namespace NSBinPptxRW
{
    class CImageManager;

    // What the picture and media operations wrote: the ids (0 when that
    // relationship was not written) and the stored files.
    struct CImageRelationshipInfo
    {
        int32_t m_nImageRId = 0;
        int32_t m_nOleRId = 0;
        int32_t m_nMediaRId = 0;
        std::wstring m_sMediaPath;
        std::wstring m_sOlePath;
        std::wstring m_sImagePath;
    };

    class CRelationshipsBuilder
    {
    public:
        // The image manager is not owned.
        explicit CRelationshipsBuilder(CImageManager* pManager = nullptr) : m_pManager(pManager) {}
        CRelationshipsBuilder(const CRelationshipsBuilder&) = delete;
        CRelationshipsBuilder& operator=(const CRelationshipsBuilder&) = delete;

        CImageManager* GetImageManager() const noexcept { return m_pManager; }
        void SetImageManager(CImageManager* pManager) noexcept { m_pManager = pManager; }

        // Empties the text and both maps; ids start at 1 again.
        void Clear();
        // The XML declaration and the Relationships start tag; its end tag.
        void StartRelationships();
        void EndRelationships();
        // Writes the text as UTF-8 to the file (replaced); false when it
        // could not be written whole (no file is then left). The text stays.
        [[nodiscard]] bool SaveToFile(const std::wstring& path) const;
        const std::wstring& GetXml() const noexcept { return m_oWriter.GetData(); }
        uint32_t NextId() const noexcept { return m_lNextRelsID; }

        // The fixed relationships of presentation parts (indexes from 0,
        // written plus one).
        void StartLayoutRels(int32_t masterIndex);
        void StartMasterRels(int32_t themeIndex, const std::vector<int32_t>& layoutIndexes);
        void StartSlideRels(int32_t layoutIndex, int32_t notesIndex);
        void StartNotesSlideRels(int32_t slideIndex);
        void StartThemedPartRels(int32_t themeIndex);
        void WriteMasterRels(int32_t count);
        void WriteSlideRels(int32_t count);
        void WriteThemeRels(int32_t count);
        void WriteNotesMasterRel();
        void WritePresentationPropertiesRels(bool commentAuthors, bool macros, bool scriptProject);
        void WriteCommentsRel(int32_t number);
        void WriteEditorCommentsRel(int32_t number);

        // "charts/chart" + number + ".xml" ("../" first unless the document
        // kind is 1); the id used.
        uint32_t WriteChartRelationship(int32_t chartNumber, int32_t documentKind);
        // One relationship per target and part: a target written before gives
        // its id again. With the flag a target beginning with "slide" is a
        // slide; otherwise an outside hyperlink. The target is escaped.
        uint32_t WriteHyperlinkRelationship(const std::wstring& target, bool maySlide);
        // Any relationship: the target escaped, TargetMode when a mode is
        // given; the id used.
        uint32_t WriteRelationship(const std::wstring& type, const std::wstring& target, const std::wstring& mode);
        // Stores the picture (and an attached embedded object or media file)
        // through the image manager and writes their relationships.
        CImageRelationshipInfo AddImageRelationship(const std::wstring& source,
                                                    const NSCommon::counted_ptr<OOX::File>& attached,
                                                    const std::wstring& objectData, const std::wstring& key);
        // Stores a media file and writes its relationship (kind 0 media, 1
        // audio, other kinds none).
        CImageRelationshipInfo AddMediaRelationship(const std::wstring& source, int32_t kind);

    private:
        void WriteRel(uint32_t id, std::wstring_view type, std::wstring_view target, std::wstring_view tail);
        uint32_t WriteNext(std::wstring_view type, std::wstring_view target, std::wstring_view tail = L"/>");
        // "media/" or "../media/" (and the same for embeddings) by the image
        // manager's document type.
        std::wstring MediaPrefix() const;
        std::wstring EmbeddingsPrefix() const;
        uint32_t DocumentType() const;

        NSStringUtils::CStringBuilder m_oWriter;
        std::map<std::wstring, CImageRelationshipInfo> m_mapImages;
        std::map<std::wstring, uint32_t> m_mapLinks;
        uint32_t m_lNextRelsID = 1;
        CImageManager* m_pManager;
    };

    // Relationship types of the presentation parts.
    namespace RelationshipTypes
    {
        // The ECMA-376 relationship type of the name ("slide", "image" ...).
        std::wstring Standard(std::wstring_view name);
        extern const std::wstring_view kVbaProject;
        extern const std::wstring_view kMedia;
        std::wstring EditorComments();
    }
}
