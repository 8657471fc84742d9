// Package variants: content-type rewriting and macro removal, the variant
// chains on real documents, and the family chains of tasks naming formats.
#include "converter/CommandLine.h"
#include "converter/Direction.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/CryptChains.h"
#include "converter/chains/FamilyChains.h"
#include "converter/chains/PackageVariants.h"
#include "converter/chains/SettingsTexts.h"
#include "converter/tests/chain_test_support.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/Packages.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

using namespace NSConverter;
using txtest::CorpusPath;
using txtest::HasEntry;

namespace
{
    const std::wstring kVbaDefault =
        L"<Default Extension=\"bin\" ContentType=\"application/vnd.ms-office.vbaProject\"/>";

    class ChainsFolder : public txtest::TempFolderTest
    {
    protected:
        void SetUp() override
        {
            TempFolderTest::SetUp();
            NSLog::SetSink([](NSLog::ELevel, std::string_view, void*) {}, nullptr);
        }
        void TearDown() override
        {
            NSLog::SetSink(nullptr);
            TempFolderTest::TearDown();
        }
        void Save(const std::wstring& name, const std::wstring& text)
        {
            const std::wstring path = Path(name);
            ASSERT_TRUE(NSDirectory::CreateDirectories(NSDirectory::GetFolderPath(path)));
            ASSERT_TRUE(NSFile::CFileBinary::SaveToFile(path, text));
        }
        std::wstring Read(const std::wstring& name) const
        {
            std::wstring text;
            (void)NSFile::CFileBinary::ReadAllTextUtf8(Path(name), text);  // a missing file reads as empty
            return text;
        }
        // Packs the folder "pkg" into name.
        std::wstring Pack(const std::wstring& name)
        {
            COfficeUtils zip;
            EXPECT_EQ(zip.CompressFileOrDirectory(Path(L"pkg"), Path(name), true, 8, -1, false), 0);
            return Path(name);
        }
    };

    std::wstring EntryText(const std::wstring& zipPath, const std::wstring& entry)
    {
        const std::string bytes = txtest::EntryBytes(zipPath, entry);
        return NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(reinterpret_cast<const unsigned char*>(bytes.data()),
                                                                static_cast<long>(bytes.size()));
    }
}

TEST(ChainsText, ReplaceAllTextContinuesAfterTheReplacement)
{
    EXPECT_EQ(ReplaceAllText(L"aXbXc", L"X", L"YY"), L"aYYbYYc");
    EXPECT_EQ(ReplaceAllText(L"aaa", L"a", L"aa"), L"aaaaaa");  // no endless loop
    EXPECT_EQ(ReplaceAllText(L"abc", L"z", L"y"), L"abc");
    EXPECT_EQ(ReplaceAllText(L"abc", L"", L"y"), L"abc");
}

TEST(ChainsText, TextOptionsXml)
{
    CTaskParams p;
    p.m_nFormatFrom = 260;
    EXPECT_EQ(BuildTextOptionsXml(p), L"<xmlOptions><fileOptions fileType='2' codePage='46' delimiter=',' "
                                      L"/><TXTOptions><Encoding>46</Encoding></TXTOptions></xmlOptions>");
    p.m_nCsvDelimiter = 2;
    p.m_nCsvDelimiterChar = L"&";
    p.m_nFormatTo = 2056;
    p.m_nCsvTxtEncoding = 48;
    EXPECT_EQ(BuildTextOptionsXml(p),
              L"<xmlOptions><fileOptions fileType='2' codePage='48' delimiter='&amp;'  "
              L"saveFileType='3'/><TXTOptions><Encoding>48</Encoding></TXTOptions></xmlOptions>");
    CTaskParams q;
    q.m_nFormatFrom = 69;
    q.m_nCsvDelimiter = 1;
    EXPECT_NE(BuildTextOptionsXml(q).find(L"fileType='1' codePage='46' delimiter='&#x9;'"), std::wstring::npos);
}

