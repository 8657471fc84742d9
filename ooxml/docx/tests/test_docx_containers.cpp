// Inline and block containers: hyperlinks, smart tags, simple fields,
// revisions, content controls and their kinds, field characters with
// form-field data, alternate content and chunks, objects, pictures and
// drawings, text-box content.
#include "ooxml/docx/logic/AlternateContent.h"
#include "ooxml/docx/logic/Drawing.h"
#include "ooxml/docx/logic/FldChar.h"
#include "ooxml/docx/logic/InlineContainers.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/Pict.h"
#include "ooxml/docx/logic/Revisions.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/Sdt.h"
#include "ooxml/docx/logic/TxbxContent.h"
#include "ooxml/docx/math/OMath.h"
#include "ooxml/docx/tests/docx_test_support.h"
#include "ooxml/vml/VmlElements.h"

using namespace OOX::Logic;
using docxtest::Read;
using docxtest::Written;

TEST(DocxContainers, Hyperlinks)
{
    EXPECT_EQ(Written<CHyperlink>(L"<w:hyperlink/>"), L"<w:hyperlink></w:hyperlink>");
    EXPECT_EQ(
        Written<CHyperlink>(L"<w:hyperlink w:tooltip='a\"&amp;' r:id='rId4' w:history='1' w:anchor='x'/>"),
        L"<w:hyperlink w:anchor=\"x\" w:history=\"true\" r:id=\"rId4\" w:tooltip=\"a&quot;&amp;\"></w:hyperlink>");
    const auto pLegacy = Read<CHyperlink>(L"<w:hlink w:dest='http://a' w:bookmark='b'/>");
    EXPECT_EQ(*pLegacy->destination, L"http://a");
    EXPECT_EQ(pLegacy->ToXmlText(), L"<w:hyperlink w:anchor=\"b\"></w:hyperlink>");
    EXPECT_EQ(Written<CHyperlink>(L"<w:hyperlink w:history='off'/>"),
              L"<w:hyperlink w:history=\"false\"></w:hyperlink>");

    // Children read from the stream carry the hyperlink's document; the DOM
    // route leaves out the revision containers.
    const auto pDom = docxtest::FromNode<CHyperlink>(L"<w:hyperlink><w:ins/><w:r/></w:hyperlink>");
    ASSERT_EQ(pDom->m_arrItems.size(), 1u);
    EXPECT_EQ(Read<CHyperlink>(L"<w:hyperlink><w:ins/><w:r/></w:hyperlink>")->m_arrItems.size(), 2u);
}

TEST(DocxContainers, SmartTagsAndSimpleFields)
{
    EXPECT_EQ(Written<CSmartTag>(L"<w:smartTag/>"), L"<w:smartTag ></w:smartTag>");
    // Breaks in attribute values are written as references, so that they
    // read back as breaks.
    const std::wstring sBreaks = Written<CSmartTag>(L"<w:smartTag w:element='a&#10;b&#9;c&#13;'/>");
    EXPECT_EQ(sBreaks, L"<w:smartTag w:element=\"a&#xA;b&#x9;c&#xD;\" ></w:smartTag>");
    EXPECT_EQ(Written<CSmartTag>(sBreaks), sBreaks);
    const auto pTag = Read<CSmartTag>(L"<w:smartTag w:uri='u' w:element='e'><w:smartTagPr><w:attr/></w:smartTagPr>"
                                      L"<w:r/><w:r/></w:smartTag>");
    EXPECT_EQ(pTag->ToXmlText(), L"<w:smartTag w:element=\"e\" w:uri=\"u\" ><w:r ></w:r><w:r ></w:r></w:smartTag>");
    pTag->ClearItems();
    EXPECT_EQ(pTag->ToXmlText(), L"<w:smartTag w:element=\"e\" w:uri=\"u\" ></w:smartTag>");

    EXPECT_EQ(Written<CFldSimple>(L"<w:fldSimple w:instr=' HYPERLINK \"http://a?b&amp;c\" '/>"),
              L"<w:fldSimple w:dirty=\"false\" w:fldLock=\"false\" "
              L"w:instr=\" HYPERLINK &quot;http://a?b&amp;c&quot; \" ></w:fldSimple>");
    const auto pField =
        Read<CFldSimple>(L"<w:fldSimple w:dirty='1' w:fldLock='yes'><w:r/><w:ffData><w:name w:val='a'/></w:ffData>"
                         L"<w:ffData><w:name w:val='b'/></w:ffData></w:fldSimple>");
    EXPECT_EQ(pField->ToXmlText(),
              L"<w:fldSimple w:dirty=\"true\" w:fldLock=\"false\" ><w:ffData><w:name w:val=\"b\" />"
              L"</w:ffData><w:r ></w:r></w:fldSimple>");
    pField->ClearItems();
    EXPECT_EQ(pField->ToXmlText(), L"<w:fldSimple w:dirty=\"false\" w:fldLock=\"false\" ><w:ffData>"
                                   L"<w:name w:val=\"b\" /></w:ffData></w:fldSimple>");
}

