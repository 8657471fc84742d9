#pragma once
// Helpers of the compound-file and checker tests: a byte-level builder of
// small compound files (so that tests can damage any field on purpose). Temp
// folders, files, the corpus and the outside programs come from tests/support.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bedrock/ByteCursor.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace cfbtest
{
    namespace fs = std::filesystem;

    inline void Put16(std::vector<uint8_t>& b, size_t off, uint16_t v)
    {
        b[off] = static_cast<uint8_t>(v);
        b[off + 1] = static_cast<uint8_t>(v >> 8);
    }
    inline void Put32(std::vector<uint8_t>& b, size_t off, uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            b[off + i] = static_cast<uint8_t>(v >> (8 * i));
    }
    // The little-endian value at off; 0 when the bytes are not all there.
    inline uint32_t Get32(const std::vector<uint8_t>& b, size_t off)
    {
        return NSBinary::CByteCursor(b.data(), b.size()).SubAt(off, 4).ReadU32();
    }

    constexpr uint32_t kFree = 0xFFFFFFFF;
    constexpr uint32_t kEnd = 0xFFFFFFFE;
    constexpr uint32_t kFatSect = 0xFFFFFFFD;
    constexpr uint32_t kNone = 0xFFFFFFFF;

    // A compound file laid out by hand: sector 0 holds the FAT (one sector), the
    // directory follows, then the mini FAT, the mini stream and the regular
    // streams. All streams sit in the root; their sibling tree is a right-leaning
    // list in name order (valid for lookups). The offsets are kept so that tests
    // can damage single fields afterwards.
    struct RawStream
    {
        std::u16string name;  // as stored, a leading control character included
        std::string data;
    };

    struct RawImage
    {
        std::vector<uint8_t> bytes;
        uint32_t sectorSize = 512;
        uint32_t dirSector = 1;
        std::vector<uint32_t> streamStart;  // per stream (mini or regular)

        size_t SectorOffset(uint32_t s) const { return (static_cast<size_t>(s) + 1) * sectorSize; }
        // Directory entry i (0 = root); the directory occupies consecutive sectors.
        size_t EntryOffset(uint32_t i) const { return SectorOffset(dirSector) + static_cast<size_t>(i) * 128; }
        size_t FatOffset(uint32_t index) const { return SectorOffset(0) + static_cast<size_t>(index) * 4; }
    };

    inline bool NameLess(const std::u16string& a, const std::u16string& b)
    {
        if (a.size() != b.size()) return a.size() < b.size();
        return a < b;
    }

    inline RawImage BuildRaw(std::vector<RawStream> streams, uint16_t sectorShift = 9)
    {
        RawImage img;
        img.sectorSize = 1u << sectorShift;
        const uint32_t ss = img.sectorSize;
        std::sort(streams.begin(), streams.end(),
                  [](const RawStream& a, const RawStream& b)
                  {
                      // the tree is ordered on the name without its control character
                      auto strip = [](const std::u16string& n) { return !n.empty() && n[0] < 32 ? n.substr(1) : n; };
                      return NameLess(strip(a.name), strip(b.name));
                  });
        const uint32_t entries = static_cast<uint32_t>(streams.size()) + 1;
        const uint32_t dirSectors = (entries * 128 + ss - 1) / ss;
        std::vector<uint32_t> fat(ss / 4, kFree);
        fat[0] = kFatSect;
        uint32_t next = 1;
        auto chain = [&](uint32_t count)
        {
            const uint32_t first = next;
            for (uint32_t i = 0; i < count; ++i)
                fat[next + i] = i + 1 < count ? next + i + 1 : kEnd;
            next += count;
            return first;
        };
        img.dirSector = chain(dirSectors);

        // mini stream contents
        std::string mini;
        std::vector<uint32_t> miniFat;
        img.streamStart.assign(streams.size(), kEnd);
        for (size_t i = 0; i < streams.size(); ++i)
        {
            const auto& d = streams[i].data;
            if (d.empty() || d.size() >= 4096) continue;
            const uint32_t first = static_cast<uint32_t>(mini.size() / 64);
            const uint32_t count = static_cast<uint32_t>((d.size() + 63) / 64);
            for (uint32_t k = 0; k < count; ++k)
                miniFat.push_back(k + 1 < count ? first + k + 1 : kEnd);
            mini += d;
            mini.resize((first + count) * 64, '\0');
            img.streamStart[i] = first;
        }
        uint32_t miniFatStart = kEnd, miniFatCount = 0, miniStreamStart = kEnd;
        if (!miniFat.empty())
        {
            miniFatCount = static_cast<uint32_t>((miniFat.size() * 4 + ss - 1) / ss);
            miniFatStart = chain(miniFatCount);
            miniStreamStart = chain(static_cast<uint32_t>((mini.size() + ss - 1) / ss));
        }
        for (size_t i = 0; i < streams.size(); ++i)
        {
            const auto& d = streams[i].data;
            if (d.size() >= 4096) img.streamStart[i] = chain(static_cast<uint32_t>((d.size() + ss - 1) / ss));
        }
        img.bytes.assign(static_cast<size_t>(next + 1) * ss, 0);
        auto& b = img.bytes;
        const uint8_t sig[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
        std::memcpy(b.data(), sig, 8);
        Put16(b, 24, 0x3E);
        Put16(b, 26, sectorShift == 12 ? 4 : 3);
        Put16(b, 28, 0xFFFE);
        Put16(b, 30, sectorShift);
        Put16(b, 32, 6);
        Put32(b, 44, 1);
        Put32(b, 48, img.dirSector);
        Put32(b, 56, 4096);
        Put32(b, 60, miniFatStart);
        Put32(b, 64, miniFatCount);
        Put32(b, 68, kEnd);
        Put32(b, 72, 0);
        for (int i = 0; i < 109; ++i)
            Put32(b, 76 + i * 4, i == 0 ? 0 : kFree);
        for (size_t i = 0; i < fat.size(); ++i)
            Put32(b, img.SectorOffset(0) + i * 4, fat[i]);
        if (!miniFat.empty())
        {
            for (size_t i = 0; i < miniFat.size(); ++i)
                Put32(b, img.SectorOffset(miniFatStart) + i * 4, miniFat[i]);
            for (size_t i = miniFat.size(); i < miniFatCount * ss / 4; ++i)
                Put32(b, img.SectorOffset(miniFatStart) + i * 4, kFree);
            std::memcpy(b.data() + img.SectorOffset(miniStreamStart), mini.data(), mini.size());
        }
        auto writeEntry = [&](uint32_t index, const std::u16string& name, uint8_t type, uint32_t left, uint32_t right,
                              uint32_t child, uint32_t start, uint32_t size)
        {
            const size_t o = img.EntryOffset(index);
            for (size_t k = 0; k < name.size(); ++k)
                Put16(b, o + k * 2, name[k]);
            Put16(b, o + 64, static_cast<uint16_t>((name.size() + 1) * 2));
            b[o + 66] = type;
            b[o + 67] = 1;
            Put32(b, o + 68, left);
            Put32(b, o + 72, right);
            Put32(b, o + 76, child);
            Put32(b, o + 116, start);
            Put32(b, o + 120, size);
        };
        writeEntry(0, u"Root Entry", 5, kNone, kNone, streams.empty() ? kNone : 1, miniStreamStart,
                   static_cast<uint32_t>(mini.size()));
        for (uint32_t i = 0; i < streams.size(); ++i)
        {
            writeEntry(i + 1, streams[i].name, 2, kNone, i + 1 < streams.size() ? i + 2 : kNone, kNone,
                       img.streamStart[i], static_cast<uint32_t>(streams[i].data.size()));
            if (streams[i].data.size() >= 4096)
                std::memcpy(b.data() + img.SectorOffset(img.streamStart[i]), streams[i].data.data(),
                            streams[i].data.size());
        }
        for (uint32_t i = entries; i < dirSectors * ss / 128; ++i)
        {
            const size_t o = img.EntryOffset(i);
            Put32(b, o + 68, kNone);
            Put32(b, o + 72, kNone);
            Put32(b, o + 76, kNone);
        }
        return img;
    }

    inline std::string LowerExtension(const fs::path& p)
    {
        std::string ext = p.extension().string();
        for (auto& c : ext)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return ext;
    }
}  // namespace cfbtest
