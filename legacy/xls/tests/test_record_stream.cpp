// Record buffers, the record type table, the record stream reader and the
// reading frame (optional, mandatory and repeated reads, wanted objects,
// grouping unions, substream detection) on synthetic streams.
#include <functional>

#include "crypto/Decryptor.h"
#include "legacy/xls/BaseObject.h"
#include "legacy/xls/RecordTypeNames.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/DrawingRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "legacy/xls/unions/Unions.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    // Inverts every byte and remembers what it was asked.
    class FakeDecryptor : public CRYPT::Decryptor
    {
    public:
        void Decrypt(unsigned char*, size_t, uint32_t) override {}
        void DecryptStream(unsigned char* data, size_t length, uint64_t position, size_t blockLength) override
        {
            for (size_t i = 0; i < length; ++i)
                data[i] = static_cast<unsigned char>(~data[i]);
            lastPosition = position;
            lastBlock = blockLength;
        }
        bool SetPassword(const std::wstring&) override { return verified; }
        void Seek(uint64_t) override {}
        bool IsVerified() override { return verified; }

        bool verified = true;
        uint64_t lastPosition = 0;
        size_t lastBlock = 0;
    };

    // A union whose grammar rule is a function, for the frame tests.
    class TestUnion : public XLS::CompositeObject
    {
    public:
        explicit TestUnion(std::function<bool(XLS::BinProcessor&)> r = nullptr) : rule(std::move(r)) {}
        XLS::BaseObjectPtr Clone() override { return std::make_shared<TestUnion>(*this); }
        const std::string& ClassName() const override
        {
            static const std::string name("TestUnion");
            return name;
        }
        int ObjectKind() const override { return 4; }
        bool ParseContent(XLS::BinProcessor& processor) override { return rule ? rule(processor) : false; }
        std::function<bool(XLS::BinProcessor&)> rule;
    };

    class TestGroup : public XLS::CompositeObject, public XLS::ABNFParenthesis
    {
    public:
        XLS::BaseObjectPtr Clone() override { return std::make_shared<TestGroup>(*this); }
        const std::string& ClassName() const override
        {
            static const std::string name("Parenthesis_TEST_1");
            return name;
        }
        int ObjectKind() const override { return 1486; }
        bool ReadRecord(XLS::RecordStreamReader& reader, XLS::BaseObject* parent, bool mandatory) override
        {
            return ReadGroup(*this, reader, parent, mandatory);
        }
        bool ParseContent(XLS::BinProcessor& processor) override
        {
            const bool a = processor.ReadOptional<XLS::Backup>();
            const bool b = processor.ReadOptional<XLS::CalcMode>();
            return a || b;
        }
    };

    Bytes Stream(std::initializer_list<Bytes> records)
    {
        Bytes all;
        for (const Bytes& r : records)
            PutBytes(all, r);
        return all;
    }

    const Bytes kBackup = Record(0x0040, {0, 0});
    const Bytes kCalcMode = Record(0x000D, {1, 0});
    const Bytes kCountry = Record(0x008C, {1, 0, 1, 0});
    const Bytes kEOF = Record(0x000A, {});

    std::vector<uint16_t> TypesOf(const std::list<XLS::BaseObjectPtr>& elements)
    {
        std::vector<uint16_t> types;
        for (const auto& e : elements)
            if (auto* r = dynamic_cast<XLS::BiffRecord*>(e.get())) types.push_back(r->TypeId());
        return types;
    }
}

// ---- record buffers ------------------------------------------------------------