TEST(DocxContainers, RevisionsKeepAttributesAndContent)
{
    const auto pIns = Read<CIns>(L"<w:ins w:id='7' w:author='A &amp; B' w:date='2020-01-01T00:00:00Z' qsuserid='u'>"
                                 L"<w:r><w:t>x</w:t></w:r><m:r/><w:pPr/><mc:AlternateContent/></w:ins>");
    EXPECT_EQ(pIns->m_oId->GetValue(), 7);
    ASSERT_EQ(pIns->m_arrItems.size(), 2u);
    EXPECT_EQ(pIns->m_arrItems[1]->ElementKind(), OOX::et_m_r);
    EXPECT_EQ(pIns->ToXmlText(), L"<w:ins w:author=\"A &amp; B\" w:date=\"2020-01-01T00:00:00Z\" w:id=\"7\" "
                                 L"qsuserid=\"u\" ><w:r ><w:t>x</w:t></w:r><m:r></m:r></w:ins>");
    EXPECT_TRUE(Read<CMoveTo>(L"<w:moveTo><m:r/></w:moveTo>")->m_arrItems.empty());
    EXPECT_EQ(Written<CDel>(L"<w:del w:id='x'><w:ins w:id='2'/></w:del>"),
              L"<w:del w:id=\"0\" ><w:ins w:id=\"2\" ></w:ins></w:del>");
    pIns->ClearItems();
    EXPECT_TRUE(pIns->m_sAuthor.IsSet());
}

