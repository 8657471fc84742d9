// Reading compound files: the corpus, the header rules, lookups and listing,
// reads across the mini stream cutoff, and damaged files.
#include "platform/compound/CompoundStorage.h"
#include "platform/compound/tests/compound_test_support.h"
#include "platform/bedrock/Unicode.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <random>
#include <set>

#include <sys/resource.h>

using namespace cfbtest;
using namespace txtest;

namespace
{
    std::wstring W(const std::string& s) { return NSUnicode::Utf8ToWide(s); }
    std::string U8(const std::wstring& s) { return NSUnicode::WideToUtf8(s); }

    std::string Pattern(size_t n, unsigned seed = 1)
    {
        std::string s(n, '\0');
        for (size_t i = 0; i < n; ++i)
            s[i] = static_cast<char>((i * 31 + seed * 7 + i / 251) & 0xFF);
        return s;
    }

    std::unique_ptr<CompoundStorage> OpenBytes(const TempFolder& dir, const std::vector<uint8_t>& bytes,
                                               const std::string& name = "t.cfb")
    {
        const std::string path = dir.Native(name);
        WriteFile(path, bytes);
        auto storage = OpenCompoundStorage(W(path));
        (void)storage->Open(false, false);  // the tests ask the storage whether it opened
        return storage;
    }

    std::string ReadAll(CompoundStorage* storage, const std::wstring& path)
    {
        auto stream = OpenStorageStream(storage, path);
        std::string out(static_cast<size_t>(stream->Size()), '\0');
        out.resize(static_cast<size_t>(ReadStorageStream(stream.get(), out.data(), out.size())));
        return out;
    }

    // Lists every storage and stream below path (storage paths get a trailing
    // "/"), reading every stream to its end. Depth-limited: a damaged file may
    // link a storage into its own subtree.
    void Walk(CompoundStorage& storage, const std::wstring& path, int depth, std::vector<std::wstring>& out,
              uint64_t* bytesRead = nullptr)
    {
        if (depth > 16) return;
        for (const auto& name : storage.Entries(path.empty() ? L"/" : path))
        {
            const std::wstring full = path.empty() ? name : path + L"/" + name;
            if (storage.IsDirectory(full))
            {
                out.push_back(full + L"/");
                Walk(storage, full, depth + 1, out, bytesRead);
                continue;
            }
            out.push_back(full);
            auto stream = OpenStorageStream(&storage, full);
            std::vector<char> buf(65536);
            uint64_t total = 0;
            for (;;)
            {
                const uint64_t got = ReadStorageStream(stream.get(), buf.data(), buf.size());
                if (got == 0) break;
                total += got;
            }
            EXPECT_LE(total, stream->Size()) << U8(full);
            if (bytesRead) *bytesRead += total;
        }
    }
}  // namespace

// ---- the corpus ----------------------------------------------------------------

// Legacy .doc/.xls/.ppt files of the corpus that are no compound files.
const std::map<std::string, std::string> kNotCompound = {
    {"word2.doc", "Word 2 document: a raw Word binary that predates compound storage"},
    {"testEXCEL_4.xls", "BIFF4 worksheet stored as a bare record stream, not in a compound file"},
};

