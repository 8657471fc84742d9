// Encrypted package containers: the corpus files, wrong passwords, the
// containers we write (checked with an independent decryptor where it is
// installed) and the choice of method by "METHOD_CRYPT".
#include "platform/compound/CompoundStorage.h"
#include "crypto/Descriptors.h"
#include "crypto/ECMADecryptor.h"
#include "crypto/ECMAEncryptor.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/Process.h"
#include "platform/bedrock/SystemUtils.h"
#include "tests/support/LimitedWrites.h"
#include "crypto_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <sys/stat.h>

using namespace CRYPT;
using namespace crypto_test;

namespace
{
    const std::wstring kPassword = L"Password1234_";

    struct CorpusCase
    {
        const char* input;
        const char* output;
        bool agile;
    };
    const CorpusCase kOoxmlCases[] = {
        {"inputs/example_password.docx", "outputs/example.docx", true},
        {"inputs/example_password.xlsx", "outputs/example.xlsx", true},
        {"inputs/ecma376standard_password.docx", "outputs/ecma376standard_password_plain.docx", false},
    };

    bool FileExists(const std::string& path)
    {
        struct stat st;
        return ::stat(path.c_str(), &st) == 0;
    }

    // Sets an environment variable for the life of the object.
    class ScopedEnv
    {
    public:
        ScopedEnv(const char* name, const char* value) : m_name(name)
        {
            const char* old = std::getenv(name);
            if (old) m_old = old, m_had = true;
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        ~ScopedEnv()
        {
            if (m_had)
                setenv(m_name.c_str(), m_old.c_str(), 1);
            else
                unsetenv(m_name.c_str());
        }

    private:
        std::string m_name, m_old;
        bool m_had = false;
    };
}

TEST(CryptoContainer, CorpusPackagesDecryptToThePlainPackage)
{
    TX_SKIP_WITHOUT_CORPUS();
    for (const auto& c : kOoxmlCases)
    {
        SCOPED_TRACE(c.input);
        EncryptionParameters p;
        uint16_t major = 0, minor = 0;
        ASSERT_EQ(ReadContainerEncryption(Wide(CryptoCorpusFile(c.input)), p, &major, &minor), EOfficeCryptResult::Ok);
        EXPECT_EQ(p.isAgile, c.agile);
        if (c.agile)
        {
            EXPECT_EQ(major, 4);
            EXPECT_EQ(minor, 4);
        }
        else
        {
            EXPECT_EQ(minor, 2);
            EXPECT_EQ(p.cipherKind, CipherAesEcb);
        }

        TempFolder dir;
        const std::string out = dir.Native("plain.zip");
        bool integrity = false;
        ASSERT_EQ(DecryptOfficeFile(Wide(CryptoCorpusFile(c.input)), Wide(out), kPassword, &integrity),
                  EOfficeCryptResult::Ok);
        EXPECT_TRUE(integrity);
        EXPECT_EQ(ReadBytes(out), ReadBytes(CryptoCorpusFile(c.output)));
    }
}

TEST(CryptoContainer, WrongOrMissingPasswordWritesNothing)
{
    TX_SKIP_WITHOUT_CORPUS();
    for (const auto& c : kOoxmlCases)
    {
        SCOPED_TRACE(c.input);
        TempFolder dir;
        const std::string out = dir.Native("plain.zip");
        EXPECT_EQ(DecryptOfficeFile(Wide(CryptoCorpusFile(c.input)), Wide(out), L"password1234_"),
                  EOfficeCryptResult::WrongPassword);
        EXPECT_FALSE(FileExists(out));
        EXPECT_EQ(DecryptOfficeFile(Wide(CryptoCorpusFile(c.input)), Wide(out), L""),
                  EOfficeCryptResult::PasswordRequired);
        EXPECT_FALSE(FileExists(out));
    }
}

TEST(CryptoContainer, FilesThatAreNoEncryptedContainer)
{
    TX_SKIP_WITHOUT_CORPUS();
    TempFolder dir;
    const std::string out = dir.Native("plain.zip");
    // A ZIP package, and a legacy compound file without "EncryptionInfo".
    EXPECT_EQ(DecryptOfficeFile(Wide(CryptoCorpusFile("outputs/example.docx")), Wide(out), kPassword),
              EOfficeCryptResult::NotEncryptedContainer);
    EXPECT_EQ(DecryptOfficeFile(Wide(CryptoCorpusFile("inputs/plain.doc")), Wide(out), kPassword),
              EOfficeCryptResult::NotEncryptedContainer);
    EXPECT_EQ(DecryptOfficeFile(L"/nonexistent/file.docx", Wide(out), kPassword),
              EOfficeCryptResult::NotEncryptedContainer);
    EXPECT_FALSE(FileExists(out));
}

namespace
{
    // Runs the independent decryptor; true when it wrote out.
    bool DecryptWithReferenceTool(const std::string& in, const std::string& out, const std::string& password)
    {
        NSProcess::CRunOptions options;
        options.timeoutMs = 60000;
        options.stdoutPath = L"/dev/null";
        options.stderrPath = L"/dev/null";
        const auto r = NSProcess::Run(std::string("/usr/bin/msoffcrypto-tool"), {"-p", password, in, out}, options);
        return r.Succeeded();
    }

