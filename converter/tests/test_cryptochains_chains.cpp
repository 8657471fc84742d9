// Encrypted containers: the decrypt step before the direction's chain, with
// the task's password, the password result codes and the "origin" copy, the
// family of the decrypted package, the default-password workbook, and the
// encrypted save of package targets.
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/CryptChains.h"
#include "converter/chains/FamilyChains.h"
#include "converter/tests/chain_test_support.h"
#include "crypto/EncryptionParameters.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Packages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace NSConverter;
using chaintest::Context;
using txtest::CorpusPath;

namespace
{
    const wchar_t* const kPassword = L"Password1234_";

    class CryptoChains : public txtest::TempFolderTest
    {
    protected:
        void SetUp() override
        {
            TempFolderTest::SetUp();
            NSLog::SetSink([](NSLog::ELevel, std::string_view m, void* user)
                           { static_cast<std::vector<std::string>*>(user)->emplace_back(m); },
                           &m_messages);
        }
        void TearDown() override
        {
            NSLog::SetSink(nullptr);
            TempFolderTest::TearDown();
        }

        // An encrypted container of a corpus package, protected by password.
        std::wstring MakeContainer(const char* package, const std::wstring& name, const std::wstring& password)
        {
            const std::wstring path = Path(name);
            EXPECT_EQ(CRYPT::EncryptOfficeFile(CorpusPath(package), path, password, L""),
                      CRYPT::EOfficeCryptResult::Ok);
            return path;
        }

        CTaskParams Task(const std::wstring& source, const std::wstring& target, int from, int to)
        {
            CTaskParams p;
            p.m_sFileFrom = source;
            p.m_sFileTo = target;
            p.m_nFormatFrom = from;
            p.m_nFormatTo = to;
            return p;
        }

        std::vector<std::string> m_messages;
    };
}

TEST_F(CryptoChains, DecryptPackageToFileCodes)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* source;
        const wchar_t* password;  // null: absent
        int32_t result;
        const char* plain;  // expected bytes, when decrypted
    };
    const Case cases[] = {
        {"crypto/inputs/example_password.docx", kPassword, RESULT_OK, "crypto/outputs/example.docx"},
        {"crypto/inputs/example_password.xlsx", kPassword, RESULT_OK, "crypto/outputs/example.xlsx"},
        {"crypto/inputs/ecma376standard_password.docx", kPassword, RESULT_OK,
         "crypto/outputs/ecma376standard_password_plain.docx"},
        {"crypto/inputs/example_password.docx", nullptr, RESULT_PASSWORD_MISSING, nullptr},
        {"crypto/inputs/example_password.docx", L"", RESULT_PASSWORD_MISSING, nullptr},
        {"crypto/inputs/example_password.docx", L"password1234_", RESULT_PASSWORD_WRONG, nullptr},
        {"crypto/inputs/ecma376standard_password.docx", L"x", RESULT_PASSWORD_WRONG, nullptr},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        if (c.password) p.m_sPassword = c.password;
        const std::wstring out = Path(L"uncrypt_file.oox");
        EXPECT_EQ(DecryptPackageToFile(CorpusPath(c.source), out, m_root, p), c.result) << c.source;
        if (c.plain)
        {
            EXPECT_EQ(txtest::ReadBytes(out), txtest::ReadBytes(CorpusPath(c.plain))) << c.source;
        }
        else
        {
            EXPECT_FALSE(NSFile::CFileBinary::Exists(out)) << c.source;
        }
        (void)NSFile::CFileBinary::Remove(out);
    }
}

// Direction 93: the parameters name both formats and the source is a container.
TEST_F(CryptoChains, DecryptFirstWritesThePlainPackage)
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
        CTaskParams p = Task(CorpusPath(c.source), Path(c.target), 2050, c.formatTo);
        p.m_sPassword = kPassword;
        ASSERT_EQ(RunTask(p), RESULT_OK) << c.source;
        txtest::ExpectSameEntries(Path(c.target), CorpusPath(c.plain), m_folder);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"origin") + NSFile::GetFileExtention(CorpusPath(c.source))));
    }
    // Only the target: the working folder made beside it is gone.
    EXPECT_TRUE(NSDirectory::GetDirectories(m_root).empty());
}

