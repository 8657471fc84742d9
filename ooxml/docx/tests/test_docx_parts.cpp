// The parts of a word-processing package: the package root, the main
// document, notes, headers and footers, comments with their extended data,
// ids and people, custom XML, bibliography.
#include "ooxml/docx/Comments.h"
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxStartup.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/docx/People.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/logic/Run.h"
#include "ooxml/docx/logic/RunContent.h"
#include "ooxml/docx/sections/SectionProperty.h"
#include "ooxml/docx/tests/docx_test_support.h"
#include "ooxml/package/Bibliography.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/CustomXml.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/package/FileFactory.h"
#include "ooxml/package/FileTypes.h"
#include "tests/support/TempFolder.h"

#include <climits>

namespace
{
    constexpr const char* kPackageRels =
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Target='word/document.xml' "
        "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument'/>"
        "</Relationships>";

    std::string Relationship(const std::string& id, const std::string& type, const std::string& target)
    {
        return "<Relationship Id='" + id +
               "' Type='http://schemas.openxmlformats.org/officeDocument/2006/"
               "relationships/" +
               type + "' Target='" + target + "'/>";
    }

    std::string Relationships(const std::string& items)
    {
        return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + items +
               "</Relationships>";
    }

    const std::wstring kEmptyDocumentText =
        L"<w:document xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" "
        L"mc:Ignorable=\"w14 w15 wp14\"><w:body></w:body></w:document>";

    class DocxParts : public txtest::TempFolderTest
    {
    protected:
        // A package whose document holds the body text and relates the
        // relationships given.
        std::wstring Package(const std::string& body, const std::string& documentRels = std::string(),
                             const std::string& documentRoot = "w:document")
        {
            Write(L"pkg/_rels/.rels", kPackageRels);
            Write(L"pkg/word/document.xml", "<" + documentRoot + " xmlns:w='w'>" + body + "</" + documentRoot + ">");
            if (!documentRels.empty()) Write(L"pkg/word/_rels/document.xml.rels", Relationships(documentRels));
            return Path(L"pkg");
        }
    };
}

TEST_F(DocxParts, MainDocumentBody)
{
    OOX::CDocx oDocx(OOX::CPartPath(
        Package("<w:body><w:p/><w:tbl/><w:sectPr w:rsidR='00000001'/><w:customXml><w:customXmlPr/><w:p/></w:customXml>"
                "<w:sectPr w:rsidSect='00000002'/><w:unknown><w:p/></w:unknown><w:p/></w:body>")));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    const OOX::CDocument& oDocument = *oDocx.m_pDocument;
    ASSERT_EQ(oDocument.m_arrItems.size(), 4u);
    EXPECT_EQ(oDocument.m_arrItems[1]->ElementKind(), OOX::et_Logic_CTbl);
    ASSERT_TRUE(oDocument.m_oSectPr.IsSet());
    EXPECT_FALSE(oDocument.m_oSectPr->m_oRsidR.IsSet());
    EXPECT_TRUE(oDocument.m_oSectPr->m_oRsidSect.IsSet());
    EXPECT_EQ(oDocument.PartType().m_sContentType, OOX::FileTypes::Document.m_sContentType);
    EXPECT_EQ(oDocx.m_pTheme, nullptr);

    // The written text of an empty document.
    OOX::CDocument oEmpty(nullptr);
    EXPECT_EQ(oEmpty.ToXmlText(), kEmptyDocumentText);
}

