// The word-processing model over the shared corpus (poi/docx, poi/docm,
// poi/dotx, pandoc/docx, crypto/outputs): every package that unpacks opens
// with its main document; docx_dump prints what docx_dump.py prints from the
// raw XML; the parts the model writes (the stories, styles, numbering,
// settings, fonts and web settings) are well-formed (xmllint), come back
// unchanged when the written package is read and written again, and equal
// their sources in docx_canonical.py's form up to the rules of
// data/canonical_rules.txt;
// header and footer references, custom XML items and the comments of
// pandoc/docx/comments_warning.docx come back as a DOM parse reads them.
//
// The packages are unpacked once per test program run into a shared
// temporary folder; the outside programs run once over all of them.
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/HeaderFooter.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/sections/SectionProperty.h"
#include "ooxml/docx/tables/TableProperties.h"
#include "ooxml/docx/tests/dump/DocxDump.h"
#include "ooxml/package/CustomXml.h"
#include "ooxml/package/FileTypes.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/LimitedWrites.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <pugixml.hpp>
#include <sstream>

namespace
{
    namespace fs = std::filesystem;

    const char* const kCorpusFolders[] = {"poi/docx", "poi/docm", "poi/dotx", "pandoc/docx", "crypto/outputs"};
    // What the corpus holds: 148 packages, of which the archive reader
    // refuses 10 (fuzzer-made, encrypted, cut short, one with a bad checksum
    // in its theme and one whose document.xml is also a folder); the
    // refused one with the bad checksum holds the twelfth glossary. 136 of
    // the 138 relate both document properties parts. The written packages
    // hold 941 XML parts beside the package's own (stories, styles,
    // numbering, settings, fonts, web settings).
    constexpr size_t kPackages = 148, kUnpacked = 138, kGlossaries = 11, kStories = 344, kWrittenParts = 941,
                     kCustomXmlItems = 42, kWithProperties = 136;
    const std::string kTestsDir = std::string(TX_TEST_DATA_DIR) + "/..";

    struct Package
    {
        std::string name;    // relative to the corpus folder
        std::string folder;  // unpacked (native path); empty when it did not unpack
    };

    // What the shared stages made: the unpacked packages, their models, the
    // written packages and the packages written again from those.
    struct CorpusRun
    {
        txtest::TempFolder scratch{"docx_corpus"};
        std::vector<Package> packages;
        std::vector<std::unique_ptr<OOX::CDocx>> models;  // per package; null when it did not unpack
        bool written = false;
        std::vector<std::string> writtenFolders;  // per package; empty when nothing was written
        std::vector<std::string> againFolders;
        std::vector<std::unique_ptr<OOX::CDocx>> writtenModels;
    };

    CorpusRun* g_run = nullptr;

    std::wstring Wide(const std::string& native) { return NSFile::PathFromNative(native); }
    std::string Native(const std::wstring& path) { return NSFile::PathToNative(path); }

    bool IsWordPackage(const fs::path& file)
    {
        const std::string ext = file.extension().string();
        return ext == ".docx" || ext == ".docm" || ext == ".dotx" || ext == ".dotm";
    }

    // Unpacks every package of the corpus folders and reads it.
    void Unpack(CorpusRun& run)
    {
        int n = 0;
        for (const char* sub : kCorpusFolders)
            for (const fs::path& file : txtest::FilesUnder(txtest::CorpusFile(sub)))
            {
                if (!IsWordPackage(file)) continue;
                Package p;
                p.name = std::string(sub) + "/" + file.filename().string();
                const std::string folder = run.scratch.Native("src/" + std::to_string(++n));
                std::error_code ec;
                fs::create_directories(folder, ec);
                COfficeUtils oZip;
                if (oZip.ExtractToDirectory(Wide(file.string()), Wide(folder)) == NSZip::ZIP_OK) p.folder = folder;
                run.models.push_back(
                    p.folder.empty() ? nullptr : std::make_unique<OOX::CDocx>(OOX::CPartPath(Wide(folder), true)));
                run.packages.push_back(std::move(p));
            }
    }

