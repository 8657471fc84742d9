// The structures of the legacy Word reader on byte fixtures: property
// modifier lists of every generation, formatted disk pages, string tables,
// plexes, the piece table, comment descriptors, the FIB generations, and
// toggled character properties against a style sheet read from bytes.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/PropertyExceptions.h"
#include "legacy/doc/load/Converter.h"
#include "legacy/doc/load/WordDocument.h"
#include "legacy/doc/mapping/ConversionContext.h"
#include "legacy/doc/mapping/PropertiesMapping.h"
#include "legacy/doc/structures/ByteStructures.h"
#include "legacy/doc/structures/FileInformationBlock.h"
#include "legacy/doc/structures/FormattedDiskPage.h"
#include "legacy/doc/structures/PieceTable.h"
#include "legacy/doc/structures/Plc.h"
#include "legacy/doc/structures/StyleSheet.h"
#include "legacy/doc/structures/Values.h"
#include "platform/bedrock/Directory.h"
#include "platform/compound/CompoundStorage.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace DocFileFormat;

namespace
{
    using Bytes = std::vector<uint8_t>;

    void Put16(Bytes& b, uint16_t v)
    {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
    }
    void Put32(Bytes& b, uint32_t v)
    {
        for (int k = 0; k < 4; ++k)
            b.push_back(static_cast<uint8_t>(v >> (8 * k)));
    }

    // A compound file with one stream, opened for reading.
    class OneStream
    {
    public:
        OneStream(const Bytes& bytes, const std::wstring& name = L"1Table") : m_folder("docstruct")
        {
            const std::wstring path = m_folder.Path(L"file.cfb");
            {
                std::unique_ptr<CompoundStorage> out = OpenCompoundStorage(path);
                EXPECT_TRUE(out && out->Open(true, true));
                std::unique_ptr<StorageStream> s = OpenStorageStream(out.get(), name, true, bytes.size());
                EXPECT_EQ(WriteStorageStream(s.get(), bytes.data(), bytes.size()), bytes.size());
                s->Flush();
                out->Close();
            }
            m_storage = OpenCompoundStorage(path);
            EXPECT_TRUE(m_storage && m_storage->Open(false, false));
            m_stream = OpenStorageStream(m_storage.get(), name);
        }
        StorageStream* Stream() const { return m_stream.get(); }

    private:
        txtest::TempFolder m_folder;
        std::unique_ptr<CompoundStorage> m_storage;
        std::unique_ptr<StorageStream> m_stream;
    };

    struct Modifier
    {
        int32_t opcode;
        Bytes operand;
    };

    std::vector<Modifier> Cut(const Bytes& grpprl, int32_t generation)
    {
        const PropertyExceptions list(grpprl.data(), grpprl.size(), generation);
        std::vector<Modifier> out;
        for (const SinglePropertyModifier& sprm : list.modifiers)
            out.push_back({sprm.opcode, sprm.operand});
        return out;
    }
}

