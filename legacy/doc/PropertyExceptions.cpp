#include "legacy/doc/PropertyExceptions.h"

#include <algorithm>
#include <array>

namespace DocFileFormat
{
    namespace
    {
        constexpr int8_t V = -1;  // variable size: a length field follows the opcode

        // Operand sizes of the one-byte opcodes by their low byte (entries 2
        // to 207 are consulted).
        constexpr std::array<int8_t, 208> kOneByteSizes = {
            0, 0, 2, V, 1, 1, 1, 1, 1, 1, 1, 1,  V, 1, 1, V,  // 0-15
            2, 2, 2, 2, 4, 2, 2, V, 1, 1, 2, 2,  2, 1, 2, 2,  // 16-31
            2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2,  1, 2, 2, 2,  // 32-47
            2, 2, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0,  // 48-63
            0, 1, 1, 1, V, 2, 4, 1, 2, 3, V, 1,  0, 2, 0, 0,  // 64-79
            2, V, V, 0, 0, 1, 1, 1, 1, 1, 1, 1,  1, 2, 1, 3,  // 80-95
            2, 2, 1, 1, 1, 1, 1, V, 1, V, V, 2,  V, 2, 2, 0,  // 96-111
            0, 0, 0, 0, 0, 1, 1, 1, V, 2, 2, 2,  2, 0, 0, 0,  // 112-127
            0, 0, 0, 1, 1, V, 0, 0, 3, 3, 1, 1,  2, 2, 1, 1,  // 128-143
            2, 2, 1, 1, 2, 2, 1, 1, 1, 1, 2, 2,  2, 2, 1, 1,  // 144-159
            2, 2, 1, 0, 2, 2, 2, 2, 2, 2, 2, 2,  0, 0, 0, 0,  // 160-175
            0, 0, 0, 0, 0, 0, 2, 2, 2, 1, 1, 12, V, 2, V, V,  // 176-191
            4, 5, 4, 2, 4, 2, 2, 5, 4, 0, 0, 0,  0, 0, 0, 0,  // 192-207
        };

        // Runs of the Word 2 opcode map: old opcodes [first, last] map to
        // target, target + 1, ... (or all to 0 with step 0).
        struct MapRun
        {
            uint8_t first, last;
            int32_t target;
            int32_t step;
        };
        constexpr MapRun kWord2Map[] = {
            {0, 52, 0, 1},       {53, 55, 65, 1},     {56, 56, 0, 0},        {57, 58, 82, 1},     {59, 59, 0, 0},
            {60, 78, 85, 1},     {79, 79, 0, 0},      {80, 80, 0x085C, 0},   {81, 81, 0x085D, 0}, {82, 82, 0x4A5E, 0},
            {83, 83, 0x485F, 0}, {84, 84, 0x4A60, 0}, {85, 85, 0x4A61, 0},   {86, 86, 0x085A, 0}, {87, 93, 0, 0},
            {94, 99, 119, 1},    {100, 111, 0, 0},    {112, 112, 0x322A, 0}, {113, 113, 0, 0},    {114, 114, 0x3228, 0},
            {115, 145, 140, 1},  {146, 148, 182, 1},  {149, 149, 0x560B, 0}, {150, 151, 0, 0},    {152, 164, 188, 1},
            {165, 165, 208, 0},  {166, 255, 0, 0},
        };

        // Operand size of a two-byte opcode by its spra (bits 13-15); -1 for
        // a variable size.
        int32_t TwoByteOperandSize(int32_t opcode)
        {
            switch ((opcode >> 13) & 7)
            {
                case 0:
                case 1: return 1;
                case 2:
                case 4:
                case 5: return 2;
                case 3: return 4;
                case 7: return 3;
                default: return -1;
            }
        }

        uint8_t ByteAt(const uint8_t* bytes, size_t length, size_t position)
        {
            return position < length ? bytes[position] : 0;
        }

        bool IsTabChange(int32_t opcode, bool oneByte) { return oneByte ? opcode == 23 : opcode == 0xC615; }
        bool IsTableDefinition(int32_t opcode, bool oneByte)
        {
            return oneByte ? (opcode == 188 || opcode == 190) : (opcode == 0xD606 || opcode == 0xD608);
        }

