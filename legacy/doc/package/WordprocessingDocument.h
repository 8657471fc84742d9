#pragma once
// The output package of a DOC conversion: the XML text of every part, the
// pictures and embedded objects, the content types and the relationships,
// and the writing of the unpacked package folder.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DocFileFormat
{
    class WordDocument;

    // The kind of part a mapping writes: it decides which relationships part
    // receives the relationships the mapping registers.
    enum class PartKind
    {
        Other,
        MainDocument,
        Header,
        Footer,
        Footnotes,
        Endnotes,
        Comments,
        Numbering,
    };

    struct PackageRelationship
    {
        std::wstring id, type, target, targetMode;
    };

    struct RelationshipsPart
    {
        std::wstring path;  // relative to the output folder
        std::vector<PackageRelationship> relationships;
        int32_t counter = 0;
    };

    // A picture for the media folder: its bytes, shared with whoever made
    // them (a view into a stream's bytes, or a buffer of its own).
    struct MediaEntry
    {
        std::wstring extension;  // with its "."
        std::shared_ptr<const void> keep;
        const uint8_t* data = nullptr;
        size_t size = 0;
        int32_t blipType = 0;
        static MediaEntry FromBytes(std::wstring extension, std::vector<uint8_t> bytes, int32_t type);
    };

    struct EmbeddedObjectEntry
    {
        bool ole1 = false;
        std::wstring extension;
        std::wstring objectId;   // the storage below "ObjectPool"
        std::wstring className;  // OLE 1 objects
        std::string data;        // written as it is (or, for OLE 1, wrapped)
    };

    // Picture and object kind naming.
    std::wstring ImageExtensionOf(int32_t pictureType);
    std::wstring ImageContentTypeOf(int32_t pictureType);
    std::wstring ObjectExtensionOf(const std::wstring& objectKind);
    std::wstring ObjectContentTypeOf(const std::wstring& objectKind);

    class WordprocessingDocument
    {
    public:
        WordprocessingDocument(std::wstring outputFolder, WordDocument* document);

        // Adds the override (unless the content type is empty or one of the
        // defaults-only types) and, with a relationship type, a relationship
        // of the main document; returns the document relationships' counter.
        int32_t AddPart(const std::wstring& folder, const std::wstring& file, const std::wstring& contentType,
                        const std::wstring& relationshipType, const std::wstring& targetMode = std::wstring());
        // The relationship in the relationships part of the part the mapping
        // writes; 0 (nothing added) for a kind without one, or a header or
        // footer before any was registered.
        int32_t AddPartForMapping(PartKind kind, const std::wstring& folder, const std::wstring& file,
                                  const std::wstring& contentType, const std::wstring& relationshipType,
                                  const std::wstring& targetMode = std::wstring());

        int32_t AddFontTablePart();
        int32_t AddStylesPart();
        int32_t AddNumberingPart();
        int32_t AddSettingsPart();
        int32_t AddFootnotesPart();
        int32_t AddEndnotesPart();
        int32_t AddCommentsPart();
        int32_t AddCommentsExtendedPart();
        int32_t AddHeaderPart();
        int32_t AddFooterPart();
        // The next picture "media/image" n ext; the entry must be appended to
        // ImagesList first.
        int32_t AddImagePart(PartKind kind, int32_t pictureType);
        int32_t AddEmbeddedObjectPart(PartKind kind, const std::wstring& objectKind);
        int32_t AddEmbeddedPackagePart(PartKind kind, const std::wstring& objectKind);
        int32_t AddLinkedObject(PartKind kind, const std::wstring& objectKind, const std::wstring& linkPath);

        // Writes the package folder. A macro-enabled target gets the
        // macro-enabled main document type, and the source's "Macros" storage
        // as "word/vbaProject.bin" when it has one (macrosWritten tells).
        // False when any file could not be written completely.
        [[nodiscard]] bool SavePackage(bool macroEnabledTarget, bool& macrosWritten);

        std::string DocumentXML, FontTableXML, StyleSheetXML, FootnotesXML, EndnotesXML, NumberingXML, CommentsXML,
            CommentsExtendedXML, SettingsXML;
        std::vector<std::string> HeaderXMLList, FooterXMLList;
        std::vector<MediaEntry> ImagesList;
        // The bytes of all media entries together may not pass this limit
        // (set from the source's size): a damaged file can show one large
        // picture many times over, and each showing is an entry of its own.
        uint64_t mediaByteLimit = UINT64_MAX;
        uint64_t mediaBytes = 0;
        // Embedded objects count against the same limit; the size of each
        // pool storage, once measured.
        std::map<std::wstring, uint64_t> objectStorageBytes;
        std::vector<EmbeddedObjectEntry> OleObjectsList;

        WordDocument* Document() const { return m_document; }
        const std::map<std::wstring, std::wstring>& Defaults() const { return m_defaults; }
        const std::map<std::wstring, std::wstring>& Overrides() const { return m_overrides; }
        const RelationshipsPart& DocumentRelationships() const { return m_documentRels; }

    private:
        static int32_t AddRelationship(RelationshipsPart& part, const std::wstring& type, const std::wstring& target,
                                       const std::wstring& targetMode);
        [[nodiscard]] bool WriteRelationshipsFile(const RelationshipsPart& part) const;
        [[nodiscard]] bool WriteContentTypesFile() const;
        [[nodiscard]] bool WriteFile(const std::wstring& relative, const std::string& bytes) const;
        [[nodiscard]] bool WriteFile(const std::wstring& relative, const uint8_t* data, size_t size) const;
        [[nodiscard]] bool WriteDocumentProperties() const;
        std::wstring PathOf(const std::wstring& relative) const { return m_outputFolder + L"/" + relative; }

        WordDocument* m_document;
        std::wstring m_outputFolder;
        std::map<std::wstring, std::wstring> m_defaults;
        std::map<std::wstring, std::wstring> m_overrides;
        RelationshipsPart m_packageRels, m_documentRels, m_footnotesRels, m_endnotesRels, m_commentsRels,
            m_numberingRels;
        std::vector<RelationshipsPart> m_headerRels, m_footerRels;
        int32_t m_imageCount = 0, m_headerCount = 0, m_footerCount = 0, m_objectCount = 0;
    };
}