TEST(CFRecord, ReadsHeaderDataAndKeepsTheStreamOffset)
{
    XLS::CFStream stream(Stream({Record(0x0040, {0x34, 0x12}), Record(0x000A, {})}));
    auto info = NewInfo();
    XLS::CFRecord first(stream, info);
    XLS::CFRecord second(stream, info);
    EXPECT_EQ(0x0040, first.TypeId());
    EXPECT_EQ("Backup", first.TypeName());
    uint16_t value = 0;
    EXPECT_TRUE(first.ReadU16(value));
    EXPECT_EQ(0x1234, value);
    EXPECT_TRUE(first.AtEnd());
    EXPECT_FALSE(first.ReadU16(value));
    ASSERT_TRUE(first.StreamOffset().has_value());
    EXPECT_EQ(0u, *first.StreamOffset());
    EXPECT_EQ(6u, *second.StreamOffset());
    // A record of size 0: a valid data pointer and at its end at once.
    EXPECT_EQ(0u, second.DataSize());
    EXPECT_NE(nullptr, second.DataBytes());
    EXPECT_TRUE(second.AtEnd());
}

TEST(CFRecord, RecordsNotReadFromAStreamHaveNoStreamOffset)
{
    XLS::CFRecord record(0x00EC, NewInfo());
    EXPECT_FALSE(record.StreamOffset().has_value());
}

TEST(CFRecord, TruncatedRecordKeepsItsSizeWithZerosForTheMissingBytes)
{
    Bytes raw = Record(0x0040, {1, 2, 3, 4, 5, 6});
    raw.resize(raw.size() - 3);
    XLS::CFStream stream(raw);
    XLS::CFRecord record(stream, NewInfo());
    ASSERT_EQ(6u, record.DataSize());
    EXPECT_EQ(Bytes({1, 2, 3, 0, 0, 0}), Bytes(record.DataBytes(), record.DataBytes() + 6));
    EXPECT_TRUE(stream.AtEnd());
}

TEST(CFRecord, FieldsAreReadOnlyWhenTheyFit)
{
    auto record = RecordOf({1, 2, 3, 4, 5});
    record->Skip(4);
    uint16_t wide = 7;
    EXPECT_FALSE(record->Read(wide));
    EXPECT_EQ(7, wide);
    EXPECT_EQ(4u, record->ReadOffset());
    uint8_t byte = 0;
    EXPECT_TRUE(record->Read(byte));
    EXPECT_EQ(5, byte);

    record->RewindRead();
    record->Skip(5);
    EXPECT_TRUE(record->AtEnd());
    record->RewindRead();
    record->Skip(6);
    EXPECT_EQ(0u, record->ReadOffset());
    record->Skip(2);
    record->StepBack(5);  // never before the start
    EXPECT_EQ(0u, record->ReadOffset());
}

TEST(CFRecord, AppendedDataFollowsAndTheOffsetStays)
{
    auto record = RecordOf({1, 2, 3, 4, 5});
    record->Skip(2);
    const uint8_t more[] = {6, 7, 8};
    record->AppendRawData(more, 3);
    EXPECT_EQ(8u, record->DataSize());
    EXPECT_EQ(2u, record->ReadOffset());
    EXPECT_EQ(Bytes({1, 2, 3, 4, 5, 6, 7, 8}), Bytes(record->DataBytes(), record->DataBytes() + 8));
}

