// trandox on password-protected packages: encrypted DOCX, XLSX and PPTX to
// their plain package (parameters-file form), the password exit codes and
// the "origin" copy, and targets saved with a password, checked with an
// independent decryptor (which the setup installs).
#include "platform/bedrock/Directory.h"
#include "tests/integration/trandox_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace trandoxtest;

namespace
{
    const wchar_t* const kPassword = L"Password1234_";
    const char* const kIndependentTool = "/usr/bin/msoffcrypto-tool";

    bool Contains(const std::vector<unsigned char>& data, const std::string& text)
    {
        return std::search(data.begin(), data.end(), text.begin(), text.end()) != data.end();
    }

    // One task of the parameters file.
    struct Task
    {
        std::wstring from;
        std::wstring to;
        int formatFrom = 0;
        int formatTo = 0;
        const wchar_t* password = nullptr;
        const wchar_t* savePassword = nullptr;
        std::wstring tempDir;
        bool dontSaveAdditional = false;
    };

    class TrandoxCrypto : public TrandoxTest
    {
    protected:
        // Runs trandox on a parameters file for the task; its exit code.
        int Run(const Task& t, const std::vector<std::wstring>& environment = {})
        {
            std::wstring xml = L"<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert>";
            xml += L"<m_sFileFrom>" + t.from + L"</m_sFileFrom><m_sFileTo>" + t.to + L"</m_sFileTo>";
            xml += L"<m_nFormatFrom>" + std::to_wstring(t.formatFrom) + L"</m_nFormatFrom>";
            xml += L"<m_nFormatTo>" + std::to_wstring(t.formatTo) + L"</m_nFormatTo>";
            if (t.password) xml += L"<m_sPassword>" + std::wstring(t.password) + L"</m_sPassword>";
            if (t.savePassword) xml += L"<m_sSavePassword>" + std::wstring(t.savePassword) + L"</m_sSavePassword>";
            if (!t.tempDir.empty()) xml += L"<m_sTempDir>" + t.tempDir + L"</m_sTempDir>";
            if (t.dontSaveAdditional) xml += L"<m_bDontSaveAdditional>true</m_bDontSaveAdditional>";
            xml += L"</TaskQueueDataConvert>";
            const std::wstring params = Path(L"params.xml");
            EXPECT_TRUE(NSFile::CFileBinary::SaveToFile(params, xml));

            const Output o = RunTrandox({params}, environment);
            m_stderr = o.err;
            EXPECT_TRUE(NSFile::CFileBinary::Remove(params));
            return o.exitCode;
        }

        std::string m_stderr;
    };
}

TEST_F(TrandoxCrypto, EncryptedCorpusPackagesToTheirPlainPackage)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* source;
        int formatTo;
        const wchar_t* target;
        const char* plain;
    };
    const Case cases[] = {
        {"crypto/inputs/example_password.docx", 65, L"a.docx", "crypto/outputs/example.docx"},
        {"crypto/inputs/example_password.xlsx", 257, L"b.xlsx", "crypto/outputs/example.xlsx"},
        {"crypto/inputs/ecma376standard_password.docx", 65, L"c.docx",
         "crypto/outputs/ecma376standard_password_plain.docx"},
    };
    for (const Case& c : cases)
    {
        Task t;
        t.from = CorpusPath(c.source);
        t.to = Path(c.target);
        t.formatFrom = 2050;
        t.formatTo = c.formatTo;
        t.password = kPassword;
        ASSERT_EQ(Run(t), 0) << c.source << ": " << m_stderr;
        txtest::ExpectSameEntries(Path(c.target), CorpusPath(c.plain), m_folder);
    }
}

