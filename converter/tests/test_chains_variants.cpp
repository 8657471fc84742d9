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
#include "converter/chains/PackageXml.h"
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

// Elements of a part with their byte ranges, as the parser sees them: markup
// inside comments, CDATA, processing instructions and attribute values is no
// element; entity references are decoded; edits keep every other byte.
TEST(ChainsText, PartXmlSpansFollowTheParser)
{
    const std::string text = "<?xml version=\"1.0\"?><?pi <a/>?><!-- <Relationship Id=\"x\"/> -->"
                             "<r xmlns:p=\"urn:p\"><a v='&lt;b/&gt; &amp; \"q\"' p:t=\"1\">"
                             "<![CDATA[<b/>]]>text</a><p:b/></r>";
    CXmlSpans xml;
    ASSERT_TRUE(xml.Parse(text));
    const std::vector<CXmlSpanElement>& e = xml.Elements();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[1].name, "a");
    EXPECT_EQ(e[1].attributes[0].value, "<b/> & \"q\"");
    EXPECT_EQ(xml.TextOf(1), "<b/>text");
    ASSERT_NE(xml.AttributeNS(1, "urn:p", "t"), nullptr);
    EXPECT_EQ(xml.NamespaceOf(2, "p"), "urn:p");
    CXmlEdits edits;
    edits.Remove(e[1].begin, e[1].end);
    edits.Replace(e[1].attributes[1].valueBegin, e[1].attributes[1].valueEnd, "2");  // inside the removed one
    EXPECT_EQ(edits.Apply(text), "<?xml version=\"1.0\"?><?pi <a/>?><!-- <Relationship Id=\"x\"/> -->"
                                 "<r xmlns:p=\"urn:p\"><p:b/></r>");
    // What the parser refuses is not edited; nor is a document type.
    for (const char* bad : {"<r><a></r>", "<r a=\"1\" a=\"2\"/>", "<r/><r/>", "<!DOCTYPE r><r/>", "", "<r>\xFF</r>"})
        EXPECT_FALSE(xml.Parse(bad)) << bad;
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

namespace
{
    const std::wstring kRelsNs = L"http://schemas.openxmlformats.org/package/2006/relationships";
    const std::wstring kVbaRel = L"http://schemas.microsoft.com/office/2006/relationships/vbaProject";
    const std::wstring kSheetRel = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
    const std::wstring kDocRel = L"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
}

// Macro removal goes by parsed XML, relationship type and content type: a VBA
// project under another name, several relationships to it, comments and
// attributes that mention it, a main part of another name; everything that is
// not macro content stays byte for byte.
TEST_F(ChainsFolder, MacroRemovalGoesByTypesNotByNames)
{
    const std::wstring types =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- <Override PartName=\"/word/vbaProject.bin\"/> -->"
        L"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        L"<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
        L"<Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
        L"<Override PartName=\"/word/main.xml\" ContentType=\"" +
        std::wstring(NSContentTypes::kDocm) +
        L"\"/>\n"
        L"<Override   ContentType='application/vnd.ms-office.VBAPROJECT' PartName=\"/word/macros/code.dat\" />\n"
        L"<Override PartName=\"/word/sig.p7s\" ContentType=\"application/vnd.ms-office.vbaProjectSignature\"/>"
        L"<Override PartName=\"/word/vbaData.xml\" ContentType=\"application/vnd.ms-word.vbaData+xml\"/>"
        L"</Types>";
    Save(L"pkg/[Content_Types].xml", types);
    Save(L"pkg/_rels/.rels", L"<Relationships xmlns=\"" + kRelsNs + L"\"><Relationship Id=\"rId1\" Type=\"" + kDocRel +
                                 L"\" Target=\"word/main.xml\"/></Relationships>");
    Save(L"pkg/word/main.xml", L"<w:document/>");
    // The root mentions the project in an attribute, a comment names it
    // first, two relationships point at it (one through "..").
    Save(L"pkg/word/_rels/main.xml.rels",
         L"<Relationships xmlns=\"" + kRelsNs +
             L"\" note=\"vbaProject.bin\"><!-- vbaProject.bin -->\n"
             L"<Relationship Id=\"rId1\" Type=\"" +
             kSheetRel +
             L"\" Target=\"styles.xml\"/>\n"
             L"<Relationship Id=\"rId2\" Type=\"" +
             kVbaRel +
             L"\" Target=\"macros/code.dat\"/>\n"
             L"<Relationship Id=\"rId3\" Type=\"http://example.com/other\" Target=\"../word/macros/code.dat\"/>\n"
             L"</Relationships>");
    Save(L"pkg/word/styles.xml", L"<w:styles/>");
    Save(L"pkg/word/macros/code.dat", L"VBA");
    Save(L"pkg/word/macros/_rels/code.dat.rels",
         L"<Relationships xmlns=\"" + kRelsNs +
             L"\"><Relationship Id=\"rId1\" "
             L"Type=\"http://schemas.microsoft.com/office/2006/relationships/vbaProjectSignature\" "
             L"Target=\"../sig.p7s\"/><Relationship Id=\"rId2\" "
             L"Type=\"http://schemas.microsoft.com/office/2006/relationships/wordVbaData\" "
             L"Target=\"../vbaData.xml\"/></Relationships>");
    Save(L"pkg/word/sig.p7s", L"SIG");
    Save(L"pkg/word/vbaData.xml", L"<wne:vbaSuppData/>");
    const std::wstring package = Pack(L"in.docm");

    ASSERT_EQ(MakeDocxFolderFromDocm(package, Path(L"out")), RESULT_OK);
    EXPECT_EQ(Read(L"out/[Content_Types].xml"),
              L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- <Override PartName=\"/word/vbaProject.bin\"/> -->"
              L"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              L"<Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
              L"<Default Extension=\"xml\" ContentType=\"application/xml\"/>\n"
              L"<Override PartName=\"/word/main.xml\" ContentType=\"" +
                  std::wstring(NSContentTypes::kDocx) + L"\"/>\n\n</Types>");
    EXPECT_EQ(Read(L"out/word/_rels/main.xml.rels"), L"<Relationships xmlns=\"" + kRelsNs +
                                                         L"\" note=\"vbaProject.bin\"><!-- vbaProject.bin -->\n"
                                                         L"<Relationship Id=\"rId1\" Type=\"" +
                                                         kSheetRel +
                                                         L"\" Target=\"styles.xml\"/>\n\n\n</Relationships>");
    for (const wchar_t* gone : {L"out/word/macros/code.dat", L"out/word/macros/_rels/code.dat.rels",
                                L"out/word/sig.p7s", L"out/word/vbaData.xml"})
        EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(gone))) << gone;
    // What is not macro content is as it was.
    EXPECT_EQ(Read(L"out/_rels/.rels"), Read(L"pkg/_rels/.rels"));
    EXPECT_EQ(Read(L"out/word/styles.xml"), L"<w:styles/>");
}

