// Hostile packages: content nested 100,000 deep through every recursive
// reader, nested pictures and objects (which read their own XML again), ids
// at and past the 32-bit range, cut-short and non-UTF-8 parts, a FIFO or a
// link to /dev/zero as the main document, parts that relate the main
// document again. None may crash, hang, overflow or take more than bounded
// stack and time; content nested too deeply is skipped and logged once as an
// error.
#include "ooxml/docx/Comments.h"
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/logic/Paragraph.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/sections/SectionProperty.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/tests/docx_test_support.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <cwchar>
#include <cwctype>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
    constexpr int kDeep = 100000;

    constexpr const char* kPackageRels =
        "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>"
        "<Relationship Id='rId1' Target='word/document.xml' "
        "Type='http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument'/>"
        "</Relationships>";

    constexpr const char* kRoot = "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main' "
                                  "xmlns:r='http://schemas.openxmlformats.org/officeDocument/2006/relationships' "
                                  "xmlns:mc='http://schemas.openxmlformats.org/markup-compatibility/2006' "
                                  "xmlns:v='urn:schemas-microsoft-com:vml' "
                                  "xmlns:m='http://schemas.openxmlformats.org/officeDocument/2006/math' "
                                  "xmlns:aml='http://schemas.microsoft.com/aml/2001/core'><w:body>";
    constexpr const char* kEnd = "</w:body></w:document>";

    std::string Repeat(const std::string& s, int n)
    {
        std::string out;
        out.reserve(s.size() * static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            out += s;
        return out;
    }

    std::string Relationship(const std::string& id, const std::string& type, const std::string& target)
    {
        return "<Relationship Id='" + id + "' Type='http://schemas.openxmlformats.org/officeDocument/2006/" +
               "relationships/" + type + "' Target='" + target + "'/>";
    }

    std::string Relationships(const std::string& items)
    {
        return "<Relationships xmlns='http://schemas.openxmlformats.org/package/2006/relationships'>" + items +
               "</Relationships>";
    }

    // Collects the error messages logged while it lives.
    class ErrorLog
    {
    public:
        ErrorLog() { NSLog::SetSink(&Collect, this); }
        ~ErrorLog() { NSLog::SetSink(nullptr); }
        ErrorLog(const ErrorLog&) = delete;
        ErrorLog& operator=(const ErrorLog&) = delete;
        std::vector<std::string> errors;

    private:
        static void Collect(NSLog::ELevel level, std::string_view message, void* user)
        {
            if (level == NSLog::ELevel::Error) static_cast<ErrorLog*>(user)->errors.emplace_back(message);
        }
    };

    class DocxHostile : public txtest::TempFolderTest
    {
    protected:
        // A package whose main document is the text; its folder.
        std::wstring Package(const std::string& document, const std::string& documentRels = std::string())
        {
            Write(L"pkg/_rels/.rels", kPackageRels);
            Write(L"pkg/word/document.xml", document);
            if (!documentRels.empty()) Write(L"pkg/word/_rels/document.xml.rels", Relationships(documentRels));
            return Path(L"pkg");
        }

        // Opens the package, in seconds.
        static double Open(const std::wstring& sFolder, std::unique_ptr<OOX::CDocx>& pDocx)
        {
            const auto start = std::chrono::steady_clock::now();
            pDocx = std::make_unique<OOX::CDocx>(OOX::CPartPath(sFolder, true));
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    };

    // The depth of the deepest element of a written text (it must parse).
    int WrittenDepth(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(oReader.FromString(L"<root xmlns:w='w' xmlns:r='r' xmlns:mc='mc' xmlns:v='v' xmlns:aml='aml' "
                                       L"xmlns:o='o' xmlns:w14='w14' xmlns:m='m'>" +
                                       sXml + L"</root>"));
        int nDeepest = 0;
        while (oReader.ReadNextNode())
            nDeepest = std::max(nDeepest, oReader.GetDepth());
        return nDeepest;
    }

    struct Nest
    {
        const char* what;
        std::string open, close;  // one level
        std::string outside;      // the level's place: "body", "paragraph" or "run"
    };
}

namespace
{
    const Nest kNests[] = {
        {"content controls", "<w:sdt><w:sdtPr><w:tag w:val='t'/></w:sdtPr><w:sdtContent>", "</w:sdtContent></w:sdt>",
         "body"},
        {"inline content controls", "<w:sdt><w:sdtContent>", "</w:sdtContent></w:sdt>", "paragraph"},
        {"insertions", "<w:ins w:id='1' w:author='a'>", "</w:ins>", "paragraph"},
        {"deletions", "<w:del w:id='1'>", "</w:del>", "paragraph"},
        {"moves", "<w:moveTo w:id='1'>", "</w:moveTo>", "paragraph"},
        {"hyperlinks", "<w:hyperlink w:anchor='a'>", "</w:hyperlink>", "paragraph"},
        {"smart tags", "<w:smartTag w:element='e'>", "</w:smartTag>", "paragraph"},
        {"simple fields", "<w:fldSimple w:instr=' PAGE '>", "</w:fldSimple>", "paragraph"},
        {"custom XML (blocks)", "<w:customXml w:element='e'>", "</w:customXml>", "body"},
        {"custom XML (inline)", "<w:customXml w:element='e'>", "</w:customXml>", "paragraph"},
        {"annotation content", "<aml:annotation aml:id='1' w:type='Word.Comment'><aml:content><w:p>",
         "</w:p></aml:content></aml:annotation>", "paragraph"},
        {"alternate content", "<mc:AlternateContent><mc:Choice Requires='w14'>", "</mc:Choice></mc:AlternateContent>",
         "run"},
        {"text boxes", "<w:r><w:pict><v:textbox><w:txbxContent><w:p>",
         "</w:p></w:txbxContent></v:textbox></w:pict></w:r>", "paragraph"},
        {"objects", "<w:r><w:object><v:textbox><w:txbxContent><w:p>",
         "</w:p></w:txbxContent></v:textbox></w:object></w:r>", "paragraph"},
        {"texts", "<w:r><w:t>", "</w:t></w:r>", "paragraph"},
        {"tables", "<w:tbl><w:tr><w:tc>", "</w:tc></w:tr></w:tbl>", "body"},
        {"bidirectional embeddings", "<w:dir w:val='rtl'>", "</w:dir>", "paragraph"},
        {"bidirectional overrides", "<w:bdo w:val='rtl'>", "</w:bdo>", "paragraph"},
        {"math arguments", "<m:d><m:e>", "</m:e></m:d>", "math"},
        {"math fractions", "<m:f><m:num>", "</m:num></m:f>", "math"},
    };

    // The elements one level of a nest opens (self-closing ones left out).
    int ElementsPerLevel(const std::string& open)
    {
        int n = 0;
        for (size_t i = 0; i < open.size(); ++i)
            if (open[i] == '<') ++n;
        for (size_t i = open.find("/>"); i != std::string::npos; i = open.find("/>", i + 1))
            --n;
        return n;
    }

    // The document holding the nest, levels deep, then a paragraph "after".
    std::string NestDocument(const Nest& nest, int levels)
    {
        const std::string inner = nest.outside == "run"    ? "<w:t>deep</w:t>"
                                  : nest.outside == "math" ? "<m:r><m:t>deep</m:t></m:r>"
                                                           : "<w:r><w:t>deep</w:t></w:r>";
        std::string body = Repeat(nest.open, levels) + inner + Repeat(nest.close, levels);
        if (nest.outside == "run") body = "<w:r>" + body + "</w:r>";
        if (nest.outside == "math") body = "<m:oMath>" + body + "</m:oMath>";
        if (nest.outside != "body") body = "<w:p>" + body + "</w:p>";
        return kRoot + body + "<w:p><w:r><w:t>after</w:t></w:r></w:p>" + kEnd;
    }
}

TEST_F(DocxHostile, NestsOfAHundredThousandLevelsLoadInBoundedTime)
{
    // Deeper than the XML reader takes: the part is refused whole, which is
    // logged as an error, and the document is empty.
    for (const Nest& nest : kNests)
    {
        SCOPED_TRACE(nest.what);
        const std::wstring sFolder = Package(NestDocument(nest, kDeep));
        ErrorLog log;
        std::unique_ptr<OOX::CDocx> pDocx;
        EXPECT_LT(Open(sFolder, pDocx), 30.0);
        ASSERT_NE(pDocx->m_pDocument, nullptr);
        EXPECT_TRUE(pDocx->m_pDocument->m_arrItems.empty());
        EXPECT_EQ(log.errors.size(), 1u);
    }
}

TEST_F(DocxHostile, DeepNestsAreCutAtTheLimitAndLoggedOnce)
{
    // As deep as the XML reader takes (a few thousand elements): the model
    // reads the nest to its own limit, skips the rest, logs that once and
    // reads on after the nest.
    for (const Nest& nest : kNests)
    {
        SCOPED_TRACE(nest.what);
        const int levels = 4000 / ElementsPerLevel(nest.open);
        ASSERT_GT(levels, OOX::Logic::kMaxContentNesting);
        const std::wstring sFolder = Package(NestDocument(nest, levels));
        ErrorLog log;
        std::unique_ptr<OOX::CDocx> pDocx;
        EXPECT_LT(Open(sFolder, pDocx), 30.0);
        ASSERT_NE(pDocx->m_pDocument, nullptr);
        const OOX::CDocument& oDocument = *pDocx->m_pDocument;
        ASSERT_FALSE(oDocument.m_arrItems.empty());
        EXPECT_NE(dynamic_cast<const OOX::Logic::CParagraph*>(oDocument.m_arrItems.back()), nullptr);
        const std::wstring sWritten = oDocument.ToXmlText();
        EXPECT_NE(sWritten.find(L"after"), std::wstring::npos);
        const int nDepth = WrittenDepth(sWritten);
        EXPECT_GT(nDepth, 4);
        EXPECT_LT(nDepth, ElementsPerLevel(nest.open) * (OOX::Logic::kMaxContentNesting + 4));
        if (std::string(nest.what) == "texts")
        {
            // An element inside a text is skipped with its content.
            EXPECT_TRUE(log.errors.empty());
            continue;
        }
        ASSERT_EQ(log.errors.size(), 1u);
        // Pictures and objects reach their own, smaller limit first.
        EXPECT_NE(log.errors[0].find("nested too deeply"), std::string::npos) << log.errors[0];
        EXPECT_EQ(sWritten.find(L"deep"), std::wstring::npos);
    }
}

TEST_F(DocxHostile, NestedPicturesAndObjectsAreNotQuadratic)
{
    // Each w:pict or w:object keeps its XML and reads it again; beyond a few
    // levels the inner ones are skipped (logged once), so a nest of them does
    // not read its XML once per level.
    for (const char* element : {"w:pict", "w:object"})
    {
        SCOPED_TRACE(element);
        const std::string open = std::string("<w:r><") + element + "><v:textbox><w:txbxContent><w:p>";
        const std::string close = std::string("</w:p></w:txbxContent></v:textbox></") + element + "></w:r>";
        const int levels = 4000 / ElementsPerLevel(open);
        // Many nests side by side, each as deep as the reader takes.
        std::string body;
        for (int i = 0; i < 20; ++i)
            body += "<w:p>" + Repeat(open, levels) + Repeat(close, levels) + "</w:p>";
        std::unique_ptr<OOX::CDocx> pDocx;
        ErrorLog log;
        EXPECT_LT(Open(Package(kRoot + body + kEnd), pDocx), 30.0);
        ASSERT_NE(pDocx->m_pDocument, nullptr);
        EXPECT_EQ(pDocx->m_pDocument->m_arrItems.size(), 20u);
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find("Pictures or objects are nested too deeply"), std::string::npos) << log.errors[0];
        EXPECT_LE(WrittenDepth(pDocx->m_pDocument->ToXmlText()),
                  (OOX::Logic::kMaxReparseNesting + 1) * ElementsPerLevel(open) + 4);
    }
}