    // Writes every model's document with its parts, reads the written
    // package and writes it again.
    void WriteAll(CorpusRun& run)
    {
        if (run.written) return;
        run.written = true;
        for (size_t i = 0; i < run.models.size(); ++i)
        {
            std::string written, again;
            std::unique_ptr<OOX::CDocx> pWritten;
            if (run.models[i] && run.models[i]->m_pDocument)
            {
                written = run.scratch.Native("written/" + std::to_string(i));
                EXPECT_TRUE(DocxDump::WritePackage(*run.models[i], Wide(written))) << run.packages[i].name;
                pWritten = std::make_unique<OOX::CDocx>(OOX::CPartPath(Wide(written), true));
                again = run.scratch.Native("again/" + std::to_string(i));
                EXPECT_TRUE(pWritten->m_pDocument && DocxDump::WritePackage(*pWritten, Wide(again)))
                    << run.packages[i].name;
            }
            run.writtenFolders.push_back(written);
            run.againFolders.push_back(again);
            run.writtenModels.push_back(std::move(pWritten));
        }
    }

    // python3 with lxml: the first of the candidates that imports it.
    std::string PythonWithLxml()
    {
        for (const char* candidate : {"python3", "/usr/bin/python3"})
        {
            int code = -1;
            txtest::RunProgram({candidate, "-c", "import lxml.etree"}, &code);
            if (code == 0) return candidate;
        }
        ADD_FAILURE() << "no python3 with lxml (python3-lxml): setup.sh installs it";
        return std::string();
    }

    // The dump's text per package ("PACKAGE|<folder>" starts each one).
    std::map<std::string, std::string> SplitDump(const std::string& out)
    {
        std::map<std::string, std::string> result;
        std::istringstream in(out);
        std::string line, current;
        while (std::getline(in, line))
        {
            if (line.starts_with("PACKAGE|"))
            {
                current = line.substr(8);
                result[current];
                continue;
            }
            result[current] += line + "\n";
        }
        return result;
    }

    // The parts written as stories, by what pairs them with the parts they
    // were read from: the main document, headers and footers by their names
    // (kept on writing), notes. WrittenParts adds the other parts.
    std::map<std::wstring, std::wstring> StoryPaths(const OOX::CDocx& oDocx)
    {
        std::map<std::wstring, std::wstring> paths;
        if (!oDocx.m_pDocument) return paths;
        paths[L"document"] = oDocx.m_pDocument->m_oReadPath.m_strFilename;
        for (const OOX::FilePtr& pFile : oDocx.m_pDocument->m_arContainer)
            if (const auto* pPart = dynamic_cast<const OOX::CHdrFtr*>(pFile.GetPointer()))
                paths[pPart->m_oReadPath.GetFilename()] = pPart->m_oReadPath.m_strFilename;
        if (oDocx.m_pFootnotes) paths[L"footnotes"] = oDocx.m_pFootnotes->m_oReadPath.m_strFilename;
        if (oDocx.m_pEndnotes) paths[L"endnotes"] = oDocx.m_pEndnotes->m_oReadPath.m_strFilename;
        return paths;
    }

    // The XML parts written beside the main document and the source parts of
    // the same names (the part names are kept on writing), the main document
    // first.
    std::vector<std::pair<std::string, std::string>> WrittenParts(const OOX::CDocx& oSource, const OOX::CDocx& oWritten)
    {
        std::vector<std::pair<std::string, std::string>> pairs;
        if (!oSource.m_pDocument || !oWritten.m_pDocument) return pairs;
        const fs::path source = Native(oSource.m_pDocument->m_oReadPath.m_strFilename);
        const fs::path written = Native(oWritten.m_pDocument->m_oReadPath.m_strFilename);
        pairs.emplace_back(source.string(), written.string());
        std::vector<std::string> names;
        for (const fs::directory_entry& e : fs::directory_iterator(written.parent_path()))
            if (e.is_regular_file() && e.path().extension() == ".xml" && e.path() != written)
                names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        for (const std::string& name : names)
            if (fs::is_regular_file(source.parent_path() / name))
                pairs.emplace_back((source.parent_path() / name).string(), (written.parent_path() / name).string());
        return pairs;
    }

    // The custom XML items the main document relates, in container order.
    std::vector<const OOX::CCustomXML*> CustomXmlItems(const OOX::CDocx& oDocx)
    {
        std::vector<const OOX::CCustomXML*> items;
        if (!oDocx.m_pDocument) return items;
        for (const OOX::FilePtr& pFile : oDocx.m_pDocument->m_arContainer)
            if (const auto* pItem = dynamic_cast<const OOX::CCustomXML*>(pFile.GetPointer())) items.push_back(pItem);
        return items;
    }

