// Whole documents through the formatting model, checked against outside
// programs: Word 2003 XML documents (a hand-written one in Word's own form
// and LibreOffice's exports of corpus documents) give the paragraph texts of
// LibreOffice's text export and are written back as packages under the
// current names; documents full of Office Math (one pandoc makes from LaTeX,
// two of the corpus, one hand-written with the rarer structures) come back
// canonically equal and render as their sources do; every corpus package
// rebuilt through the model opens in LibreOffice with its source's text and
// page count (exceptions in data/office_exceptions.txt, with their reasons).
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <sstream>

#include "ooxml/docx/Docx.h"
#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/tests/dump/DocxDump.h"
#include "ooxml/package/ContentTypes.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace
{
    namespace fs = std::filesystem;
    const std::string kTestsDir = std::string(TX_TEST_DATA_DIR) + "/..";

    std::wstring Wide(const std::string& native) { return NSFile::PathFromNative(native); }

    // Runs LibreOffice with a private profile; false when it failed.
    bool Office(const txtest::TempFolder& scratch, const std::string& filter, const std::string& outDir,
                const std::vector<std::string>& files)
    {
        std::vector<std::string> args = {"soffice",      "-env:UserInstallation=file://" + scratch.Native("profile"),
                                         "--headless",   "--norestore",
                                         "--convert-to", filter,
                                         "--outdir",     outDir};
        args.insert(args.end(), files.begin(), files.end());
        int code = -1;
        txtest::RunProgram(args, &code);
        return code == 0;
    }

    std::string Collapse(const std::string& s)
    {
        std::string out;
        bool blank = false;
        for (char c : s)
        {
            const bool isBlank = c == ' ' || c == '\t' || c == '\r' || c == '\n';
            if (isBlank)
                blank = !out.empty();
            else
            {
                if (blank) out += ' ';
                blank = false;
                out += c;
            }
        }
        return out;
    }

    // The non-empty lines of LibreOffice's text export, blanks collapsed;
    // an indented line is a list item whose first word is its label,
    // which is left out.
    std::vector<std::string> OfficeLines(const std::string& path)
    {
        std::string text = txtest::ReadFile(path);
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        std::vector<std::string> lines;
        std::istringstream in(text);
        std::string line;
        while (std::getline(in, line))
        {
            if (!line.empty() && line[0] == ' ')
            {
                const size_t start = line.find_first_not_of(' ');
                const size_t label = start == std::string::npos ? std::string::npos : line.find(' ', start);
                line = label == std::string::npos ? std::string() : line.substr(label);
            }
            line = Collapse(line);
            if (!line.empty()) lines.push_back(line);
        }
        return lines;
    }

    // The body paragraphs of a written document.xml with text, blanks
    // collapsed; a footnote reference reads as its number, as LibreOffice
    // prints it.
    std::vector<std::string> ParagraphTexts(const std::string& documentXml)
    {
        pugi::xml_document doc;
        EXPECT_TRUE(doc.load_file(documentXml.c_str())) << documentXml;
        std::vector<std::string> lines;
        for (const pugi::xpath_node& p : doc.select_nodes("//w:p"))
        {
            std::string text;
            pugi::xpath_node_set parts = p.node().select_nodes(".//w:t | .//w:footnoteReference | .//w:tab");
            parts.sort();
            for (const pugi::xpath_node& n : parts)
            {
                const std::string name = n.node().name();
                if (name == "w:t")
                    text += n.node().child_value();
                else if (name == "w:tab")
                    text += ' ';
                else
                    text += n.node().attribute("w:id").value();
            }
            text = Collapse(text);
            if (!text.empty()) lines.push_back(text);
        }
        return lines;
    }

    // Every .xml and .rels file under the folder is well-formed.
    void ExpectWellFormed(const std::string& folder)
    {
        std::vector<std::string> args = {"xmllint", "--noout"};
        for (const auto& e : fs::recursive_directory_iterator(folder))
        {
            const std::string p = e.path().string();
            if (e.is_regular_file() && (p.ends_with(".xml") || p.ends_with(".rels"))) args.push_back(p);
        }
        int code = -1;
        txtest::RunProgram(args, &code);
        EXPECT_EQ(code, 0) << "a written part of " << folder << " is not well-formed";
    }

    // The flat document read and written as a package into the folder.
    bool FlatToPackage(const std::string& source, const std::string& folder)
    {
        const OOX::CDocxFlat oFlat(OOX::CPartPath(Wide(source), true));
        return oFlat.m_oDocument.IsSet() && DocxDump::WriteFlatPackage(oFlat, Wide(folder));
    }

    // The text of the first paragraph of a part.
    std::string FirstText(const std::string& partXml)
    {
        pugi::xml_document doc;
        if (!doc.load_file(partXml.c_str())) return std::string();
        return Collapse(doc.select_node("(//w:p)[1]").node().select_node(".//w:t").node().child_value());
    }
}

