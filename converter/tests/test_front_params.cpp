// Front of trandox: format codes, exit codes, the parameters XML and its
// override text, the usage text.
#include "converter/CommandLine.h"
#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Xml.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace NSConverter;
using namespace NSFileFormats;

namespace
{
    CTaskParams ParseParams(const std::wstring& xml)
    {
        CTaskParams params;
        XmlUtils::CXmlNode root;
        EXPECT_TRUE(root.FromXmlString(xml)) << "fixture XML must parse";
        EXPECT_TRUE(params.FromXmlNode(root));
        return params;
    }
}

TEST(FrontFormats, ExtensionToFormatIsExactAndCaseSensitive)
{
    EXPECT_EQ(ExtensionToFormat(L".docx"), 65);
    EXPECT_EQ(ExtensionToFormat(L".DOCX"), 0);
    EXPECT_EQ(ExtensionToFormat(L"docx"), 0);
    EXPECT_EQ(ExtensionToFormat(L".xps"), 516);
    EXPECT_EQ(ExtensionToFormat(L".jpg"), 0);  // images do not map back
    EXPECT_EQ(ExtensionToFormat(L".bin"), 0);
    EXPECT_EQ(ExtensionToFormat(L""), 0);
}

TEST(FrontFormats, ThirtySevenExtensionsMapBackToTheirCode)
{
    int back = 0;
    for (const FormatRow& row : kFormatTable)
    {
        if (!row.back) continue;
        ++back;
        EXPECT_EQ(ExtensionToFormat(row.extension), row.code) << row.code;
        EXPECT_EQ(FormatToExtension(row.code), row.extension);
    }
    EXPECT_EQ(back, 37);
}

TEST(FrontFormats, FormatToExtensionEdgeCases)
{
    EXPECT_EQ(FormatToExtension(8194), L".bin");
    EXPECT_EQ(FormatToExtension(80), L"");
    EXPECT_EQ(FormatToExtension(1024), L".jpg");
    EXPECT_EQ(FormatToExtension(1025), L".jpg");
    EXPECT_EQ(FormatToExtension(4098), L".gridry");
    EXPECT_EQ(FormatToExtension(12345), L"");
    EXPECT_EQ(FormatToExtension(0), L"");
}

TEST(FrontFormats, GroupBits)
{
    EXPECT_TRUE(IsSpreadsheet(263));
    EXPECT_TRUE(IsEditorPacked(4098));
    EXPECT_FALSE(IsSpreadsheet(4098));
    EXPECT_TRUE(IsDocument(82));
    EXPECT_TRUE(IsPresentation(138));
    EXPECT_TRUE(IsFixed(518));
    EXPECT_TRUE(IsImage(1037));
    EXPECT_TRUE(IsOther(2057));
    EXPECT_TRUE(IsEditorBinary(8196));
    EXPECT_FALSE(IsEditorBinary(4099));
}

TEST(FrontFormats, ThumbnailExtension)
{
    EXPECT_EQ(ThumbnailExtension(1), L".bmp");
    EXPECT_EQ(ThumbnailExtension(2), L".gif");
    EXPECT_EQ(ThumbnailExtension(3), L".jpg");
    EXPECT_EQ(ThumbnailExtension(4), L".png");
    EXPECT_EQ(ThumbnailExtension(-1), L".png");
}

TEST(FrontExitCode, MappingKeepsLowBitsAndNeverTurnsFailureIntoSuccess)
{
    struct Case
    {
        uint32_t result;
        int32_t full;
        int process;
    };
    const Case cases[] = {
        {0, 0, 0},
        {0x80041358u, 88, 88},
        {0x80041301u, 1, 1},
        {0x8004135du, 93, 93},
        {0x80040307u, -4089, 7},
        {0x80040300u, static_cast<int32_t>(0xFFFFF000u), 255},
        {0x80041300u, 0, 255},
        {0x80041400u, 0x100, 255},
        {0x80040390u, static_cast<int32_t>(0xFFFFF090u), 0x90},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(ResultToExitCode32(static_cast<int32_t>(c.result)), c.full) << std::hex << c.result;
        EXPECT_EQ(ResultToProcessExitCode(static_cast<int32_t>(c.result)), c.process) << std::hex << c.result;
    }
}