    std::string LocalName(const char* name)
    {
        const char* colon = std::strchr(name, ':');
        return colon ? colon + 1 : name;
    }

    // The relationship targets of a type in a relationships file, by id.
    std::map<std::string, std::string> Targets(const std::string& relsPath, const std::string& typeSuffix)
    {
        std::map<std::string, std::string> result;
        pugi::xml_document doc;
        if (!doc.load_file(relsPath.c_str())) return result;
        for (pugi::xml_node rel : doc.document_element().children())
        {
            const std::string type = rel.attribute("Type").value();
            if (type.size() >= typeSuffix.size() && type.ends_with(typeSuffix))
                result[rel.attribute("Id").value()] = rel.attribute("Target").value();
        }
        return result;
    }

    std::string RelsOf(const std::string& partPath)
    {
        const fs::path p(partPath);
        return (p.parent_path() / "_rels" / (p.filename().string() + ".rels")).string();
    }

    class DocxCorpus : public ::testing::Test
    {
    protected:
        static void SetUpTestSuite()
        {
            if (!txtest::HaveCorpus() || g_run) return;
            g_run = new CorpusRun;
            Unpack(*g_run);
        }
        static void TearDownTestSuite()
        {
            delete g_run;
            g_run = nullptr;
        }
        void SetUp() override
        {
            TX_SKIP_WITHOUT_CORPUS();
            ASSERT_NE(g_run, nullptr);
            ASSERT_TRUE(g_run->scratch.Valid());
        }
        CorpusRun& Run() { return *g_run; }
    };
}

TEST_F(DocxCorpus, EveryPackageThatUnpacksOpensWithItsDocument)
{
    const std::wstring sMacro = OOX::FileTypes::DocumentMacro.m_sContentType;
    const std::wstring sPlain = OOX::FileTypes::Document.m_sContentType;
    size_t nOpened = 0, nGlossaries = 0, nWithProperties = 0;
    for (size_t i = 0; i < Run().packages.size(); ++i)
    {
        const Package& p = Run().packages[i];
        if (p.folder.empty())
        {
            // Damaged, encrypted or cut short: bad input, not a package.
            const std::string file = fs::path(p.name).filename().string();
            EXPECT_TRUE(txtest::LooksDamaged(p.name) || file.find("password") != std::string::npos ||
                        file.find("truncated") != std::string::npos || file.find("FAIL") != std::string::npos)
                << p.name << " did not unpack";
            continue;
        }
        const OOX::CDocx& oDocx = *Run().models[i];
        ASSERT_NE(oDocx.m_pDocument, nullptr) << p.name;
        ++nOpened;
        // The document properties the package relates register with the root.
        const std::string packageRels = p.folder + "/_rels/.rels";
        const bool bApp = !Targets(packageRels, "/extended-properties").empty();
        const bool bCore = !Targets(packageRels, "/core-properties").empty();
        EXPECT_EQ(oDocx.m_pApp != nullptr, bApp) << p.name;
        EXPECT_EQ(oDocx.m_pCore != nullptr, bCore) << p.name;
        if (oDocx.m_pApp && oDocx.m_pCore) ++nWithProperties;
        const bool bMacro = p.name == "poi/docm/45690.docm" || p.name == "poi/docm/SimpleMacro.docm";
        EXPECT_EQ(oDocx.m_pDocument->PartType().m_sContentType, bMacro ? sMacro : sPlain) << p.name;
        // The glossary stays an unread placeholder.
        const std::string rels = RelsOf(Native(oDocx.m_pDocument->m_oReadPath.m_strFilename));
        for (const auto& [id, target] : Targets(rels, "/glossaryDocument"))
        {
            const OOX::FilePtr pFile = oDocx.m_pDocument->FindByRelationshipId(Wide(id));
            EXPECT_NE(dynamic_cast<const OOX::UnknowTypeFile*>(pFile.GetPointer()), nullptr) << p.name << " " << id;
            ++nGlossaries;
        }
    }
    EXPECT_EQ(Run().packages.size(), kPackages);
    EXPECT_EQ(nOpened, kUnpacked);
    EXPECT_EQ(nWithProperties, kWithProperties);
    EXPECT_EQ(nGlossaries, kGlossaries);
}

