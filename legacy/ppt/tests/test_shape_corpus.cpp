// Shapes of the public corpus: every VML shape and shape type, custom
// geometry and preset geometry in the corpus packages loads, evaluates, draws
// and (legacy definitions) is written back as custom geometry.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "legacy/ppt/shapes/CustomGeometryBuilder.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "shapes/legacy/OOXToVMLGeometry.h"
#include "shapes/legacy/PPTShape.h"
#include "shapes/legacy/PPTXShape.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace
{
    namespace fs = std::filesystem;

    struct CCounts
    {
        int vml = 0, custom = 0, preset = 0;
        std::map<std::wstring, int> presetNames;
        std::vector<std::string> faults;
    };

    void Draw(ODRAW::CBaseShape& shape)
    {
        COOXToVMLGeometry writer;
        CShapeDrawingRect rect;
        rect.Width = 400;
        rect.Height = 300;
        shape.DrawToRenderer(&writer, rect, ODRAW::CPen(), ODRAW::CBrush());
        std::wstring path;
        writer.GetPathText(path);
        if (path.find(L"nan") != std::wstring::npos) ADD_FAILURE() << "non-finite path";
    }

    void Visit(const XmlUtils::CXmlNode& node, int depth, CCounts& counts, const std::string& where)
    {
        if (depth > 200) return;
        const std::wstring name = node.GetName();
        if (name == L"v:shape" || name == L"v:shapetype")
        {
            CPPTShape shape;
            if (!shape.LoadFromVml(node))
                counts.faults.push_back(where + ": VML shape not read");
            else
            {
                (void)shape.Recalculate();
                const std::wstring xml = WriteLegacyGeometry(shape, CLegacyGeometryUnits{}, true);
                XmlUtils::CXmlNode written;
                if (!written.FromXmlString(xml)) counts.faults.push_back(where + ": written geometry not XML");
                Draw(shape);
                ++counts.vml;
            }
        }
        else if (name == L"a:custGeom")
        {
            std::wstring xml = node.GetXml();
            for (const auto& [from, to] : {std::pair<std::wstring, std::wstring>{L"<a:", L"<"}, {L"</a:", L"</"}})
                for (size_t p = xml.find(from); p != std::wstring::npos; p = xml.find(from, p + to.size()))
                    xml.replace(p, from.size(), to);
            CPPTXShape shape;
            if (!shape.LoadFromXmlText(xml))
                counts.faults.push_back(where + ": custom geometry not read");
            else
            {
                (void)shape.Recalculate();
                Draw(shape);
                ++counts.custom;
            }
        }
        else if (name == L"a:prstGeom")
        {
            const std::wstring preset = node.GetAttribute(L"prst");
            ++counts.preset;
            ++counts.presetNames[preset];
        }
        XmlUtils::CXmlNodes children;
        if (!node.GetChilds(children)) return;
        for (int i = 0; i < children.GetCount(); ++i)
            Visit(children.GetAt(i), depth + 1, counts, where);
    }
}

TEST(ShapeCorpus, EveryShapeLoadsDrawsAndWrites)
{
    TX_SKIP_WITHOUT_CORPUS();
    CCounts counts;
    int packages = 0;
    for (const fs::path& file : txtest::FilesUnder(txtest::CorpusDir()))
    {
        const std::string ext = file.extension().string();
        if (ext != ".docx" && ext != ".pptx" && ext != ".xlsx" && ext != ".pptm" && ext != ".docm" && ext != ".xlsm")
            continue;
        if (txtest::LooksDamaged(file)) continue;
        txtest::TempFolder folder("shape_corpus");
        COfficeUtils zip;
        if (zip.ExtractToDirectory(NSUnicode::Utf8ToWide(file.string()), folder.Path()) != NSZip::ZIP_OK) continue;
        ++packages;
        for (const fs::path& part : txtest::FilesUnder(folder.Native()))
        {
            const std::string e = part.extension().string();
            if (e != ".xml" && e != ".vml") continue;
            const std::string bytes = txtest::ReadFile(part.string());
            if (bytes.find("v:shape") == std::string::npos && bytes.find("custGeom") == std::string::npos &&
                bytes.find("prstGeom") == std::string::npos)
                continue;
            XmlUtils::CXmlNode root;
            if (!root.FromXmlStringA(bytes)) continue;
            Visit(root, 0, counts, file.filename().string() + "/" + part.filename().string());
        }
    }
    for (const std::string& f : counts.faults)
        ADD_FAILURE() << f;
    // Every preset name the corpus uses is one of the catalogue's.
    std::map<std::wstring, uint32_t> numbers;
    for (uint32_t n = 0; n < 400; ++n)
        if (const char* name = CPPTXShape::PresetName(n)) numbers[NSUnicode::Utf8ToWide(name)] = n;
    for (const auto& [name, count] : counts.presetNames)
    {
        // The rectangle, ellipse and line need no definition of their own.
        if (name == L"rect" || name == L"ellipse" || name == L"line") continue;
        const auto found = numbers.find(name);
        if (found == numbers.end())
        {
            ADD_FAILURE() << "unknown preset " << NSUnicode::WideToUtf8(name);
            continue;
        }
        auto shape = CPPTXShape::NewShapeForType(found->second);
        ASSERT_NE(shape, nullptr) << NSUnicode::WideToUtf8(name);
        (void)shape->Recalculate();
        Draw(*shape);
    }
    std::printf("%d packages: %d VML shapes, %d custom geometries, %d preset geometries (%zu names)\n", packages,
                counts.vml, counts.custom, counts.preset, counts.presetNames.size());
    EXPECT_GT(counts.vml, 0);
    EXPECT_GT(counts.custom, 0);
    EXPECT_GT(counts.presetNames.size(), 30u);
}