TEST_F(DocxHostile, IdsAtAndPastTheIntegerRange)
{
    const std::string body =
        "<w:p><w:bookmarkStart w:id='2147483647' w:name='a'/><w:bookmarkEnd w:id='2147483648'/>"
        "<w:commentRangeStart w:id='-2147483649'/><w:commentRangeEnd w:id='99999999999999999999999'/>"
        "<w:ins w:id='2147483647' w:author='a'><w:r><w:footnoteReference w:id='2147483647'/>"
        "<w:commentReference w:id='-2147483648'/><w:endnoteReference w:id='1e400'/></w:r></w:ins>"
        "<w:permStart w:id='4294967296'/><w:permEnd w:id='-0'/></w:p>";
    Write(L"pkg/word/comments.xml",
          "<w:comments xmlns:w='w'><w:comment w:id='2147483647'/><w:comment w:id='2147483646'/></w:comments>");
    Write(L"pkg/word/documentComments.xml",
          "<w:comments xmlns:w='w'><w:comment w:id='0'/><w:comment w:id='2147483647'/></w:comments>");
    std::unique_ptr<OOX::CDocx> pDocx;
    (void)Open(Package(kRoot + body + kEnd, Relationship("rId1", "comments", "comments.xml") +
                                                Relationship("rId2", "documentComments", "documentComments.xml")),
               pDocx);
    ASSERT_NE(pDocx->m_pDocument, nullptr);
    (void)WrittenDepth(pDocx->m_pDocument->ToXmlText());
}