TEST_F(DocxCorpus, DumpAgreesWithTheRawXml)
{
    const std::string python = PythonWithLxml();
    ASSERT_FALSE(python.empty());
    std::vector<std::string> dumpArgs = {TX_DOCX_DUMP};
    std::vector<std::string> scriptArgs = {python, kTestsDir + "/docx_dump.py"};
    for (const Package& p : Run().packages)
        if (!p.folder.empty())
        {
            dumpArgs.push_back(p.folder);
            scriptArgs.push_back(p.folder);
        }
    int dumpCode = -1, scriptCode = -1;
    const std::map<std::string, std::string> model = SplitDump(txtest::RunProgram(dumpArgs, &dumpCode));
    const std::map<std::string, std::string> raw = SplitDump(txtest::RunProgram(scriptArgs, &scriptCode));
    EXPECT_EQ(dumpCode, 0);
    ASSERT_EQ(scriptCode, 0);
    ASSERT_EQ(model.size(), raw.size());
    for (const Package& p : Run().packages)
    {
        if (p.folder.empty()) continue;
        const auto itModel = model.find(p.folder);
        const auto itRaw = raw.find(p.folder);
        ASSERT_TRUE(itModel != model.end() && itRaw != raw.end()) << p.name;
        EXPECT_EQ(itModel->second, itRaw->second) << p.name;
        EXPECT_NE(itModel->second.find("STORY|body"), std::string::npos) << p.name;
    }
}

TEST_F(DocxCorpus, CommentsExtendedEntriesAndPeopleOfCommentsWarning)
{
    size_t i = 0;
    while (i < Run().packages.size() && Run().packages[i].name != "pandoc/docx/comments_warning.docx")
        ++i;
    ASSERT_LT(i, Run().packages.size());
    const std::string python = PythonWithLxml();
    ASSERT_FALSE(python.empty());
    int code = -1;
    const std::string raw = txtest::RunProgram({python, kTestsDir + "/docx_dump.py", Run().packages[i].folder}, &code);
    ASSERT_EQ(code, 0);
    const std::string model =
        "PACKAGE|" + Run().packages[i].folder + "\n" +
        DocxDump::DumpPackage(*Run().models[i],
                              DocxDump::ReadExcludedList(Wide(std::string(TX_TEST_DATA_DIR) + "/dump_excluded.txt")));
    EXPECT_EQ(model, raw);
    for (const char* line : {"\nCOMMENT|", "\nCOMMENTEX|", "\nPERSON|"})
        EXPECT_NE(model.find(line), std::string::npos) << line;
}

TEST_F(DocxCorpus, WrittenPartsAreWellFormedAndWriteAgainUnchanged)
{
    WriteAll(Run());
    std::vector<std::string> xmllint = {"xmllint", "--noout"};
    size_t nPackages = 0;
    for (size_t i = 0; i < Run().packages.size(); ++i)
    {
        const std::string& written = Run().writtenFolders[i];
        if (written.empty()) continue;
        ++nPackages;
        const std::vector<std::string> files = txtest::ListTree(written);
        EXPECT_EQ(files, txtest::ListTree(Run().againFolders[i])) << Run().packages[i].name;
        for (const std::string& file : files)
        {
            const std::string path = written + "/" + file;
            if (!fs::is_regular_file(path)) continue;
            EXPECT_EQ(txtest::ReadFile(path), txtest::ReadFile(Run().againFolders[i] + "/" + file))
                << Run().packages[i].name << " " << file;
            if (file.ends_with(".xml") || file.ends_with(".rels")) xmllint.push_back(path);
        }
    }
    EXPECT_EQ(nPackages, kUnpacked);
    int code = -1;
    txtest::RunProgram(xmllint, &code);
    ASSERT_NE(code, -1) << "xmllint (libxml2-utils) is not installed: setup.sh installs it";
    if (code != 0)
        for (size_t k = 2; k < xmllint.size(); ++k)
        {
            txtest::RunProgram({"xmllint", "--noout", xmllint[k]}, &code);
            EXPECT_EQ(code, 0) << xmllint[k] << " is not well-formed";
        }
}

