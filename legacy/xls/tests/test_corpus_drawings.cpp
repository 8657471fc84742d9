// OfficeArt drawings of the shared corpus: the drawing groups and sheet
// drawings of every workbook. (The drawing groups of Word documents are read
// through both reader forms by the Word reader's tests.)
#include <map>
#include <set>
#include <sstream>

#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    class ParentUnion : public XLS::CompositeObject
    {
    public:
        XLS::BaseObjectPtr Clone() override { return std::make_shared<ParentUnion>(*this); }
        const std::string& ClassName() const override
        {
            static const std::string name("ParentUnion");
            return name;
        }
        int ObjectKind() const override { return 4; }
        bool ParseContent(XLS::BinProcessor&) override { return false; }
    };

    // Every shape container of a drawing, groups included.
    size_t CountShapes(const ODRAW::OfficeArtRecordPtr& record)
    {
        auto container = std::dynamic_pointer_cast<ODRAW::OfficeArtContainer>(record);
        if (!container) return 0;
        size_t n = record->rh.recType == 0xF004 ? 1 : 0;
        for (const auto& child : container->childRecords)
            n += CountShapes(child);
        return n;
    }

    struct DrawingStats
    {
        std::vector<std::shared_ptr<ODRAW::OfficeArtDggContainer>> groups;
        size_t sheetDrawings = 0;
        std::vector<std::string> shapeCountMismatches;
        std::vector<std::string> overReads;
    };

    // Reads the drawing group and each sheet's drawing the way the drawing
    // records join them.
    void ReadDrawings(const std::filesystem::path& file, const Bytes& stream, DrawingStats& stats)
    {
        LogCapture log;
        auto reader = ReaderOf(stream);
        ParentUnion parent;
        // One drawing per substream; a chart substream embedded in a sheet
        // has its own, and the sheet's drawing goes on after it.
        std::vector<std::shared_ptr<XLS::MsoDrawing>> drawings(1, std::make_shared<XLS::MsoDrawing>());
        auto finish = [&](const std::shared_ptr<XLS::MsoDrawing>& sheetDrawing)
        {
            if (!sheetDrawing->joined) return;
            auto& joined = *sheetDrawing->joined;
            joined.RewindRead();
            ODRAW::OfficeArtDgContainer drawing;
            drawing.rh.recLen = static_cast<uint32_t>(joined.DataSize());
            drawing.LoadFields(joined);
            ++stats.sheetDrawings;
            size_t shapes = 0;
            for (const auto& shape : drawing.shapes)
                shapes += CountShapes(shape);
            shapes += CountShapes(drawing.groupShape);
            if (drawing.drawingData && drawing.drawingData->csp != shapes)
                stats.shapeCountMismatches.push_back(file.filename().string() + " csp " +
                                                     std::to_string(drawing.drawingData->csp) + " shapes " +
                                                     std::to_string(shapes));
        };
        for (;;)
        {
            const uint16_t type = reader->NextRecordType();
            if (!type) break;
            if (type == 0x00EB)
            {
                XLS::MsoDrawingGroup group;
                if (group.ReadRecord(*reader, &parent, false))
                {
                    auto kept = std::static_pointer_cast<XLS::MsoDrawingGroup>(parent.elements.back());
                    stats.groups.push_back(std::make_shared<ODRAW::OfficeArtDggContainer>(kept->rgChildRec));
                    parent.elements.clear();
                }
                continue;
            }
            if (type == 0x00EC)
            {
                drawings.back()->ReadRecord(*reader, &parent, false);
                parent.elements.clear();
                continue;
            }
            auto record = reader->GetNextRecord(XLS::RecordStreamReader::kAnyType, false);
            if (!record) break;
            if (type == 0x0809) drawings.push_back(std::make_shared<XLS::MsoDrawing>());
            if (type == 0x000A && drawings.size() > 1)
            {
                finish(drawings.back());
                drawings.pop_back();
            }
            // Continue records after drawing objects and text objects carry
            // further pieces of the sheet's drawing.
            const auto& current = drawings.back();
            if (type == 0x003C && current->joined && record->DataSize() >= 8 &&
                (NSBinary::LoadU16(record->DataBytes() + 2) & 0xF000) == 0xF000)
                current->joined->AppendRecordData(record);
        }
        for (const auto& drawing : drawings)
            finish(drawing);
        if (log.Contains("Wrong data parsed")) stats.overReads.push_back(file.filename().string());
    }

    // What `file` says of each file of a folder, by file name (the setup
    // installs `file`: a test that needs it fails without it).
    std::map<std::string, std::string> FileTypes(const txtest::TempFolder& folder,
                                                 const std::vector<std::string>& names)
    {
        std::map<std::string, std::string> types;
        if (names.empty()) return types;
        std::vector<std::string> args = {"file", "-b", "--mime-type"};
        for (const auto& name : names)
            args.push_back(folder.Native(name));
        int exitCode = -1;
        std::istringstream in(txtest::RunProgram(args, &exitCode));
        EXPECT_EQ(0, exitCode) << "file did not run";
        std::string line;
        for (size_t i = 0; i < names.size() && std::getline(in, line); ++i)
            types[names[i]] = line;
        return types;
    }
}