TEST(CFRecord, DecryptsAllButTheRecordsLeftInClear)
{
    auto info = NewInfo();
    auto decryptor = std::make_shared<FakeDecryptor>();
    info->decryptor = decryptor;
    const Bytes data = {1, 2, 3, 4, 5, 6};
    for (uint16_t clear : {0x0809, 0x002F, 0x00E1, 0x0138, 0x0194, 0x0195, 0x0196})
    {
        XLS::CFStream stream(Record(clear, data));
        XLS::CFRecord record(stream, info);
        EXPECT_EQ(data, Bytes(record.DataBytes(), record.DataBytes() + 6)) << std::hex << clear;
    }
    {
        XLS::CFStream stream(Stream({Record(0x0040, {}), Record(0x00FC, data)}));
        XLS::CFRecord skipped(stream, info);
        XLS::CFRecord record(stream, info);
        EXPECT_EQ(Bytes({0xFE, 0xFD, 0xFC, 0xFB, 0xFA, 0xF9}), Bytes(record.DataBytes(), record.DataBytes() + 6));
        EXPECT_EQ(8u, decryptor->lastPosition);  // the data's offset in the stream
        EXPECT_EQ(1024u, decryptor->lastBlock);
    }
    {
        // BoundSheet8: the substream offset stays plain in BIFF8.
        XLS::CFStream stream(Record(0x0085, data));
        XLS::CFRecord record(stream, info);
        EXPECT_EQ(Bytes({1, 2, 3, 4, 0xFA, 0xF9}), Bytes(record.DataBytes(), record.DataBytes() + 6));
        EXPECT_EQ(4u, decryptor->lastPosition);  // decrypted from the record's start
    }
    {
        info->version = 0x0500;
        XLS::CFStream stream(Record(0x0085, data));
        XLS::CFRecord record(stream, info);
        EXPECT_EQ(0xFE, record.DataBytes()[0]);
        EXPECT_EQ(16u, decryptor->lastBlock);
    }
}

// ---- record type table -----------------------------------------------------------

TEST(RecordTypeTable, NamesTypeNumbersFirstRowWinning)
{
    EXPECT_EQ(357u, XLS::BiffRecordTypeTableSize());
    const std::pair<uint16_t, const char*> cases[] = {
        {0x0809, "BOF"},      {0x000A, "EOF"},         {0x0868, "Feat"}, {0x1068, "Fbi2"}, {0x01AA, "UserSViewBegin"},
        {0xFFFF, "ANY_TYPE"}, {0x027D, "CommentText"}, {0x0001, ""}};
    for (const auto& [type, name] : cases)
        EXPECT_EQ(name, XLS::GetBiffRecordTypeName(type)) << std::hex << type;
}

// ---- record stream reader -----------------------------------------------------------

TEST(RecordStreamReader, GluesContinueRecordsThatAreReadAheadTogether)
{
    auto reader = ReaderOf(Stream({Record(0x0040, {1}), Record(0x003C, {2, 3}), Record(0x003C, {4}), kCalcMode}));
    EXPECT_EQ(2u, reader->ReadAhead(2));
    auto record = reader->GetNextRecord(0x0040, true);
    ASSERT_TRUE(record);
    EXPECT_EQ(Bytes({1, 2, 3, 4}), Bytes(record->DataBytes(), record->DataBytes() + record->DataSize()));
    EXPECT_EQ(0x000D, reader->NextRecordType());
}

TEST(RecordStreamReader, ContinueReadAfterItsRecordWasHandedOutStandsAlone)
{
    auto reader = ReaderOf(Stream({Record(0x0040, {1}), Record(0x003C, {2})}));
    ASSERT_TRUE(reader->GetNextRecord(0x0040, true));
    auto next = reader->GetNextRecord(0xFFFF, false);
    ASSERT_TRUE(next);
    EXPECT_EQ(0x003C, next->TypeId());
}