        // Where the operand of the modifier at position lies: its offset from
        // position and its length (the part after any length field), and the
        // bytes the whole modifier spans. False when the length is negative
        // (a table definition with a count of 0).
        struct ModifierExtent
        {
            int32_t opcode = 0;
            size_t operandOffset = 0;
            int64_t operandLength = 0;
            int64_t total = 0;
        };

        bool MeasureModifier(const uint8_t* bytes, size_t length, size_t position, int32_t opcode, bool oneByte,
                             ModifierExtent& extent)
        {
            const size_t w = oneByte ? 1 : 2;
            extent.opcode = opcode;
            int32_t size = oneByte ? OneByteOperandSize(opcode) : TwoByteOperandSize(opcode);
            const size_t p = position + w;
            if (size >= 0)
            {
                extent.operandOffset = w;
                extent.operandLength = size;
                extent.total = static_cast<int64_t>(w) + size;
                return true;
            }
            if (IsTabChange(opcode, oneByte))
            {
                const uint8_t cb = ByteAt(bytes, length, p);
                extent.operandOffset = w + 1;
                if (cb != 255)
                    extent.operandLength = cb;
                else
                {
                    // A change of more than 255 bytes: the deletion block (a
                    // count, then a position and a close distance per tab),
                    // then the addition block (a count, a position and a
                    // descriptor per tab); the next modifier follows it.
                    const uint32_t deleted = ByteAt(bytes, length, p + 1);
                    const uint32_t added = ByteAt(bytes, length, p + 2 + 4 * static_cast<size_t>(deleted));
                    extent.operandLength = 2 + 4 * static_cast<int64_t>(deleted) + 3 * static_cast<int64_t>(added);
                }
                extent.total = static_cast<int64_t>(extent.operandOffset) + extent.operandLength;
                return true;
            }
            if (IsTableDefinition(opcode, oneByte))
            {
                const int64_t count = ByteAt(bytes, length, p) | (ByteAt(bytes, length, p + 1) << 8);
                extent.operandOffset = w + 2;
                extent.operandLength = count - 1;
                if (extent.operandLength < 0) return false;
                extent.total = static_cast<int64_t>(extent.operandOffset) + extent.operandLength;
                return true;
            }
            extent.operandOffset = w + 1;
            extent.operandLength = ByteAt(bytes, length, p);
            extent.total = static_cast<int64_t>(extent.operandOffset) + extent.operandLength;
            return true;
        }

        // The modifier of an extent, its bytes cut at the end of the buffer.
        SinglePropertyModifier MakeModifier(const uint8_t* bytes, size_t length, size_t position,
                                            const ModifierExtent& extent, int32_t formatVersion, bool oneByte)
        {
            SinglePropertyModifier sprm;
            sprm.formatVersion = formatVersion;
            sprm.opcode = extent.opcode;
            if (!oneByte)
            {
                sprm.isSpecial = ((extent.opcode >> 9) & 1) != 0;
                sprm.group = (extent.opcode >> 10) & 7;
            }
            const size_t start = position + extent.operandOffset;
            if (start < length && extent.operandLength > 0)
            {
                const size_t n =
                    static_cast<size_t>(std::min<int64_t>(extent.operandLength, static_cast<int64_t>(length - start)));
                sprm.operand.assign(bytes + start, bytes + start + n);
            }
            sprm.operandLength = static_cast<int32_t>(sprm.operand.size());
            return sprm;
        }

        SinglePropertyModifier FixedModifier(int32_t opcode, uint32_t value, size_t size)
        {
            SinglePropertyModifier sprm;
            sprm.formatVersion = 2;
            sprm.opcode = opcode;
            for (size_t i = 0; i < size; ++i)
                sprm.operand.push_back(static_cast<uint8_t>(value >> (8 * i)));
            sprm.operandLength = static_cast<int32_t>(size);
            return sprm;
        }

        // count bytes at offset of the data stream, after a 16-bit count
        // there; both cut at the stream end.
        std::span<const uint8_t> CountedBytesAt(DataBytes data, uint32_t offset)
        {
            if (offset >= data.size() || data.size() - offset < 2) return {};
            const size_t count = data[offset] | (data[offset + 1] << 8);
            const size_t start = static_cast<size_t>(offset) + 2;
            return data.subspan(start, std::min(count, data.size() - start));
        }
    }