TEST(CompoundCorpus, OpensEveryLegacyOfficeFileAndListsItsMainStream)
{
    TX_SKIP_WITHOUT_CORPUS();
    size_t opened = 0, damaged = 0;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& file : FilesUnder(CorpusDir() + "/poi"))
    {
        const std::string ext = LowerExtension(file);
        if (ext != ".doc" && ext != ".xls" && ext != ".ppt") continue;
        SCOPED_TRACE(file.string());
        auto storage = OpenCompoundStorage(W(file.string()));
        const bool ok = storage->Open(false, false);
        const auto reason = kNotCompound.find(file.filename().string());
        if (reason != kNotCompound.end())
        {
            EXPECT_FALSE(ok) << reason->second;
            EXPECT_EQ(storage->GetResult(), CompoundStorage::kResultNotCompound);
            continue;
        }
        // Damaged and fuzzer-made files may fail at any level; they must end
        // (no crash, no hang) and a listing must stay consistent.
        if (LooksDamaged(file))
        {
            ++damaged;
            if (ok)
            {
                std::vector<std::wstring> all;
                Walk(*storage, L"", 0, all);
            }
            else
                EXPECT_TRUE(storage->GetResult() == CompoundStorage::kResultNotCompound ||
                            storage->GetResult() == CompoundStorage::kResultInvalid);
            continue;
        }
        ASSERT_TRUE(ok) << "result " << storage->GetResult();
        ++opened;
        const auto names = storage->Entries(L"/");
        const std::set<std::wstring> top(names.begin(), names.end());
        const wchar_t* main = ext == ".doc" ? L"WordDocument" : ext == ".ppt" ? L"PowerPoint Document" : nullptr;
        if (main)
            EXPECT_TRUE(top.count(main)) << "no " << U8(main);
        else
            EXPECT_TRUE(top.count(L"Workbook") || top.count(L"Book") || top.count(L"WORKBOOK") || top.count(L"BOOK"));
        // every listed stream reads to its full size
        std::vector<std::wstring> all;
        Walk(*storage, L"", 0, all);
        for (const auto& path : all)
        {
            if (path.back() == L'/') continue;
            auto stream = OpenStorageStream(storage.get(), path);
            ASSERT_FALSE(stream->Fail()) << U8(path);
        }
        std::wstring mainName = main ? main : L"";
        for (const wchar_t* book : {L"Workbook", L"Book", L"WORKBOOK", L"BOOK"})
            if (mainName.empty() && top.count(book)) mainName = book;
        EXPECT_GT(ReadAll(storage.get(), mainName).size(), 0u);
    }
    EXPECT_GT(opened, 300u);
    EXPECT_GT(damaged, 10u);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 30.0);
}

// The listing and the stream sizes agree with an independent reader.
TEST(CompoundCorpus, ListingAgreesWithGsf)
{
    TX_SKIP_WITHOUT_CORPUS();
    ASSERT_TRUE(ExpectGsfInstalled());
    int code = -1;
    const std::vector<std::string> samples = {
        "poi/xls/SquareMacro.xls",
        "poi/doc/Bug50936_3.doc",
        "poi/ppt/bug56240.ppt",
        "poi/xls/61300.xls" /* a stream states 4 GB: gsf drops it, we list it with its real size */,
        "crypto/inputs/rc4cryptoapi_password.doc",
        "crypto/inputs/plain.ppt"};
    for (const auto& rel : samples)
    {
        const std::string path = CorpusDir() + "/" + rel;
        SCOPED_TRACE(rel);
        const std::vector<GsfEntry> listing = GsfListEntries(path, &code);
        ASSERT_EQ(code, 0);
        std::map<std::string, std::string> theirs;  // name -> size
        for (const GsfEntry& e : listing)
            if (e.name != "*root*") theirs[e.name] = e.size;
        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(false, false));
        std::map<std::string, std::string> ours;
        std::vector<std::pair<std::wstring, std::wstring>> todo = {{L"/", L""}};
        while (!todo.empty())
        {
            auto [lookup, shown] = todo.back();
            todo.pop_back();
            const auto plain = storage->Entries(lookup);
            const auto prefixed = storage->EntriesWithPrefix(lookup);
            ASSERT_EQ(plain.size(), prefixed.size());
            for (size_t i = 0; i < plain.size(); ++i)
            {
                std::wstring childLookup = lookup == L"/" ? std::wstring() : lookup + L"/";
                childLookup += plain[i];
                std::wstring childShown = shown.empty() ? std::wstring() : shown + L"/";
                childShown += prefixed[i];
                const bool isStorage = storage->IsDirectory(childLookup);
                // storages are listed with size 0
                const uint64_t size = isStorage ? 0 : OpenStorageStream(storage.get(), childLookup)->Size();
                ours.emplace(U8(childShown), std::to_string(size));
                if (isStorage) todo.push_back({childLookup, childShown});
            }
        }
        if (rel == "poi/xls/61300.xls")
        {
            // the damaged entry and its right sibling are dropped by gsf
            ASSERT_TRUE(ours.count("\x05SummaryInformation"));
            EXPECT_LT(std::stoull(ours["\x05SummaryInformation"]), 61952u);
            ours.erase("\x05SummaryInformation");
            ours.erase("\x05"
                       "DocumentSummaryInformation");
        }
        EXPECT_EQ(ours, theirs);
    }
}

// ---- header rules ---------------------------------------------------------------

struct HeaderCase
{
    const char* what;
    size_t offset;  // header field changed
    int width;      // 2 or 4 bytes
    uint32_t value;
    int expected;  // result code
};

