#pragma once
// The loaded legacy Word document: its compound file and streams, the file
// information block, every table the mappings read, and the whole text of all
// stories as UTF-16 units (one per character position). Loading decrypts
// XOR-obfuscated and RC4-encrypted files through a private decrypted copy,
// and opens a Word 2 file without compound storage through one.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "legacy/doc/IVisitable.h"
#include "legacy/doc/PropertyExceptions.h"
#include "legacy/doc/structures/ByteStructures.h"
#include "legacy/doc/structures/Plc.h"

class CompoundStorage;
class StorageStream;

namespace DocFileFormat
{
    class FileInformationBlock;
    class PieceTable;
    class StyleSheet;
    class ListTable;
    class ListFormatOverrideTable;
    class WordDocumentProperties;
    class AnnotationReferenceExDescriptors;
    class OfficeArtContent;
    class FormattedDiskPageCHPX;
    class FormattedDiskPagePAPX;
    class OutlineListDescriptor;
    class Spa;
    struct EncryptionHeader;

    // The host's progress reports; a non-zero flag from OnCheckCancel stops
    // the conversion.
    struct ProgressCallbacks
    {
        void (*OnProgress)(void* user, int32_t kind, int32_t value) = nullptr;
        void (*OnCheckCancel)(void* user, int32_t kind, int32_t value, int16_t* cancel) = nullptr;
        void* UserData = nullptr;
    };

    // Result codes of a load and of a conversion.
    constexpr int32_t kDocResultOk = 0;
    constexpr int32_t kDocResultCancelled = 1;
    constexpr int32_t kDocResultNotWord = static_cast<int32_t>(0x80040304);
    constexpr int32_t kDocResultPasswordWrong = static_cast<int32_t>(0x80040305);
    constexpr int32_t kDocResultPasswordMissing = static_cast<int32_t>(0x80040306);
    // The decrypted copy could not be made (a general failure).
    constexpr int32_t kDocResultDecryptionFailed = static_cast<int32_t>(0x80040309);
    // The package could not be written completely.
    constexpr int32_t kDocResultWriteFailed = static_cast<int32_t>(0x8004030A);

    // One character-formatting run of the formatted disk pages.
    struct ChpxRun
    {
        uint32_t fcStart = 0;
        uint32_t fcEnd = 0;
        const CharacterPropertyExceptions* chpx = nullptr;
    };

    class WordDocument : public IVisitable
    {
    public:
        WordDocument(const ProgressCallbacks* progress, std::wstring tempFolder, int32_t userLcid);
        ~WordDocument() override;
        WordDocument(const WordDocument&) = delete;
        WordDocument& operator=(const WordDocument&) = delete;

        // 0, kDocResultNotWord, kDocResultPasswordWrong, kDocResultPasswordMissing
        // or kDocResultDecryptionFailed.
        [[nodiscard]] int32_t LoadDocument(const std::wstring& sourcePath, const std::wstring& password);
        void Close();

        // ---- content access ------------------------------------------------------
        // The file position of a character position, -1 when it has none.
        int64_t FcAtCp(int32_t cp) const;
        // The paragraph properties in force at a file position (the run whose
        // start is the greatest not above it), or null.
        const ParagraphPropertyExceptions* PapxAtFc(int64_t fc) const;
        // The character runs overlapping [fcStart, fcEnd), in file order.
        void ChpxRunsInRange(uint32_t fcStart, uint32_t fcEnd, std::vector<ChpxRun>& out) const;
        // The properties with the modifiers of the piece holding cp added
        // (fast-saved files change the properties of pieces of text that
        // way); the properties themselves when the piece has none.
        const ParagraphPropertyExceptions* WithPieceModifiers(const ParagraphPropertyExceptions* papx,
                                                              int32_t cp) const;
        const CharacterPropertyExceptions* WithPieceModifiers(const CharacterPropertyExceptions* chpx,
                                                              int32_t cp) const;
        // The first character property run containing fc, or null.
        const CharacterPropertyExceptions* ChpxAtFc(int64_t fc) const;
        // The character position of the paragraph mark that ends the
        // paragraph holding cp (a 0x0D, a 0x07 or a section-ending 0x0C), or
        // the text's last position; -1 beyond the text.
        int32_t ParagraphEndCp(int32_t cp) const;
        // The first position at or after cp holding the character, or -1.
        int32_t NextCharCp(int32_t cp, char16_t c) const;
        // Whether a position is one of the section ends.
        bool IsSectionEnd(int32_t cp) const;
        // The section properties recorded for exactly that end position.
        const SectionPropertyExceptions* SepxAt(int32_t cp) const;
        // The end position of the section holding cp (Part rule: the first
        // section end above cp, else the last one; cp itself without sections).
        int32_t SectionEndCp(int32_t cp) const;

        // Builds the position indexes of the text and the section table (done
        // by the load; again after the text changed).
        void BuildIndexes();

        StorageStream* WordDocumentStream() const { return m_wordDocumentStream.get(); }
        StorageStream* TableStream() const { return m_tableStream; }
        StorageStream* DataStream() const { return m_dataStream.get(); }
        CompoundStorage* Storage() const { return m_storage.get(); }
        DataBytes DataStreamBytes() const;
        DataBytes WordDocumentBytes() const;