TEST(DocxFlatDocuments, WordsOwnFormWithSectionsListsAndInlineNotes)
{
    txtest::TempFolder scratch("docx_flat");
    const std::string source = std::string(TX_TEST_DATA_DIR) + "/word2003_sections.xml";
    const std::string written = scratch.Native("written");
    ASSERT_TRUE(FlatToPackage(source, written));
    ExpectWellFormed(written);

    // The paragraph texts LibreOffice reads from the same file.
    ASSERT_TRUE(Office(scratch, "txt:Text (encoded):UTF8", scratch.Native("text"), {source}))
        << "LibreOffice (soffice) is not installed or failed: setup.sh installs it";
    EXPECT_EQ(ParagraphTexts(written + "/word/document.xml"),
              OfficeLines(scratch.Native("text/word2003_sections.txt")));

    // Notes numbered 1 to n in document order.
    pugi::xml_document notes;
    ASSERT_TRUE(notes.load_file((written + "/word/footnotes.xml").c_str()));
    std::vector<std::string> numbered;
    for (const pugi::xpath_node& n : notes.select_nodes("/w:footnotes/w:footnote"))
        numbered.push_back(std::string(n.node().attribute("w:id").value()) + " " +
                           n.node().select_node(".//w:t").node().child_value());
    EXPECT_EQ(numbered, (std::vector<std::string>{"1 First note", "2 Second note", "3 Third note"}));

    // Each section keeps its own header; the second has no footer of its
    // own.
    pugi::xml_document body, rels;
    ASSERT_TRUE(body.load_file((written + "/word/document.xml").c_str()));
    ASSERT_TRUE(rels.load_file((written + "/word/_rels/document.xml.rels").c_str()));
    std::map<std::string, std::string> targets;
    for (const pugi::xpath_node& r : rels.select_nodes("//*[local-name()='Relationship']"))
        targets[r.node().attribute("Id").value()] = r.node().attribute("Target").value();
    std::vector<std::string> sections;
    for (const pugi::xpath_node& s : body.select_nodes("//w:sectPr"))
    {
        std::string refs;
        pugi::xpath_node_set references = s.node().select_nodes("w:headerReference | w:footerReference");
        references.sort();
        for (const pugi::xpath_node& ref : references)
            refs += std::string(ref.node().name()) + "=" +
                    FirstText(written + "/word/" + targets[ref.node().attribute("r:id").value()]) + ";";
        sections.push_back(refs);
    }
    EXPECT_EQ(sections, (std::vector<std::string>{"w:footerReference=Footer one;w:headerReference=Header one;",
                                                  "w:headerReference=Header two;"}));

    // Lists and styles under the current names.
    pugi::xml_document numbering, styles;
    ASSERT_TRUE(numbering.load_file((written + "/word/numbering.xml").c_str()));
    ASSERT_TRUE(styles.load_file((written + "/word/styles.xml").c_str()));
    std::string children;
    for (const pugi::xml_node& n : numbering.document_element().children())
        children += std::string(n.name()) + " ";
    EXPECT_EQ(children, "w:abstractNum w:num ");
    EXPECT_STREQ(numbering.select_node("//w:abstractNum/w:multiLevelType").node().attribute("w:val").value(),
                 "hybridMultilevel");
    EXPECT_STREQ(body.select_node("(//w:numPr/w:numId)[1]").node().attribute("w:val").value(), "1");
    EXPECT_STREQ(styles.select_node("//w:style[@w:styleId='Heading1']/w:basedOn").node().attribute("w:val").value(),
                 "Normal");

    // The flat document itself is never written as one file: nothing is
    // left that would pass for a document.
    const OOX::CDocxFlat oFlat(OOX::CPartPath(Wide(source), true));
    OOX::CContentTypes oContentTypes;
    EXPECT_FALSE(oFlat.WritePart(OOX::CPartPath(scratch.Path(L"flat.xml"), true), OOX::CPartPath(), oContentTypes));
    EXPECT_FALSE(fs::exists(scratch.Native("flat.xml")));
}