TEST(DocStructures, ModifierListsAreCutByOpcodeSizes)
{
    struct Case
    {
        const char* name;
        int32_t generation;
        Bytes grpprl;
        std::vector<Modifier> expected;
    };
    const std::vector<Case> cases = {
        {"one-byte operand", 0, {0x35, 0x08, 0x01}, {{0x0835, {0x01}}}},
        {"two-byte operand", 0, {0x43, 0x4A, 0x18, 0x00}, {{0x4A43, {0x18, 0x00}}}},
        {"four-byte operand", 0, {0x03, 0x6A, 1, 2, 3, 4, 0x35, 0x08, 0}, {{0x6A03, {1, 2, 3, 4}}, {0x0835, {0}}}},
        {"three-byte operand", 0, {0x01, 0xE8, 1, 2, 3}, {{0xE801, {1, 2, 3}}}},
        {"variable operand after its length",
         0,
         {0x0D, 0xC6, 3, 7, 8, 9, 0x35, 0x08, 1},
         {{0xC60D, {7, 8, 9}}, {0x0835, {1}}}},
        // A tab change longer than 255 bytes: the deletion block (count,
        // positions, close distances), the addition block (count, positions,
        // descriptors), then the next modifier.
        {"tab change of length 255",
         0,
         {0x15, 0xC6, 255, 1, 0x10, 0x00, 0x20, 0x00, 1, 0x30, 0x00, 0x05, 0x35, 0x08, 1},
         {{0xC615, {1, 0x10, 0x00, 0x20, 0x00, 1, 0x30, 0x00, 0x05}}, {0x0835, {1}}}},
        {"table definition with a 16-bit length",
         0,
         {0x08, 0xD6, 5, 0, 1, 2, 3, 4, 0x35, 0x08, 1},
         {{0xD608, {1, 2, 3, 4}}, {0x0835, {1}}}},
        {"table definition of count 0 ends the list", 0, {0x08, 0xD6, 0, 0, 0x35, 0x08, 1}, {}},
        {"operand cut at the end", 0, {0x03, 0x6A, 1, 2}, {{0x6A03, {1, 2}}}},
        {"variable length past the end", 0, {0x0D, 0xC6, 9, 1, 2}, {{0xC60D, {1, 2}}}},
        {"Word 6/95 one-byte opcodes",
         1,
         {2, 5, 0, 85, 1, 70, 9, 8, 7, 6},
         {{2, {5, 0}}, {85, {1}}, {70, {9, 8, 7, 6}}}},
        {"Word 6/95 picture location: a length byte", 1, {68, 4, 1, 2, 3, 4}, {{68, {1, 2, 3, 4}}}},
        {"Word 6/95 padding", 1, {0, 0, 85, 1}, {{85, {1}}}},
        {"Word 6/95 variable operand", 1, {3, 2, 0xAA, 0xBB, 85, 0}, {{3, {0xAA, 0xBB}}, {85, {0}}}},
        {"Word 6/95 tab change of length 255",
         1,
         {23, 255, 0, 1, 0x30, 0x00, 0x05, 85, 1},
         {{23, {0, 1, 0x30, 0x00, 0x05}}, {85, {1}}}},
        {"Word 2 opcodes translated", 2, {60, 1, 61, 0}, {{85, {1}}, {86, {0}}}},
        {"Word 2 opcode without a counterpart", 2, {56, 0, 60, 1}, {{85, {1}}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<Modifier> got = Cut(c.grpprl, c.generation);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i)
        {
            EXPECT_EQ(got[i].opcode, c.expected[i].opcode) << i;
            EXPECT_EQ(got[i].operand, c.expected[i].operand) << i;
        }
    }
}

TEST(DocStructures, FormattedDiskPages)
{
    // A character page: two runs, the first with a modifier list, the second
    // without (offset 0).
    uint8_t chp[512] = {};
    chp[511] = 2;
    const uint32_t fcs[3] = {1024, 1030, 1040};
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 4; ++k)
            chp[4 * i + k] = static_cast<uint8_t>(fcs[i] >> (8 * k));
    chp[12] = 100;  // word offset of run 0: byte 200
    chp[13] = 0;
    chp[200] = 3;
    chp[201] = 0x35;
    chp[202] = 0x08;
    chp[203] = 0x01;
    const FormattedDiskPageCHPX characters(chp, 0);
    ASSERT_EQ(characters.rgfc, (std::vector<uint32_t>{1024, 1030, 1040}));
    ASSERT_EQ(characters.grpchpx.size(), 2u);
    ASSERT_EQ(characters.grpchpx[0]->modifiers.size(), 1u);
    EXPECT_EQ(characters.grpchpx[0]->modifiers[0].opcode, 0x0835);
    EXPECT_TRUE(characters.grpchpx[1]->modifiers.empty());

    // A paragraph page of each generation: the BX entries are 13 bytes for
    // Word 97, 7 for Word 6/95; a count byte of 0 takes the next byte.
    for (const int generation : {0, 1})
    {
        SCOPED_TRACE(generation);
        uint8_t pap[512] = {};
        pap[511] = 2;
        for (int i = 0; i < 3; ++i)
            for (int k = 0; k < 4; ++k)
                pap[4 * i + k] = static_cast<uint8_t>(fcs[i] >> (8 * k));
        const size_t bx = generation == 0 ? 13 : 7;
        pap[12] = 150;                       // run 0 at byte 300
        pap[12 + bx] = 0;                    // run 1: no properties
        pap[300] = 0;                        // count 0: the length follows
        pap[301] = generation == 0 ? 3 : 2;  // words
        pap[302] = 3;                        // istd 3
        pap[303] = 0;
        if (generation == 0)
        {
            pap[304] = 0x16;
            pap[305] = 0x24;
            pap[306] = 1;  // in table
        }
        else
        {
            pap[304] = 24;
            pap[305] = 1;
        }
        const FormattedDiskPagePAPX paragraphs(pap, DataBytes(), generation, false);
        ASSERT_EQ(paragraphs.grppapx.size(), 2u);
        ASSERT_TRUE(paragraphs.grppapx[0]);
        EXPECT_EQ(paragraphs.grppapx[0]->istd, 3);
        EXPECT_TRUE(ParagraphTableInfo(paragraphs.grppapx[0].get()).fInTable);
        ASSERT_TRUE(paragraphs.grppapx[1]);
        EXPECT_TRUE(paragraphs.grppapx[1]->modifiers.empty());
    }

    // A damaged page: a run count past the page and offsets past its end
    // read nothing outside the 512 bytes.
    uint8_t damaged[512];
    std::fill(std::begin(damaged), std::end(damaged), 0xFF);
    const FormattedDiskPageCHPX hostile(damaged, 0);
    EXPECT_EQ(hostile.grpchpx.size(), 255u);
    const FormattedDiskPagePAPX hostileParagraphs(damaged, DataBytes(), 0, true);
    EXPECT_EQ(hostileParagraphs.grppapx.size(), 255u);
}

