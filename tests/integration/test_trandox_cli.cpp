// trandox as a program: usage text, exit codes, variant conversions of corpus
// documents, and a converted file per family opened by an office suite.
#include "platform/bedrock/OfficeUtils.h"
#include "tests/integration/trandox_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace trandoxtest;

namespace
{
    class TrandoxCli : public TrandoxTest
    {
    protected:
        Output Run(const std::vector<std::wstring>& args) { return RunTrandox(args); }
    };
}

TEST_F(TrandoxCli, UsageWithoutArguments)
{
    const Output o = Run({});
    EXPECT_EQ(o.exitCode, 88);
    const std::string rule(79, '-');
    EXPECT_EQ(o.out, "\n\n" + rule + "\n\t\tOOX/binary file converter. Version: 6.0.1.37\n" + rule +
                         "\n\n"
                         "USAGE: trandox \"path_to_params_xml\"\nor\n"
                         "USAGE: trandox \"path_to_file_1\" \"path_to_file_2\" [\"path_to_font_selection\"]\nWHERE:\n"
                         "\t\"path_to_file_1\" is a path to file to be converted\n"
                         "\t\"path_to_file_2\" is a path to the corresponding output file\n"
                         "\t\"path_to_font_selection\" is a path to 'font_selection.bin' location\n\n"
                         "NOTE: conversion direction will be calculated from file extensions\n\n");
    EXPECT_EQ(o.err, "");
}

TEST_F(TrandoxCli, ParametersFileErrorsExit88Silently)
{
    TX_SKIP_WITHOUT_CORPUS();
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(Path(L"bad.xml"), L"<TaskQueueDataConvert><m_sFileFrom>"));
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(
        Path(L"good.xml"),
        L"<TaskQueueDataConvert><m_sFileFrom>" + CorpusPath("poi/dotx/60316.dotx") + L"</m_sFileFrom><m_sFileTo>" +
            Path(L"out.docx") +
            L"</m_sFileTo><m_nFormatFrom>76</m_nFormatFrom><m_nFormatTo>65</m_nFormatTo></TaskQueueDataConvert>"));
    for (const std::vector<std::wstring>& args :
         {std::vector<std::wstring>{Path(L"bad.xml")}, {Path(L"missing.xml")}, {Path(L"good.xml"), L"<r><m_sTempDir>"}})
    {
        const Output o = Run(args);
        EXPECT_EQ(o.exitCode, 88);
        EXPECT_EQ(o.out, "");
        EXPECT_EQ(o.err, "");
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
    }
    // An empty override is no override.
    EXPECT_EQ(Run({Path(L"good.xml"), L""}).exitCode, 0);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out.docx")));
}

TEST_F(TrandoxCli, CommandLineForms)
{
    TX_SKIP_WITHOUT_CORPUS();
    // Upper-case ".XML" is not a parameters file: two paths with an empty target.
    Output o = Run({L"C:/task.XML"});
    EXPECT_EQ(o.exitCode, 88);
    EXPECT_EQ(o.err, "Empty sFileFrom or sFileTo\n");

    EXPECT_EQ(Run({L"-detectmacro"}).exitCode, 0);
    EXPECT_EQ(Run({L"-detectmacro", CorpusPath("poi/xlsm/SimpleMacro.xlsm")}).exitCode, 7);
    EXPECT_EQ(Run({L"-detectmacro", CorpusPath("pandoc/docx/lists.docx")}).exitCode, 0);

    o = Run({CorpusPath("pandoc/docx/lists.docx"), Path(L"out.docx")});
    EXPECT_EQ(o.exitCode, 88);
    EXPECT_EQ(o.err, "Couldn't automatically recognize conversion direction from extensions\n");

    // Fifth and later arguments change nothing.
    o = Run({CorpusPath("poi/dotx/60316.dotx"), Path(L"x.docx"), Path(L"fonts"), L"", L"extra", L"more"});
    EXPECT_EQ(o.exitCode, 0) << o.err;
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"x.docx")));
}

