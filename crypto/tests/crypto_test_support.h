#pragma once
// Helpers shared by the document-encryption tests.
#include <string>

#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace crypto_test
{
    // A file of the corpus's encrypted documents and their plain forms.
    inline std::string CryptoCorpusFile(const std::string& relative)
    {
        return txtest::CorpusFile("crypto/" + relative);
    }

    inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    using txtest::ReadBytes;
    using txtest::TempFolder;
}