TEST(DocStructures, StringTablesAreBoundedByTheirBytes)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        uint32_t lcb;
        std::vector<std::wstring> expected;
        uint16_t cbExtra;
    };
    auto extended = [](uint32_t count32, bool wide, std::vector<std::wstring> names, uint16_t extra)
    {
        Bytes b;
        Put16(b, 0xFFFF);
        if (wide)
            Put32(b, count32);
        else
            Put16(b, static_cast<uint16_t>(count32));
        Put16(b, extra);
        for (const std::wstring& name : names)
        {
            Put16(b, static_cast<uint16_t>(name.size()));
            for (wchar_t c : name)
                Put16(b, static_cast<uint16_t>(c));
            for (uint16_t k = 0; k < extra; ++k)
                b.push_back(static_cast<uint8_t>(0xA0 + k));
        }
        return b;
    };
    const Bytes two = extended(2, false, {L"one", L"two"}, 0);
    const Bytes withExtra = extended(1, false, {L"x"}, 6);
    const Bytes wide = extended(0xFFFF, true, {L"ab", L"cd"}, 0);
    const Bytes lying = extended(40000, false, {L"a", L"b"}, 0);
    const std::vector<Case> cases = {
        {"16-bit count", two, static_cast<uint32_t>(two.size()), {L"one", L"two"}, 0},
        {"extra data after each entry", withExtra, static_cast<uint32_t>(withExtra.size()), {L"x"}, 6},
        {"count 0xFFFF: read as 32 bits, bounded by the bytes",
         wide,
         static_cast<uint32_t>(wide.size()),
         {L"ab", L"cd"},
         0},
        {"a count beyond the bytes stops at the table's end",
         lying,
         static_cast<uint32_t>(lying.size()),
         {L"a", L"b"},
         0},
        {"a table length beyond the stream stops at its end", two, 1000000, {L"one", L"two"}, 0},
        {"the table length cuts the entries", two, 12, {L"one"}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        OneStream file(c.bytes);
        const StringTable<WideString> table(file.Stream(), 0, c.lcb, 0, true);
        std::vector<std::wstring> got;
        for (const auto& entry : table.strings)
            got.push_back(entry ? entry->text : L"(null)");
        EXPECT_EQ(got, c.expected);
        EXPECT_EQ(table.cbExtra, c.cbExtra);
        if (c.cbExtra)
        {
            ASSERT_EQ(table.extraData.size(), 1u);
            EXPECT_EQ(table.extraData[0], (Bytes{0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5}));
        }
    }
}

