// Legacy Word files (Word 97-2003, Word 6/95, Word 2) to DOCX through the
// program: the corpus and LibreOffice-made fixtures, checked against
// LibreOffice's own reading of them, media and embeddings against the source
// streams (olefile), macros, passwords and obfuscation, and damaged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "crypto/BiffCrypt.h"
#include "crypto/LegacyDecryptors.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Unicode.h"
#include "platform/compound/CompoundStorage.h"
#include "tests/integration/trandox_test_support.h"
#include "tests/support/Programs.h"

namespace
{
    namespace fs = std::filesystem;
    using trandoxtest::Output;

    const std::string kHere = fs::path(__FILE__).parent_path().string();
    const std::string kChecks = kHere + "/doc_checks.py";
    const std::string kExceptions = kHere + "/doc_libreoffice_exceptions.txt";
    // LibreOffice's exports of the sources and the fixtures it makes are kept
    // here between runs (they depend on the sources only).
    const std::string kCache = std::string(TX_BINARY_DIR) + "/doc_fixtures";

    constexpr int kPasswordMissing = 0x5A;  // 0x8004135A
    constexpr int kPasswordWrong = 0x5B;    // 0x8004135B
    constexpr int kStepFailed = 0x50;       // 0x80041350
    constexpr int kNoDirection = 0x58;      // 0x80041358: not recognised as a Word file

    std::wstring Wide(const std::string& s) { return NSUnicode::Utf8ToWide(s); }
    std::string Narrow(const std::wstring& s) { return NSUnicode::WideToUtf8(s); }

    // Runs doc_checks.py; its findings, one per line, and its exit status.
    std::string RunChecks(const std::vector<std::string>& args, int& code)
    {
        std::vector<std::string> command = {"/usr/bin/python3", kChecks};
        command.insert(command.end(), args.begin(), args.end());
        return txtest::RunProgram(command, &code);
    }

    void ExpectChecksPass(const std::vector<std::string>& args)
    {
        int code = -1;
        const std::string findings = RunChecks(args, code);
        EXPECT_EQ(code, 0) << args.front() << ":\n" << findings;
    }

    // The corpus Word files that are documents (the fuzzer's files and the
    // one needing a password are tested on their own).
    std::vector<fs::path> CorpusDocuments()
    {
        std::vector<fs::path> files;
        for (const fs::path& file : txtest::FilesUnder(txtest::CorpusFile("poi/doc")))
        {
            const std::string name = file.filename().string();
            if (name.rfind("clusterfuzz-", 0) == 0 || name == "password_password_cryptoapi.doc") continue;
            files.push_back(file);
        }
        return files;
    }

    class DocConversion : public trandoxtest::TrandoxTest
    {
    protected:
        // Converts source into the test's folder; the target path.
        std::wstring Convert(const std::wstring& source, const std::wstring& name, int expected = 0,
                             const std::wstring& password = std::wstring())
        {
            const std::wstring target = Path(name);
            std::vector<std::wstring> args = {source, target};
            if (!password.empty())
            {
                // A password to open the source (the two-path form would also
                // protect the target with it).
                const std::string params =
                    "<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert><m_sFileFrom>" + Narrow(source) +
                    "</m_sFileFrom><m_sFileTo>" + Narrow(target) +
                    "</m_sFileTo><m_nFormatFrom>66</m_nFormatFrom>"
                    "<m_nFormatTo>65</m_nFormatTo><m_sPassword>" +
                    Narrow(password) + "</m_sPassword></TaskQueueDataConvert>";
                args = {Write(name + L".params.xml", params)};
            }
            const Output o = RunTrandox(args);
            EXPECT_EQ(o.exitCode, expected) << Narrow(source) << "\n" << o.err;
            return target;
        }

        std::string Text(const std::wstring& docx)
        {
            int code = -1;
            const std::string text = RunChecks({"text", Narrow(docx)}, code);
            EXPECT_EQ(code, 0);
            return text;
        }
    };