        int32_t formatGeneration = 0;
        int32_t textCodePage = 1250;
        bool textCodePageKnown = false;
        int32_t documentCodePage = 1250;
        // The code page the 8-bit text of Word 6/95 and Word 2 files is read in.
        int32_t eightBitCodePage = 1250;
        // Bytes per character of the text (2 for the 16-bit text of Far East
        // versions of Word 6/95).
        int32_t plainBytesPerCharacter = 1;
        std::wstring sourcePath;
        std::wstring tempFolder;
        std::wstring tempFilePath;
        int32_t userLcid = -1;

        std::u16string text;
        std::unique_ptr<FileInformationBlock> fib;
        std::unique_ptr<PieceTable> pieceTable;
        std::unique_ptr<EncryptionHeader> encryptionHeader;
        std::vector<std::unique_ptr<FormattedDiskPagePAPX>> papxFkps;
        std::vector<std::unique_ptr<FormattedDiskPageCHPX>> chpxFkps;
        std::vector<std::pair<uint32_t, const ParagraphPropertyExceptions*>> allPapx;  // sorted by file position
        std::vector<ChpxRun> allChpx;                                                  // sorted by start
        std::map<int32_t, std::shared_ptr<SectionPropertyExceptions>> allSepx;
        std::map<int32_t, int32_t> pictureBullets;
        std::vector<std::pair<int32_t, int32_t>> bookmarkCps;
        struct CommentRange
        {
            int32_t start = 0, end = 0, tag = 0;
        };
        std::vector<CommentRange> annotationBookmarkCps;

        std::unique_ptr<StyleSheet> styles;
        std::unique_ptr<ListTable> listTable;
        std::unique_ptr<ListFormatOverrideTable> listFormatOverrides;
        std::unique_ptr<WordDocumentProperties> properties;
        std::unique_ptr<OfficeArtContent> officeArt;
        std::unique_ptr<HeaderAndFooterTable> headerFooters;
        std::vector<std::wstring> annotationOwners;
        std::unique_ptr<AnnotationReferenceExDescriptors> annotationReferencesEx;

        std::unique_ptr<StringTable<WideString>> revisionAuthors, bookmarkNames, autoTextNames, assocStrings, captions,
            autoCaptions, annotationBookmarkNames;
        std::unique_ptr<StringTable<FontFamilyName>> fontTable;

        std::unique_ptr<Plc<EmptyStructure>> footnoteTexts, endnoteTexts, headerStories, annotationTexts, bookmarkEnds,
            annotationBookmarkEnds, glossaryEntries;
        std::unique_ptr<Plc<FootnoteDescriptor>> footnoteReferences;
        std::unique_ptr<Plc<EndnoteDescriptor>> endnoteReferences;
        std::unique_ptr<Plc<AnnotationReferenceDescriptor>> annotationReferences;
        std::unique_ptr<Plc<OutlineListDescriptor>> outlineLists;
        std::unique_ptr<Plc<Spa>> mainAnchors, headerAnchors;
        std::unique_ptr<Plc<FTXBXS>> textboxStories;
        std::unique_ptr<Plc<SectionDescriptor>> sections;
        std::unique_ptr<Plc<BookmarkFirst>> bookmarkStarts, annotationBookmarkStarts;
        std::unique_ptr<Plc<Tbkd>> textboxBreaks, headerTextboxBreaks;
        std::unique_ptr<Plc<FieldCharacter>> mainFields, footnoteFields, endnoteFields, headerFields, annotationFields,
            textboxFields, headerTextboxFields;
        std::unique_ptr<Plc<ListNumCache>> listNumCaches;

    private:
        [[nodiscard]] bool OpenStream(const std::wstring& name, std::unique_ptr<StorageStream>& handle);
        [[nodiscard]] bool OpenPlainFile();
        [[nodiscard]] bool ReopenStorage(const std::wstring& path);
        [[nodiscard]] int32_t Decrypt(const std::wstring& password);
        [[nodiscard]] bool Report(int32_t value);
        void OpenTableStream();

        const ProgressCallbacks* m_progress = nullptr;
        std::unique_ptr<CompoundStorage> m_storage;
        std::unique_ptr<StorageStream> m_wordDocumentStream;
        std::unique_ptr<StorageStream> m_ownTableStream;
        StorageStream* m_tableStream = nullptr;  // the own table stream or, for older files, "WordDocument"
        std::unique_ptr<StorageStream> m_dataStream;
        std::vector<int32_t> m_paragraphEnds;               // positions of paragraph marks, ascending
        std::vector<int32_t> m_sectionEnds;                 // section end positions, ascending
        std::vector<std::vector<int32_t>> m_charPositions;  // positions of the indexed characters
        // The piece modifier lists cut into modifiers, and the properties
        // combined with them, made on first use.
        const PropertyExceptions* PieceModifiers(int32_t cp, int32_t group) const;
        mutable std::map<std::pair<int32_t, int32_t>, std::unique_ptr<PropertyExceptions>> m_pieceModifiers;
        mutable std::map<std::pair<const void*, int32_t>, std::unique_ptr<ParagraphPropertyExceptions>> m_combinedPapx;
        mutable std::map<std::pair<const void*, int32_t>, std::unique_ptr<CharacterPropertyExceptions>> m_combinedChpx;
    };
}