TEST_F(DocxHostile, CutShortAndNonUtf8Parts)
{
    const std::string whole = std::string(kRoot) +
                              "<w:p><w:hyperlink w:anchor='x'><w:r><w:t xml:space='preserve'> text </w:t></w:r>"
                              "</w:hyperlink><w:sdt><w:sdtContent><w:r><w:t>more</w:t></w:r></w:sdtContent></w:sdt>"
                              "</w:p>" +
                              kEnd;
    std::vector<std::string> documents;
    for (size_t n = 0; n < whole.size(); n += 7)
        documents.push_back(whole.substr(0, n));
    for (const char* bytes : {"\xC3\x28", "\xFF\xFE", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\x01\x02",
                              "\xEF\xBB\xBF", "&#0;", "&#xD800;", "&#1114112;"})
    {
        documents.push_back(std::string(kRoot) + "<w:p><w:r><w:t>a" + bytes + "b</w:t></w:r></w:p>" + kEnd);
        documents.push_back(std::string(kRoot) + "<w:p><w:bookmarkStart w:id='1' w:name='" + bytes + "'/></w:p>" +
                            kEnd);
    }
    documents.push_back(std::string("\xFF\xFE<\0w\0:\0d\0", 10));
    ErrorLog log;  // the parts that do not parse are logged
    for (const std::string& document : documents)
    {
        std::unique_ptr<OOX::CDocx> pDocx;
        (void)Open(Package(document), pDocx);
        ASSERT_NE(pDocx->m_pDocument, nullptr) << document;
        const std::wstring sWritten = pDocx->m_pDocument->ToXmlText();
        XmlUtils::CXmlNode oNode;
        EXPECT_TRUE(oNode.FromXmlString(sWritten)) << document;
    }
}

