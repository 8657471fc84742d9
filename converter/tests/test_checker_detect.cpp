// The format checker on small files made for one rule each: compound files,
// ZIP packages, head bytes and the extension stage.
#include "converter/FileFormats.h"
#include "converter/checker/DocumentFormatChecker.h"
#include "platform/compound/CompoundStorage.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>

using namespace txtest;
using namespace NSFileFormats;

namespace
{
    namespace fs = std::filesystem;

    std::wstring W(const std::string& s) { return NSUnicode::Utf8ToWide(s); }

    struct Detected
    {
        bool ok;
        int type;
        bool macros;
        std::wstring id;
    };

    Detected Detect(const std::string& path)
    {
        CDocumentFormatChecker checker;
        const bool ok = checker.DetectFormat(W(path));
        return {ok, checker.nFileType, checker.bMacroEnabled, checker.sDocumentID};
    }

    // A compound file with the given streams (and storages on their paths).
    void MakeCompound(const std::string& path, const std::vector<std::pair<std::wstring, std::string>>& streams)
    {
        auto storage = OpenCompoundStorage(W(path));
        ASSERT_TRUE(storage->Open(true, true));
        for (const auto& [name, data] : streams)
        {
            auto stream = OpenStorageStream(storage.get(), name, true, data.size());
            EXPECT_EQ(WriteStorageStream(stream.get(), data.data(), data.size()), data.size());
            stream->Flush();
        }
        storage->Close();
    }

    // A ZIP archive with the given entries.
    void MakeZip(const TempFolder& dir, const std::string& zipPath,
                 const std::vector<std::pair<std::string, std::string>>& entries)
    {
        static int counter = 0;
        const std::string folder = dir.Native("zipsrc" + std::to_string(++counter));
        for (const auto& [name, data] : entries)
        {
            const fs::path p = fs::path(folder) / name;
            fs::create_directories(p.parent_path());
            WriteFile(p.string(), data);
        }
        COfficeUtils zip;
        ASSERT_EQ(zip.CompressFileOrDirectory(W(folder), W(zipPath), true, 8, -1, false), 0);
    }

    std::string ContentTypes(const std::string& mainType)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
               "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
               "<Override PartName=\"/main.xml\" ContentType=\"" +
               mainType + "\"/></Types>";
    }

    const std::string kWordHead = std::string("\xEC\xA5\xC1\x00", 4) + std::string(60, '\x01');
}  // namespace

TEST(CheckerDetect, CompoundFiles)
{
    TempFolder dir;
    struct Case
    {
        const char* what;
        std::vector<std::pair<std::wstring, std::string>> streams;
        int type;
        bool macros;
    } cases[] = {
        {"Word 97", {{L"WordDocument", kWordHead}, {L"1Table", "t"}}, FORMAT_DOCUMENT_DOC, false},
        {"Word 95 signature", {{L"WordDocument", "\xDC\xA5" + std::string(70, 'x')}}, FORMAT_DOCUMENT_DOC, false},
        {"Word with macros", {{L"WordDocument", kWordHead}, {L"Macros/VBA/dir", "x"}}, FORMAT_DOCUMENT_DOC, true},
        {"HTML kept in a Word file",
         {{L"WordDocument", "<!-- x --><HtMl><body>" + std::string(60, ' ')}},
         FORMAT_DOCUMENT_HTML_IN_CONTAINER,
         false},
        {"Word stream without signature", {{L"WordDocument", std::string(100, 'z')}}, FORMAT_DOCUMENT_DOC, false},
        {"Workbook", {{L"Workbook", std::string(20, '\x09')}}, FORMAT_SPREADSHEET_XLS, false},
        {"BOOK with VBA",
         {{L"BOOK", std::string(20, '\x09')}, {L"_VBA_PROJECT_CUR/VBA/dir", "v"}},
         FORMAT_SPREADSHEET_XLS,
         true},
        {"book", {{L"book", std::string(10, '\x09')}}, FORMAT_SPREADSHEET_XLS, false},
        {"workbook shorter than 10 bytes", {{L"Workbook", "short"}}, FORMAT_DOCUMENT_TXT, false},
        {"PowerPoint",
         {{L"PowerPoint Document", std::string(40, '\0')}, {L"Current User", "u"}},
         FORMAT_PRESENTATION_PPT,
         false},
        {"Word stream in an encrypted container",
         {{L"WordDocument", kWordHead},
          {L"\x06"
           L"DataSpaces/Version",
           "v"},
          {L"EncryptionInfo", "i"},
          {L"EncryptedPackage", "p"}},
         FORMAT_OTHER_MS_OFFCRYPTO,
         false},
        {"data spaces alone",
         {{L"\x06"
           L"DataSpaces/Version",
           "v"}},
         FORMAT_OTHER_MS_OFFCRYPTO,
         false},
        {"encryption info without package", {{L"EncryptionInfo", "i"}}, FORMAT_DOCUMENT_TXT, false},
        {"nothing known", {{L"Other", "data"}}, FORMAT_DOCUMENT_TXT, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Native("file.txt");
        MakeCompound(path, c.streams);
        const Detected d = Detect(path);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.macros, c.macros);
    }
}