    // ---- the corpus -------------------------------------------------------------------------

    TEST_F(DocConversion, CorpusFilesConvertToValidPackagesThatLibreOfficeReadsAlike)
    {
        TX_SKIP_WITHOUT_CORPUS();
        std::vector<std::string> packages = {"package"};
        std::vector<std::string> pairs = {"libreoffice", kCache, kExceptions};
        std::vector<std::string> media = {"media"};
        for (const fs::path& file : CorpusDocuments())
        {
            const std::wstring target = Convert(Wide(file.string()), Wide(file.filename().string()) + L".docx");
            ASSERT_TRUE(NSFile::CFileBinary::Exists(target)) << file;
            packages.push_back(Narrow(target));
            pairs.push_back(file.string());
            pairs.push_back(Narrow(target));
            media.push_back(file.string());
            media.push_back(Narrow(target));
        }
        ExpectChecksPass(packages);
        ExpectChecksPass(media);
        ExpectChecksPass(pairs);
    }

    TEST_F(DocConversion, EmbeddingsHoldTheirObjectStoragesWhole)
    {
        TX_SKIP_WITHOUT_CORPUS();
        std::vector<std::string> args = {"embeddings"};
        for (const char* name : {"word_with_embeded.doc", "Bug47731.doc", "Bug47958.doc", "equation.doc"})
        {
            const std::string source = txtest::CorpusFile(std::string("poi/doc/") + name);
            args.push_back(source);
            args.push_back(Narrow(Convert(Wide(source), Wide(name) + L".docx")));
        }
        ExpectChecksPass(args);
    }

    TEST_F(DocConversion, MacrosGoToMacroEnabledTargetsOnly)
    {
        TX_SKIP_WITHOUT_CORPUS();
        const std::string source = txtest::CorpusFile("poi/doc/Bug50936_3.doc");
        const std::wstring docm = Convert(Wide(source), L"macros.docm");
        ExpectChecksPass({"macros", source, Narrow(docm)});
        const std::wstring docx = Convert(Wide(source), L"macros.docx");
        EXPECT_FALSE(txtest::HasEntry(docx, L"word/vbaProject.bin"));
        EXPECT_EQ(txtest::EntryBytes(docx, L"[Content_Types].xml").find("macroEnabled"), std::string::npos);

        // Without macros in the source, a DOCM target still gets its type.
        const std::wstring plain = Convert(txtest::CorpusPath("poi/doc/quick.doc"), L"plain.docm");
        EXPECT_FALSE(txtest::HasEntry(plain, L"word/vbaProject.bin"));
        EXPECT_NE(txtest::EntryBytes(plain, L"[Content_Types].xml")
                      .find("application/vnd.ms-word.document.macroEnabled.main+xml"),
                  std::string::npos);
    }

    TEST_F(DocConversion, ParametersFileMakesATemplate)
    {
        TX_SKIP_WITHOUT_CORPUS();
        const std::wstring target = Path(L"template.dotx");
        const std::string params = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert><m_sFileFrom>" +
                                   txtest::CorpusFile("poi/doc/quick.doc") + "</m_sFileFrom><m_sFileTo>" +
                                   Narrow(target) +
                                   "</m_sFileTo><m_nFormatFrom>66</m_nFormatFrom><m_nFormatTo>76</m_nFormatTo>"
                                   "</TaskQueueDataConvert>";
        const Output o = RunTrandox({Write(L"params.xml", params)});
        ASSERT_EQ(o.exitCode, 0) << o.err;
        EXPECT_NE(txtest::EntryBytes(target, L"[Content_Types].xml")
                      .find("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"),
                  std::string::npos);
        ExpectChecksPass({"package", Narrow(target)});
    }

    // ---- LibreOffice-made fixtures ------------------------------------------------------