TEST_F(DocxHostile, FifoAndDeviceAsTheMainDocument)
{
    const std::wstring sFolder = Package(std::string());
    ErrorLog log;
    const std::string document = m_folder.Native("pkg/word/document.xml");
    // A FIFO nobody writes to: opening it for reading would wait forever.
    ASSERT_EQ(::unlink(document.c_str()), 0);
    ASSERT_EQ(::mkfifo(document.c_str(), 0600), 0);
    // The package layer passes over such a part: there is no main document.
    std::unique_ptr<OOX::CDocx> pDocx;
    EXPECT_LT(Open(sFolder, pDocx), 10.0);
    EXPECT_EQ(pDocx->m_pDocument, nullptr);

    // A link to an endless device.
    ASSERT_EQ(::unlink(document.c_str()), 0);
    ASSERT_EQ(::symlink("/dev/zero", document.c_str()), 0);
    EXPECT_LT(Open(sFolder, pDocx), 10.0);
    EXPECT_EQ(pDocx->m_pDocument, nullptr);

    // The same as a header.
    ASSERT_EQ(::unlink(document.c_str()), 0);
    Write(L"pkg/word/document.xml", std::string(kRoot) + "<w:p/>" + kEnd);
    Write(L"pkg/word/_rels/document.xml.rels", Relationships(Relationship("rId1", "header", "header1.xml")));
    const std::string header = m_folder.Native("pkg/word/header1.xml");
    ASSERT_EQ(::mkfifo(header.c_str(), 0600), 0);
    EXPECT_LT(Open(sFolder, pDocx), 10.0);
    ASSERT_NE(pDocx->m_pDocument, nullptr);
    EXPECT_EQ(pDocx->FindHeaderFooter(OOX::RId(L"rId1")), nullptr);
}

TEST_F(DocxHostile, PartsRelatingTheMainDocumentAgain)
{
    // The document relates itself (as a main document and as a sub-document),
    // and a header relates the document and itself.
    ErrorLog log;
    Write(L"pkg/word/header1.xml", "<w:hdr xmlns:w='w'><w:p/></w:hdr>");
    Write(L"pkg/word/_rels/header1.xml.rels", Relationships(Relationship("rId1", "officeDocument", "document.xml") +
                                                            Relationship("rId2", "header", "header1.xml")));
    std::unique_ptr<OOX::CDocx> pDocx;
    EXPECT_LT(
        Open(Package(std::string(kRoot) + "<w:p/>" + kEnd, Relationship("rId1", "officeDocument", "document.xml") +
                                                               Relationship("rId2", "header", "header1.xml") +
                                                               Relationship("rId3", "subDocument", "document.xml") +
                                                               Relationship("rId4", "footer", "../word/document.xml")),
             pDocx),
        10.0);
    ASSERT_NE(pDocx->m_pDocument, nullptr);
    EXPECT_NE(pDocx->FindHeaderFooter(OOX::RId(L"rId2")), nullptr);
    EXPECT_EQ(pDocx->m_pDocument->m_arrItems.size(), 1u);
}

