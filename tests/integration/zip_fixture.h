#pragma once
// ZIP archives written byte by byte for the hostile-input tests: names,
// sizes, duplicates and checksums exactly as a test wants them, including
// what no well-behaved packer writes. Entry data is given as pieces, each
// repeated a number of times, so that a small archive can inflate to a large
// size without the test holding that size in memory.
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ziptest
{
    struct Piece
    {
        std::string bytes;
        uint64_t repeat = 1;
    };

    struct Entry
    {
        std::string name;
        std::vector<Piece> pieces;
        bool deflate = true;
        // When set, the size both headers claim for the inflated data (the
        // real size otherwise).
        std::optional<uint32_t> claimedSize;
        bool badCrc = false;  // a checksum that does not match the data

        Entry(std::string n, std::string data) : name(std::move(n)), pieces{Piece{std::move(data), 1}} {}
        Entry(std::string n, std::vector<Piece> p) : name(std::move(n)), pieces(std::move(p)) {}
    };

    namespace detail
    {
        inline void Put16(std::string& out, uint32_t v)
        {
            out.push_back(static_cast<char>(v & 0xFF));
            out.push_back(static_cast<char>((v >> 8) & 0xFF));
        }
        inline void Put32(std::string& out, uint32_t v)
        {
            Put16(out, v & 0xFFFF);
            Put16(out, v >> 16);
        }

        // Deflates (raw) or stores the pieces; crc and size of the data.
        inline std::string Encode(const Entry& entry, uint32_t& crc, uint64_t& size)
        {
            crc = static_cast<uint32_t>(crc32(0, nullptr, 0));
            size = 0;
            std::string out;
            z_stream zs;
            std::memset(&zs, 0, sizeof(zs));
            if (entry.deflate && deflateInit2(&zs, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
                throw std::runtime_error("deflateInit2");
            std::string buffer(1 << 16, '\0');
            auto feed = [&](const std::string& bytes, int flush)
            {
                zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
                zs.avail_in = static_cast<uInt>(bytes.size());
                do
                {
                    zs.next_out = reinterpret_cast<Bytef*>(buffer.data());
                    zs.avail_out = static_cast<uInt>(buffer.size());
                    deflate(&zs, flush);
                    out.append(buffer.data(), buffer.size() - zs.avail_out);
                } while (zs.avail_out == 0 || zs.avail_in != 0);
            };
            for (const Piece& piece : entry.pieces)
            {
                for (uint64_t r = 0; r < piece.repeat; ++r)
                {
                    crc = static_cast<uint32_t>(crc32(crc, reinterpret_cast<const Bytef*>(piece.bytes.data()),
                                                      static_cast<uInt>(piece.bytes.size())));
                    size += piece.bytes.size();
                    if (entry.deflate)
                        feed(piece.bytes, Z_NO_FLUSH);
                    else
                        out += piece.bytes;
                }
            }
            if (entry.deflate)
            {
                feed(std::string(), Z_FINISH);
                deflateEnd(&zs);
            }
            return out;
        }
    }

    // The bytes of an archive holding the entries in this order.
    inline std::string Build(const std::vector<Entry>& entries)
    {
        std::string out;
        std::string directory;
        for (const Entry& entry : entries)
        {
            uint32_t crc = 0;
            uint64_t size = 0;
            const std::string data = detail::Encode(entry, crc, size);
            if (entry.badCrc) crc ^= 0x5A5A5A5Au;
            const uint32_t claimed = entry.claimedSize ? *entry.claimedSize : static_cast<uint32_t>(size);
            const uint32_t method = entry.deflate ? 8 : 0;
            const uint32_t offset = static_cast<uint32_t>(out.size());
            using detail::Put16;
            using detail::Put32;
            Put32(out, 0x04034b50);
            Put16(out, 20);
            Put16(out, 0x800);  // names are UTF-8
            Put16(out, method);
            Put16(out, 0);
            Put16(out, 0x21);
            Put32(out, crc);
            Put32(out, static_cast<uint32_t>(data.size()));
            Put32(out, claimed);
            Put16(out, static_cast<uint32_t>(entry.name.size()));
            Put16(out, 0);
            out += entry.name;
            out += data;

            Put32(directory, 0x02014b50);
            Put16(directory, 20);
            Put16(directory, 20);
            Put16(directory, 0x800);
            Put16(directory, method);
            Put16(directory, 0);
            Put16(directory, 0x21);
            Put32(directory, crc);
            Put32(directory, static_cast<uint32_t>(data.size()));
            Put32(directory, claimed);
            Put16(directory, static_cast<uint32_t>(entry.name.size()));
            Put16(directory, 0);
            Put16(directory, 0);
            Put16(directory, 0);
            Put16(directory, 0);
            Put32(directory, 0);
            Put32(directory, offset);
            directory += entry.name;
        }
        const uint32_t directoryOffset = static_cast<uint32_t>(out.size());
        out += directory;
        detail::Put32(out, 0x06054b50);
        detail::Put16(out, 0);
        detail::Put16(out, 0);
        detail::Put16(out, static_cast<uint32_t>(entries.size()));
        detail::Put16(out, static_cast<uint32_t>(entries.size()));
        detail::Put32(out, static_cast<uint32_t>(directory.size()));
        detail::Put32(out, directoryOffset);
        detail::Put16(out, 0);
        return out;
    }
}
