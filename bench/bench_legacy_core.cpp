// Legacy binary foundation throughput, over the workbook streams of the
// shared corpus (loaded into memory first):
//   1. the record walk (record stream with one record of look-ahead, records
//      built, decrypted when needed, Continue data joined, unknown types
//      dropped) against a bare header scan of the same streams that copies
//      each record's data once (goal: within 2x);
//   2. OfficeArt loading (drawing groups and sheet drawings) in MB/s;
//   3. the tag writer against plain std::wstring appends of the same text
//      (goal: within 1.5x).
// Prints medians and best rounds of several runs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/compound/CompoundStorage.h"
#include "legacy/xls/CFRecord.h"
#include "legacy/xls/CFStream.h"
#include "legacy/xls/GlobalWorkbookInfo.h"
#include "legacy/xls/RecordStreamReader.h"
#include "legacy/xls/drawing/OfficeArtRecord.h"
#include "ooxml/common/TagWriter.h"

namespace
{
    using Clock = std::chrono::steady_clock;
    using Bytes = std::vector<uint8_t>;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

    double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }

    template<class F>
    std::pair<double, double> Time(int rounds, F&& f)
    {
        std::vector<double> times;
        for (int i = 0; i < rounds; ++i)
        {
            const auto t0 = Clock::now();
            f();
            times.push_back(Seconds(t0, Clock::now()));
        }
        return {Median(times), *std::min_element(times.begin(), times.end())};
    }

    std::vector<Bytes> LoadWorkbookStreams(const std::filesystem::path& corpus)
    {
        std::vector<Bytes> streams;
        for (const char* folder : {"poi/xls", "sheetjs"})
        {
            std::error_code ec;
            for (auto it = std::filesystem::recursive_directory_iterator(corpus / folder, ec);
                 it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            {
                if (ec || !it->is_regular_file() || it->path().extension() != ".xls") continue;
                auto storage = OpenCompoundStorage(it->path().wstring());
                if (!storage->Open(false, false)) continue;
                for (const wchar_t* name : {L"Workbook", L"Book"})
                {
                    auto stream = OpenStorageStream(storage.get(), name);
                    if (stream->Fail()) continue;
                    Bytes bytes(static_cast<size_t>(stream->Size()));
                    bytes.resize(static_cast<size_t>(ReadStorageStream(stream.get(), bytes.data(), bytes.size())));
                    streams.push_back(std::move(bytes));
                    break;
                }
            }
        }
        return streams;
    }

    size_t RecordWalk(const std::vector<std::shared_ptr<XLS::CFStream>>& streams)
    {
        size_t records = 0;
        for (const auto& stream : streams)
        {
            stream->Seek(0);
            XLS::RecordStreamReader reader(stream, std::make_shared<XLS::GlobalWorkbookInfo>(1252, nullptr));
            for (;;)
            {
                reader.ReadAhead(2);
                if (!reader.GetNextRecord(XLS::RecordStreamReader::kAnyType, false)) break;
                ++records;
            }
        }
        return records;
    }

    size_t HeaderScan(const std::vector<Bytes>& streams)
    {
        size_t records = 0;
        std::vector<uint8_t> buffer(65536);
        for (const Bytes& s : streams)
        {
            size_t pos = 0;
            while (pos + 4 <= s.size())
            {
                const size_t size = s[pos + 2] | (s[pos + 3] << 8);
                pos += 4;
                const size_t have = std::min(size, s.size() - pos);
                std::memcpy(buffer.data(), s.data() + pos, have);
                pos += have;
                ++records;
            }
        }
        return records;
    }

    // The OfficeArt bytes of each stream: drawing group records, and each
    // drawing record that starts a drawing container (with its Continue data).
    std::vector<Bytes> CollectDrawings(const std::vector<Bytes>& streams)
    {
        std::vector<Bytes> drawings;
        for (const Bytes& s : streams)
        {
            Bytes group;
            size_t pos = 0;
            uint16_t previous = 0;
            while (pos + 4 <= s.size())
            {
                const uint16_t type = static_cast<uint16_t>(s[pos] | (s[pos + 1] << 8));
                const size_t size = s[pos + 2] | (s[pos + 3] << 8);
                pos += 4;
                const size_t have = std::min(size, s.size() - pos);
                const uint8_t* data = s.data() + pos;
                if (type == 0x00EB || (type == 0x003C && previous == 0x00EB))
                    group.insert(group.end(), data, data + have);
                else if (type == 0x00EC && have >= 8 && data[2] == 0x02 && data[3] == 0xF0)
                    drawings.emplace_back(data, data + have);
                else if (type == 0x003C && previous == 0x00EC && !drawings.empty())
                    drawings.back().insert(drawings.back().end(), data, data + have);
                if (type != 0x003C) previous = type;
                pos += have;
            }
            if (!group.empty()) drawings.push_back(std::move(group));
        }
        return drawings;
    }

    size_t LoadDrawings(const std::vector<std::shared_ptr<XLS::CFRecord>>& records)
    {
        size_t children = 0;
        for (const auto& record : records)
        {
            record->RewindRead();
            if (record->DataSize() >= 4 && record->DataBytes()[2] == 0x00 && record->DataBytes()[3] == 0xF0)
            {
                ODRAW::OfficeArtDggContainer group;
                group.Load(*record);
                children += group.childRecords.size();
            }
            else
            {
                ODRAW::OfficeArtDgContainer drawing;
                drawing.Load(*record);
                children += drawing.shapes.size();
            }
        }
        return children;
    }

    size_t WriteWithTagWriter(std::wstring& out, int rows)
    {
        out.clear();
        lattix::xml::tag_writer writer(out);
        lattix::xml::open_tag data(writer, L"sheetData");
        for (int r = 1; r <= rows; ++r)
        {
            lattix::xml::open_tag row(writer, L"row");
            row.WriteAttribute(L"r", r).WriteAttribute(L"spans", L"1:4");
            for (int c = 0; c < 4; ++c)
            {
                lattix::xml::open_tag cell(writer, L"c");
                cell.WriteAttribute(L"r", L"B12").WriteAttribute(L"s", 3).WriteAttribute(L"t", L"s");
                lattix::xml::open_tag v(writer, L"v");
                v.WriteRaw(L"1234");
            }
        }
        return out.size();
    }

    size_t WriteWithAppends(std::wstring& out, int rows)
    {
        out.clear();
        out += L"<sheetData>";
        wchar_t digits[16];
        for (int r = 1; r <= rows; ++r)
        {
            out += L"<row r=\"";
            const int n = std::swprintf(digits, 16, L"%d", r);
            out.append(digits, static_cast<size_t>(n));
            out += L"\" spans=\"1:4\">";
            for (int c = 0; c < 4; ++c)
            {
                out += L"<c r=\"B12\" s=\"";
                out += L"3";
                out += L"\" t=\"s\"><v>1234</v></c>";
            }
            out += L"</row>";
        }
        out += L"</sheetData>";
        return out.size();
    }
}