TEST(DocxContentControls, KindFollowsTheFirstKindElement)
{
    struct Case
    {
        const wchar_t* children;
        ESdtType kind;
        const wchar_t* written;  // the kind element written
    };
    const Case cases[] = {
        {L"", sdttypeUnknown, L""},
        {L"<w:comboBox/><w:dropDownList/>", sdttypeComboBox, L"<w:comboBox></w:comboBox>"},
        {L"<w:text/><w:bibliography/>", sdttypeBibliography, L"<w:bibliography/>"},
        {L"<w:date/><w:text/>", sdttypeDate, L"<w:date></w:date>"},
        {L"<w:docPartObj><w:docPartGallery w:val='Bibliographies'/></w:docPartObj>", sdttypeBibliography,
         L"<w:bibliography/>"},
        {L"<w:docPartObj><w:docPartGallery w:val='bibliographies'/><w:docPartUnique/></w:docPartObj>",
         sdttypeDocPartObj,
         L"<w:docPartObj><w:docPartGallery w:val=\"bibliographies\" /><w:docPartUnique w:val=\"true\" "
         L"/></w:docPartObj>"},
        {L"<w:text w:multiLine='1'/>", sdttypeText, L"<w:text w:multiLine=\"true\"/>"},
        {L"<w14:checkbox><w14:checked w14:val='0'/><w14:checkedState w14:val='2612' w14:font='MS Gothic'/>"
         L"<w14:uncheckedState w14:val='12345'/></w14:checkbox>",
         sdttypeCheckBox,
         L"<w14:checkbox><w14:checked w14:val=\"0\"/><w14:checkedState w14:val=\"2612\" w14:font=\"MS Gothic\" />"
         L"<w14:uncheckedState w14:val=\"2345\" /></w14:checkbox>"},
        {L"<w:group/><w:picture/>", sdttypeGroup, L"<w:group/>"},
        {L"<w:richText/>", sdttypeRichText, L"<w:richText/>"},
        {L"<w:equation/>", sdttypeEquation, L"<w:equation/>"},
        {L"<w:citation/>", sdttypeCitation, L"<w:citation/>"},
        {L"<w:dropDownList w:lastValue='a&amp;b'><w:listItem w:displayText='x' w:value='1'/><w:listItem/>"
         L"</w:dropDownList>",
         sdttypeDropDownList,
         L"<w:dropDownList w:lastValue=\"a&amp;b\"><w:listItem w:displayText=\"x\" w:value=\"1\" />"
         L"<w:listItem /></w:dropDownList>"},
    };
    for (const Case& c : cases)
    {
        const std::wstring sXml = std::wstring(L"<w:sdtPr>") + c.children + L"</w:sdtPr>";
        const auto pPr = Read<CSdtPr>(sXml);
        EXPECT_EQ(pPr->m_eType, c.kind) << docxtest::Narrow(sXml);
        EXPECT_EQ(pPr->ToXmlText(), std::wstring(L"<w:sdtPr>") + c.written + L"</w:sdtPr>") << docxtest::Narrow(sXml);
    }

    // The DOM form: w:bibliography wins, else the first of a fixed order.
    EXPECT_EQ(docxtest::FromNode<CSdtPr>(L"<w:sdtPr><w:text/><w:date/></w:sdtPr>")->m_eType, sdttypeDate);
    EXPECT_EQ(docxtest::FromNode<CSdtPr>(L"<w:sdtPr><w:docPartObj><w:docPartGallery w:val='Bibliographies'/>"
                                         L"</w:docPartObj></w:sdtPr>")
                  ->m_eType,
              sdttypeDocPartObj);
}

TEST(DocxContentControls, PropertiesAndContentWrittenInMemberOrder)
{
    const auto pSdt =
        Read<CSdt>(L"<w:sdt><w:sdtContent><w:p/><w:tr/><w:r/><w:sectPr/></w:sdtContent><w:sdtPr><w:tag w:val='t'/>"
                   L"<w:temporary/><w:alias w:val='first'/><w:alias w:val='a&lt;'/><w:lock/><w:id w:val='5'/>"
                   L"<w:date w:fullDate='not a date'><w:dateFormat w:val='d'/><w:storeMappedDataAs w:val='dateTime'/>"
                   L"<w:calendar w:val='hebrew'/><w:lid w:val='en-US'/></w:date><w:rPr/></w:sdtPr>"
                   L"<w:sdtEndPr><w:rPr/></w:sdtEndPr></w:sdt>");
    EXPECT_EQ(pSdt->ToXmlText(),
              L"<w:sdt><w:sdtPr><w:rPr></w:rPr><w:alias w:val=\"a&lt;\" /><w:id w:val=\"5\" />"
              L"<w:lock w:val=\"unlocked\"/><w:temporary w:val=\"true\" /><w:tag w:val=\"t\" />"
              L"<w:date w:fullDate=\"not a date\"><w:calendar w:val=\"hebrew\"/><w:dateFormat w:val=\"d\" />"
              L"<w:lid w:val=\"en-US\" /><w:storeMappedDataAs w:val=\"dateTime\"/></w:date></w:sdtPr>"
              L"<w:sdtEndPr><w:rPr></w:rPr></w:sdtEndPr>"
              L"<w:sdtContent><w:p ></w:p><w:tr ></w:tr><w:r ></w:r></w:sdtContent></w:sdt>");
    EXPECT_EQ(Written<CSdt>(L"<w:sdt/>"), L"<w:sdt></w:sdt>");
    EXPECT_EQ(Written<CSdtPr>(L"<w:sdtPr/>"), L"<w:sdtPr></w:sdtPr>");
    EXPECT_EQ(Written<CSdtContent>(L"<w:sdtContent/>"), L"<w:sdtContent></w:sdtContent>");
    EXPECT_EQ(Written<CPlaceHolder>(L"<w:placeholder/>"), L"<w:placeholder></w:placeholder>");
    EXPECT_EQ(Written<CSdtComboBox>(L"<w:comboBox/>"), L"<w:comboBox></w:comboBox>");

    // Reading content again replaces it.
    CSdtContent oContent;
    XmlUtils::CXmlLiteReader r1, r2;
    ASSERT_TRUE(docxtest::OnRoot(r1, L"<w:sdtContent><w:p/><w:p/></w:sdtContent>"));
    oContent.ReadStream(r1);
    ASSERT_TRUE(docxtest::OnRoot(r2, L"<w:sdtContent><w:r/></w:sdtContent>"));
    oContent.ReadStream(r2);
    ASSERT_EQ(oContent.m_arrItems.size(), 1u);
}

