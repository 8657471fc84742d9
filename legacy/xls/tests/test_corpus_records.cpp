// The record stream and the field readers over the workbook streams of the
// shared corpus, and the decryption of the encrypted samples.
#include <cstring>
#include <map>
#include <set>
#include <sstream>

#include "crypto/LegacyDecryptors.h"
#include "legacy/xls/RecordTypeNames.h"
#include "legacy/xls/records/CellRecords.h"
#include "legacy/xls/records/HyperlinkRecords.h"
#include "legacy/xls/records/WorkbookRecords.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    struct PlainRecord
    {
        uint16_t type;
        Bytes data;
        bool operator==(const PlainRecord& o) const { return type == o.type && data == o.data; }
    };

    // The records of a stream by a plain walk over the headers, read the way
    // the record buffer reads them (missing bytes zero), with Continue data
    // joined to the record before it, the records the reader never hands
    // out dropped and formula cells under their current record number.
    std::vector<PlainRecord> PlainHeaderWalk(const Bytes& s)
    {
        std::vector<PlainRecord> raw;
        size_t pos = 0;
        while (pos < s.size())
        {
            const size_t left = s.size() - pos;
            PlainRecord r{0, {}};
            if (left >= 2) r.type = static_cast<uint16_t>(s[pos] | (s[pos + 1] << 8));
            if (r.type == 0x0406) r.type = 0x0006;  // formula cells under the oldest record number
            const uint16_t size = left >= 4 ? static_cast<uint16_t>(s[pos + 2] | (s[pos + 3] << 8)) : 0;
            pos += std::min<size_t>(4, left);
            r.data.assign(size, 0);
            const size_t have = std::min<size_t>(size, s.size() - pos);
            if (have) std::memcpy(r.data.data(), s.data() + pos, have);
            pos += have;
            if (r.type == 0x003C && !raw.empty())
                raw.back().data.insert(raw.back().data.end(), r.data.begin(), r.data.end());
            else
                raw.push_back(std::move(r));
        }
        std::vector<PlainRecord> kept;
        for (PlainRecord& r : raw)
        {
            const std::string& name = XLS::GetBiffRecordTypeName(r.type);
            if (name.empty() || name == "StartBlock" || name == "EndBlock" || name == "ChartFrtInfo" ||
                name == "FrtWrapper")
                continue;
            kept.push_back(std::move(r));
        }
        return kept;
    }

    // The reader's records with one record of look-ahead.
    std::vector<PlainRecord> ReaderWalk(const Bytes& s)
    {
        auto reader = ReaderOf(s);
        std::vector<PlainRecord> out;
        for (;;)
        {
            reader->ReadAhead(2);
            auto record = reader->GetNextRecord(XLS::RecordStreamReader::kAnyType, false);
            if (!record) break;
            out.push_back({record->TypeId(), Bytes(record->DataBytes(), record->DataBytes() + record->DataSize())});
        }
        return out;
    }

    std::vector<std::filesystem::path> WorkbookFiles() { return CorpusFiles({"poi/xls", "sheetjs"}, ".xls"); }

    // Damaged corpus files whose BOF and EOF records do not pair up.
    const std::set<std::string> kUnpairedSubstreams = {
#include "data/unpaired_substreams.def"
    };
}

TEST(CorpusRecords, ReaderWalkEqualsPlainHeaderWalk)
{
    TX_SKIP_WITHOUT_CORPUS();
    size_t streams = 0;
    std::vector<std::string> unpaired;
    for (const auto& file : WorkbookFiles())
    {
        Bytes stream;
        if (!ReadWorkbookStream(file, stream)) continue;
        ++streams;
        const auto expected = PlainHeaderWalk(stream);
        const auto actual = ReaderWalk(stream);
        ASSERT_EQ(expected.size(), actual.size()) << file;
        EXPECT_TRUE(expected == actual) << file;
        size_t bof = 0, eof = 0;
        for (const auto& r : actual)
        {
            bof += r.type == 0x0809;
            eof += r.type == 0x000A;
        }
        if (bof != eof) unpaired.push_back(file.filename().string());
    }
    EXPECT_GT(streams, 150u);
    for (const std::string& name : unpaired)
        EXPECT_TRUE(kUnpairedSubstreams.count(name)) << "BOF and EOF counts differ in " << name;
    EXPECT_EQ(kUnpairedSubstreams.size(), unpaired.size());
}