TEST_F(TrandoxCrypto, PasswordFailuresLeaveNoTarget)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* source;
        const wchar_t* password;
        bool dontSaveAdditional;
        int exitCode;
        const wchar_t* origin;  // kept copy of the source, or null
    };
    const Case cases[] = {
        {"crypto/inputs/example_password.docx", nullptr, false, 90, L"origin.docx"},
        {"crypto/inputs/example_password.xlsx", nullptr, false, 90, L"origin.xlsx"},
        {"crypto/inputs/example_password.docx", nullptr, true, 90, nullptr},
        {"crypto/inputs/example_password.docx", L"Password1234", false, 91, nullptr},
        {"crypto/inputs/ecma376standard_password.docx", L"nope", false, 91, nullptr},
    };
    for (const Case& c : cases)
    {
        Task t;
        t.from = CorpusPath(c.source);
        t.to = Path(L"out.docx");
        t.formatFrom = 2050;
        t.formatTo = 65;
        t.password = c.password;
        t.dontSaveAdditional = c.dontSaveAdditional;
        EXPECT_EQ(Run(t), c.exitCode) << c.source;
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
        if (c.origin)
        {
            EXPECT_EQ(ReadBytes(Path(c.origin)), ReadBytes(t.from)) << c.source;
        }
        const std::vector<std::wstring> left = NSDirectory::GetFiles(m_root);
        EXPECT_EQ(left.size(), c.origin ? 1u : 0u) << c.source;
        EXPECT_TRUE(NSDirectory::GetDirectories(m_root).empty());
        for (const std::wstring& f : left)
            EXPECT_TRUE(NSFile::CFileBinary::Remove(f));
        EXPECT_EQ(m_stderr.find("Password1234"), std::string::npos) << "the password is never printed";
    }
}

// There is no encrypted presentation in the corpus: the program makes one
// with a save password and opens it again.
TEST_F(TrandoxCrypto, PresentationThroughAnEncryptedContainer)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring deck = CorpusPath("pandoc/pptx/reference.pptx");
    Task save;
    save.from = deck;
    save.to = Path(L"locked.pptx");
    save.formatFrom = 129;
    save.formatTo = 129;
    save.savePassword = kPassword;
    ASSERT_EQ(Run(save), 0) << m_stderr;
    EXPECT_TRUE(EntryBytes(Path(L"locked.pptx"), L"[Content_Types].xml").empty());

    Task open;
    open.from = Path(L"locked.pptx");
    open.to = Path(L"open.pptx");
    open.formatFrom = 2050;
    open.formatTo = 129;
    EXPECT_EQ(Run(open), 90);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"origin.pptx")));
    open.password = L"wrong";
    EXPECT_EQ(Run(open), 91);
    open.password = kPassword;
    ASSERT_EQ(Run(open), 0) << m_stderr;
    txtest::ExpectSameEntries(Path(L"open.pptx"), deck, m_folder);
}

TEST_F(TrandoxCrypto, SavePasswordTargetOpensWithAnIndependentDecryptor)
{
    TX_SKIP_WITHOUT_CORPUS();
    ASSERT_TRUE(NSFile::CFileBinary::Exists(NSFile::PathFromNative(kIndependentTool)))
        << kIndependentTool << " is not installed: setup.sh installs python3-msoffcrypto-tool";
    struct Case
    {
        const char* source;
        int format;
        const wchar_t* target;
    };
    const Case cases[] = {
        {"pandoc/docx/lists.docx", 65, L"a.docx"},
        {"crypto/outputs/example.xlsx", 257, L"b.xlsx"},
    };
    for (const Case& c : cases)
    {
        const std::wstring work = Path(std::wstring(L"work_") + c.target);
        ASSERT_TRUE(NSDirectory::CreateDirectory(work));
        Task t;
        t.from = CorpusPath(c.source);
        t.to = Path(c.target);
        t.formatFrom = c.format;
        t.formatTo = c.format;
        t.savePassword = L"s\x00e4ve pass";
        t.tempDir = work;
        ASSERT_EQ(Run(t), 0) << m_stderr;
        const std::wstring plain = Path(L"plain.zip");
        const int tool = NSProcess::RunAndWait(NSFile::PathFromNative(kIndependentTool),
                                               {L"-p", t.savePassword, t.to, plain}, 60000);
        ASSERT_EQ(tool, 0);
        // The container holds exactly the package the same task writes
        // without a save password (packing is reproducible), and the packed
        // intermediate did not stay in the given working folder.
        EXPECT_TRUE(NSDirectory::GetFiles(work, true).empty() && NSDirectory::GetDirectories(work).empty());
        Task open = t;
        open.savePassword = nullptr;
        open.to = Path(std::wstring(L"open_") + c.target);
        ASSERT_EQ(Run(open), 0) << m_stderr;
        EXPECT_EQ(ReadBytes(plain), ReadBytes(open.to)) << c.source;
        txtest::ExpectSameEntries(plain, t.from, m_folder);
        EXPECT_TRUE(NSFile::CFileBinary::Remove(plain));
    }
}