TEST(CompoundReader, HeaderFieldsAreChecked)
{
    const HeaderCase cases[] = {
        {"stored cutoff 0 reads as 4096", 56, 4, 0, CompoundStorage::kResultOk},
        {"cutoff other than 4096", 56, 4, 2048, CompoundStorage::kResultInvalid},
        {"no FAT sector", 44, 4, 0, CompoundStorage::kResultInvalid},
        {"DIFAT sectors with fewer than 109 FAT sectors", 72, 4, 1, CompoundStorage::kResultInvalid},
        {"mini sector larger than sector", 32, 2, 10, CompoundStorage::kResultInvalid},
        {"sector shift 7", 30, 2, 7, CompoundStorage::kResultInvalid},
        {"sector shift 10", 30, 2, 10, CompoundStorage::kResultInvalid},
        {"sector shift 31", 30, 2, 31, CompoundStorage::kResultInvalid},
        {"mini sector shift 5", 32, 2, 5, CompoundStorage::kResultInvalid},
        {"FAT sector count beyond the file", 44, 4, 100000, CompoundStorage::kResultInvalid},
        {"directory chain starts past the FAT", 48, 4, 5000, CompoundStorage::kResultInvalid},
        {"signature", 0, 4, 0x12345678, CompoundStorage::kResultNotCompound},
    };
    TempFolder dir;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RawImage img = BuildRaw({{u"Data", "hello"}});
        if (c.width == 2)
            Put16(img.bytes, c.offset, static_cast<uint16_t>(c.value));
        else
            Put32(img.bytes, c.offset, c.value);
        auto storage = OpenBytes(dir, img.bytes);
        EXPECT_EQ(storage->GetResult(), c.expected);
        EXPECT_EQ(storage->IsOpen(), c.expected == CompoundStorage::kResultOk);
        if (c.expected == CompoundStorage::kResultOk)
            EXPECT_EQ(ReadAll(storage.get(), L"Data"), "hello");
        else
            EXPECT_FALSE(storage->Exists(L"Data"));
    }
}

TEST(CompoundReader, FilesThatAreNoCompoundFiles)
{
    TempFolder dir;
    auto missing = OpenCompoundStorage(W(dir.Native("missing.doc")));
    EXPECT_FALSE(missing->Open(false, false));
    EXPECT_EQ(missing->GetResult(), CompoundStorage::kResultCannotOpen);

    auto folder = OpenCompoundStorage(W(dir.Native()));
    EXPECT_FALSE(folder->Open(false, false));
    EXPECT_EQ(folder->GetResult(), CompoundStorage::kResultCannotOpen);

    EXPECT_EQ(OpenBytes(dir, {})->GetResult(), CompoundStorage::kResultNotCompound);
    EXPECT_EQ(OpenBytes(dir, {0xD0, 0xCF, 0x11})->GetResult(), CompoundStorage::kResultNotCompound);
    // the signature followed by less than a header
    const uint8_t signature[] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::vector<uint8_t> shortHeader(300, 0);
    std::copy(std::begin(signature), std::end(signature), shortHeader.begin());
    EXPECT_EQ(OpenBytes(dir, shortHeader)->GetResult(), CompoundStorage::kResultInvalid);
    // a reopened storage keeps the outcome of the last Open only
    auto storage = OpenBytes(dir, BuildRaw({{u"A", "x"}}).bytes, "ok.cfb");
    EXPECT_TRUE(storage->IsOpen());
    EXPECT_TRUE(storage->Open(false, false));
    storage->Close();
    EXPECT_FALSE(storage->IsOpen());
    EXPECT_FALSE(storage->Exists(L"A"));
}

TEST(CompoundReader, DifatCountRulesAroundTheHeaderLimit)
{
    // 108 FAT sectors with a DIFAT sector is invalid; 109 with one is read.
    TempFolder dir;
    for (uint32_t fatCount : {108u, 109u})
    {
        RawImage img = BuildRaw({{u"Data", Pattern(100)}});
        img.bytes.resize(img.bytes.size() + 120 * 512, 0);  // room for the stated FAT sectors
        Put32(img.bytes, 44, fatCount);
        Put32(img.bytes, 72, 1);
        auto storage = OpenBytes(dir, img.bytes);
        EXPECT_EQ(storage->GetResult(), fatCount == 108 ? CompoundStorage::kResultInvalid : CompoundStorage::kResultOk)
            << fatCount;
        if (fatCount == 109)
        {
            EXPECT_EQ(ReadAll(storage.get(), L"Data"), Pattern(100));
        }
    }
}

