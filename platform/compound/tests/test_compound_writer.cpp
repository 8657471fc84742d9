// Writing compound files: the layout of new files, entry creation, streams
// moving across the mini stream cutoff, FAT and DIFAT growth, and round trips
// checked by our reader and by an independent one (gsf, from libgsf-bin).
#include "platform/compound/CompoundStorage.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/compound/tests/compound_test_support.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/LimitedWrites.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>

using namespace cfbtest;
using namespace txtest;

namespace
{
    std::wstring W(const std::string& s) { return NSUnicode::Utf8ToWide(s); }
    std::string U8(const std::wstring& s) { return NSUnicode::WideToUtf8(s); }

    std::string Pattern(size_t n, unsigned seed)
    {
        std::string s(n, '\0');
        uint32_t x = seed * 2654435761u + 1;
        for (size_t i = 0; i < n; ++i)
        {
            x = x * 1103515245u + 12345u;
            s[i] = static_cast<char>(x >> 24);
        }
        return s;
    }

    // Compares byte strings without printing megabytes on failure.
    ::testing::AssertionResult SameBytes(const std::string& a, const std::string& b)
    {
        if (a == b) return ::testing::AssertionSuccess();
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        return ::testing::AssertionFailure()
               << "sizes " << a.size() << " and " << b.size() << ", first difference at " << i;
    }

    std::string ReadAll(CompoundStorage* storage, const std::wstring& path)
    {
        auto stream = OpenStorageStream(storage, path);
        std::string out(static_cast<size_t>(stream->Size()), '\0');
        out.resize(static_cast<size_t>(ReadStorageStream(stream.get(), out.data(), out.size())));
        return out;
    }

    // Writes the streams in the order given, each by the documented pattern: open
    // with create and its final size, write in pieces, flush.
    void WriteStorage(const std::string& path, const std::vector<std::pair<std::wstring, std::string>>& streams,
                      size_t piece = 1000, bool flushEach = true)
    {
        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(true, true));
        for (const auto& [name, data] : streams)
        {
            auto stream = OpenStorageStream(storage.get(), name, true, data.size());
            ASSERT_FALSE(stream->Fail()) << U8(name);
            for (size_t at = 0; at < data.size(); at += piece)
            {
                const size_t n = std::min(piece, data.size() - at);
                ASSERT_EQ(WriteStorageStream(stream.get(), data.data() + at, n), n);
            }
            if (flushEach) stream->Flush();
        }
        if (!flushEach)
        {
            auto any = OpenStorageStream(storage.get(), streams.front().first);
            any->Flush();
        }
        storage->Close();
    }

    // The header fields and one FAT sector of a written file, read from its bytes.
    struct RawView
    {
        std::vector<uint8_t> b;
        explicit RawView(const std::string& path) : b(ReadBytes(path)) {}
        uint32_t H(size_t off) const { return Get32(b, off); }
        uint16_t H16(size_t off) const { return NSBinary::CByteCursor(b.data(), b.size()).SubAt(off, 2).ReadU16(); }
        size_t Sector(uint32_t s) const { return (static_cast<size_t>(s) + 1) * 512; }
        uint32_t FatSector(size_t i) const
        {
            if (i < 109) return H(76 + i * 4);
            i -= 109;
            uint32_t d = H(68);
            while (i >= 127)
            {
                d = Get32(b, Sector(d) + 508);
                i -= 127;
            }
            return Get32(b, Sector(d) + i * 4);
        }
        uint32_t Fat(uint32_t index) const { return Get32(b, Sector(FatSector(index / 128)) + (index % 128) * 4); }
        // directory entry i (directory chain followed through the FAT)
        size_t Entry(uint32_t i) const
        {
            uint32_t s = H(48);
            for (uint32_t k = 0; k < i / 4; ++k)
                s = Fat(s);
            return Sector(s) + (i % 4) * 128;
        }
        std::u16string Name(uint32_t i) const
        {
            const size_t e = Entry(i);
            const uint16_t len = H16(e + 64);
            std::u16string n;
            for (size_t k = 0; k + 2 < len; k += 2)
                n.push_back(static_cast<char16_t>(H16(e + k)));
            return n;
        }
    };

    // gsf's listing: full name (storages end with "/") -> size.
    std::map<std::string, uint64_t> GsfList(const std::string& path)
    {
        int code = -1;
        const std::vector<GsfEntry> listing = GsfListEntries(path, &code);
        std::map<std::string, uint64_t> entries;
        EXPECT_EQ(code, 0) << path;
        for (const GsfEntry& e : listing)
            if (e.name != "*root*") entries[e.kind == "d" ? e.name + "/" : e.name] = std::stoull(e.size);
        return entries;
    }

    std::string GsfCat(const std::string& path, const std::string& stream)
    {
        int code = -1;
        std::string out = RunProgram({"gsf", "cat", path, stream}, &code);
        EXPECT_EQ(code, 0) << stream;
        return out;
    }

    // Our listing in the same form.
    void OurList(CompoundStorage& storage, const std::wstring& path, std::map<std::string, uint64_t>& out)
    {
        for (const auto& name : storage.Entries(path.empty() ? L"/" : path))
        {
            const std::wstring full = path.empty() ? name : path + L"/" + name;
            if (storage.IsDirectory(full))
            {
                const bool hasChildren = !storage.Entries(full).empty();
                // gsf shows a storage without children like an empty stream
                out[U8(full) + (hasChildren ? "/" : "")] = 0;
                OurList(storage, full, out);
            }
            else
                out[U8(full)] = OpenStorageStream(&storage, full)->Size();
        }
    }
}  // namespace