TEST_F(DocxCorpus, WrittenPartsEqualTheirSourcesCanonically)
{
    WriteAll(Run());
    const std::string python = PythonWithLxml();
    ASSERT_FALSE(python.empty());
    std::vector<std::string> args = {python, kTestsDir + "/docx_canonical.py"};
    size_t nPairs = 0, nStories = 0;
    for (size_t i = 0; i < Run().packages.size(); ++i)
    {
        if (!Run().writtenModels[i]) continue;
        // Every story has its written counterpart.
        const std::map<std::wstring, std::wstring> sources = StoryPaths(*Run().models[i]);
        const std::map<std::wstring, std::wstring> written = StoryPaths(*Run().writtenModels[i]);
        ASSERT_EQ(sources.size(), written.size()) << Run().packages[i].name;
        for (const auto& [key, source] : sources)
            ASSERT_TRUE(written.count(key)) << Run().packages[i].name << " " << Native(key);
        nStories += sources.size();
        for (const auto& [source, part] : WrittenParts(*Run().models[i], *Run().writtenModels[i]))
        {
            args.push_back(source);
            args.push_back(part);
            ++nPairs;
        }
    }
    EXPECT_EQ(nStories, kStories);
    EXPECT_EQ(nPairs, kWrittenParts);
    int code = -1;
    const std::string out = txtest::RunProgram(args, &code);
    std::istringstream in(out);
    std::string line;
    size_t nSame = 0;
    while (std::getline(in, line))
    {
        if (line.starts_with("SAME "))
            ++nSame;
        else
            ADD_FAILURE() << line;
    }
    EXPECT_EQ(code, 0);
    EXPECT_EQ(nSame, nPairs);
}

TEST_F(DocxCorpus, HeaderAndFooterReferencesFindTheirParts)
{
    size_t nReferences = 0;
    for (size_t i = 0; i < Run().packages.size(); ++i)
    {
        if (!Run().models[i]) continue;
        const OOX::CDocx& oDocx = *Run().models[i];
        pugi::xml_document doc;
        if (!doc.load_file(Native(oDocx.m_pDocument->m_oReadPath.m_strFilename).c_str())) continue;
        struct Walker : pugi::xml_tree_walker
        {
            const OOX::CDocx* docx;
            const std::string* name;
            size_t* count;
            bool for_each(pugi::xml_node& node) override
            {
                if (node.type() != pugi::node_element) return true;
                const std::string local = LocalName(node.name());
                if (local != "headerReference" && local != "footerReference") return true;
                const std::string id = node.attribute("r:id").value();
                const OOX::File* pFile = docx->FindHeaderFooter(OOX::RId(Wide(id)));
                const auto* pPart = dynamic_cast<const OOX::CHdrFtr*>(pFile);
                EXPECT_NE(pPart, nullptr) << *name << " " << id;
                if (pPart)
                {
                    EXPECT_EQ(pPart->m_eKind, local == "headerReference" ? OOX::et_w_hdr : OOX::et_w_ftr);
                }
                ++*count;
                return true;
            }
        } walker;
        walker.docx = &oDocx;
        walker.name = &Run().packages[i].name;
        walker.count = &nReferences;
        doc.traverse(walker);
    }
    EXPECT_GT(nReferences, 100u);
}

TEST_F(DocxCorpus, CustomXmlItemsComeBackByteIdentical)
{
    WriteAll(Run());
    size_t nItems = 0;
    for (size_t i = 0; i < Run().packages.size(); ++i)
    {
        if (!Run().models[i]) continue;
        const std::string& name = Run().packages[i].name;
        const std::vector<const OOX::CCustomXML*> items = CustomXmlItems(*Run().models[i]);
        // The written items by their names (kept on writing).
        std::map<std::wstring, const OOX::CCustomXML*> written;
        if (Run().writtenModels[i])
            for (const OOX::CCustomXML* pItem : CustomXmlItems(*Run().writtenModels[i]))
                written[pItem->m_oReadPath.GetFilename()] = pItem;
        ASSERT_EQ(items.size(), written.size()) << name;
        for (const OOX::CCustomXML* pItem : items)
        {
            const auto it = written.find(pItem->m_oReadPath.GetFilename());
            ASSERT_TRUE(it != written.end()) << name;
            const std::string source = Native(pItem->m_oReadPath.m_strFilename);
            EXPECT_EQ(pItem->itemBytes, txtest::ReadFile(source)) << source;
            EXPECT_EQ(txtest::ReadFile(Native(it->second->m_oReadPath.m_strFilename)), pItem->itemBytes) << source;
            // The first schema reference as a DOM parse of the properties
            // reads it.
            std::string uri;
            for (const auto& [id, target] : Targets(RelsOf(source), "/customXmlProps"))
            {
                pugi::xml_document doc;
                if (!uri.empty() || !doc.load_file((fs::path(source).parent_path() / target).c_str())) continue;
                for (pugi::xml_node ref : doc.document_element().children())
                    if (LocalName(ref.name()) == "schemaRefs")
                        for (pugi::xml_node one : ref.children())
                            for (pugi::xml_attribute a : one.attributes())
                                if (uri.empty() && LocalName(a.name()) == "uri") uri = a.value();
            }
            EXPECT_EQ(NSUnicode::WideToUtf8(pItem->FirstSchemaReference()), uri) << source;
            EXPECT_EQ(it->second->FirstSchemaReference(), pItem->FirstSchemaReference()) << source;
            ++nItems;
        }
    }
    EXPECT_EQ(nItems, kCustomXmlItems);
}

