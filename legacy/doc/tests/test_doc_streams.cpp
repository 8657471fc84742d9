// The legacy Word reader's stream readers (over a buffer and over a
// compound-file stream) and the byte helpers.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/compound/CompoundStorage.h"
#include "legacy/doc/BinaryReader.h"
#include "tests/support/TempFolder.h"

using namespace DocFileFormat;

namespace
{
    // A compound file holding one stream with the given bytes, opened
    // read-only; removed with the fixture.
    class CompoundStream
    {
    public:
        explicit CompoundStream(const std::vector<uint8_t>& bytes)
        {
            const std::wstring path = m_folder.Path(L"test.doc");
            {
                auto storage = OpenCompoundStorage(path);
                EXPECT_TRUE(storage->Open(true, true));
                auto stream = OpenStorageStream(storage.get(), L"Data", true, bytes.size());
                EXPECT_EQ(WriteStorageStream(stream.get(), bytes.data(), bytes.size()), bytes.size());
                stream->Flush();
                storage->Close();
                EXPECT_EQ(storage->GetResult(), CompoundStorage::kResultOk);
            }
            m_storage = OpenCompoundStorage(path);
            EXPECT_TRUE(m_storage->Open(false, false));
            m_stream = OpenStorageStream(m_storage.get(), L"Data");
        }
        ~CompoundStream()
        {
            m_stream.reset();
            m_storage.reset();
        }
        StorageStream* get() const { return m_stream.get(); }

    private:
        txtest::TempFolder m_folder;
        std::unique_ptr<CompoundStorage> m_storage;
        std::unique_ptr<StorageStream> m_stream;
    };
}

TEST(LegacyDocStreams, MemoryStreamSeekStaysInsideTheBuffer)
{
    uint8_t bytes[6] = {1, 2, 3, 4, 5, 6};
    MemoryStream s(bytes, 6);
    EXPECT_EQ(s.Seek(2), 2);
    EXPECT_EQ(s.GetPosition(), 2u);
    EXPECT_EQ(s.Seek(6), 0);  // the size: refused, position kept
    EXPECT_EQ(s.GetPosition(), 2u);
    EXPECT_EQ(s.Seek(-1), 0);
    EXPECT_EQ(s.GetPosition(), 2u);
    EXPECT_EQ(s.Seek(5), 5);  // size - 1
    EXPECT_EQ(s.GetPosition(), 5u);
    EXPECT_EQ(s.Seek(0), 0);
    EXPECT_EQ(s.GetPosition(), 0u);

    MemoryStream none(nullptr, 10);
    EXPECT_EQ(none.Seek(1), 0);
    EXPECT_EQ(none.ReadUInt32(), 0u);
    EXPECT_EQ(none.GetPosition(), 0u);
    EXPECT_EQ(none.GetSize(), 0u);
}

TEST(LegacyDocStreams, MemoryStreamReadsPastTheEndGiveZeros)
{
    uint8_t bytes[5] = {0x01, 0x02, 0x03, 0x04, 0x05};
    MemoryStream s(bytes, 5);
    s.Seek(1);
    EXPECT_EQ(s.ReadUInt32(), 0x05040302u);  // ends exactly at the end
    s.Seek(2);
    EXPECT_EQ(s.ReadUInt32(), 0u);  // one byte beyond
    EXPECT_EQ(s.GetPosition(), 6u);
    EXPECT_EQ(s.ReadByte(), 0);
    EXPECT_EQ(s.ReadUInt16(), 0);
    EXPECT_EQ(s.GetPosition(), 9u);

    s.Seek(1);
    std::unique_ptr<uint8_t[]> got(s.ReadBytes(10, true));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got[3], 0x05);
    EXPECT_EQ(s.GetPosition(), 5u);
    EXPECT_EQ(s.ReadBytes(3, true), nullptr);  // nothing left: no move
    EXPECT_EQ(s.GetPosition(), 5u);
    s.Seek(0);
    EXPECT_EQ(s.ReadBytes(2, false), nullptr);
    EXPECT_EQ(s.GetPosition(), 2u);
    EXPECT_EQ(s.ReadInt16(), static_cast<int16_t>(0x0403));
}

TEST(LegacyDocStreams, MemoryStreamOwningItsBufferFreesIt)
{
    auto* owned = new uint8_t[4]{0xFF, 0xFF, 0xFF, 0xFF};
    MemoryStream s(owned, 4, true);
    EXPECT_EQ(s.ReadInt32(), -1);
}