    int32_t TranslateWord2Opcode(uint8_t opcode)
    {
        for (const MapRun& run : kWord2Map)
            if (opcode >= run.first && opcode <= run.last) return run.target + run.step * (opcode - run.first);
        return 0;
    }

    int32_t OneByteOperandSize(int32_t opcode)
    {
        const uint32_t low = static_cast<uint32_t>(opcode) & 0xFF;
        if (((low - 2) & 0xFF) > 205) return -1;
        return kOneByteSizes[low];
    }

    // ---- SinglePropertyModifier ---------------------------------------------

    SinglePropertyModifier::SinglePropertyModifier(const uint8_t* bytes, size_t count, int32_t version)
        : formatVersion(version)
    {
        const bool oneByte = version > 0;
        if (!bytes) count = 0;
        int32_t op = 0;
        if (oneByte)
        {
            op = count > 0 ? bytes[0] : 0;
            if (version == 2) op = TranslateWord2Opcode(static_cast<uint8_t>(op));
        }
        else
            op = count >= 2 ? (bytes[0] | (bytes[1] << 8)) : 0;
        ModifierExtent extent;
        if (oneByte && op == 0 && count == 4)
        {
            // A colour modifier in the one-byte formats: sprmCCv with the three
            // colour bytes.
            extent.opcode = 0x6870;
            extent.operandOffset = 1;
            extent.operandLength = 3;
        }
        else if (!MeasureModifier(bytes, count, 0, op, oneByte, extent))
            extent.operandLength = 0;
        *this = MakeModifier(bytes, count, 0, extent, version, oneByte);
    }

    // ---- PropertyExceptions ---------------------------------------------------

    void PropertyExceptions::ParseGrpprl(const uint8_t* bytes, size_t length, int32_t formatGeneration)
    {
        modifiers.clear();
        if (!bytes || length == 0) return;
        const bool oneByte = formatGeneration > 0;
        const size_t w = oneByte ? 1 : 2;
        size_t pos = 0;
        while (pos + w <= length)
        {
            int32_t opcode = oneByte ? bytes[pos] : (bytes[pos] | (bytes[pos + 1] << 8));
            if (oneByte)
            {
                if (formatGeneration == 2) opcode = TranslateWord2Opcode(static_cast<uint8_t>(opcode));
                if (opcode == 0)
                {
                    ++pos;  // padding
                    continue;
                }
            }
            ModifierExtent extent;
            if (!MeasureModifier(bytes, length, pos, opcode, oneByte, extent)) break;
            const size_t taken =
                static_cast<size_t>(std::min<int64_t>(extent.total, static_cast<int64_t>(length - pos)));
            modifiers.push_back(MakeModifier(bytes, length, pos, extent, formatGeneration, oneByte));
            pos += taken;
        }
    }

    CharacterPropertyExceptions::CharacterPropertyExceptions(const uint8_t* bytes, size_t length,
                                                             int32_t formatGeneration)
    {
        if (formatGeneration != 2)
        {
            ParseGrpprl(bytes, length, formatGeneration);
            return;
        }
        if (!bytes || length < 2) return;
        auto at = [&](size_t i) -> uint32_t { return i < length ? bytes[i] : 0; };
        auto u16 = [&](size_t i) -> uint32_t { return at(i) | (at(i + 1) << 8); };
        static constexpr int32_t kFlagOpcodes[16] = {85, 86,  69, 88,  67,     90,     91,     92,
                                                     66, 117, 87, 118, 0x085C, 0x085D, 0x085A, 0x085B};
        const uint32_t flags = u16(0);
        for (int bit = 0; bit < 16; ++bit)
            modifiers.push_back(FixedModifier(kFlagOpcodes[bit], (flags >> bit) & 1, 1));
        if (length > 5) modifiers.push_back(FixedModifier(93, u16(4), 2));
        if (length > 6 && at(6) != 0) modifiers.push_back(FixedModifier(99, at(6), 1));
        if (length > 7) modifiers.push_back(FixedModifier(101, at(7), 1));
        if (length > 9)
        {
            modifiers.push_back(FixedModifier(94, (u16(8) >> 12) & 7, 1));
            modifiers.push_back(FixedModifier(98, (u16(8) >> 8) & 0xF, 1));
        }
        if (length > 11) modifiers.push_back(FixedModifier(97, u16(10), 2));
        if (length > 13) modifiers.push_back(FixedModifier(0x4A5E, u16(12), 4));
        if (length > 17) modifiers.push_back(FixedModifier(68, u16(14), 4));
    }

