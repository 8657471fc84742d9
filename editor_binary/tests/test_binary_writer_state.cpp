// The editor binary writer's limits and failed state, the file-backed and
// binary workbook writers, and the state the writers share: the writer
// context and the font state with its used characters.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/WriterContext.h"
#include "tests/support/Files.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/TempFolder.h"

using namespace NSBinPptxRW;

namespace
{
    using Bytes = std::vector<uint8_t>;

    Bytes Written(const CBinaryFileWriter& w)
    {
        if (!w.GetBuffer()) return Bytes();
        return Bytes(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
    }
}

TEST(EditorBinaryWriter, BinaryWorkbookRecordHeaders)
{
    struct Case
    {
        uint32_t type, size;
        Bytes bytes;
    };
    const Case cases[] = {
        {0, 0, {0x00, 0x00}},
        {127, 127, {0x7F, 0x7F}},
        {128, 128, {0x80, 0x01, 0x80, 0x01}},
        {16383, 268435455, {0xFF, 0x7F, 0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const Case& c : cases)
    {
        CXlsbBinaryWriter w(64);
        w.WriteRecordHeader(c.type, c.size);
        EXPECT_EQ(Written(w), c.bytes) << c.type << " " << c.size;
        EXPECT_FALSE(w.Failed());
    }
    // Out of range: nothing written, the writer failed, and nothing after.
    for (const auto& [type, size] : {std::pair<uint32_t, uint32_t>{16384, 0}, {0, 268435456}})
    {
        CXlsbBinaryWriter w(64);
        w.WriteRecordHeader(type, size);
        EXPECT_TRUE(w.Failed());
        w.WriteUInt8(1);
        EXPECT_EQ(w.GetPosition(), 0u);
    }
}

TEST(EditorBinaryWriter, FileBackedWriterFlushesWhenFullAndGrowsForOneLargeWrite)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    const std::wstring path = scratch.Path() + L"/stream.bin";
    CStreamBinaryWriter w(16);
    ASSERT_TRUE(w.CreateFileW(path));
    const Bytes ten(10, 0xAB);
    w.WriteByteArray(ten.data(), ten.size());
    w.WriteByteArray(ten.data(), ten.size());
    EXPECT_EQ(w.GetPosition(), 10u);
    EXPECT_EQ(w.GetTotalPosition(), 20u);
    EXPECT_EQ(w.GetCapacity(), 16u);

    const Bytes forty(40, 0xCD);
    w.WriteByteArray(forty.data(), forty.size());
    EXPECT_EQ(w.GetPosition(), 40u);
    EXPECT_EQ(w.GetTotalPosition(), 60u);
    EXPECT_GT(w.GetCapacity(), 40u);
    ASSERT_TRUE(w.CloseFile());

    const std::string file = txtest::ReadFile(path);
    ASSERT_EQ(file.size(), 60u);
    EXPECT_EQ(static_cast<uint8_t>(file[19]), 0xAB);
    EXPECT_EQ(static_cast<uint8_t>(file[20]), 0xCD);
}

TEST(EditorBinaryWriter, ARecordOpenedAtAFlushIsPatchedInTheNewBuffer)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    const std::wstring path = scratch.Path() + L"/records.bin";
    CStreamBinaryWriter w(16);
    ASSERT_TRUE(w.CreateFileW(path));
    const Bytes head(14, 0xAB);
    w.WriteByteArray(head.data(), head.size());
    // The header does not fit: the buffer is flushed first and the record's
    // body starts in the new one.
    w.BeginRecord(5);
    w.WriteUInt8(1);
    w.WriteUInt8(2);
    w.EndRecord();
    ASSERT_TRUE(w.CloseFile());
    const std::string file = txtest::ReadFile(path);
    ASSERT_EQ(file.size(), 21u);
    const Bytes record(file.begin() + 14, file.end());
    EXPECT_EQ(record, (Bytes{5, 2, 0, 0, 0, 1, 2}));
}

TEST(EditorBinaryWriter, AFailedFlushFailsTheWriterAndItsClose)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    const std::wstring path = scratch.Path() + L"/full.bin";
    // A disk that takes 20 bytes. A short stream fails when it is closed (the
    // file's own buffer holds the bytes until then); a longer one fails at a
    // flush, after which the writer says its stream is incomplete.
    const int code = txtest::RunWithFileSizeLimit(20,
                                                  [&]()
                                                  {
                                                      const Bytes block(12, 1);
                                                      {
                                                          CStreamBinaryWriter w(16);
                                                          if (!w.CreateFileW(path)) return 10;
                                                          for (int i = 0; i < 4; ++i)
                                                              w.WriteByteArray(block.data(), block.size());
                                                          if (w.CloseFile()) return 11;
                                                      }
                                                      CStreamBinaryWriter w(16);
                                                      if (!w.CreateFileW(path)) return 12;
                                                      for (int i = 0; i < 2000 && !w.Failed(); ++i)
                                                          w.WriteByteArray(block.data(), block.size());
                                                      if (!w.Failed()) return 13;
                                                      const uint64_t total = w.GetTotalPosition();
                                                      w.WriteByteArray(block.data(), block.size());
                                                      if (w.GetTotalPosition() != total) return 14;
                                                      if (w.CloseFile()) return 15;
                                                      return 0;
                                                  });
    EXPECT_EQ(code, 0);