TEST_F(TrandoxCli, VariantConversions)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* source;
        const wchar_t* target;
        const char* mainType;
        const wchar_t* vba;
    };
    const Case cases[] = {
        {"poi/dotx/60316.dotx", L"b.docx", "wordprocessingml.document.main+xml", nullptr},
        {"poi/docm/SimpleMacro.docm", L"c.docx", "wordprocessingml.document.main+xml", L"word/vbaProject.bin"},
        {"poi/xlsm/SimpleMacro.xlsm", L"d.xlsx", "spreadsheetml.sheet.main+xml", L"xl/vbaProject.bin"},
        {"poi/pptm/PPTWithAttachments.pptm", L"e.pptx", "presentationml.presentation.main+xml", L"ppt/vbaProject.bin"},
        {"pandoc/docx/lists.docx", L"f.docm", "ms-word.document.macroEnabled.main+xml", nullptr},
    };
    for (const Case& c : cases)
    {
        const Output o = Run({CorpusPath(c.source), Path(c.target)});
        ASSERT_EQ(o.exitCode, 0) << c.source << "\n" << o.err;
        const std::string types = EntryBytes(Path(c.target), L"[Content_Types].xml");
        EXPECT_NE(types.find(c.mainType), std::string::npos) << c.source;
        if (c.vba)
        {
            COfficeUtils zip;
            EXPECT_NE(zip.IsFileExistInArchive(Path(c.target), c.vba), 0) << c.source;
            EXPECT_EQ(types.find("vbaProject"), std::string::npos) << c.source;
        }
    }
}

TEST_F(TrandoxCli, BadInputLeavesNoTarget)
{
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(Path(L"broken.xlsm"), L"PK\x03\x04 broken"));
    Output o = Run({Path(L"broken.xlsm"), Path(L"out.xlsx")});
    EXPECT_NE(o.exitCode, 0);
    EXPECT_NE(o.err, "");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.xlsx")));

    o = Run({CorpusPath("poi/xlsm/SimpleMacro.xlsm"), Path(L"no/such/dir/out.xlsx")});
    EXPECT_NE(o.exitCode, 0);
    EXPECT_NE(o.err, "");
}

// One converted file per family, opened by an office suite.
TEST_F(TrandoxCli, ConvertedFilesOpenInAnOfficeSuite)
{
    TX_SKIP_WITHOUT_CORPUS();
    ASSERT_TRUE(NSFile::CFileBinary::Exists(L"/usr/bin/soffice"))
        << "soffice is not installed: setup.sh installs the LibreOffice packages";
    struct Case
    {
        const char* source;
        const wchar_t* target;
    };
    const Case cases[] = {
        {"poi/docm/SimpleMacro.docm", L"doc.docx"},
        {"poi/xlsm/SimpleMacro.xlsm", L"book.xlsx"},
        {"poi/pptm/PPTWithAttachments.pptm", L"deck.pptx"},
    };
    std::vector<std::wstring> args = {L"-env:UserInstallation=file://" + Path(L"profile"),
                                      L"--headless",
                                      L"--convert-to",
                                      L"pdf",
                                      L"--outdir",
                                      Path(L"pdf")};
    for (const Case& c : cases)
    {
        ASSERT_EQ(Run({CorpusPath(c.source), Path(c.target)}).exitCode, 0) << c.source;
        args.push_back(Path(c.target));
    }
    NSProcess::CRunOptions options;
    options.timeoutMs = 240000;
    options.stdoutPath = L"/dev/null";
    options.stderrPath = L"/dev/null";
    const NSProcess::CRunResult r = NSProcess::Run(std::wstring(L"/usr/bin/soffice"), args, options);
    ASSERT_EQ(r.status, NSProcess::ERunStatus::Exited);
    for (const wchar_t* pdf : {L"pdf/doc.pdf", L"pdf/book.pdf", L"pdf/deck.pdf"})
    {
        NSFile::CFileBinary file;
        ASSERT_TRUE(file.OpenFile(Path(pdf))) << std::string(pdf, pdf + wcslen(pdf));
        EXPECT_GT(file.GetFileSize(), 500);
    }
}
