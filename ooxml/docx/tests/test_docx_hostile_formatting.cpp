// Hostile formatting parts: a million grid columns, levels, smart tag types
// and document variables read and written in bounded time; controls, NUL,
// lone surrogates and quotes in style identifiers, font names, level texts,
// variables, authors and math text never make the written parts ill-formed;
// an external entity in a part is never fetched.
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/NumberingPart.h"
#include "ooxml/docx/Settings.h"
#include "ooxml/docx/Styles.h"
#include "ooxml/docx/FontTable.h"
#include "ooxml/docx/numbering/Numbering.h"
#include "ooxml/docx/settings/Captions.h"
#include "ooxml/docx/tables/Table.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/docx/tests/dump/DocxDump.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <filesystem>

#include <gtest/gtest.h>

namespace
{
#if defined(__SANITIZE_ADDRESS__)
    constexpr double kSecondsBound = 600.0;
#else
    constexpr double kSecondsBound = 60.0;
#endif
    const std::string kW = "xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
                           "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
                           "xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math'";

    std::string Repeat(const std::string& s, size_t n)
    {
        std::string out;
        out.reserve(s.size() * n);
        for (size_t i = 0; i < n; ++i)
            out += s;
        return out;
    }

    class DocxHostileFormatting : public txtest::TempFolderTest
    {
    protected:
        // A package of the document, styles, numbering, settings and font
        // table texts (roots included); its folder.
        std::wstring Package(const std::string& document, const std::string& styles, const std::string& numbering,
                             const std::string& settings, const std::string& fonts)
        {
            const std::string rel = "<Relationship Type='http://schemas.openxmlformats.org/officeDocument/2006/"
                                    "relationships/";
            Write(L"pkg/_rels/.rels",
                  "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + rel +
                      "officeDocument' Id='rId1' Target='word/document.xml'/></Relationships>");
            Write(L"pkg/word/_rels/document.xml.rels",
                  "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + rel +
                      "styles' Id='rId1' Target='styles.xml'/>" + rel +
                      "numbering' Id='rId2' Target='numbering.xml'/>" + rel +
                      "settings' Id='rId3' Target='settings.xml'/>" + rel +
                      "fontTable' Id='rId4' Target='fontTable.xml'/></Relationships>");
            Write(L"pkg/word/document.xml", document);
            Write(L"pkg/word/styles.xml", styles);
            Write(L"pkg/word/numbering.xml", numbering);
            Write(L"pkg/word/settings.xml", settings);
            Write(L"pkg/word/fontTable.xml", fonts);
            return Path(L"pkg");
        }

        // Every written part passes xmllint.
        void ExpectWrittenWellFormed(const OOX::CDocx& oDocx)
        {
            const std::wstring sOut = Path(L"out");
            ASSERT_TRUE(DocxDump::WritePackage(oDocx, sOut));
            std::vector<std::string> args = {"xmllint", "--noout"};
            for (const auto& e : std::filesystem::recursive_directory_iterator(NSFile::PathToNative(sOut)))
                if (e.is_regular_file() && e.path().extension() == ".xml") args.push_back(e.path().string());
            int code = -1;
            const std::string out = txtest::RunProgram(args, &code);
            EXPECT_EQ(code, 0) << "a written part is not well-formed";
        }
    };
}

TEST_F(DocxHostileFormatting, AMillionListEntriesAreReadAndWrittenInBoundedTime)
{
    constexpr size_t kMillion = 1000000;
    const std::wstring sFolder = Package(
        "<w:document " + kW + "><w:body><w:tbl><w:tblGrid>" + Repeat("<w:gridCol w:w='10'/>", kMillion) +
            "</w:tblGrid><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl></w:body></w:document>",
        "<w:styles " + kW + "/>",
        "<w:numbering " + kW + "><w:abstractNum w:abstractNumId='1'>" +
            Repeat("<w:lvl w:ilvl='99999999999'><w:lvlText w:val='%1'/></w:lvl>", kMillion) +
            "</w:abstractNum></w:numbering>",
        "<w:settings " + kW + "><w:docVars>" + Repeat("<w:docVar w:name='n' w:val='v'/>", kMillion) + "</w:docVars>" +
            Repeat("<w:smartTagType w:name='a' w:namespaceuri='b'/>", kMillion) + "</w:settings>",
        "<w:fonts " + kW + "/>");
    const auto start = std::chrono::steady_clock::now();
    const OOX::CDocx oDocx(OOX::CPartPath(sFolder, true));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    ASSERT_NE(oDocx.m_pNumbering, nullptr);
    ASSERT_NE(oDocx.m_pSettings, nullptr);
    ASSERT_EQ(oDocx.m_pNumbering->m_arrAbstractNum.size(), 1u);
    EXPECT_EQ(oDocx.m_pNumbering->m_arrAbstractNum[0]->m_arrLvl.size(), kMillion);
    ASSERT_TRUE(oDocx.m_pSettings->m_oDocVars.IsSet());
    EXPECT_EQ(oDocx.m_pSettings->m_oDocVars->m_arrDocVar.size(), kMillion);
    EXPECT_EQ(oDocx.m_pSettings->m_arrSmartTagType.size(), kMillion);
    ASSERT_FALSE(oDocx.m_pDocument->m_arrItems.empty());
    const auto* pTable = dynamic_cast<const OOX::Logic::CTbl*>(oDocx.m_pDocument->m_arrItems[0]);
    ASSERT_NE(pTable, nullptr);
    ASSERT_TRUE(pTable->m_oTblGrid.IsSet());
    EXPECT_EQ(pTable->m_oTblGrid->m_arrGridCol.size(), kMillion);
    // A level number past 32 bits is saturated, not wrapped.
    EXPECT_EQ(*oDocx.m_pNumbering->m_arrAbstractNum[0]->m_arrLvl[0]->m_oIlvl, 2147483647);
    ExpectWrittenWellFormed(oDocx);
    // Linear work takes seconds (minutes in a sanitizer build); anything
    // quadratic in a million entries would take days.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), kSecondsBound);
}