    // Without a file nothing can be flushed either.
    CStreamBinaryWriter unopened(16);
    const Bytes block(12, 1);
    unopened.WriteByteArray(block.data(), block.size());
    unopened.WriteByteArray(block.data(), block.size());
    EXPECT_TRUE(unopened.Failed());
}

TEST(EditorBinaryWriter, LimitsFailTheWriterInsteadOfWrapping)
{
    // A byte array whose count passes the stream limit is refused before a
    // byte of it is read (the pointer here holds one byte only).
    CBinaryFileWriter big;
    big.WriteUInt8(7);
    const uint8_t one = 1;
    big.WriteByteArray(&one, 0x80000000u);
    EXPECT_TRUE(big.Failed());
    EXPECT_EQ(Written(big), Bytes{7});
    big.WriteUInt32(5);
    EXPECT_EQ(big.GetPosition(), 1u);

    // At most 1024 records open at once.
    CBinaryFileWriter deep;
    for (int i = 0; i < 1024; ++i)
        deep.BeginRecord(1);
    EXPECT_FALSE(deep.Failed());
    deep.BeginRecord(1);
    EXPECT_TRUE(deep.Failed());
    EXPECT_EQ(deep.GetPosition(), 1024u * 5);

    // The limits themselves write normally.
    CBinaryFileWriter fine;
    fine.WriteByteArray(&one, 1);
    fine.WriteByteArray(&one, 0);
    EXPECT_FALSE(fine.Failed());
}

TEST(EditorBinaryWriter, EmbeddedFontsRecordOnlyWhenEmbeddingIsOn)
{
    CBinaryFileWriter off;
    off.WriteEmbeddedFontsRecord();
    EXPECT_EQ(off.GetPosition(), 0u);
    EXPECT_TRUE(off.MainTableEntries().empty());

    CBinaryFileWriter on;
    on.GetContext().EnsureEmbeddedFontsManager();
    CEmbeddedFontsManager* manager = on.GetContext().GetEmbeddedFontsManager();
    manager->m_bIsEmbeddedFonts = true;
    on.WriteUInt8(9);
    on.WriteEmbeddedFontsRecord();
    EXPECT_EQ(Written(on), (Bytes{9, 44, 0, 0, 0, 0}));
    ASSERT_EQ(on.MainTableEntries().size(), 1u);
    EXPECT_EQ(on.MainTableEntries()[0], (std::pair<int32_t, int32_t>(44, 1)));
    const auto& chars = manager->m_oUsedChars.m_setChars;
    for (char16_t c : {u'.', u')', u'a', u'Z'})
        EXPECT_EQ(chars.count(c), 1u) << static_cast<int>(c);
    EXPECT_EQ(manager->m_oUsedChars.m_mapFonts.count(L"Wingdings 3"), 1u);
    EXPECT_EQ(manager->m_oUsedChars.m_mapFonts.count(L"Arial"), 1u);
}