TEST(FrontParams, ValueRules)
{
    EXPECT_EQ(ParseParamInt(L"  -12abc"), -12);
    EXPECT_EQ(ParseParamInt(L"abc"), 0);
    EXPECT_EQ(ParseParamInt(L""), 0);
    EXPECT_EQ(ParseParamInt(L"99999999999"), 2147483647);
    EXPECT_TRUE(ParseParamBool(L"ON"));
    EXPECT_TRUE(ParseParamBool(L"t"));
    EXPECT_TRUE(ParseParamBool(L"1"));
    EXPECT_TRUE(ParseParamBool(L"True"));
    EXPECT_FALSE(ParseParamBool(L"yes"));
    EXPECT_FALSE(ParseParamBool(L""));
    EXPECT_EQ(ParseParamUInt64(L"18446744073709551615").value_or(1), 18446744073709551615ull);
    EXPECT_FALSE(ParseParamUInt64(L"12k").has_value());
    EXPECT_FALSE(ParseParamUInt64(L"-1").has_value());
}

TEST(FrontParams, DefaultsAndAbsentKeys)
{
    const CTaskParams p = ParseParams(
        L"<TaskQueueDataConvert><m_sFileFrom>a.docx</m_sFileFrom><unknown>1</unknown></TaskQueueDataConvert>");
    ASSERT_TRUE(p.m_nFormatFrom.has_value());
    EXPECT_EQ(*p.m_nFormatFrom, 0);
    EXPECT_FALSE(p.m_nFormatTo.has_value());
    EXPECT_TRUE(p.GetIsNoBase64());
    EXPECT_FALSE(p.GetIsPDFA());
    EXPECT_EQ(p.m_sFileFrom.value_or(L""), L"a.docx");
    EXPECT_FALSE(p.m_sTempDir.has_value());
}

TEST(FrontParams, LaterKeyWinsAndBooleansFollowTheRules)
{
    const CTaskParams p = ParseParams(L"<r><m_nFormatTo>65</m_nFormatTo><m_nFormatTo>8192</m_nFormatTo>"
                                      L"<m_bIsNoBase64>ON</m_bIsNoBase64><m_bIsPDFA>yes</m_bIsPDFA></r>");
    EXPECT_EQ(p.m_nFormatTo.value_or(0), 8192);
    EXPECT_TRUE(p.m_bIsNoBase64.value_or(false));
    EXPECT_FALSE(p.m_bIsPDFA.value_or(true));
}

TEST(FrontParams, EmptyDelimiterElementUnlessNil)
{
    const CTaskParams empty = ParseParams(L"<r><m_nCsvDelimiterChar/></r>");
    ASSERT_TRUE(empty.m_nCsvDelimiterChar.has_value());
    EXPECT_EQ(*empty.m_nCsvDelimiterChar, L"");
    const CTaskParams nil = ParseParams(
        L"<r xmlns:xsi='http://www.w3.org/2001/XMLSchema-instance'><m_nCsvDelimiterChar xsi:nil='true'/></r>");
    EXPECT_FALSE(nil.m_nCsvDelimiterChar.has_value());
    // Other empty elements leave their member as it was.
    const CTaskParams other = ParseParams(L"<r><m_sTempDir/></r>");
    EXPECT_FALSE(other.m_sTempDir.has_value());
}

TEST(FrontParams, NestedSections)
{
    const CTaskParams p =
        ParseParams(L"<r><m_oThumbnail><format>3</format><first>false</first><width>640</width></m_oThumbnail>"
                    L"<m_oMailMergeSend><recordFrom>2</recordFrom><to>Email</to></m_oMailMergeSend></r>");
    ASSERT_TRUE(p.m_oThumbnail.has_value());
    EXPECT_EQ(p.m_oThumbnail->format.value_or(0), 3);
    EXPECT_EQ(p.m_oThumbnail->first.value_or(true), false);
    EXPECT_EQ(p.m_oThumbnail->width.value_or(0), 640);
    EXPECT_FALSE(p.m_oThumbnail->height.has_value());
    ASSERT_TRUE(p.m_oMailMergeSend.has_value());
    EXPECT_EQ(p.m_oMailMergeSend->recordFrom.value_or(0), 2);
    EXPECT_EQ(p.m_oMailMergeSend->to.value_or(L""), L"Email");
}

TEST(FrontParams, InputLimitsAreFiledPerExtension)
{
    const CTaskParams p = ParseParams(L"<r><m_oInputLimits>"
                                      L"<m_oInputLimit type='docx;xlsx'><m_oZip compressed='1000' uncompressed='5000' "
                                      L"template='*.xml'/></m_oInputLimit>"
                                      L"<m_oInputLimit type='DOCX'><m_oZip compressed='7'/></m_oInputLimit>"
                                      L"<m_oInputLimit><m_oZip compressed='9'/></m_oInputLimit>"
                                      L"<m_oInputLimit type='pptx'/>"
                                      L"</m_oInputLimits></r>");
    ASSERT_EQ(p.m_oInputLimits.count(65), 1u);
    ASSERT_EQ(p.m_oInputLimits.at(65).size(), 1u);
    EXPECT_EQ(p.m_oInputLimits.at(65)[0].compressed, 1000u);
    EXPECT_EQ(p.m_oInputLimits.at(65)[0].uncompressed, 5000u);
    EXPECT_EQ(p.m_oInputLimits.at(65)[0].templ, L"*.xml");
    ASSERT_EQ(p.m_oInputLimits.count(257), 1u);
    ASSERT_EQ(p.m_oInputLimits.count(0), 1u);  // upper-case token: unknown extension
    EXPECT_EQ(p.m_oInputLimits.at(0)[0].compressed, 7u);
    ASSERT_EQ(p.m_oInputLimits.count(129), 1u);
    EXPECT_EQ(p.m_oInputLimits.at(129)[0].compressed, 0u);
}