TEST(DocxFields, FieldCharactersAndFormFieldData)
{
    EXPECT_EQ(Written<CFldChar>(L"<w:fldChar/>"), L"<w:fldChar />");
    EXPECT_EQ(Written<CFldChar>(L"<w:fldChar w:fldCharType='Begin' w:dirty='on'/>"),
              L"<w:fldChar w:dirty=\"true\" w:fldCharType=\"begin\" />");
    EXPECT_EQ(Written<CFldChar>(
                  L"<w:fldChar w:fldCharType='begin'><w:ffData><w:textInput><w:maxLength val='3'/></w:textInput>"
                  L"<w:checkBox><w:sizeAuto/><w:size w:val='21'/><w:default w:val='0'/></w:checkBox>"
                  L"<w:calcOnExit w:val='0'/><w:enabled/><w:name w:val='a'/><w:name w:val='b'/>"
                  L"<w:ddList><w:result w:val='9'/><w:listEntry w:val='x'/><w:listEntry/></w:ddList>"
                  L"</w:ffData></w:fldChar>"),
              L"<w:fldChar w:fldCharType=\"begin\" ><w:ffData><w:calcOnExit w:val=\"false\" />"
              L"<w:checkBox><w:default w:val=\"false\" /><w:size w:val=\"21\" /><w:sizeAuto w:val=\"true\" />"
              L"</w:checkBox><w:ddList><w:result w:val=\"9\" /><w:listEntry w:val=\"x\" /><w:listEntry />"
              L"</w:ddList><w:enabled w:val=\"true\" /><w:name w:val=\"b\" /><w:textInput>"
              L"<w:maxLength w:val=\"3\" /></w:textInput></w:ffData></w:fldChar>");

    // The DOM reader takes the first of a repeated child and only "w:val".
    const auto pNode = docxtest::FromNode<CFFData>(
        L"<w:ffData><w:name w:val='a'/><w:name w:val='b'/><w:textInput><w:maxLength val='3'/></w:textInput>"
        L"</w:ffData>");
    EXPECT_EQ(*pNode->name->m_oVal->GetValue().c_str(), L'a');
    EXPECT_FALSE(pNode->textInput->maxLength->m_oVal.IsSet());
}

