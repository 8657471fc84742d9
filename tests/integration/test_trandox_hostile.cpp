// trandox on hostile input: crafted archives, parameters and sources made in
// each test, run as a child process whose exit code, messages, peak memory
// and time (from its own resource usage) are checked, with the files beside
// and outside the target compared before and after, and no working folder
// left behind.
#include "platform/compound/CompoundStorage.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/Directory.h"
#include "tests/integration/trandox_test_support.h"
#include "tests/integration/zip_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace trandoxtest;

namespace
{
    const std::string kDocxType = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    const std::string kDocmType = "application/vnd.ms-word.document.macroEnabled.main+xml";
    const std::string kDotxType = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
    const std::string kXlsmType = "application/vnd.ms-excel.sheet.macroEnabled.main+xml";
    const std::string kRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";
    const std::string kOfficeDocument =
        "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
    const std::string kVbaProject = "http://schemas.microsoft.com/office/2006/relationships/vbaProject";

    std::string ContentTypes(const std::string& mainPart, const std::string& mainType, const std::string& more = "")
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types "
               "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
               "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
               "<Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"" +
               mainPart + "\" ContentType=\"" + mainType + "\"/>" + more + "</Types>";
    }

    std::string Relationships(const std::string& items)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"" + kRelsNs + "\">" + items +
               "</Relationships>";
    }

    std::string Relationship(const std::string& id, const std::string& type, const std::string& target)
    {
        return "<Relationship Id=\"" + id + "\" Type=\"" + type + "\" Target=\"" + target + "\"/>";
    }

    // The entries of a small word-processing package of the given main type.
    std::vector<ziptest::Entry> WordPackage(const std::string& mainType, const std::string& body = "<w:body/>")
    {
        return {
            {"[Content_Types].xml", ContentTypes("/word/document.xml", mainType)},
            {"_rels/.rels", Relationships(Relationship("rId1", kOfficeDocument, "word/document.xml"))},
            {"word/document.xml",
             "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">" + body +
                 "</w:document>"},
        };
    }

    // What a folder holds, recursively: files with their content, folders,
    // links with their target.
    std::map<std::string, std::string> Snapshot(const std::wstring& folder)
    {
        std::map<std::string, std::string> out;
        const std::string root = NSFile::PathToNative(folder);
        std::error_code ec;
        namespace fs = std::filesystem;
        for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
             it.increment(ec))
        {
            const std::string rel = it->path().lexically_relative(root).generic_string();
            if (it->is_symlink())
                out[rel] = "<link " + fs::read_symlink(it->path(), ec).string() + ">";
            else if (it->is_directory())
                out[rel] = "<dir>";
            else if (!it->is_regular_file())
                out[rel] = "<special>";  // never opened: a FIFO would block
            else
                out[rel] = txtest::ReadFile(it->path().string());
        }
        return out;
    }

    // What one measured run of trandox ended with.
    struct Outcome
    {
        NSProcess::ERunStatus status = NSProcess::ERunStatus::StartFailed;
        int exitCode = -1;
        std::string err;
        long peakMemoryKb = 0;
        double wallSeconds = 0;
    };

    class TrandoxHostile : public TrandoxTest
    {
    protected:
        void SetUp() override
        {
            TrandoxTest::SetUp();
            m_in = Work(L"in");
            m_out = Work(L"out");
            m_outside = Work(L"outside");
            ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(m_outside + L"/keep.txt", L"outside the task"));
        }

        // Runs trandox with a time limit; the child's own resource usage.
        Outcome Trandox(const std::vector<std::wstring>& args, long long timeoutMs = 120000)
        {
            std::vector<std::string> narrow;
            for (const std::wstring& arg : args)
                narrow.push_back(NSFile::PathToNative(arg));
            return Trandox(narrow, timeoutMs);
        }
        // The same with the arguments' bytes as given.
        Outcome Trandox(const std::vector<std::string>& args, long long timeoutMs = 120000)
        {
            NSProcess::CRunOptions options;
            options.timeoutMs = timeoutMs;
            options.stdoutPath = L"/dev/null";
            options.stderrPath = Path(L"stderr.txt");
            const NSProcess::CRunResult r = NSProcess::Run(std::string(TRANDOX_PATH), args, options);
            Outcome run;
            run.status = r.status;
            run.exitCode = r.exitCode;
            run.peakMemoryKb = r.peakMemoryKb;
            run.wallSeconds = r.wallSeconds;
            run.err = txtest::ReadFile(Path(L"stderr.txt"));
            EXPECT_TRUE(NSFile::CFileBinary::Remove(Path(L"stderr.txt")));
            return run;
        }

        // A parameters file of the keys given (values already XML text).
        std::wstring Params(const std::vector<std::pair<std::string, std::string>>& keys)
        {
            std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert>";
            for (const auto& [key, value] : keys)
                xml += "<" + key + ">" + value + "</" + key + ">";
            xml += "</TaskQueueDataConvert>";
            const std::wstring path = Path(L"params.xml");
            EXPECT_TRUE(txtest::WriteFile(path, xml));
            return path;
        }

        std::wstring Zip(const std::wstring& path, const std::vector<ziptest::Entry>& entries)
        {
            EXPECT_TRUE(txtest::WriteFile(path, ziptest::Build(entries)));
            return path;
        }

        static std::string N(const std::wstring& path) { return NSFile::PathToNative(path); }

        // Every task leaves no working folder anywhere under the test folder.
        void ExpectNoWorkingFolder()
        {
            for (const auto& [name, content] : Snapshot(m_root))
                EXPECT_TRUE(content != "<dir>" || name.find("tmp_") == std::string::npos) << "left behind: " << name;
        }

        void ExpectOutsideUntouched()
        {
            const std::map<std::string, std::string> expected = {{"keep.txt", "outside the task"}};
            EXPECT_EQ(Snapshot(m_outside), expected);
        }

        std::wstring m_in, m_out, m_outside;
    };
}

