#pragma once
// Plexes (PLCs): a sorted array of character positions followed by one
// fixed-size record per interval, read from the table stream at an fc/lcb
// pair of the file information block. The lcb is cut at the end of the
// stream, so no count from the file reads or allocates past the bytes there.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "legacy/doc/BinaryReader.h"

namespace DocFileFormat
{
    // T provides: static std::unique_ptr<T> Read(VirtualStreamReader& reader,
    // int32_t length), reading one record at the reader's position.
    template<class T>
    class Plc
    {
    public:
        Plc(int32_t structureSize, StorageStream* stream, uint32_t fc, uint32_t lcb, int32_t formatGeneration)
        {
            if (lcb == 0 || !stream) return;
            VirtualStreamReader reader(stream, fc, formatGeneration);
            const uint64_t size = reader.GetSize();
            if (fc > size) return;
            isValid = true;
            const uint64_t available = std::min<uint64_t>(lcb, size - fc);
            if (available < 4) return;
            const uint64_t entry = static_cast<uint64_t>(structureSize > 0 ? structureSize : 0) + 4;
            const uint64_t n = (available - 4) / entry;
            characterPositions.reserve(static_cast<size_t>(n + 1));
            for (uint64_t i = 0; i <= n; ++i)
                characterPositions.push_back(reader.ReadInt32());
            BuildIndex();
            if (structureSize <= 0) return;
            elements.reserve(static_cast<size_t>(n));
            const uint64_t first = static_cast<uint64_t>(fc) + 4 * (n + 1);
            for (uint64_t i = 0; i < n; ++i)
            {
                reader.Seek(static_cast<int32_t>(first + i * static_cast<uint64_t>(structureSize)));
                elements.push_back(T::Read(reader, structureSize));
            }
        }

        // The index of the first occurrence of the position, -1 when the plex
        // does not hold it.
        int32_t IndexOf(int32_t cp) const
        {
            const auto it =
                std::lower_bound(m_sorted.begin(), m_sorted.end(), std::pair<int32_t, int32_t>(cp, INT32_MIN));
            return it != m_sorted.end() && it->first == cp ? it->second : -1;
        }
        bool Contains(int32_t cp) const { return IndexOf(cp) >= 0; }
        // The element of the interval that starts exactly at the position.
        T* ElementAt(int32_t cp) const
        {
            const int32_t index = IndexOf(cp);
            return index >= 0 && static_cast<size_t>(index) < elements.size() ? elements[index].get() : nullptr;
        }
        T* Element(size_t index) const { return index < elements.size() ? elements[index].get() : nullptr; }
        // The positions in ascending order (the plex's own order may not be).
        const std::vector<std::pair<int32_t, int32_t>>& SortedPositions() const { return m_sorted; }

        std::vector<int32_t> characterPositions;
        std::vector<std::unique_ptr<T>> elements;
        bool isValid = false;

    private:
        void BuildIndex()
        {
            m_sorted.reserve(characterPositions.size());
            for (size_t i = 0; i < characterPositions.size(); ++i)
                m_sorted.emplace_back(characterPositions[i], static_cast<int32_t>(i));
            std::sort(m_sorted.begin(), m_sorted.end());
        }
        std::vector<std::pair<int32_t, int32_t>> m_sorted;  // (position, index), first occurrence first
    };
}
