// The editor binary stream writer and reader, and the image manager's folders.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/ImageManager.h"
#include "ooxml/package/ContentTypes.h"
#include "platform/bedrock/Directory.h"
#include "tests/support/TempFolder.h"

using namespace NSBinPptxRW;

namespace
{
    std::vector<uint8_t> Bytes(const CBinaryFileWriter& w)
    {
        return std::vector<uint8_t>(w.GetBuffer(), w.GetBuffer() + w.GetPosition());
    }

    struct Reader
    {
        explicit Reader(std::vector<uint8_t> bytes) : data(std::move(bytes))
        {
            r.AttachBuffer(data.data(), 0, static_cast<int32_t>(data.size()));
        }
        std::vector<uint8_t> data;
        CBinaryStreamReader r;
    };
}

TEST(EditorBinaryStream, BufferStartsAtOneMebibyteAndGrowsBeforeItIsFull)
{
    CBinaryFileWriter w;
    EXPECT_EQ(w.GetBuffer(), nullptr);
    w.WriteUInt8(1);
    EXPECT_EQ(w.GetCapacity(), 1048576u);
    w.WriteZeros(1048574);
    EXPECT_EQ(w.GetCapacity(), 1048576u);
    w.WriteUInt8(2);  // exactly full: grows first
    EXPECT_EQ(w.GetPosition(), 1048576u);
    EXPECT_EQ(w.GetCapacity(), 2097152u);
    EXPECT_EQ(w.GetBuffer()[0], 1);
    EXPECT_EQ(w.GetBuffer()[1048575], 2);

    CBinaryFileWriter big;
    big.WriteZeros(3000000);  // a first request above 1 MiB grows at once
    EXPECT_EQ(big.GetCapacity(), 4194304u);
}

TEST(EditorBinaryStream, RecordsPatchTheirBodyLength)
{
    CBinaryFileWriter w;
    w.BeginRecord(7);
    w.WriteUInt8(0xA);
    w.BeginRecord(8);
    w.WriteUInt16(0x1234);
    w.EndRecord();
    w.WriteUInt8(0xB);
    w.EndRecord();
    w.EndRecord();  // nothing open: ignored
    const std::vector<uint8_t> expected = {7, 9, 0, 0, 0, 0xA, 8, 2, 0, 0, 0, 0x34, 0x12, 0xB};
    EXPECT_EQ(Bytes(w), expected);
    EXPECT_EQ(w.OpenRecordCount(), 0u);
}

TEST(EditorBinaryStream, PrimitivesAndItems)
{
    CBinaryFileWriter w;
    w.WriteStringItem(3, L"");
    w.WriteStringWithByteLength(L"abc");
    w.WriteString(std::wstring(1, static_cast<wchar_t>(0x1F600)));
    w.WriteBoolean(true);
    w.WriteInt32Item(4, -2);
    NSCommon::nullable<int> unset;
    w.WriteNullableInt32Item(5, unset);
    NSCommon::nullable<std::wstring> set;
    set.AssignValue(L"x");
    w.WriteNullableStringItem(6, set);
    w.WriteUtf8Text(L"\u00e9");
    const std::vector<uint8_t> expected = {3,    0,    0,    0,    0,                               // empty string item
                                           6,    0,    0,    0,    'a',  0,    'b',  0,    'c', 0,  // byte length 6
                                           2,    0,    0,    0,    0x3D, 0xD8, 0x00, 0xDE,  // one character, two units
                                           1,                                               // boolean
                                           4,    0xFE, 0xFF, 0xFF, 0xFF,                    // int item
                                           6,    1,    0,    0,    0,    'x',  0,           // set nullable string item
                                           0xC3, 0xA9};                                     // UTF-8
    EXPECT_EQ(Bytes(w), expected);
}

TEST(EditorBinaryStream, FixedAndScaledDoublesClamp)
{
    struct Case
    {
        double value;
        int32_t stored;
    };
    const Case cases[] = {{1.5, 150000},       {-0.000004, 0},
                          {1e10, 2147483647},  {-1e10, -2147483647},
                          {1e300, 2147483647}, {std::numeric_limits<double>::quiet_NaN(), -2147483647}};
    for (const Case& c : cases)
    {
        CBinaryFileWriter w;
        w.WriteFixedDouble(c.value);
        Reader in(Bytes(w));
        EXPECT_EQ(in.r.ReadInt32(), c.stored) << c.value;
    }
    CBinaryFileWriter w;
    w.WriteScaledDoubleItem(2, 1.23456);
    Reader in(Bytes(w));
    EXPECT_EQ(in.r.ReadUInt8(), 2);
    EXPECT_EQ(in.r.ReadInt32(), 12345);
}