    int32_t CharacterPropertyExceptions::GetPictureLocation(const CharacterPropertyExceptions* chpx)
    {
        int32_t location = -1;
        if (!chpx) return location;
        for (const SinglePropertyModifier& sprm : chpx->modifiers)
            if (sprm.opcode == 0x6A03 || sprm.opcode == 0x6A12 || sprm.opcode == 0x0044) location = sprm.S32(0);
        return location;
    }

    ParagraphPropertyExceptions::ParagraphPropertyExceptions(const uint8_t* bytes, size_t length, DataBytes dataStream,
                                                             int32_t formatGeneration)
    {
        if (!bytes || length == 0) return;
        if (formatGeneration == 2)
        {
            istd = bytes[0];
            if (length > 7) ParseGrpprl(bytes + 7, length - 7, formatGeneration);
            return;
        }
        istd = length >= 2 ? static_cast<uint16_t>(bytes[0] | (bytes[1] << 8)) : 0;
        if (length > 2) ParseGrpprl(bytes + 2, length - 2, formatGeneration);

        // Huge paragraph properties: the grpprl is kept in the "Data" stream.
        for (size_t i = 0; i < modifiers.size(); ++i)
        {
            if (modifiers[i].opcode != 0x6645 && modifiers[i].opcode != 0x6646) continue;
            const SinglePropertyModifier huge = modifiers[i];
            const std::span<const uint8_t> grpprl = CountedBytesAt(dataStream, huge.U32(0));
            PropertyExceptions stored(grpprl.data(), grpprl.size(), formatGeneration);
            modifiers = std::move(stored.modifiers);
            std::erase(modifiers, huge);
            break;
        }
    }

    SectionPropertyExceptions::SectionPropertyExceptions(const uint8_t* bytes, size_t length, int32_t formatGeneration)
        : PropertyExceptions(bytes, length, formatGeneration)
    {
        for (const SinglePropertyModifier& sprm : modifiers)
            if (sprm.opcode == 0x3228 && sprm.operandLength > 0 && sprm.operand[0] != 0) isBidirectional = true;
    }

    TablePropertyExceptions::TablePropertyExceptions(const ParagraphPropertyExceptions* papx, DataBytes dataStream,
                                                     int32_t formatGeneration)
    {
        if (!papx) return;
        for (const SinglePropertyModifier& sprm : papx->modifiers)
        {
            if (sprm.opcode == 0xD60C || sprm.opcode == 0xD612 || sprm.opcode == 0xD616) hasExtendedCellShading = true;
            if (sprm.group == 5)
                modifiers.push_back(sprm);
            else if (sprm.opcode == 0x646B)
            {
                const std::span<const uint8_t> grpprl = CountedBytesAt(dataStream, sprm.U32(0));
                if (formatGeneration > 1) continue;
                PropertyExceptions stored(grpprl.data(), grpprl.size(), formatGeneration);
                for (const SinglePropertyModifier& inner : stored.modifiers)
                    if (inner.group == 5) modifiers.push_back(inner);
            }
        }
    }

    ParagraphTableInfo::ParagraphTableInfo(const ParagraphPropertyExceptions* papx)
    {
        if (!papx) return;
        for (const SinglePropertyModifier& sprm : papx->modifiers)
        {
            switch (sprm.opcode)
            {
                case 0x2416:
                case 24: fInTable = sprm.Byte(0) == 1; break;
                case 0x2417:
                case 25: fTtp = sprm.Byte(0) == 1; break;
                case 0x244B: fInnerTableCell = sprm.Byte(0) == 1; break;
                case 0x244C: fInnerTtp = sprm.Byte(0) == 1; break;
                case 0x6649:
                case 0xD66A:
                    iTap = sprm.S32(0);
                    if (iTap != 0) fInTable = true;
                    break;
                default: break;
            }
        }
    }

    LineSpacingDescriptor::LineSpacingDescriptor(const uint8_t* bytes, size_t length)
    {
        if (!bytes) return;
        if (length > 1) dyaLine = static_cast<int16_t>(bytes[0] | (bytes[1] << 8));
        fMultLinespace = length > 3 && static_cast<int16_t>(bytes[2] | (bytes[3] << 8)) == 1;
    }
}