TEST(RecordStreamReader, RecordsReadIntoReusedBuffersCarryNothingOver)
{
    // Long records first, whose buffers the reader reuses once they are
    // dropped; then a truncated one, whose missing bytes are zero.
    Bytes raw = Stream({Record(0x0040, {9, 9, 9, 9, 9, 9}), Record(0x008C, {8, 8, 8, 8, 8, 8}),
                        Record(0x000D, {7, 7, 7, 7, 7, 7}), Record(0x0042, {1, 1, 1, 1, 1, 1}),
                        Record(0x0040, {2, 3, 2, 3, 2, 3})});
    Bytes tail = Record(0x0022, {4, 5, 6, 7, 8, 9});
    tail.resize(tail.size() - 4);
    raw.insert(raw.end(), tail.begin(), tail.end());
    auto reader = ReaderOf(raw);
    auto kept = reader->GetNextRecord(0xFFFF, false);
    ASSERT_TRUE(kept);
    std::vector<std::pair<uint16_t, Bytes>> seen;
    std::vector<uint32_t> offsets;
    for (;;)
    {
        reader->ReadAhead(2);
        auto record = reader->GetNextRecord(0xFFFF, false);
        if (!record) break;
        uint16_t first = 0;
        EXPECT_EQ(0u, record->ReadOffset());
        (void)record->ReadU16(first);
        seen.emplace_back(record->TypeId(), Bytes(record->DataBytes(), record->DataBytes() + record->DataSize()));
        offsets.push_back(record->StreamOffset().value_or(0));
    }
    const std::vector<std::pair<uint16_t, Bytes>> expected = {{0x008C, {8, 8, 8, 8, 8, 8}},
                                                              {0x000D, {7, 7, 7, 7, 7, 7}},
                                                              {0x0042, {1, 1, 1, 1, 1, 1}},
                                                              {0x0040, {2, 3, 2, 3, 2, 3}},
                                                              {0x0022, {4, 5, 0, 0, 0, 0}}};
    EXPECT_EQ(expected, seen);
    EXPECT_EQ((std::vector<uint32_t>{10, 20, 30, 40, 50}), offsets);
    // A record still held keeps its own data however far the reader goes.
    EXPECT_EQ(0x0040, kept->TypeId());
    EXPECT_EQ(Bytes({9, 9, 9, 9, 9, 9}), Bytes(kept->DataBytes(), kept->DataBytes() + kept->DataSize()));
}

TEST(RecordStreamReader, DropsSkipNamesAndUnnamedTypes)
{
    LogCapture log;
    auto reader = ReaderOf(Stream({Record(0x0852, {}), Record(0x0001, {9}), Record(0x0850, {}), kBackup}));
    EXPECT_FALSE(reader->GetNextRecord(0x0852, false));  // StartBlock never reaches the grammar
    EXPECT_TRUE(log.Contains("The extracted record has obsoleted or unknown type(0x0001)"));
    auto record = reader->GetNextRecord(0x0040, true);
    ASSERT_TRUE(record);
    EXPECT_EQ(0x0040, record->TypeId());
}

TEST(RecordStreamReader, AnyTypeAndMandatoryMissesAtTheEnd)
{
    LogCapture log;
    auto reader = ReaderOf(Stream({Record(0x0001, {}), kCalcMode}));
    auto any = reader->GetNextRecord(0xFFFF, false);
    ASSERT_TRUE(any);
    EXPECT_EQ(0x000D, any->TypeId());
    EXPECT_FALSE(reader->GetNextRecord(0x0040, true));
    EXPECT_TRUE(log.Contains("The extracted record is not of requested type.\nRequested: \"Backup\" Extracted: \"\""));
    EXPECT_EQ(0, reader->NextRecordType());
}

TEST(RecordStreamReader, CheckNextRecordLooksAheadWithoutConsuming)
{
    auto reader = ReaderOf(Stream({kBackup, kCalcMode, kCountry}));
    EXPECT_TRUE(reader->CheckNextRecord(0x008C, 3));
    EXPECT_FALSE(reader->CheckNextRecord(0x1062, 3));
    EXPECT_EQ(0x0040, reader->NextRecordType());
}

TEST(RecordStreamReader, SeekToEOFStopsBeforeTheEOFOrEmptiesTheStream)
{
    auto reader = ReaderOf(Stream({kBackup, kCalcMode, kEOF, kCountry}));
    EXPECT_TRUE(reader->SeekToEOF());
    EXPECT_EQ(0x000A, reader->NextRecordType());
    auto noEof = ReaderOf(Stream({kBackup, kCalcMode}));
    EXPECT_TRUE(noEof->SeekToEOF());
    EXPECT_EQ(0, noEof->NextRecordType());
}