TEST_F(ChainsFolder, ScriptSettingsXml)
{
    Save(L"doc/changes/changes10.json", L"{}");
    Save(L"doc/changes/changes2.json", L"{}");
    Save(L"doc/changes/changes1.json", L"{}");
    CTaskParams p;
    p.m_nLcid = 1049;
    p.m_sJsonParams = L"{\"a\":1}";
    p.m_oThumbnail = CThumbnail();
    const std::wstring xml = BuildScriptSettingsXml(0, 3, Path(L"doc"), L"/t/pdf.bin", L"/m&", L"", 5, L"<X/>", p);
    const std::wstring expected =
        L"<Settings><SrcFileType>0</SrcFileType><DstFileType>3</DstFileType><SrcFilePath>" + Path(L"doc") +
        L"</SrcFilePath><DstFilePath>/t/pdf.bin</DstFilePath><FontsDirectory></FontsDirectory>"
        L"<ImagesDirectory>/m&amp;</ImagesDirectory><ThemesDirectory></ThemesDirectory><Lcid>1049</Lcid>"
        L"<JsonParams>{&quot;printOptions&quot;:{&quot;onlyFirstPage&quot;:true},&quot;a&quot;:1}</JsonParams>"
        L"<Changes TopItem=\"5\"><Change>" +
        Path(L"doc/changes/changes1.json") + L"</Change><Change>" + Path(L"doc/changes/changes2.json") +
        L"</Change><Change>" + Path(L"doc/changes/changes10.json") + L"</Change></Changes><X/></Settings>";
    EXPECT_EQ(xml, expected);

    CTaskParams none;
    EXPECT_NE(BuildScriptSettingsXml(1, 1, Path(L"nothing"), L"", L"", L"", -1, L"", none)
                  .find(L"<Changes TopItem=\"-1\"></Changes></Settings>"),
              std::wstring::npos);
    EXPECT_EQ(BuildMailMergeDataXml(L"/d&.json", 1, 9, L"To"),
              L"<MailMergeData DatabasePath=\"/d&amp;.json\" Start=\"1\" End=\"9\" Field=\"To\" />");
    EXPECT_EQ(EncodeXmlText(std::wstring(L"a\x01\xFFFE") + wchar_t(0xD800) + L"'\"\r", true), L"a   &apos;&quot;&#xD;");
}

TEST(ChainsText, ScriptJsonParamsStayValidJson)
{
    struct Case
    {
        const wchar_t* json;  // nullptr: no JSON parameters in the task
        bool thumbnail;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {nullptr, false, L""},
        {nullptr, true, L"{\"printOptions\":{\"onlyFirstPage\":true}}"},
        {L"{\"a\":1}", false, L"{\"a\":1}"},
        {L"{\"a\":1}", true, L"{\"printOptions\":{\"onlyFirstPage\":true},\"a\":1}"},
        {L"{}", true, L"{\"printOptions\":{\"onlyFirstPage\":true}}"},
        {L" { } ", true, L" {\"printOptions\":{\"onlyFirstPage\":true} } "},
        {L"", true, L"{\"printOptions\":{\"onlyFirstPage\":true}}"},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        if (c.json) p.m_sJsonParams = c.json;
        if (c.thumbnail) p.m_oThumbnail = CThumbnail();
        EXPECT_EQ(BuildScriptJsonParams(p), c.expected) << (c.json ? c.json : L"(none)");
    }
}

TEST_F(ChainsFolder, MacroRemovalKeepsWhatIsNotExactlyTheVbaProject)
{
    Save(L"pkg/[Content_Types].xml", L"<Types>" + kVbaDefault +
                                         L"<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
                                         std::wstring(NSContentTypes::kXlsm) +
                                         L"\"/>"
                                         L"<Override PartName=\"/xl/vbaProject.bin\" "
                                         L"ContentType=\"application/vnd.ms-office.vbaProject\"/></Types>");
    Save(L"pkg/xl/_rels/workbook.xml.rels",
         L"<Relationships><Relationship Id=\"rId1\" Target=\"sheet1.xml\"/>"
         L"<Relationship Id=\"rId9\" Target=\"vbaProject.bin\"/><Relationship Id=\"rId10\" Target=\"vbaProject.bin\"/>"
         L"</Relationships>");
    Save(L"pkg/xl/vbaProject.bin", L"VBA");
    Save(L"pkg/other/vbaProject.bin", L"VBA elsewhere");
    const std::wstring package = Pack(L"in.xlsm");

    ASSERT_EQ(MakeXlsxFolderFromXlsm(package, Path(L"out")), RESULT_OK);
    EXPECT_EQ(Read(L"out/[Content_Types].xml"), L"<Types><Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
                                                    std::wstring(NSContentTypes::kXlsx) + L"\"/></Types>");
    // Only the first relationship naming the project goes.
    EXPECT_EQ(Read(L"out/xl/_rels/workbook.xml.rels"),
              L"<Relationships><Relationship Id=\"rId1\" Target=\"sheet1.xml\"/>"
              L"<Relationship Id=\"rId10\" Target=\"vbaProject.bin\"/></Relationships>");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/xl/vbaProject.bin")));
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out/other/vbaProject.bin")));
}