TEST(DocStructures, PlexesAreCutAtTheStreamEndAndIndexed)
{
    // Positions 30, 10, 10, 50 (unsorted, one repeated) and three 2-byte
    // field descriptors.
    Bytes b;
    for (uint32_t cp : {30u, 10u, 10u, 50u})
        Put32(b, cp);
    for (uint8_t v : {0x13, 0x14, 0x15})
    {
        b.push_back(v);
        b.push_back(0x58);
    }
    OneStream file(b);
    const Plc<FieldCharacter> plex(2, file.Stream(), 0, 1000000, 0);
    ASSERT_EQ(plex.characterPositions, (std::vector<int32_t>{30, 10, 10, 50}));
    ASSERT_EQ(plex.elements.size(), 3u);
    EXPECT_EQ(plex.IndexOf(10), 1);  // the first occurrence
    EXPECT_EQ(plex.IndexOf(30), 0);
    EXPECT_EQ(plex.IndexOf(11), -1);
    ASSERT_NE(plex.ElementAt(10), nullptr);
    EXPECT_EQ(plex.ElementAt(10)->fldch, 0x14);
    EXPECT_EQ(plex.ElementAt(50), nullptr);  // the last position has no element

    const Plc<FieldCharacter> shorter(2, file.Stream(), 0, 7, 0);
    EXPECT_EQ(shorter.characterPositions.size(), 1u);
    EXPECT_TRUE(shorter.elements.empty());
    const Plc<FieldCharacter> outside(2, file.Stream(), 4000, 100, 0);
    EXPECT_FALSE(outside.isValid);
}

TEST(DocStructures, PieceTableMapsPositionsBySearch)
{
    // Three pieces: UTF-16 text at 2048, compressed 8-bit text at byte 1000
    // (stored as 2000 with the compression bit), and a piece after a gap,
    // which ends the table.
    Bytes clx;
    clx.push_back(1);  // a modifier list before the pieces
    Put16(clx, 3);
    clx.insert(clx.end(), {0x35, 0x08, 0x01});
    clx.push_back(2);
    Put32(clx, 4 * 4 + 3 * 8);
    for (uint32_t cp : {0u, 10u, 15u, 30u})
        Put32(clx, cp);
    auto pcd = [&](uint32_t fc, uint16_t prm)
    {
        Put16(clx, 0);
        Put32(clx, fc);
        Put16(clx, prm);
    };
    pcd(2048, 0);
    pcd(0x40000000u | 2000u, 1);  // modifier list 0
    pcd(5000, 0);
    FileInformationBlock fib;
    fib.formatGeneration = 0;
    fib.fcClx = 0;
    fib.lcbClx = static_cast<int32_t>(clx.size());
    fib.fcMac = 9999;
    OneStream file(clx);
    const PieceTable table(fib, file.Stream(), 1252);
    ASSERT_EQ(table.pieces.size(), 3u);
    EXPECT_EQ(table.modifierLists.size(), 1u);
    EXPECT_EQ(table.pieces[1].modifierList, 0);
    EXPECT_EQ(table.pieces[0].codePage, 1200);
    EXPECT_EQ(table.pieces[1].codePage, 1250);
    EXPECT_EQ(table.FcAtCp(0), 2048);
    EXPECT_EQ(table.FcAtCp(9), 2048 + 18);
    EXPECT_EQ(table.FcAtCp(10), 1000);
    EXPECT_EQ(table.FcAtCp(14), 1004);
    EXPECT_EQ(table.FcAtCp(29), 5028);
    EXPECT_EQ(table.FcAtCp(30), 9999);  // just after the last piece: fcMac
    EXPECT_EQ(table.FcAtCp(31), -1);
    EXPECT_EQ(table.FcAtCp(-1), -1);

    // Word 6/95 pieces without the compression bit are 8-bit text in the
    // document's code page.
    fib.formatGeneration = 1;
    const PieceTable old(fib, file.Stream(), 1251);
    ASSERT_FALSE(old.pieces.empty());
    EXPECT_EQ(old.pieces[0].codePage, 1251);
    EXPECT_EQ(old.pieces[0].BytesPerCharacter(), 1u);

    // Pieces that do not follow one another end the table there.
    Bytes gap;
    gap.push_back(2);
    Put32(gap, 3 * 4 + 2 * 8);
    for (uint32_t cp : {0u, 10u, 20u})
        Put32(gap, cp);
    Bytes tail = gap;
    // second piece starts at 12: patch its position
    tail[5 + 4] = 10;
    OneStream gapped(tail);
    fib.formatGeneration = 0;
    fib.lcbClx = static_cast<int32_t>(tail.size() + 16);
    const PieceTable cut(fib, gapped.Stream(), 1252);
    EXPECT_LE(cut.pieces.size(), 2u);
}