TEST(RecordStreamReader, JoinsDrawingGroupRecordsWhenTheyAreRequested)
{
    auto reader = ReaderOf(Stream({Record(0x00EB, {1}), Record(0x00EB, {2}), Record(0x00EB, {3}), kBackup}));
    auto group = reader->GetNextRecord(0x00EB, true);
    ASSERT_TRUE(group);
    EXPECT_EQ(Bytes({1, 2, 3}), Bytes(group->DataBytes(), group->DataBytes() + group->DataSize()));
    EXPECT_EQ(0x0040, reader->NextRecordType());
}

TEST(RecordStreamReader, SkipRecordNamesTheRecord)
{
    LogCapture log;
    auto reader = ReaderOf(Stream({kBackup}));
    reader->PeekNextRecord();
    reader->SkipRecord();
    EXPECT_TRUE(log.Contains("The record has been skipped (Backup)"));
    EXPECT_EQ(0, reader->NextRecordType());
}

// ---- the reading frame -----------------------------------------------------------------

TEST(ReadingFrame, RecordReadAppendsACopyAndReportsUnreadBytes)
{
    LogCapture log;
    auto reader = ReaderOf(Stream({Record(0x0040, {1, 2, 3}), kCalcMode}));
    TestUnion parent;
    XLS::Backup backup;
    EXPECT_FALSE(XLS::CalcMode().ReadRecord(*reader, &parent, false));  // not next: nothing consumed
    EXPECT_TRUE(backup.ReadRecord(*reader, &parent, true));
    EXPECT_TRUE(log.Contains("3 unsigned chars were not processed while reading from Backup"));
    ASSERT_EQ(1u, parent.elements.size());
    EXPECT_NE(&backup, parent.elements.front().get());
    EXPECT_EQ(&parent, static_cast<XLS::BiffRecord*>(parent.elements.front().get())->parent);
}

TEST(ReadingFrame, FirstMandatoryChildOfAnOptionalUnionDecidesSilently)
{
    LogCapture log;
    auto reader = ReaderOf(Stream({kCalcMode}));
    TestUnion parent;
    TestUnion child([](XLS::BinProcessor& p) { return p.ReadMandatory<XLS::Backup>(); });
    EXPECT_FALSE(child.ReadRecord(*reader, &parent, false));
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(parent.elements.empty());
}

TEST(ReadingFrame, MissedMandatoryObjectsAreRetriedLater)
{
    // Stream B A: A is missed and remembered; B is read; at the next failing
    // mandatory read A stands next and is read behind B.
    auto reader = ReaderOf(Stream({kCalcMode, kBackup}));
    TestUnion parent;
    XLS::BinReaderProcessor processor(*reader, &parent, true);
    EXPECT_FALSE(processor.ReadMandatory<XLS::Backup>());
    EXPECT_EQ(1u, processor.wanted.size());
    EXPECT_TRUE(processor.ReadMandatory<XLS::CalcMode>());
    EXPECT_FALSE(processor.ReadMandatory<XLS::Country>());
    EXPECT_EQ(std::vector<uint16_t>({0x000D, 0x0040}), TypesOf(parent.elements));
    ASSERT_EQ(1u, processor.wanted.size());  // Country is still looked for
    EXPECT_EQ("Country", processor.wanted.front()->ClassName());
}

TEST(ReadingFrame, OnePassReadsSeveralWantedObjects)
{
    auto reader = ReaderOf(Stream({kCountry, kBackup, kCalcMode}));
    TestUnion parent;
    XLS::BinReaderProcessor processor(*reader, &parent, true);
    EXPECT_FALSE(processor.ReadMandatory<XLS::Backup>());
    EXPECT_FALSE(processor.ReadMandatory<XLS::CalcMode>());
    ASSERT_EQ(2u, processor.wanted.size());
    EXPECT_TRUE(processor.ReadMandatory<XLS::Country>());
    EXPECT_FALSE(processor.ReadMandatory<XLS::EOF_T>());
    EXPECT_EQ(std::vector<uint16_t>({0x008C, 0x0040, 0x000D}), TypesOf(parent.elements));
    EXPECT_EQ(1u, processor.wanted.size());
}

