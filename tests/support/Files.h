#pragma once
// Reading and writing whole files in tests, by native or wide path. These
// stand apart from the code under test (plain streams), so a fault there
// cannot hide itself.
#include <string>
#include <string_view>
#include <vector>

namespace txtest
{
    // The bytes of a file; empty when it cannot be read.
    std::string ReadFile(const std::string& path);
    std::string ReadFile(const std::wstring& path);
    std::vector<unsigned char> ReadBytes(const std::string& path);
    std::vector<unsigned char> ReadBytes(const std::wstring& path);

    // Writes the bytes (replacing the file), making missing parent folders;
    // false when anything fails.
    bool WriteFile(const std::string& path, std::string_view bytes);
    bool WriteFile(const std::wstring& path, std::string_view bytes);
    bool WriteFile(const std::string& path, const std::vector<unsigned char>& bytes);
    bool WriteFile(const std::wstring& path, const std::vector<unsigned char>& bytes);
}
