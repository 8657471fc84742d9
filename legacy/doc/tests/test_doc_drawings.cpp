// The OfficeArt drawing groups of the corpus's Word documents, read through
// the shared record buffer (as the workbook reader reads them) and through
// the Word reader's stream: both forms give the same property tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/drawing/OfficeArtRecords.h"
#include "legacy/xls/CFRecord.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/ReaderLog.h"
#include "legacy/xls/drawing/OfficeArtFOPT.h"
#include "legacy/xls/drawing/OfficeArtRecord.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/compound/CompoundStorage.h"
#include "tests/support/Corpus.h"

namespace
{
    using Bytes = std::vector<uint8_t>;

    // A record buffer holding the bytes, read from offset 0.
    std::shared_ptr<XLS::CFRecord> RecordOf(const Bytes& data)
    {
        auto record =
            std::make_shared<XLS::CFRecord>(0, std::make_shared<XLS::GlobalWorkbookInfo>(uint16_t(1252), nullptr));
        record->AppendRawData(data.data(), data.size());
        return record;
    }

    // Whether the shared readers reported a structure read past its end
    // while it lives.
    class OverReadWatch
    {
    public:
        OverReadWatch() { XLS::SetReaderLogSink(&OverReadWatch::Sink, this); }
        ~OverReadWatch() { XLS::SetReaderLogSink(nullptr); }
        OverReadWatch(const OverReadWatch&) = delete;
        OverReadWatch& operator=(const OverReadWatch&) = delete;
        bool Seen() const { return m_seen; }

    private:
        static void Sink(std::string_view text, void* user)
        {
            if (text.find("Wrong data parsed") != std::string_view::npos)
                static_cast<OverReadWatch*>(user)->m_seen = true;
        }
        bool m_seen = false;
    };

    // The whole content of the first of the named streams a compound file
    // has; false when it has none of them.
    bool ReadCompoundStream(const std::filesystem::path& file, const std::vector<std::wstring>& names, Bytes& out)
    {
        auto storage = OpenCompoundStorage(file.wstring());
        if (!storage->Open(false, false)) return false;
        for (const std::wstring& name : names)
        {
            auto stream = OpenStorageStream(storage.get(), name);
            if (stream->Fail()) continue;
            out.assign(static_cast<size_t>(stream->Size()), 0);
            const uint64_t got = out.empty() ? 0 : ReadStorageStream(stream.get(), out.data(), out.size());
            out.resize(static_cast<size_t>(got));
            return true;
        }
        return false;
    }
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

TEST(DocDrawings, CorpusDrawingGroupsReadAlikeThroughBothReaderForms)
{
    TX_SKIP_WITHOUT_CORPUS();
    size_t groups = 0, tables = 0;
    for (const auto& file : txtest::FilesUnder(txtest::CorpusFile("poi/doc")))
    {
        if (file.extension() != ".doc") continue;
        TableStream table;
        if (!OpenDrawings(file, table)) continue;
        OverReadWatch log;
        const uint64_t end = std::min<uint64_t>(uint64_t(table.fcDggInfo) + table.lcbDggInfo, table.bytes.size());
        const Bytes content(table.bytes.begin() + table.fcDggInfo,
                            table.bytes.begin() + static_cast<std::ptrdiff_t>(end));
        auto record = RecordOf(content);
        ODRAW::OfficeArtDggContainer group;
        group.Load(*record);
        if (group.rh.recType != 0xF000) continue;
        ++groups;
        EXPECT_FALSE(log.Seen()) << file;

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

// Compressed metafiles inflate to what their bytes hold, however large the
// size they state; data deflated at the highest ratio still comes out whole.
TEST(DocDrawings, CompressedMetafilesInflateToTheirBytes)
{
    const Bytes zeros(1 << 20, 0);
    Bytes packed(NSZip::CompressBound(zeros.size()));
    size_t packedSize = 0;
    ASSERT_TRUE(NSZip::Compress(zeros.data(), zeros.size(), packed.data(), packed.size(), packedSize, 9));
    packed.resize(packedSize);
    auto owner = std::make_shared<const Bytes>(packed);
    struct Case
    {
        const char* name;
        int32_t statedSize;
        size_t size;
    };
    for (const Case& c : {Case{"stated as it is", 1 << 20, 1u << 20}, Case{"stated far larger", 0x7FFFFFFF, 1u << 20},
                          Case{"stated smaller: cut there", 1000, 1000u}})
    {
        SCOPED_TRACE(c.name);
        DocFileFormat::MetafilePictBlip blip;
        blip.compression = 0;
        blip.uncompressedSize = c.statedSize;
        blip.savedSize = static_cast<int32_t>(packed.size());
        blip.raw = DocFileFormat::PictureBytes{owner, owner->data(), owner->size()};
        const Bytes out = blip.Decompress();
        EXPECT_EQ(out.size(), c.size);
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint8_t b) { return b == 0; }));
    }
}