namespace
{
    // The property sets whose two readers (streaming and DOM) are compared.
    template<class T>
    std::wstring ReadBothWays(const std::wstring& sXml, std::wstring& sFromNode)
    {
        XmlUtils::CXmlNode oNode;
        sFromNode = oNode.FromXmlString(sXml) ? T(oNode).ToXmlText() : std::wstring(L"(not XML)");
        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromString(sXml) || !oReader.ReadNextNode()) return L"(not XML)";
        return T(oReader).ToXmlText();
    }
}

namespace
{
    // Where the two readers differ by design: of two children of one name
    // (at any depth) the streaming reader keeps the last, the DOM reader the
    // first; a width with a unit or a percentage sets the width's type in
    // the streaming reader only, and the DOM reader reads no unit.
    bool DiffersByDesign(const pugi::xml_node& node)
    {
        for (const pugi::xpath_node& d : node.select_nodes("descendant-or-self::*"))
        {
            std::set<std::string> names;
            for (const pugi::xml_node& c : d.node().children())
                if (c.type() == pugi::node_element && !names.insert(c.name()).second) return true;
            const std::string width = d.node().attribute("w:w").value();
            if (!width.empty() && width.find_first_not_of("0123456789-") != std::string::npos) return true;
        }
        return false;
    }
}

TEST_F(DocxCorpus, BothReadersOfThePropertySetsAgree)
{
    // Sets where the readers differ by design are left out (see
    // DiffersByDesign).
    struct Kind
    {
        const char* name;
        std::wstring (*read)(const std::wstring&, std::wstring&);
    };
    const Kind kinds[] = {
        {"w:rPr", &ReadBothWays<OOX::Logic::CRunProperty>},
        {"w:pPr", &ReadBothWays<OOX::Logic::CParagraphProperty>},
        {"w:sectPr", &ReadBothWays<OOX::Logic::CSectionProperty>},
        {"w:tblPr", &ReadBothWays<OOX::Logic::CTableProperty>},
        {"w:trPr", &ReadBothWays<OOX::Logic::CTableRowProperties>},
        {"w:tcPr", &ReadBothWays<OOX::Logic::CTableCellProperties>},
    };
    std::map<std::string, size_t> compared;
    for (const Package& p : Run().packages)
    {
        if (p.folder.empty()) continue;
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(p.folder + "/word", ec))
        {
            if (e.path().extension() != ".xml") continue;
            pugi::xml_document doc;
            if (!doc.load_file(e.path().c_str(), pugi::parse_default | pugi::parse_ws_pcdata)) continue;
            for (const Kind& kind : kinds)
                for (const pugi::xpath_node& n : doc.select_nodes((std::string("//") + kind.name).c_str()))
                {
                    if (DiffersByDesign(n.node())) continue;
                    std::ostringstream text;
                    n.node().print(text, "", pugi::format_raw);
                    const std::wstring sXml = NSUnicode::Utf8ToWide(text.str());
                    std::wstring sFromNode;
                    const std::wstring sFromStream = kind.read(sXml, sFromNode);
                    ++compared[kind.name];
                    if (sFromStream != sFromNode)
                    {
                        ADD_FAILURE() << p.name << " " << e.path().filename() << " " << kind.name << "\n  "
                                      << text.str() << "\n  stream: " << NSUnicode::WideToUtf8(sFromStream)
                                      << "\n  DOM:    " << NSUnicode::WideToUtf8(sFromNode);
                        return;
                    }
                }
        }
    }
    // Every kind met at least once (the comparison is not vacuous).
    for (const Kind& kind : kinds)
        EXPECT_TRUE(compared.count(kind.name)) << kind.name;
}