TEST_F(CryptoChains, DecryptFirstPasswordFailures)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const wchar_t* password;  // null: absent
        bool dontSaveAdditional;
        int32_t result;
        bool origin;
    };
    const Case cases[] = {
        {nullptr, false, RESULT_PASSWORD_MISSING, true},
        {L"", false, RESULT_PASSWORD_MISSING, true},
        {nullptr, true, RESULT_PASSWORD_MISSING, false},
        {L"wrong", false, RESULT_PASSWORD_WRONG, false},
    };
    const std::wstring source = CorpusPath("crypto/inputs/example_password.xlsx");
    for (const Case& c : cases)
    {
        CTaskParams p = Task(source, Path(L"out.xlsx"), 2050, 257);
        if (c.password) p.m_sPassword = c.password;
        if (c.dontSaveAdditional) p.m_bDontSaveAdditional = true;
        EXPECT_EQ(RunTask(p), c.result);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.xlsx")));
        EXPECT_EQ(NSFile::CFileBinary::Exists(Path(L"origin.xlsx")), c.origin);
        if (c.origin)
        {
            EXPECT_EQ(txtest::ReadBytes(Path(L"origin.xlsx")), txtest::ReadBytes(source));
        }
        (void)NSFile::CFileBinary::Remove(Path(L"origin.xlsx"));
        ASSERT_FALSE(m_messages.empty());
        EXPECT_EQ(m_messages.back().find("Password1234"), std::string::npos);
    }
}

TEST_F(CryptoChains, DecryptFirstContinuesWithThePackagesFamily)
{
    TX_SKIP_WITHOUT_CORPUS();
    // A presentation container, declared as a document: the decrypted
    // package decides the family; 2055 (any package) becomes PPTX and the
    // target gets its extension.
    const std::wstring container = MakeContainer("pandoc/pptx/reference.pptx", L"deck.docx", L"deckpw");
    CTaskParams p = Task(container, Path(L"deck.out"), 65, 2055);
    p.m_sPassword = L"deckpw";
    ASSERT_EQ(RunTask(p), RESULT_OK);
    EXPECT_EQ(p.GetFormatTo(), 129);
    ASSERT_TRUE(NSFile::CFileBinary::Exists(Path(L"deck.pptx")));
    txtest::ExpectSameEntries(Path(L"deck.pptx"), CorpusPath("pandoc/pptx/reference.pptx"), m_folder);

    // Encrypted document to a template variant.
    CTaskParams q = Task(CorpusPath("crypto/inputs/example_password.docx"), Path(L"t.dotx"), 65, 76);
    q.m_sPassword = kPassword;
    ASSERT_EQ(RunTask(q), RESULT_OK);
    EXPECT_NE(txtest::EntryBytes(Path(L"t.dotx"), L"[Content_Types].xml").find("wordprocessingml.template.main+xml"),
              std::string::npos);
    EXPECT_EQ(txtest::EntryBytes(Path(L"t.dotx"), L"word/document.xml"),
              txtest::EntryBytes(CorpusPath("crypto/outputs/example.docx"), L"word/document.xml"));
}

TEST_F(CryptoChains, ContainerOfSomethingElseFailsWithoutTarget)
{
    // Decrypts, but holds no package of a family we convert: an error, not a
    // silent success without target.
    const std::wstring text = Path(L"note.txt");
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(text, L"just text"));
    ASSERT_EQ(CRYPT::EncryptOfficeFile(text, Path(L"note.docx"), L"pw", L""), CRYPT::EOfficeCryptResult::Ok);
    CTaskParams p = Task(Path(L"note.docx"), Path(L"out.docx"), 2050, 65);
    p.m_sPassword = L"pw";
    EXPECT_EQ(RunTask(p), RESULT_STEP_FAILED);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
}