TEST(DocxFlatDocuments, LibreOfficeExportsOfCorpusDocuments)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("docx_flat_lo");
    const char* const names[] = {"pandoc/docx/lists.docx",
                                 "pandoc/docx/tables.docx",
                                 "pandoc/docx/notes.docx",
                                 "pandoc/docx/comments.docx",
                                 "pandoc/docx/track_changes_deletion.docx",
                                 "poi/docx/DiffFirstPageHeadFoot.docx"};
    std::vector<std::string> sources;
    for (const char* name : names)
        sources.push_back(txtest::CorpusFile(name));
    ASSERT_TRUE(Office(scratch, "xml:MS Word 2003 XML", scratch.Native("flat"), sources))
        << "LibreOffice (soffice) is not installed or failed: setup.sh installs it";
    std::vector<std::string> flats;
    for (const std::string& s : sources)
        flats.push_back(scratch.Native("flat/" + fs::path(s).stem().string() + ".xml"));
    ASSERT_TRUE(Office(scratch, "txt:Text (encoded):UTF8", scratch.Native("text"), flats));
    for (const std::string& flat : flats)
    {
        const std::string stem = fs::path(flat).stem().string();
        const std::string written = scratch.Native("written/" + stem);
        ASSERT_TRUE(FlatToPackage(flat, written)) << stem;
        ExpectWellFormed(written);
        EXPECT_EQ(ParagraphTexts(written + "/word/document.xml"), OfficeLines(scratch.Native("text/" + stem + ".txt")))
            << stem;
    }
}

namespace
{
    // A small package of the given document body and settings.
    bool MakePackage(const txtest::TempFolder& scratch, const std::string& name, const std::string& body,
                     const std::string& settings)
    {
        const std::string w = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                              "xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
                              "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
        const std::wstring folder = scratch.Subfolder(Wide(name));
        const std::string rel = "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/"
                                "2006/relationships/";
        bool ok = txtest::WriteFile(
            folder + L"/[Content_Types].xml",
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/"
            "content-types\"><Default Extension=\"rels\" ContentType=\"application/vnd.openxmlformats-package."
            "relationships+xml\"/><Default Extension=\"xml\" ContentType=\"application/xml\"/><Override PartName=\"/"
            "word/document.xml\" ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml."
            "document.main+xml\"/><Override PartName=\"/word/settings.xml\" ContentType=\"application/vnd."
            "openxmlformats-officedocument.wordprocessingml.settings+xml\"/></Types>");
        ok = ok && txtest::WriteFile(folder + L"/_rels/.rels",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                                     "openxmlformats.org/package/2006/relationships\">" +
                                         rel + "officeDocument\" Target=\"word/document.xml\"/></Relationships>");
        ok = ok && txtest::WriteFile(folder + L"/word/_rels/document.xml.rels",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Relationships xmlns=\"http://schemas."
                                     "openxmlformats.org/package/2006/relationships\">" +
                                         rel + "settings\" Target=\"settings.xml\"/></Relationships>");
        ok = ok && txtest::WriteFile(folder + L"/word/document.xml",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:document " + w + "><w:body>" + body +
                                         "</w:body></w:document>");
        ok = ok && txtest::WriteFile(folder + L"/word/settings.xml",
                                     "<?xml version=\"1.0\" encoding=\"UTF-8\"?><w:settings " + w + ">" + settings +
                                         "</w:settings>");
        COfficeUtils oZip;
        return ok && oZip.CompressFileOrDirectory(folder, scratch.Path(Wide(name + ".docx")), true) == NSZip::ZIP_OK;
    }

    // The gray pages of a PDF at a low resolution (width, height, pixels).
    struct Page
    {
        int width = 0, height = 0;
        std::string pixels;
    };
    std::vector<Page> Render(const std::string& pdf, const std::string& prefix)
    {
        int code = -1;
        txtest::RunProgram({"pdftoppm", "-r", "40", "-gray", pdf, prefix}, &code);
        EXPECT_EQ(code, 0) << "pdftoppm (poppler-utils) failed on " << pdf;
        std::vector<std::string> files;
        const fs::path dir = fs::path(prefix).parent_path();
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().string().starts_with(prefix + "-") && e.path().extension() == ".pgm")
                files.push_back(e.path().string());
        std::sort(files.begin(), files.end());
        std::vector<Page> pages;
        for (const std::string& f : files)
        {
            const std::string bytes = txtest::ReadFile(f);
            std::istringstream in(bytes);
            std::string magic;
            Page p;
            int maxval = 0;
            in >> magic >> p.width >> p.height >> maxval;
            in.get();
            const size_t size = size_t(p.width) * size_t(p.height);
            if (magic != "P5" || bytes.size() < size) continue;
            p.pixels = bytes.substr(bytes.size() - size);
            pages.push_back(std::move(p));
        }
        return pages;
    }
}