// Excel 4 macro sheets go with what points at them: the sheet entry, names
// local to or referring to the sheet, the calculation chain; sheet indices
// after it move down.
TEST_F(ChainsFolder, MacroSheetsGoWithTheirEntries)
{
    Save(L"pkg/[Content_Types].xml",
         L"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         L"<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
             std::wstring(NSContentTypes::kXlsm) +
             L"\"/>"
             L"<Override PartName=\"/xl/macrosheets/m1.xml\" ContentType=\"application/vnd.ms-excel.macrosheet+xml\"/>"
             L"<Override PartName=\"/xl/calcChain.xml\" "
             L"ContentType=\"application/vnd.openxmlformats-officedocument.spreadsheetml.calcChain+xml\"/>"
             L"</Types>");
    Save(L"pkg/xl/_rels/workbook.xml.rels",
         L"<Relationships xmlns=\"" + kRelsNs + L"\"><Relationship Id=\"rId1\" Type=\"" + kSheetRel +
             L"\" Target=\"worksheets/s1.xml\"/><Relationship Id=\"rId2\" "
             L"Type=\"http://schemas.microsoft.com/office/2006/relationships/xlMacrosheet\" "
             L"Target=\"macrosheets/m1.xml\"/><Relationship Id=\"rId3\" Type=\"" +
             kSheetRel +
             L"\" Target=\"worksheets/s2.xml\"/><Relationship Id=\"rId4\" "
             L"Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/calcChain\" "
             L"Target=\"calcChain.xml\"/></Relationships>");
    const std::wstring head = L"<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                              L"xmlns:rel=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">";
    Save(L"pkg/xl/workbook.xml",
         head +
             L"<bookViews><workbookView activeTab=\"2\" firstSheet=\"1\"/></bookViews><sheets>"
             L"<sheet name=\"A\" sheetId=\"1\" rel:id=\"rId1\"/><sheet name=\"Macro 1\" sheetId=\"4\" rel:id=\"rId2\"/>"
             L"<sheet name=\"B\" sheetId=\"3\" rel:id=\"rId3\"/></sheets><definedNames>"
             L"<definedName name=\"_xlnm.Auto_Open\">'Macro 1'!$A$1</definedName>"
             L"<definedName name=\"local\" localSheetId=\"1\">$A$1</definedName>"
             L"<definedName name=\"later\" localSheetId=\"2\">B!$A$1</definedName>"
             L"<definedName name=\"kept\">A!$B$2</definedName></definedNames></workbook>");
    Save(L"pkg/xl/worksheets/s1.xml", L"<worksheet/>");
    Save(L"pkg/xl/worksheets/s2.xml", L"<worksheet/>");
    Save(L"pkg/xl/macrosheets/m1.xml", L"<xm:macrosheet/>");
    Save(L"pkg/xl/calcChain.xml", L"<calcChain><c r=\"A1\" i=\"4\"/></calcChain>");
    const std::wstring package = Pack(L"in.xlsm");

    ASSERT_EQ(MakeXlsxFolderFromXlsm(package, Path(L"out")), RESULT_OK);
    EXPECT_EQ(Read(L"out/xl/workbook.xml"),
              head + L"<bookViews><workbookView activeTab=\"1\" firstSheet=\"1\"/></bookViews><sheets>"
                     L"<sheet name=\"A\" sheetId=\"1\" rel:id=\"rId1\"/>"
                     L"<sheet name=\"B\" sheetId=\"3\" rel:id=\"rId3\"/></sheets><definedNames>"
                     L"<definedName name=\"later\" localSheetId=\"1\">B!$A$1</definedName>"
                     L"<definedName name=\"kept\">A!$B$2</definedName></definedNames></workbook>");
    EXPECT_EQ(Read(L"out/xl/_rels/workbook.xml.rels"),
              L"<Relationships xmlns=\"" + kRelsNs + L"\"><Relationship Id=\"rId1\" Type=\"" + kSheetRel +
                  L"\" Target=\"worksheets/s1.xml\"/><Relationship Id=\"rId3\" Type=\"" + kSheetRel +
                  L"\" Target=\"worksheets/s2.xml\"/></Relationships>");
    EXPECT_EQ(Read(L"out/[Content_Types].xml"),
              L"<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
              L"<Override PartName=\"/xl/workbook.xml\" ContentType=\"" +
                  std::wstring(NSContentTypes::kXlsx) + L"\"/></Types>");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/xl/macrosheets/m1.xml")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/xl/calcChain.xml")));
    EXPECT_TRUE(NSFile::CFileBinary::Exists(Path(L"out/xl/worksheets/s2.xml")));
}

