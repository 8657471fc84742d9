// The formatting parts of the word-processing model read and written back:
// the revision records of the table property sets, numbering definitions,
// document settings (their order and the kept password attributes), the
// import of an embedded document's styles, and Office Math structures with
// their revisions and the document's math settings.
#include "ooxml/docx/NumberingPart.h"
#include "ooxml/docx/Settings.h"
#include "ooxml/docx/Styles.h"
#include "ooxml/docx/math/MathRun.h"
#include "ooxml/docx/math/OMath.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/properties/Style.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/docx/tests/docx_test_support.h"

#include <gtest/gtest.h>

using namespace OOX::Logic;
using docxtest::FromNode;
using docxtest::Read;
using docxtest::Written;

namespace
{
    // The text between the root's start tag and its end tag (the part
    // roots carry namespace declarations that say nothing here).
    std::wstring Inner(const std::wstring& sXml)
    {
        const size_t nOpen = sXml.find(L'>', sXml.find(L"<w:", sXml.find(L"?>") + 1));
        const size_t nClose = sXml.rfind(L"</");
        if (nOpen == std::wstring::npos || nClose == std::wstring::npos || nClose < nOpen) return sXml;
        return sXml.substr(nOpen + 1, nClose - nOpen - 1);
    }

    template<class T>
    std::wstring PartInner(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(docxtest::OnRoot(oReader, sXml));
        return Inner(T(oReader).ToXmlText());
    }
}