namespace
{
    struct FieldReaderCase
    {
        uint16_t type;
        std::function<std::shared_ptr<XLS::BiffRecord>(bool inGlobals)> make;
        size_t records{};
        std::vector<std::string> unread{};
    };
}

TEST(CorpusRecords, FieldReadersConsumeWholeRecords)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::vector<FieldReaderCase> cases = {
        {0x01B8, [](bool) { return std::make_shared<XLS::HLink>(); }},
        {0x00BD, [](bool) { return std::make_shared<XLS::MulRk>(); }},
        {0x0867, [](bool globals) { return std::make_shared<XLS::FeatHdr>(globals ? 1 : 0); }},
        {0x00D7, [](bool) { return std::make_shared<XLS::DBCell>(); }},
        {0x020B, [](bool) { return std::make_shared<XLS::Index>(); }},
        {0x00FF, [](bool) { return std::make_shared<XLS::ExtSST>(); }},
        {0x0863, [](bool) { return std::make_shared<XLS::BookExt>(); }},
        {0x088C, [](bool) { return std::make_shared<XLS::Compat12>(); }},
        {0x0800, [](bool) { return std::make_shared<XLS::HLinkTooltip>(); }},
        {0x015F, [](bool) { return std::make_shared<XLS::LRng>(); }},
        {0x089B, [](bool) { return std::make_shared<XLS::CompressPictures>(); }},
        {0x0894, [](bool) { return std::make_shared<XLS::NameCmt>(); }},
    };
    for (const auto& file : WorkbookFiles())
    {
        Bytes stream;
        if (!ReadWorkbookStream(file, stream)) continue;
        auto reader = ReaderOf(stream);
        int substream = 0;
        for (;;)
        {
            auto record = reader->GetNextRecord(XLS::RecordStreamReader::kAnyType, false);
            if (!record) break;
            if (record->TypeId() == 0x0809) ++substream;
            for (auto& c : cases)
            {
                if (c.type != record->TypeId()) continue;
                auto parsed = c.make(substream <= 1);
                parsed->ParseFields(*record);
                ++c.records;
                if (record->ReadOffset() != record->DataSize())
                    c.unread.push_back(file.filename().string() + " (" +
                                       std::to_string(record->DataSize() - record->ReadOffset()) + " of " +
                                       std::to_string(record->DataSize()) + ")");
            }
        }
    }
    const std::map<uint16_t, size_t> expectedCounts = {{0x01B8, 150}, {0x00BD, 13394}, {0x0867, 292}};
    const std::map<uint16_t, size_t> expectedUnread = {
#include "data/unread_field_records.def"
    };
    for (const auto& c : cases)
    {
        const auto count = expectedCounts.find(c.type);
        if (count != expectedCounts.end())
        {
            EXPECT_EQ(count->second, c.records) << XLS::GetBiffRecordTypeName(c.type);
        }
        const auto unread = expectedUnread.find(c.type);
        const size_t allowed = unread == expectedUnread.end() ? 0 : unread->second;
        std::ostringstream list;
        for (const auto& u : c.unread)
            list << "\n  " << u;
        EXPECT_EQ(allowed, c.unread.size()) << XLS::GetBiffRecordTypeName(c.type) << list.str();
    }
}

