#include "legacy/doc/structures/StyleSheet.h"

#include <algorithm>

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/DecodedText.h"
#include "legacy/doc/structures/FileInformationBlock.h"

namespace DocFileFormat
{
    namespace
    {
        // The bits [first, first + count) of a little-endian record; 0 when
        // they do not lie wholly inside it.
        uint32_t Bits(const uint8_t* bytes, size_t size, size_t first, size_t count)
        {
            if (first + count > size * 8) return 0;
            uint32_t value = 0;
            for (size_t k = 0; k < count; ++k)
            {
                const size_t bit = first + k;
                if ((bytes[bit / 8] >> (bit % 8)) & 1) value |= 1u << k;
            }
            return value;
        }

        uint16_t U16At(const uint8_t* bytes, size_t size, size_t position)
        {
            return position + 1 < size ? static_cast<uint16_t>(bytes[position] | (bytes[position + 1] << 8)) : 0;
        }

        struct BuiltInStyle
        {
            int32_t sti;
            const wchar_t* name;
        };
        constexpr BuiltInStyle kWord2BuiltIns[] = {
            {0, L"Normal"},   {1, L"Heading1"}, {2, L"Heading2"},      {3, L"Heading3"},
            {4, L"Heading4"}, {5, L"Heading5"}, {6, L"Heading6"},      {7, L"Heading7"},
            {8, L"Heading8"}, {9, L"Heading9"}, {29, L"FootnoteText"}, {38, L"FootnoteReference"},
            {31, L"Header"},  {32, L"Footer"},  {33, L"IndexHeading"}, {40, L"LineNumber"},
        };
    }

    // ---- StyleSheetInformation -------------------------------------------------------

    StyleSheetInformation::StyleSheetInformation(const uint8_t* bytes, size_t size)
    {
        if (!bytes) size = 0;
        cstd = U16At(bytes, size, 0);
        cbSTDBaseInFile = U16At(bytes, size, 2);
        fStdStylenamesWritten = size > 4 && bytes[4] == 1;
        stiMaxWhenSaved = U16At(bytes, size, 6);
        istdMaxFixedWhenSaved = U16At(bytes, size, 8);
        nVerBuiltInNamesWhenSaved = U16At(bytes, size, 10);
        hasDefaultFonts = size >= 14;
        for (size_t i = 0; i < 4; ++i)
            rgftcStandardChpStsh[i] = U16At(bytes, size, 12 + 2 * i);
        if (size > 20)
        {
            cbLSD = U16At(bytes, size, 20);
            for (size_t i = 0; i < stiMaxWhenSaved && cbLSD > 0; ++i)
            {
                const size_t at = 22 + i * cbLSD;
                if (at + 4 > size) break;
                mpstilsd.push_back(static_cast<uint32_t>(bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
                                                         (static_cast<uint32_t>(bytes[at + 3]) << 24)));
            }
        }
    }

    // ---- StyleSheetDescription --------------------------------------------------------

    StyleSheetDescription::StyleSheetDescription(const uint8_t* bytes, size_t size, uint16_t cbStdBase,
                                                 DataBytes dataStream, int32_t formatGeneration, int32_t codePage)
    {
        if (!bytes) size = 0;
        auto bits = [&](size_t first, size_t count) { return Bits(bytes, size, first, count); };
        if (cbStdBase >= 2)
        {
            sti = static_cast<int32_t>(bits(0, 12));
            fScratch = bits(12, 1);
            fInvalHeight = bits(13, 1);
            fHasUpe = bits(14, 1);
            fMassCopy = bits(15, 1);
        }
        if (cbStdBase >= 4)
        {
            stk = static_cast<int32_t>(bits(16, 4));
            istdBase = static_cast<int32_t>(bits(20, 12));
        }
        if (cbStdBase >= 6)
        {
            cupx = static_cast<uint16_t>(bits(32, 4));
            istdNext = static_cast<int32_t>(bits(36, 12));
        }
        if (cbStdBase >= 8) bchUpe = static_cast<uint16_t>(bits(48, 16));
        if (cbStdBase >= 10)
        {
            bool* flags[] = {&fAutoRedef,       &fHidden,        &f97LidsSet, &fCopyLang,
                             &fPersonalCompose, &fPersonalReply, &fPersonal,  &fNoHtmlExport};
            for (size_t i = 0; i < 8; ++i)
                *flags[i] = bits(64 + i, 1);
            fSemiHidden = bits(72, 1);
            fLocked = bits(73, 1);
            fInternalUse = bits(74, 1);
        }
        if (cbStdBase >= 12)
        {
            istdLink = static_cast<int32_t>(bits(80, 12));
            fHasOriginalStyle = bits(92, 1);
        }
        if (cbStdBase >= 16) rsid = bits(96, 32);

        // The name; only bytes of the record belong to the style.
        size_t position = cbStdBase;
        if (formatGeneration == 0)
        {
            const size_t count = position < size ? bytes[position] : 0;
            const size_t first = position + 2;
            for (size_t i = 0; i < count && first + 2 * i + 1 < size; ++i)
                name.push_back(static_cast<wchar_t>(U16At(bytes, size, first + 2 * i)));
            position += 3 + 2 * count;
        }
        else
        {
            const size_t count = position < size ? bytes[position] : 0;
            const size_t first = std::min(position + 1, size);
            const size_t n = std::min(count, size - first);
            AppendDecodedString(name, bytes + first, n, codePage);
            position += 2 + count;
        }

        // The UPX entries, placed by the style kind.
        for (size_t i = 0; i < cupx && position < size; ++i)
        {
            if (position % 2) ++position;
            const size_t cbUpx = U16At(bytes, size, position);
            const size_t first = std::min(position + 2, size);
            const size_t n = std::min(cbUpx, size - first);
            position += cbUpx + 2;
            if (cbUpx == 0) continue;
            const uint8_t* upx = bytes + first;
            enum Slot
            {
                None,
                Paragraph,
                Character
            } slot = None;
            switch (stk)
            {
                case 1: slot = i == 0 ? Paragraph : (i == 1 ? Character : None); break;
                case 2: slot = i == 0 ? Character : None; break;
                case 3: slot = i == 1 ? Paragraph : (i == 2 ? Character : None); break;
                case 4: slot = i == 0 ? Paragraph : None; break;
                default: break;
            }
            if (slot == Paragraph)
                papx = std::make_unique<ParagraphPropertyExceptions>(upx, n, dataStream, formatGeneration);
            else if (slot == Character)
                chpx = std::make_unique<CharacterPropertyExceptions>(upx, n, formatGeneration);
        }
    }