TEST(DocxFields, FormFieldTextsAreCut)
{
    struct Case
    {
        const wchar_t* element;
        size_t length;  // of the text given
        size_t kept;
    };
    const Case cases[] = {
        {L"w:name", 70, 65},       {L"w:name", 65, 65},         {L"w:entryMacro", 33, 33},   {L"w:exitMacro", 40, 33},
        {L"w:helpText", 300, 256}, {L"w:statusText", 141, 140}, {L"w:statusText", 140, 140},
    };
    for (const Case& c : cases)
    {
        const std::wstring sText(c.length, L'x');
        const std::wstring sXml =
            std::wstring(L"<w:ffData><") + c.element + L" w:val='" + sText + L"' w:type='autoText'/></w:ffData>";
        const std::wstring sWritten = Written<CFFData>(sXml);
        const std::wstring sKept = L"w:val=\"" + std::wstring(c.kept, L'x') + L"\"";
        EXPECT_NE(sWritten.find(sKept + L" "), std::wstring::npos) << docxtest::Narrow(sXml);
    }
    // Help and status texts write their value, then their type.
    EXPECT_EQ(Written<CFFData>(L"<w:ffData><w:helpText w:type='autoText' w:val='h'/>"
                               L"<w:statusText w:type='AutoText' w:val='s'/></w:ffData>"),
              L"<w:ffData><w:helpText w:val=\"h\" w:type=\"autoText\" /><w:statusText w:val=\"s\" w:type=\"text\" />"
              L"</w:ffData>");
}

TEST(DocxContainers, AlternateContentKeepsEveryBranch)
{
    const auto pRun = Read<CRun>(
        L"<w:r><mc:AlternateContent><mc:Choice Requires='wps'><w:drawing/></mc:Choice><mc:Choice><w:t>x</w:t>"
        L"</mc:Choice><mc:Fallback><w:pict/></mc:Fallback></mc:AlternateContent></w:r>");
    ASSERT_EQ(pRun->m_arrItems.size(), 1u);
    const auto* pAlt = static_cast<const CAlternateContent*>(pRun->m_arrItems[0]);
    EXPECT_EQ(*pAlt->m_sRequires, L"wps");
    ASSERT_EQ(pAlt->m_arrChoiceItems.size(), 2u);
    EXPECT_EQ(pAlt->m_arrChoiceItems[0]->ElementKind(), OOX::et_Logic_CDrawing);
    ASSERT_EQ(pAlt->m_arrFallbackItems.size(), 1u);
    EXPECT_EQ(pAlt->m_arrFallbackItems[0]->ElementKind(), OOX::et_Logic_CPicture);
    EXPECT_EQ(pRun->ToXmlText(), L"<w:r ></w:r>");

    EXPECT_EQ(Written<CAltChunk>(L"<w:altChunk r:id='rId3'><w:altChunkPr><w:matchSrc/></w:altChunkPr></w:altChunk>"),
              L"<w:altChunk r:id=\"rId3\" ><w:altChunkPr><w:matchSrc /></w:altChunkPr></w:altChunk>");
    EXPECT_EQ(Written<CAltChunk>(L"<w:altChunk/>"), L"<w:altChunk ></w:altChunk>");
    EXPECT_EQ(Written<CAltChunk>(L"<w:altChunk><w:altChunkPr><w:matchSrc w:val='1'/></w:altChunkPr>"
                                 L"<w:altChunkPr/></w:altChunk>"),
              L"<w:altChunk ><w:altChunkPr></w:altChunkPr></w:altChunk>");
}

