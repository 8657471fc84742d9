#pragma once
// Property modifiers (sprms) and the character property exceptions that hold
// them. Only the modifier list is declared here; the grpprl walk and the
// other exception kinds are filled in with the rest of the Word reader.
#include <cstdint>
#include <vector>

namespace DocFileFormat
{
    // One property modifier: the opcode and its operand bytes.
    struct SinglePropertyModifier
    {
        int32_t formatVersion = 0;
        int32_t opcode = 0x4600;
        bool isSpecial = false;
        int32_t group = 1;
        std::vector<uint8_t> operand;
        int32_t operandLength = 0;
    };

    class CharacterPropertyExceptions
    {
    public:
        // The offset of the picture's descriptor in the "Data" stream: the
        // operand of the last sprmCPicLocation (0x6A03, 0x6A12, or 0x0044 in
        // the Word 6/95 numbering), 0 for an operand shorter than 4 bytes;
        // -1 when there is none.
        static int32_t GetPictureLocation(const CharacterPropertyExceptions* chpx);

        std::vector<SinglePropertyModifier> modifiers;
    };
}