TEST(CompoundReader, ReadsFilesWith4096ByteSectors)
{
    TempFolder dir;
    const std::string small = Pattern(3000, 2), large = Pattern(20000, 3);
    RawImage img = BuildRaw({{u"Small", small}, {u"Large", large}, {u"Empty", ""}}, 12);
    auto storage = OpenBytes(dir, img.bytes);
    ASSERT_TRUE(storage->IsOpen()) << storage->GetResult();
    EXPECT_EQ(ReadAll(storage.get(), L"Small"), small);
    EXPECT_EQ(ReadAll(storage.get(), L"Large"), large);
    EXPECT_EQ(ReadAll(storage.get(), L"Empty"), "");
    EXPECT_EQ(storage->Entries(L"/").size(), 3u);
}

// ---- lookups and listing -------------------------------------------------------------

TEST(CompoundReader, NamesWithControlCharacterPrefix)
{
    TempFolder dir;
    auto storage = OpenBytes(dir, BuildRaw({{u"\x05SummaryInformation", "si"}, {u"WordDocument", "wd"}}).bytes);
    ASSERT_TRUE(storage->IsOpen());
    EXPECT_EQ(ReadAll(storage.get(), L"SummaryInformation"), "si");
    EXPECT_TRUE(storage->Exists(L"/SummaryInformation"));
    const auto plain = storage->Entries(L"/");
    const auto prefixed = storage->EntriesWithPrefix(L"/");
    EXPECT_EQ(std::set<std::wstring>(plain.begin(), plain.end()),
              (std::set<std::wstring>{L"SummaryInformation", L"WordDocument"}));
    EXPECT_EQ(std::set<std::wstring>(prefixed.begin(), prefixed.end()),
              (std::set<std::wstring>{std::wstring(1, wchar_t(5)) + L"SummaryInformation", L"WordDocument"}));
}