TEST(EditorBinaryWriter, FontStateMapsTypefacesAndCollectsBothCases)
{
    CEmbeddedFontsManager fonts;
    EXPECT_EQ(fonts.MapTypeface(L"+mj-lt"), L"+mj-lt");
    EXPECT_EQ(fonts.MapTypeface(L"+mn-ea"), L"+mn-ea");
    EXPECT_EQ(fonts.MapTypeface(L""), L"Arial");
    EXPECT_EQ(fonts.MapTypeface(L"Calibri"), L"Calibri");
    fonts.m_mapTypefaces[L"Calibri"] = L"Carlito";
    EXPECT_EQ(fonts.MapTypeface(L"Calibri"), L"Carlito");
    EXPECT_EQ(fonts.m_mapTypefaces.count(L"+mj-lt"), 0u);

    CUsedCharsSet used;
    used.AddText(L"aB\u00DF\u0130\U0001F600");
    std::set<char16_t> expected = {u'a', u'A', u'b', u'B', u'\u00DF', u'\u0130', u'i', 0xD83D, 0xDE00};
    // U+00DF has no simple upper-case form; U+0130 lowers to "i".
    EXPECT_EQ(used.m_setChars, expected);

    // Families are looked up through the source once.
    struct Source : IFontSource
    {
        int calls = 0;
        bool FindFontFiles(const std::wstring& family, CEmbeddedFontFiles& files) override
        {
            ++calls;
            files.regular = L"/fonts/" + family + L".ttf";
            files.regularIndex = 0;
            return true;
        }
    };
    auto source = std::make_unique<Source>();
    Source* seen = source.get();
    fonts.SetFontSource(std::move(source));
    fonts.RegisterFont(L"Foo");
    fonts.RegisterFont(L"Foo");
    EXPECT_EQ(seen->calls, 1);
    EXPECT_EQ(fonts.m_oUsedChars.m_mapFonts[L"Foo"].regular, L"/fonts/Foo.ttf");
    used.CheckFont(L"Bar", nullptr);
    EXPECT_EQ(used.m_mapFonts[L"Bar"].regularIndex, -1);
}

TEST(EditorBinaryWriter, ContextOwnsOnlyTheManagerItMade)
{
    CWriterContext context;
    EXPECT_EQ(context.GetEmbeddedFontsManager(), nullptr);
    context.EnsureEmbeddedFontsManager();
    CEmbeddedFontsManager* own = context.GetEmbeddedFontsManager();
    ASSERT_NE(own, nullptr);
    context.EnsureEmbeddedFontsManager();
    EXPECT_EQ(context.GetEmbeddedFontsManager(), own);

    // A manager of the caller replaces (and frees) the own one and outlives
    // the context; null then makes a new own one.
    CEmbeddedFontsManager outside;
    {
        CWriterContext borrowing;
        borrowing.SetEmbeddedFontsManager(&outside);
        EXPECT_EQ(borrowing.GetEmbeddedFontsManager(), &outside);
        borrowing.SetEmbeddedFontsManager(nullptr);
        EXPECT_NE(borrowing.GetEmbeddedFontsManager(), nullptr);
        EXPECT_NE(borrowing.GetEmbeddedFontsManager(), &outside);
        borrowing.SetEmbeddedFontsManager(&outside);
    }
    outside.m_bIsEmbeddedFonts = true;  // still alive
    EXPECT_TRUE(outside.m_bIsEmbeddedFonts);
}
