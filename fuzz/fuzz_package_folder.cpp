// Fuzzes the package layer on an unpacked package built from the input: the
// input is cut at "\n@@@\n" into the texts of a fixed set of package files
// (content types, relationships of the package and of parts, part files,
// media, controls, macros). Reads the content types, the relationships files
// and the whole part graph through the factories (a generic container part
// stands for the kinds built elsewhere, so relationship chains and cycles are
// followed), then writes the package's relationships and content types back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "ooxml/common/TaskState.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/Document.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/package/FileFactory.h"
#include "ooxml/package/Rels.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Unicode.h"

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{

    const char* const kFiles[] = {
        "[Content_Types].xml",
        "_rels/.rels",
        "word/document.xml",
        "word/_rels/document.xml.rels",
        "word/styles.xml",
        "word/_rels/styles.xml.rels",
        "word/media/image1.png",
        "word/activeX/activeX1.xml",
        "word/activeX/_rels/activeX1.xml.rels",
        "word/activeX/activeX1.bin",
        "word/vbaProject.bin",
        "xl/_rels/workbook.xml.rels",
    };

    class Root : public OOX::Document, public OOX::IFileContainer
    {
    public:
        explicit Root(bool spreadsheet) : OOX::IFileContainer(this) { m_bSpreadsheets = spreadsheet; }
    };

    // A part of a kind whose model is built elsewhere: reads its relationships
    // and children.
    class GenericPart : public OOX::File, public OOX::IFileContainer
    {
    public:
        explicit GenericPart(const OOX::CPartCreateArgs& a)
            : OOX::File(a.pDocument), OOX::IFileContainer(a.pDocument), m_oPath(a.oPath),
              m_sType(a.pRelation ? a.pRelation->Type() : std::wstring())
        {
            ReadRelsAndParts(a.sRootPath, a.oPath.m_strFilename);
        }
        void ReadPart(const OOX::CPartPath&) override {}
        bool WritePart(const OOX::CPartPath& path, const OOX::CPartPath& folder,
                       OOX::CContentTypes& types) const override
        {
            return WriteRelsAndParts(path, folder, types);
        }
        OOX::PartTypeEntry PartType() const override
        {
            return OOX::PartTypeEntry(L"", m_oPath.GetFilename(), L"", m_sType);
        }
        OOX::CPartPath PartFolder() const override { return OOX::CPartPath(); }
        OOX::CPartPath PartFileName() const override { return OOX::CPartPath(m_oPath.GetFilename(), true); }

        static OOX::FilePtr Create(const OOX::CPartCreateArgs& a) { return OOX::FilePtr(new GenericPart(a)); }

        OOX::CPartPath m_oPath;
        std::wstring m_sType;
    };

    std::string g_root;

    void RemoveRoot()
    {
        if (!g_root.empty()) (void)NSDirectory::DeleteDirectory(NSUnicode::Utf8ToWide(g_root));
    }

    void Setup()
    {
        const char* tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/fuzz_pkg_XXXXXX";
        if (!::mkdtemp(pattern.data())) std::abort();
        g_root = pattern;
        std::atexit(RemoveRoot);
        OOX::RegisterPackageTaskState();
        for (const wchar_t* tail : {L"/officeDocument", L"/styles", L"/header", L"/footer", L"/worksheet", L"/drawing",
                                    L"/chart", L"/comments", L"/theme", L"/settings", L"/footnotes", L"/numbering"})
        {
            OOX::SetPartCreator(OOX::EPartFactory::General, tail, &GenericPart::Create);
            OOX::SetPartCreator(OOX::EPartFactory::Spreadsheet, tail, &GenericPart::Create);
        }
    }

    bool WriteFile(const std::string& path, std::string_view bytes)
    {
        const size_t slash = path.rfind('/');
        (void)NSDirectory::CreateDirectories(NSUnicode::Utf8ToWide(path.substr(0, slash)));
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) return false;
        bool ok = true;
        while (!bytes.empty())
        {
            const ssize_t n = ::write(fd, bytes.data(), bytes.size());
            if (n <= 0)
            {
                ok = false;
                break;
            }
            bytes.remove_prefix(static_cast<size_t>(n));
        }
        return ::close(fd) == 0 && ok;
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool once = (Setup(), true);
    (void)once;
    if (size > (1u << 20)) return 0;
    NSCommon::ResetTaskState();

    const std::string pkg = g_root + "/pkg";
    const std::string out = g_root + "/out";
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    bool spreadsheet = false;
    for (const char* name : kFiles)
    {
        const size_t cut = rest.find("\n@@@\n");
        const std::string_view part = rest.substr(0, cut);
        if (std::string_view(name) == "_rels/.rels") spreadsheet = part.find("xl/") != std::string_view::npos;
        if (!WriteFile(pkg + "/" + name, part)) std::abort();
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 5);
    }
    const std::wstring folder = NSUnicode::Utf8ToWide(pkg);

    {
        OOX::CContentTypes types;
        std::wstring error;
        if (types.Read(folder, &error)) g_sink += types.ToXmlText().size();
        g_sink += error.size();
    }
    {
        OOX::CPptxRelationships rels;
        (void)rels.ReadRelsFile(folder + L"/_rels/.rels");
        (void)rels.ReadForFile(folder + L"/word/document.xml");
        g_sink += rels.ToXmlText().size() + (rels.Find(L"rId1") ? 1 : 0) + rels.m_arRelations.size();
    }
    {
        Root root(spreadsheet);
        root.ReadPackageRelsAndParts(folder);
        g_sink += root.OrderedIds().size() + root.FindByRelationshipId(L"rId1")->PartType().m_sContentType.size();
        const std::wstring outFolder = NSUnicode::Utf8ToWide(out);
        (void)NSDirectory::CreateDirectories(outFolder);
        OOX::CContentTypes types;
        (void)root.WriteRelsAndParts(OOX::CPartPath(outFolder + L"/", true), OOX::CPartPath(), types);
        (void)types.Write(outFolder);
        (void)NSDirectory::DeleteDirectory(outFolder);
    }
    (void)NSDirectory::DeleteDirectory(folder);
    NSCommon::ResetTaskState();
    return 0;
}