TEST_F(ChainsFolder, RenameNeedsContentTypesButMacroRemovalDoesNot)
{
    Save(L"pkg/word/document.xml", L"<w:document/>");
    Save(L"pkg/word/vbaProject.bin", L"VBA");
    Save(L"pkg/word/vbaData.xml", L"<d/>");
    Save(L"pkg/word/_rels/vbaProject.bin.rels", L"<r/>");
    Save(L"pkg/word/_rels/document.xml.rels",
         L"<Relationships><Relationship Target=\"vbaProject.bin\"/></Relationships>");
    const std::wstring package = Pack(L"in.docm");

    EXPECT_EQ(MakeDocxFolderFromDotx(package, Path(L"a")), RESULT_STEP_FAILED);
    ASSERT_EQ(MakeDocxFolderFromDocm(package, Path(L"b")), RESULT_OK);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"b/word/vbaProject.bin")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"b/word/vbaData.xml")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"b/word/_rels/vbaProject.bin.rels")));
    EXPECT_EQ(Read(L"b/word/_rels/document.xml.rels"), L"<Relationships></Relationships>");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"b/[Content_Types].xml")));
}

TEST_F(ChainsFolder, BrokenPackagesFailCleanly)
{
    Save(L"broken.pptm", L"PK\x03\x04 definitely not a zip");
    CTaskParams p;
    EXPECT_EQ(MakePptxFolderFromPptm(Path(L"broken.pptm"), Path(L"x")), RESULT_STEP_FAILED);
    EXPECT_EQ(MakePptxFolderFromPotx(Path(L"missing.potx"), Path(L"y")), RESULT_STEP_FAILED);
    EXPECT_EQ(DispatchDirection(DIRECTION_PPTM_TO_PPTX,
                                chaintest::Context(p, Path(L"broken.pptm"), Path(L"out.pptx"), m_root)),
              RESULT_STEP_FAILED);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out.pptx")));
}

TEST_F(ChainsFolder, FolderPackingRefusesATargetInsideTheFolder)
{
    Save(L"pkg/a.txt", L"a");
    CTaskParams p;
    auto run = [&](int direction, const wchar_t* source, const wchar_t* target)
    { return DispatchDirection(direction, chaintest::Context(p, Path(source), Path(target), m_root)); };
    EXPECT_EQ(run(DIRECTION_FOLDER_TO_ZIP, L"pkg", L"pkg/self.zip"), RESULT_STEP_FAILED);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"pkg/self.zip")));
    EXPECT_EQ(run(DIRECTION_FOLDER_TO_ZIP, L"pkg", L"pkg.zip"), RESULT_OK);
    EXPECT_EQ(run(DIRECTION_ZIP_TO_FOLDER, L"pkg.zip", L"back"), RESULT_OK);
    EXPECT_EQ(Read(L"back/a.txt"), L"a");
    EXPECT_EQ(run(DIRECTION_ZIP_TO_FOLDER, L"pkg/a.txt", L"nothing"), RESULT_STEP_FAILED);
}