TEST(DocxContainers, ObjectsPicturesAndDrawings)
{
    const auto pObject =
        Read<CObject>(L"<w:object w:dxaOrig='1440' w:dyaOrig='x'><v:shapetype/><v:rect/><o:OLEObject/><v:fill/>"
                      L"<w:control r:id='rId9'/></w:object>");
    EXPECT_EQ(*pObject->m_oDxaOrig, 1440);
    EXPECT_EQ(*pObject->m_oDyaOrig, 0);
    EXPECT_TRUE(pObject->m_oShapeType.IsSet());
    EXPECT_TRUE(pObject->m_oShape.IsSet());
    EXPECT_TRUE(pObject->m_oOleObject.IsSet());
    EXPECT_EQ(pObject->m_arrItems.size(), 1u);
    EXPECT_NE(pObject->m_sXml->find(L"<v:rect"), std::wstring::npos);
    EXPECT_EQ(pObject->ToXmlText(), L"<w:object/>");
    EXPECT_FALSE(Read<CObject>(L"<w:object/>")->m_sXml.IsSet());

    const auto pPict = Read<CPicture>(
        L"<w:pict><v:shape/><v:shape/><v:rect/><w:binData w:name='a'>QUJD</w:binData><w:control r:id='rId9'/>"
        L"<v:textbox><w:txbxContent><w:p><w:r><w:t>in the box</w:t></w:r></w:p></w:txbxContent></v:textbox></w:pict>");
    EXPECT_TRUE(pPict->m_oShape.IsSet());
    EXPECT_TRUE(pPict->m_oRect.IsSet());
    EXPECT_EQ(*pPict->m_oBinData->m_sData, "QUJD");
    EXPECT_EQ(pPict->ToXmlText(), L"<w:pict><v:textbox><w:txbxContent><w:p ><w:r ><w:t>in the box</w:t></w:r></w:p>"
                                  L"</w:txbxContent></v:textbox><w:control r:id=\"rId9\" /></w:pict>");
    EXPECT_EQ(docxtest::FromNode<CPicture>(L"<w:pict><v:shape/></w:pict>")->m_oShape.IsSet(), true);
    EXPECT_EQ(Written<CBinData>(L"<w:binData>QUJD</w:binData>"), L"<w:binData ></w:binData>");

    const auto pDrawing = Read<CDrawing>(L"<w:drawing><wp:anchor/><wp:inline/></w:drawing>");
    EXPECT_TRUE(pDrawing->m_oAnchor.IsSet());
    EXPECT_FALSE(pDrawing->m_bAnchor);
    EXPECT_FALSE(Read<CDrawing>(L"<w:drawing><x:inline/></w:drawing>")->m_oInline.IsSet());
    EXPECT_TRUE(docxtest::FromNode<CDrawing>(L"<w:drawing><x:inline/></w:drawing>")->m_oInline.IsSet());
    EXPECT_EQ(Written<CDrawing>(L"<w:drawing/>"), L"<w:drawing></w:drawing>");

    EXPECT_EQ(Written<CContentPart>(L"<w14:contentPart r:id='rId4'/>"), L"<w:contentPart r:id=\"rId4\"  />");
    const auto pPart = Read<CContentPart>(L"<w14:contentPart r:id='rId4'><w14:xfrm flipH='1' rot='60000'>"
                                          L"<a:off x='1' y='2'/><a:ext cx='30' cy='40'/></w14:xfrm></w14:contentPart>");
    EXPECT_EQ(pPart->m_sNamespace, L"w14");
    ASSERT_TRUE(pPart->m_oXfrm.IsSet());
    EXPECT_EQ(*pPart->m_oXfrm->extX, 30);
    EXPECT_EQ(*pPart->m_oXfrm->rot, 60000);
    const std::wstring sPart = pPart->ToXmlText();
    EXPECT_EQ(sPart.rfind(L"<w:contentPart r:id=\"rId4\" ><w14:xfrm ", 0), 0u) << docxtest::Narrow(sPart);
    EXPECT_EQ(Written<CContentPart>(sPart), sPart);
}

TEST(DocxContainers, TextBoxContentReplacesAndTakesAnyPrefix)
{
    const auto pBox = Read<OOX::Vml::CTextbox>(
        L"<v:textbox><w:txbxContent><w:p/></w:txbxContent><x:txbxContent><w:p/><w:tbl/><w:customXml><w:p/>"
        L"</w:customXml><mc:AlternateContent/></x:txbxContent><div>text</div></v:textbox>");
    ASSERT_TRUE(pBox->m_oTxtbxContent.IsSet());
    EXPECT_EQ(pBox->m_oTxtbxContent->m_arrItems.size(), 3u);
    EXPECT_EQ(*pBox->m_sDiv, L"text");
    EXPECT_EQ(Written<CTxbxContent>(L"<w:txbxContent/>"), L"<w:txbxContent></w:txbxContent>");
}