TEST_F(DocxParts, ConformanceAndLegacyRoots)
{
    struct Case
    {
        std::string root, attributes, body;
        size_t items;
        bool strict;
    };
    const Case cases[] = {
        {"w:document", " w:conformance='strict'", "<w:body><w:p/></w:body>", 1, true},
        {"w:document", " w:conformance='transitional'", "<w:body/>", 0, false},
        {"w:wordDocument", "", "<w:body><wx:sect><w:p/><w:p/></wx:sect><wx:sect/></w:body>", 2, false},
        {"w:header", "", "<w:body><w:p/></w:body>", 0, false},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        const std::wstring sFile = L"d" + std::to_wstring(n++) + L".xml";
        const std::wstring sPath =
            Write(sFile, "<" + c.root + c.attributes + " xmlns:w='w'>" + c.body + "</" + c.root + ">");
        OOX::CDocument oDocument(nullptr);
        oDocument.ReadPart(OOX::CPartPath(sPath, true));
        EXPECT_EQ(oDocument.m_arrItems.size(), c.items) << c.root << c.body;
        const bool bHasAttribute = oDocument.ToXmlText().find(L"w:conformance=\"strict\"") != std::wstring::npos;
        EXPECT_EQ(bHasAttribute, c.strict);
    }
    // The body of a flat document: its block elements and its sections.
    XmlUtils::CXmlLiteReader r;
    ASSERT_TRUE(docxtest::OnRoot(r, L"<w:body><w:p/><wx:sect><w:p/></wx:sect><w:p/></w:body>"));
    OOX::CDocument oFlatBody(nullptr);
    oFlatBody.ReadStream(r);
    EXPECT_EQ(oFlatBody.m_arrItems.size(), 3u);
}

TEST_F(DocxParts, MacroEnabledContentType)
{
    Write(L"pkg/word/vbaProject.bin", "bytes");
    OOX::CDocx oDocx(OOX::CPartPath(
        Package("<w:body/>", "<Relationship Id='rId1' Target='vbaProject.bin' "
                             "Type='http://schemas.microsoft.com/office/2006/relationships/vbaProject'/>")));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    EXPECT_NE(oDocx.m_pVbaProject, nullptr);
    EXPECT_EQ(oDocx.m_pDocument->PartType().m_sContentType, L"application/vnd.ms-word.document.macroEnabled.main+xml");
}

TEST_F(DocxParts, DocumentPropertiesRegisterWithTheRoot)
{
    Write(L"pkg/_rels/.rels",
          "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
          "<Relationship Id='rId1' Target='word/document.xml' "
          "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument'/>"
          "<Relationship Id='rId2' Target='docProps/app.xml' "
          "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties'/>"
          "<Relationship Id='rId3' Target='docProps/core.xml' "
          "Type='http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties'/>"
          "</Relationships>");
    Write(L"pkg/word/document.xml", "<w:document xmlns:w='w'><w:body/></w:document>");
    Write(L"pkg/docProps/app.xml", "<Properties xmlns='http://schemas.openxmlformats.org/officeDocument/2006/"
                                   "extended-properties'><Application>Writer</Application><Pages>3</Pages>"
                                   "</Properties>");
    Write(L"pkg/docProps/core.xml",
          "<cp:coreProperties xmlns:cp='http://schemas.openxmlformats.org/package/2006/metadata/core-properties' "
          "xmlns:dc='http://purl.org/dc/elements/1.1/'><dc:creator>A &amp; B</dc:creator></cp:coreProperties>");
    OOX::CDocx oDocx(OOX::CPartPath(Path(L"pkg")));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    ASSERT_NE(oDocx.m_pApp, nullptr);
    ASSERT_NE(oDocx.m_pCore, nullptr);
    EXPECT_EQ(*oDocx.m_pApp->m_sApplication, L"Writer");
    EXPECT_EQ(*oDocx.m_pApp->m_nPages, 3);
    EXPECT_EQ(*oDocx.m_pCore->m_sCreator, L"A & B");
    // One made without a root registers nowhere; a later one of a kind
    // replaces the earlier one.
    OOX::CApp oApp(nullptr);
    OOX::CCore oCore(&oDocx);
    EXPECT_EQ(oDocx.m_pCore, &oCore);
}