// 1. Tasks given the same working folder each work in a fresh folder of
// their own inside it, removed at the end: the second never sees the first's
// parts, and no decrypted intermediate stays.
TEST_F(TrandoxHostile, TasksSharingAWorkingFolderSeeNothingOfEachOther)
{
    const std::wstring work = Work(L"work");
    std::vector<ziptest::Entry> first = WordPackage(kDocxType);
    first.push_back({"word/secret.xml", "<secret>first task</secret>"});
    Zip(m_in + L"/first.docx", first);
    Zip(m_in + L"/second.docx", WordPackage(kDocxType));
    for (const wchar_t* name : {L"first", L"second"})
    {
        const Outcome r = Trandox({Params({{"m_sFileFrom", N(m_in + L"/" + name + L".docx")},
                                           {"m_sFileTo", N(m_out + L"/" + name + L".docx")},
                                           {"m_nFormatFrom", "65"},
                                           {"m_nFormatTo", "65"},
                                           {"m_sTempDir", N(work)}})});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        // The given folder is kept, empty.
        EXPECT_TRUE(NSDirectory::Exists(work));
        EXPECT_TRUE(Snapshot(work).empty());
    }
    EXPECT_TRUE(txtest::HasEntry(m_out + L"/first.docx", L"word/secret.xml"));
    EXPECT_FALSE(txtest::HasEntry(m_out + L"/second.docx", L"word/secret.xml"));

    // An encrypted source: its decrypted package stays nowhere.
    ASSERT_EQ(CRYPT::EncryptOfficeFile(m_in + L"/first.docx", m_in + L"/locked.docx", L"pw", L""),
              CRYPT::EOfficeCryptResult::Ok);
    const Outcome r = Trandox({Params({{"m_sFileFrom", N(m_in + L"/locked.docx")},
                                       {"m_sFileTo", N(m_out + L"/open.docx")},
                                       {"m_nFormatFrom", "2050"},
                                       {"m_nFormatTo", "65"},
                                       {"m_sPassword", "pw"},
                                       {"m_sTempDir", N(work)}})});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Snapshot(work).empty());
    ExpectNoWorkingFolder();
}