    std::vector<std::wstring> StreamNames(const std::string& path)
    {
        auto storage = OpenCompoundStorage(Wide(path));
        if (!storage->Open(false, false)) return {};
        return storage->Entries(L"/");
    }
}

TEST(CryptoContainer, WrittenContainerOpensInTheReferenceTool)
{
    TX_SKIP_WITHOUT_CORPUS();
    ASSERT_TRUE(FileExists("/usr/bin/msoffcrypto-tool"))
        << "msoffcrypto-tool is not installed: setup.sh installs python3-msoffcrypto-tool";
    ScopedEnv env("METHOD_CRYPT", nullptr);
    TempFolder dir;
    const std::string package = CryptoCorpusFile("outputs/example.docx");
    const std::string container = dir.Native("enc.docx");
    const std::string back = dir.Native("back.docx");
    ASSERT_EQ(EncryptOfficeFile(Wide(package), Wide(container), L"Geheim \u00e9\u20ac", L"{ID-1}"),
              EOfficeCryptResult::Ok);
    ASSERT_TRUE(DecryptWithReferenceTool(container, back, "Geheim \xc3\xa9\xe2\x82\xac"));
    EXPECT_EQ(ReadBytes(back), ReadBytes(package));

    // The container holds exactly the three streams, and is agile AES-256/SHA-512.
    auto names = StreamNames(container);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"DocumentID", L"EncryptedPackage", L"EncryptionInfo"}));
    EncryptionParameters p;
    uint16_t major = 0, minor = 0;
    ASSERT_EQ(ReadContainerEncryption(Wide(container), p, &major, &minor), EOfficeCryptResult::Ok);
    EXPECT_TRUE(p.isAgile);
    EXPECT_EQ(major * 10 + minor, 44);
    EXPECT_EQ(p.cipherKind, CipherAesCbc);
    EXPECT_EQ(p.hashKind, HashSHA512);
    EXPECT_EQ(p.keySize, 32);
    EXPECT_EQ(p.spinCount, 100000);

    // Our own decryptor agrees, with a passing integrity check.
    bool integrity = false;
    ASSERT_EQ(DecryptOfficeFile(Wide(container), Wide(back), L"Geheim \u00e9\u20ac", &integrity),
              EOfficeCryptResult::Ok);
    EXPECT_TRUE(integrity);
    EXPECT_EQ(ReadBytes(back), ReadBytes(package));
}

TEST(CryptoContainer, MethodCryptSelectsStandardEncryptionOnlyForExactlyWeak)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* value;
        bool agile;
    };
    const Case cases[] = {{nullptr, true},   {"", true},      {"weak", true}, {"WEAK", true},
                          {"Weakest", true}, {" Weak", true}, {"Weak", false}};
    const std::string package = CryptoCorpusFile("outputs/ecma376standard_password_plain.docx");
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value ? c.value : "(unset)");
        ScopedEnv env("METHOD_CRYPT", c.value);
        TempFolder dir;
        const std::string container = dir.Native("enc.docx");
        const std::string back = dir.Native("back.docx");
        ASSERT_EQ(EncryptOfficeFile(Wide(package), Wide(container), kPassword, L""), EOfficeCryptResult::Ok);
        EncryptionParameters p;
        uint16_t major = 0, minor = 0;
        ASSERT_EQ(ReadContainerEncryption(Wide(container), p, &major, &minor), EOfficeCryptResult::Ok);
        EXPECT_EQ(p.isAgile, c.agile);
        if (!c.agile)
        {
            EXPECT_EQ(major * 10 + minor, 42);
            EXPECT_EQ(p.cipherKind, CipherDesEcb);
            EXPECT_EQ(p.keySize, 8);
            EXPECT_EQ(p.hashKind, HashSHA1);
        }
        auto names = StreamNames(container);
        EXPECT_EQ(names.size(), 2u);  // no "DocumentID" for an empty identifier
        bool integrity = false;
        ASSERT_EQ(DecryptOfficeFile(Wide(container), Wide(back), kPassword, &integrity), EOfficeCryptResult::Ok);
        EXPECT_TRUE(integrity);
        EXPECT_EQ(ReadBytes(back), ReadBytes(package));
        EXPECT_EQ(DecryptOfficeFile(Wide(container), Wide(back), L"other"), EOfficeCryptResult::WrongPassword);
    }
}

