#include "tests/support/Corpus.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <system_error>

#include "platform/bedrock/File.h"

namespace txtest
{
    std::string CorpusDir()
    {
        const char* env = std::getenv("TX_CORPUS_DIR");
        return env && *env ? env : TX_CORPUS_DIR;
    }

    bool HaveCorpus()
    {
        std::error_code ec;
        return std::filesystem::is_directory(CorpusDir(), ec);
    }

    std::string NoCorpusMessage()
    {
        return "skipped: this test reads the shared test corpus, which is absent (no folder " + CorpusDir() +
               "; set TX_CORPUS_DIR to its folder)";
    }

    std::string CorpusFile(const std::string& relative) { return CorpusDir() + "/" + relative; }

    std::wstring CorpusPath(const std::string& relative) { return NSFile::PathFromNative(CorpusFile(relative)); }

    std::vector<std::filesystem::path> FilesUnder(const std::string& folder)
    {
        std::vector<std::filesystem::path> files;
        std::error_code ec;
        for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
            if (it->is_regular_file()) files.push_back(it->path());
        std::sort(files.begin(), files.end());
        return files;
    }

    bool LooksDamaged(const std::filesystem::path& file)
    {
        std::string name = file.filename().string();
        for (auto& c : name)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const char* mark : {"clusterfuzz", "fuzz", "crash", "corrupt", "damaged"})
            if (name.find(mark) != std::string::npos) return true;
        return false;
    }
}