TEST(CompoundWriter, NewFileWithOneSmallStreamHasTheDocumentedLayout)
{
    TempFolder dir;
    const std::string path = dir.Native("one.cfb");
    const std::string data = "0123456789abcdefghij";
    WriteStorage(path, {{L"Small", data}});
    RawView v(path);
    ASSERT_EQ(v.b.size() % 512, 0u);
    ASSERT_EQ(v.b.size(), 5u * 512);  // header, FAT, directory, mini FAT, mini stream
    const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    EXPECT_EQ(std::memcmp(v.b.data(), sig, 8), 0);
    EXPECT_EQ(v.H16(24), 0x3E);
    EXPECT_EQ(v.H16(26), 3);
    EXPECT_EQ(v.H16(28), 0xFFFE);
    EXPECT_EQ(v.H16(30), 9);
    EXPECT_EQ(v.H16(32), 6);
    EXPECT_EQ(v.H(44), 1u);     // FAT sectors
    EXPECT_EQ(v.H(48), 1u);     // first directory sector
    EXPECT_EQ(v.H(56), 4096u);  // cutoff
    EXPECT_EQ(v.H(60), 2u);     // first mini FAT sector
    EXPECT_EQ(v.H(64), 1u);     // mini FAT sectors
    EXPECT_EQ(v.H(68), kEnd);   // first DIFAT sector
    EXPECT_EQ(v.H(72), 0u);
    EXPECT_EQ(v.H(76), 0u);  // the FAT is sector 0
    for (int i = 1; i < 109; ++i)
        EXPECT_EQ(v.H(76 + i * 4), kFree);
    EXPECT_EQ(v.Fat(0), kFatSect);
    EXPECT_EQ(v.Fat(1), kEnd);
    EXPECT_EQ(v.Fat(2), kEnd);
    EXPECT_EQ(v.Fat(3), kEnd);
    EXPECT_EQ(v.Fat(4), kFree);
    // root: mini stream in sector 3, one sector long
    EXPECT_EQ(v.Name(0), u"Root Entry");
    EXPECT_EQ(v.b[v.Entry(0) + 66], 5);
    EXPECT_EQ(v.H(v.Entry(0) + 116), 3u);
    EXPECT_EQ(v.H(v.Entry(0) + 120), 512u);
    EXPECT_EQ(v.H(v.Entry(0) + 76), 1u);
    // the stream: mini sector 0
    EXPECT_EQ(v.Name(1), u"Small");
    EXPECT_EQ(v.b[v.Entry(1) + 66], 2);
    EXPECT_EQ(v.b[v.Entry(1) + 67], 1);
    EXPECT_EQ(v.H(v.Entry(1) + 116), 0u);
    EXPECT_EQ(v.H(v.Entry(1) + 120), 20u);
    EXPECT_EQ(Get32(v.b, v.Sector(2)), kEnd);  // mini FAT entry 0
    EXPECT_EQ(Get32(v.b, v.Sector(2) + 4), kFree);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(v.b.data()) + v.Sector(3), 20), data);

    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_EQ(ReadAll(storage.get(), L"Small"), data);
}

