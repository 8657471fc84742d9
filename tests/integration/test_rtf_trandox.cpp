// trandox on RTF: every RTF fixture (the corpus RTFs and the RTFs LibreOffice
// makes from the corpus documents) becomes a DOCX package whose parts are
// well formed, whose media are what the pictures held, and which LibreOffice
// reads with the same text and the same counts of tables, images, notes,
// list items, comments and formulas as the RTF.
#include "tests/support/Programs.h"
#include "tests/support/RtfFixtures.h"
#include "trandox_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <set>

using trandoxtest::Output;
using trandoxtest::TrandoxTest;

namespace
{
    // Fixtures whose DOCX LibreOffice reads differently from the RTF, and why.
    const std::map<std::string, std::string> kExceptions = {
        {"poi-doc/Bug44431.rtf", "a FILENAME field: LibreOffice shows the name of the file it reads"},
        {"poi-doc/TestSectionDictionary.rtf", "a FILENAME field: LibreOffice shows the name of the file it reads"},
        {"poi-doc/Bug50936_3.rtf",
         "a HYPERLINK field with an empty result: the reader gives it its address as the visible text"},
        {"poi-doc/TestBug52372.rtf",
         "tables in text boxes: LibreOffice's DOCX import drops them (its own DOCX of the RTF too)"},
        {"poi-doc/header_image.rtf",
         "a table in a header: LibreOffice's DOCX import drops it (its own DOCX of the RTF too)"},
        {"pandoc-docx/deep_normalize.rtf",
         "LibreOffice's RTF import numbers the third level \"2)\" where the file says lower Roman (\"i)\")"},
        {"pandoc-docx/lists_multiple_initial.rtf",
         "LibreOffice's RTF import gives the last item the first level's bullet; the file says level 2"},
        {"pandoc-docx/task_list.rtf",
         "LibreOffice's RTF import moves the last item to level 1; the DOCX keeps the file's level 4"},
        {"pandoc-docx/textbox_image.rtf",
         "a picture in a text box of a SHAPE field's result: LibreOffice's RTF import drops it, the DOCX keeps it"},
        {"pandoc-docx/diagram.rtf",
         "LibreOffice wrote a compressed metafile record under \\pngblip: no PNG, so the reader drops it"},
        {"pandoc-rtf/table_simple.rtf", "four cells under one \\cellx: the row keeps the cells its definitions name"},
    };

    // The pictures of an RTF, as "\pngblip", "\jpegblip" and "\emfblip"
    // data in hexadecimal: the bytes of each.
    std::set<std::string> PictureBytes(const std::string& rtf)
    {
        std::set<std::string> pictures;
        for (const char* word : {"\\pngblip", "\\jpegblip", "\\emfblip"})
        {
            for (size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1))
            {
                size_t p = at + std::strlen(word);
                // Further keywords of the picture group may follow.
                while (p < rtf.size() && rtf[p] == '\\')
                {
                    ++p;
                    while (p < rtf.size() && (std::isalnum(static_cast<unsigned char>(rtf[p])) || rtf[p] == '-'))
                        ++p;
                }
                std::string bytes;
                int high = -1;
                for (; p < rtf.size() && rtf[p] != '}' && rtf[p] != '{' && rtf[p] != '\\'; ++p)
                {
                    const char c = rtf[p];
                    if (!std::isxdigit(static_cast<unsigned char>(c))) continue;
                    const int v = std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : (std::tolower(c) - 'a' + 10);
                    if (high < 0)
                        high = v;
                    else
                        bytes.push_back(static_cast<char>(high * 16 + v)), high = -1;
                }
                if (!bytes.empty()) pictures.insert(bytes);
            }
        }
        return pictures;
    }

    bool Unpack(const std::string& zip, const std::string& folder)
    {
        int code = -1;
        (void)txtest::RunProgram(
            {"python3", "-c", "import sys, zipfile; zipfile.ZipFile(sys.argv[1]).extractall(sys.argv[2])", zip, folder},
            &code);
        return code == 0;
    }

    class RtfTrandox : public TrandoxTest
    {
    protected:
        Output Convert(const std::wstring& source, const std::wstring& target) { return RunTrandox({source, target}); }
    };
}