TEST(EditorBinaryStream, MainTableEntriesAndShapeFrame)
{
    CBinaryFileWriter w;
    w.WriteZeros(10);  // the table area
    w.StartMainRecord(0x101);
    w.WriteUInt32(0xFFFFFFFF);
    w.StartMainRecord(2);
    w.WriteMainTableEntries(0);
    EXPECT_EQ(w.GetPosition(), 14u);
    const std::vector<uint8_t> expected = {0x01, 10, 0, 0, 0, 0x02, 14, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
    EXPECT_EQ(Bytes(w), expected);

    w.SetShapeFrame(72000, 0, 36000, 18000);
    EXPECT_EQ(w.GetShapeWidthMm(), -1.0);
    EXPECT_EQ(w.GetShapeHeightMm(), -1.0);
    EXPECT_EQ(w.GetShapeLeftMm(), 1.0);
    EXPECT_EQ(w.GetShapeTopMm(), 0.5);
    w.SetShapeFrame(72000, 36000, 0, 0);
    EXPECT_EQ(w.GetShapeWidthMm(), 2.0);
}

TEST(EditorBinaryStream, ReaderAtTheEndOfTheData)
{
    Reader in({1, 2, 3});
    EXPECT_THROW(in.r.ReadUInt32(), CBinaryReadError);
    EXPECT_EQ(in.r.GetPosition(), 0);
    EXPECT_EQ(in.r.ReadUInt16(), 0x0201u);  // a caught error does not stop later reads
    in.r.SeekTo(3);
    EXPECT_EQ(in.r.ReadAttributeType(), 0xFB);
    EXPECT_EQ(in.r.ReadAttributeType(), 0xFB);
    EXPECT_EQ(in.r.GetPosition(), 3);
    uint8_t b = 0;
    EXPECT_FALSE(in.r.TryReadUInt8(&b));
    EXPECT_THROW(in.r.ReadUInt8(), CBinaryReadError);

    Reader four({1, 0, 0, 0});
    EXPECT_EQ(four.r.ReadUInt32(), 1u);
    EXPECT_FALSE(four.r.HasBytes(1));
}

TEST(EditorBinaryStream, SeeksAndSkips)
{
    Reader in({0, 1, 2, 3, 4});
    in.r.SeekTo(100);
    EXPECT_EQ(in.r.GetPosition(), 5);
    EXPECT_THROW(in.r.SeekTo(-1), CBinaryReadError);
    in.r.SeekTo(1);
    in.r.Skip(-5);
    EXPECT_EQ(in.r.GetPosition(), 1);
    EXPECT_EQ(in.r.TakeBytes(-1), nullptr);
    const uint8_t* p = in.r.TakeBytes(2);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(in.r.GetPosition(), 3);
    EXPECT_THROW(in.r.TakeBytes(3), CBinaryReadError);
    EXPECT_EQ(in.r.GetPosition(), 3);
    in.r.Skip(int64_t(1) << 40);  // far past the end: stops at the end
    EXPECT_EQ(in.r.GetPosition(), 5);
}

TEST(EditorBinaryStream, CheckedLengthsAndCountsStayInsideTheData)
{
    Reader ok({2, 0, 0, 0, 9, 9});
    EXPECT_EQ(ok.r.ReadCheckedLength(), 2);
    EXPECT_EQ(ok.r.GetPosition(), 4);

    const std::vector<std::vector<uint8_t>> bad = {
        {3, 0, 0, 0, 9, 9},              // one byte too long
        {0xFF, 0xFF, 0xFF, 0xFF, 9, 9},  // negative
        {0xFF, 0xFF, 0xFF, 0x7F, 9, 9},  // near 2^31: no overflow
    };
    for (const auto& bytes : bad)
    {
        Reader in(bytes);
        EXPECT_THROW(in.r.ReadCheckedLength(), CBinaryReadError);
        EXPECT_EQ(in.r.GetPosition(), 0);
        Reader text(bytes);
        EXPECT_THROW(text.r.ReadCountedString(), CBinaryReadError);
        EXPECT_EQ(text.r.GetPosition(), 0);
    }

    Reader empty({0, 0, 0, 0});
    EXPECT_EQ(empty.r.ReadCountedString(), L"");
    EXPECT_EQ(empty.r.GetPosition(), 4);
}

TEST(EditorBinaryStream, TextAndNumberForms)
{
    Reader in({'a', 0, 'b', 0, 'c', 0xF0, 0x49, 0x02, 0x00, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_EQ(in.r.ReadUtf16Bytes(0), L"");
    EXPECT_EQ(in.r.GetPosition(), 0);
    EXPECT_EQ(in.r.ReadUtf16Bytes(5), L"ab");
    EXPECT_EQ(in.r.GetPosition(), 5);
    EXPECT_DOUBLE_EQ(in.r.ReadFixedDouble(), 1.5);
    EXPECT_DOUBLE_EQ(in.r.ReadFixedDouble(), -0.00001);

    struct Case
    {
        std::vector<uint8_t> bytes;
        uint32_t value;
    };
    for (const Case& c : {Case{{0x80, 0x01}, 128}, Case{{0xFF, 0xFF, 0xFF, 0x7F}, 268435455}, Case{{0x05}, 5}})
    {
        Reader v(c.bytes);
        EXPECT_EQ(v.r.ReadXlsbVarUInt(), c.value);
    }
    Reader type({0x80, 0x01});
    EXPECT_EQ(type.r.ReadXlsbRecordType(), 128u);
    Reader cut({0x80});
    EXPECT_THROW(cut.r.ReadXlsbVarUInt(), CBinaryReadError);
    EXPECT_EQ(cut.r.GetPosition(), 0);
}

TEST(EditorBinaryStream, WrittenValuesReadBack)
{
    CBinaryFileWriter w;
    const std::wstring text = L"x\u00e9" + std::wstring(1, static_cast<wchar_t>(0x1F600));
    w.WriteString(text);
    w.WriteDouble64(-2.75);
    w.WriteUInt16(0xBEEF);
    w.WriteStringWithByteLength(L"hi");
    Reader in(Bytes(w));
    EXPECT_EQ(in.r.ReadCountedString(), text);
    EXPECT_EQ(in.r.ReadDouble64(), -2.75);
    EXPECT_EQ(in.r.ReadUInt16(), 0xBEEF);
    EXPECT_EQ(in.r.ReadUtf16Bytes(in.r.ReadInt32()), L"hi");
    EXPECT_FALSE(in.r.HasBytes(1));
}

TEST(EditorBinaryStream, CountedTextsReadBackInTurn)
{
    // Texts of one length met again after others, short and long ones, pairs
    // of surrogates (fewer characters than units) and a lone surrogate: each
    // read answers its own text.
    const std::wstring pair(1, static_cast<wchar_t>(0x1F600));
    std::wstring lone = L"a";
    lone += static_cast<wchar_t>(0xDC00);
    const std::wstring texts[] = {L"ab",
                                  pair + L"x",
                                  L"xyz",
                                  L"",
                                  L"cd",
                                  pair,
                                  L"ef",
                                  lone,
                                  std::wstring(31, L'r'),
                                  std::wstring(32, L's'),
                                  std::wstring(300, L't'),
                                  std::wstring(31, L'u'),
                                  pair + std::wstring(40, L'v'),
                                  L"gh"};
    CBinaryFileWriter w;
    for (const std::wstring& text : texts)
        w.WriteString(text);
    Reader in(Bytes(w));
    for (const std::wstring& text : texts)
    {
        const std::wstring expected = &text == &texts[7] ? std::wstring(L"a\xFFFD") : text;
        EXPECT_EQ(in.r.ReadCountedString(), expected) << text.size();
    }
    EXPECT_FALSE(in.r.HasBytes(1));
}

TEST(EditorBinaryStream, ItemsAndTextsAtTheEndOfTheBufferGrowIt)
{
    for (uint32_t gap : {1u, 2u, 5u, 6u, 11u, 12u})
    {
        CBinaryFileWriter w;
        w.WriteZeros(1048576 - gap);
        w.WriteStringItem(7, L"abc");
        w.WriteInt32Item(8, -2);
        w.WriteUInt8Item(9, 3);
        EXPECT_FALSE(w.Failed());
        EXPECT_GT(w.GetCapacity(), w.GetPosition());
        const std::vector<uint8_t> all = Bytes(w);
        const std::vector<uint8_t> tail(all.end() - 18, all.end());
        const std::vector<uint8_t> expected = {7, 3, 0, 0, 0, 'a', 0, 'b', 0, 'c', 0, 8, 0xFE, 0xFF, 0xFF, 0xFF, 9, 3};
        EXPECT_EQ(tail, expected) << gap;
        EXPECT_EQ(all.size(), 1048576u - gap + 18);
    }
}

TEST(EditorBinaryStream, ReaderFindsThePackageThroughItsRelationshipsBuilder)
{
    CBinaryStreamReader r;
    EXPECT_EQ(r.GetImageManager(), nullptr);
    CImageManager manager;
    r.GetRelsBuilder()->SetImageManager(&manager);
    EXPECT_EQ(r.GetImageManager(), &manager);

    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    const std::wstring folder = scratch.Path();
    ASSERT_TRUE(NSDirectory::CreateDirectory(folder + L"/word"));
    ASSERT_TRUE(manager.SetDestinationFolder(folder + L"/word"));
    EXPECT_EQ(manager.GetDestinationFolder(), folder + L"/word");
    EXPECT_EQ(manager.GetMediaFolder(), folder + L"/word/media");
    EXPECT_TRUE(NSDirectory::Exists(folder + L"/word/media"));
    EXPECT_TRUE(NSDirectory::Exists(folder + L"/word/embeddings"));
    manager.ContentTypes().AddDefault(L"BIN");
    EXPECT_EQ(manager.ContentTypes().m_mapDefaults.count(L"bin"), 1u);
    EXPECT_TRUE(NSDirectory::DeleteDirectory(folder, true));

    // Subfolders that cannot be made: nothing could be stored there.
    EXPECT_FALSE(manager.SetDestinationFolder(folder + L"/word"));
}
