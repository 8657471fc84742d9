#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "platform/bedrock/File.h"
#include "tests/support/Files.h"

namespace txtest
{
    TempFolder::TempFolder(const std::string& prefix)
    {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp");
        if (pattern.size() > 1 && pattern.back() == '/') pattern.pop_back();
        pattern += "/" + prefix + "_XXXXXX";
        std::vector<char> name(pattern.begin(), pattern.end());
        name.push_back('\0');
        if (::mkdtemp(name.data())) m_native = name.data();
    }

    TempFolder::~TempFolder()
    {
        std::error_code ec;
        if (!m_native.empty()) std::filesystem::remove_all(m_native, ec);
    }

    std::string TempFolder::Native(const std::string& name) const { return m_native + "/" + name; }

    std::wstring TempFolder::Path() const { return NSFile::PathFromNative(m_native); }

    std::wstring TempFolder::Path(const std::wstring& name) const { return Path() + L"/" + name; }

    std::wstring TempFolder::Write(const std::wstring& name, std::string_view bytes) const
    {
        const std::wstring path = Path(name);
        EXPECT_TRUE(WriteFile(path, bytes)) << NSFile::PathToNative(path);
        return path;
    }

    std::string TempFolder::Read(const std::wstring& name) const { return ReadFile(Path(name)); }

    std::wstring TempFolder::Subfolder(const std::wstring& name) const
    {
        const std::wstring path = Path(name);
        std::error_code ec;
        std::filesystem::create_directories(NSFile::PathToNative(path), ec);
        EXPECT_FALSE(ec) << NSFile::PathToNative(path) << ": " << ec.message();
        return path;
    }
}