TEST_F(RtfTrandox, FixturesBecomeDocxThatReadsLikeTheRtf)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::vector<txtest::RtfFixture> fixtures = txtest::RtfFixtures();
    ASSERT_GT(fixtures.size(), 130u);

    std::vector<std::string> packages;
    size_t media = 0, pictureMedia = 0;
    for (size_t i = 0; i < fixtures.size(); ++i)
    {
        const txtest::RtfFixture& fixture = fixtures[i];
        SCOPED_TRACE(fixture.name);
        const std::string package = m_folder.Native(std::to_string(i) + ".docx");
        const Output o = Convert(NSFile::PathFromNative(fixture.rtf), NSFile::PathFromNative(package));
        ASSERT_EQ(o.exitCode, 0) << o.err;
        packages.push_back(package);

        const std::string unpacked = m_folder.Native("unpacked" + std::to_string(i));
        ASSERT_TRUE(Unpack(package, unpacked));
        std::vector<std::string> xml;
        std::vector<std::string> mediaFiles;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(unpacked))
        {
            if (!entry.is_regular_file()) continue;
            const std::string path = entry.path().string();
            const std::string extension = entry.path().extension().string();
            if (extension == ".xml" || extension == ".rels")
                xml.push_back(path);
            else if (path.find("/word/media/") != std::string::npos)
                mediaFiles.push_back(path);
        }
        std::vector<std::string> lint = {"xmllint", "--noout"};
        lint.insert(lint.end(), xml.begin(), xml.end());
        int code = -1;
        (void)txtest::RunProgram(lint, &code);
        EXPECT_EQ(code, 0) << "xmllint rejects a part";

        const std::set<std::string> pictures = PictureBytes(txtest::ReadFile(fixture.rtf));
        for (const std::string& path : mediaFiles)
        {
            ++media;
            const std::string kind = txtest::RunProgram({"file", "-b", path}, &code);
            EXPECT_EQ(code, 0);
            EXPECT_NE(kind.rfind("data", 0), 0u) << path << ": " << kind;
            const std::string extension = std::filesystem::path(path).extension().string();
            if (extension == ".png" || extension == ".jpg" || extension == ".jpeg" || extension == ".emf")
            {
                ++pictureMedia;
                EXPECT_EQ(pictures.count(txtest::ReadFile(path)), 1u) << path << " is not the data of a picture";
            }
        }
        std::filesystem::remove_all(unpacked);
    }
    EXPECT_GT(pictureMedia, 20u);
    EXPECT_GE(media, pictureMedia);

    ASSERT_TRUE(txtest::ExportWithLibreOffice(packages, m_folder.Native("exports")));
    size_t compared = 0;
    for (size_t i = 0; i < fixtures.size(); ++i)
    {
        const txtest::RtfFixture& fixture = fixtures[i];
        if (kExceptions.count(fixture.name) || fixture.textExport.empty()) continue;
        SCOPED_TRACE(fixture.name);
        const std::string exported = m_folder.Native("exports/" + std::to_string(i));
        EXPECT_EQ(txtest::NormalisedText(exported + ".txt"), txtest::NormalisedText(fixture.textExport));
        EXPECT_EQ(txtest::OdtCounts(exported + ".fodt"), txtest::OdtCounts(fixture.odtExport));
        ++compared;
    }
    EXPECT_GT(compared, 120u);
}

TEST_F(RtfTrandox, TargetsByExtensionAndByFormatCode)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring source = trandoxtest::CorpusPath("pandoc/rtf/heading.rtf");
    // A DOCM target carries the macro-enabled main content type.
    ASSERT_EQ(Convert(source, Path(L"out.docm")).exitCode, 0);
    EXPECT_NE(trandoxtest::EntryBytes(Path(L"out.docm"), L"[Content_Types].xml")
                  .find("application/vnd.ms-word.document.macroEnabled.main+xml"),
              std::string::npos);
    // RTF (68) to DOTX (76) through the family chain.
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(
        Path(L"task.xml"), L"<TaskQueueDataConvert><m_sFileFrom>" + source + L"</m_sFileFrom><m_sFileTo>" +
                               Path(L"out.dotx") +
                               L"</m_sFileTo><m_nFormatFrom>68</m_nFormatFrom><m_nFormatTo>76</m_nFormatTo>"
                               L"</TaskQueueDataConvert>"));
    ASSERT_EQ(RunTrandox({Path(L"task.xml")}).exitCode, 0);
    EXPECT_NE(trandoxtest::EntryBytes(Path(L"out.dotx"), L"[Content_Types].xml")
                  .find("application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml"),
              std::string::npos);
    // RTF to the editor's packed document and binary waits for their writers.
    for (const wchar_t* target : {L"out.textry", L"out.bin"})
    {
        const Output o = Convert(source, Path(target));
        EXPECT_EQ(o.exitCode, 88);
        EXPECT_NE(o.err.find("This conversion is not available yet"), std::string::npos);
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(target)));
    }
    // Without an RTF header the file is plain text, whose import is not
    // available yet.
    const Output text = Convert(trandoxtest::CorpusPath("pandoc/rtf/tables.rtf"), Path(L"tables.docx"));
    EXPECT_EQ(text.exitCode, 88);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"tables.docx")));
}

