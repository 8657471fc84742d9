// The document-properties parts of every corpus package, through both
// models: read, written back directly and after the presentation model's
// record into fresh objects. Every part written must pass xmllint, and a
// package holding the written parts must show in exiftool the value the
// source shows for every tag the source has, up to these known differences:
//   - the package model writes Application and AppVersion joined in one
//     Application element, and holds no HeadingPairs, TitlesOfParts or
//     DigSig (it reads only its own members);
//   - the record carries no HeadingPairs or TitlesOfParts;
//   - parts whose root is not "Properties" / "cp:coreProperties" (another
//     prefix, or none) are not read: they are left out of the comparison;
//   - neither model holds cp:contentType;
//   - packages made to break the packaging rules on purpose (POI's
//     "OPCCompliance_...FAIL" files) are left out;
//   - line ends are compared as LF (a raw CR LF reads as LF in XML, where
//     exiftool shows the CR);
//   - the presentation model writes flags as 1 and 0, which exiftool shows
//     as "Unknown (1)" and "Unknown (0)" where it shows "Yes" and "No" for
//     true and false.
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <zip.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/DocProps.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Unicode.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace
{
    // The forms of the parts a package is checked in.
    enum Variant
    {
        kSource,
        kPackageModel,       // OOX::CApp / CCore read and written
        kPresentation,       // PPTX::App / Core read and written
        kAfterRecord,        // PPTX::App / Core through the record into fresh ones
        kPackageFromRecord,  // OOX::CApp from the fresh PPTX::App; CCore from the fresh PPTX::Core
        kVariants
    };
    const char* const kVariantNames[kVariants] = {"source", "package model", "presentation model", "after the record",
                                                  "package model after the record"};

    // The part's root has the name the models read.
    bool RootIs(const std::string& xml, const char* name)
    {
        pugi::xml_document doc;
        return doc.load_buffer(xml.data(), xml.size()) && std::string(doc.document_element().name()) == name;
    }

    bool ReadEntry(zip_t* archive, const char* name, std::string& bytes)
    {
        zip_stat_t stat;
        if (zip_stat(archive, name, 0, &stat) != 0 || stat.size > (16u << 20)) return false;
        zip_file_t* file = zip_fopen(archive, name, 0);
        if (!file) return false;
        bytes.assign(static_cast<size_t>(stat.size), '\0');
        const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
        zip_fclose(file);
        return got == static_cast<zip_int64_t>(stat.size);
    }

    bool WriteZip(const std::string& path, const std::vector<std::pair<std::string, std::string>>& entries)
    {
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive) return false;
        for (const auto& [name, bytes] : entries)
        {
            zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
            if (!source || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE) < 0)
            {
                zip_source_free(source);
                zip_discard(archive);
                return false;
            }
        }
        return zip_close(archive) == 0;
    }

    template<class T>
    void ThroughRecord(const T& source, T& fresh)
    {
        NSBinPptxRW::CBinaryFileWriter writer;
        WriteEditorBinary(source, writer);
        NSBinPptxRW::CBinaryStreamReader reader;
        reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
        ReadEditorBinary(fresh, reader);
    }

    struct Package
    {
        std::string source;
        bool hasApp = false, hasCore = false;
        // Parts left out because the models do not read their root.
        int otherRoots = 0;
        std::string zips[kVariants];
        std::vector<std::string> parts;  // every part written
        std::string problem;
    };

    // Reads the source's parts and writes every variant's parts and package.
    void Prepare(Package& package, const std::string& folder)
    {
        int error = 0;
        zip_t* archive = zip_open(package.source.c_str(), ZIP_RDONLY, &error);
        if (!archive) return;
        std::string types, rels, app, core;
        package.hasApp = ReadEntry(archive, "docProps/app.xml", app);
        package.hasCore = ReadEntry(archive, "docProps/core.xml", core);
        const bool framed = ReadEntry(archive, "[Content_Types].xml", types) && ReadEntry(archive, "_rels/.rels", rels);
        zip_close(archive);
        for (auto [has, xml, root] : {std::tuple{&package.hasApp, &app, "Properties"},
                                      std::tuple{&package.hasCore, &core, "cp:coreProperties"}})
            if (*has && !RootIs(*xml, root))
            {
                *has = false;
                ++package.otherRoots;
            }
        if (!framed || (!package.hasApp && !package.hasCore))
        {
            package.hasApp = package.hasCore = false;
            return;
        }
        const std::wstring wfolder = NSUnicode::Utf8ToWide(folder);
        const std::wstring appSource = wfolder + L"/app.xml", coreSource = wfolder + L"/core.xml";
        if (package.hasApp && !txtest::WriteFile(appSource, app)) package.problem = "cannot write app.xml";
        if (package.hasCore && !txtest::WriteFile(coreSource, core)) package.problem = "cannot write core.xml";

        OOX::CApp packageApp(nullptr);
        OOX::CCore packageCore(nullptr);
        PPTX::App app1;
        PPTX::Core core1;
        PPTX::FileMap read;
        if (package.hasApp)
        {
            packageApp.ReadPart(OOX::CPartPath(appSource));
            app1.ReadPart(OOX::CPartPath(appSource), read);
        }
        if (package.hasCore)
        {
            packageCore.ReadPart(OOX::CPartPath(coreSource));
            core1.ReadPart(OOX::CPartPath(coreSource), read);
        }
        PPTX::App app2;
        PPTX::Core core2;
        ThroughRecord(app1, app2);
        ThroughRecord(core1, core2);
        OOX::CApp packageApp2(nullptr);
        packageApp2.FromPptx(app2);
        OOX::CCore packageCore2(nullptr);
        packageCore2.FromPptx(core2);

        const OOX::File* apps[kVariants] = {nullptr, &packageApp, &app1, &app2, &packageApp2};
        const OOX::File* cores[kVariants] = {nullptr, &packageCore, &core1, &core2, &packageCore2};
        for (int v = 0; v < kVariants; ++v)
        {
            std::vector<std::pair<std::string, std::string>> entries = {{"[Content_Types].xml", types},
                                                                        {"_rels/.rels", rels}};
            for (const auto& [has, part, sourceBytes, name] :
                 {std::tuple{package.hasApp, apps[v], &app, std::string("app")},
                  std::tuple{package.hasCore, cores[v], &core, std::string("core")}})
            {
                if (!has) continue;
                std::string bytes = *sourceBytes;
                if (part)
                {
                    const std::string path = folder + "/" + name + std::to_string(v) + ".xml";
                    OOX::CContentTypes types2;
                    if (!part->WritePart(OOX::CPartPath(NSUnicode::Utf8ToWide(path)), OOX::CPartPath(L"/docProps"),
                                         types2))
                    {
                        package.problem = "cannot write " + path;
                        continue;
                    }
                    package.parts.push_back(path);
                    bytes = txtest::ReadFile(path);
                }
                entries.emplace_back("docProps/" + name + ".xml", bytes);
            }
            package.zips[v] = folder + "/v" + std::to_string(v) + ".zip";
            if (!WriteZip(package.zips[v], entries)) package.problem = "cannot write " + package.zips[v];
        }
    }

    // exiftool's JSON: for each file, its tags with their values as JSON text.
    using Tags = std::map<std::string, std::string>;

    class JsonScan
    {
    public:
        explicit JsonScan(const std::string& text) : m_text(text) {}

        std::vector<Tags> Objects()
        {
            std::vector<Tags> all;
            Space();
            if (!Take('[')) return all;
            while (Space(), Peek() == '{')
            {
                all.push_back(Object());
                Space();
                Take(',');
            }
            return all;
        }

    private:
        Tags Object()
        {
            Tags tags;
            Take('{');
            while (Space(), Peek() == '"')
            {
                const size_t keyStart = m_at;
                String();
                const std::string key = m_text.substr(keyStart + 1, m_at - keyStart - 2);
                Space();
                Take(':');
                Space();
                const size_t valueStart = m_at;
                Value();
                tags[key] = m_text.substr(valueStart, m_at - valueStart);
                Space();
                Take(',');
            }
            Take('}');
            return tags;
        }

        void Value()
        {
            const char c = Peek();
            if (c == '"')
                String();
            else if (c == '[' || c == '{')
            {
                const char close = c == '[' ? ']' : '}';
                ++m_at;
                while (Space(), m_at < m_text.size() && Peek() != close)
                {
                    if (c == '{')
                    {
                        String();
                        Space();
                        Take(':');
                        Space();
                    }
                    Value();
                    Space();
                    Take(',');
                }
                Take(close);
            }
            else
                while (m_at < m_text.size() && m_text[m_at] != ',' && m_text[m_at] != '}' && m_text[m_at] != ']' &&
                       !std::isspace(static_cast<unsigned char>(m_text[m_at])))
                    ++m_at;
        }

        void String()
        {
            ++m_at;
            while (m_at < m_text.size() && m_text[m_at] != '"')
                m_at += m_text[m_at] == '\\' ? 2 : 1;
            ++m_at;
        }

        char Peek() const { return m_at < m_text.size() ? m_text[m_at] : '\0'; }
        bool Take(char c)
        {
            if (Peek() != c) return false;
            ++m_at;
            return true;
        }
        void Space()
        {
            while (m_at < m_text.size() && std::isspace(static_cast<unsigned char>(m_text[m_at])))
                ++m_at;
        }

        const std::string& m_text;
        size_t m_at = 0;
    };

    // The tags of the files, by file name (exiftool in a few parallel runs).
    std::map<std::string, Tags> ExifTags(const std::vector<std::string>& files, std::string& failure)
    {
        const size_t runs = 8;
        std::vector<std::string> outputs(runs);
        std::vector<int> codes(runs, 0);
        std::vector<std::thread> pool;
        for (size_t r = 0; r < runs; ++r)
            pool.emplace_back(
                [&, r]
                {
                    std::vector<std::string> args = {"exiftool", "-j", "-q", "-q"};
                    for (size_t i = r; i < files.size(); i += runs)
                        args.push_back(files[i]);
                    if (args.size() > 4) outputs[r] = txtest::RunProgram(args, &codes[r]);
                });
        for (std::thread& t : pool)
            t.join();
        std::map<std::string, Tags> byFile;
        for (size_t r = 0; r < runs; ++r)
        {
            if (codes[r] < 0) failure = "exiftool (libimage-exiftool-perl) did not run";
            for (Tags& tags : JsonScan(outputs[r]).Objects())
            {
                const std::string file = tags["SourceFile"];
                byFile[file.size() >= 2 ? file.substr(1, file.size() - 2) : file] = std::move(tags);
            }
        }
        return byFile;
    }

    // Tags of the file itself rather than of its properties.
    bool FileTag(const std::string& tag)
    {
        return tag.starts_with("File") || tag.starts_with("Zip") || tag == "SourceFile" || tag == "Directory" ||
               tag == "ExifToolVersion" || tag == "MIMEType" || tag == "Warning" || tag == "Error";
    }

    std::string Unquoted(const std::string& json)
    {
        return json.size() >= 2 && json.front() == '"' ? json.substr(1, json.size() - 2) : json;
    }

    // Line ends compared as LF: an XML reader turns a raw CR LF into LF,
    // where exiftool shows the CR, and exiftool also shows an escaped CR
    // ("_x000d_") as CR.
    std::string LineEndsAsLf(std::string json)
    {
        for (size_t at = json.find("\\r\\"); at != std::string::npos; at = json.find("\\r\\", at))
            if (json.compare(at + 2, 2, "\\n") == 0 || json.compare(at + 2, 2, "\\r") == 0)
                json.erase(at, 2);
            else
                at += 2;
        return json;
    }

    // The value the variant must show for the source's tag, or false when
    // the variant is not expected to keep it.
    bool Expected(int variant, const std::string& tag, const Tags& source, std::string& value)
    {
        const bool packageModel = variant == kPackageModel || variant == kPackageFromRecord;
        const bool afterRecord = variant == kAfterRecord || variant == kPackageFromRecord;
        if ((tag == "HeadingPairs" || tag == "TitlesOfParts") && (packageModel || afterRecord)) return false;
        if (tag == "ContentType") return false;
        if (packageModel && (tag == "DigSig" || tag == "PresentationFormat" || tag == "AppVersion")) return false;
        value = LineEndsAsLf(source.at(tag));
        if (packageModel && tag == "Application")
        {
            const auto version = source.find("AppVersion");
            if (version != source.end()) value = "\"" + Unquoted(value) + "/" + Unquoted(version->second) + "\"";
        }
        return true;
    }

    bool IsPackage(const std::filesystem::path& file)
    {
        const std::string name = file.filename().string();
        if (name.starts_with("OPCCompliance_") && name.find("FAIL") != std::string::npos) return false;
        const std::string ext = file.extension().string();
        for (const char* e : {".docx", ".docm", ".dotx", ".dotm", ".xlsx", ".xlsm", ".xltx", ".xltm", ".pptx", ".pptm",
                              ".potx", ".potm", ".ppsx", ".ppsm"})
            if (ext == e) return true;
        return false;
    }
}

