// Every OOXML package of the shared corpus: unpacked, its relationships are
// followed through the part factories; every relationship gives a part,
// outside targets stay text, and nothing outside the unpacked folder is read.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <map>

#include "package_test_support.h"
#include "tests/support/Corpus.h"
#include "ooxml/common/TaskState.h"
#include "ooxml/package/ActiveX.h"
#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/Media.h"
#include "ooxml/package/PackagePath.h"
#include "ooxml/package/VbaProject.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Xml.h"

using namespace OOX;
using namespace PackageTest;

namespace
{
    bool IsPackageName(const fs::path& p)
    {
        static const char* const kExtensions[] = {".docx", ".docm", ".dotx", ".dotm", ".xlsx", ".xlsm", ".xltx",
                                                  ".xltm", ".pptx", ".pptm", ".potx", ".potm", ".ppsx", ".ppsm"};
        std::string ext = p.extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        return std::find(std::begin(kExtensions), std::end(kExtensions), ext) != std::end(kExtensions);
    }

    struct Tally
    {
        std::map<std::string, size_t> kinds;
        size_t packages = 0;
        size_t relationships = 0;
    };

    std::string KindOf(const FilePtr& p)
    {
        File* f = p.GetPointer();
        if (dynamic_cast<HyperLink*>(f)) return "hyperlink";
        if (dynamic_cast<TestPart*>(f)) return "container";
        if (dynamic_cast<VbaProject*>(f)) return "vba";
        if (dynamic_cast<JsaProject*>(f)) return "jsa";
        if (dynamic_cast<ActiveX_xml*>(f)) return "activex";
        if (dynamic_cast<ActiveX_bin*>(f)) return "activexbin";
        if (dynamic_cast<OleObject*>(f)) return "ole";
        if (dynamic_cast<Image*>(f)) return "image";
        if (dynamic_cast<Media*>(f)) return "media";
        if (dynamic_cast<UnknowTypeFile*>(f)) return "unknown";
        return "other";
    }

    // Checks one container against the relationships it read.
    void CheckContainer(const IFileContainer& container, const CPptxRelationships& rels, const std::wstring& inside,
                        const std::string& where, Tally& tally, int depth = 0)
    {
        ASSERT_LT(depth, 40) << where;
        ASSERT_EQ(container.m_arContainer.size(), rels.m_arRelations.size()) << where;
        for (size_t i = 0; i < rels.m_arRelations.size(); ++i)
        {
            const Rels::CRelationShip& rel = *rels.m_arRelations[i];
            const FilePtr& part = container.m_arContainer[i];
            ASSERT_TRUE(part.IsSet()) << where;
            ++tally.relationships;
            ++tally.kinds[KindOf(part)];
            const std::string at = where + " -> " + NSFile::PathToNative(rel.Target().m_strFilename);
            if (rel.IsExternal())
            {
                if (const External* e = dynamic_cast<const External*>(part.GetPointer()))
                {
                    EXPECT_EQ(e->Target().m_strFilename, rel.Target().m_strFilename) << at;
                }
                else if (const Media* m = dynamic_cast<const Media*>(part.GetPointer()))
                {
                    EXPECT_TRUE(m->IsExternal()) << at;
                    EXPECT_FALSE(m->IsExist()) << at;
                    EXPECT_EQ(m->filename().m_strFilename, rel.Target().m_strFilename) << at;
                }
                else
                {
                    EXPECT_NE(dynamic_cast<const UnknowTypeFile*>(part.GetPointer()), nullptr) << at;
                }
                continue;
            }
            std::wstring path;
            if (const Media* m = dynamic_cast<const Media*>(part.GetPointer()))
                path = m->filename().m_strFilename;
            else if (const TestPart* t = dynamic_cast<const TestPart*>(part.GetPointer()))
                path = t->m_oPath.m_strFilename;
            else if (const ActiveX_xml* a = dynamic_cast<const ActiveX_xml*>(part.GetPointer()))
                path = a->m_oFilePath.m_strFilename;
            if (!path.empty())
            {
                const std::wstring canonical = CanonicalPath(path);
                if (!canonical.empty())
                {
                    EXPECT_EQ(canonical.rfind(inside, 0), 0u) << at;
                }
            }
            const IFileContainer* child = dynamic_cast<const IFileContainer*>(part.GetPointer());
            if (child && child->m_pCurRels.IsSet())
                CheckContainer(*child, *child->m_pCurRels, inside, at, tally, depth + 1);
        }
    }
}

TEST(PackageCorpus, EveryRelationshipOfEveryPackageGivesAPart)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::vector<fs::path> files;
    for (const fs::path& file : txtest::FilesUnder(txtest::CorpusDir()))
        if (IsPackageName(file)) files.push_back(file);
    ASSERT_FALSE(files.empty());

    TestPartsRegistered registered;
    ASSERT_TRUE(registered.ok);
    LogCapture quiet;
    Tally tally;
    const auto start = std::chrono::steady_clock::now();
    for (const fs::path& file : files)
    {
        txtest::TempFolder scratch;
        COfficeUtils zip;
        if (zip.ExtractToDirectory(NSFile::PathFromNative(file.string()), scratch.Path()) != 0)
            continue;  // not a valid ZIP (damaged or encrypted files)
        NSCommon::ResetTaskState();
        ++tally.packages;
        const bool spreadsheet = file.extension().string().find("xl") != std::string::npos;
        TestRoot root(spreadsheet);
        root.ReadPackageRelsAndParts(scratch.Path());

        CPptxRelationships rels;
        // Some corpus packages have no readable root relationships: then
        // there is nothing to compare, which CheckContainer handles.
        (void)rels.ReadForFile(scratch.Path() + L"/");
        CheckContainer(root, rels, CanonicalPath(scratch.Path()) + L"/", file.filename().string(), tally);

        // The root's relationships written back parse again and list every
        // child of a known kind.
        txtest::TempFolder out;
        CContentTypes types;
        EXPECT_TRUE(root.WriteRelsAndParts(CPartPath(out.Path() + L"/", true), CPartPath(), types));
        CPptxRelationships back;
        if (NSFile::CFileBinary::Exists(out.Path(L"_rels/.rels")))
        {
            ASSERT_TRUE(back.ReadRelsFile(out.Path(L"_rels/.rels"))) << file;
        }
        size_t known = 0;
        for (const std::wstring& id : root.OrderedIds())
            known += root.FindByRelationshipId(id)->PartType().IsUnknown() ? 0 : 1;
        EXPECT_EQ(back.m_arRelations.size(), known) << file;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    NSCommon::ResetTaskState();

    EXPECT_GT(tally.packages, 300u);
    EXPECT_GT(tally.kinds["container"], 1000u);
    EXPECT_GT(tally.kinds["image"], 30u);
    EXPECT_GT(tally.kinds["hyperlink"], 10u);
    EXPECT_GT(tally.kinds["vba"], 0u);
    std::string summary;
    for (const auto& [kind, count] : tally.kinds)
        summary += kind + "=" + std::to_string(count) + " ";
    std::printf("%zu packages, %zu relationships in %.1f s: %s\n", tally.packages, tally.relationships, seconds,
                summary.c_str());
}