TEST(DocxChangeMarks, RecordsOfTheTablePropertySets)
{
    struct Case
    {
        std::wstring (*written)(const std::wstring&);
        const wchar_t* xml;
        const wchar_t* expected;
    };
    const Case cases[] = {
        // The former table properties, attributes in name order, the
        // record before the style.
        {&Written<CTableProperty>,
         L"<w:tblPr><w:tblStyle w:val='A'/><w:tblPrChange w:id='5' w:author='me' w:date='d'><w:tblPr>"
         L"<w:jc w:val='center'/></w:tblPr></w:tblPrChange></w:tblPr>",
         L"<w:tblPr><w:tblPrChange w:author=\"me\" w:date=\"d\" w:id=\"5\" ><w:tblPr><w:jc w:val=\"center\" />"
         L"</w:tblPr></w:tblPrChange><w:tblStyle w:val=\"A\" /></w:tblPr>"},
        // A date of any form is kept letter for letter.
        {&Written<CTableRowProperties>,
         L"<w:trPr><w:trHeight w:val='300'/><w:trPrChange w:id='6' w:author='me' w:date='yesterday'><w:trPr>"
         L"<w:cantSplit/></w:trPr></w:trPrChange></w:trPr>",
         L"<w:trPr><w:trHeight w:val=\"300\" /><w:trPrChange w:author=\"me\" w:date=\"yesterday\" w:id=\"6\" >"
         L"<w:trPr><w:cantSplit w:val=\"true\" /></w:trPr></w:trPrChange></w:trPr>"},
        // A cell's former properties and its merge revision.
        {&Written<CTableCellProperties>,
         L"<w:tcPr><w:tcW w:w='100' w:type='dxa'/><w:tcPrChange w:id='7' w:author='me'><w:tcPr><w:vMerge/>"
         L"</w:tcPr></w:tcPrChange><w:cellMerge w:id='8' w:author='x' w:vMerge='cont' w:vMergeOrig='rest'/>"
         L"</w:tcPr>",
         L"<w:tcPr><w:cellMerge w:author=\"x\" w:id=\"8\" w:vMerge=\"cont\" w:vMergeOrig=\"rest\" /><w:tcPrChange "
         L"w:author=\"me\" w:id=\"7\" ><w:tcPr><w:vMerge /></w:tcPr></w:tcPrChange><w:tcW w:type=\"dxa\" "
         L"w:w=\"100\" /></w:tcPr>"},
        // The grid record keeps only its identifier; its grid is written
        // even when the source had none.
        {&Written<CTblGridChange>,
         L"<w:tblGridChange w:id='9' w:author='a' w:date='b'><w:tblGrid><w:gridCol w:w='10'/></w:tblGrid>"
         L"</w:tblGridChange>",
         L"<w:tblGridChange w:id=\"9\" ><w:tblGrid><w:gridCol w:w=\"10\" /></w:tblGrid></w:tblGridChange>"},
        {&Written<CTblGridChange>, L"<w:tblGridChange/>",
         L"<w:tblGridChange ><w:tblGrid></w:tblGrid></w:tblGridChange>"},
        // A grid record inside the former grid is dropped; the record is
        // written before the columns.
        {&Written<CTblGrid>,
         L"<w:tblGrid><w:gridCol w:w='5'/><w:tblGridChange w:id='1'><w:tblGrid><w:gridCol w:w='4'/>"
         L"<w:tblGridChange w:id='2'/></w:tblGrid></w:tblGridChange></w:tblGrid>",
         L"<w:tblGrid><w:tblGridChange w:id=\"1\" ><w:tblGrid><w:gridCol w:w=\"4\" /></w:tblGrid>"
         L"</w:tblGridChange><w:gridCol w:w=\"5\" /></w:tblGrid>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.written(c.xml), c.expected) << docxtest::Narrow(c.xml);

    // Two former grids: the streaming reader keeps the columns of both,
    // the DOM reader those of the first.
    const wchar_t* sTwo = L"<w:tblGridChange w:id='3'><w:tblGrid><w:gridCol w:w='1'/></w:tblGrid><w:tblGrid>"
                          L"<w:gridCol w:w='2'/></w:tblGrid></w:tblGridChange>";
    EXPECT_EQ(Written<CTblGridChange>(sTwo), L"<w:tblGridChange w:id=\"3\" ><w:tblGrid><w:gridCol w:w=\"1\" />"
                                             L"<w:gridCol w:w=\"2\" /></w:tblGrid></w:tblGridChange>");
    EXPECT_EQ(FromNode<CTblGridChange>(sTwo)->ToXmlText(),
              L"<w:tblGridChange w:id=\"3\" ><w:tblGrid><w:gridCol w:w=\"1\" /></w:tblGrid></w:tblGridChange>");

    // The run's record is read from a node of that exact name only.
    EXPECT_EQ(FromNode<CRunProperty>(L"<w:rPr><w:rPrChange w:id='1' w:author='a'><w:rPr><w:b/></w:rPr>"
                                     L"</w:rPrChange></w:rPr>")
                  ->ToXmlText(),
              L"<w:rPr><w:rPrChange w:author=\"a\" w:id=\"1\" ><w:rPr><w:b w:val=\"true\" /></w:rPr>"
              L"</w:rPrChange></w:rPr>");
}

TEST(DocxNumbering, DefinitionsInstancesAndPictureBullets)
{
    const std::wstring sWritten = PartInner<OOX::CNumbering>(
        L"<w:numbering><w:numPicBullet w:numPicBulletId='0'><w:pict><v:shape id='x'/></w:pict></w:numPicBullet>"
        L"<w:abstractNum w:abstractNumId='1'><w:multiLevelType w:val='hybridMultilevel'/><w:lvl w:ilvl='0'>"
        L"<w:start w:val='1'/><w:numFmt w:val='bullet'/><w:lvlText w:val='&#2;%1&quot;&lt;'/>"
        L"<w:lvlPicBulletId w:val='0'/><w:lvlJc w:val='left'/></w:lvl></w:abstractNum><w:num w:numId='2'>"
        L"<w:abstractNumId w:val='1'/><w:lvlOverride w:ilvl='0'><w:startOverride w:val='3'/></w:lvlOverride>"
        L"</w:num></w:numbering>");
    // Definitions, instances, then the picture bullets (the picture kept,
    // its VML content being the drawing model's); a control character of
    // the level text does not reach the output.
    EXPECT_EQ(sWritten,
              L"<w:abstractNum w:abstractNumId=\"1\" ><w:multiLevelType w:val=\"hybridMultilevel\" /><w:lvl "
              L"w:ilvl=\"0\" ><w:lvlJc w:val=\"left\" /><w:lvlPicBulletId w:val=\"0\" /><w:lvlText w:val=\" "
              L"%1&quot;&lt;\" /><w:numFmt w:val=\"bullet\" /><w:start w:val=\"1\" /></w:lvl></w:abstractNum><w:num "
              L"w:numId=\"2\" ><w:abstractNumId w:val=\"1\" /><w:lvlOverride w:ilvl=\"0\" ><w:startOverride "
              L"w:val=\"3\" /></w:lvlOverride></w:num><w:numPicBullet w:numPicBulletId=\"0\"><w:pict></w:pict>"
              L"</w:numPicBullet>");

    // The Word 2003 names read as the current ones.
    EXPECT_EQ(PartInner<OOX::CNumbering>(
                  L"<w:lists><w:listDef w:listDefId='4'><w:plt w:val='SingleLevel'/><w:lvl w:ilvl='0'>"
                  L"<w:lvlText w:val='-'/></w:lvl></w:listDef><w:list w:ilfo='7'><w:ilst w:val='4'/></w:list>"
                  L"<w:listPicBullet w:listPicBulletId='2'><w:pict/></w:listPicBullet></w:lists>"),
              L"<w:abstractNum w:abstractNumId=\"4\" ><w:multiLevelType w:val=\"singleLevel\" /><w:lvl "
              L"w:ilvl=\"0\" ><w:lvlText w:val=\"-\" /></w:lvl></w:abstractNum><w:num w:numId=\"7\" >"
              L"<w:abstractNumId w:val=\"4\" /></w:num><w:numPicBullet w:numPicBulletId=\"2\"><w:pict></w:pict>"
              L"</w:numPicBullet>");
}

TEST(DocxSettings, WrittenInSchemaOrderWithTheirPasswords)
{
    // Children in the schema's order whatever the source order; the
    // legacy password attributes of both protections kept under their own
    // names; a control character of a variable does not reach the output.
    EXPECT_EQ(PartInner<OOX::CSettings>(
                  L"<w:settings><w:defaultTabStop w:val='720'/><w:zoom w:percent='100'/><w:documentProtection "
                  L"w:edit='readOnly' w:enforcement='1' w:cryptProviderType='rsaFull' w:cryptAlgorithmClass='hash' "
                  L"w:cryptAlgorithmType='typeAny' w:cryptAlgorithmSid='4' w:cryptSpinCount='100000' w:hash='abc' "
                  L"w:salt='def'/><w:writeProtection w:recommended='1' w:cryptAlgorithmSid='4' w:hash='h' "
                  L"w:salt='s'/><w:docVars><w:docVar w:name='a&quot;b' w:val='x&#1;y'/></w:docVars><w:rsids>"
                  L"<w:rsidRoot w:val='00112233'/><w:rsid w:val='00AA00BB'/></w:rsids><m:mathPr>"
                  L"<m:mathFont m:val='Cambria Math'/><m:brkBin m:val='before'/><m:dispDef/></m:mathPr>"
                  L"</w:settings>"),
              L"<w:writeProtection w:recommended=\"true\" w:cryptAlgorithmSid=\"4\" w:hash=\"h\" w:salt=\"s\" />"
              L"<w:zoom w:percent=\"100\"/><w:documentProtection w:edit=\"readOnly\" w:enforcement=\"true\" "
              L"w:cryptProviderType=\"rsaFull\" w:cryptAlgorithmClass=\"hash\" w:cryptAlgorithmType=\"typeAny\" "
              L"w:cryptAlgorithmSid=\"4\" w:cryptSpinCount=\"100000\" w:hash=\"abc\" w:salt=\"def\" />"
              L"<w:defaultTabStop w:val=\"720\" /><w:docVars><w:docVar w:name=\"a&quot;b\" w:val=\"x y\"/>"
              L"</w:docVars><w:rsids><w:rsidRoot w:val=\"00112233\" /><w:rsid w:val=\"00AA00BB\" /></w:rsids>"
              L"<m:mathPr><m:mathFont m:val=\"Cambria Math\" /><m:brkBin m:val=\"before\"/>"
              L"<m:dispDef m:val=\"true\"/></m:mathPr>");
    // A math font without its name writes no empty attribute.
    EXPECT_EQ(PartInner<OOX::CSettings>(L"<w:settings><m:mathPr><m:mathFont/></m:mathPr></w:settings>"),
              L"<m:mathPr><m:mathFont /></m:mathPr>");
}

namespace
{
    // A style part read from the text.
    std::unique_ptr<OOX::CStyles> Styles(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(docxtest::OnRoot(oReader, sXml));
        return std::make_unique<OOX::CStyles>(oReader);
    }

    // Identifier and base of every style of the part, in order.
    std::vector<std::wstring> IdsAndBases(const OOX::CStyles& oStyles)
    {
        std::vector<std::wstring> out;
        for (const OOX::CStyle* p : oStyles.styleList)
        {
            std::wstring s = p->m_sStyleId.IsSet() ? *p->m_sStyleId : L"?";
            if (p->m_oBasedOn.IsSet() && p->m_oBasedOn->m_oVal.IsSet()) s += L"<" + *p->m_oBasedOn->m_oVal;
            out.push_back(s);
        }
        return out;
    }
}

TEST(DocxStyleImport, StylesOfEmbeddedDocumentsAreCopiedWithTheirBases)
{
    const auto pSource = Styles(
        L"<w:styles><w:style w:styleId='Normal'/><w:style w:styleId='Heading1'><w:basedOn w:val='Normal'/>"
        L"</w:style><w:style w:styleId='Heading2'><w:basedOn w:val='Heading1'/></w:style><w:style w:styleId='Orphan'>"
        L"<w:basedOn w:val='Missing'/></w:style><w:style w:styleId='LoopA'><w:basedOn w:val='LoopB'/></w:style>"
        L"<w:style w:styleId='LoopB'><w:basedOn w:val='LoopA'/></w:style><w:style w:styleId='Self'>"
        L"<w:basedOn w:val='Self'/></w:style></w:styles>");
    const auto pMain = Styles(L"<w:styles><w:style w:styleId='Normal'/></w:styles>");

    // A style the embedded sheet lacks: nothing copied.
    pMain->embeddedIdMaps.emplace_back();
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"Nothing"), L"");
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L""), L"");
    EXPECT_EQ(IdsAndBases(*pMain), (std::vector<std::wstring>{L"Normal"}));

    // A chain of bases: style, base, base of the base; a base already
    // copied for this document is reused, not copied again.
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"Heading1"), L"EmbeddedStyle1_Heading1");
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"Heading2"), L"EmbeddedStyle1_Heading2");
    // A missing base is emptied; a cycle of bases ends.
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"Orphan"), L"EmbeddedStyle1_Orphan");
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"LoopA"), L"EmbeddedStyle1_LoopA");
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"Self"), L"EmbeddedStyle1_Self");
    EXPECT_EQ(IdsAndBases(*pMain),
              (std::vector<std::wstring>{L"Normal", L"EmbeddedStyle1_Heading1<EmbeddedStyle1_Normal",
                                         L"EmbeddedStyle1_Normal", L"EmbeddedStyle1_Heading2<EmbeddedStyle1_Heading1",
                                         L"EmbeddedStyle1_Orphan<", L"EmbeddedStyle1_LoopA<EmbeddedStyle1_LoopB",
                                         L"EmbeddedStyle1_LoopB<EmbeddedStyle1_LoopA",
                                         L"EmbeddedStyle1_Self<EmbeddedStyle1_Self"}));

    // A second embedded document has its own number, so its copies never
    // take the first one's identifiers.
    pMain->embeddedIdMaps.emplace_back();
    EXPECT_EQ(pMain->ImportEmbeddedStyle(*pSource, L"Heading1"), L"EmbeddedStyle2_Heading1");
    EXPECT_EQ(pMain->styleIndexById.count(L"EmbeddedStyle2_Normal"), 1u);
    // The source is unchanged.
    EXPECT_EQ(IdsAndBases(*pSource)[1], L"Heading1<Normal");
}

