#include "legacy/doc/structures/PieceTable.h"

#include <algorithm>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/DecodedText.h"
#include "legacy/doc/structures/FileInformationBlock.h"

namespace DocFileFormat
{
    PieceTable::PieceTable(const FileInformationBlock& fib, StorageStream* tableStream, int32_t textCodePage)
        : m_fcMac(fib.fcMac)
    {
        if (fib.lcbClx == 0 || !tableStream) return;
        VirtualStreamReader reader(tableStream, 0, fib.formatGeneration);
        const std::shared_ptr<const std::vector<uint8_t>>& all = reader.SharedBytes();
        if (!all) return;
        const uint64_t fcClx = static_cast<uint32_t>(fib.fcClx);
        if (fcClx >= all->size()) return;
        const uint8_t* clx = all->data() + fcClx;
        const size_t size =
            static_cast<size_t>(std::min<uint64_t>(static_cast<uint32_t>(fib.lcbClx), all->size() - fcClx));
        auto u32 = [&](size_t p) -> uint32_t
        {
            return p + 4 <= size ? static_cast<uint32_t>(clx[p] | (clx[p + 1] << 8) | (clx[p + 2] << 16) |
                                                         (static_cast<uint32_t>(clx[p + 3]) << 24))
                                 : 0;
        };
        size_t position = 0;
        while (position < size)
        {
            const uint8_t clxt = clx[position];
            if (clxt == 1)
            {
                const size_t cb = position + 2 < size ? (clx[position + 1] | (clx[position + 2] << 8)) : 0;
                const size_t first = std::min(size, position + 3);
                const size_t last = std::min(size, first + cb);
                modifierLists.emplace_back(clx + first, clx + last);
                position += 3 + cb;
                continue;
            }
            if (clxt != 2) break;
            const size_t n = std::min<size_t>(u32(position + 1), size - std::min(size, position + 5));
            const size_t start = position + 5;
            if (n < 4) break;
            const size_t k = (n - 4) / 12;
            auto cpAt = [&](size_t i) { return static_cast<int32_t>(u32(start + 4 * i)); };
            int32_t expected = 0;
            for (size_t i = 0; i < k; ++i)
            {
                PieceDescriptor piece;
                piece.cpStart = cpAt(i);
                piece.cpEnd = cpAt(i + 1);
                // Pieces follow one another from position 0; a damaged table
                // ends at its first gap, overlap or empty piece.
                if (piece.cpStart != expected || piece.cpEnd <= piece.cpStart) break;
                const size_t pcd = start + 4 * (k + 1) + 8 * i;
                uint32_t fc = u32(pcd + 2);
                if (fc & 0x40000000u)
                {
                    piece.fc = (fc & ~0x40000000u) / 2;
                    piece.codePage = 1250;
                }
                else
                {
                    piece.fc = fc;
                    piece.codePage = fib.formatGeneration == 0 ? 1200 : textCodePage;
                }
                // A complex prm names a list of modifiers by its index.
                const uint16_t prm = static_cast<uint16_t>(pcd + 7 < size ? (clx[pcd + 6] | (clx[pcd + 7] << 8)) : 0);
                if (prm & 1) piece.modifierList = prm >> 1;
                pieces.push_back(piece);
                expected = piece.cpEnd;
            }
            break;  // only the first piece descriptor table counts
        }
        m_endCp = pieces.empty() ? 0 : pieces.back().cpEnd;
    }

    const PieceDescriptor* PieceTable::PieceAt(int32_t cp) const
    {
        if (pieces.empty() || cp < 0 || cp >= m_endCp) return nullptr;
        auto it = std::upper_bound(pieces.begin(), pieces.end(), cp,
                                   [](int32_t value, const PieceDescriptor& p) { return value < p.cpStart; });
        if (it == pieces.begin()) return nullptr;
        --it;
        return cp < it->cpEnd ? &*it : nullptr;
    }

    int64_t PieceTable::FcAtCp(int32_t cp) const
    {
        if (const PieceDescriptor* piece = PieceAt(cp))
            return static_cast<int64_t>(piece->fc) +
                   static_cast<int64_t>(cp - piece->cpStart) * piece->BytesPerCharacter();
        if (!pieces.empty() && cp == m_endCp) return m_fcMac;
        return -1;
    }

    std::u16string PieceTable::ReadText(StorageStream* wordDocumentStream) const
    {
        std::u16string text;
        VirtualStreamReader reader(wordDocumentStream, 0, 0);
        const std::shared_ptr<const std::vector<uint8_t>>& all = reader.SharedBytes();
        const std::vector<uint8_t> none;
        const std::vector<uint8_t>& bytes = all ? *all : none;
        for (const PieceDescriptor& piece : pieces)
        {
            const uint64_t count = static_cast<uint64_t>(piece.cpEnd - piece.cpStart);
            const uint64_t wanted = count * piece.BytesPerCharacter();
            const uint64_t have = piece.fc < bytes.size() ? std::min<uint64_t>(wanted, bytes.size() - piece.fc) : 0;
            const size_t before = text.size();
            if (have)
                AppendDecodedUnits(text, bytes.data() + piece.fc, static_cast<size_t>(have), piece.codePage, true);
            // Positions past the stream hold no text: the piece is cut there
            // (a claimed length never allocates more than the stream holds).
            const uint64_t got = text.size() - before;
            if (got < count)
            {
                text.resize(before + static_cast<size_t>(have / piece.BytesPerCharacter()));
                break;
            }
            text.resize(before + static_cast<size_t>(count));
        }
        return text;
    }

    std::vector<std::wstring> ReadAnnotationOwners(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        std::vector<std::wstring> owners;
        if (!tableStream) return owners;
        const uint32_t fc = static_cast<uint32_t>(fib.fcGrpXstAtnOwners);
        VirtualStreamReader reader(tableStream, fc, fib.formatGeneration);
        const uint64_t size = reader.GetSize();
        if (fc > size) return owners;
        const uint64_t end =
            std::min<uint64_t>(size, static_cast<uint64_t>(fc) + static_cast<uint32_t>(fib.lcbGrpXstAtnOwners));
        while (reader.GetPosition() < end)
            owners.push_back(reader.ReadXst());
        return owners;
    }
}