TEST(LegacyDocStreams, VirtualStreamReaderReadsAndSeeks)
{
    CompoundStream file({0x10, 0x20, 0x30, 0x40, 0x50, 0x60});
    VirtualStreamReader r(file.get(), 1, 0);
    EXPECT_EQ(r.GetSize(), 6u);
    EXPECT_EQ(r.ReadUInt16(), 0x3020);
    EXPECT_EQ(r.Seek(2), 2);
    EXPECT_EQ(r.ReadUInt32(), 0x60504030u);  // ends at the end
    EXPECT_EQ(r.Seek(3), 3);
    EXPECT_EQ(r.ReadUInt32(), 0u);  // one byte beyond
    EXPECT_EQ(r.GetPosition(), 7u);

    // No range check: far and negative positions read zeros.
    EXPECT_EQ(r.Seek(1000), 1000);
    EXPECT_EQ(r.ReadByte(), 0);
    EXPECT_EQ(r.Seek(-2), -2);
    EXPECT_EQ(r.GetPosition(), 0xFFFFFFFEu);
    EXPECT_EQ(r.ReadUInt32(), 0u);

    r.Seek(2);
    std::unique_ptr<uint8_t[]> got(r.ReadBytes(10, true));
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got[0], 0x30);
    EXPECT_EQ(got[3], 0x60);
    EXPECT_EQ(r.GetPosition(), 6u);
    r.Seek(2);
    EXPECT_EQ(r.ReadBytes(10, false), nullptr);
    EXPECT_EQ(r.GetPosition(), 12u);
}

TEST(LegacyDocStreams, ReadersOverOneStreamKeepTheirOwnPositions)
{
    CompoundStream file({1, 2, 3, 4, 5, 6, 7, 8});
    VirtualStreamReader a(file.get(), 0, 0);
    EXPECT_EQ(a.ReadUInt16(), 0x0201);
    VirtualStreamReader b = a;  // a copy goes on from where the original is
    EXPECT_EQ(b.ReadUInt16(), 0x0403);
    EXPECT_EQ(b.ReadUInt16(), 0x0605);
    EXPECT_EQ(a.ReadUInt16(), 0x0403);
    EXPECT_EQ(file.get()->Tell(), 4u);  // the stream's own position follows the last read
    VirtualStreamReader c(file.get(), 6, 0);
    EXPECT_EQ(c.ReadUInt16(), 0x0807);
    EXPECT_EQ(c.ReadUInt16(), 0);
    EXPECT_EQ(a.ReadUInt32(), 0x08070605u);
}

TEST(LegacyDocStreams, VirtualStreamReaderWithoutAStream)
{
    VirtualStreamReader r(nullptr, 5, 0);
    EXPECT_EQ(r.Seek(3), 0);
    EXPECT_EQ(r.GetPosition(), 5u);
    EXPECT_EQ(r.GetSize(), 0u);
    EXPECT_EQ(r.ReadUInt32(), 0u);
    EXPECT_EQ(r.GetPosition(), 9u);
    EXPECT_EQ(r.ReadBytes(4, true), nullptr);
    EXPECT_EQ(r.ReadXst(), L"");
}

TEST(LegacyDocStreams, ReadXstByFormatGeneration)
{
    struct Case
    {
        const char* name;
        std::vector<uint8_t> bytes;
        int32_t generation;
        std::wstring text;
    };
    const Case cases[] = {
        {"utf-16 count", {0x02, 0x00, 'h', 0x00, 0x3D, 0xD8}, 0, L"h\uFFFD"},
        {"surrogate pair", {0x02, 0x00, 0x3D, 0xD8, 0x00, 0xDE}, 0, std::wstring(1, static_cast<wchar_t>(0x1F600))},
        {"negative count", {0xFF, 0xFF, 'h', 0x00}, 0, L""},
        {"count past the end", {0x03, 0x00, 'a', 0x00}, 0, std::wstring(L"a\0\0", 3)},
        {"windows-1252", {0x03, 'a', 0x93, 0x80}, 1, L"a\u201C\u0080"},
    };
    for (const Case& c : cases)
    {
        CompoundStream file(c.bytes);
        VirtualStreamReader r(file.get(), 0, c.generation);
        EXPECT_EQ(r.ReadXst(), c.text) << c.name;
    }
}

TEST(LegacyDocStreams, ByteHelpers)
{
    EXPECT_EQ(Windows1252ToUnicode(0x80), 0x80);
    EXPECT_EQ(Windows1252ToUnicode(0x93), 0x201C);
    EXPECT_EQ(Windows1252ToUnicode(0x8E), 0x8E);
    EXPECT_EQ(Windows1252ToUnicode(0x9F), 0x0178);
    EXPECT_EQ(Windows1252ToUnicode(0x141), 0x41);

    EXPECT_EQ(GetBitsFromMask(0x75, 0x70), 7);
    EXPECT_EQ(GetBitsFromMask(0x75, 0), 0);
    EXPECT_EQ(GetBitsFromMask(static_cast<int32_t>(0x80000000), 0xC0000000), -2);

    const uint8_t bytes[2] = {0xB4, 0x01};  // bits 2..8 = 1,0,1,1,0,1,1
    EXPECT_EQ(GetBitRange(bytes, 2, 2, 7), 0x6D);
    EXPECT_EQ(GetBitRange(bytes, 2, 16, 1), 0);
    EXPECT_EQ(GetBitRange(bytes, 2, 10, 7), 0);  // fewer bits remain
    EXPECT_EQ(GetBitRange(nullptr, 2, 0, 1), 0);
}