TEST(DocPropsCorpus, BothModelsKeepEveryPropertyExiftoolShows)
{
    TX_SKIP_WITHOUT_CORPUS();
    txtest::TempFolder scratch("docprops");
    ASSERT_TRUE(scratch.Valid());

    std::vector<Package> packages;
    for (const auto& file : txtest::FilesUnder(txtest::CorpusDir()))
        if (IsPackage(file) && !txtest::LooksDamaged(file)) packages.emplace_back().source = file.string();

    std::atomic<size_t> next{0};
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < 8; ++t)
        pool.emplace_back(
            [&]
            {
                for (size_t i = next++; i < packages.size(); i = next++)
                {
                    const std::string folder = scratch.Native(std::to_string(i) + "p");
                    if (NSDirectory::CreateDirectory(NSUnicode::Utf8ToWide(folder))) Prepare(packages[i], folder);
                }
            });
    for (std::thread& t : pool)
        t.join();

    std::vector<std::string> parts, zips;
    size_t withProperties = 0, otherRoots = 0;
    for (const Package& p : packages)
    {
        otherRoots += p.otherRoots;
        EXPECT_TRUE(p.problem.empty()) << p.source << ": " << p.problem;
        if (!p.hasApp && !p.hasCore) continue;
        ++withProperties;
        parts.insert(parts.end(), p.parts.begin(), p.parts.end());
        for (const std::string& zip : p.zips)
            zips.push_back(zip);
    }
    EXPECT_GT(withProperties, 350u);

    // Every part written is well-formed (xmllint names the ones that are not).
    for (size_t from = 0; from < parts.size(); from += 500)
    {
        std::vector<std::string> args = {"xmllint", "--noout"};
        args.insert(args.end(), parts.begin() + from, parts.begin() + std::min(parts.size(), from + 500));
        int code = -1;
        (void)txtest::RunProgram(args, &code);
        EXPECT_EQ(code, 0) << "xmllint (libxml2-utils) failed on parts " << from << " and after";
    }

    std::string failure;
    const std::map<std::string, Tags> tags = ExifTags(zips, failure);
    ASSERT_TRUE(failure.empty()) << failure;
    size_t compared = 0, differences = 0;
    std::map<std::string, size_t> byTag, byPackage;
    std::ostringstream report;
    for (const Package& p : packages)
    {
        if (!p.hasApp && !p.hasCore) continue;
        const auto source = tags.find(p.zips[kSource]);
        if (source == tags.end())
        {
            ADD_FAILURE() << "exiftool did not read " << p.source;
            continue;
        }
        for (int v = kPackageModel; v < kVariants; ++v)
        {
            const auto found = tags.find(p.zips[v]);
            if (found == tags.end())
            {
                ADD_FAILURE() << "exiftool did not read the " << kVariantNames[v] << " copy of " << p.source;
                continue;
            }
            for (const auto& [tag, value] : source->second)
            {
                std::string expected;
                if (FileTag(tag) || !Expected(v, tag, source->second, expected)) continue;
                ++compared;
                const auto got = found->second.find(tag);
                std::string actual = got == found->second.end() ? std::string() : LineEndsAsLf(got->second);
                if (actual == "\"Unknown (0)\"") actual = "\"No\"";
                if (actual == "\"Unknown (1)\"") actual = "\"Yes\"";
                if (actual == expected) continue;
                ++byTag[std::string(kVariantNames[v]) + ": " + tag];
                ++byPackage[p.source];
                if (++differences <= 30)
                    report << p.source << " (" << kVariantNames[v] << "): " << tag << " is " << actual
                           << ", the source has " << expected << "\n";
            }
        }
    }
    std::cout << withProperties << " packages with document properties, " << parts.size() << " parts written, "
              << compared << " values compared; " << otherRoots << " parts with other roots left out\n";
    EXPECT_GT(compared, 10000u);
    for (const auto& [what, n] : byTag)
        report << what << ": " << n << "\n";
    for (const auto& [what, n] : byPackage)
        report << what << ": " << n << "\n";
    EXPECT_EQ(differences, 0u) << report.str();
}