// A source named by its family's format that is really a container is
// decrypted before the family chain runs.
TEST_F(CryptoChains, FamilySourcesThatAreContainersAreDecryptedFirst)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring work = Work(L"w1");
    CTaskParams p = Task(CorpusPath("crypto/inputs/example_password.docx"), Path(L"d.docx"), 65, 65);
    p.m_sPassword = kPassword;
    p.m_sTempDir = work;
    EXPECT_EQ(RunTask(p), RESULT_OK);
    txtest::ExpectSameEntries(Path(L"d.docx"), CorpusPath("crypto/outputs/example.docx"), m_folder);
    // The decrypted intermediate does not stay in the given working folder.
    EXPECT_TRUE(NSDirectory::Exists(work));
    EXPECT_TRUE(NSDirectory::GetFiles(work, true).empty());
    EXPECT_TRUE(NSDirectory::GetDirectories(work).empty());
    EXPECT_EQ(p.GetPassword(), kPassword);

    const std::wstring deck = MakeContainer("pandoc/pptx/reference.pptx", L"deck.pptx", L"deckpw");
    CTaskParams q = Task(deck, Path(L"p.pptx"), 129, 129);
    EXPECT_EQ(RunTask(q), RESULT_PASSWORD_MISSING);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"origin.pptx")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"p.pptx")));
    CTaskParams r = Task(deck, Path(L"p.pptx"), 129, 129);
    r.m_sPassword = L"deckpw";
    EXPECT_EQ(RunTask(r), RESULT_OK);
    txtest::ExpectSameEntries(Path(L"p.pptx"), CorpusPath("pandoc/pptx/reference.pptx"), m_folder);

    // A broken package that is no container stays a plain unpacking failure.
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(Path(L"broken.docx"), L"PK\x03\x04 no zip"));
    CTaskParams t = Task(Path(L"broken.docx"), Path(L"r.docx"), 65, 65);
    EXPECT_EQ(ChainFromDocument(Context(t, Path(L"broken.docx"), Path(L"r.docx"), Work(L"w4"))), RESULT_STEP_FAILED);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"r.docx")));
}

TEST_F(CryptoChains, WorkbookWithTheDefaultPasswordOpensWithoutOne)
{
    TX_SKIP_WITHOUT_CORPUS();
    // The password the spreadsheet format publishes for workbooks encrypted
    // without a user password.
    const std::wstring book = MakeContainer("crypto/outputs/example.xlsx", L"book.xlsx", L"VelvetSweatshop");
    CTaskParams p = Task(book, Path(L"plain.xlsx"), 257, 257);
    EXPECT_EQ(RunTask(p), RESULT_OK);
    EXPECT_FALSE(p.m_sPassword.has_value());  // the task's password is never swapped
    txtest::ExpectSameEntries(Path(L"plain.xlsx"), CorpusPath("crypto/outputs/example.xlsx"), m_folder);

    // Given as two paths, to the editor binary: decrypted the same way.
    CTaskParams q;
    q.m_sFileFrom = book;
    q.m_sFileTo = Path(L"plain.bin");
    EXPECT_EQ(RunTask(q), RESULT_NO_DIRECTION);  // the program has no spreadsheet binary writer
    ASSERT_FALSE(m_messages.empty());
    EXPECT_EQ(m_messages.back().rfind("This conversion is not available yet", 0), 0u) << m_messages.back();

    // A workbook with a user password: the task's password opens it, and
    // without one the password is reported missing.
    const std::wstring user = CorpusPath("crypto/inputs/example_password.xlsx");
    CTaskParams r = Task(user, Path(L"user.xlsx"), 257, 257);
    r.m_sPassword = kPassword;
    EXPECT_EQ(RunTask(r), RESULT_OK);
    EXPECT_EQ(r.GetPassword(), kPassword);
    txtest::ExpectSameEntries(Path(L"user.xlsx"), CorpusPath("crypto/outputs/example.xlsx"), m_folder);
    CTaskParams s = Task(user, Path(L"user2.xlsx"), 257, 257);
    EXPECT_EQ(RunTask(s), RESULT_PASSWORD_MISSING);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"origin.xlsx")));
}

TEST_F(CryptoChains, EditorTargetsOfContainersReportPasswords)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const wchar_t* target;
        const wchar_t* password;
        int32_t result;
    };
    const Case cases[] = {
        {L"out.textry", nullptr, RESULT_PASSWORD_MISSING},
        {L"out.gridry", L"bad", RESULT_PASSWORD_WRONG},
        {L"out.bin", nullptr, RESULT_PASSWORD_MISSING},
        {L"out.bin", L"bad", RESULT_PASSWORD_WRONG},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        p.m_sFileFrom = CorpusPath("crypto/inputs/example_password.docx");
        p.m_sFileTo = Path(c.target);
        if (c.password) p.m_sPassword = c.password;
        EXPECT_EQ(RunTask(p), c.result);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(c.target)));
        // These directions keep no copy of the source.
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"origin.docx")));
    }
}