TEST(CompoundWriter, FifthEntryExtendsTheDirectoryChain)
{
    TempFolder dir;
    const std::string path = dir.Native("five.cfb");
    WriteStorage(path, {{L"A", "a"}, {L"B", "b"}, {L"C", "c"}});
    EXPECT_EQ(RawView(path).Fat(1), kEnd);  // four entries fit into sector 1
    WriteStorage(path, {{L"A", "a"}, {L"B", "b"}, {L"C", "c"}, {L"D", "d"}});
    RawView v(path);
    EXPECT_NE(v.Fat(1), kEnd);
    EXPECT_EQ(v.Fat(v.Fat(1)), kEnd);
    EXPECT_EQ(v.Name(4), u"D");
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_EQ(storage->Entries(L"/").size(), 4u);
    EXPECT_EQ(ReadAll(storage.get(), L"D"), "d");
}

TEST(CompoundWriter, CreatingAPathCreatesTheStoragesOnTheWay)
{
    TempFolder dir;
    const std::string path = dir.Native("nested.cfb");
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(true, true));
    auto c = OpenStorageStream(storage.get(), L"a/b/c", true, 7);
    ASSERT_FALSE(c->Fail());
    EXPECT_EQ(c->Size(), 7u);
    EXPECT_TRUE(storage->IsDirectory(L"a"));
    EXPECT_TRUE(storage->IsDirectory(L"a/b"));
    EXPECT_FALSE(storage->IsDirectory(L"a/b/c"));
    // an existing stream keeps its size
    EXPECT_EQ(OpenStorageStream(storage.get(), L"a/b/c", true, 99)->Size(), 7u);
    // no stream object for a storage, an empty path, or a path through a stream
    EXPECT_TRUE(OpenStorageStream(storage.get(), L"a/b", true, 1)->Fail());
    EXPECT_TRUE(OpenStorageStream(storage.get(), L"", true, 1)->Fail());
    EXPECT_TRUE(OpenStorageStream(storage.get(), L"a/b/c/d", true, 1)->Fail());
    EXPECT_EQ(WriteStorageStream(c.get(), "1234567", 7), 7u);
    c->Flush();
    storage->Close();

    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_EQ(storage->Entries(L"/"), std::vector<std::wstring>{L"a"});
    EXPECT_EQ(storage->Entries(L"a"), std::vector<std::wstring>{L"b"});
    EXPECT_EQ(ReadAll(storage.get(), L"a/b/c"), "1234567");
    if (ExpectGsfInstalled())
    {
        EXPECT_EQ(GsfCat(path, "a/b/c"), "1234567");
    }
}

TEST(CompoundWriter, StreamsLiveOnTheirSideOfTheCutoff)
{
    TempFolder dir;
    const std::string path = dir.Native("cutoff.cfb");
    const std::string big = Pattern(5000, 1), grown = Pattern(4200, 2);
    {
        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(true, true));
        auto a = OpenStorageStream(storage.get(), L"OneCall", true, 0);
        EXPECT_EQ(WriteStorageStream(a.get(), big.data(), big.size()), big.size());
        EXPECT_EQ(a->Tell(), 5000u);
        auto b = OpenStorageStream(storage.get(), L"Grows", true, 0);
        EXPECT_EQ(WriteStorageStream(b.get(), grown.data(), 4000), 4000u);
        EXPECT_EQ(WriteStorageStream(b.get(), grown.data() + 4000, 200), 200u);
        EXPECT_EQ(b->Tell(), 4200u);
        b->Flush();
        storage->Close();
    }
    RawView v(path);
    // both streams start in regular sectors and run through the FAT
    for (uint32_t i : {1u, 2u})
    {
        const uint32_t start = v.H(v.Entry(i) + 116);
        uint32_t sectors = 0;
        for (uint32_t s = start; s < 0xFFFFFFFC && sectors < 100; s = v.Fat(s))
            ++sectors;
        const uint32_t size = v.H(v.Entry(i) + 120);
        EXPECT_EQ(sectors, (size + 511) / 512) << i;
    }
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"OneCall"), big));
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"Grows"), grown));
    if (ExpectGsfInstalled())
    {
        EXPECT_TRUE(SameBytes(GsfCat(path, "OneCall"), big));
        EXPECT_TRUE(SameBytes(GsfCat(path, "Grows"), grown));
    }
}