TEST(CorpusDrawings, WorkbookDrawingGroupsAndSheetDrawings)
{
    TX_SKIP_WITHOUT_CORPUS();
    DrawingStats stats;
    for (const auto& file : CorpusFiles({"poi/xls", "sheetjs"}, ".xls"))
    {
        Bytes stream;
        if (ReadWorkbookStream(file, stream)) ReadDrawings(file, stream, stats);
    }
    EXPECT_GT(stats.groups.size(), 20u);
    EXPECT_GT(stats.sheetDrawings, 20u);

    txtest::TempFolder folder("legacy_xls");
    ASSERT_TRUE(folder.Valid());
    std::vector<std::string> names;
    std::map<std::string, std::string> expected;
    size_t blocks = 0, metafiles = 0;
    for (size_t g = 0; g < stats.groups.size(); ++g)
    {
        const auto& store = stats.groups[g]->blipStore;
        if (!store) continue;
        // The counted blocks keep their places; extra blocks are added only
        // when they hold a picture.
        EXPECT_GE(store->fileBlocks.size(), store->rh.recInstance);
        for (size_t b = 0; b < store->fileBlocks.size(); ++b)
        {
            const auto& block = store->fileBlocks[b];
            ++blocks;
            if (!block->loaded) continue;
            const std::map<uint16_t, const char*> mime = {{0xF01A, "application/octet-stream"},
                                                          {0xF01B, "image/wmf"},
                                                          {0xF01D, "image/jpeg"},
                                                          {0xF01E, "image/png"},
                                                          {0xF020, "image/tiff"}};
            const auto kind = mime.find(block->blipType);
            if (kind == mime.end()) continue;
            if (block->blipType == 0xF01A || block->blipType == 0xF01B)
            {
                ++metafiles;
                EXPECT_EQ(block->dataSize, block->data.size());
            }
            const std::string name = std::to_string(g) + "_" + std::to_string(b);
            folder.Write(std::wstring(name.begin(), name.end()),
                         std::string_view(reinterpret_cast<const char*>(block->data.data()), block->data.size()));
            names.push_back(name);
            expected[name] = kind->second;
        }
    }
    const auto types = FileTypes(folder, names);
    size_t checked = 0;
    for (const auto& name : names)
    {
        const std::string& key = name;
        const auto found = types.find(key);
        if (found == types.end()) continue;
        ++checked;
        const std::string& want = expected[name];
        // EMF has no MIME type of its own in `file`; its magic shows as data.
        if (want == "application/octet-stream") continue;
        EXPECT_EQ(want, found->second) << key;
    }
    EXPECT_GT(blocks, 50u);
    EXPECT_GT(checked, 50u);
    EXPECT_GT(metafiles, 0u);

    std::ostringstream mismatches;
    for (const auto& m : stats.shapeCountMismatches)
        mismatches << "\n  " << m;
    const std::set<std::string> allowedOverReads = {
#include "data/drawing_over_reads.def"
    };
    for (const auto& name : stats.overReads)
        EXPECT_TRUE(allowedOverReads.count(name)) << "over-read in " << name;
    const size_t allowedMismatches =
#include "data/drawing_shape_count_mismatches.def"
        ;
    EXPECT_EQ(allowedMismatches, stats.shapeCountMismatches.size()) << mismatches.str();
}