TEST(DocxMathDocuments, MathComesBackCanonicallyAndRendersAsItsSource)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("docx_math");
    // Every structure pandoc writes from LaTeX.
    ASSERT_TRUE(txtest::WriteFile(
        scratch.Native("pandoc.tex"),
        std::string("$$\\frac{a}{b} + \\sqrt[3]{x} + \\sqrt{y} + \\sum_{i=1}^{n} x_i^2 + \\int_0^1 f(x)\\,dx + "
                    "\\prod_{k} a_k + \\lim_{x\\to 0} \\frac{\\sin x}{x} + \\left( \\begin{matrix} a & b \\\\ c & d "
                    "\\end{matrix} \\right) + \\overline{xy} + \\hat{a} + \\tilde{b} + \\vec{v} + \\underbrace{abc}_{k}"
                    " + \\overbrace{de}^{m} + x_{1} + y^{2} + \\binom{n}{k} + \\left\\{ \\begin{array}{ll} 1 & x>0 \\\\"
                    " 0 & x \\le 0 \\end{array} \\right. + \\mathbf{B} + \\mathrm{d} + \\text{text}$$\n\nInline "
                    "$\\alpha \\beta \\gamma$ and $a \\ne b$.\n")));
    int code = -1;
    txtest::RunProgram({"pandoc", scratch.Native("pandoc.tex"), "-o", scratch.Native("pandoc.docx")}, &code);
    ASSERT_EQ(code, 0) << "pandoc is not installed or failed: setup.sh installs it";
    // The rarer structures, revisions inside math and a math font, written
    // by hand.
    const std::string r = "<m:r><m:t>x</m:t></m:r>";
    ASSERT_TRUE(MakePackage(
        scratch, "handwritten",
        "<w:p><m:oMathPara><m:oMath><m:eqArr><m:eqArrPr><m:baseJc m:val=\"center\"/><m:maxDist m:val=\"1\"/>"
        "<m:rSpRule m:val=\"3\"/><m:rSp m:val=\"6\"/></m:eqArrPr><m:e>" +
            r + "</m:e><m:e>" + r +
            "</m:e></m:eqArr></m:oMath></m:oMathPara></w:p><w:p><m:oMath><m:func><m:funcPr><m:ctrlPr><w:rPr>"
            "<w:i/></w:rPr></m:ctrlPr></m:funcPr><m:fName><m:r><m:rPr><m:sty m:val=\"p\"/></m:rPr><m:t>cos</m:t>"
            "</m:r></m:fName><m:e>" +
            r + "</m:e></m:func><m:box><m:boxPr><m:opEmu m:val=\"1\"/><m:brk m:alnAt=\"2\"/></m:boxPr><m:e>" + r +
            "</m:e></m:box><m:bar><m:barPr><m:pos m:val=\"top\"/></m:barPr><m:e>" + r +
            "</m:e></m:bar><m:sPre><m:sub>" + r + "</m:sub><m:sup>" + r + "</m:sup><m:e>" + r +
            "</m:e></m:sPre><m:r><m:rPr><m:brk/></m:rPr><m:t>+</m:t></m:r><m:r><w:ins w:id=\"1\" "
            "w:author=\"A\" w:date=\"2020-01-01T00:00:00Z\"/><m:t>y</m:t></m:r><m:r><w:del w:id=\"2\" "
            "w:author=\"B\"/><m:t>z</m:t></m:r></m:oMath></w:p>",
        "<m:mathPr><m:mathFont m:val=\"Cambria Math\"/><m:brkBin m:val=\"before\"/><m:smallFrac m:val=\"0\"/>"
        "<m:dispDef/><m:lMargin m:val=\"0\"/><m:rMargin m:val=\"0\"/><m:defJc m:val=\"centerGroup\"/>"
        "<m:wrapIndent m:val=\"1440\"/><m:intLim m:val=\"subSup\"/><m:naryLim m:val=\"undOvr\"/></m:mathPr>"));

    const std::vector<std::string> sources = {scratch.Native("pandoc.docx"), scratch.Native("handwritten.docx"),
                                              txtest::CorpusFile("poi/docx/stress007.docx"),
                                              txtest::CorpusFile("poi/docx/stress016.docx")};
    const std::string python = []
    {
        for (const char* candidate : {"python3", "/usr/bin/python3"})
        {
            int c = -1;
            txtest::RunProgram({candidate, "-c", "import lxml.etree"}, &c);
            if (c == 0) return std::string(candidate);
        }
        return std::string();
    }();
    ASSERT_FALSE(python.empty()) << "no python3 with lxml (python3-lxml): setup.sh installs it";
    std::vector<std::string> canonical = {python, kTestsDir + "/docx_canonical.py"};
    std::vector<std::string> rebuilt;
    for (size_t i = 0; i < sources.size(); ++i)
    {
        const std::string n = std::to_string(i);
        const std::string src = scratch.Native("src/" + n), out = scratch.Native("out/" + n);
        fs::create_directories(src);
        COfficeUtils oZip;
        ASSERT_EQ(oZip.ExtractToDirectory(Wide(sources[i]), Wide(src)), NSZip::ZIP_OK) << sources[i];
        const OOX::CDocx oDocx(OOX::CPartPath(Wide(src), true));
        ASSERT_NE(oDocx.m_pDocument, nullptr) << sources[i];
        ASSERT_TRUE(DocxDump::WriteWholePackage(oDocx, Wide(out))) << sources[i];
        ExpectWellFormed(out);
        for (const char* part : {"/word/document.xml", "/word/settings.xml"})
        {
            canonical.push_back(src + part);
            canonical.push_back(out + part);
        }
        rebuilt.push_back(scratch.Native("rebuilt/" + n + ".docx"));
        fs::create_directories(scratch.Native("rebuilt"));
        ASSERT_EQ(oZip.CompressFileOrDirectory(Wide(out), Wide(rebuilt.back()), true), NSZip::ZIP_OK);
    }
    // The math written back equals the source up to the listed
    // normalisations (schema order, explicit on/off values).
    const std::string compared = txtest::RunProgram(canonical, &code);
    EXPECT_EQ(code, 0) << compared;

    // Rendered by LibreOffice, the rebuilt pages equal the source's. The
    // header of stress016 holds a drawing, which the drawing model writes
    // (not this one): its pages are not compared.
    std::vector<std::string> renderSources;
    for (size_t i = 0; i < sources.size(); ++i)
    {
        const std::string copy = scratch.Native("source/" + std::to_string(i) + ".docx");
        fs::create_directories(scratch.Native("source"));
        fs::copy_file(sources[i], copy, fs::copy_options::overwrite_existing);
        renderSources.push_back(copy);
    }
    ASSERT_TRUE(Office(scratch, "pdf", scratch.Native("pdf/source"), renderSources))
        << "LibreOffice (soffice) is not installed or failed: setup.sh installs it";
    ASSERT_TRUE(Office(scratch, "pdf", scratch.Native("pdf/rebuilt"), rebuilt));
    for (size_t i = 0; i + 1 < sources.size(); ++i)
    {
        const std::string n = std::to_string(i);
        const std::vector<Page> a = Render(scratch.Native("pdf/source/" + n + ".pdf"), scratch.Native("pdf/s" + n));
        const std::vector<Page> b = Render(scratch.Native("pdf/rebuilt/" + n + ".pdf"), scratch.Native("pdf/r" + n));
        ASSERT_EQ(a.size(), b.size()) << sources[i];
        ASSERT_FALSE(a.empty()) << sources[i];
        for (size_t k = 0; k < a.size(); ++k)
        {
            ASSERT_EQ(a[k].width, b[k].width) << sources[i];
            ASSERT_EQ(a[k].height, b[k].height) << sources[i];
            size_t differing = 0;
            for (size_t p = 0; p < a[k].pixels.size(); ++p)
                if (std::abs(int((unsigned char)a[k].pixels[p]) - int((unsigned char)b[k].pixels[p])) > 48) ++differing;
            EXPECT_LE(differing * 1000, a[k].pixels.size()) << sources[i] << " page " << k + 1;
        }
    }
}