TEST(CompoundReader, LookupRules)
{
    TempFolder dir;
    auto storage = OpenBytes(dir, BuildRaw({{u"WordDocument", "wd"}, {u"1Table", "t"}}).bytes);
    ASSERT_TRUE(storage->IsOpen());
    struct
    {
        const wchar_t* path;
        bool exists;
        bool isDir;
    } cases[] = {
        {L"WordDocument", true, false},
        {L"/WordDocument", true, false},
        {L"worddocument", false, false},
        {L"WORDDOCUMENT", false, false},
        {L"/", true, true},
        {L"", false, false},
        {L"WordDocument/x", false, false},
        {L"Missing", false, false},
        {L"//WordDocument", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(U8(c.path));
        EXPECT_EQ(storage->Exists(c.path), c.exists);
        EXPECT_EQ(storage->IsDirectory(c.path), c.isDir);
    }
    // A storage (the root) gives an empty stream object; so does a missing name.
    for (const wchar_t* path : {L"/", L"", L"Missing"})
    {
        auto stream = OpenStorageStream(storage.get(), path);
        EXPECT_TRUE(stream->Fail());
        EXPECT_EQ(stream->Size(), 0u);
        EXPECT_EQ(stream->Tell(), 0u);
        char c;
        EXPECT_EQ(ReadStorageStream(stream.get(), &c, 1), 0u);
    }
    EXPECT_TRUE(storage->Entries(L"WordDocument").empty());
    EXPECT_TRUE(storage->Entries(L"Missing").empty());
}

TEST(CompoundReader, FindsStreamsInTreesOrderedByAnotherRule)
{
    // Our name order puts "C" (0x43) before "b" (0x62); a writer that orders
    // names case-insensitively puts "b" first. The tree search misses "C" in
    // such a tree; the in-order walk finds it.
    TempFolder dir;
    RawImage img = BuildRaw({{u"C", "upper"}, {u"b", "lower"}});  // entry 1 "C", entry 2 "b"
    Put32(img.bytes, img.EntryOffset(0) + 76, 2);
    Put32(img.bytes, img.EntryOffset(2) + 72, 1);
    Put32(img.bytes, img.EntryOffset(1) + 72, kNone);
    auto storage = OpenBytes(dir, img.bytes);
    ASSERT_TRUE(storage->IsOpen());
    EXPECT_EQ(ReadAll(storage.get(), L"C"), "upper");
    EXPECT_EQ(ReadAll(storage.get(), L"b"), "lower");
    EXPECT_TRUE(storage->Exists(L"C"));
    EXPECT_EQ(storage->Entries(L"/"), (std::vector<std::wstring>{L"b", L"C"}));
}

// ---- reading ---------------------------------------------------------------------

TEST(CompoundReader, ReadsAcrossTheMiniStreamCutoff)
{
    TempFolder dir;
    const std::string s4095 = Pattern(4095, 4), s4096 = Pattern(4096, 5), s4050 = Pattern(4050, 6);
    RawImage img = BuildRaw({{u"Mini", s4095}, {u"Regular", s4096}, {u"S4050", s4050}});
    // The mini stream and the regular sectors hold different bytes for each
    // stream, so a read from the wrong kind of sector shows.
    auto storage = OpenBytes(dir, img.bytes);
    ASSERT_TRUE(storage->IsOpen());
    EXPECT_EQ(ReadAll(storage.get(), L"Mini"), s4095);
    EXPECT_EQ(ReadAll(storage.get(), L"Regular"), s4096);

    auto stream = OpenStorageStream(storage.get(), L"S4050");
    stream->Seek(4000);
    std::vector<char> buf(100);
    EXPECT_EQ(ReadStorageStream(stream.get(), buf.data(), 100), 50u);
    EXPECT_EQ(std::string(buf.data(), 50), s4050.substr(4000));
    EXPECT_EQ(stream->Tell(), 4050u);
    EXPECT_EQ(ReadStorageStream(stream.get(), buf.data(), 100), 0u);
    stream->Seek(1u << 30);  // any position is accepted
    EXPECT_EQ(ReadStorageStream(stream.get(), buf.data(), 100), 0u);
    stream->Seek(63);  // a read that starts inside a mini sector
    EXPECT_EQ(ReadStorageStream(stream.get(), buf.data(), 3), 3u);
    EXPECT_EQ(std::string(buf.data(), 3), s4050.substr(63, 3));
    EXPECT_EQ(ReadStorageStream(stream.get(), nullptr, 3), 0u);
    EXPECT_EQ(ReadStorageStream(stream.get(), buf.data(), 0), 0u);
}

// ---- damaged files ---------------------------------------------------------------------

TEST(CompoundDamaged, BrokenStructuresEndWithAnErrorOrAShortRead)
{
    TempFolder dir;
    const std::string big = Pattern(6000, 7);
    const RawImage base = BuildRaw({{u"Big", big}, {u"Small", "small data"}, {u"Third", "3"}});
    const uint32_t bigStart = base.streamStart[0];  // sorted: Big, Small, Third

    struct Case
    {
        const char* what;
        std::function<void(RawImage&)> damage;
        bool opens;
        std::string bigExpected;  // what reading "Big" gives when the file opens
    };
    const std::vector<Case> cases = {
        {"directory chain loops", [](RawImage& i) { Put32(i.bytes, i.FatOffset(i.dirSector), i.dirSector); }, false,
         ""},
        {"mini FAT chain loops",
         [](RawImage& i)
         {
             const uint32_t mf = Get32(i.bytes, 60);
             Put32(i.bytes, i.FatOffset(mf), mf);
         },
         false, ""},
        {"stream chain loops back to its start",
         [&](RawImage& i) { Put32(i.bytes, i.FatOffset(bigStart + 1), bigStart); }, true, big.substr(0, 1024)},
        {"stream chain points past the FAT", [&](RawImage& i) { Put32(i.bytes, i.FatOffset(bigStart), 90000); }, true,
         big.substr(0, 512)},
        {"stream starts past the FAT", [](RawImage& i) { Put32(i.bytes, i.EntryOffset(1) + 116, 77777); }, true, ""},
        {"stream states 4 GB", [](RawImage& i) { Put32(i.bytes, i.EntryOffset(1) + 120, 0xFFFFFFF0); }, true,
         std::string()},
        {"file cut inside the stream", [](RawImage& i) { i.bytes.erase(i.bytes.end() - 1000, i.bytes.end()); }, true,
         std::string()},
        {"sibling loop", [](RawImage& i) { Put32(i.bytes, i.EntryOffset(3) + 72, 1); }, true, big},
        {"child points at itself", [](RawImage& i) { Put32(i.bytes, i.EntryOffset(0) + 76, 0); }, true, ""},
        {"child index past the directory", [](RawImage& i) { Put32(i.bytes, i.EntryOffset(0) + 76, 4000); }, true, ""},
        {"name length 0xFFFF", [](RawImage& i) { Put16(i.bytes, i.EntryOffset(2) + 64, 0xFFFF); }, true, big},
        {"name length odd", [](RawImage& i) { Put16(i.bytes, i.EntryOffset(2) + 64, 3); }, true, big},
        {"unknown entry type", [](RawImage& i) { i.bytes[i.EntryOffset(1) + 66] = 9; }, true, ""},
        {"root's mini stream start loops",
         [](RawImage& i)
         {
             const uint32_t ms = Get32(i.bytes, i.EntryOffset(0) + 116);
             Put32(i.bytes, i.FatOffset(ms), ms);
         },
         false, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        RawImage img = base;
        c.damage(img);
        auto storage = OpenBytes(dir, img.bytes);
        EXPECT_EQ(storage->IsOpen(), c.opens) << storage->GetResult();
        if (!storage->IsOpen())
        {
            EXPECT_EQ(storage->GetResult(), CompoundStorage::kResultInvalid);
            continue;
        }
        std::vector<std::wstring> all;
        Walk(*storage, L"", 0, all);
        const std::string got = ReadAll(storage.get(), L"Big");
        if (std::string(c.what) == "stream states 4 GB")
        {
            // the size is cut to what the chain holds
            EXPECT_EQ(got.size(), 12u * 512);
            EXPECT_EQ(got.substr(0, big.size()), big);
        }
        else if (std::string(c.what) == "file cut inside the stream")
            EXPECT_EQ(got, big.substr(0, got.size()));
        else
            EXPECT_EQ(got, c.bigExpected);
    }
}

// The whole stream at once (the legacy readers' view of a stream): a sector
// the file does not hold reads as zeros and the sectors after it still read,
// where reading the stream in order stops at the missing sector.
TEST(CompoundDamaged, WholeStreamReadsMissingSectorsAsZeros)
{
    TempFolder dir;
    const std::string big = Pattern(6000, 3);
    RawImage img = BuildRaw({{u"Big", big}, {u"Small", "small"}});
    const uint32_t bigStart = img.streamStart[0];
    const uint32_t fileSectors = static_cast<uint32_t>(img.bytes.size() / 512 - 1);
    // The second sector of "Big" becomes one past the end of the file, whose
    // FAT entry leads back to the third.
    Put32(img.bytes, img.FatOffset(bigStart), fileSectors + 5);
    Put32(img.bytes, img.FatOffset(fileSectors + 5), bigStart + 2);
    auto storage = OpenBytes(dir, img.bytes);
    ASSERT_TRUE(storage->IsOpen());
    auto stream = OpenStorageStream(storage.get(), L"Big");
    EXPECT_EQ(ReadAll(storage.get(), L"Big"), big.substr(0, 512));
    stream->Seek(7);
    const auto whole = ReadWholeStorageStream(stream.get());
    ASSERT_TRUE(whole);
    ASSERT_EQ(whole->size(), big.size());
    std::string expected = big;
    std::fill(expected.begin() + 512, expected.begin() + 1024, '\0');
    EXPECT_EQ(std::string(whole->begin(), whole->end()), expected);
    EXPECT_EQ(stream->Tell(), 7u);
    EXPECT_EQ(ReadWholeStorageStream(stream.get()), whole);  // read once, kept
    EXPECT_EQ(ReadWholeStorageStream(OpenStorageStream(storage.get(), L"Missing").get()), nullptr);

    // A stream that claims far more than its chain reaches through sectors
    // the file does not hold gets a block no larger than the file.
    RawImage far = BuildRaw({{u"Big", big}});
    const uint32_t farStart = far.streamStart[0];
    const uint32_t farSectors = static_cast<uint32_t>(far.bytes.size() / 512 - 1);
    Put32(far.bytes, far.FatOffset(farStart + 11), farSectors);
    for (uint32_t k = farSectors; k < 127; ++k)
        Put32(far.bytes, far.FatOffset(k), k + 1);
    Put32(far.bytes, far.EntryOffset(1) + 120, 0xFFFFFFF0);
    auto farStorage = OpenBytes(dir, far.bytes, "far.cfb");
    ASSERT_TRUE(farStorage->IsOpen());
    auto farStream = OpenStorageStream(farStorage.get(), L"Big");
    EXPECT_GT(farStream->Size(), far.bytes.size());
    const auto farWhole = ReadWholeStorageStream(farStream.get());
    ASSERT_TRUE(farWhole);
    EXPECT_EQ(farWhole->size(), far.bytes.size());
    EXPECT_EQ(std::string(farWhole->begin(), farWhole->begin() + 6000), big);
}

// The kept block follows writes through the stream.
TEST(CompoundReader, WholeStreamIsReadAgainAfterAWrite)
{
    TempFolder dir;
    auto storage = OpenCompoundStorage(W(dir.Native("w.cfb")));
    ASSERT_TRUE(storage->Open(true, true));
    auto stream = OpenStorageStream(storage.get(), L"S", true, 0);
    ASSERT_EQ(WriteStorageStream(stream.get(), "abc", 3), 3u);
    const auto first = ReadWholeStorageStream(stream.get());
    ASSERT_TRUE(first);
    EXPECT_EQ(std::string(first->begin(), first->end()), "abc");
    ASSERT_EQ(WriteStorageStream(stream.get(), "de", 2), 2u);
    const auto second = ReadWholeStorageStream(stream.get());
    EXPECT_EQ(std::string(second->begin(), second->end()), "abcde");
    EXPECT_EQ(std::string(first->begin(), first->end()), "abc");  // an earlier block stays as it was
}

TEST(CompoundDamaged, DifatChainLoopIsAnError)
{
    TempFolder dir;
    RawImage img = BuildRaw({{u"Data", "x"}});
    const uint32_t difat = static_cast<uint32_t>(img.bytes.size() / 512 - 1);
    img.bytes.resize(img.bytes.size() + 420 * 512, 0xFF);
    for (int i = 1; i < 109; ++i)
        Put32(img.bytes, 76 + i * 4, kFree);
    Put32(img.bytes, 44, 400);                               // FAT sectors: 109 in the header, the rest in the DIFAT
    Put32(img.bytes, 68, difat);                             // first DIFAT sector
    Put32(img.bytes, 72, 3);                                 // DIFAT sectors
    Put32(img.bytes, img.SectorOffset(difat) + 508, difat);  // next DIFAT sector: itself
    auto storage = OpenBytes(dir, img.bytes);
    EXPECT_FALSE(storage->IsOpen());
    EXPECT_EQ(storage->GetResult(), CompoundStorage::kResultInvalid);
}

// A mini FAT chain that runs on through a FAT of sectors the file does not
// hold: each chain link would add a whole table sector of entries (1024 with
// 4096-byte sectors), so a 450 KB file asked for some 450 MB. The chain now
// ends at the end of the file, and the mini stream inside the file still
// reads.
TEST(CompoundDamaged, MiniFatChainPastTheFileEndAllocatesNothing)
{
    constexpr uint32_t ss = 4096, per = ss / 4, fatSectors = 109;
    constexpr uint32_t dirSector = 109, miniFatSector = 110, miniStreamSector = 111;
    const std::string small = "small stream data";
    std::vector<uint8_t> b(static_cast<size_t>(miniStreamSector + 2) * ss, 0);
    auto at = [&](uint32_t sector) { return static_cast<size_t>(sector + 1) * ss; };
    const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    std::memcpy(b.data(), sig, 8);
    Put16(b, 24, 0x3E);
    Put16(b, 26, 4);
    Put16(b, 28, 0xFFFE);
    Put16(b, 30, 12);
    Put16(b, 32, 6);
    Put32(b, 40, 1);
    Put32(b, 44, fatSectors);
    Put32(b, 48, dirSector);
    Put32(b, 56, 4096);
    Put32(b, 60, miniFatSector);
    Put32(b, 64, 1);
    Put32(b, 68, kEnd);
    for (uint32_t i = 0; i < 109; ++i)
        Put32(b, 76 + i * 4, i);
    // FAT: the table sectors, the directory, the mini stream, and a mini FAT
    // chain from its one real sector through every remaining entry.
    const uint32_t entries = fatSectors * per;
    for (uint32_t i = 0; i < entries; ++i)
    {
        uint32_t v = i + 1 < entries ? i + 1 : kEnd;
        if (i < fatSectors)
            v = kFatSect;
        else if (i == dirSector || i == miniStreamSector)
            v = kEnd;
        else if (i == miniFatSector)
            v = miniStreamSector + 1;
        Put32(b, at(i / per) + (i % per) * 4, v);
    }
    for (uint32_t i = 0; i < per; ++i)
        Put32(b, at(miniFatSector) + i * 4, i == 0 ? kEnd : kFree);
    std::memcpy(b.data() + at(miniStreamSector), small.data(), small.size());
    auto entry =
        [&](uint32_t index, const std::u16string& name, uint8_t type, uint32_t child, uint32_t start, uint32_t size)
    {
        const size_t o = at(dirSector) + index * 128;
        for (size_t k = 0; k < name.size(); ++k)
            Put16(b, o + k * 2, name[k]);
        Put16(b, o + 64, static_cast<uint16_t>((name.size() + 1) * 2));
        b[o + 66] = type;
        Put32(b, o + 68, kNone);
        Put32(b, o + 72, kNone);
        Put32(b, o + 76, child);
        Put32(b, o + 116, start);
        Put32(b, o + 120, size);
    };
    entry(0, u"Root Entry", 5, 1, miniStreamSector, 64);
    entry(1, u"Small", 2, kNone, 0, static_cast<uint32_t>(small.size()));
    for (uint32_t i = 2; i < ss / 128; ++i)
        entry(i, u"", 0, kNone, 0, 0);

    TempFolder dir;
    struct rusage before
    {
    };
    getrusage(RUSAGE_SELF, &before);
    auto storage = OpenBytes(dir, b);
    ASSERT_TRUE(storage->IsOpen()) << storage->GetResult();
    EXPECT_EQ(ReadAll(storage.get(), L"Small"), small);
    storage->Close();
    struct rusage after
    {
    };
    getrusage(RUSAGE_SELF, &after);
    // Peak resident size in KB; the old table alone took 450 MB.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 100L * 1024);
}

// Random damage to the tables and directory of real files: every outcome is
// allowed except a crash, a hang or a runaway allocation (the sanitizer build
// runs this too).
TEST(CompoundDamaged, RandomlyDamagedCorpusFilesNeverCrash)
{
    TX_SKIP_WITHOUT_CORPUS();
    TempFolder dir;
    const std::vector<std::string> sources = {"poi/xls/SquareMacro.xls", "poi/doc/Bug50936_3.doc",
                                              "poi/ppt/bug56240.ppt", "crypto/inputs/plain.xls"};
    std::mt19937 rng(12345);
    const auto start = std::chrono::steady_clock::now();
    size_t openedCount = 0, rounds = 0;
    for (const auto& rel : sources)
    {
        const std::vector<uint8_t> original = ReadBytes(CorpusDir() + "/" + rel);
        ASSERT_GT(original.size(), 1024u) << rel;
        // the bytes a reader relies on: the header, the FAT and the directory
        auto storage = OpenCompoundStorage(W(CorpusDir() + "/" + rel));
        ASSERT_TRUE(storage->Open(false, false));
        const uint32_t firstDir = Get32(original, 48);
        const uint32_t fat0 = Get32(original, 76);
        for (int round = 0; round < 300; ++round, ++rounds)
        {
            std::vector<uint8_t> bytes = original;
            const int edits = 1 + static_cast<int>(rng() % 8);
            for (int e = 0; e < edits; ++e)
            {
                size_t at = 0;
                switch (rng() % 3)
                {
                    case 0: at = rng() % 512; break;
                    case 1: at = (static_cast<size_t>(fat0) + 1) * 512 + rng() % 512; break;
                    default: at = (static_cast<size_t>(firstDir) + 1) * 512 + rng() % 1024; break;
                }
                if (at < bytes.size()) bytes[at] = static_cast<uint8_t>(rng() % 3 == 0 ? 0xFF : rng());
            }
            if (rng() % 10 == 0) bytes.resize(rng() % bytes.size());
            auto damaged = OpenBytes(dir, bytes, "fuzz.cfb");
            if (!damaged->IsOpen()) continue;
            ++openedCount;
            std::vector<std::wstring> all;
            Walk(*damaged, L"", 0, all);
        }
    }
    EXPECT_GT(openedCount, rounds / 10);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 60.0);
}