// An override replaces exactly the keys it holds.
TEST(FrontParams, OverrideReplacesOnlyItsKeys)
{
    txtest::TempFolder tmp;
    const std::wstring file = tmp.Path(L"params.xml");
    ASSERT_TRUE(
        NSFile::CFileBinary::SaveToFile(file, L"<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert>"
                                              L"<m_sFileFrom>/in/a.docx</m_sFileFrom><m_sFileTo>/out/b.docx</m_sFileTo>"
                                              L"<m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>75</m_nFormatTo>"
                                              L"<m_sTempDir>/tmp/one</m_sTempDir><m_bIsNoBase64>false</m_bIsNoBase64>"
                                              L"<m_oThumbnail><format>1</format><width>10</width></m_oThumbnail>"
                                              L"</TaskQueueDataConvert>"));

    struct Case
    {
        const wchar_t* overrideXml;
        const wchar_t* fileTo;
        int formatTo;
        const wchar_t* tempDir;
        bool noBase64;
        int thumbFormat;
        std::optional<int> thumbWidth;
    };
    const Case cases[] = {
        {L"", L"/out/b.docx", 75, L"/tmp/one", false, 1, 10},
        {L"<r><m_sTempDir>/tmp/two</m_sTempDir></r>", L"/out/b.docx", 75, L"/tmp/two", false, 1, 10},
        {L"<r><m_nFormatTo>76</m_nFormatTo><m_sFileTo>/x.dotx</m_sFileTo></r>", L"/x.dotx", 76, L"/tmp/one", false, 1,
         10},
        {L"<r><m_bIsNoBase64>1</m_bIsNoBase64></r>", L"/out/b.docx", 75, L"/tmp/one", true, 1, 10},
        // A nested section replaces the whole record.
        {L"<r><m_oThumbnail><format>2</format></m_oThumbnail></r>", L"/out/b.docx", 75, L"/tmp/one", false, 2,
         std::nullopt},
        {L"<r/>", L"/out/b.docx", 75, L"/tmp/one", false, 1, 10},
    };
    for (const Case& c : cases)
    {
        const std::wstring overrideXml = c.overrideXml;
        CTaskParams p;
        ASSERT_TRUE(LoadTaskParams(file, &overrideXml, p));
        const std::string label(overrideXml.begin(), overrideXml.end());
        EXPECT_EQ(p.m_sFileFrom.value_or(L""), L"/in/a.docx") << label;
        EXPECT_EQ(p.m_sFileTo.value_or(L""), c.fileTo) << label;
        EXPECT_EQ(p.m_nFormatFrom.value_or(0), 65) << label;
        EXPECT_EQ(p.m_nFormatTo.value_or(0), c.formatTo) << label;
        EXPECT_EQ(p.m_sTempDir.value_or(L""), c.tempDir) << label;
        EXPECT_EQ(p.GetIsNoBase64(), c.noBase64) << label;
        ASSERT_TRUE(p.m_oThumbnail.has_value());
        EXPECT_EQ(p.m_oThumbnail->format.value_or(0), c.thumbFormat) << label;
        EXPECT_EQ(p.m_oThumbnail->width, c.thumbWidth) << label;
    }
}

TEST(FrontParams, MalformedFileOrOverrideRunsNothing)
{
    txtest::TempFolder tmp;
    const std::wstring good = tmp.Path(L"good.xml");
    const std::wstring bad = tmp.Path(L"bad.xml");
    // The task would write a target if it ran.
    const std::wstring target = tmp.Path(L"out.zip");
    ASSERT_TRUE(NSDirectory::CreateDirectory(tmp.Path(L"in.d")));
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(good, L"<r><m_sFileFrom>" + tmp.Path(L"in.d") +
                                                          L"</m_sFileFrom><m_sFileTo>" + target +
                                                          L"</m_sFileTo><m_nFormatTo>2057</m_nFormatTo></r>"));
    ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(bad, L"<r><m_sFileFrom>x</m_sFileFrom>"));

    const std::wstring malformed = L"<r><m_sTempDir>";
    EXPECT_EQ(RunParamsFile(bad, nullptr), RESULT_NO_DIRECTION);
    EXPECT_EQ(RunParamsFile(tmp.Path(L"missing.xml"), nullptr), RESULT_NO_DIRECTION);
    EXPECT_EQ(RunParamsFile(good, &malformed), RESULT_NO_DIRECTION);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(target));
    // The same file with a good (empty) override runs: folder to ZIP.
    const std::wstring none;
    EXPECT_EQ(RunParamsFile(good, &none), RESULT_OK);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(target));
}

