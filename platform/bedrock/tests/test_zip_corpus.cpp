// Every package of the shared corpus: valid archives unpack, repack and
// unpack again to the same files; everything else fails cleanly.
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/ZipEntryName.h"
#include "tests/support/Corpus.h"
#include "zip_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace ZipTest;

namespace
{
    const std::set<std::string> kPackageExtensions = {
        ".docx", ".docm", ".dotx", ".dotm", ".xlsx", ".xlsm", ".xltx", ".xltm", ".xlsb", ".pptx", ".pptm", ".potx",
        ".potm", ".ppsx", ".ppsm", ".odt",  ".ods",  ".odp",  ".ott",  ".ots",  ".otp",  ".epub", ".vsdx"};

    // Files that open as ZIP archives but cannot be unpacked, with the reason.
    // (Files that do not open as archives at all need no entry: the sweep
    // computes that set itself.)
    const std::map<std::string, std::string> kUnpackFailures = {
        {"OPCCompliance_DerivedPartNameFAIL.docx", "holds both a file word/document.xml and a folder of that name"},
        {"clusterfuzz-testcase-minimized-POIXWPFFuzzer-6733884933668864.docx",
         "fuzzed: damaged entry data (CRC/inflate error)"},
        {"clusterfuzz-testcase-minimized-POIXSSFFuzzer-5937385319563264.xlsx",
         "fuzzed: damaged entry data (CRC/inflate error)"},
    };

    std::string Lower(std::string s)
    {
        for (char& c : s)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return s;
    }

    struct Outcome
    {
        std::string file;
        std::string problem;  // empty when the file behaved as required
        bool archive = false;
        bool unpacked = false;
    };

    // Each non-folder entry of the archive must be on disk with the size its
    // directory records (libzip has checked the CRC while unpacking).
    std::string CheckAgainstDirectory(const std::string& archivePath, const std::string& folder)
    {
        int error = 0;
        zip_t* archive = zip_open(archivePath.c_str(), ZIP_RDONLY, &error);
        if (!archive) return "cannot reopen";
        std::string problem;
        std::set<std::string> seen;
        const zip_int64_t n = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < n && problem.empty(); ++i)
        {
            zip_stat_t st;
            zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &st);
            std::vector<std::string> parts;
            bool isFolder = false;
            if (!NSZip::SplitEntryName(st.name, parts, isFolder) || isFolder || parts.empty()) continue;
            std::string rel;
            for (const auto& p : parts)
                rel += (rel.empty() ? "" : "/") + p;
            if (!seen.insert(rel).second) continue;  // duplicate names: the last one wins on disk
            std::error_code ec;
            const auto size = fs::file_size(folder + "/" + rel, ec);
            if (ec || size != st.size) problem = "entry " + rel + " missing or of the wrong size";
        }
        zip_discard(archive);
        return problem;
    }

    Outcome Check(const std::string& file)
    {
        Outcome outcome{file, {}, false, false};
        const std::string name = fs::path(file).filename().string();
        txtest::TempFolder scratch;
        COfficeUtils utils;
        outcome.archive = utils.IsArchive(Wide(file)) == 0;
        const int unpacked = utils.ExtractToDirectory(Wide(file), scratch.Path(L"a"), nullptr, 0);
        const bool expectedFailure = kUnpackFailures.count(name) != 0;
        if (!outcome.archive)
        {
            if (unpacked == 0)
                outcome.problem = "not an archive, yet unpacked";
            else if (!Files(scratch.Native("a")).empty())
                outcome.problem = "failed unpacking left files";
            return outcome;
        }
        if (unpacked != 0)
        {
            if (!expectedFailure)
                outcome.problem = "archive failed to unpack: code " + std::to_string(unpacked);
            else if (!Files(scratch.Native("a")).empty())
                outcome.problem = "failed unpacking left files";
            return outcome;
        }
        if (expectedFailure)
        {
            outcome.problem = "listed as failing but unpacked: update the exception list";
            return outcome;
        }
        outcome.unpacked = true;
        outcome.problem = CheckAgainstDirectory(file, scratch.Native("a"));
        if (!outcome.problem.empty()) return outcome;
        if (utils.CompressFileOrDirectory(scratch.Path(L"a"), scratch.Path(L"b.zip"), true, 8, -1, false) != 0)
            outcome.problem = "repacking failed";
        else if (utils.ExtractToDirectory(scratch.Path(L"b.zip"), scratch.Path(L"c"), nullptr, 0) != 0)
            outcome.problem = "repacked archive failed to unpack";
        else if (Tree(scratch.Native("a")) != Tree(scratch.Native("c")))
            outcome.problem = "round trip changed the files";
        return outcome;
    }
}

TEST(ZipCorpus, PackagesRoundTripOrFailCleanly)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::vector<std::string> files;
    for (const fs::path& file : txtest::FilesUnder(txtest::CorpusDir()))
        if (kPackageExtensions.count(Lower(file.extension().string()))) files.push_back(file.string());
    ASSERT_FALSE(files.empty());

    std::vector<Outcome> outcomes(files.size());
    std::atomic<size_t> next{0};
    const unsigned workers = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    std::vector<std::thread> pool;
    for (unsigned w = 0; w < workers; ++w)
        pool.emplace_back(
            [&]
            {
                for (size_t i; (i = next++) < files.size();)
                    outcomes[i] = Check(files[i]);
            });
    for (auto& t : pool)
        t.join();

    size_t roundTrips = 0;
    std::set<std::string> rejected;
    for (const Outcome& o : outcomes)
    {
        EXPECT_TRUE(o.problem.empty()) << o.file << ": " << o.problem;
        if (o.unpacked) ++roundTrips;
        if (!o.archive) rejected.insert(fs::path(o.file).filename().string());
    }
    // The sweep must have real work in it, and the encrypted containers (OLE
    // files named like packages) must be among the rejected files.
    EXPECT_GT(roundTrips, 300u);
    for (const char* encrypted : {"example_password.docx", "example_password.xlsx", "ecma376standard_password.docx"})
        EXPECT_TRUE(rejected.count(encrypted)) << encrypted;
    std::string list;
    for (const auto& r : rejected)
        list += " " + r;
    std::printf("[ZipCorpus] %zu files, %zu round trips, %zu not archives:%s\n", files.size(), roundTrips,
                rejected.size(), list.c_str());
}