// Without content types nothing is typed; relationships still go by type,
// and a rename still needs the content types.
TEST_F(ChainsFolder, RenameNeedsContentTypesButMacroRemovalDoesNot)
{
    Save(L"pkg/word/document.xml", L"<w:document/>");
    Save(L"pkg/word/vbaProject.bin", L"VBA");
    Save(L"pkg/word/_rels/document.xml.rels", L"<Relationships><Relationship Id=\"rId1\" Type=\"" + kVbaRel +
                                                  L"\" Target=\"vbaProject.bin\"/></Relationships>");
    const std::wstring package = Pack(L"in.docm");

    EXPECT_EQ(MakeDocxFolderFromDotx(package, Path(L"a")), RESULT_STEP_FAILED);
    ASSERT_EQ(MakeDocxFolderFromDocm(package, Path(L"b")), RESULT_OK);
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"b/word/vbaProject.bin")));
    EXPECT_EQ(Read(L"b/word/_rels/document.xml.rels"), L"<Relationships></Relationships>");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"b/[Content_Types].xml")));
}

// Content types the macro-free target cannot vouch for end the step.
TEST_F(ChainsFolder, MalformedContentTypesStopTheMacroRemoval)
{
    Save(L"pkg/[Content_Types].xml", L"<Types><Override PartName=\"/word/vbaProject.bin\"</Types>");
    Save(L"pkg/word/vbaProject.bin", L"VBA");
    EXPECT_EQ(MakeDocxFolderFromDocm(Pack(L"in.docm"), Path(L"out")), RESULT_STEP_FAILED);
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

TEST_F(ChainsFolder, EditorPackageGivesItsBinaryAsTheTarget)
{
    Save(L"pkg/Editor.bin", L"XLSY;v5;0;");
    Save(L"pkg/media/image1.png", L"png");
    Save(L"pkg/notes.txt", L"from the package");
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
    // The binary is the target, its images go beside it; nothing else of the
    // package leaves the working folder.
    EXPECT_EQ(Read(L"out/whatever.bin"), L"XLSY;v5;0;");
    EXPECT_EQ(Read(L"out/media/image1.png"), L"png");
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/Editor.bin")));
    EXPECT_FALSE(NSFile::CFileBinary::Exists(Path(L"out/notes.txt")));

    // And back: the folder of a binary packed into a packed editor document.
    EXPECT_EQ(DispatchDirection(DIRECTION_FROM_EDITOR_PACKAGE,
                                chaintest::Context(p, Path(L"a.gridry"), Path(L"out/Editor.bin"), m_root)),
              RESULT_OK);
    ASSERT_TRUE(NSFile::CFileBinary::Remove(Path(L"out/whatever.bin")));
    EXPECT_EQ(DispatchDirection(DIRECTION_BINARY_TO_EDITOR_PACKAGE,
                                chaintest::Context(p, Path(L"out/Editor.bin"), Path(L"b.gridry"), m_root)),
              RESULT_OK);
    EXPECT_TRUE(HasEntry(Path(L"b.gridry"), L"Editor.bin"));
    EXPECT_TRUE(HasEntry(Path(L"b.gridry"), L"media/image1.png"));
}