    // A fixture made by LibreOffice, kept in the cache folder.
    std::string LibreOfficeFixture(const std::string& name, const std::vector<std::string>& makeArgs)
    {
        const std::string path = kCache + "/" + name;
        if (fs::exists(path)) return path;
        fs::create_directories(kCache);
        int code = -1;
        (void)txtest::RunProgram(makeArgs, &code);
        return fs::exists(path) ? path : std::string();
    }

    TEST_F(DocConversion, NotesCommentsRevisionsListsAndTablesOfLibreOfficeDocs)
    {
        TX_SKIP_WITHOUT_CORPUS();
        std::vector<std::string> pairs = {"libreoffice", kCache, kExceptions};
        std::vector<std::string> packages = {"package"};
        for (const char* name : {"notes", "comments", "track_changes_deletion", "lists", "tables"})
        {
            const std::string doc = kCache + "/pandoc_" + name + ".doc";
            if (!fs::exists(doc))
            {
                fs::create_directories(kCache + "/make");
                const std::string copy = kCache + "/make/pandoc_" + std::string(name) + ".docx";
                fs::copy_file(txtest::CorpusFile(std::string("pandoc/docx/") + name + ".docx"), copy,
                              fs::copy_options::overwrite_existing);
                int code = -1;
                (void)txtest::RunProgram({"soffice", "-env:UserInstallation=file://" + kCache + "/profile-make",
                                          "--headless", "--norestore", "--convert-to", "doc:MS Word 97", "--outdir",
                                          kCache, copy},
                                         &code);
            }
            ASSERT_TRUE(fs::exists(doc)) << "LibreOffice did not make " << doc;
            const std::wstring target = Convert(Wide(doc), Wide(name) + L".docx");
            packages.push_back(Narrow(target));
            pairs.push_back(doc);
            pairs.push_back(Narrow(target));
        }
        ExpectChecksPass(packages);
        ExpectChecksPass(pairs);
    }

    // ---- passwords and obfuscation --------------------------------------------------------