// Paths the file system would read as another file (cut at a NUL, bytes that
// are no UTF-8, a surrogate) make the parameters malformed; other keys and
// the override are held to the same characters.
TEST(FrontParams, PathsWithNulOrInvalidUtf8AreMalformed)
{
    txtest::TempFolder tmp;
    const std::string folder = NSFile::PathToNative(tmp.Path());
    struct Case
    {
        const char* label;
        std::string xml;
        const wchar_t* override;
    };
    const Case cases[] = {
        {"NUL reference in the target", "<r><m_sFileTo>" + folder + "/keys&#0;.docm</m_sFileTo></r>", nullptr},
        {"hex NUL reference", "<r><m_sFileFrom>" + folder + "/a&#x0;</m_sFileFrom></r>", nullptr},
        {"bytes that are no UTF-8", "<r><m_sFileTo>" + folder + "/b\xFF\xFE.docx</m_sFileTo></r>", nullptr},
        {"surrogate reference", "<r><m_sTempDir>" + folder + "/&#xDC80;</m_sTempDir></r>", nullptr},
        {"control character in another key", "<r><m_sPassword>&#1;</m_sPassword></r>", nullptr},
        {"NUL in the override", "<r/>", L"<r><m_sFileTo>x&#0;y</m_sFileTo></r>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        const std::wstring file = tmp.Path(L"params.xml");
        NSFile::CFileBinary out;
        ASSERT_TRUE(out.CreateFileW(file));
        ASSERT_TRUE(out.WriteFile(c.xml.data(), c.xml.size()));
        ASSERT_TRUE(out.CloseFile());
        const std::wstring override = c.override ? c.override : L"";
        CTaskParams params;
        EXPECT_FALSE(LoadTaskParams(file, c.override ? &override : nullptr, params));
        EXPECT_EQ(RunParamsFile(file, c.override ? &override : nullptr), RESULT_NO_DIRECTION);
    }
    EXPECT_EQ(NSDirectory::GetFiles(tmp.Path()).size(), 1u);  // the parameters file alone

    // Set directly, such a path is refused by the task.
    CTaskParams direct;
    direct.m_sFileFrom = tmp.Path(L"a.docx");
    direct.m_sFileTo = tmp.Path(std::wstring(L"b\0.docx", 7) + L".docx");
    EXPECT_TRUE(direct.HasMalformedPath());
    direct.m_sFileTo = tmp.Path(L"b.docx");
    EXPECT_FALSE(direct.HasMalformedPath());
}

TEST(FrontParams, PartSizeLimitIsATaskSetting)
{
    EXPECT_FALSE(ParseParams(L"<r/>").m_nPartSizeLimit.has_value());
    EXPECT_EQ(ParseParams(L"<r><m_nPartSizeLimit>1048576</m_nPartSizeLimit></r>").m_nPartSizeLimit, 1048576u);
    EXPECT_EQ(ParseParams(L"<r><m_nPartSizeLimit>0</m_nPartSizeLimit></r>").m_nPartSizeLimit, 0u);
    EXPECT_FALSE(ParseParams(L"<r><m_nPartSizeLimit>lots</m_nPartSizeLimit></r>").m_nPartSizeLimit.has_value());
}

TEST(FrontUsage, TextIsExact)
{
    const std::string expected = "\n\n"
                                 "-------------------------------------------------------------------------------\n"
                                 "\t\tOOX/binary file converter. Version: 6.0.1.37\n"
                                 "-------------------------------------------------------------------------------\n"
                                 "\n"
                                 "USAGE: trandox \"path_to_params_xml\"\n"
                                 "or\n"
                                 "USAGE: trandox \"path_to_file_1\" \"path_to_file_2\" [\"path_to_font_selection\"]\n"
                                 "WHERE:\n"
                                 "\t\"path_to_file_1\" is a path to file to be converted\n"
                                 "\t\"path_to_file_2\" is a path to the corresponding output file\n"
                                 "\t\"path_to_font_selection\" is a path to 'font_selection.bin' location\n"
                                 "\n"
                                 "NOTE: conversion direction will be calculated from file extensions\n"
                                 "\n";
    EXPECT_EQ(UsageText(), expected);
}