TEST(CheckerDetect, EncryptedContainerCarriesItsDocumentId)
{
    TempFolder dir;
    const std::string path = dir.Native("secret.docx");
    MakeCompound(path, {{L"EncryptionInfo", "info"}, {L"EncryptedPackage", "pkg"}, {L"DocumentID", "id-\xC3\xA9-42"}});
    const Detected d = Detect(path);
    EXPECT_EQ(d.type, FORMAT_OTHER_MS_OFFCRYPTO);
    EXPECT_EQ(d.id, L"id-\u00e9-42");
}

TEST(CheckerDetect, OfficeOpenXmlPackagesByContentType)
{
    TempFolder dir;
    struct Case
    {
        std::string type;
        int code;
        bool macros;
    } cases[] = {
        {"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml", 65, false},
        {"application/vnd.ms-word.document.macroEnabled.main+xml", 75, true},
        {"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml", 76, false},
        {"application/vnd.ms-word.template.macroEnabledTemplate.main+xml", 77, true},
        {"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml", 257, false},
        {"application/vnd.ms-excel.sheet.macroEnabled.main+xml", 261, true},
        {"application/vnd.openxmlformats-officedocument.spreadsheetml.template.main+xml", 262, false},
        {"application/vnd.ms-excel.template.macroEnabled.main+xml", 263, true},
        {"application/vnd.openxmlformats-officedocument.presentationml.presentation.main+xml", 129, false},
        {"application/vnd.ms-powerpoint.presentation.macroEnabled.main+xml", 133, true},
        {"application/vnd.ms-powerpoint.slideshow.macroEnabled.main+xml", 134, true},
        {"application/vnd.openxmlformats-officedocument.presentationml.slideshow.main+xml", 132, false},
        {"application/vnd.openxmlformats-officedocument.presentationml.template.main+xml", 135, false},
        {"application/vnd.ms-powerpoint.template.macroEnabled.main+xml", 136, true},
        // a binary workbook has no code: the extension stage decides
        {"application/vnd.ms-excel.sheet.binary.macroEnabled.main", FORMAT_DOCUMENT_TXT, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.type);
        // the name says something else: content wins
        const std::string path = dir.Native("package.xlsx");
        MakeZip(dir, path, {{"[Content_Types].xml", ContentTypes(c.type)}, {"main.xml", "<x/>"}});
        const Detected d = Detect(path);
        EXPECT_EQ(d.type, c.code);
        EXPECT_EQ(d.macros, c.macros);
    }
    // the table order decides between several main types, not their position
    const std::string both = dir.Native("both.docx");
    MakeZip(dir, both,
            {{"[Content_Types].xml",
              ContentTypes("application/vnd.ms-excel.sheet.macroEnabled.main+xml") +
                  ContentTypes("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")}});
    EXPECT_EQ(Detect(both).type, 65);
    EXPECT_FALSE(Detect(both).macros);
    // a content-types part found only case-insensitively
    const std::string lower = dir.Native("lower.docx");
    MakeZip(dir, lower,
            {{"[content_types].xml",
              ContentTypes("application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml")}});
    EXPECT_EQ(Detect(lower).type, 65);
}