TEST_F(DocxHostileFormatting, ControlCharactersAndQuotesKeepTheWrittenPartsWellFormed)
{
    // Character references XML 1.0 forbids (pugixml reads them), lone
    // surrogates and quotes in every text the formatting parts write.
    const std::string bad = "a&#1;&#0;&#xD800;&#xDFFF;&#x1F;&quot;&apos;&lt;&amp;&#xFFFE;\x01\x1f\xed\xa0\x80"
                            "b";
    const std::wstring sFolder = Package(
        "<w:document " + kW + "><w:body><w:p><w:pPr><w:pStyle w:val='" + bad + "'/><w:rPr><w:ins w:id='1' w:author='" +
            bad + "'/></w:rPr></w:pPr><w:r><w:rPr><w:rFonts w:ascii='" + bad + "'/><w:rPrChange w:id='2' w:author='" +
            bad + "'><w:rPr/></w:rPrChange></w:rPr><w:t>" + bad + "</w:t></w:r><m:oMath><m:r><m:t>" + bad +
            "</m:t></m:r></m:oMath></w:p><w:sectPr><w:sectPrChange w:id='3' w:author='" + bad +
            "'/></w:sectPr></w:body></w:document>",
        "<w:styles " + kW + "><w:style w:styleId='" + bad + "'><w:name w:val='" + bad + "'/><w:basedOn w:val='" + bad +
            "'/></w:style></w:styles>",
        "<w:numbering " + kW + "><w:abstractNum w:abstractNumId='1'><w:lvl w:ilvl='0'><w:lvlText w:val='" + bad +
            "'/></w:lvl></w:abstractNum></w:numbering>",
        "<w:settings " + kW + "><w:docVars><w:docVar w:name='" + bad + "' w:val='" + bad +
            "'/></w:docVars><w:attachedTemplate r:id='" + bad + "'/><m:mathPr><m:mathFont m:val='" + bad +
            "'/></m:mathPr></w:settings>",
        "<w:fonts " + kW + "><w:font w:name='" + bad + "'><w:altName w:val='" + bad + "'/></w:font></w:fonts>");
    const OOX::CDocx oDocx(OOX::CPartPath(sFolder, true));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    // Every part was read (none refused as ill-formed).
    ASSERT_FALSE(oDocx.m_pDocument->m_arrItems.empty());
    ASSERT_NE(oDocx.m_pStyles, nullptr);
    ASSERT_FALSE(oDocx.m_pStyles->styleList.empty());
    ASSERT_NE(oDocx.m_pNumbering, nullptr);
    ASSERT_FALSE(oDocx.m_pNumbering->m_arrAbstractNum.empty());
    ASSERT_NE(oDocx.m_pSettings, nullptr);
    ASSERT_TRUE(oDocx.m_pSettings->m_oDocVars.IsSet());
    ASSERT_NE(oDocx.m_pFontTable, nullptr);
    ExpectWrittenWellFormed(oDocx);
}

TEST(DocxHostileEntities, AnExternalEntityIsNeverFetched)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("docx_entity");
    const std::string source = txtest::CorpusFile("poi/docx/ExternalEntityInText.docx");
    COfficeUtils oZip;
    ASSERT_EQ(oZip.ExtractToDirectory(NSFile::PathFromNative(source), scratch.Path(L"src")), NSZip::ZIP_OK);
    const OOX::CDocx oDocx(OOX::CPartPath(scratch.Path(L"src"), true));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    ASSERT_TRUE(DocxDump::WritePackage(oDocx, scratch.Path(L"out")));
    // The reference stays the text it was: nothing was read in its place.
    const std::string written = scratch.Read(L"out/word/document.xml");
    EXPECT_NE(written.find("Here should not be the POI web site: &quot;&amp;testent;&quot;"), std::string::npos);
}
