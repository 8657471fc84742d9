// The word-processing model's speed on the shared corpus, against bare
// pugixml:
//  - open: every package of poi/docx, poi/docm, poi/dotx and pandoc/docx,
//    unpacked beforehand into a private temporary folder, opened through
//    OOX::CDocx (relationships, every part and its content read into the
//    model), against a bare pugixml parse of the files the model reads (the
//    relationships, document properties, main document, headers, footers,
//    notes, comments with their extended data, ids and people, custom XML
//    items and properties);
//    the parse of every XML file of the packages is printed as well;
//  - write: poi/docx/bug59058.docx's main document (1.35 MB) written through
//    the model (its text, saved as UTF-8) against pugixml saving its parsed
//    tree; as the model does not hold properties, tables and drawings yet,
//    pugixml also saves the tree without them (the content the model
//    writes).
// Prints medians and best rounds; the goals are within 3x for opening and 2x
// for writing.
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "converter/Startup.h"
#include "ooxml/docx/Docx.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/PartSupport.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/OfficeUtils.h"

namespace
{
    namespace fs = std::filesystem;
    using Clock = std::chrono::steady_clock;

    constexpr int kRounds = 9;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

    double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    double Best(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

    // The files of an unpacked package the model reads, by name.
    bool ModelReads(const fs::path& file, const fs::path& folder)
    {
        const std::string relative = fs::relative(file, folder).generic_string();
        const std::string name = file.filename().string();
        if (file.extension() == ".rels") return relative.find("glossary/") == std::string::npos;
        if (relative.starts_with("customXml/")) return file.extension() == ".xml";
        if (relative == "docProps/app.xml" || relative == "docProps/core.xml") return true;
        if (!relative.starts_with("word/") || relative.find('/', 5) != std::string::npos) return false;
        for (const char* prefix :
             {"document", "header", "footer", "footnotes", "endnotes", "comments", "people", "documentComments"})
            if (name.starts_with(prefix)) return true;
        return false;
    }

    // Removes the subtrees the model does not hold yet (their classes are
    // declared: properties, sections, tables, bidirectional containers,
    // math; drawings and alternate content).
    void Prune(pugi::xml_node node)
    {
        static const char* const kDropped[] = {"w:pPr",        "w:rPr",        "w:sectPr", "w:tbl",
                                               "w:bdo",        "w:dir",        "m:oMath",  "m:oMathPara",
                                               "w:background", "w:drawing",    "w:object", "mc:AlternateContent",
                                               "w:smartTagPr", "w:customXmlPr"};
        for (pugi::xml_node child = node.first_child(); child;)
        {
            pugi::xml_node next = child.next_sibling();
            bool dropped = false;
            for (const char* name : kDropped)
                if (std::strcmp(child.name(), name) == 0) dropped = true;
            if (dropped)
                node.remove_child(child);
            else
                Prune(child);
            child = next;
        }
    }

    void Report(const char* what, const std::vector<double>& model, const std::vector<double>& bare)
    {
        std::printf("%-40s model median %8.2f ms best %8.2f ms | pugixml median %8.2f ms best %8.2f ms | ratio %.2f\n",
                    what, Median(model) * 1e3, Best(model) * 1e3, Median(bare) * 1e3, Best(bare) * 1e3,
                    Median(model) / Median(bare));
    }
}

int main()
{
    NSConverter::RegisterAll();
    const std::string corpus = TX_CORPUS_DIR;
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_docx_XXXXXX";
    if (!::mkdtemp(pattern.data()))
    {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const fs::path scratch = pattern;

    // Unpacked beforehand.
    std::vector<fs::path> folders;
    for (const char* sub : {"poi/docx", "poi/docm", "poi/dotx", "pandoc/docx"})
    {
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(corpus + "/" + sub, ec))
        {
            const std::string ext = e.path().extension().string();
            if (ext != ".docx" && ext != ".docm" && ext != ".dotx") continue;
            const fs::path folder = scratch / std::to_string(folders.size());
            fs::create_directories(folder);
            COfficeUtils oZip;
            if (oZip.ExtractToDirectory(NSFile::PathFromNative(e.path().string()),
                                        NSFile::PathFromNative(folder.string())) == NSZip::ZIP_OK)
                folders.push_back(folder);
        }
    }
    std::vector<std::string> modelFiles, allFiles;
    size_t modelBytes = 0, allBytes = 0;
    for (const fs::path& folder : folders)
        for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder))
        {
            if (!e.is_regular_file()) continue;
            const std::string ext = e.path().extension().string();
            if (ext != ".xml" && ext != ".rels") continue;
            allFiles.push_back(e.path().string());
            allBytes += e.file_size();
            if (!ModelReads(e.path(), folder)) continue;
            modelFiles.push_back(e.path().string());
            modelBytes += e.file_size();
        }
    if (folders.empty())
    {
        std::fprintf(stderr, "no corpus packages under %s\n", corpus.c_str());
        return 1;
    }
    std::printf("%zu packages; the model reads %zu files (%.2f MB) of %zu XML files (%.2f MB)\n", folders.size(),
                modelFiles.size(), modelBytes / 1e6, allFiles.size(), allBytes / 1e6);

    std::vector<double> open, parseRead, parseAll;
    size_t sink = 0;
    for (int round = 0; round < kRounds; ++round)
    {
        auto t0 = Clock::now();
        for (const fs::path& folder : folders)
        {
            OOX::CDocx oDocx(OOX::CPartPath(NSFile::PathFromNative(folder.string()), true));
            sink += oDocx.m_pDocument ? oDocx.m_pDocument->m_arrItems.size() : 0;
        }
        auto t1 = Clock::now();
        for (const std::string& file : modelFiles)
        {
            pugi::xml_document doc;
            sink += doc.load_file(file.c_str()) ? 1 : 0;
        }
        auto t2 = Clock::now();
        for (const std::string& file : allFiles)
        {
            pugi::xml_document doc;
            sink += doc.load_file(file.c_str()) ? 1 : 0;
        }
        auto t3 = Clock::now();
        open.push_back(Seconds(t0, t1));
        parseRead.push_back(Seconds(t1, t2));
        parseAll.push_back(Seconds(t2, t3));
    }
    Report("open every package (files it reads)", open, parseRead);
    Report("open every package (all XML files)", open, parseAll);

    // Writing one large document.
    const fs::path big = scratch / "big";
    fs::create_directories(big);
    COfficeUtils oZip;
    if (oZip.ExtractToDirectory(NSFile::PathFromNative(corpus + "/poi/docx/bug59058.docx"),
                                NSFile::PathFromNative(big.string())) != NSZip::ZIP_OK)
    {
        std::fprintf(stderr, "bug59058.docx could not be unpacked\n");
        return 1;
    }
    const OOX::CDocx oDocx(OOX::CPartPath(NSFile::PathFromNative(big.string()), true));
    pugi::xml_document tree;
    if (!oDocx.m_pDocument || !tree.load_file((big / "word/document.xml").c_str()))
    {
        std::fprintf(stderr, "bug59058.docx has no readable document\n");
        return 1;
    }
    const std::wstring sModelOut = NSFile::PathFromNative((scratch / "model.xml").string());
    const std::string pugiOut = (scratch / "pugixml.xml").string();
    pugi::xml_document pruned;
    pruned.reset(tree);
    Prune(pruned);
    const std::string prunedOut = (scratch / "pruned.xml").string();
    std::vector<double> write, save, savePruned;
    for (int round = 0; round < kRounds; ++round)
    {
        auto t0 = Clock::now();
        if (!OOX::WritePartText(oDocx.m_pDocument->ToXmlText(), sModelOut)) return 1;
        auto t1 = Clock::now();
        if (!tree.save_file(pugiOut.c_str(), "", pugi::format_raw)) return 1;
        auto t2 = Clock::now();
        if (!pruned.save_file(prunedOut.c_str(), "", pugi::format_raw)) return 1;
        auto t3 = Clock::now();
        write.push_back(Seconds(t0, t1));
        save.push_back(Seconds(t1, t2));
        savePruned.push_back(Seconds(t2, t3));
    }
    std::printf("bug59058.docx document: %.2f MB read; the model writes %.2f MB, pugixml %.2f MB (%.2f MB without "
                "what the model does not hold yet)\n",
                fs::file_size(big / "word/document.xml") / 1e6, fs::file_size(scratch / "model.xml") / 1e6,
                fs::file_size(pugiOut) / 1e6, fs::file_size(prunedOut) / 1e6);
    Report("write bug59058.docx's document (whole)", write, save);
    Report("write bug59058.docx's document (same)", write, savePruned);

    fs::remove_all(scratch);
    return sink == 0 ? 1 : 0;
}