TEST(CheckerDetect, OpenDocumentAndEpub)
{
    TempFolder dir;
    const std::pair<const char*, int> mimes[] = {
        {"application/vnd.oasis.opendocument.text", 67},
        {"application/vnd.oasis.opendocument.text-template", 79},
        {"application/vnd.oasis.opendocument.spreadsheet", 259},
        {"application/vnd.oasis.opendocument.spreadsheet-template", 265},
        {"application/vnd.oasis.opendocument.presentation", 131},
        {"application/vnd.oasis.opendocument.presentation-template", 138},
        {"application/epub+zip", 72},
    };
    for (const auto& [mime, code] : mimes)
    {
        SCOPED_TRACE(mime);
        const std::string path = dir.Native("doc.zip");
        MakeZip(dir, path, {{"mimetype", mime}, {"content.xml", "<x/>"}});
        EXPECT_EQ(Detect(path).type, code);
    }
    // Without "mimetype" the media type that occurs first in the manifest wins.
    const std::string manifest = dir.Native("nomime.odt");
    MakeZip(dir, manifest,
            {{"META-INF/manifest.xml",
              "<manifest:manifest><manifest:file-entry manifest:media-type=\"application/vnd.oasis.opendocument."
              "presentation\" manifest:full-path=\"/\"/><manifest:file-entry manifest:media-type=\"application/"
              "vnd.oasis.opendocument.text\" manifest:full-path=\"x\"/></manifest:manifest>"},
             {"documentID", "doc-7"}});
    const Detected d = Detect(manifest);
    EXPECT_EQ(d.type, 131);
    EXPECT_EQ(d.id, L"doc-7");
}

TEST(CheckerDetect, PackedEditorDocumentsAndXps)
{
    TempFolder dir;
    const std::pair<const char*, int> sigs[] = {{"DOCY;v10;0;", 4097}, {"XLSY;v2;5;", 4098}, {"PPTY;v1;", 4099}};
    for (const auto& [sig, code] : sigs)
    {
        const std::string path = dir.Native("packed.zip");
        MakeZip(dir, path, {{"Editor.bin", std::string(sig) + std::string(100000, 'A')}, {"media/x.png", "png"}});
        EXPECT_EQ(Detect(path).type, code) << sig;
    }
    const std::string other = dir.Native("other.gridry");
    MakeZip(dir, other, {{"Editor.bin", "ABCD"}});
    EXPECT_EQ(Detect(other).type, FORMAT_DOCUMENT_TXT);

    const std::string rels =
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship "
        "Type=\"http://schemas.microsoft.com/xps/2005/06/fixedrepresentation\" Target=\"/FixedDocSeq.fdseq\" "
        "Id=\"R0\"/></Relationships>";
    const std::string xps = dir.Native("doc.xps");
    MakeZip(dir, xps, {{"_rels/.rels", rels}, {"FixedDocSeq.fdseq", "<x/>"}});
    EXPECT_EQ(Detect(xps).type, FORMAT_FIXED_XPS);
    // relationships stored in pieces
    const std::string pieces = dir.Native("pieces.bin");
    MakeZip(dir, pieces,
            {{"_rels/.rels/[0].piece", rels.substr(0, 200)}, {"_rels/.rels/[1].last.piece", rels.substr(200)}});
    EXPECT_EQ(Detect(pieces).type, FORMAT_FIXED_XPS);
    // a ZIP that is none of these: by extension
    const std::string plain = dir.Native("plain.zip");
    MakeZip(dir, plain, {{"a.txt", "a"}});
    EXPECT_EQ(Detect(plain).type, FORMAT_DOCUMENT_TXT);
}