TEST_F(DocxParts, HeadersAndFootersAndTheirLookup)
{
    Write(L"pkg/word/header1.xml", "<w:hdr xmlns:w='w' w:type='first'><w:p/><w:customXml><w:p/></w:customXml>"
                                   "<w:sectPr/></w:hdr>");
    Write(L"pkg/word/footerA.xml", "<w:ftr xmlns:w='w'/>");
    Write(L"pkg/word/wrongroot.xml", "<w:header xmlns:w='w'><w:p/></w:header>");
    Write(L"pkg/word/media/image1.png", "png");
    OOX::CDocx oDocx(OOX::CPartPath(Package("<w:body/>", Relationship("rId1", "header", "header1.xml") +
                                                             Relationship("rId2", "footer", "footerA.xml") +
                                                             Relationship("rId3", "image", "media/image1.png") +
                                                             Relationship("rId4", "footer", "wrongroot.xml"))));
    ASSERT_NE(oDocx.m_pDocument, nullptr);

    OOX::File* pHeader = oDocx.FindHeaderFooter(OOX::RId(L"rId1"));
    ASSERT_NE(pHeader, nullptr);
    const auto* pHdr = dynamic_cast<const OOX::CHdrFtr*>(pHeader);
    ASSERT_NE(pHdr, nullptr);
    EXPECT_EQ(pHdr->m_eKind, OOX::et_w_hdr);
    EXPECT_EQ(pHdr->m_arrItems.size(), 2u);
    EXPECT_EQ(pHdr->m_oType->GetValue(), SimpleTypes::hdrftrFirst);
    EXPECT_EQ(pHdr->ToXmlText().find(L"w:type"), std::wstring::npos);
    EXPECT_EQ(oDocx.FindHeaderFooter(OOX::RId(L"rId3")), nullptr);
    EXPECT_EQ(oDocx.FindHeaderFooter(OOX::RId(L"rId9")), nullptr);
    // A part whose root is not a header or footer keeps the kind of its
    // relationship, and is written as an empty footer.
    const auto* pWrong = dynamic_cast<const OOX::CHdrFtr*>(oDocx.FindHeaderFooter(OOX::RId(L"rId4")));
    ASSERT_NE(pWrong, nullptr);
    EXPECT_EQ(pWrong->m_eKind, OOX::et_w_ftr);
    EXPECT_TRUE(pWrong->m_arrItems.empty());

    // Written back under the names read; a new header is numbered.
    const std::wstring sOut = Work(L"out");
    OOX::CContentTypes oTypes;
    ASSERT_TRUE(
        oDocx.m_pDocument->WritePart(OOX::CPartPath(sOut + L"/document.xml", true), OOX::CPartPath(L"word"), oTypes));
    EXPECT_NE(m_folder.Read(L"out/footerA.xml").find("<w:ftr xmlns:wpc="), std::string::npos);
    EXPECT_NE(m_folder.Read(L"out/wrongroot.xml").find("</w:ftr>"), std::string::npos);
    EXPECT_NE(m_folder.Read(L"out/header1.xml").find("<w:p ></w:p><w:p ></w:p></w:hdr>"), std::string::npos);
    OOX::FilePtr pNew(new OOX::CHdrFtr(nullptr));
    static_cast<OOX::CHdrFtr*>(pNew.GetPointer())->m_eKind = OOX::et_w_hdr;
    oDocx.m_pDocument->Add(pNew);
    EXPECT_EQ(pNew->m_sOwnFileName, L"header2.xml");

    // A part of no kind is not written as a header or footer.
    OOX::CHdrFtr oNoKind(nullptr);
    OOX::CContentTypes oTypes2;
    EXPECT_FALSE(oNoKind.WritePart(OOX::CPartPath(sOut + L"/none.xml", true), OOX::CPartPath(L"word"), oTypes2));
}