// 2. Parts read whole are read under a cap: content types or relationships
// that inflate far beyond it end the task with the input-limit code, in
// little memory and time; a part below it converts within a small multiple
// of its size.
TEST_F(TrandoxHostile, PartsReadWholeAreCapped)
{
    const std::string spaces(1 << 20, ' ');
    struct Case
    {
        const char* label;
        std::vector<ziptest::Entry> entries;
    };
    // Padded after the main part's entry, so that the package is recognised.
    const std::string types = ContentTypes("/word/document.xml", kDocmType);
    const std::string typesHead = types.substr(0, types.size() - 8);  // up to "</Types>"
    std::vector<ziptest::Entry> hugeTypes = WordPackage(kDocmType);
    hugeTypes[0] = ziptest::Entry("[Content_Types].xml",
                                  {ziptest::Piece{typesHead}, ziptest::Piece{spaces, 160}, ziptest::Piece{"</Types>"}});
    std::vector<ziptest::Entry> hugeRels = WordPackage(kDocmType);
    hugeRels.push_back(
        ziptest::Entry("word/_rels/document.xml.rels",
                       {ziptest::Piece{"<Relationships xmlns=\"" + kRelsNs + "\">"}, ziptest::Piece{spaces, 96},
                        ziptest::Piece{Relationship("rId9", kVbaProject, "vbaProject.bin") + "</Relationships>"}}));
    const Case cases[] = {{"content types of 160 MiB", hugeTypes}, {"relationships of 96 MiB", hugeRels}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::wstring source = Zip(m_in + L"/big.docm", c.entries);
        ASSERT_LT(txtest::ReadBytes(source).size(), 2u << 20);  // a small archive
        const auto before = Snapshot(m_out);
        const Outcome r = Trandox({source, m_out + L"/big.docx"});
        EXPECT_EQ(r.exitCode, 93) << r.err;
        EXPECT_NE(r.err.find("larger than the part size limit"), std::string::npos) << r.err;
        EXPECT_LT(r.peakMemoryKb, 300 * 1024) << "peak memory";
        EXPECT_LT(r.wallSeconds, 60.0);
        EXPECT_EQ(Snapshot(m_out), before);
        ExpectNoWorkingFolder();
    }

    // The cap is a task setting; a part below it converts in a small
    // multiple of its size.
    std::vector<ziptest::Entry> large = WordPackage(kDocmType);
    large[0] = ziptest::Entry("[Content_Types].xml",
                              {ziptest::Piece{typesHead}, ziptest::Piece{spaces, 32}, ziptest::Piece{"</Types>"}});
    const std::wstring source = Zip(m_in + L"/large.docm", large);
    const Outcome limited = Trandox({Params({{"m_sFileFrom", N(source)},
                                             {"m_sFileTo", N(m_out + L"/large.docx")},
                                             {"m_nFormatFrom", "75"},
                                             {"m_nFormatTo", "65"},
                                             {"m_nPartSizeLimit", "1048576"}})});
    EXPECT_EQ(limited.exitCode, 93) << limited.err;
    const Outcome r = Trandox({source, m_out + L"/large.docx"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Counted above what the program takes when it converts nothing (which
    // grows with the code linked in, several times over in sanitizer builds).
    const Outcome idle = Trandox(std::vector<std::wstring>{});
    EXPECT_LT(r.peakMemoryKb, idle.peakMemoryKb + 8 * 32 * 1024) << "peak memory";
    ExpectNoWorkingFolder();
}

// 3. Input limits with a template count the bytes actually inflated, not the
// sizes the archive claims.
TEST_F(TrandoxHostile, TemplateInputLimitsCountInflatedBytes)
{
    std::vector<ziptest::Entry> entries = WordPackage(kDotxType);
    ziptest::Entry liar("word/media/image1.png", {ziptest::Piece{std::string(1 << 20, 'A'), 64}});
    liar.claimedSize = 100;  // 64 MiB that claim to be 100 bytes
    entries.push_back(liar);
    const std::wstring source = Zip(m_in + L"/liar.dotx", entries);
    const auto before = Snapshot(m_out);
    const Outcome r =
        Trandox({Params({{"m_sFileFrom", N(source)},
                         {"m_sFileTo", N(m_out + L"/liar.docx")},
                         {"m_nFormatFrom", "76"},
                         {"m_nFormatTo", "65"},
                         {"m_oInputLimits", "<m_oInputLimit type=\"dotx\"><m_oZip uncompressed=\"1048576\" "
                                            "template=\"word/media/*\"/></m_oInputLimit>"}})});
    EXPECT_EQ(r.exitCode, 93) << r.err;
    EXPECT_NE(r.err.find("input limits"), std::string::npos) << r.err;
    EXPECT_LT(r.wallSeconds, 30.0);
    EXPECT_EQ(Snapshot(m_out), before);
    ExpectNoWorkingFolder();
}

// 4. Entries nested deeper (or named longer) than the bound are refused up
// front, in little memory and time; a failed unpacking is removed whatever
// its depth.
TEST_F(TrandoxHostile, DeepEntryNamesAreRefusedUpFront)
{
    std::string deep;
    for (int i = 0; i < 30000; ++i)
        deep += "a/";
    std::vector<ziptest::Entry> entries = WordPackage(kDotxType);
    entries.push_back({deep + "x.xml", "<x/>"});
    const std::wstring source = Zip(m_in + L"/deep.dotx", entries);
    const Outcome r = Trandox({source, m_out + L"/deep.docx"});
    EXPECT_EQ(r.exitCode, 80) << r.err;
    EXPECT_NE(r.err.find("nested too deep or too long"), std::string::npos) << r.err;
    // Counted above what the program takes when it converts nothing.
    const Outcome idle = Trandox(std::vector<std::wstring>{});
    EXPECT_LT(r.peakMemoryKb, idle.peakMemoryKb + 200 * 1024);
    EXPECT_LT(r.wallSeconds, 20.0);

    // Within the bound, but a later entry is damaged: nothing of the
    // unpacking stays.
    std::string nested;
    for (int i = 0; i < 200; ++i)
        nested += "d/";
    entries = WordPackage(kDotxType);
    entries.push_back({nested + "x.xml", "<x/>"});
    ziptest::Entry damaged("word/zz.xml", "<damaged/>");
    damaged.badCrc = true;
    entries.push_back(damaged);
    const Outcome failed = Trandox({Zip(m_in + L"/nested.dotx", entries), m_out + L"/nested.docx"});
    EXPECT_EQ(failed.exitCode, 80) << failed.err;
    EXPECT_TRUE(Snapshot(m_out).empty());
    ExpectNoWorkingFolder();
}

// 5. A FIFO as source is refused before anything opens it, in every form.
TEST_F(TrandoxHostile, FifoSourceIsRefusedWithoutBlocking)
{
    const std::wstring fifo = m_in + L"/pipe.docx";
    ASSERT_EQ(::mkfifo(N(fifo).c_str(), 0600), 0);
    const Outcome paths = Trandox({fifo, m_out + L"/pipe.docm"}, 20000);
    ASSERT_EQ(paths.status, NSProcess::ERunStatus::Exited);
    EXPECT_EQ(paths.exitCode, 80);
    EXPECT_NE(paths.err.find("not a regular file"), std::string::npos) << paths.err;

    const Outcome params = Trandox({Params({{"m_sFileFrom", N(fifo)},
                                            {"m_sFileTo", N(m_out + L"/pipe.docx")},
                                            {"m_nFormatFrom", "65"},
                                            {"m_nFormatTo", "65"}})},
                                   20000);
    ASSERT_EQ(params.status, NSProcess::ERunStatus::Exited);
    EXPECT_EQ(params.exitCode, 80);
    EXPECT_NE(params.err.find("not a regular file"), std::string::npos) << params.err;

    const Outcome detect = Trandox({L"-detectmacro", fifo}, 20000);
    ASSERT_EQ(detect.status, NSProcess::ERunStatus::Exited);
    EXPECT_EQ(detect.exitCode, 0);
    EXPECT_NE(detect.err.find("not a regular file"), std::string::npos) << detect.err;
    EXPECT_TRUE(Snapshot(m_out).empty());
    ExpectNoWorkingFolder();
}

// 6. A packed editor document to an editor binary unpacks into a fresh
// folder: the binary becomes the target, its images go into "media" beside
// it, nothing else beside the target changes, also when unpacking fails.
TEST_F(TrandoxHostile, PackedEditorDocumentChangesNothingBesideTheTarget)
{
    for (const auto& [name, text] : std::vector<std::pair<std::wstring, std::wstring>>{
             {L"notes.txt", L"mine"}, {L"report.docx", L"my report"}, {L"Editor.bin", L"another binary"}})
        ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(m_out + L"/" + name, text));
    const auto before = Snapshot(m_out);
    const std::vector<ziptest::Entry> entries = {
        {"Editor.bin", "XLSY;v5;0;payload"},
        {"media/image1.png", "png"},
        {"notes.txt", "overwritten"},
        {"report.docx", "overwritten"},
    };
    const Outcome r = Trandox({Zip(m_in + L"/book.gridry", entries), m_out + L"/book.bin"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto expected = before;
    expected["book.bin"] = "XLSY;v5;0;payload";
    expected["media"] = "<dir>";
    expected["media/image1.png"] = "png";
    EXPECT_EQ(Snapshot(m_out), expected);

    // The package fails half way: nothing beside the target changed.
    ASSERT_TRUE(NSFile::CFileBinary::Remove(m_out + L"/book.bin"));
    std::vector<ziptest::Entry> broken = {{"Editor.bin", "XLSY;v5;0;"}, {"notes.txt", "overwritten"}};
    broken.push_back({"zz.bin", "damaged"});
    broken.back().badCrc = true;
    const auto beforeFailure = Snapshot(m_out);
    const Outcome failed = Trandox({Zip(m_in + L"/broken.gridry", broken), m_out + L"/broken.bin"});
    EXPECT_EQ(failed.exitCode, 80) << failed.err;
    EXPECT_EQ(Snapshot(m_out), beforeFailure);
    ExpectNoWorkingFolder();
}

// 7. Macro removal by relationship and content type: a VBA project under
// another name, an Excel 4 macro sheet, a comment naming "vbaProject.bin";
// macro detection sees them, also in a binary workbook.
TEST_F(TrandoxHostile, MacroRemovalAndDetectionGoByTypes)
{
    const std::string macroSheetRel = "http://schemas.microsoft.com/office/2006/relationships/xlMacrosheet";
    const std::string sheetRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
    const std::vector<ziptest::Entry> entries = {
        {"[Content_Types].xml",
         ContentTypes(
             "/xl/workbook.xml", kXlsmType,
             "<!-- vbaProject.bin --><Override PartName=\"/xl/code/project.dat\" "
             "ContentType=\"application/vnd.ms-office.vbaProject\"/><Override "
             "PartName=\"/xl/macrosheets/sheet1.xml\" ContentType=\"application/vnd.ms-excel.macrosheet+xml\"/>")},
        {"_rels/.rels", Relationships(Relationship("rId1", kOfficeDocument, "xl/workbook.xml"))},
        {"xl/_rels/workbook.xml.rels",
         Relationships("<!-- vbaProject.bin -->" + Relationship("rId1", sheetRel, "worksheets/sheet1.xml") +
                       Relationship("rId2", macroSheetRel, "macrosheets/sheet1.xml") +
                       Relationship("rId3", kVbaProject, "code/project.dat"))},
        {"xl/workbook.xml",
         "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
         "<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/><sheet name=\"Macro1\" sheetId=\"2\" r:id=\"rId2\"/>"
         "</sheets><definedNames><definedName name=\"_xlnm.Auto_Open\">Macro1!$A$1</definedName></definedNames>"
         "</workbook>"},
        {"xl/worksheets/sheet1.xml", "<worksheet/>"},
        {"xl/macrosheets/sheet1.xml", "<xm:macrosheet/>"},
        {"xl/code/project.dat", "VBA"},
    };
    const std::wstring source = Zip(m_in + L"/book.xlsm", entries);
    EXPECT_EQ(Trandox({L"-detectmacro", source}).exitCode, 7);
    const Outcome r = Trandox({source, m_out + L"/book.xlsx"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const std::wstring target = m_out + L"/book.xlsx";
    EXPECT_FALSE(txtest::HasEntry(target, L"xl/code/project.dat"));
    EXPECT_FALSE(txtest::HasEntry(target, L"xl/macrosheets/sheet1.xml"));
    const std::string types = txtest::EntryBytes(target, L"[Content_Types].xml");
    EXPECT_EQ(types.find("vbaProject\""), std::string::npos) << types;
    EXPECT_EQ(types.find("macrosheet"), std::string::npos) << types;
    EXPECT_NE(types.find("<!-- vbaProject.bin -->"), std::string::npos) << types;
    const std::string workbook = txtest::EntryBytes(target, L"xl/workbook.xml");
    EXPECT_EQ(workbook.find("Macro1"), std::string::npos) << workbook;
    EXPECT_NE(workbook.find("<sheet name=\"Data\" sheetId=\"1\" r:id=\"rId1\"/>"), std::string::npos);
    EXPECT_EQ(Trandox({L"-detectmacro", target}).exitCode, 0);

    // A binary workbook carrying a VBA project is reported.
    const std::vector<ziptest::Entry> xlsb = {
        {"[Content_Types].xml",
         "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Default Extension=\"bin\" "
         "ContentType=\"application/vnd.ms-excel.sheet.binary.macroEnabled.main\"/><Override "
         "PartName=\"/xl/vbaProject.bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/></Types>"},
        {"xl/workbook.bin", "bin"},
        {"xl/vbaProject.bin", "VBA"},
    };
    EXPECT_EQ(Trandox({L"-detectmacro", Zip(m_in + L"/book.xlsb", xlsb)}).exitCode, 7);
    ExpectNoWorkingFolder();
}

// 8. "origin.<ext>" and "settings.json" replace a link of that name beside
// the target, never write through it, and replace an existing file.
TEST_F(TrandoxHostile, SideFilesReplaceLinksInsteadOfFollowingThem)
{
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(m_in + L"/table.csv", L"a;b\n1;2\n"));
    ASSERT_EQ(::symlink(N(m_outside + L"/keep.txt").c_str(), N(m_out + L"/settings.json").c_str()), 0);
    ASSERT_EQ(::symlink(N(m_outside + L"/keep.txt").c_str(), N(m_out + L"/origin.csv").c_str()), 0);
    const std::wstring params = Params({{"m_sFileFrom", N(m_in + L"/table.csv")},
                                        {"m_sFileTo", N(m_out + L"/table.xlsx")},
                                        {"m_nFormatFrom", "260"},
                                        {"m_nFormatTo", "257"}});
    const Outcome r = Trandox({params});
    EXPECT_EQ(r.exitCode, 89) << r.err;
    ExpectOutsideUntouched();
    struct stat st;
    ASSERT_EQ(::lstat(N(m_out + L"/settings.json").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    ASSERT_EQ(::lstat(N(m_out + L"/origin.csv").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(Snapshot(m_out)["origin.csv"], "a;b\n1;2\n");
    EXPECT_EQ(Snapshot(m_out)["settings.json"], "{\"codepage\":46,\"delimiter\":2}");

    // An existing file is replaced by the new content.
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(m_out + L"/settings.json", L"old settings and more text"));
    EXPECT_EQ(Trandox({params}).exitCode, 89);
    EXPECT_EQ(Snapshot(m_out)["settings.json"], "{\"codepage\":46,\"delimiter\":2}");
    ExpectNoWorkingFolder();
}

// 9. A path with a NUL character or bytes that are no UTF-8 is malformed
// parameters: exit 88, nothing written.
TEST_F(TrandoxHostile, MalformedPathsWriteNothing)
{
    Zip(m_in + L"/doc.docx", WordPackage(kDocxType));
    const std::string from = N(m_in + L"/doc.docx");
    const std::string folder = N(m_out);
    const std::string targets[] = {
        folder + "/authorized_keys&#0;.docm",
        folder + "/bad\xFF\xFE.docm",
        folder + "/surrogate&#xDCFF;.docm",
    };
    for (const std::string& to : targets)
    {
        SCOPED_TRACE(to);
        const Outcome r = Trandox(
            {Params({{"m_sFileFrom", from}, {"m_sFileTo", to}, {"m_nFormatFrom", "65"}, {"m_nFormatTo", "75"}})});
        EXPECT_EQ(r.exitCode, 88);
        EXPECT_TRUE(Snapshot(m_out).empty());
    }
    // The same on the command line.
    const Outcome r = Trandox(std::vector<std::string>{from, folder + "/bad\xFF.docm"});
    EXPECT_EQ(r.exitCode, 88);
    EXPECT_NE(r.err.find("Malformed parameters"), std::string::npos) << r.err;
    EXPECT_TRUE(Snapshot(m_out).empty());
    ExpectNoWorkingFolder();
}

// 10. Unpacking an archive into its own folder never overwrites the archive.
TEST_F(TrandoxHostile, UnpackingIntoItsOwnFolderKeepsTheArchive)
{
    // A target folder named with its trailing separator is a folder path.
    const std::wstring folder = Work(L"out/pkg.d");
    const std::wstring archive =
        Zip(folder + L"/self.zip", {{"a.txt", "first"}, {"self.zip", "not the archive any more"}});
    const auto before = Snapshot(m_out);
    const Outcome r = Trandox({archive, folder + L"/"});
    EXPECT_EQ(r.exitCode, 80) << r.err;
    EXPECT_NE(r.err.find("overwrite the archive itself"), std::string::npos) << r.err;
    EXPECT_EQ(Snapshot(m_out), before);
    ExpectNoWorkingFolder();
}

// 11. A file that starts like a ZIP package or a compound file is never taken
// for text: damaged is exit 80 without any copy of it, a readable container
// of no kind we convert has no direction.
TEST_F(TrandoxHostile, DamagedContainersAreNeverText)
{
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(m_in + L"/bad.docx", L"PK\x03\x04 damaged beyond repair"));
    ASSERT_TRUE(txtest::WriteFile(m_in + L"/bad.doc", std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 damaged", 16)));
    Zip(m_in + L"/other.docx", {{"readme.txt", "a ZIP of something else"}});
    struct Case
    {
        const wchar_t* source;
        const char* formats[2];  // null: two-path form
        int exitCode;
    };
    const Case cases[] = {
        {L"bad.docx", {"65", "75"}, 80}, {L"bad.docx", {"69", "65"}, 80},   {L"bad.docx", {nullptr, nullptr}, 80},
        {L"bad.doc", {"66", "65"}, 80},  {L"other.docx", {"65", "75"}, 88},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(NSFile::PathToNative(c.source));
        const std::wstring source = m_in + L"/" + c.source;
        const std::wstring target = m_out + L"/out.docm";
        const Outcome r = c.formats[0] ? Trandox({Params({{"m_sFileFrom", N(source)},
                                                          {"m_sFileTo", N(target)},
                                                          {"m_nFormatFrom", c.formats[0]},
                                                          {"m_nFormatTo", c.formats[1]}})})
                                       : Trandox({source, target});
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err;
        EXPECT_FALSE(r.err.empty());
        EXPECT_TRUE(Snapshot(m_out).empty());  // no "origin" copy, no "settings.json"
    }
    ExpectNoWorkingFolder();
}

namespace
{
    // Rewrites the container's "EncryptedPackage" stream.
    void ReplaceEncryptedPackage(const std::wstring& container, const std::wstring& damaged,
                                 const std::function<void(std::vector<unsigned char>&)>& change)
    {
        std::vector<unsigned char> info, package;
        {
            CompoundStorage storage(container);
            ASSERT_TRUE(storage.Open(false, false));
            for (auto [name, bytes] : {std::pair<const wchar_t*, std::vector<unsigned char>*>{L"EncryptionInfo", &info},
                                       {L"EncryptedPackage", &package}})
            {
                auto stream = OpenStorageStream(&storage, name);
                ASSERT_FALSE(stream->Fail());
                bytes->resize(static_cast<size_t>(stream->Size()));
                ASSERT_EQ(ReadStorageStream(stream.get(), bytes->data(), bytes->size()), bytes->size());
            }
        }
        change(package);
        CompoundStorage out(damaged);
        ASSERT_TRUE(out.Open(true, true));
        for (auto [name, bytes] : {std::pair<const wchar_t*, std::vector<unsigned char>*>{L"EncryptionInfo", &info},
                                   {L"EncryptedPackage", &package}})
        {
            auto stream = OpenStorageStream(&out, name, true, 0);
            ASSERT_EQ(WriteStorageStream(stream.get(), bytes->data(), bytes->size()), bytes->size());
            stream->Flush();
        }
        out.Close();
    }

    uint32_t Le32(const std::vector<unsigned char>& b, size_t at)
    {
        return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
    }
}

// 12. Once the password's verifier matches, a container that does not
// decrypt is damaged data (80), not a wrong password (91).
TEST_F(TrandoxHostile, DamagedContainerWithTheRightPasswordIsADataError)
{
    // A package large enough that its encrypted stream lives in regular
    // sectors of the compound file.
    std::vector<ziptest::Entry> entries = WordPackage(kDocxType);
    std::string noise;
    for (int i = 0; i < 20000; ++i)
        noise.push_back(static_cast<char>((i * 7919) % 251));
    ziptest::Entry stored("word/media/noise.bin", noise);
    stored.deflate = false;
    entries.push_back(stored);
    const std::wstring plain = Zip(m_in + L"/plain.docx", entries);
    const std::wstring locked = m_in + L"/locked.docx";
    ASSERT_EQ(CRYPT::EncryptOfficeFile(plain, locked, L"pw", L""), CRYPT::EOfficeCryptResult::Ok);

    ReplaceEncryptedPackage(locked, m_in + L"/truncated.docx",
                            [](std::vector<unsigned char>& p) { p.resize(p.size() / 2); });
    ReplaceEncryptedPackage(locked, m_in + L"/badsize.docx", [](std::vector<unsigned char>& p) { p[6] = 0x7F; });
    // A sector chain that loops: the first sector of the package stream
    // names itself as the next.
    {
        std::vector<unsigned char> bytes = txtest::ReadBytes(locked);
        ASSERT_FALSE(bytes.empty());
        const uint32_t sectorSize = 1u << (bytes[30] | (bytes[31] << 8));
        const uint32_t firstDirectory = Le32(bytes, 48);
        const size_t directory = (static_cast<size_t>(firstDirectory) + 1) * sectorSize;
        uint32_t start = UINT32_MAX;
        for (size_t e = directory; e + 128 <= directory + sectorSize; e += 128)
        {
            const std::u16string name(u"EncryptedPackage");
            if (std::memcmp(bytes.data() + e, name.data(), name.size() * 2) == 0) start = Le32(bytes, e + 116);
        }
        ASSERT_NE(start, UINT32_MAX);
        const uint32_t fatSector = Le32(bytes, 76 + 4 * (start / (sectorSize / 4)));
        const size_t entry = (static_cast<size_t>(fatSector) + 1) * sectorSize + 4 * (start % (sectorSize / 4));
        ASSERT_LT(entry + 4, bytes.size());
        for (int k = 0; k < 4; ++k)
            bytes[entry + k] = static_cast<unsigned char>(start >> (8 * k));
        ASSERT_TRUE(txtest::WriteFile(m_in + L"/loop.docx", bytes));
    }

    for (const wchar_t* name : {L"truncated.docx", L"badsize.docx", L"loop.docx"})
    {
        SCOPED_TRACE(NSFile::PathToNative(name));
        const std::string source = N(m_in + L"/" + name);
        auto task = [&](const char* password)
        {
            return Trandox({Params({{"m_sFileFrom", source},
                                    {"m_sFileTo", N(m_out + L"/open.docx")},
                                    {"m_nFormatFrom", "2050"},
                                    {"m_nFormatTo", "65"},
                                    {"m_sPassword", password}})});
        };
        const Outcome right = task("pw");
        EXPECT_EQ(right.exitCode, 80) << right.err;
        EXPECT_FALSE(right.err.empty());
        const Outcome wrong = task("not the password");
        EXPECT_TRUE(wrong.exitCode == 91 || wrong.exitCode == 80) << wrong.exitCode;
        EXPECT_TRUE(Snapshot(m_out).empty());
    }
    ExpectNoWorkingFolder();
}

// 13. Two entries of the same name make one archive two documents: refused.
TEST_F(TrandoxHostile, DuplicateEntryNamesAreRefused)
{
    for (const char* second : {"word/document.xml", "word\\document.xml", "./word//document.xml"})
    {
        SCOPED_TRACE(second);
        std::vector<ziptest::Entry> entries = WordPackage(kDotxType, "<w:body>first</w:body>");
        entries.push_back({second, "<w:document><w:body>second</w:body></w:document>"});
        const Outcome r = Trandox({Zip(m_in + L"/twice.dotx", entries), m_out + L"/twice.docx"});
        EXPECT_EQ(r.exitCode, 80) << r.err;
        EXPECT_NE(r.err.find("two entries have the same name"), std::string::npos) << r.err;
        EXPECT_TRUE(Snapshot(m_out).empty());
    }
    ExpectNoWorkingFolder();
}