TEST_F(ChainsFolder, SavePasswordWritesOnlyAnEncryptedTarget)
{
    TX_SKIP_WITHOUT_CORPUS();
    // Two-path form: the password opens the source and protects the target.
    CTaskParams p;
    p.m_sFileFrom = CorpusPath("poi/dotx/60316.dotx");
    p.m_sFileTo = Path(L"out.docx");
    p.m_sPassword = L"secret";
    p.m_sSavePassword = L"secret";
    EXPECT_EQ(RunTask(p), RESULT_OK);
    EXPECT_TRUE(IsEncryptedContainer(Path(L"out.docx")));
    EXPECT_FALSE(HasEntry(Path(L"out.docx"), L"[Content_Types].xml"));

    // Family chains encrypt whenever the save password is present.
    CTaskParams q;
    q.m_sFileFrom = CorpusPath("poi/dotx/60316.dotx");
    q.m_sFileTo = Path(L"out2.docx");
    q.m_nFormatFrom = 76;
    q.m_nFormatTo = 65;
    q.m_sSavePassword = L"";
    EXPECT_EQ(RunTask(q), RESULT_OK);
    EXPECT_TRUE(IsEncryptedContainer(Path(L"out2.docx")));
    EXPECT_FALSE(HasEntry(Path(L"out2.docx"), L"[Content_Types].xml"));
}

// Variant conversions of real documents, by paths (two-path form) and by
// format codes (parameters form through the family chains).
TEST_F(ChainsFolder, VariantConversionsOfCorpusPackages)
{
    TX_SKIP_WITHOUT_CORPUS();
    struct Case
    {
        const char* source;
        const wchar_t* targetName;
        int formatFrom;  // 0: two-path form
        int formatTo;
        const wchar_t* mainType;
        const wchar_t* vbaPart;  // must be gone when not null
    };
    const Case cases[] = {
        {"poi/dotx/60316.dotx", L"a.docx", 0, 0, NSContentTypes::kDocx, nullptr},
        {"poi/docm/SimpleMacro.docm", L"b.docx", 0, 0, NSContentTypes::kDocx, L"word/vbaProject.bin"},
        {"poi/xlsm/SimpleMacro.xlsm", L"c.xlsx", 0, 0, NSContentTypes::kXlsx, L"xl/vbaProject.bin"},
        {"poi/pptm/PPTWithAttachments.pptm", L"d.pptx", 0, 0, NSContentTypes::kPptx, L"ppt/vbaProject.bin"},
        {"pandoc/docx/lists.docx", L"e.docm", 0, 0, NSContentTypes::kDocm, nullptr},
        {"poi/dotx/60316.dotx", L"f.docx", 76, 65, NSContentTypes::kDocx, nullptr},
        {"poi/docm/SimpleMacro.docm", L"g.docx", 75, 65, NSContentTypes::kDocx, L"word/vbaProject.bin"},
        {"poi/docm/SimpleMacro.docm", L"h.dotm", 75, 77, NSContentTypes::kDotm, nullptr},
        {"poi/xlsm/SimpleMacro.xlsm", L"i.xlsx", 261, 257, NSContentTypes::kXlsx, L"xl/vbaProject.bin"},
        {"poi/pptm/PPTWithAttachments.pptm", L"j.ppsx", 133, 132, NSContentTypes::kPpsx, L"ppt/vbaProject.bin"},
        {"pandoc/docx/lists.docx", L"k.dotx", 65, 76, NSContentTypes::kDotx, nullptr},
        // Written with "[content_types].xml" and backslash entry names.
        {"poi/xlsx/49609.xlsx", L"l.xlsm", 0, 0, NSContentTypes::kXlsm, nullptr},
        {"poi/xlsx/49609.xlsx", L"m.xltx", 257, 262, NSContentTypes::kXltx, nullptr},
    };
    for (const Case& c : cases)
    {
        CTaskParams p;
        p.m_sFileFrom = CorpusPath(c.source);
        p.m_sFileTo = Path(c.targetName);
        if (c.formatTo)
        {
            p.m_nFormatFrom = c.formatFrom;
            p.m_nFormatTo = c.formatTo;
        }
        ASSERT_EQ(RunTask(p), RESULT_OK) << c.source;
        const std::wstring types = EntryText(Path(c.targetName), L"[Content_Types].xml");
        EXPECT_NE(types.find(c.mainType), std::wstring::npos) << c.source;
        if (c.vbaPart)
        {
            EXPECT_FALSE(HasEntry(Path(c.targetName), c.vbaPart)) << c.source;
            EXPECT_EQ(types.find(L"vbaProject"), std::wstring::npos) << c.source;
        }
        // Nothing but targets is left beside them.
        EXPECT_EQ(NSDirectory::GetDirectories(m_root).size(), 0u);
    }
}

