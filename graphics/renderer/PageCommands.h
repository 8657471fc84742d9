#pragma once
// The opcodes of the page-command stream and their operand layouts, from
// PageCommands.def (internal). The player dispatches on EPageCommand and
// reads operands by OperandsOf; the page scan skips records by the same
// layouts, so the two never disagree on where a record ends.
#include <array>
#include <cstdint>

namespace NSWebdeskBinToPdf
{
    enum class EPageCommand : uint8_t
    {
#define TX_PAGE_COMMAND(opcode, name, operands) name = opcode,
#include "graphics/renderer/PageCommands.def"
#undef TX_PAGE_COMMAND
    };

    // Operand layouts (PageCommands.def says what each holds).
    enum class EOperands : uint8_t
    {
        None,
        U8,
        I32,
        Len,
        Len2,
        Len4,
        Len6,
        Str,
        StrLen2,
        ByteStrLen4,
        Len4Str2,
        Len6I32,
        Dash,
        Gradient,
        Points,
        Blob
    };

    namespace detail
    {
        constexpr std::array<EOperands, 256> MakeOperandTable()
        {
            std::array<EOperands, 256> table{};
#define TX_PAGE_COMMAND(opcode, name, operands) table[opcode] = EOperands::operands;
#include "graphics/renderer/PageCommands.def"
#undef TX_PAGE_COMMAND
            return table;
        }
        inline constexpr std::array<EOperands, 256> kOperandTable = MakeOperandTable();
    }

    // The operand layout of an opcode byte (None for opcodes not listed).
    constexpr EOperands OperandsOf(uint8_t opcode) { return detail::kOperandTable[opcode]; }
}