TEST(CompoundWriter, LongNamesKeepTheir31FirstUnits)
{
    TempFolder dir;
    const std::string path = dir.Native("names.cfb");
    const std::wstring longName = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40 characters
    const std::wstring prefixed = std::wstring(1, wchar_t(5)) + L"SummaryInformation";
    WriteStorage(path, {{longName, "long"}, {prefixed, "si"}, {L"\u00e9t\u00e9 \u4e2d", "unicode"}});
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_EQ(ReadAll(storage.get(), longName.substr(0, 31)), "long");
    EXPECT_EQ(ReadAll(storage.get(), longName), "long");  // the name it was written under finds it
    EXPECT_EQ(ReadAll(storage.get(), L"SummaryInformation"), "si");
    EXPECT_EQ(ReadAll(storage.get(), L"\u00e9t\u00e9 \u4e2d"), "unicode");
    const auto withPrefix = storage->EntriesWithPrefix(L"/");
    EXPECT_EQ(std::set<std::wstring>(withPrefix.begin(), withPrefix.end()),
              (std::set<std::wstring>{longName.substr(0, 31), prefixed, L"\u00e9t\u00e9 \u4e2d"}));
}

TEST(CompoundWriter, OpeningALongNameTwiceFindsTheSameStream)
{
    TempFolder dir;
    auto storage = OpenCompoundStorage(W(dir.Native("twice.cfb")));
    ASSERT_TRUE(storage->Open(true, true));
    const std::wstring name(40, L'N');
    auto first = OpenStorageStream(storage.get(), name, true, 3);
    EXPECT_EQ(WriteStorageStream(first.get(), "abc", 3), 3u);
    auto second = OpenStorageStream(storage.get(), name, true, 0);
    EXPECT_EQ(second->Size(), 3u);
    EXPECT_EQ(storage->Entries(L"/").size(), 1u);
}

TEST(CompoundWriter, RootEntryRecordsTheMiniStream)
{
    TempFolder dir;
    const std::string path = dir.Native("mini.cfb");
    std::vector<std::pair<std::wstring, std::string>> streams;
    for (int i = 0; i < 10; ++i)
        streams.push_back({L"S" + std::to_wstring(i), Pattern(300 + i * 50, i)});  // 5250 bytes of mini stream
    WriteStorage(path, streams, 128);
    RawView v(path);
    const uint32_t start = v.H(v.Entry(0) + 116);
    const uint32_t size = v.H(v.Entry(0) + 120);
    EXPECT_EQ(start, 3u);
    uint32_t sectors = 0;
    for (uint32_t s = start; s < 0xFFFFFFFC && sectors < 100; s = v.Fat(s))
        ++sectors;
    EXPECT_EQ(size, sectors * 512);
    EXPECT_GE(size, 5250u);
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    for (const auto& [name, data] : streams)
        EXPECT_TRUE(SameBytes(ReadAll(storage.get(), name), data)) << U8(name);
}

TEST(CompoundWriter, FatAndDifatGrowAsTheFileGrows)
{
    TempFolder dir;
    // Sector 128 needs a second FAT sector.
    {
        const std::string path = dir.Native("fat2.cfb");
        WriteStorage(path, {{L"Big", Pattern(125 * 512, 3)}}, 512 * 7);
        RawView v(path);
        EXPECT_EQ(v.H(44), 2u);
        EXPECT_EQ(v.H(80), 129u);  // the second FAT sector, taken right after sector 128
        EXPECT_EQ(v.Fat(129), kFatSect);
        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(false, false));
        EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"Big"), Pattern(125 * 512, 3)));
    }
    // The 110th FAT sector goes into the first DIFAT sector, the 237th starts
    // a second one: a file of about 31 500 sectors.
    const std::string path = dir.Native("difat.cfb");
    const std::string big = Pattern(31200 * 512, 4);
    WriteStorage(path, {{L"Huge", big}, {L"After", "tail"}}, 1 << 20);
    RawView v(path);
    const uint32_t fatCount = v.H(44);
    EXPECT_GE(fatCount, 237u);
    EXPECT_LE(fatCount, 363u);
    EXPECT_EQ(v.H(72), 2u);
    const uint32_t d1 = v.H(68);
    const uint32_t d2 = Get32(v.b, v.Sector(d1) + 508);
    EXPECT_EQ(Get32(v.b, v.Sector(d2) + 508), kEnd);
    EXPECT_EQ(v.Fat(d1), 0xFFFFFFFCu);  // DIFSECT
    EXPECT_EQ(v.Fat(d2), 0xFFFFFFFCu);
    // every FAT sector is marked as such, and the DIFAT holds the rest
    for (uint32_t i = 0; i < fatCount; ++i)
        ASSERT_EQ(v.Fat(v.FatSector(i)), kFatSect) << i;
    EXPECT_EQ(Get32(v.b, v.Sector(d2) + (fatCount - 109 - 127) * 4), kFree);

    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"Huge"), big));
    EXPECT_EQ(ReadAll(storage.get(), L"After"), "tail");
    if (ExpectGsfInstalled())
    {
        const auto listed = GsfList(path);
        EXPECT_EQ(listed.at("Huge"), big.size());
        EXPECT_EQ(GsfCat(path, "After"), "tail");
    }
}