namespace
{
    // Records of an encrypted workbook, the decryptor installed by its
    // FilePass record the way the field reader of that record installs it.
    std::vector<PlainRecord> DecryptedWalk(const Bytes& stream, const std::wstring& password, bool& verified)
    {
        auto info = NewInfo();
        auto reader = ReaderOf(stream, info);
        std::vector<PlainRecord> out;
        verified = false;
        for (;;)
        {
            auto record = reader->GetNextRecord(XLS::RecordStreamReader::kAnyType, false);
            if (!record) break;
            if (record->TypeId() == 0x002F)
            {
                uint16_t type = 0;
                record->Read(type);
                if (type == 0)
                {
                    uint16_t key = 0, verifier = 0;
                    record->Read(key);
                    record->Read(verifier);
                    info->decryptor = std::make_shared<CRYPT::XORDecryptor>(2, key, verifier, password);
                }
                else
                {
                    CRYPT::LegacyEncryptionHeader header;
                    if (header.Load(record->CurrentBytes(), record->Remaining()))
                        info->decryptor.reset(header.CreateDecryptor(password).release());
                }
                verified = info->decryptor && info->decryptor->IsVerified();
                continue;
            }
            out.push_back({record->TypeId(), Bytes(record->DataBytes(), record->DataBytes() + record->DataSize())});
        }
        return out;
    }

    std::filesystem::path Crypto(const std::string& name) { return txtest::CorpusFile("crypto/" + name); }
}

TEST(CorpusRecords, Rc4CryptoApiWorkbookDecryptsToThePlainRecords)
{
    TX_SKIP_WITHOUT_CORPUS();
    Bytes encrypted, plain;
    ASSERT_TRUE(ReadWorkbookStream(Crypto("inputs/rc4cryptoapi_password.xls"), encrypted));
    ASSERT_TRUE(ReadWorkbookStream(Crypto("outputs/rc4cryptoapi_password_plain.xls"), plain));
    bool verified = false;
    const auto decrypted = DecryptedWalk(encrypted, L"Password1234_", verified);
    EXPECT_TRUE(verified);
    // The plain file holds a filler record where the FilePass record was.
    auto expected = ReaderWalk(plain);
    ASSERT_EQ(expected.size(), decrypted.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_TRUE(expected[i] == decrypted[i]) << "record " << i << " type " << std::hex << expected[i].type;

    bool wrongVerified = true;
    DecryptedWalk(encrypted, L"wrong", wrongVerified);
    EXPECT_FALSE(wrongVerified);
}

TEST(CorpusRecords, XorObfuscatedWorkbookShowsItsSheetNameAndStringCounts)
{
    TX_SKIP_WITHOUT_CORPUS();
    for (const char* name :
         {"inputs/xor_password_123456789012345.xls", "outputs/xor_password_123456789012345_plain.xls"})
    {
        Bytes stream;
        ASSERT_TRUE(ReadWorkbookStream(Crypto(name), stream)) << name;
        bool verified = false;
        const auto records = DecryptedWalk(stream, L"123456789012345", verified);
        std::wstring sheet;
        int sstTotal = -1, sstUnique = -1;
        for (const auto& r : records)
        {
            if (r.type == 0x0085 && sheet.empty() && r.data.size() > 8)
            {
                const size_t cch = r.data[6];
                const bool wide = r.data[7] & 1;
                for (size_t i = 0; i < cch && 8 + (i + 1) * (wide ? 2 : 1) <= r.data.size(); ++i)
                    sheet.push_back(wide ? static_cast<wchar_t>(r.data[8 + 2 * i] | (r.data[9 + 2 * i] << 8))
                                         : static_cast<wchar_t>(r.data[8 + i]));
            }
            if (r.type == 0x00FC && sstTotal < 0 && r.data.size() >= 8)
            {
                sstTotal = static_cast<int>(NSBinary::LoadU32(r.data.data()));
                sstUnique = static_cast<int>(NSBinary::LoadU32(r.data.data() + 4));
            }
        }
        EXPECT_EQ(L"420", sheet) << name;
        EXPECT_EQ(0, sstTotal) << name;
        EXPECT_EQ(0, sstUnique) << name;
    }
}
