#include "tests/support/Files.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "platform/bedrock/File.h"

namespace txtest
{
    std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::string ReadFile(const std::wstring& path) { return ReadFile(NSFile::PathToNative(path)); }

    std::vector<unsigned char> ReadBytes(const std::string& path)
    {
        const std::string bytes = ReadFile(path);
        return std::vector<unsigned char>(bytes.begin(), bytes.end());
    }

    std::vector<unsigned char> ReadBytes(const std::wstring& path) { return ReadBytes(NSFile::PathToNative(path)); }

    bool WriteFile(const std::string& path, std::string_view bytes)
    {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        std::error_code ec;
        if (!parent.empty()) std::filesystem::create_directories(parent, ec);
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.close();
        return static_cast<bool>(out);
    }

    bool WriteFile(const std::wstring& path, std::string_view bytes)
    {
        return WriteFile(NSFile::PathToNative(path), bytes);
    }

    bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes)
    {
        return WriteFile(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }

    bool WriteFile(const std::wstring& path, const std::vector<unsigned char>& bytes)
    {
        return WriteFile(NSFile::PathToNative(path), bytes);
    }
}