// Many streams of sizes around the cutoff, nested storages and empty streams:
// our reader and gsf both read back what was written.
TEST(CompoundWriter, RoundTripAgreesWithOurReaderAndGsf)
{
    TempFolder dir;
    std::vector<std::pair<std::wstring, std::string>> streams;
    const size_t sizes[] = {0, 1, 63, 64, 65, 511, 512, 4095, 4096, 4097, 10000, 70000};
    unsigned seed = 10;
    for (size_t size : sizes)
        streams.push_back({L"Size" + std::to_wstring(size), Pattern(size, seed++)});
    for (int i = 0; i < 120; ++i)
        streams.push_back({L"Many/Item" + std::to_wstring(i), Pattern(static_cast<size_t>(i * 37), seed++)});
    streams.push_back({L"Deep/Level1/Level2/Level3/Leaf", Pattern(5000, seed++)});
    streams.push_back({L"Deep/Level1/Side", Pattern(100, seed++)});
    streams.push_back({L"Empty/Nothing", ""});
    streams.push_back({std::wstring(1, wchar_t(1)) + L"CompObj", Pattern(80, seed++)});
    std::mt19937 rng(7);
    std::shuffle(streams.begin(), streams.end(), rng);

    for (bool flushEach : {true, false})
    {
        SCOPED_TRACE(flushEach ? "flush after each stream" : "one flush at the end");
        const std::string path = dir.Native(flushEach ? "each.cfb" : "end.cfb");
        WriteStorage(path, streams, 333, flushEach);
        ASSERT_EQ(ReadBytes(path).size() % 512, 0u);

        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(false, false));
        std::map<std::string, uint64_t> ours;
        OurList(*storage, L"", ours);
        std::map<std::string, uint64_t> expected;
        for (const auto& [name, data] : streams)
        {
            std::wstring lookup = name[0] < 32 ? name.substr(1) : name;
            EXPECT_TRUE(SameBytes(ReadAll(storage.get(), lookup), data)) << U8(name);
            expected[U8(lookup)] = data.size();
            for (size_t slash = lookup.find(L'/'); slash != std::wstring::npos; slash = lookup.find(L'/', slash + 1))
                expected[U8(lookup.substr(0, slash)) + "/"] = 0;
        }
        EXPECT_EQ(ours, expected);
        if (!ExpectGsfInstalled()) continue;
        std::map<std::string, uint64_t> theirs = GsfList(path);
        // gsf shows the stored name, control character included
        std::map<std::string, uint64_t> oursStored;
        for (auto [name, size] : expected)
            oursStored[name == "CompObj" ? "\x01"
                                           "CompObj"
                                         : name] = size;
        EXPECT_EQ(theirs, oursStored);
        for (const auto& [name, data] : streams)
            if (name[0] >= 32 && (data.size() % 997 == 0 || data.size() >= 4000 || name.find(L"Size") == 0))
            {
                EXPECT_TRUE(SameBytes(GsfCat(path, U8(name)), data)) << U8(name);
            }
    }
}

