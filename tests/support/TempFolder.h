#pragma once
// A private temporary folder for one test: made with mkdtemp under $TMPDIR
// (else /tmp) and removed with everything in it when the object goes
// (symbolic links inside are removed, never followed).
#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace txtest
{
    class TempFolder
    {
    public:
        // The prefix starts the folder's name, so that a folder left behind
        // by a crash tells which tests made it.
        explicit TempFolder(const std::string& prefix = "txtest");
        ~TempFolder();
        TempFolder(const TempFolder&) = delete;
        TempFolder& operator=(const TempFolder&) = delete;

        // False when the folder could not be made (every path is then empty).
        bool Valid() const { return !m_native.empty(); }

        // The folder, and a name inside it, as the system names them.
        const std::string& Native() const { return m_native; }
        std::string Native(const std::string& name) const;
        // The same as wide paths (the form the code under test takes).
        std::wstring Path() const;
        std::wstring Path(const std::wstring& name) const;

        // Writes bytes to a file of the folder, making the folders on the
        // way; the file's path.
        std::wstring Write(const std::wstring& name, std::string_view bytes) const;
        // The bytes of a file of the folder; empty when it cannot be read.
        std::string Read(const std::wstring& name) const;
        // A subfolder, made with the folders on the way; its path.
        std::wstring Subfolder(const std::wstring& name) const;

    private:
        std::string m_native;
    };

    // A test with its own temporary folder, removed at the end of the test.
    class TempFolderTest : public ::testing::Test
    {
    protected:
        void SetUp() override { ASSERT_TRUE(m_folder.Valid()); }

        std::wstring Path(const std::wstring& name) const { return m_folder.Path(name); }
        // A subfolder, created.
        std::wstring Work(const std::wstring& name) const { return m_folder.Subfolder(name); }
        // Writes bytes to a file of the folder; its path.
        std::wstring Write(const std::wstring& name, std::string_view bytes) const
        {
            return m_folder.Write(name, bytes);
        }

        TempFolder m_folder;
        // The folder's own path.
        const std::wstring m_root = m_folder.Path();
    };
}
