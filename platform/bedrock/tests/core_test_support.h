#pragma once
// A private scratch folder per test, made with mkdtemp in the build folder and
// removed afterwards (std::filesystem::remove_all does not follow links).
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bedrock/File.h"

namespace core_test
{
    class ScratchFolder
    {
    public:
        ScratchFolder()
        {
            std::string pattern = std::string(TX_BINARY_DIR) + "/core_scratch_XXXXXX";
            if (::mkdtemp(pattern.data())) m_native = pattern;
        }
        ~ScratchFolder()
        {
            std::error_code ec;
            if (!m_native.empty()) std::filesystem::remove_all(m_native, ec);
        }
        ScratchFolder(const ScratchFolder&) = delete;
        ScratchFolder& operator=(const ScratchFolder&) = delete;

        bool Valid() const { return !m_native.empty(); }
        const std::string& Native() const { return m_native; }
        std::wstring Path() const { return NSFile::PathFromNative(m_native); }
        std::wstring Path(const std::wstring& name) const { return Path() + L"/" + name; }
        std::string NativePath(const std::string& name) const { return m_native + "/" + name; }

    private:
        std::string m_native;
    };
}