    // ---- StyleSheet ------------------------------------------------------------------------

    StyleSheet::StyleSheet(const FileInformationBlock& fib, StorageStream* tableStream, DataBytes dataStream,
                           int32_t codePage)
    {
        VirtualStreamReader reader(tableStream, static_cast<uint32_t>(fib.fcStshf), fib.formatGeneration);
        const std::shared_ptr<const std::vector<uint8_t>>& all = reader.SharedBytes();
        if (!all) return;
        const std::vector<uint8_t>& stream = *all;
        const uint64_t size = stream.size();
        uint64_t position = static_cast<uint32_t>(fib.fcStshf);
        auto u16 = [&](uint64_t at) -> uint16_t { return at + 1 < size ? U16At(stream.data(), size, at) : 0; };
        auto u8 = [&](uint64_t at) -> uint8_t { return at < size ? stream[at] : 0; };
        auto block = [&](uint64_t at, uint64_t n) -> std::pair<const uint8_t*, size_t>
        {
            if (at >= size) return {stream.data(), 0};
            return {stream.data() + at, static_cast<size_t>(std::min(n, size - at))};
        };

        if (fib.formatGeneration != 2)
        {
            const uint16_t cbStshi = u16(position);
            position += 2;
            auto stshi = block(position, cbStshi);
            header = std::make_unique<StyleSheetInformation>(stshi.first, stshi.second);
            position += cbStshi;
            for (uint32_t istd = 0; istd < header->cstd && position < size; ++istd)
            {
                const uint16_t cbStd = u16(position);
                position += 2;
                if (cbStd == 0)
                {
                    styles.push_back(nullptr);
                    continue;
                }
                auto std = block(position, cbStd);
                styles.push_back(std::make_unique<StyleSheetDescription>(std.first, std.second, header->cbSTDBaseInFile,
                                                                         dataStream, fib.formatGeneration, codePage));
                position += cbStd;
            }
            return;
        }

        // Word 2: the names, then the character, paragraph and base-style tables.
        position += 2;
        const uint16_t cbNames = u16(position);
        position += 2;
        for (uint32_t counter = 2; counter < cbNames && position < size;)
        {
            const uint8_t length = u8(position++);
            ++counter;
            auto style = std::make_unique<StyleSheetDescription>();
            if (length >= 222)
            {
                const size_t index = 255 - length;
                if (index < sizeof(kWord2BuiltIns) / sizeof(kWord2BuiltIns[0]))
                {
                    style->sti = kWord2BuiltIns[index].sti;
                    style->name = kWord2BuiltIns[index].name;
                }
            }
            else if (length > 0)
            {
                auto name = block(position, length);
                for (size_t i = 0; i < name.second; ++i)
                    style->name.push_back(static_cast<wchar_t>(Windows1252ToUnicode(name.first[i])));
                position += length;
                counter += length;
            }
            styles.push_back(std::move(style));
        }
        const uint16_t cbChp = u16(position);
        position += 2;
        for (uint32_t counter = 2, istd = 0; counter < cbChp && position < size; ++istd)
        {
            const uint8_t length = u8(position++);
            ++counter;
            // Entries past the names get styles of their own (at most one per
            // byte of the table).
            while (istd >= styles.size())
                styles.push_back(std::make_unique<StyleSheetDescription>());
            if (length != 0 && length != 255)
            {
                auto chpx = block(position, length);
                if (styles[istd])
                    styles[istd]->chpx = std::make_unique<CharacterPropertyExceptions>(chpx.first, chpx.second, 2);
                position += length;
                counter += length;
            }
        }
        const uint16_t cbPap = u16(position);
        position += 2;
        const DataBytes tableBytes(stream.data(), stream.size());
        for (uint32_t counter = 2, istd = 0; counter < cbPap && position < size; ++istd)
        {
            const uint8_t length = u8(position++);
            ++counter;
            if (length == 255) continue;
            auto papx = block(position, length);
            if (istd < styles.size() && styles[istd])
                styles[istd]->papx =
                    std::make_unique<ParagraphPropertyExceptions>(papx.first, papx.second, tableBytes, 2);
            position += length;
            counter += length;
        }
        const uint16_t cbBase = u16(position);
        position += 2;
        for (uint32_t j = 2; j < cbBase && position < size; ++j)
        {
            const uint8_t base = u8(position++);
            if (j - 2 < styles.size() && styles[j - 2]) styles[j - 2]->istdBase = base;
        }
    }
}