TEST(DocxMath, StructuresAndRevisionsWrittenInSchemaOrder)
{
    struct Case
    {
        const wchar_t* xml;
        const wchar_t* written;
        bool bDomAgrees = true;
    };
    const Case cases[] = {
        // Equation array: properties in schema order, spacing rule clamped
        // to its last value, on/off written with its value.
        {L"<m:oMath><m:eqArr><m:eqArrPr><m:rSpRule m:val='9'/><m:maxDist m:val='1'/><m:baseJc m:val='top'/>"
         L"</m:eqArrPr><m:e><m:r><m:t>a</m:t></m:r></m:e><m:e><m:r><m:t>b</m:t></m:r></m:e></m:eqArr></m:oMath>",
         L"<m:oMath><m:eqArr><m:eqArrPr><m:baseJc m:val=\"top\"/><m:maxDist m:val=\"true\"/>"
         L"<m:rSpRule m:val=\"4\"/></m:eqArrPr><m:e><m:r><m:t>a</m:t></m:r></m:e><m:e><m:r><m:t>b</m:t></m:r>"
         L"</m:e></m:eqArr></m:oMath>"},
        // Function: its control properties with a revision written under
        // the revision's own name.
        {L"<m:oMath><m:func><m:funcPr><m:ctrlPr><w:ins w:id='1' w:author='a'><w:rPr><w:i/></w:rPr></w:ins>"
         L"</m:ctrlPr></m:funcPr><m:fName><m:r><m:rPr><m:sty m:val='p'/></m:rPr><m:t>sin</m:t></m:r></m:fName>"
         L"<m:e><m:r><m:t>x</m:t></m:r></m:e></m:func></m:oMath>",
         L"<m:oMath><m:func><m:funcPr><m:ctrlPr><w:ins w:author=\"a\" w:id=\"1\" ><w:rPr><w:i w:val=\"true\" />"
         L"</w:rPr></w:ins></m:ctrlPr></m:funcPr><m:fName><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t>sin</m:t>"
         L"</m:r></m:fName><m:e><m:r><m:t>x</m:t></m:r></m:e></m:func></m:oMath>",
         false},
        // Box with a break: the alignment clamped to 255.
        {L"<m:oMath><m:box><m:boxPr><m:opEmu m:val='on'/><m:noBreak m:val='0'/><m:brk m:alnAt='300'/></m:boxPr>"
         L"<m:e/></m:box></m:oMath>",
         L"<m:oMath><m:box><m:boxPr><m:opEmu m:val=\"true\"/><m:noBreak m:val=\"false\"/><m:brk m:alnAt=\"255\" />"
         L"</m:boxPr><m:e></m:e></m:box></m:oMath>"},
        {L"<m:oMath><m:bar><m:barPr><m:pos m:val='top'/></m:barPr><m:e/></m:bar></m:oMath>",
         L"<m:oMath><m:bar><m:barPr><m:pos m:val=\"top\"/></m:barPr><m:e></m:e></m:bar></m:oMath>"},
        // Pre-scripts: sub, sup, base.
        {L"<m:oMath><m:sPre><m:e/><m:sup/><m:sub/></m:sPre></m:oMath>",
         L"<m:oMath><m:sPre><m:sub></m:sub><m:sup></m:sup><m:e></m:e></m:sPre></m:oMath>"},
        // Math runs: a break without attributes writes none; the run's
        // revision marks are written after its properties.
        {L"<m:oMath><m:r><m:rPr><m:brk/></m:rPr><w:rPr><w:b/></w:rPr><w:ins w:id='2' w:author='q'/><m:t>z</m:t>"
         L"</m:r><m:r><w:del w:id='3' w:author='q'/><m:t>y</m:t></m:r></m:oMath>",
         L"<m:oMath><m:r><m:rPr><m:brk /></m:rPr><w:rPr><w:b w:val=\"true\" /></w:rPr><w:ins w:author=\"q\"  "
         L"w:id=\"2\" ></w:ins><m:t>z</m:t></m:r><m:r><w:del w:author=\"q\"  w:id=\"3\" ></w:del><m:t>y</m:t>"
         L"</m:r></m:oMath>"},
        // Math text keeps its characters escaped.
        {L"<m:oMath><m:r><m:t>a&lt;b&amp;&quot;</m:t></m:r></m:oMath>",
         L"<m:oMath><m:r><m:t>a&lt;b&amp;&quot;</m:t></m:r></m:oMath>"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Written<COMath>(c.xml), c.written) << docxtest::Narrow(c.xml);
        if (c.bDomAgrees)
        {
            EXPECT_EQ(FromNode<COMath>(c.xml)->ToXmlText(), c.written) << docxtest::Narrow(c.xml);
        }
    }
    // From a DOM node the revision of the control properties is read by the
    // run's revision record, which takes only a node of its own name: an
    // empty record is kept.
    EXPECT_EQ(FromNode<CCtrlPr>(L"<m:ctrlPr><w:del w:id='1' w:author='a'><w:rPr><w:i/></w:rPr></w:del></m:ctrlPr>")
                  ->ToXmlText(),
              L"<m:ctrlPr><w:del ><w:rPr></w:rPr></w:del></m:ctrlPr>");
}