int main()
{
    const std::filesystem::path corpus = TX_CORPUS_DIR;
    const std::vector<Bytes> streams = LoadWorkbookStreams(corpus);
    if (streams.empty())
    {
        std::fprintf(stderr, "no workbook streams under %s\n", corpus.string().c_str());
        return 1;
    }
    size_t bytes = 0;
    for (const Bytes& s : streams)
        bytes += s.size();
    std::vector<std::shared_ptr<XLS::CFStream>> cfstreams;
    for (const Bytes& s : streams)
        cfstreams.push_back(std::make_shared<XLS::CFStream>(s));

    size_t walked = 0, scanned = 0;
    const auto walk = Time(9, [&] { walked = RecordWalk(cfstreams); });
    const auto scan = Time(9, [&] { scanned = HeaderScan(streams); });
    std::printf("record walk: %zu streams, %.1f MB, %zu records (scan %zu)\n", streams.size(), bytes / 1e6, walked,
                scanned);
    std::printf("  record walk  median %.2f ms, best %.2f ms (%.1f ns/record)\n", walk.first * 1e3, walk.second * 1e3,
                walk.first * 1e9 / double(walked));
    std::printf("  header scan  median %.2f ms, best %.2f ms\n", scan.first * 1e3, scan.second * 1e3);
    std::printf("  ratio walk/scan: %.2fx\n", walk.first / scan.first);

    const std::vector<Bytes> drawings = CollectDrawings(streams);
    auto info = std::make_shared<XLS::GlobalWorkbookInfo>(1252, nullptr);
    std::vector<std::shared_ptr<XLS::CFRecord>> records;
    size_t artBytes = 0;
    for (const Bytes& d : drawings)
    {
        auto record = std::make_shared<XLS::CFRecord>(0x00EC, info);
        record->AppendRawData(d.data(), d.size());
        records.push_back(record);
        artBytes += d.size();
    }
    size_t children = 0;
    const auto art = Time(9, [&] { children = LoadDrawings(records); });
    std::printf("OfficeArt: %zu drawings, %.2f MB, %zu top-level items\n", records.size(), artBytes / 1e6, children);
    std::printf("  load median %.2f ms, best %.2f ms: %.0f MB/s\n", art.first * 1e3, art.second * 1e3,
                artBytes / 1e6 / art.first);

    std::wstring a, b;
    const int rows = 200000;
    size_t lengthA = 0, lengthB = 0;
    const auto tags = Time(9, [&] { lengthA = WriteWithTagWriter(a, rows); });
    const auto appends = Time(9, [&] { lengthB = WriteWithAppends(b, rows); });
    std::printf("tag writer: %d rows, %.1f M characters (appends %.1f M, same text: %s)\n", rows, lengthA / 1e6,
                lengthB / 1e6, a == b ? "yes" : "no");
    std::printf("  tag writer   median %.2f ms, best %.2f ms\n", tags.first * 1e3, tags.second * 1e3);
    std::printf("  appends      median %.2f ms, best %.2f ms\n", appends.first * 1e3, appends.second * 1e3);
    std::printf("  ratio tag writer/appends: %.2fx\n", tags.first / appends.first);
    return 0;
}