TEST(CheckerDetect, HeadBytes)
{
    TempFolder dir;
    const std::string odfRoot =
        "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" office:mimetype=\"";
    struct Case
    {
        const char* what;
        std::string content;
        const char* name;
        int type;
        std::wstring id;
    } cases[] = {
        {"Word 2003 XML",
         "<?xml version=\"1.0\"?><w:wordDocument xmlns:w=\"http://schemas.microsoft.com/office/word/2003/wordml\">",
         "a.xml", FORMAT_DOCUMENT_XML2003, L""},
        {"SpreadsheetML 2003",
         "<?xml version=\"1.0\"?><Workbook xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">", "a.xml",
         FORMAT_SPREADSHEET_XML2003, L""},
        {"RTF", "{\\rtf1\\ansi hello}", "a.txt", FORMAT_DOCUMENT_RTF, L""},
        {"RTF of five bytes", "{\\rtf", "a.txt", FORMAT_DOCUMENT_RTF, L""},
        {"RTF without header", "{\\pard text}", "a.rtf", FORMAT_DOCUMENT_TXT, L""},
        {"text editor binary", "DOCY;v5;100;AAAA", "Editor.bin", FORMAT_EDITOR_BINARY_DOCUMENT, L""},
        {"spreadsheet editor binary", "XLSY;v2;1;A", "Editor.bin", FORMAT_EDITOR_BINARY_SPREADSHEET, L""},
        {"presentation editor binary", "PPTY;v1;1;A", "Editor.bin", FORMAT_EDITOR_BINARY_PRESENTATION, L""},
        {"PDF", "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", "a.bin", FORMAT_FIXED_PDF, L""},
        {"PDF with an identifier", "%PDF-1.4\n%DocumentID abc-\xC3\xA9 more\n", "a.pdf", FORMAT_FIXED_PDF,
         L"abc-\u00e9"},
        {"PDF marker after a zero byte", std::string("xx\0%PDF-1.4 trailing", 20), "a.dat", FORMAT_DOCUMENT_TXT, L""},
        {"DjVu",
         std::string("AT&TFORM\x00\x00\x01\x00"
                     "DJVU",
                     16),
         "a.djvu", FORMAT_FIXED_DJVU, L""},
        {"HTML", "<!DOCTYPE html>\n<html><body>x</body></html>\n", "a.txt", FORMAT_DOCUMENT_HTML, L""},
        {"HTML in other case", "<HTML><BODY>x</BODY></hTmL>\n", "a.txt", FORMAT_DOCUMENT_HTML, L""},
        {"FB2", "<?xml version=\"1.0\"?>\n<FictionBook xmlns=\"http://www.gribuser.ru/xml/fictionbook/2.0\">x", "a.txt",
         FORMAT_DOCUMENT_FB2, L""},
        {"flat ODT", odfRoot + "application/vnd.oasis.opendocument.text\">", "a.xml", FORMAT_DOCUMENT_FODT, L""},
        {"flat ODS", odfRoot + "application/vnd.oasis.opendocument.spreadsheet\">", "a.xml", FORMAT_SPREADSHEET_FODS,
         L""},
        {"flat ODP", odfRoot + "application/vnd.oasis.opendocument.presentation\">", "a.xml", FORMAT_PRESENTATION_FODP,
         L""},
        {"flat ODF of unknown kind", odfRoot + "application/x-other\">", "a.xml", FORMAT_DOCUMENT_TXT, L""},
        {"raw Word binary", "\xDB\xA5" + std::string(200, '\x02'), "a.doc", FORMAT_DOCUMENT_DOC_FLAT, L""},
        {"CSV", "a,b,c\n1,2,3\n", "a.csv", FORMAT_SPREADSHEET_CSV, L""},
        {"page commands", "\x01\x02\x03\x04", "a.bin", FORMAT_EDITOR_BINARY_PAGES, L""},
        {"MHT", "MIME-Version: 1.0\n", "a.MHT", FORMAT_DOCUMENT_MHT, L""},
        {"HTM name", "hello", "a.htm", FORMAT_DOCUMENT_HTML, L""},
        {"packed editor name", "hello", "a.textry", FORMAT_EDITOR_PACKED_DOCUMENT, L""},
        {"no dot", "hello", "README", FORMAT_DOCUMENT_TXT, L""},
        {"empty file", "", "empty.csv", FORMAT_SPREADSHEET_CSV, L""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = dir.Native(c.name);
        WriteFile(path, c.content);
        const Detected d = Detect(path);
        EXPECT_TRUE(d.ok);
        EXPECT_EQ(d.type, c.type);
        EXPECT_EQ(d.id, c.id);
        EXPECT_FALSE(d.macros);
        fs::remove(path);
    }
}

TEST(CheckerDetect, HtmlNeedsItsClosingTagNearTheEnd)
{
    TempFolder dir;
    std::string body = "<html><body>" + std::string(10000 - 12, 'x');
    for (const char* name : {"page.html", "page.txt"})
    {
        WriteFile(dir.Native(name), body);
        EXPECT_EQ(Detect(dir.Native(name)).type,
                  std::string(name) == "page.html" ? FORMAT_DOCUMENT_HTML : FORMAT_DOCUMENT_TXT)
            << name;
    }
    // a closing tag in the last 4096 bytes makes it HTML by content
    std::string closed = body + "</HTML>\n";
    WriteFile(dir.Native("closed.txt"), closed);
    EXPECT_EQ(Detect(dir.Native("closed.txt")).type, FORMAT_DOCUMENT_HTML);
    // a closing tag only at the start of a long file does not
    std::string early = "<html></html>" + std::string(9000, 'y');
    WriteFile(dir.Native("early.txt"), early);
    EXPECT_EQ(Detect(dir.Native("early.txt")).type, FORMAT_DOCUMENT_TXT);
}

TEST(CheckerDetect, UnreadableFiles)
{
    TempFolder dir;
    CDocumentFormatChecker missing;
    EXPECT_FALSE(missing.DetectFormat(W(dir.Native("missing.docx"))));
    EXPECT_EQ(missing.nFileType, 0);
    CDocumentFormatChecker folder;
    EXPECT_FALSE(folder.DetectFormat(W(dir.Native())));
    EXPECT_EQ(folder.nFileType, 0);
    // doubled separators are normalised before opening
    WriteFile(dir.Native("x.rtf"), "{\\rtf1}");
    EXPECT_EQ(Detect(dir.Native() + "//x.rtf").type, FORMAT_DOCUMENT_RTF);
}

// Damaged copies of real files of every kind: the checker always ends with an
// answer (the files exist, so the extension stage at least recognises them).
TEST(CheckerDetect, DamagedFilesAlwaysGetAnAnswer)
{
    TX_SKIP_WITHOUT_CORPUS();
    TempFolder dir;
    const std::vector<std::string> sources = {"poi/doc/Bug50936_3.doc",
                                              "poi/xls/SquareMacro.xls",
                                              "poi/ppt/bug56240.ppt",
                                              "poi/docm/SimpleMacro.docm",
                                              "crypto/inputs/example_password.docx",
                                              "pandoc/odt/blockquote.odt",
                                              "pandoc/rtf/heading.rtf"};
    std::mt19937 rng(99);
    const auto start = std::chrono::steady_clock::now();
    for (const auto& rel : sources)
    {
        const std::string source = CorpusDir() + "/" + rel;
        const std::vector<uint8_t> original = ReadBytes(source);
        ASSERT_FALSE(original.empty()) << rel;
        for (int round = 0; round < 150; ++round)
        {
            std::vector<uint8_t> bytes = original;
            const int edits = 1 + static_cast<int>(rng() % 16);
            for (int e = 0; e < edits; ++e)
            {
                // mostly the start (headers, tables) and the end (ZIP directory)
                const size_t span = std::min<size_t>(bytes.size(), 4096);
                size_t at = rng() % span;
                if (rng() % 2) at = bytes.size() - 1 - at;
                bytes[at] = static_cast<uint8_t>(rng());
            }
            if (rng() % 8 == 0) bytes.resize(rng() % bytes.size());
            const std::string path = dir.Native("damaged" + fs::path(rel).extension().string());
            WriteFile(path, bytes);
            const Detected d = Detect(path);
            EXPECT_TRUE(d.ok) << rel << " round " << round;
            EXPECT_NE(d.type, 0) << rel << " round " << round;
        }
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 60.0);
}