namespace
{
    // The text export, blanks collapsed (a byte-order mark left out).
    std::string OfficeText(const std::string& path)
    {
        std::string text = txtest::ReadFile(path);
        if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
        return Collapse(text);
    }

    std::string PageCount(const std::string& pdf)
    {
        int code = -1;
        const std::string info = txtest::RunProgram({"pdfinfo", pdf}, &code);
        const size_t at = info.find("Pages:");
        if (code != 0 || at == std::string::npos) return std::string();
        return Collapse(info.substr(at + 6, info.find('\n', at) - at - 6));
    }
}

TEST(DocxCorpusInOffice, RebuiltPackagesKeepTheirTextAndPageCount)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("docx_office");
    // name -> (what differs, reason)
    std::map<std::string, std::string> exceptions;
    {
        std::istringstream in(txtest::ReadFile(std::string(TX_TEST_DATA_DIR) + "/office_exceptions.txt"));
        std::string line;
        while (std::getline(in, line))
        {
            if (line.empty() || line[0] == '#') continue;
            const size_t tab = line.find('\t');
            exceptions[line.substr(0, tab)] = line.substr(tab + 1, line.find('\t', tab + 1) - tab - 1);
        }
    }
    std::vector<std::string> names, sources, rebuilt;
    for (const char* sub : {"poi/docx", "poi/docm", "poi/dotx", "pandoc/docx", "crypto/outputs"})
        for (const fs::path& file : txtest::FilesUnder(txtest::CorpusFile(sub)))
        {
            const std::string ext = file.extension().string();
            if (ext != ".docx" && ext != ".docm" && ext != ".dotx") continue;
            const std::string n = std::to_string(names.size());
            const std::string src = scratch.Native("src/" + n), out = scratch.Native("out/" + n);
            fs::create_directories(src);
            COfficeUtils oZip;
            if (oZip.ExtractToDirectory(Wide(file.string()), Wide(src)) != NSZip::ZIP_OK) continue;
            const OOX::CDocx oDocx(OOX::CPartPath(Wide(src), true));
            if (!oDocx.m_pDocument) continue;
            ASSERT_TRUE(DocxDump::WriteWholePackage(oDocx, Wide(out))) << file;
            fs::create_directories(scratch.Native("rebuilt"));
            fs::create_directories(scratch.Native("source"));
            rebuilt.push_back(scratch.Native("rebuilt/" + n + ext));
            ASSERT_EQ(oZip.CompressFileOrDirectory(Wide(out), Wide(rebuilt.back()), true), NSZip::ZIP_OK);
            sources.push_back(scratch.Native("source/" + n + ext));
            fs::copy_file(file, sources.back());
            names.push_back(std::string(sub) + "/" + file.filename().string());
        }
    ASSERT_FALSE(names.empty());
    const char* const kText = "txt:Text (encoded):UTF8";
    ASSERT_TRUE(Office(scratch, kText, scratch.Native("text/source"), sources))
        << "LibreOffice (soffice) is not installed or failed: setup.sh installs it";
    ASSERT_TRUE(Office(scratch, kText, scratch.Native("text/rebuilt"), rebuilt));
    ASSERT_TRUE(Office(scratch, "pdf", scratch.Native("pdf/source"), sources));
    ASSERT_TRUE(Office(scratch, "pdf", scratch.Native("pdf/rebuilt"), rebuilt));
    for (size_t i = 0; i < names.size(); ++i)
    {
        const std::string n = std::to_string(i);
        const std::string sourceText = scratch.Native("text/source/" + n + ".txt");
        // A source LibreOffice cannot read itself says nothing.
        if (!fs::exists(sourceText)) continue;
        const auto it = exceptions.find(names[i]);
        const std::string except = it == exceptions.end() ? std::string() : it->second;
        const std::string rebuiltText = scratch.Native("text/rebuilt/" + n + ".txt");
        if (except == "open") continue;
        ASSERT_TRUE(fs::exists(rebuiltText)) << names[i] << ": LibreOffice does not open the rebuilt package";
        if (except != "text")
        {
            EXPECT_EQ(OfficeText(rebuiltText), OfficeText(sourceText)) << names[i];
        }
        if (except != "pages")
        {
            EXPECT_EQ(PageCount(scratch.Native("pdf/rebuilt/" + n + ".pdf")),
                      PageCount(scratch.Native("pdf/source/" + n + ".pdf")))
                << names[i];
        }
    }
}
