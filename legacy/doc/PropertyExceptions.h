#pragma once
// Property modifiers (sprms) and the property exceptions that hold them: the
// one form in which character, paragraph, section and table formatting passes
// from the reader to the mappings. A grpprl (a run of modifiers) is cut into
// an ordered list of modifiers for every format generation: two-byte opcodes
// of Word 97 and later, one-byte opcodes of Word 6/95, and the one-byte
// opcodes of Word 2, translated to the Word 6/95 numbering. Word 2's fixed
// character layout is brought into the same list.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "legacy/doc/IVisitable.h"

namespace DocFileFormat
{
    // One property modifier: the opcode and its operand bytes.
    struct SinglePropertyModifier
    {
        SinglePropertyModifier() = default;
        // Builds the modifier from a buffer that holds exactly one modifier,
        // opcode first. A missing or short buffer gives opcode 0 and the
        // operand bytes that are there.
        SinglePropertyModifier(const uint8_t* bytes, size_t count, int32_t formatVersion);

        // 0 or below: two-byte opcodes; 1: one-byte opcodes; 2: one-byte
        // opcodes translated through the Word 2 map.
        int32_t formatVersion = 0;
        int32_t opcode = 0x4600;
        bool isSpecial = false;  // fSpec, bit 9 of a two-byte opcode
        int32_t group = 1;       // sgc, bits 10-12: 1 paragraph, 2 character, 3 picture, 4 section, 5 table
        std::vector<uint8_t> operand;
        int32_t operandLength = 0;

        bool operator==(const SinglePropertyModifier& other) const
        {
            return opcode == other.opcode && isSpecial == other.isSpecial && group == other.group &&
                   operand == other.operand;
        }

        // Operand bytes at a position, 0 beyond the operand.
        uint8_t Byte(size_t position = 0) const { return position < operand.size() ? operand[position] : 0; }
        uint16_t U16(size_t position = 0) const
        {
            return position + 1 < operand.size()
                       ? static_cast<uint16_t>(operand[position] | (operand[position + 1] << 8))
                       : 0;
        }
        int16_t S16(size_t position = 0) const { return static_cast<int16_t>(U16(position)); }
        // The 32-bit value of the four bytes at position; 0 when the operand
        // holds fewer.
        int32_t S32(size_t position = 0) const
        {
            if (position + 3 >= operand.size()) return 0;
            return static_cast<int32_t>(operand[position] | (operand[position + 1] << 8) |
                                        (operand[position + 2] << 16) |
                                        (static_cast<uint32_t>(operand[position + 3]) << 24));
        }
        uint32_t U32(size_t position = 0) const { return static_cast<uint32_t>(S32(position)); }
    };

    // The opcode under which the reader knows a Word 2 opcode byte; 0 where
    // it has none.
    int32_t TranslateWord2Opcode(uint8_t opcode);
    // The operand size of a one-byte opcode by its low byte: a size, or -1
    // for a variable size (a length field follows the opcode).
    int32_t OneByteOperandSize(int32_t opcode);

    // The bytes of the "Data" stream (empty when the document has none); the
    // huge paragraph properties and the table properties kept there.
    using DataBytes = std::span<const uint8_t>;

    class PropertyExceptions : public IVisitable
    {
    public:
        PropertyExceptions() = default;
        PropertyExceptions(const uint8_t* bytes, size_t length, int32_t formatGeneration)
        {
            ParseGrpprl(bytes, length, formatGeneration);
        }
        ~PropertyExceptions() override = default;

        // Replaces the list by the modifiers cut from the grpprl. A modifier
        // whose announced operand runs past the end keeps the bytes there
        // are; a table definition with a count of 0 ends the cutting.
        void ParseGrpprl(const uint8_t* bytes, size_t length, int32_t formatGeneration);

        std::vector<SinglePropertyModifier> modifiers;
    };

    class CharacterPropertyExceptions : public PropertyExceptions
    {
    public:
        CharacterPropertyExceptions() = default;
        // Generations 0 and 1: a grpprl. Generation 2: the fixed character
        // layout of Word 2, brought into modifiers.
        CharacterPropertyExceptions(const uint8_t* bytes, size_t length, int32_t formatGeneration);

        // The offset of the picture's descriptor in the "Data" stream: the
        // operand of the last sprmCPicLocation (0x6A03, 0x6A12, or 0x0044 in
        // the Word 6/95 numbering), 0 for an operand shorter than 4 bytes;
        // -1 when there is none.
        static int32_t GetPictureLocation(const CharacterPropertyExceptions* chpx);
    };

    class ParagraphPropertyExceptions : public PropertyExceptions
    {
    public:
        ParagraphPropertyExceptions() = default;
        // Generations 0 and 1: the style index in bytes 0-1, then a grpprl;
        // huge paragraph properties (0x6645, 0x6646) are fetched from the
        // "Data" stream. Generation 2: the style index in byte 0, the grpprl
        // from byte 7.
        ParagraphPropertyExceptions(const uint8_t* bytes, size_t length, DataBytes dataStream,
                                    int32_t formatGeneration);

        uint16_t istd = 0;
    };

    class SectionPropertyExceptions : public PropertyExceptions
    {
    public:
        SectionPropertyExceptions() = default;
        SectionPropertyExceptions(const uint8_t* bytes, size_t length, int32_t formatGeneration);

        bool isBidirectional = false;  // sprmSFBiDi with a non-zero operand
    };

    class TablePropertyExceptions : public PropertyExceptions
    {
    public:
        TablePropertyExceptions() = default;
        // The table properties of the row a paragraph ends: its class-5
        // modifiers and those kept in the "Data" stream (sprmPTableProps).
        TablePropertyExceptions(const ParagraphPropertyExceptions* papx, DataBytes dataStream,
                                int32_t formatGeneration);

        // sprmTDefTableShd, sprmTDefTableShd2nd or sprmTDefTableShd3rd present:
        // the older cell shading sprmTDefTableShd80 is then ignored.
        bool hasExtendedCellShading = false;
    };

    // A paragraph's table membership and nesting depth.
    struct ParagraphTableInfo
    {
        ParagraphTableInfo() = default;
        explicit ParagraphTableInfo(const ParagraphPropertyExceptions* papx);

        bool fInTable = false;
        bool fTtp = false;
        bool fInnerTtp = false;
        bool fInnerTableCell = false;
        int32_t iTap = 0;
    };

    // The line spacing operand (LSPD).
    struct LineSpacingDescriptor
    {
        LineSpacingDescriptor(const uint8_t* bytes, size_t length);
        int16_t dyaLine = 0;
        bool fMultLinespace = false;
    };
}
