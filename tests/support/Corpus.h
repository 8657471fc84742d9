#pragma once
// The shared test corpus of public office documents, read in place. Its
// folder is $TX_CORPUS_DIR, else the one the build was configured with. A
// clone of the tree elsewhere may not have it: a test that needs it starts
// with TX_SKIP_WITHOUT_CORPUS(), which skips the test and says why.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace txtest
{
    std::string CorpusDir();
    // True when the corpus folder is there.
    bool HaveCorpus();
    // Why a test that needs the corpus is skipped.
    std::string NoCorpusMessage();

    // A file of the corpus (relative to its folder), as a native and as a
    // wide path.
    std::string CorpusFile(const std::string& relative);
    std::wstring CorpusPath(const std::string& relative);

    // Every regular file under a folder, sorted (stable failure output).
    std::vector<std::filesystem::path> FilesUnder(const std::string& folder);

    // Damaged or fuzzer-made files of the corpus, told by their names. (Files
    // named after bug reports are ordinary documents and are not among them.)
    bool LooksDamaged(const std::filesystem::path& file);
}

#define TX_SKIP_WITHOUT_CORPUS()                                                                                       \
    do                                                                                                                 \
    {                                                                                                                  \
        if (!::txtest::HaveCorpus()) GTEST_SKIP() << ::txtest::NoCorpusMessage();                                      \
    } while (0)
