#pragma once
// Helpers shared by the document-encryption tests.
#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

namespace crypto_test
{
    inline std::string CorpusPath(const std::string& relative)
    {
        return std::string(TX_CORPUS_DIR) + "/crypto/" + relative;
    }

    inline std::wstring Wide(const std::string& s) { return std::wstring(s.begin(), s.end()); }

    inline std::vector<unsigned char> ReadFileBytes(const std::string& path)
    {
        std::vector<unsigned char> out;
        FILE* f = std::fopen(path.c_str(), "rb");
        if (!f) return out;
        unsigned char buf[65536];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
            out.insert(out.end(), buf, buf + n);
        std::fclose(f);
        return out;
    }

    inline bool WriteFileBytes(const std::string& path, const std::vector<unsigned char>& data)
    {
        FILE* f = std::fopen(path.c_str(), "wb");
        if (!f) return false;
        const bool ok = data.empty() || std::fwrite(data.data(), 1, data.size(), f) == data.size();
        return std::fclose(f) == 0 && ok;
    }

    // A private temporary folder removed with its files when the object goes.
    class TempDir
    {
    public:
        TempDir()
        {
            const char* base = std::getenv("TMPDIR");
            std::string templ = std::string(base && *base ? base : "/tmp") + "/crypto_test_XXXXXX";
            std::vector<char> buf(templ.begin(), templ.end());
            buf.push_back('\0');
            if (mkdtemp(buf.data())) m_path = buf.data();
        }
        ~TempDir()
        {
            if (m_path.empty()) return;
            for (const auto& f : m_files)
                std::remove(f.c_str());
            rmdir(m_path.c_str());
        }
        std::string File(const std::string& name)
        {
            m_files.push_back(m_path + "/" + name);
            return m_files.back();
        }
        const std::string& Path() const { return m_path; }

    private:
        std::string m_path;
        std::vector<std::string> m_files;
    };
}