TEST_F(TrandoxCrypto, WeakMethodWritesStandardEncryption)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring source = CorpusPath("pandoc/docx/lists.docx");
    const std::string agileDescriptor = "http://schemas.microsoft.com/office/2006/encryption";
    Task t;
    t.from = source;
    t.to = Path(L"weak.docx");
    t.formatFrom = 65;
    t.formatTo = 65;
    t.savePassword = kPassword;
    ASSERT_EQ(Run(t, {L"METHOD_CRYPT=Weak"}), 0) << m_stderr;
    EXPECT_FALSE(Contains(ReadBytes(Path(L"weak.docx")), agileDescriptor));

    t.to = Path(L"agile.docx");
    ASSERT_EQ(Run(t, {L"METHOD_CRYPT=weak"}), 0) << m_stderr;  // only "Weak" asks for it
    EXPECT_TRUE(Contains(ReadBytes(Path(L"agile.docx")), agileDescriptor));

    // Round trip through the program's own decryptor (the weak method's cipher
    // is one the independent decryptor does not read).
    Task back;
    back.from = Path(L"weak.docx");
    back.to = Path(L"back.docx");
    back.formatFrom = 2050;
    back.formatTo = 65;
    back.password = kPassword;
    ASSERT_EQ(Run(back), 0) << m_stderr;
    txtest::ExpectSameEntries(Path(L"back.docx"), source, m_folder);
}

TEST_F(TrandoxCrypto, EncryptedSourceToAVariant)
{
    TX_SKIP_WITHOUT_CORPUS();
    // The declared DOCX is found to be a container and decrypted first.
    Task t;
    t.from = CorpusPath("crypto/inputs/example_password.docx");
    t.to = Path(L"t.dotx");
    t.formatFrom = 65;
    t.formatTo = 76;
    t.password = kPassword;
    ASSERT_EQ(Run(t), 0) << m_stderr;
    EXPECT_NE(EntryBytes(Path(L"t.dotx"), L"[Content_Types].xml").find("wordprocessingml.template.main+xml"),
              std::string::npos);
    EXPECT_EQ(EntryBytes(Path(L"t.dotx"), L"word/document.xml"),
              EntryBytes(CorpusPath("crypto/outputs/example.docx"), L"word/document.xml"));

    // And protected again on the way out.
    t.to = Path(L"t2.dotx");
    t.savePassword = L"other";
    ASSERT_EQ(Run(t), 0) << m_stderr;
    EXPECT_TRUE(EntryBytes(Path(L"t2.dotx"), L"[Content_Types].xml").empty());
    Task back;
    back.from = Path(L"t2.dotx");
    back.to = Path(L"t3.dotx");
    back.formatFrom = 2050;
    back.formatTo = 76;
    back.password = L"other";
    ASSERT_EQ(Run(back), 0) << m_stderr;
    txtest::ExpectSameEntries(Path(L"t3.dotx"), Path(L"t.dotx"), m_folder);
}