TEST(ReadingFrame, UnverifiedPasswordMakesNoRetry)
{
    auto info = NewInfo();
    auto decryptor = std::make_shared<FakeDecryptor>();
    decryptor->verified = false;
    info->decryptor = decryptor;
    auto reader = ReaderOf(Stream({Record(0x0809, {}), Record(0x0809, {})}), info);
    TestUnion parent;
    XLS::BinReaderProcessor processor(*reader, &parent, true);
    EXPECT_FALSE(processor.ReadMandatory<XLS::Backup>());
    EXPECT_TRUE(processor.wanted.empty());
}

TEST(ReadingFrame, RepeatedReads)
{
    const struct
    {
        int min, max, records;
        int expectCount;
        size_t expectRead;
    } cases[] = {{0, 0, 3, 3, 3}, {1, 4, 0, 1, 0}, {1, 0, 0, 1, 0}, {0, 3, 5, 3, 3}, {4, 4, 6, 4, 4}};
    for (const auto& c : cases)
    {
        Bytes stream;
        for (int i = 0; i < c.records; ++i)
            PutBytes(stream, kBackup);
        PutBytes(stream, kEOF);
        auto reader = ReaderOf(stream);
        TestUnion parent;
        XLS::BinReaderProcessor processor(*reader, &parent, true);
        EXPECT_EQ(c.expectCount, processor.ReadRepeated<XLS::Backup>(c.min, c.max)) << c.min << " " << c.max;
        EXPECT_EQ(c.expectRead, parent.elements.size()) << c.min << " " << c.max;
    }
}

TEST(ReadingFrame, RepetitionEndsWhenASuccessfulReadTakesNothing)
{
    auto reader = ReaderOf(Stream({kBackup}));
    TestUnion parent;
    XLS::BinReaderProcessor processor(*reader, &parent, true);
    TestUnion alwaysThere([](XLS::BinProcessor&) { return true; });
    EXPECT_EQ(1, processor.ReadRepeatedObjects(alwaysThere, 0, 0));
}

TEST(ReadingFrame, NestingOfUnionsIsBounded)
{
    auto reader = ReaderOf(Stream({kBackup}));
    std::function<bool(XLS::BinProcessor&)> recurse;
    int calls = 0;
    recurse = [&](XLS::BinProcessor& p)
    {
        ++calls;
        TestUnion inner(recurse);
        return p.ReadMandatoryObject(inner);
    };
    TestUnion top(recurse);
    TestUnion parent;
    EXPECT_FALSE(top.ReadRecord(*reader, &parent, true));
    // Each level is tried once as mandatory and once more by the retry of
    // its missed child: the work stays quadratic in the depth limit.
    EXPECT_GE(calls, XLS::kMaxUnionDepth);
    EXPECT_LE(calls, XLS::kMaxUnionDepth * (XLS::kMaxUnionDepth + 1) / 2);
}

TEST(ReadingFrame, GroupingUnionsPutTheirChildrenIntoTheEnclosingUnion)
{
    auto reader = ReaderOf(Stream({kBackup, kCalcMode, kBackup, kCountry}));
    TestUnion parent;
    TestUnion outer([](XLS::BinProcessor& p) { return p.ReadRepeated<TestGroup>(0, 0) > 0; });
    EXPECT_TRUE(outer.ReadRecord(*reader, &parent, true));
    ASSERT_EQ(1u, parent.elements.size());
    const auto& kept = *parent.elements.front();
    EXPECT_EQ(std::vector<uint16_t>({0x0040, 0x000D, 0x0040}), TypesOf(kept.elements));
    for (const auto& e : kept.elements)
        EXPECT_NE(1486, e->ObjectKind());
    // A copy of the union shares its children.
    auto copy = parent.elements.front()->Clone();
    EXPECT_EQ(kept.elements.front().get(), copy->elements.front().get());
}

