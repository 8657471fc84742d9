// The format checker over the whole corpus: every file is recognised as what
// its extension says, except the files listed below, each with its reason.
#include "converter/FileFormats.h"
#include "converter/checker/DocumentFormatChecker.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/Corpus.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <map>
#include <set>

using namespace txtest;
using namespace NSFileFormats;

namespace
{
    namespace fs = std::filesystem;

    std::string LowerExtension(const fs::path& p)
    {
        std::string ext = p.extension().string();
        for (auto& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return ext;
    }

    struct Exception
    {
        int expected;
        const char* reason;
    };

    // Files (paths relative to the corpus) whose content is not what their
    // extension says.
    const std::map<std::string, Exception> kExceptions = {
        // encrypted packages: a compound file holding EncryptionInfo and EncryptedPackage
        {"crypto/inputs/example_password.docx", {FORMAT_OTHER_MS_OFFCRYPTO, "agile-encrypted package"}},
        {"crypto/inputs/example_password.xlsx", {FORMAT_OTHER_MS_OFFCRYPTO, "agile-encrypted package"}},
        {"crypto/inputs/ecma376standard_password.docx", {FORMAT_OTHER_MS_OFFCRYPTO, "standard-encrypted package"}},
        {"poi/docx/bug53475-password-is-pass.docx", {FORMAT_OTHER_MS_OFFCRYPTO, "encrypted package"}},
        {"poi/xlsx/58616.xlsx", {FORMAT_OTHER_MS_OFFCRYPTO, "encrypted package"}},
        {"poi/xlsx/extenxls_pwd123.xlsx", {FORMAT_OTHER_MS_OFFCRYPTO, "encrypted package"}},
        {"poi/xlsx/protected_sha512.xlsx", {FORMAT_OTHER_MS_OFFCRYPTO, "encrypted package"}},
        {"poi/xlsx/protected_passtika.xlsx", {FORMAT_OTHER_MS_OFFCRYPTO, "encrypted package"}},
        {"poi/xlsb/protected_passtika.xlsb", {FORMAT_OTHER_MS_OFFCRYPTO, "encrypted package"}},
        // older formats
        {"poi/doc/word2.doc", {FORMAT_DOCUMENT_DOC_FLAT, "Word 2 document: raw Word binary without compound storage"}},
        {"poi/xls/testEXCEL_4.xls",
         {FORMAT_DOCUMENT_TXT, "BIFF4 worksheet outside a compound file: no format code, plain text by extension"}},
        // packages whose main part is another variant of the family
        {"poi/docx/stress014.docx", {FORMAT_DOCUMENT_DOTX, "main part is a template"}},
        {"poi/xlsx/stress002.xlsx", {FORMAT_SPREADSHEET_XLSM, "main part is macro-enabled"}},
        {"poi/xlsx/stress024.xlsx", {FORMAT_SPREADSHEET_XLSM, "main part is macro-enabled"}},
        {"poi/pptx/keyframes.pptx", {FORMAT_PRESENTATION_PPTM, "main part is macro-enabled"}},
        {"poi/pptx/stress022.pptx", {FORMAT_PRESENTATION_PPSX, "main part is a slide show"}},
        // not what the name says
        {"pandoc/rtf/tables.rtf", {FORMAT_DOCUMENT_TXT, "an RTF fragment without the {\\rtf header"}},
        {"poi/docx/truncated62886.docx", {FORMAT_DOCUMENT_TXT, "truncated ZIP archive: no central directory"}},
    };

    // Kinds without a format code: the extension stage gives plain text.
    const std::map<std::string, const char*> kNoFormatCode = {
        {".xlsb", "binary workbook"},
        {".emf", "metafile"},
        {".wmf", "metafile"},
        {".md", "Markdown"},
    };
}  // namespace

TEST(CheckerCorpus, EveryFileIsRecognisedAsItsRealFormat)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::string root = CorpusDir();
    const auto files = FilesUnder(root);
    ASSERT_GT(files.size(), 1000u);
    size_t matched = 0, excepted = 0, damaged = 0, macros = 0;
    std::set<std::string> exceptionsSeen;
    const auto start = std::chrono::steady_clock::now();
    for (const auto& file : files)
    {
        const std::string rel = fs::relative(file, root).string();
        SCOPED_TRACE(rel);
        CDocumentFormatChecker checker;
        ASSERT_TRUE(checker.DetectFormat(NSUnicode::Utf8ToWide(file.string())));
        if (checker.bMacroEnabled) ++macros;
        const std::string ext = LowerExtension(file);
        const auto exception = kExceptions.find(rel);
        if (exception != kExceptions.end())
        {
            EXPECT_EQ(checker.nFileType, exception->second.expected) << exception->second.reason;
            exceptionsSeen.insert(rel);
            ++excepted;
            continue;
        }
        if (kNoFormatCode.count(ext))
        {
            EXPECT_EQ(checker.nFileType, FORMAT_DOCUMENT_TXT) << kNoFormatCode.at(ext);
            ++excepted;
            continue;
        }
        const int expected = ExtensionToFormat(NSUnicode::Utf8ToWide(ext));
        if (LooksDamaged(file))
        {
            // Fuzzer-made files: any answer, as long as the checker ends.
            ++damaged;
            matched += checker.nFileType == expected;
            continue;
        }
        EXPECT_NE(expected, 0) << "no format code for " << ext;
        EXPECT_EQ(checker.nFileType, expected);
        matched += checker.nFileType == expected;
        // macro-enabled package variants say so; the plain ones do not
        if (ext == ".docm" || ext == ".xlsm" || ext == ".pptm")
        {
            EXPECT_TRUE(checker.bMacroEnabled);
        }
        if (ext == ".docx" || ext == ".xlsx" || ext == ".pptx" || ext == ".odt" || ext == ".csv")
        {
            EXPECT_FALSE(checker.bMacroEnabled);
        }
    }
    EXPECT_EQ(exceptionsSeen.size(), kExceptions.size()) << "an excepted file is missing from the corpus";
    EXPECT_GT(matched, 1100u);
    EXPECT_GT(damaged, 20u);
    EXPECT_GT(macros, 30u);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 20.0);
    std::printf("checked %zu files (%zu by extension, %zu excepted, %zu damaged) in %.3f s\n", files.size(), matched,
                excepted, damaged, seconds);
}