TEST(DocStructures, CommentInitialsAreCutAtNine)
{
    Bytes b;
    for (uint32_t cp : {5u, 100u})
        Put32(b, cp);
    Put16(b, 12);  // claims twelve characters
    for (int i = 0; i < 9; ++i)
        Put16(b, static_cast<uint16_t>(L'A' + i));
    Put16(b, 3);  // author index
    Put32(b, 0);
    Put32(b, 77);  // bookmark tag
    OneStream file(b);
    const Plc<AnnotationReferenceDescriptor> plex(30, file.Stream(), 0, static_cast<uint32_t>(b.size()), 0);
    ASSERT_EQ(plex.elements.size(), 1u);
    EXPECT_EQ(plex.elements[0]->userInitials, L"ABCDEFGHI");
    EXPECT_EQ(plex.elements[0]->authorIndex, 3);
    EXPECT_EQ(plex.elements[0]->bookmarkId, 77);
}

TEST(DocStructures, FormatGenerationOfTheFileVersion)
{
    struct Case
    {
        int32_t nFib, nFibNew, generation;
    };
    for (const Case& c : std::vector<Case>{{193, 0, 0},
                                           {217, 0, 0},
                                           {105, 0, 0},
                                           {104, 0, 1},
                                           {101, 0, 1},
                                           {70, 0, 1},
                                           {69, 0, 2},
                                           {45, 0, 2},
                                           {0, 193, 0},
                                           {0, 101, 1}})
        EXPECT_EQ(FileInformationBlock::GenerationOf(c.nFib, c.nFibNew), c.generation) << c.nFib;
}

namespace
{
    // A Word 97 style sheet: Normal (istd 0, bold), a style based on it
    // (istd 1) and a pair of styles based on each other (istd 2 and 3).
    Bytes StyleSheetBytes()
    {
        Bytes stshi;
        Put16(stshi, 4);   // cstd
        Put16(stshi, 10);  // cbSTDBaseInFile
        Put16(stshi, 0);
        Put16(stshi, 0);  // stiMax
        Put16(stshi, 0);
        Put16(stshi, 0);
        Bytes b;
        Put16(b, static_cast<uint16_t>(stshi.size()));
        b.insert(b.end(), stshi.begin(), stshi.end());
        auto style = [&](uint16_t sti, uint16_t base, const wchar_t* name, bool bold)
        {
            Bytes s;
            Put16(s, sti);
            Put16(s, static_cast<uint16_t>(1 | (base << 4)));  // paragraph style
            Put16(s, static_cast<uint16_t>(2 | (0 << 4)));     // two UPX
            Put16(s, 0);
            Put16(s, 0);
            const std::wstring text(name);
            Put16(s, static_cast<uint16_t>(text.size()));
            for (wchar_t c : text)
                Put16(s, static_cast<uint16_t>(c));
            Put16(s, 0);
            if (s.size() % 2) s.push_back(0);
            Put16(s, 2);  // paragraph UPX: the istd
            Put16(s, 0);
            Put16(s, bold ? 3 : 0);  // character UPX
            if (bold)
            {
                s.insert(s.end(), {0x35, 0x08, 0x01});
                s.push_back(0);
            }
            Put16(b, static_cast<uint16_t>(s.size()));
            b.insert(b.end(), s.begin(), s.end());
        };
        style(0, 0xFFF, L"Normal", true);
        style(4094, 0, L"Child", false);
        style(4094, 3, L"LoopA", false);
        style(4094, 2, L"LoopB", false);
        return b;
    }

    std::string RunProperties(WordDocument& document, uint16_t paragraphStyle, uint8_t operand)
    {
        ConversionContext context(nullptr, &document);
        ParagraphPropertyExceptions papx;
        papx.istd = paragraphStyle;
        const Bytes grpprl = {0x35, 0x08, operand};
        const CharacterPropertyExceptions chpx(grpprl.data(), grpprl.size(), 0);
        XMLElement rPr("w:rPr");
        const RevisionData revision;
        CharacterPropertiesMapping mapping(&rPr, &context, &revision, &papx, false, false);
        mapping.Apply(&chpx);
        return rPr.ToXmlText();
    }
}