TEST_F(ChainsFolder, PotxToPptxMadeFromACorpusPresentation)
{
    TX_SKIP_WITHOUT_CORPUS();
    // No template in the corpus: make one from a presentation.
    COfficeUtils zip;
    ASSERT_EQ(zip.ExtractToDirectory(CorpusPath("pandoc/pptx/output.pptx"), Path(L"pkg")), 0);
    const std::wstring types = Read(L"pkg/[Content_Types].xml");
    ASSERT_NE(types.find(NSContentTypes::kPptx), std::wstring::npos);
    Save(L"pkg/[Content_Types].xml", ReplaceAllText(types, NSContentTypes::kPptx, NSContentTypes::kPotx));
    const std::wstring potx = Pack(L"a.potx");

    CTaskParams p;
    p.m_sFileFrom = potx;
    p.m_sFileTo = Path(L"b.pptx");
    ASSERT_EQ(RunTask(p), RESULT_OK);
    const std::wstring result = EntryText(Path(L"b.pptx"), L"[Content_Types].xml");
    EXPECT_NE(result.find(NSContentTypes::kPptx), std::wstring::npos);
    EXPECT_EQ(result.find(NSContentTypes::kPotx), std::wstring::npos);
}

TEST_F(ChainsFolder, ParametersFileNamingBothFormats)
{
    TX_SKIP_WITHOUT_CORPUS();
    const std::wstring params = Path(L"params.xml");
    Save(L"params.xml", L"<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert>"
                        L"<m_sFileFrom>" +
                            CorpusPath("poi/dotx/60316.dotx") +
                            L"</m_sFileFrom>"
                            L"<m_sFileTo>" +
                            Path(L"out.docx") +
                            L"</m_sFileTo>"
                            L"<m_nFormatFrom>76</m_nFormatFrom><m_nFormatTo>65</m_nFormatTo></TaskQueueDataConvert>");
    EXPECT_EQ(RunParamsFile(params, nullptr), RESULT_OK);
    EXPECT_NE(EntryText(Path(L"out.docx"), L"[Content_Types].xml").find(NSContentTypes::kDocx), std::wstring::npos);

    // The override names another source and target: a DOCM to DOCX.
    const std::wstring overrideXml = L"<r><m_sFileFrom>" + CorpusPath("poi/docm/45690.docm") +
                                     L"</m_sFileFrom><m_sFileTo>" + Path(L"out2.docx") +
                                     L"</m_sFileTo><m_nFormatFrom>75</m_nFormatFrom></r>";
    EXPECT_EQ(RunParamsFile(params, &overrideXml), RESULT_OK);
    EXPECT_FALSE(HasEntry(Path(L"out2.docx"), L"word/vbaProject.bin"));
}

TEST_F(ChainsFolder, EditorPackageUnpacksBesideABinaryTarget)
{
    Save(L"pkg/Editor.bin", L"XLSY;v5;0;");
    Save(L"pkg/media/image1.png", L"png");
    COfficeUtils zip;
    ASSERT_EQ(zip.CompressFileOrDirectory(Path(L"pkg"), Path(L"a.gridry"), false, 8, -1, false), 0);
    ASSERT_TRUE(NSDirectory::CreateDirectory(Path(L"out")));
    CTaskParams p;
    p.m_sFileFrom = Path(L"a.gridry");
    p.m_sFileTo = Path(L"out/whatever.bin");
    p.m_nFormatFrom = 4098;
    p.m_nFormatTo = 8194;
    EXPECT_EQ(DispatchDirection(DIRECTION_FROM_EDITOR_PACKAGE,
                                chaintest::Context(p, Path(L"a.gridry"), Path(L"out/whatever.bin"), m_root)),
              RESULT_OK);
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out/Editor.bin")));
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out/media/image1.png")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/whatever.bin")));

    // And back: the folder of a binary packed into a packed editor document.
    EXPECT_EQ(DispatchDirection(DIRECTION_BINARY_TO_EDITOR_PACKAGE,
                                chaintest::Context(p, Path(L"out/Editor.bin"), Path(L"b.gridry"), m_root)),
              RESULT_OK);
    EXPECT_TRUE(HasEntry(Path(L"b.gridry"), L"Editor.bin"));
    EXPECT_TRUE(HasEntry(Path(L"b.gridry"), L"media/image1.png"));
}
