#pragma once
// The fixed-size records that plexes hold, the string tables (STTB) with
// their entries (plain names and font descriptions), and the table that cuts
// the header and footer document into per-section stories.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/IVisitable.h"

namespace DocFileFormat
{
    class FileInformationBlock;

    // A plex without records.
    struct EmptyStructure
    {
        static std::unique_ptr<EmptyStructure> Read(VirtualStreamReader&, int32_t) { return nullptr; }
    };

    // ATRD: a comment's reference.
    struct AnnotationReferenceDescriptor
    {
        static std::unique_ptr<AnnotationReferenceDescriptor> Read(VirtualStreamReader& reader, int32_t length);
        std::wstring userInitials;  // at most nine characters
        uint16_t authorIndex = 0;   // ibst
        int32_t bookmarkId = 0;     // lTagBkmk; negative: no comment range
        int32_t commentId = -1;     // assigned when the reference is written
    };

    // BKF.
    struct BookmarkFirst
    {
        static std::unique_ptr<BookmarkFirst> Read(VirtualStreamReader& reader, int32_t length);
        int16_t ibkl = 0;
        uint16_t bkc = 0;
    };

    // FRD of a footnote or an endnote.
    struct FootnoteDescriptor
    {
        static std::unique_ptr<FootnoteDescriptor> Read(VirtualStreamReader& reader, int32_t length);
        int16_t aFtnIdx = 0;  // nAuto: 0 for a custom reference mark
        bool written = false;
    };
    struct EndnoteDescriptor : FootnoteDescriptor
    {
        static std::unique_ptr<EndnoteDescriptor> Read(VirtualStreamReader& reader, int32_t length);
    };

    // FLD.
    struct FieldCharacter
    {
        static std::unique_ptr<FieldCharacter> Read(VirtualStreamReader& reader, int32_t length);
        uint8_t fldch = 0;
        uint8_t grffld = 0;
    };

    struct ListNumCache
    {
        static std::unique_ptr<ListNumCache> Read(VirtualStreamReader& reader, int32_t length);
        int32_t value = -1;
    };

    // FTXBXS.
    struct FTXBXS
    {
        static std::unique_ptr<FTXBXS> Read(VirtualStreamReader& reader, int32_t length);
        int32_t cTxbx = 0;
        int32_t cReusable = 0;
        int16_t fReusable = 0;
        int32_t reserved = 0;
        int32_t lid = 0;
        int32_t txidUndo = 0;
    };

    // SED.
    struct SectionDescriptor
    {
        static std::unique_ptr<SectionDescriptor> Read(VirtualStreamReader& reader, int32_t length);
        int16_t fn = 0;
        uint32_t fcSepx = 0;
        int16_t fnMpr = 0;
        int32_t fcMpr = 0;
    };

    // The break descriptor of a text box story.
    struct Tbkd
    {
        static std::unique_ptr<Tbkd> Read(VirtualStreamReader& reader, int32_t length);
        int16_t ipgd = 0;
        int16_t itxbxs = 0;
        int16_t dcpDepend = 0;
        int32_t icol = 0;
        bool fTableBreak = false, fColumnBreak = false, fMarked = false, fUnk = false, fTextOverflow = false;
    };

    // One entry of a string table: a plain name.
    struct WideString
    {
        static std::unique_ptr<WideString> Read(VirtualStreamReader& reader, int32_t length);
        std::wstring text;
    };

    // FFN: one font of the font table.
    struct FontFamilyName
    {
        static std::unique_ptr<FontFamilyName> Read(VirtualStreamReader& reader, int32_t length);
        uint8_t prq = 0;
        bool fTrueType = false;
        uint8_t ff = 0;
        int16_t wWeight = 0;
        uint8_t chs = 0;
        std::wstring xszFfn;  // the name, its terminating zero included
        std::wstring xszAlt;  // the alternative name, its terminating zero included; empty when none
        std::vector<uint8_t> panose;
        uint32_t fs[6] = {};
        // The name without its terminating zero and what follows it.
        std::wstring Name() const;
    };

    // A string table (STTB) of entries of one kind.
    template<class T>
    class StringTable : public IVisitable
    {
    public:
        StringTable(StorageStream* stream, uint32_t fc, uint32_t lcb, int32_t formatGeneration, bool keepExtraData);

        const T* EntryAt(size_t index) const { return index < strings.size() ? strings[index].get() : nullptr; }
        size_t Count() const { return strings.size(); }

        bool fExtend = false;
        int64_t cData = 0;
        uint16_t cbExtra = 0;
        std::vector<std::unique_ptr<T>> strings;
        std::vector<std::vector<uint8_t>> extraData;
        int32_t codePage = 1250;
    };

    extern template class StringTable<WideString>;
    extern template class StringTable<FontFamilyName>;

    // The first position and count of one header or footer story.
    struct CharacterRange
    {
        int32_t characterPosition = 0;
        int32_t characterCount = 0;
    };

    // The stories of the header and footer document: per section for format
    // generations 0 and 1, one flat sequence for Word 2. An empty story is a
    // null entry, so entries keep matching section numbers.
    class HeaderAndFooterTable
    {
    public:
        HeaderAndFooterTable(const FileInformationBlock& fib, StorageStream* tableStream);

        const CharacterRange* Story(const std::vector<std::unique_ptr<CharacterRange>>& list, int32_t section) const
        {
            return section >= 0 && static_cast<size_t>(section) < list.size() ? list[section].get() : nullptr;
        }
        // Word 2: the story at the cursor, which then advances; null at the end.
        const CharacterRange* NextStory();

        std::vector<std::unique_ptr<CharacterRange>> firstHeaders, evenHeaders, oddHeaders;
        std::vector<std::unique_ptr<CharacterRange>> firstFooters, evenFooters, oddFooters;
        std::vector<std::unique_ptr<CharacterRange>> generationTwoStories;
        size_t generationTwoCursor = 0;
    };
}