TEST_F(RtfTrandox, TaskLanguageChoosesTheCodePage)
{
    const std::wstring source = Write(L"cyrillic.rtf", "{\\rtf1 \\'c0\\'c1\\par}");
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(
        Path(L"task.xml"), L"<TaskQueueDataConvert><m_sFileFrom>" + source + L"</m_sFileFrom><m_sFileTo>" +
                               Path(L"ru.docx") + L"</m_sFileTo><m_nLcid>1049</m_nLcid></TaskQueueDataConvert>"));
    ASSERT_EQ(RunTrandox({Path(L"task.xml")}).exitCode, 0);
    EXPECT_NE(trandoxtest::EntryBytes(Path(L"ru.docx"), L"word/document.xml").find("\xD0\x90\xD0\x91"),
              std::string::npos);
    ASSERT_EQ(Convert(source, Path(L"western.docx")).exitCode, 0);
    EXPECT_NE(trandoxtest::EntryBytes(Path(L"western.docx"), L"word/document.xml").find("\xC3\x80\xC3\x81"),
              std::string::npos);
}

TEST_F(RtfTrandox, HostileRtfEndsCleanly)
{
    std::string deep = "{\\rtf1 ";
    deep.append(1000000, '{');
    std::string cells = "{\\rtf1 \\trowd";
    for (int i = 0; i < 100000; ++i)
        cells += "\\cellx" + std::to_string(100 + i);
    cells += " a\\cell\\row}";
    const std::vector<std::string> cases = {
        deep,
        cells,
        "{\\rtf1 a\\bin-5 b}",
        "{\\rtf1 {\\pict\\pngblip\\bin2000000 \x89PNG}}",
        "{\\rtf1\\cols2147483647 a\\par}",
        "{\\rtf1 {\\pict\\pngblip 89504e4}}",
        std::string("{\\rtf1 a") + '\0' + "b\\u-10240?}",
        "{\\rtf1 {\\b cut",
        "{\\rtf1 {\\*filename /etc/passwd\\*end}{\\*\\revtbl {\\*filename /etc/passwd\\*end;}}"
        "{\\shp{\\*\\shpinst{\\sp{\\sn gtextFont}{\\sv {\\*filename /etc/passwd\\*end}}}}}"
        "{\\object\\objemb{\\*\\objclass {\\*filename /etc/passwd\\*end}}\\objw10\\objh10{\\*\\objdata 01}}}",
    };
    for (size_t i = 0; i < cases.size(); ++i)
    {
        SCOPED_TRACE(i);
        const std::wstring source = Write(L"hostile" + std::to_wstring(i) + L".rtf", cases[i]);
        const std::wstring target = Path(L"hostile" + std::to_wstring(i) + L".docx");
        const Output o = Convert(source, target);
        EXPECT_TRUE(o.exitCode == 0 || o.exitCode == 80) << o.err;
        if (o.exitCode == 0)
        {
            EXPECT_TRUE(txtest::HasEntry(target, L"word/document.xml"));
            EXPECT_EQ(trandoxtest::EntryBytes(target, L"word/document.xml").find("root:"), std::string::npos);
        }
        else
            EXPECT_FALSE(NSFile::CFileBinary::Exists(target));
    }
    // Nothing but the sources and the targets is left in the folder.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder.Native()))
    {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(name.rfind("hostile", 0), 0u) << name;
    }
}