    TEST_F(DocConversion, EncryptedDocumentsNeedTheirPassword)
    {
        TX_SKIP_WITHOUT_CORPUS();
        const std::wstring encrypted = txtest::CorpusPath("crypto/inputs/rc4cryptoapi_password.doc");
        const std::wstring opened = Convert(encrypted, L"rc4.docx", 0, L"Password1234_");
        const std::wstring plain =
            Convert(txtest::CorpusPath("crypto/outputs/rc4cryptoapi_password_plain.doc"), L"rc4_plain.docx");
        EXPECT_FALSE(Text(opened).empty());
        EXPECT_EQ(Text(opened), Text(plain));

        // No password: the source beside the target, no target.
        const std::wstring missing = Convert(encrypted, L"missing.docx", kPasswordMissing);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(missing));
        EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"origin.doc")));
        EXPECT_EQ(txtest::ReadBytes(Path(L"origin.doc")), txtest::ReadBytes(encrypted));

        const std::wstring wrong = Convert(encrypted, L"wrong.docx", kPasswordWrong, L"Password1234");
        EXPECT_FALSE(NSFile::CFileBinary::Exists(wrong));

        // The CryptoAPI file of the Word corpus, against msoffcrypto-tool's copy.
        const std::string other = txtest::CorpusFile("poi/doc/password_password_cryptoapi.doc");
        const std::wstring decrypted = Path(L"msoffcrypto.doc");
        ExpectChecksPass({"decrypt", other, "password", Narrow(decrypted)});
        EXPECT_EQ(Text(Convert(Wide(other), L"cryptoapi.docx", 0, L"password")),
                  Text(Convert(decrypted, L"cryptoapi_plain.docx")));
    }

    TEST_F(DocConversion, LibreOfficeEncryptedDocumentOpensWithItsPassword)
    {
        TX_SKIP_WITHOUT_CORPUS();
        const std::string source = txtest::CorpusFile("poi/doc/quick.doc");
        const std::string fixture =
            LibreOfficeFixture("lo_encrypted.doc", {"/usr/bin/python3", kChecks, "lo-encrypt", source,
                                                    kCache + "/lo_encrypted.doc", "secret", kCache + "/uno_profile"});
        ASSERT_FALSE(fixture.empty()) << "LibreOffice (python3-uno) did not make the encrypted fixture";
        EXPECT_EQ(Text(Convert(Wide(fixture), L"lo.docx", 0, L"secret")), Text(Convert(Wide(source), L"q.docx")));
        Convert(Wide(fixture), L"lo_missing.docx", kPasswordMissing);
        Convert(Wide(fixture), L"lo_wrong.docx", kPasswordWrong, L"Secret");
    }

    // Obfuscates a Word file with a password: its "WordDocument" stream
    // after the first bytes of the FIB (68 for Word 97, 36 for Word 6/95),
    // and its table and "Data" streams, XORed with the password's key array;
    // the FIB flags and key set (Word 6/95 files know no other method, so
    // they have no obfuscation flag).
    bool Obfuscate(const std::wstring& plain, const std::wstring& target, const std::wstring& password,
                   size_t kept = 68, bool obfuscationFlag = true)
    {
        std::unique_ptr<CompoundStorage> source = OpenCompoundStorage(plain);
        std::unique_ptr<CompoundStorage> out = OpenCompoundStorage(target);
        if (!source || !source->Open(false, false) || !out || !out->Open(true, true)) return false;
        std::string bytes = Narrow(password);
        const uint16_t key =
            CRYPT::XORCrypt::XorKey(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        const uint16_t verifier =
            CRYPT::XORCrypt::PasswordVerifier(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        const std::vector<std::wstring> names = source->Entries(L"/");
        const std::vector<std::wstring> stored = source->EntriesWithPrefix(L"/");
        for (size_t i = 0; i < names.size() && i < stored.size(); ++i)
        {
            if (source->IsDirectory(names[i])) continue;
            std::unique_ptr<StorageStream> in = OpenStorageStream(source.get(), names[i]);
            const auto whole = ReadWholeStorageStream(in.get());
            std::vector<uint8_t> data = whole ? *whole : std::vector<uint8_t>();
            const bool main = names[i] == L"WordDocument";
            if (main || names[i] == L"1Table" || names[i] == L"0Table" || names[i] == L"Data")
            {
                // The Word transformation is its own inverse.
                CRYPT::XORDecryptor xor_(1, key, verifier, password);
                const std::vector<uint8_t> head(
                    data.begin(), data.begin() + static_cast<ptrdiff_t>(main ? std::min(kept, data.size()) : 0));
                xor_.Decrypt(data.data(), data.size(), 0);
                std::copy(head.begin(), head.end(), data.begin());
            }
            if (main && data.size() > 0x12)
            {
                data[0x0B] |= obfuscationFlag ? 0x81 : 0x01;  // fEncrypted (bit 8), fObfuscated (bit 15)
                const uint32_t lKey = (static_cast<uint32_t>(key) << 16) | verifier;
                for (int k = 0; k < 4; ++k)
                    data[0x0E + k] = static_cast<uint8_t>(lKey >> (8 * k));
            }
            std::unique_ptr<StorageStream> copy = OpenStorageStream(out.get(), stored[i], true, data.size());
            if (WriteStorageStream(copy.get(), data.data(), data.size()) != data.size()) return false;
            copy->Flush();
        }
        out->Close();
        return out->GetResult() == CompoundStorage::kResultOk;
    }

    TEST_F(DocConversion, ObfuscatedDocumentOpensWithItsPassword)
    {
        TX_SKIP_WITHOUT_CORPUS();
        struct Case
        {
            const char* file;
            size_t kept;
            bool flag;
        };
        for (const Case& c : {Case{"poi/doc/quick.doc", 68, true}, Case{"poi/doc/Word6.doc", 36, false}})
        {
            SCOPED_TRACE(c.file);
            const std::wstring name = Wide(fs::path(c.file).stem().string());
            const std::wstring plain = txtest::CorpusPath(c.file);
            const std::wstring obfuscated = Path(name + L"_xor.doc");
            ASSERT_TRUE(Obfuscate(plain, obfuscated, L"password1", c.kept, c.flag));
            const std::string text = Text(Convert(plain, name + L"_plain.docx"));
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(Text(Convert(obfuscated, name + L"_xor.docx", 0, L"password1")), text);
            Convert(obfuscated, name + L"_missing.docx", kPasswordMissing);
            Convert(obfuscated, name + L"_wrong.docx", kPasswordWrong, L"password2");
        }
    }

    // ---- bad input ------------------------------------------------------------------------------

    // Damaged copies of a file: truncated at fractions of its length, and with
    // bytes overwritten at fixed pseudo-random places (a fixed seed).
    std::vector<std::pair<std::string, std::string>> DamagedCopies(const std::string& name, const std::string& bytes)
    {
        std::vector<std::pair<std::string, std::string>> copies;
        for (int part : {1, 3, 5, 7})
            copies.emplace_back(name + ".cut" + std::to_string(part), bytes.substr(0, bytes.size() * part / 8));
        std::mt19937 random(1234);
        for (int round = 0; round < 6; ++round)
        {
            std::string damaged = bytes;
            for (int k = 0; k < 40; ++k)
                damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
            copies.emplace_back(name + ".flip" + std::to_string(round), damaged);
        }
        return copies;
    }

    TEST_F(DocConversion, DamagedFilesEndInAPackageOrAFailureAndLeaveNoTemporaryFile)
    {
        TX_SKIP_WITHOUT_CORPUS();
        std::vector<std::pair<std::string, std::string>> inputs;
        for (const fs::path& file : txtest::FilesUnder(txtest::CorpusFile("poi/doc")))
        {
            const std::string name = file.filename().string();
            if (name.rfind("clusterfuzz-", 0) == 0 || name == "AIOOB-Tap.doc" || name == "51921-Word-Crash067.doc")
                inputs.emplace_back(name, txtest::ReadFile(file.string()));
        }
        for (const char* name : {"quick.doc", "Word6.doc", "word2.doc", "Bug47731.doc", "innertable.doc"})
        {
            const auto copies =
                DamagedCopies(name, txtest::ReadFile(txtest::CorpusFile(std::string("poi/doc/") + name)));
            inputs.insert(inputs.end(), copies.begin(), copies.end());
        }
        inputs.emplace_back("text.doc", "This is not a Word document at all.");
        inputs.emplace_back("empty.doc", "");

        // Each target goes into an empty folder of its own: the task's working
        // folder is made there, and nothing but the target may stay.
        std::vector<std::string> packages = {"package"};
        int index = 0;
        for (const auto& [name, bytes] : inputs)
        {
            SCOPED_TRACE(name);
            const std::wstring source = Write(Wide(name), bytes);
            const std::wstring folder = Work(L"out" + std::to_wstring(index++));
            const std::wstring target = folder + L"/result.docx";
            const auto start = std::chrono::steady_clock::now();
            const Output o = RunTrandox({source, target});
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            EXPECT_LT(seconds, 20.0);
            std::vector<std::string> left;
            for (const auto& entry : fs::directory_iterator(Narrow(folder)))
                left.push_back(entry.path().filename().string());
            if (o.exitCode == 0)
            {
                packages.push_back(Narrow(target));
                EXPECT_EQ(left, std::vector<std::string>{"result.docx"});
            }
            else
            {
                EXPECT_TRUE(o.exitCode == kStepFailed || o.exitCode == kNoDirection) << o.exitCode << " " << o.err;
                EXPECT_TRUE(left.empty()) << left.front();
            }
        }
        ExpectChecksPass(packages);
    }

    TEST_F(DocConversion, NotAWordFileFails)
    {
        const std::wstring source = Write(L"notword.doc", std::string(4096, 'x'));
        const std::wstring target = Path(L"notword.docx");
        const Output o = RunTrandox({source, target});
        EXPECT_NE(o.exitCode, 0);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(target));
    }
}