namespace
{
    // Every number in the written text (an attribute value that begins with
    // a digit or a sign), checked to lie within 32 bits; "inf" and "nan"
    // may not be written at all.
    void ExpectNumbersWithin32Bits(const std::wstring& sXml, const std::string& sWhat)
    {
        EXPECT_EQ(sXml.find(L"inf"), std::wstring::npos) << sWhat << ": " << docxtest::Narrow(sXml);
        EXPECT_EQ(sXml.find(L"nan"), std::wstring::npos) << sWhat << ": " << docxtest::Narrow(sXml);
        for (size_t i = sXml.find(L"=\""); i != std::wstring::npos; i = sXml.find(L"=\"", i + 1))
        {
            const size_t start = i + 2, end = sXml.find(L'"', start);
            const std::wstring value = sXml.substr(start, end - start);
            if (value.empty() || !(iswdigit(value[0]) || value[0] == L'-')) continue;
            const double d = std::wcstod(value.c_str(), nullptr);
            EXPECT_GE(d, -2147483648.0) << sWhat << ": " << docxtest::Narrow(value);
            EXPECT_LE(d, 2147483647.0) << sWhat << ": " << docxtest::Narrow(value);
        }
    }

    template<class T>
    std::wstring WrittenFrom(const std::wstring& sXml)
    {
        return docxtest::Written<T>(sXml);
    }
}

TEST(DocxHostileValues, MeasuresAndNumbersSaturateTo32Bits)
{
    using namespace OOX::Logic;
    struct Set
    {
        std::wstring (*write)(const std::wstring&);
        const wchar_t* before;  // the element up to each value ("%" stands for the value)
    };
    const Set sets[] = {
        {&WrittenFrom<CParagraphProperty>,
         L"<w:pPr><w:ind w:start='%' w:hanging='%'/><w:spacing w:line='%' w:after='%'/><w:framePr w:w='%' w:x='%'/>"
         L"<w:tabs><w:tab w:pos='%' w:val='left'/></w:tabs><w:outlineLvl w:val='%'/><w:numPr><w:ilvl w:val='%'/>"
         L"<w:numId w:val='%'/></w:numPr></w:pPr>"},
        {&WrittenFrom<CRunProperty>, L"<w:rPr><w:sz w:val='%'/><w:position w:val='%'/><w:kern w:val='%'/>"
                                     L"<w:spacing w:val='%'/><w:w w:val='%'/><w:fitText w:val='%' w:id='%'/></w:rPr>"},
        {&WrittenFrom<CSectionProperty>,
         L"<w:sectPr><w:pgSz w:w='%' w:h='%'/><w:pgMar w:top='%' w:left='%' w:gutter='%'/><w:cols w:space='%' "
         L"w:num='%'><w:col w:w='%'/></w:cols><w:docGrid w:linePitch='%' w:charSpace='%'/><w:lnNumType "
         L"w:countBy='%' w:distance='%'/><w:pgNumType w:start='%'/></w:sectPr>"},
        {&WrittenFrom<CTableProperty>, L"<w:tblPr><w:tblW w:w='%' w:type='dxa'/><w:tblInd w:w='%'/><w:tblpPr "
                                       L"w:tblpX='%' w:tblpY='%' w:leftFromText='%'/><w:tblCellSpacing w:w='%'/>"
                                       L"<w:tblStyleRowBandSize w:val='%'/></w:tblPr>"},
        {&WrittenFrom<CTableRowProperties>,
         L"<w:trPr><w:trHeight w:val='%'/><w:gridBefore w:val='%'/><w:wBefore w:w='%'/></w:trPr>"},
        {&WrittenFrom<CTableCellProperties>, L"<w:tcPr><w:tcW w:w='%' w:type='pct'/><w:gridSpan w:val='%'/></w:tcPr>"},
    };
    for (const wchar_t* sValue :
         {L"1e400", L"nan", L"inf", L"-inf", L"1e309%", L"-1e309%", L"99999999999", L"-1e400", L"1e400pt", L"1e308in"})
        for (const Set& set : sets)
        {
            std::wstring sXml = set.before;
            for (size_t i = sXml.find(L'%'); i != std::wstring::npos; i = sXml.find(L'%', i + 1))
            {
                sXml.replace(i, 1, sValue);
                i += wcslen(sValue) - 1;
            }
            ExpectNumbersWithin32Bits(set.write(sXml), docxtest::Narrow(sXml));
        }
}