TEST_F(CryptoChains, EncryptedSaveRoundTrip)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring package = CorpusPath("pandoc/docx/lists.docx");
    CTaskParams p;
    p.m_sSavePassword = L"s\x00e9v\x4e2d";
    p.m_sDocumentID = L"doc-42";
    ASSERT_EQ(EncryptPackedTarget(package, Path(L"out.docx"), m_root, p), RESULT_OK);
    EXPECT_TRUE(IsEncryptedContainer(Path(L"out.docx")));
    CRYPT::EncryptionParameters parameters;
    ASSERT_EQ(CRYPT::ReadContainerEncryption(Path(L"out.docx"), parameters), CRYPT::EOfficeCryptResult::Ok);
    EXPECT_TRUE(parameters.isAgile);
    ASSERT_EQ(CRYPT::DecryptOfficeFile(Path(L"out.docx"), Path(L"back.docx"), *p.m_sSavePassword),
              CRYPT::EOfficeCryptResult::Ok);
    EXPECT_EQ(txtest::ReadBytes(Path(L"back.docx")), txtest::ReadBytes(package));

    // Failure leaves no target, never the package in the clear.
    EXPECT_EQ(EncryptPackedTarget(Path(L"missing.docx"), Path(L"none.docx"), m_root, p), RESULT_STEP_FAILED);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"none.docx")));
    EXPECT_EQ(EncryptPackedTarget(package, Path(L"no/such/folder/x.docx"), m_root, p), RESULT_STEP_FAILED);
}

TEST_F(CryptoChains, WeakMethodWritesStandardEncryption)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring package = CorpusPath("pandoc/docx/lists.docx");
    CTaskParams p;
    p.m_sSavePassword = L"weak";
    ASSERT_EQ(setenv("METHOD_CRYPT", "Weak", 1), 0);
    const int32_t result = EncryptPackedTarget(package, Path(L"weak.docx"), m_root, p);
    unsetenv("METHOD_CRYPT");
    ASSERT_EQ(result, RESULT_OK);
    CRYPT::EncryptionParameters parameters;
    ASSERT_EQ(CRYPT::ReadContainerEncryption(Path(L"weak.docx"), parameters), CRYPT::EOfficeCryptResult::Ok);
    EXPECT_FALSE(parameters.isAgile);
    ASSERT_EQ(CRYPT::DecryptOfficeFile(Path(L"weak.docx"), Path(L"back.docx"), L"weak"), CRYPT::EOfficeCryptResult::Ok);
    EXPECT_EQ(txtest::ReadBytes(Path(L"back.docx")), txtest::ReadBytes(package));
}

// Package targets of the family chains with a save password: the package the
// same task writes without one, encrypted into the target; nothing of it
// stays in the working folder.
TEST_F(CryptoChains, FamilyPackageTargetsAreEncrypted)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* source;
        int from;
        int to;
        const wchar_t* target;
    };
    const Case cases[] = {
        {"poi/dotx/60316.dotx", 76, 65, L"a.docx"},
        {"crypto/outputs/example.xlsx", 257, 262, L"b.xltx"},
        {"pandoc/pptx/reference.pptx", 129, 132, L"c.ppsx"},
    };
    for (const Case& c : cases)
    {
        const std::wstring work = Work(std::wstring(L"w_") + c.target);
        CTaskParams p = Task(CorpusPath(c.source), Path(c.target), c.from, c.to);
        p.m_sSavePassword = L"save";
        p.m_sTempDir = work;
        ASSERT_EQ(RunTask(p), RESULT_OK) << c.source;
        EXPECT_TRUE(NSDirectory::GetFiles(work, true).empty()) << c.source;
        ASSERT_EQ(CRYPT::DecryptOfficeFile(Path(c.target), Path(L"back.zip"), L"save"), CRYPT::EOfficeCryptResult::Ok);
        CTaskParams plain = Task(CorpusPath(c.source), Path(L"plain.zip"), c.from, c.to);
        ASSERT_EQ(RunTask(plain), RESULT_OK) << c.source;
        EXPECT_EQ(txtest::ReadBytes(Path(L"back.zip")), txtest::ReadBytes(Path(L"plain.zip"))) << c.source;
        (void)NSFile::CFileBinary::Remove(Path(L"back.zip"));
        (void)NSFile::CFileBinary::Remove(Path(L"plain.zip"));
    }
}