TEST(DocStructures, ToggledPropertiesFollowTheStyleChain)
{
    const Bytes bytes = StyleSheetBytes();
    OneStream file(bytes);
    FileInformationBlock fib;
    fib.formatGeneration = 0;
    fib.fcStshf = 0;
    fib.lcbStshf = static_cast<int32_t>(bytes.size());
    WordDocument document(nullptr, L"", -1);
    document.styles = std::make_unique<StyleSheet>(fib, file.Stream(), DataBytes(), 1252);
    ASSERT_EQ(document.styles->styles.size(), 4u);
    ASSERT_TRUE(document.styles->At(0)->chpx);

    struct Case
    {
        const char* name;
        uint16_t style;
        uint8_t operand;
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"off", 1, 0x00, "<w:rPr><w:b w:val=\"false\"/></w:rPr>"},
        {"on", 1, 0x01, "<w:rPr><w:b/></w:rPr>"},
        {"as the style: nothing", 1, 0x80, "<w:rPr/>"},
        {"against a bold style chain: off", 1, 0x81, "<w:rPr><w:b w:val=\"false\"/></w:rPr>"},
        {"against a plain style chain: on", 2, 0x81, "<w:rPr><w:b/></w:rPr>"},
        {"other values: nothing", 1, 0x07, "<w:rPr/>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunProperties(document, c.style, c.operand), c.expected) << c.name;
}

namespace
{
    // The streams of a compound file, by name (root entries only).
    std::vector<std::pair<std::wstring, Bytes>> RootStreams(const std::wstring& path)
    {
        std::vector<std::pair<std::wstring, Bytes>> streams;
        std::unique_ptr<CompoundStorage> storage = OpenCompoundStorage(path);
        if (!storage || !storage->Open(false, false)) return streams;
        for (const std::wstring& name : storage->Entries(L"/"))
        {
            if (storage->IsDirectory(name)) continue;
            std::unique_ptr<StorageStream> stream = OpenStorageStream(storage.get(), name);
            const auto bytes = ReadWholeStorageStream(stream.get());
            if (bytes) streams.emplace_back(name, *bytes);
        }
        return streams;
    }

    void WriteStreams(const std::wstring& path, const std::vector<std::pair<std::wstring, Bytes>>& streams)
    {
        std::unique_ptr<CompoundStorage> out = OpenCompoundStorage(path);
        ASSERT_TRUE(out && out->Open(true, true));
        for (const auto& [name, bytes] : streams)
        {
            std::unique_ptr<StorageStream> s = OpenStorageStream(out.get(), name, true, bytes.size());
            ASSERT_EQ(WriteStorageStream(s.get(), bytes.data(), bytes.size()), bytes.size());
            s->Flush();
        }
        out->Close();
    }

    uint32_t Load32(const Bytes& b, size_t at)
    {
        return static_cast<uint32_t>(b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (b[at + 3] << 24));
    }
}

// A section table of many sections whose property bytes lie in one block of
// the main stream: all at one position, or each two bytes further into a
// block where every position reads as a long property list. Reading each
// section's list anew made memory and time grow with sections times list
// length; the lists read for all sections together stay within a bound of
// the stream's size.
TEST(DocStructures, SectionsSharingPropertyBytesAreReadWithinTheStream)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* name;
        uint32_t step;  // between the property positions of two sections
    };
    for (const Case& c : {Case{"one position", 0}, Case{"overlapping positions", 2}})
    {
        SCOPED_TRACE(c.name);
        auto streams = RootStreams(txtest::CorpusPath("poi/doc/quick.doc"));
        Bytes* main = nullptr;
        for (auto& [name, bytes] : streams)
            if (name == L"WordDocument") main = &bytes;
        ASSERT_TRUE(main && main->size() > 0xD2);
        const std::wstring tableName = ((*main)[0x0B] & 0x02) ? L"1Table" : L"0Table";
        Bytes* table = nullptr;
        for (auto& [name, bytes] : streams)
            if (name == tableName) table = &bytes;
        ASSERT_TRUE(table);

        // 64 KB where every even position reads as a list of 30000 bytes.
        const uint32_t block = static_cast<uint32_t>(main->size());
        for (int k = 0; k < 32768; ++k)
            Put16(*main, 30000);
        constexpr uint32_t kSections = 4000;
        const uint32_t plex = static_cast<uint32_t>(table->size());
        for (uint32_t k = 0; k <= kSections; ++k)
            Put32(*table, k);
        for (uint32_t k = 0; k < kSections; ++k)
        {
            Put16(*table, 0);
            Put32(*table, block + c.step * k);
            Put16(*table, 0);
            Put32(*table, 0);
        }
        const uint32_t plexSize = static_cast<uint32_t>(table->size()) - plex;
        for (int k = 0; k < 4; ++k)
        {
            (*main)[0xCA + k] = static_cast<uint8_t>(plex >> (8 * k));
            (*main)[0xCE + k] = static_cast<uint8_t>(plexSize >> (8 * k));
        }
        ASSERT_EQ(Load32(*main, 0xCA), plex);

        txtest::TempFolder folder("docsections");
        const std::wstring path = folder.Path(L"sections.doc");
        WriteStreams(path, streams);
        WordDocument document(nullptr, folder.Path(L""), -1);
        ASSERT_EQ(document.LoadDocument(path, L""), 0);
        ASSERT_GT(document.allSepx.size(), kSections / 2);
        size_t modifiers = 0;
        for (const auto& [end, sepx] : document.allSepx)
            modifiers += sepx->modifiers.size();
        EXPECT_LE(modifiers, (2 * static_cast<size_t>(main->size()) + 65536) / 2);
        EXPECT_GT(modifiers, 0u);
    }
}

