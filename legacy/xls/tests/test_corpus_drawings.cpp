// OfficeArt drawings of the shared corpus: the drawing groups and sheet
// drawings of every workbook, and the drawing groups of Word documents read
// through the record buffer and through the Word reader's stream.
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "legacy/doc/BinaryReader.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/Process.h"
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

    // What `file` says of each file of a folder, by file name.
    std::map<std::string, std::string> FileTypes(const std::wstring& folder, const std::vector<std::wstring>& names)
    {
        std::map<std::string, std::string> types;
        if (names.empty()) return types;
        std::vector<std::wstring> args = {L"-b", L"--mime-type"};
        for (const auto& name : names)
            args.push_back(folder + L"/" + name);
        NSProcess::CRunOptions options;
        options.searchPath = true;
        options.stdoutPath = folder + L"/types.txt";
        options.timeoutMs = 60000;
        if (!NSProcess::Run(std::wstring(L"file"), args, options).Succeeded()) return types;
        std::ifstream in(std::filesystem::path(folder) / "types.txt");
        std::string line;
        for (size_t i = 0; i < names.size() && std::getline(in, line); ++i)
            types[std::string(names[i].begin(), names[i].end())] = line;
        return types;
    }
}

TEST(CorpusDrawings, WorkbookDrawingGroupsAndSheetDrawings)
{
    XLS_SKIP_WITHOUT_CORPUS();
    DrawingStats stats;
    for (const auto& file : CorpusFiles({"poi/xls", "sheetjs"}, ".xls"))
    {
        Bytes stream;
        if (ReadWorkbookStream(file, stream)) ReadDrawings(file, stream, stats);
    }
    EXPECT_GT(stats.groups.size(), 20u);
    EXPECT_GT(stats.sheetDrawings, 20u);

    const std::wstring folder = NSDirectory::CreateDirectoryWithUniqueName(L"");
    std::vector<std::wstring> names;
    std::map<std::wstring, std::string> expected;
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
            const std::wstring name = std::to_wstring(g) + L"_" + std::to_wstring(b);
            std::ofstream(std::filesystem::path(folder) / std::filesystem::path(name), std::ios::binary)
                .write(reinterpret_cast<const char*>(block->data.data()),
                       static_cast<std::streamsize>(block->data.size()));
            names.push_back(name);
            expected[name] = kind->second;
        }
    }
    const auto types = FileTypes(folder, names);
    size_t checked = 0;
    for (const auto& name : names)
    {
        const std::string key(name.begin(), name.end());
        const auto found = types.find(key);
        if (found == types.end()) continue;
        ++checked;
        const std::string& want = expected[name];
        // EMF has no MIME type of its own in `file`; its magic shows as data.
        if (want == "application/octet-stream") continue;
        EXPECT_EQ(want, found->second) << key;
    }
    EXPECT_TRUE(NSDirectory::DeleteDirectory(folder, true));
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

namespace
{
    struct TableStream
    {
        std::unique_ptr<CompoundStorage> storage;
        std::unique_ptr<StorageStream> stream;
        Bytes bytes;
        uint32_t fcDggInfo = 0;
        uint32_t lcbDggInfo = 0;
    };

    // The table stream of a Word document and the place of its drawings
    // (fcDggInfo, lcbDggInfo of the file information block).
    bool OpenDrawings(const std::filesystem::path& file, TableStream& table)
    {
        Bytes wordDocument;
        if (!ReadCompoundStream(file, {L"WordDocument"}, wordDocument) || wordDocument.size() < 0x44) return false;
        const uint16_t nFib = NSBinary::LoadU16(wordDocument.data() + 2);
        if (nFib < 105) return false;
        const bool oneTable = (NSBinary::LoadU16(wordDocument.data() + 0x0A) & 0x0200) != 0;
        size_t at = 32;
        const uint16_t csw = NSBinary::LoadU16(wordDocument.data() + at);
        at += 2 + 2 * size_t(csw);
        if (at + 2 > wordDocument.size()) return false;
        const uint16_t cslw = NSBinary::LoadU16(wordDocument.data() + at);
        at += 2 + 4 * size_t(cslw) + 2;
        at += 50 * 8;  // fcDggInfo is the 51st pair of the blob
        if (at + 8 > wordDocument.size()) return false;
        table.fcDggInfo = NSBinary::LoadU32(wordDocument.data() + at);
        table.lcbDggInfo = NSBinary::LoadU32(wordDocument.data() + at + 4);
        if (!table.lcbDggInfo) return false;
        table.storage = OpenCompoundStorage(file.wstring());
        if (!table.storage->Open(false, false)) return false;
        table.stream = OpenStorageStream(table.storage.get(), oneTable ? L"1Table" : L"0Table");
        if (table.stream->Fail()) return false;
        table.bytes.assign(static_cast<size_t>(table.stream->Size()), 0);
        table.bytes.resize(ReadStorageStream(table.stream.get(), table.bytes.data(), table.bytes.size()));
        return uint64_t(table.fcDggInfo) + 8 <= table.bytes.size();
    }

