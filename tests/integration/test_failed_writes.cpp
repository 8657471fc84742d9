// Outputs that cannot be written completely: trandox converting onto a full
// disk, glyphroll writing into a folder that takes nothing. Both must end
// with a failure exit code and leave no output that could pass for a result.
//
// The full disk comes in two forms (tests/support/LimitedWrites.h):
// a file-size limit, which works for any user on any machine, and a real
// small tmpfs in a private mount namespace, which needs root or user
// namespaces and is skipped with a message where neither is available.
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/LimitedWrites.h"
#include "trandox_test_support.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace trandoxtest;

namespace
{
    std::string Native(const std::wstring& path) { return NSFile::PathToNative(path); }

    // A small word-processing package whose parts each stay below 24 KiB
    // while the package is about 60 KiB: three pictures that do not compress.
    void MakeDocx(const std::string& folder, const std::string& zipPath)
    {
        ASSERT_TRUE(txtest::WriteFile(
            folder + "/[Content_Types].xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
            "<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
            "<Default Extension=\"xml\" ContentType=\"application/xml\"/>"
            "<Default Extension=\"bin\" ContentType=\"application/octet-stream\"/>"
            "<Override PartName=\"/word/document.xml\" "
            "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/>"
            "</Types>"));
        ASSERT_TRUE(txtest::WriteFile(
            folder + "/_rels/.rels",
            "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
            "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
            "<Relationship Id=\"rId1\" "
            "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
            "Target=\"word/document.xml\"/></Relationships>"));
        ASSERT_TRUE(
            txtest::WriteFile(folder + "/word/document.xml",
                              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"
                              "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                              "<w:body><w:p/></w:body></w:document>"));
        for (unsigned i = 1; i <= 3; ++i)
            ASSERT_TRUE(txtest::WriteFile(folder + "/word/media/picture" + std::to_string(i) + ".bin",
                                          txtest::IncompressibleBytes(20 * 1024, i)));
        COfficeUtils zip;
        ASSERT_EQ(NSZip::ZIP_OK, zip.CompressFileOrDirectory(NSFile::PathFromNative(folder),
                                                             NSFile::PathFromNative(zipPath), true, 8, -1, false));
    }

    // What a run inside the mount namespace saw: the exit code, then one
    // entry of the watched folder a line.
    struct Report
    {
        int exitCode = -1;
        std::vector<std::string> left;
    };

    int WriteReport(const std::string& path, int exitCode, const std::vector<std::string>& left)
    {
        std::string text = std::to_string(exitCode) + "\n";
        for (const std::string& name : left)
            text += name + "\n";
        return txtest::WriteFile(path, text) ? 0 : 1;
    }

    Report ReadReport(const std::string& path)
    {
        Report report;
        std::istringstream in(txtest::ReadFile(path));
        in >> report.exitCode;
        std::string line;
        std::getline(in, line);
        while (std::getline(in, line))
            report.left.push_back(line);
        return report;
    }

    const std::vector<std::string> kNothing;
    const std::vector<std::string> kOnlyFiller = {"filler"};

    class FailedWrites : public TrandoxTest
    {
    protected:
        void SetUp() override
        {
            TrandoxTest::SetUp();
            m_source = Native(Path(L"source.docx"));
            MakeDocx(Native(Path(L"source")), m_source);
        }
        std::string m_source;
    };
}

TEST_F(FailedWrites, TrandoxOnAFullDiskFailsAndLeavesNoTarget)
{
    const std::string out = Native(Work(L"out"));
    const std::string err = Native(Path(L"stderr.txt"));

    // With room to spare the conversion works: what fails below is the disk.
    ASSERT_EQ(0, txtest::RunProgramWithLimit({TRANDOX_PATH, m_source, out + "/control.docm"}, 0, err))
        << txtest::ReadFile(err);
    ASSERT_TRUE(std::filesystem::remove(out + "/control.docm"));

    // Every part unpacks (each is below the limit); the package does not fit.
    EXPECT_EQ(80, txtest::RunProgramWithLimit({TRANDOX_PATH, m_source, out + "/target.docm"}, 32 * 1024, err));
    EXPECT_NE(txtest::ReadFile(err).find("Couldn't write"), std::string::npos) << txtest::ReadFile(err);
    EXPECT_EQ(kNothing, txtest::ListTree(out)) << "no target, no temporary file, no working folder";
}

TEST_F(FailedWrites, TrandoxIntoANearlyFullTmpfsFailsAndLeavesNoTarget)
{
    const std::string full = Native(Work(L"full"));
    const std::wstring work = Work(L"work");
    const std::wstring target = NSFile::PathFromNative(full) + L"/target.docm";
    auto params = [&](const std::wstring& extra)
    {
        const std::wstring path = Path(L"params" + std::to_wstring(extra.size()) + L".xml");
        EXPECT_TRUE(NSFile::CFileBinary::SaveToFile(
            path, L"<TaskQueueDataConvert><m_sFileFrom>" + NSFile::PathFromNative(m_source) +
                      L"</m_sFileFrom><m_sFileTo>" + target +
                      L"</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>75</m_nFormatTo><m_sTempDir>" + work +
                      L"</m_sTempDir>" + extra + L"</TaskQueueDataConvert>"));
        return Native(path);
    };
    struct Case
    {
        const char* name;
        std::vector<std::string> args;
        uint64_t freeBytes;
        int exitCode;
        const std::vector<std::string>* left;
    };
    const Case cases[] = {
        {"room to spare", {TRANDOX_PATH, m_source, full + "/target.docm"}, 512 * 1024, 0, nullptr},
        // The working folder is made beside the target, on the full disk too.
        {"working folder beside the target",
         {TRANDOX_PATH, m_source, full + "/target.docm"},
         16 * 1024,
         80,
         &kOnlyFiller},
        // Everything else has room: only the packed target meets the full disk.
        {"only the target on the full disk", {TRANDOX_PATH, params(L"")}, 16 * 1024, 80, &kOnlyFiller},
        // The encrypted container is written into the target by the
        // compound storage, sector by sector.
        {"encrypted target",
         {TRANDOX_PATH, params(L"<m_sSavePassword>secret</m_sSavePassword>")},
         16 * 1024,
         80,
         &kOnlyFiller},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string report = Native(Path(L"report.txt"));
        const std::string err = Native(Path(L"stderr.txt"));
        const int rc = txtest::RunInSmallTmpfs(full, 1024 * 1024, c.freeBytes, false,
                                               [&]
                                               {
                                                   const int exitCode = txtest::RunProgramWithLimit(c.args, 0, err);
                                                   return WriteReport(report, exitCode, txtest::ListTree(full));
                                               });
        if (rc == txtest::kNoNamespace)
            GTEST_SKIP() << "this machine allows no private mount namespace with a tmpfs (neither root nor user "
                            "namespaces); the file-size limit test covers the same failures";
        ASSERT_EQ(0, rc);
        const Report r = ReadReport(report);
        EXPECT_EQ(c.exitCode, r.exitCode) << txtest::ReadFile(err);
        if (c.left)
        {
            EXPECT_EQ(*c.left, r.left) << "only the filler stays: no target, no temporary file";
        }
        else
        {
            EXPECT_EQ((std::vector<std::string>{"filler", "target.docm"}), r.left);
        }
        // The working folder is the caller's: empty it for the next case.
        std::filesystem::remove_all(Native(work));
        std::filesystem::create_directories(Native(work));
    }
}

TEST_F(FailedWrites, GlyphrollIntoAFolderThatTakesNothingExitsWithTwo)
{
    const std::string fonts = Native(Work(L"fonts"));
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    ASSERT_TRUE(std::filesystem::exists(dejavu)) << "setup.sh installs fonts-dejavu-core";
    std::filesystem::copy_file(dejavu, fonts + "/DejaVuSans.ttf");
    const std::string err = Native(Path(L"stderr.txt"));
    auto args = [&](const std::string& out)
    {
        return std::vector<std::string>{GLYPHROLL_PATH,
                                        "--input=" + fonts,
                                        "--allfonts=" + out + "/AllFonts.js",
                                        "--allfonts-web=" + out + "/AllFontsWeb.js",
                                        "--output-web=" + out + "/web",
                                        "--selection=" + out + "/font_selection.bin",
                                        "--images=" + out + "/images"};
    };

    // Room to spare: every output is written.
    const std::string good = Native(Work(L"good"));
    ASSERT_EQ(0, txtest::RunProgramWithLimit(args(good), 0, err)) << txtest::ReadFile(err);
    EXPECT_EQ(
        (std::vector<std::string>{"AllFonts.js", "AllFontsWeb.js", "font_selection.bin", "images",
                                  "images/fonts_thumbnail.png", "images/fonts_thumbnail@2x.png", "web", "web/000"}),
        txtest::ListTree(good));

    // A file-size limit: what does not fit is reported and removed, so
    // nothing is left cut off at the limit.
    constexpr uint64_t kLimit = 4096;
    const std::string limited = Native(Work(L"limited"));
    EXPECT_EQ(2, txtest::RunProgramWithLimit(args(limited), kLimit, err));
    EXPECT_NE(txtest::ReadFile(err).find("glyphroll: couldn't write"), std::string::npos) << txtest::ReadFile(err);
    for (const std::string& name : txtest::ListTree(limited))
    {
        std::error_code ec;
        const std::filesystem::path path = limited + "/" + name;
        if (std::filesystem::is_regular_file(path, ec))
        {
            EXPECT_LT(std::filesystem::file_size(path, ec), kLimit) << name << " is cut off";
        }
    }

    // A read-only folder refuses every write, also to root.
    const std::string readOnly = Native(Work(L"readonly"));
    const std::string report = Native(Path(L"report.txt"));
    const int rc = txtest::RunInSmallTmpfs(readOnly, 64 * 1024, 0, true,
                                           [&]
                                           {
                                               const int exitCode = txtest::RunProgramWithLimit(args(readOnly), 0, err);
                                               return WriteReport(report, exitCode, txtest::ListTree(readOnly));
                                           });
    if (rc == txtest::kNoNamespace)
        GTEST_SKIP() << "this machine allows no private mount namespace with a read-only tmpfs; the file-size "
                        "limit above covers the same failures";
    ASSERT_EQ(0, rc);
    const Report r = ReadReport(report);
    EXPECT_EQ(2, r.exitCode) << txtest::ReadFile(err);
    EXPECT_EQ(kNothing, r.left);
}