TEST(CryptoContainer, PackageLengthsAroundSegmentAndBlockBoundaries)
{
    // Lengths: empty, one byte short of / at / past a block and a segment.
    for (bool weak : {false, true})
    {
        for (size_t length : {0u, 15u, 16u, 17u, 4095u, 4096u, 4097u, 8200u})
        {
            SCOPED_TRACE(std::to_string(length) + (weak ? " standard" : " agile"));
            std::vector<unsigned char> data(length);
            for (size_t i = 0; i < length; ++i)
                data[i] = static_cast<unsigned char>(i * 7 + 3);
            ECMAEncryptor enc;
            enc.SetParameters(DefaultEncryptionParameters(weak));
            ASSERT_TRUE(enc.SetPassword(L"pw"));
            std::vector<unsigned char> content;
            ASSERT_TRUE(enc.Encrypt(data.data(), data.size(), content));
            EXPECT_EQ(content.size(), 8 + (length + 15) / 16 * 16);
            ASSERT_TRUE(enc.UpdateDataIntegrity(content.data(), content.size()));
            EncryptionParameters p;
            enc.GetParameters(p);

            ECMADecryptor dec;
            dec.SetParameters(p);
            ASSERT_TRUE(dec.SetPassword(L"pw"));
            std::vector<unsigned char> plain;
            ASSERT_TRUE(dec.DecryptPackage(content.data() + 8, content.size() - 8, plain, 0));
            plain.resize(length);
            EXPECT_EQ(plain, data);
            EXPECT_TRUE(dec.CheckDataIntegrity(content.data(), content.size()));
            if (!weak && length > 20)
            {
                // A changed ciphertext byte keeps decrypting but fails the check.
                content[20] ^= 1;
                EXPECT_FALSE(dec.CheckDataIntegrity(content.data(), content.size()));
            }
        }
    }
}

TEST(CryptoContainer, DefaultPasswordIsTriedOnlyWithoutAPassword)
{
    TX_SKIP_WITHOUT_CORPUS();
    ScopedEnv env("METHOD_CRYPT", nullptr);
    TempFolder dir;
    const std::string package = CryptoCorpusFile("outputs/example.xlsx");
    const std::string container = dir.Native("enc.xlsx");
    const std::string back = dir.Native("back.xlsx");
    ASSERT_EQ(EncryptOfficeFile(Wide(package), Wide(container), kDefaultPassword, L""), EOfficeCryptResult::Ok);
    EXPECT_EQ(DecryptOfficeFile(Wide(container), Wide(back), L"x"), EOfficeCryptResult::WrongPassword);
    EXPECT_FALSE(FileExists(back));
    ASSERT_EQ(DecryptOfficeFile(Wide(container), Wide(back), L""), EOfficeCryptResult::Ok);
    EXPECT_EQ(ReadBytes(back), ReadBytes(package));
}

TEST(CryptoContainer, UnreadableSourceOrTargetLeavesNothing)
{
    TX_SKIP_WITHOUT_CORPUS();
    TempFolder dir;
    EXPECT_EQ(EncryptOfficeFile(L"/nonexistent/in.docx", Wide(dir.Native("a.docx")), kPassword, L""),
              EOfficeCryptResult::SourceUnreadable);
    EXPECT_FALSE(FileExists(dir.Native() + "/a.docx"));
    EXPECT_EQ(EncryptOfficeFile(Wide(CryptoCorpusFile("outputs/example.docx")),
                                Wide(dir.Native() + "/no/such/dir/x.docx"), kPassword, L""),
              EOfficeCryptResult::WriteFailed);
    EXPECT_EQ(DecryptOfficeFile(Wide(CryptoCorpusFile("inputs/example_password.docx")),
                                Wide(dir.Native() + "/no/such/dir/x.docx"), kPassword),
              EOfficeCryptResult::WriteFailed);
}

// A disk that fills up while the container or the plain package is written
// (here: a file-size limit in a child process) fails the call and leaves no
// target; the container's sectors are written one by one, so only the
// storage's own result can tell.
TEST(CryptoContainer, TargetsThatDoNotFitLeaveNothing)
{
    TX_SKIP_WITHOUT_CORPUS();
    TempFolder dir;
    const std::string package = CryptoCorpusFile("outputs/example.docx");
    const std::string container = CryptoCorpusFile("inputs/example_password.docx");
    ASSERT_GT(ReadBytes(package).size(), 8000u) << "the fixture must not fit the limit";
    constexpr uint64_t kLimit = 4096;
    const int encrypted = txtest::RunWithFileSizeLimit(
        kLimit,
        [&] { return static_cast<int>(EncryptOfficeFile(Wide(package), Wide(dir.Native("e.docx")), kPassword, L"")); });
    EXPECT_EQ(static_cast<int>(EOfficeCryptResult::WriteFailed), encrypted);
    EXPECT_FALSE(FileExists(dir.Native("e.docx")));
    const int decrypted = txtest::RunWithFileSizeLimit(
        kLimit,
        [&] { return static_cast<int>(DecryptOfficeFile(Wide(container), Wide(dir.Native("d.zip")), kPassword)); });
    EXPECT_EQ(static_cast<int>(EOfficeCryptResult::WriteFailed), decrypted);
    EXPECT_FALSE(FileExists(dir.Native("d.zip")));
}