TEST_F(DocxParts, NotesPartsAndNotes)
{
    Write(L"pkg/word/footnotes.xml",
          "<w:footnotes xmlns:w='w'><w:footnote w:id='-1' w:type='separator'><w:p><w:r><w:separator/></w:r></w:p>"
          "</w:footnote><w:footnote w:id='5'><w:p/><w:sectPr/><w:customXml><w:p/></w:customXml></w:footnote>"
          "<w:footnote w:id='5'/><w:footnote/><w:endnote w:id='7'/></w:footnotes>");
    Write(L"pkg/word/endnotes.xml", "<w:endnotes xmlns:w='w'><w:footnote w:id='1'/></w:endnotes>");
    OOX::CDocx oDocx(OOX::CPartPath(Package("<w:body/>", Relationship("rId1", "footnotes", "footnotes.xml") +
                                                             Relationship("rId2", "endnotes", "endnotes.xml"))));
    ASSERT_NE(oDocx.m_pFootnotes, nullptr);
    ASSERT_NE(oDocx.m_pEndnotes, nullptr);
    const OOX::CFootnotes& oNotes = *oDocx.m_pFootnotes;
    ASSERT_EQ(oNotes.m_arrNotes.size(), 4u);
    EXPECT_EQ(oNotes.m_mapNotes.at(5), oNotes.m_arrNotes[1]);
    EXPECT_EQ(oNotes.m_mapNotes.size(), 2u);
    EXPECT_EQ(oNotes.m_arrNotes[1]->m_arrItems.size(), 2u);
    EXPECT_EQ(oNotes.m_arrNotes[0]->ToXmlText(),
              L"<w:footnote w:id=\"-1\" w:type=\"separator\" ><w:p ><w:r ><w:separator /></w:r></w:p></w:footnote>");
    EXPECT_EQ(oNotes.m_arrNotes[3]->ToXmlText(), L"<w:footnote ></w:footnote>");
    EXPECT_TRUE(oDocx.m_pEndnotes->m_arrNotes.empty());

    // A note read from a DOM node leaves out the revision containers.
    const auto pNote = docxtest::FromNode<OOX::CFtnEdn>(L"<w:endnote w:id='3'><w:ins/><w:p/></w:endnote>");
    EXPECT_EQ(pNote->ToXmlText(), L"<w:endnote w:id=\"3\" ><w:p ></w:p></w:endnote>");
    pNote->ClearItems();
    EXPECT_EQ(pNote->ToXmlText(), L"");

    // The settings' references to special notes.
    EXPECT_EQ(docxtest::Construct<OOX::CFtnEdnSepRef>(L"<w:footnote w:id='-1'/>")->ToXmlText(),
              L"<w:footnote w:id=\"-1\" />");
    EXPECT_EQ(docxtest::Construct<OOX::CFtnEdnSepRef>(L"<w:endnote/>")->ToXmlText(), L"<w:endnote />");
    EXPECT_EQ(docxtest::FromNode<OOX::CFtnEdnSepRef>(L"<footnote w:id='1'/>")->ElementKind(), OOX::et_Unknown);

    // An empty part is written with the root and its declarations.
    OOX::CEndnotes oEmpty(nullptr);
    const std::wstring sText = oEmpty.ToXmlText();
    EXPECT_EQ(sText.rfind(L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:endnotes xmlns:wpc=", 0),
              0u);
    EXPECT_NE(sText.find(L"wordprocessingShape\" xmlns:a="), std::wstring::npos);
    EXPECT_NE(sText.find(L" mc:Ignorable=\"w14 w15 wp14\"></w:endnotes>"), std::wstring::npos);
}

TEST_F(DocxParts, CommentsExtendedIdsAndPeople)
{
    Write(L"pkg/word/comments.xml",
          "<w:comments xmlns:w='w'><w:comment w:id='1' w:author='A'><w:p/></w:comment>"
          "<w:comment w:id='1'/><w:comment aml:author='L' aml:createdate='d' aml:id='8' w:initials='I' qsdata='q'>"
          "<aml:content><w:p><w:r><w:t>x</w:t></w:r></w:p><aml:content><w:p/></aml:content></aml:content>"
          "</w:comment><w:comment/></w:comments>");
    Write(L"pkg/word/commentsExtended.xml",
          "<w15:commentsEx xmlns:w15='x'><w15:commentEx w15:paraId='0000000A' w15:done='1'/>"
          "<w15:commentEx w15:done='1'/><w15:commentEx w15:paraId='0000000a' w15:paraIdParent='0000000B'>"
          "<w15:x/></w15:commentEx></w15:commentsEx>");
    Write(L"pkg/word/commentsIds.xml",
          "<w16cid:commentsIds xmlns:w16cid='x'><w16cid:commentId w16cid:paraId='1' w16cid:durableId='00000002'/>"
          "<w16cid:commentId w16cid:paraId='00000001' w16cid:durableId='00000002'/></w16cid:commentsIds>");
    Write(L"pkg/word/people.xml",
          "<w15:people xmlns:w15='x'><w15:person w15:author='A'><w15:presenceInfo w15:providerId='p1'/>"
          "<w15:presenceInfo w15:providerId='p2' w15:userId='u'><w15:x/></w15:presenceInfo></w15:person>"
          "<w15:person/></w15:people>");
    OOX::CDocx oDocx(OOX::CPartPath(Package(
        "<w:body/>",
        Relationship("rId1", "comments", "comments.xml") +
            "<Relationship Id='rId2' Type='http://schemas.microsoft.com/office/2011/relationships/commentsExtended' "
            "Target='commentsExtended.xml'/>"
            "<Relationship Id='rId3' Type='http://schemas.microsoft.com/office/2016/09/relationships/commentsIds' "
            "Target='commentsIds.xml'/>"
            "<Relationship Id='rId4' Type='http://schemas.microsoft.com/office/2011/relationships/people' "
            "Target='people.xml'/>")));
    ASSERT_NE(oDocx.m_pComments, nullptr);
    const OOX::CComments& oComments = *oDocx.m_pComments;
    ASSERT_EQ(oComments.m_arrComments.size(), 4u);
    EXPECT_EQ(oComments.m_mapComments.at(1), 0);
    EXPECT_EQ(oComments.m_mapComments.at(8), 2);
    EXPECT_EQ(oComments.m_mapComments.size(), 2u);
    const OOX::CComment& oLegacy = *oComments.m_arrComments[2];
    EXPECT_EQ(*oLegacy.m_oAuthor, L"L");
    EXPECT_EQ(oLegacy.m_oDate->GetValue(), L"d");
    EXPECT_EQ(*oLegacy.m_oQsData, L"q");
    EXPECT_EQ(oLegacy.m_arrItems.size(), 2u);
    EXPECT_EQ(oLegacy.ToXmlText(), L"");

    ASSERT_NE(oDocx.m_pCommentsExt, nullptr);
    ASSERT_EQ(oDocx.m_pCommentsExt->m_arrComments.size(), 2u);
    EXPECT_EQ(oDocx.m_pCommentsExt->m_mapComments.at(10), 0);
    EXPECT_EQ(oDocx.m_pCommentsExt->m_arrComments[1]->m_oParaIdParent->GetValue(), 11);
    ASSERT_NE(oDocx.m_pCommentsIds, nullptr);
    EXPECT_EQ(oDocx.m_pCommentsIds->m_arrComments.size(), 2u);
    ASSERT_NE(oDocx.m_pPeople, nullptr);
    ASSERT_EQ(oDocx.m_pPeople->m_arrPeople.size(), 2u);
    const OOX::CPerson& oPerson = *oDocx.m_pPeople->m_arrPeople[0];
    EXPECT_EQ(*oPerson.m_oPresenceInfo->m_oProviderId, L"p2");
    EXPECT_FALSE(oDocx.m_pPeople->m_arrPeople[1]->m_oAuthor.IsSet());

    // These parts are read only.
    OOX::CContentTypes oTypes;
    EXPECT_TRUE(oComments.WritePart(OOX::CPartPath(Path(L"c.xml"), true), OOX::CPartPath(L"word"), oTypes));
    EXPECT_TRUE(m_folder.Read(L"c.xml").empty());
}

TEST(DocxComments, PlainTextOfTheContent)
{
    struct Case
    {
        const wchar_t* content;
        std::wstring text;
    };
    const Case cases[] = {
        {L"<w:p><w:r><w:t>A</w:t></w:r></w:p><w:p><w:r><w:t>B</w:t></w:r></w:p>", L"A\nB"},
        {L"<w:p/>", L""},
        {L"<w:p/><w:p/>", L"\n"},
        {L"<w:p><w:r><w:t>P</w:t></w:r></w:p><w:sdt><w:sdtContent><w:p><w:r><w:t>X</w:t></w:r></w:p>"
         L"</w:sdtContent></w:sdt>",
         L"P\nX"},
        {L"<w:p><w:r><w:t>a</w:t><w:tab/><w:t>b</w:t><w:br/><w:noBreakHyphen/><w:sym w:char='F0B7'/></w:r></w:p>",
         L"a b\n\u2013\u00B7"},
        {L"<w:p><w:r><w:delText>gone</w:delText><w:instrText>PAGE</w:instrText></w:r>"
         L"<w:hyperlink><w:r><w:t>link</w:t></w:r></w:hyperlink><w:ins><w:r><w:t>new</w:t></w:r></w:ins></w:p>",
         L"link"},
    };
    for (const Case& c : cases)
    {
        const auto pComment =
            docxtest::Construct<OOX::CComment>(std::wstring(L"<w:comment>") + c.content + L"</w:comment>");
        EXPECT_EQ(pComment->GetText(), c.text) << docxtest::Narrow(c.content);
    }
}

TEST_F(DocxParts, DocumentCommentsAreRenumberedAfterTheComments)
{
    const auto renumber = [&](const std::string& comments, int nDocumentComments)
    {
        std::string documentComments;
        for (int i = 0; i < nDocumentComments; ++i)
            documentComments += "<w:comment w:id='" + std::to_string(i) + "'/>";
        Write(L"pkg/word/comments.xml", "<w:comments xmlns:w='w'>" + comments + "</w:comments>");
        Write(L"pkg/word/commentsDocument.xml", "<w:comments xmlns:w='w'>" + documentComments + "</w:comments>");
        auto pDocx = std::make_unique<OOX::CDocx>(OOX::CPartPath(
            Package("<w:body/>", Relationship("rId1", "comments", "comments.xml") + "<Relationship Id='rId2' Type='" +
                                     std::string(OOX::FileTypes::kOwnHost.begin(), OOX::FileTypes::kOwnHost.end()) +
                                     "/commentsDocument' Target='commentsDocument.xml'/>")));
        std::vector<int> ids;
        if (pDocx->m_pDocumentComments)
            for (const OOX::CComment* p : pDocx->m_pDocumentComments->m_arrComments)
                ids.push_back(p->m_oId->GetValue());
        return ids;
    };
    EXPECT_EQ(renumber("<w:comment w:id='0'/><w:comment w:id='1'/><w:comment w:id='4'/><w:comment/>", 3),
              (std::vector<int>{5, 6, 7}));
    // Ids that would pass the 32-bit limit take the free ids from 0 instead,
    // and stay distinct from the comments'.
    EXPECT_EQ(renumber("<w:comment w:id='0'/><w:comment w:id='2147483647'/><w:comment w:id='2'/>", 3),
              (std::vector<int>{1, 3, 4}));
    EXPECT_EQ(renumber("<w:comment w:id='2147483646'/>", 1), (std::vector<int>{2147483647}));
    // Without comments the document comments keep their ids.
    EXPECT_EQ(renumber("", 2), (std::vector<int>{0, 1}));
}

TEST_F(DocxParts, CustomXmlItemsAndProperties)
{
    Write(L"pkg/customXml/item1.xml", "\xEF\xBB\xBF<a>\r\n\tbytes &amp; more</a>");
    Write(L"pkg/customXml/itemProps1.xml",
          "<ds:datastoreItem ds:itemID='{5d0aea6b-e499-4eef-98a3-afbb261c493e}' xmlns:ds='x'>"
          "<ds:schemaRefs><ds:schemaRef ds:uri='http://first&amp;'/><ds:schemaRef ds:uri='second'/></ds:schemaRefs>"
          "</ds:datastoreItem>");
    Write(L"pkg/customXml/_rels/item1.xml.rels",
          Relationships(Relationship("rId1", "customXmlProps", "itemProps1.xml")));
    OOX::CDocx oDocx(OOX::CPartPath(Package("<w:body/>", Relationship("rId1", "customXml", "../customXml/item1.xml"))));
    ASSERT_NE(oDocx.m_pDocument, nullptr);
    const OOX::FilePtr pItem = oDocx.m_pDocument->FindByRelationshipId(L"rId1");
    const auto* pCustom = dynamic_cast<const OOX::CCustomXML*>(pItem.GetPointer());
    ASSERT_NE(pCustom, nullptr);
    EXPECT_EQ(pCustom->itemBytes, m_folder.Read(L"pkg/customXml/item1.xml"));
    EXPECT_EQ(pCustom->FirstSchemaReference(), L"http://first&");
    EXPECT_EQ(pCustom->GetItemText(), L"<a>\r\n\tbytes &amp; more</a>");

    // Written back: the bytes as read, the properties beside the item with
    // the identifier in upper case, both registered.
    const std::wstring sOut = Work(L"out");
    OOX::CContentTypes oTypes;
    ASSERT_TRUE(pCustom->WritePart(OOX::CPartPath(sOut + L"/item1.xml", true), OOX::CPartPath(L"customXml"), oTypes));
    EXPECT_EQ(m_folder.Read(L"out/item1.xml"), m_folder.Read(L"pkg/customXml/item1.xml"));
    EXPECT_NE(m_folder.Read(L"out/_rels/item1.xml.rels").find("Target=\"itemProps1.xml\""), std::string::npos);
    EXPECT_EQ(m_folder.Read(L"out/itemProps1.xml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><ds:datastoreItem "
              "ds:itemID=\"{5D0AEA6B-E499-4EEF-98A3-AFBB261C493E}\" "
              "xmlns:ds=\"http://schemas.openxmlformats.org/officeDocument/2006/customXml\"><ds:schemaRefs>"
              "<ds:schemaRef ds:uri=\"http://first&amp;\" /><ds:schemaRef ds:uri=\"second\" /></ds:schemaRefs>"
              "</ds:datastoreItem>");
    const std::wstring sTypes = oTypes.ToXmlText();
    EXPECT_NE(sTypes.find(L"Extension=\"xml\""), std::wstring::npos);
    EXPECT_EQ(sTypes.find(L"ContentType=\"\""), std::wstring::npos);

    // Properties of other forms.
    struct Case
    {
        std::string xml;
        std::wstring written;  // what follows the identifier's attribute and the namespace
        std::wstring id;
    };
    const Case cases[] = {
        {"<ds:datastoreItem ds:itemID='5d0aea6b-e499-4eef-98a3-afbb261c493e'/>", L"</ds:datastoreItem>",
         L"{00000000-0000-0000-0000-000000000000}"},
        {"<ds:datastoreItem ds:itemID='{5D0AEA6B-E499-4EEF-98A3-AFBB261C493E}'><ds:schemaRefs/></ds:datastoreItem>",
         L"<ds:schemaRefs></ds:schemaRefs></ds:datastoreItem>", L"{5D0AEA6B-E499-4EEF-98A3-AFBB261C493E}"},
        {"<datastoreItem ds:itemID='{5D0AEA6B-E499-4EEF-98A3-AFBB261C493E}'/>", L"</ds:datastoreItem>",
         L"{00000000-0000-0000-0000-000000000000}"},
    };
    int n = 0;
    for (const Case& c : cases)
    {
        const std::wstring sFile = L"props" + std::to_wstring(n++) + L".xml";
        OOX::CCustomXMLProps oProps(nullptr, OOX::CPartPath(Write(sFile, c.xml), true));
        const std::wstring sText = oProps.ToXmlText();
        EXPECT_NE(sText.find(L"ds:itemID=\"" + c.id + L"\""), std::wstring::npos) << c.xml;
        EXPECT_EQ(sText.substr(sText.size() - c.written.size()), c.written) << c.xml;
    }
    // No properties part, or one without references: no schema.
    OOX::CCustomXML oBare(nullptr);
    EXPECT_EQ(oBare.FirstSchemaReference(), L"");
}

TEST_F(DocxParts, BibliographyKeepsItsSources)
{
    const std::string sSources = "<b:Source><b:Tag>T</b:Tag><b:Title>A &amp; B</b:Title></b:Source>";
    const std::wstring sPath =
        Write(L"bib.xml", "<b:Sources URI='u\"' StyleName='APA' SelectedStyle='\\APA.XSL' xmlns:b='x' xmlns='x' "
                          "xmlns:o='y'>" +
                              sSources + "</b:Sources>");
    OOX::CBibliography oBibliography(nullptr, OOX::CPartPath(sPath, true));
    EXPECT_EQ(oBibliography.ToXmlText(),
              L"<b:Sources SelectedStyle=\"\\APA.XSL\" StyleName=\"APA\" URI=\"u&quot;\" "
              L"xmlns:b=\"http://schemas.openxmlformats.org/officeDocument/2006/bibliography\" "
              L"xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/bibliography\" xmlns:o=\"y\">"
              L"<b:Source><b:Tag>T</b:Tag><b:Title>A &amp; B</b:Title></b:Source></b:Sources>");
    // A self-closing root keeps its attributes.
    OOX::CBibliography oEmpty(nullptr, OOX::CPartPath(Write(L"empty.xml", "<b:Sources StyleName='S'/>"), true));
    EXPECT_TRUE(oEmpty.styleName.IsSet());
    OOX::CBibliography oOther(nullptr, OOX::CPartPath(Write(L"other.xml", "<Sources StyleName='S'/>"), true));
    EXPECT_FALSE(oOther.styleName.IsSet());
}

TEST(DocxStartup, PartCreatorsOfTheModel)
{
    // The rows of the general factory that the model's start-up call fills.
    const wchar_t* const kModelRows[] = {L"/officeDocument",
                                         L"/header",
                                         L"/footer",
                                         L"/footnotes",
                                         L"/endnotes",
                                         L"/comments",
                                         L"/commentsDocument",
                                         L"/commentsExtended",
                                         L"/commentsExtendedDocument",
                                         L"/commentsIds",
                                         L"/commentsIdsDocument",
                                         L"/people",
                                         L"/peopleDocument",
                                         L"/customXml",
                                         L"/customXmlProps",
                                         L"/bibliography",
                                         L"/styles",
                                         L"/numbering",
                                         L"/fontTable",
                                         L"/settings",
                                         L"/webSettings"};
    const size_t nRegistered = OOX::PartCreatorCount(OOX::EPartFactory::General);
    for (const wchar_t* sRow : kModelRows)
        ASSERT_TRUE(OOX::SetPartCreator(OOX::EPartFactory::General, sRow, nullptr));
    EXPECT_EQ(OOX::PartCreatorCount(OOX::EPartFactory::General), nRegistered - std::size(kModelRows));
    OOX::RegisterDocxPartCreators();
    OOX::RegisterDocxPartCreators();
    EXPECT_EQ(OOX::PartCreatorCount(OOX::EPartFactory::General), nRegistered);
    // With the package layer's own kinds (hyperlinks, media, objects,
    // controls, macro projects, document properties) that is every row but
    // nine: themes (two), diagrams (two) and charts (five).
    EXPECT_EQ(nRegistered, OOX::PartFactoryRowCount(OOX::EPartFactory::General) - 9u);
}