    // Offsets of every property table record inside [from, to), by a plain
    // walk over the record headers.
    void FindPropertyTables(const Bytes& b, uint64_t from, uint64_t to, std::vector<uint64_t>& out, int depth = 0)
    {
        uint64_t pos = from;
        while (pos + 8 <= to && depth < 32)
        {
            const uint16_t verInst = NSBinary::LoadU16(b.data() + pos);
            const uint16_t type = NSBinary::LoadU16(b.data() + pos + 2);
            const uint64_t end = pos + 8 + NSBinary::LoadU32(b.data() + pos + 4);
            // Each drawing after the group is preceded by one byte.
            if (type < 0xF000 && depth == 0 && pos + 9 <= to && NSBinary::LoadU16(b.data() + pos + 3) == 0xF002)
            {
                ++pos;
                continue;
            }
            if (type < 0xF000 || end > to) return;
            if (type == 0xF00B || type == 0xF122) out.push_back(pos);
            if ((verInst & 0xF) == 0xF) FindPropertyTables(b, pos + 8, end, out, depth + 1);
            pos = end;
        }
    }
}

TEST(CorpusDrawings, WordDrawingGroupsReadAlikeThroughBothReaders)
{
    XLS_SKIP_WITHOUT_CORPUS();
    size_t groups = 0, tables = 0;
    for (const auto& file : CorpusFiles({"poi/doc"}, ".doc"))
    {
        TableStream table;
        if (!OpenDrawings(file, table)) continue;
        LogCapture log;
        const uint64_t end = std::min<uint64_t>(uint64_t(table.fcDggInfo) + table.lcbDggInfo, table.bytes.size());
        const Bytes content(table.bytes.begin() + table.fcDggInfo,
                            table.bytes.begin() + static_cast<std::ptrdiff_t>(end));
        auto record = RecordOf(content);
        ODRAW::OfficeArtDggContainer group;
        group.Load(*record);
        if (group.rh.recType != 0xF000) continue;
        ++groups;
        EXPECT_FALSE(log.Contains("Wrong data parsed")) << file;

        std::vector<uint64_t> offsets;
        FindPropertyTables(table.bytes, table.fcDggInfo, end, offsets);
        for (uint64_t offset : offsets)
        {
            ++tables;
            const uint32_t length = NSBinary::LoadU32(table.bytes.data() + offset + 4);
            const Bytes recordBytes(table.bytes.begin() + static_cast<std::ptrdiff_t>(offset),
                                    table.bytes.begin() + static_cast<std::ptrdiff_t>(offset + 8 + length));
            auto fopt = std::make_shared<ODRAW::OfficeArtFOPT>();
            auto r = RecordOf(recordBytes);
            fopt->Load(*r);
            std::vector<ODRAW::OfficeArtFOPTEPtr> fromRecord;
            for (auto* list :
                 {&fopt->fopt.groupShape, &fopt->fopt.shape, &fopt->fopt.blip, &fopt->fopt.text, &fopt->fopt.geometry,
                  &fopt->fopt.geometryText, &fopt->fopt.fillStyle, &fopt->fopt.lineStyle, &fopt->fopt.shadowStyle,
                  &fopt->fopt.transform, &fopt->fopt.other})
                fromRecord.insert(fromRecord.end(), list->begin(), list->end());

            // The Word reader's procedure: entries, then complex data.
            DocFileFormat::VirtualStreamReader reader(table.stream.get(), offset + 8, 0);
            const uint16_t count = NSBinary::LoadU16(table.bytes.data() + offset) >> 4;
            std::vector<ODRAW::OfficeArtFOPTEPtr> fromStream;
            for (uint16_t i = 0; i < count; ++i)
                fromStream.push_back(ODRAW::OfficeArtFOPTE::LoadNewFromStream(&reader));
            for (const auto& entry : fromStream)
                if (entry->fComplex && entry->op > 0) entry->LoadComplexFromStream(&reader);

            ASSERT_EQ(fromStream.size(), fromRecord.size()) << file;
            std::map<uint16_t, ODRAW::OfficeArtFOPTEPtr> byId;
            for (const auto& e : fromRecord)
                byId[e->opid] = e;
            for (const auto& s : fromStream)
            {
                const auto& e = byId[s->opid];
                ASSERT_TRUE(e) << file << " property " << s->opid;
                EXPECT_EQ(e->ClassName(), s->ClassName());
                EXPECT_EQ(e->op, s->op);
                EXPECT_EQ(e->fComplex, s->fComplex);
                if (auto text = std::dynamic_pointer_cast<ODRAW::AnyString>(s))
                {
                    EXPECT_EQ(std::static_pointer_cast<ODRAW::AnyString>(e)->text, text->text) << file;
                }
                if (auto vertices = std::dynamic_pointer_cast<ODRAW::PVertices>(s))
                {
                    EXPECT_EQ(std::static_pointer_cast<ODRAW::PVertices>(e)->array.elements.size(),
                              vertices->array.elements.size())
                        << file;
                }
                if (auto segments = std::dynamic_pointer_cast<ODRAW::PSegmentInfo>(s))
                {
                    EXPECT_EQ(std::static_pointer_cast<ODRAW::PSegmentInfo>(e)->array.elements.size(),
                              segments->array.elements.size())
                        << file;
                }
                if (auto fixed = std::dynamic_pointer_cast<ODRAW::FixedPoint>(s))
                {
                    EXPECT_EQ(std::static_pointer_cast<ODRAW::FixedPoint>(e)->value, fixed->value);
                }
            }
        }
    }
    EXPECT_EQ(48u, groups);
    EXPECT_GT(tables, groups);
}