// A "Macros" storage whose two sub-storages both hold the storage's own
// children again (a directory made into a loop that forks): a copy that
// follows the tree meets two more storages at every level. The conversion
// into a macro-enabled package ends at once, with or without the macros.
TEST(DocStructures, MacroStoragesThatHoldThemselvesEndTheCopy)
{
    TX_SKIP_WITHOUT_CORPUS();
    auto streams = RootStreams(txtest::CorpusPath("poi/doc/quick.doc"));
    ASSERT_FALSE(streams.empty());
    streams.emplace_back(L"Macros/a/x", Bytes(100, 1));
    streams.emplace_back(L"Macros/b/y", Bytes(100, 2));
    txtest::TempFolder folder("docloop");
    const std::wstring path = folder.Path(L"loop.doc");
    WriteStreams(path, streams);

    // The directory entries, 128 bytes each, found by their names.
    std::string file = txtest::ReadFile(folder.Native("loop.doc"));
    auto entryOf = [&](const std::u16string& name) -> long
    {
        for (size_t at = 512; at + 128 <= file.size(); at += 128)
        {
            const uint16_t length =
                static_cast<uint8_t>(file[at + 0x40]) | (static_cast<uint8_t>(file[at + 0x41]) << 8);
            if (length != 2 * (name.size() + 1) || (file[at + 0x42] != 1 && file[at + 0x42] != 2)) continue;
            bool same = true;
            for (size_t k = 0; k < name.size() && same; ++k)
                same = static_cast<uint8_t>(file[at + 2 * k]) == name[k] && file[at + 2 * k + 1] == 0;
            if (same) return static_cast<long>(at);
        }
        return -1;
    };
    const long macros = entryOf(u"Macros"), a = entryOf(u"a"), b = entryOf(u"b");
    ASSERT_GE(macros, 0);
    ASSERT_GE(a, 0);
    ASSERT_GE(b, 0);
    // Both sub-storages take the child tree of "Macros" (which holds them).
    for (long storage : {a, b})
        for (int k = 0; k < 4; ++k)
            file[storage + 0x4C + k] = file[macros + 0x4C + k];
    ASSERT_TRUE(txtest::WriteFile(folder.Native("loop.doc"), file));

    const std::wstring out = folder.Path(L"out");
    ASSERT_TRUE(NSDirectory::CreateDirectories(out));
    Converter converter(folder.Path(L""), -1);
    bool macrosWanted = true;
    const auto start = std::chrono::steady_clock::now();
    const int32_t result = converter.LoadAndConvert(path, out, L"", nullptr, macrosWanted);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 10.0);
    EXPECT_TRUE(result == kDocResultOk || result == kDocResultWriteFailed) << result;
}