TEST(ReadingFrame, NextSubstreamTypeSkipsBlankRecords)
{
    auto reader = ReaderOf(Stream(
        {Record(0x0201, {0, 0, 0, 0, 0, 0}), Record(0x0201, {0, 0, 0, 0, 0, 0}), Record(0x0809, {0, 6, 0x10, 0})}));
    TestUnion parent;
    XLS::BinReaderProcessor processor(*reader, &parent, true);
    uint16_t type = 0;
    EXPECT_TRUE(processor.NextSubstreamType(type));
    EXPECT_EQ(0x0010, type);
    EXPECT_EQ(0x0809, processor.NextRecordType());
    EXPECT_EQ(0u, reader->PeekNextRecord()->ReadOffset());

    auto number = ReaderOf(Stream({Record(0x0203, {0, 0}), Record(0x0809, {0, 6, 0x10, 0})}));
    XLS::BinReaderProcessor other(*number, &parent, true);
    EXPECT_FALSE(other.NextSubstreamType(type));
    EXPECT_EQ(0x0203, other.NextRecordType());
}

TEST(ReadingFrame, ContinuationRecordsFollowingARecordAreGathered)
{
    // Feat gathers Continue, ContinueFrt and Continue records, stopping at Row.
    auto reader = ReaderOf(Stream(
        {Record(0x0868, {}), Record(0x003C, {1}), Record(0x0812, {2}), Record(0x003C, {3}), Record(0x0208, {})}));
    TestUnion parent;
    XLS::Feat feat;
    ASSERT_TRUE(feat.ReadRecord(*reader, &parent, true));
    auto* kept = static_cast<XLS::Feat*>(parent.elements.front().get());
    EXPECT_EQ(2u, kept->continues[0x003C].size());
    EXPECT_EQ(1u, kept->continues[0x0812].size());
    EXPECT_EQ(0x0208, reader->NextRecordType());
    kept->continues.clear();
    feat.continues.clear();
}

TEST(ReadingFrame, UnconsumedContinuationsAreReportedOnceWithTheLowestType)
{
    LogCapture log;
    {
        XLS::Feat feat;
        feat.continues[0x0812].push_back(std::make_shared<XLS::CFRecord>(0x0812, nullptr));
        feat.continues[0x003C].push_back(std::make_shared<XLS::CFRecord>(0x003C, nullptr));
    }
    ASSERT_EQ(1u, log.Lines().size());
    EXPECT_EQ("Not all of the 'Continue's processed. Type: Continue", log.Lines()[0]);
}

TEST(ReadingFrame, SplitRecordsAreKeptOnlyWhenTheirDataIsComplete)
{
    // A drawing container of 16 body bytes cut into two MsoDrawing records.
    Bytes drawing;
    Put16(drawing, 0x000F);
    Put16(drawing, 0xF002);
    Put32(drawing, 16);
    Put16(drawing, 0x0000);
    Put16(drawing, 0xF008);
    Put32(drawing, 8);
    Put32(drawing, 1);
    Put32(drawing, 1025);
    const Bytes first(drawing.begin(), drawing.begin() + 10), second(drawing.begin() + 10, drawing.end());
    auto reader = ReaderOf(Stream({Record(0x00EC, first), Record(0x00EC, second)}));
    TestUnion parent;
    XLS::MsoDrawing piece;
    EXPECT_TRUE(piece.ReadRecord(*reader, &parent, true));
    EXPECT_TRUE(parent.elements.empty());
    EXPECT_TRUE(piece.ReadRecord(*reader, &parent, true));
    ASSERT_EQ(1u, parent.elements.size());
    EXPECT_EQ(24u, piece.joined->DataSize());
    ASSERT_TRUE(piece.joined->HoldsWholeDrawing());
}