TEST(CompoundWriter, NothingIsWrittenWithoutAWritableStorage)
{
    TempFolder dir;
    const std::string path = dir.Native("ro.cfb");
    WriteStorage(path, {{L"Data", "original"}});
    const auto before = ReadBytes(path);
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_FALSE(storage->IsWritable());
    auto stream = OpenStorageStream(storage.get(), L"Data", true, 0);
    ASSERT_FALSE(stream->Fail());
    EXPECT_EQ(WriteStorageStream(stream.get(), "changed", 7), 0u);
    EXPECT_TRUE(OpenStorageStream(storage.get(), L"New", true, 5)->Fail());
    stream->Flush();
    storage->Close();
    EXPECT_EQ(ReadBytes(path), before);

    auto nowhere = OpenCompoundStorage(W(dir.Native("missing/folder/x.cfb")));
    EXPECT_FALSE(nowhere->Open(true, true));
    EXPECT_EQ(nowhere->GetResult(), CompoundStorage::kResultCannotOpen);
    EXPECT_TRUE(OpenStorageStream(nowhere.get(), L"S", true, 1)->Fail());
    EXPECT_EQ(WriteStorageStream(nullptr, "x", 1), 0u);
}

TEST(CompoundWriter, RewritingAStreamKeepsItsBytesInPlace)
{
    TempFolder dir;
    const std::string path = dir.Native("rewrite.cfb");
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(true, true));
    auto s = OpenStorageStream(storage.get(), L"S", true, 0);
    const std::string first = Pattern(3000, 1);
    EXPECT_EQ(WriteStorageStream(s.get(), first.data(), first.size()), first.size());
    s->Seek(100);
    EXPECT_EQ(WriteStorageStream(s.get(), "XYZ", 3), 3u);
    EXPECT_EQ(s->Size(), 3000u);
    s->Seek(2990);
    const std::string tail = Pattern(2000, 2);  // grows across the cutoff from the middle
    EXPECT_EQ(WriteStorageStream(s.get(), tail.data(), tail.size()), tail.size());
    EXPECT_EQ(s->Size(), 4990u);
    s->Flush();
    storage->Close();
    std::string expected = first;
    expected.replace(100, 3, "XYZ");
    expected.resize(2990);
    expected += tail;
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"S"), expected));
}

TEST(CompoundWriter, ExistingFileOpenedWritableTakesNewStreams)
{
    TempFolder dir;
    const std::string path = dir.Native("existing.cfb");
    const std::string keep = Pattern(9000, 5), added = Pattern(700, 6), addedBig = Pattern(6000, 7);
    WriteStorage(path, {{L"Keep", keep}, {L"Small", "s"}});
    {
        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(true, false));
        EXPECT_TRUE(storage->IsWritable());
        auto a = OpenStorageStream(storage.get(), L"Added/Stream", true, added.size());
        EXPECT_EQ(WriteStorageStream(a.get(), added.data(), added.size()), added.size());
        auto b = OpenStorageStream(storage.get(), L"AddedBig", true, 0);
        EXPECT_EQ(WriteStorageStream(b.get(), addedBig.data(), addedBig.size()), addedBig.size());
        b->Flush();
        storage->Close();
    }
    auto storage = OpenCompoundStorage(W(path));
    ASSERT_TRUE(storage->Open(false, false));
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"Keep"), keep));
    EXPECT_EQ(ReadAll(storage.get(), L"Small"), "s");
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"Added/Stream"), added));
    EXPECT_TRUE(SameBytes(ReadAll(storage.get(), L"AddedBig"), addedBig));
    if (ExpectGsfInstalled())
    {
        EXPECT_TRUE(SameBytes(GsfCat(path, "Added/Stream"), added));
        EXPECT_TRUE(SameBytes(GsfCat(path, "Keep"), keep));
    }
}

// Stream data, tables, directory and padding that do not reach the disk (a
// file-size limit in a child process stands for a full disk) show as
// kResultWriteFailed once the storage is closed.
TEST(CompoundWriter, WritesThatDoNotReachTheDiskShowInTheResult)
{
    TempFolder dir;
    const std::string data = Pattern(64 * 1024, 7);
    auto write = [&](const std::string& path)
    {
        auto storage = OpenCompoundStorage(W(path));
        if (!storage->Open(true, true)) return 100;
        auto stream = OpenStorageStream(storage.get(), L"dir/big", true, 0);
        if (WriteStorageStream(stream.get(), data.data(), data.size()) != data.size()) return 101;
        stream->Flush();
        storage->Close();
        return static_cast<int>(storage->GetResult());
    };
    EXPECT_EQ(CompoundStorage::kResultWriteFailed,
              txtest::RunWithFileSizeLimit(16 * 1024, [&] { return write(dir.Native("full.cfb")); }));
    EXPECT_EQ(CompoundStorage::kResultOk, write(dir.Native("room.cfb")));
}
