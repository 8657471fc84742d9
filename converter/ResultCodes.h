#pragma once
// Result codes of a conversion task and their process exit codes.
//
// A task ends with a 32-bit result code: 0 for success, 0x800413xx for the
// driver's own failures and 0x800403xx for failures reported by the format
// readers. The process exit code is the code minus 0x80041300; Linux keeps
// only its low 8 bits, so a failure whose low 8 bits are 0 exits with 255
// instead, never with 0.

#include <cstdint>

namespace NSConverter
{
    constexpr int32_t RESULT_OK = 0;
    constexpr int32_t RESULT_TEMP_FOLDER = static_cast<int32_t>(0x80041301);     // working folder not made
    constexpr int32_t RESULT_STEP_FAILED = static_cast<int32_t>(0x80041350);     // packing, unpacking or a chain step
    constexpr int32_t RESULT_CHANGES_FAILED = static_cast<int32_t>(0x80041356);  // a recorded change was not applied
    constexpr int32_t RESULT_NO_DIRECTION = static_cast<int32_t>(0x80041358);  // no direction, no chain, bad parameters
    constexpr int32_t RESULT_NEED_TEXT_OPTIONS = static_cast<int32_t>(0x80041359);  // CSV/TXT source needs options
    constexpr int32_t RESULT_PASSWORD_MISSING = static_cast<int32_t>(0x8004135a);
    constexpr int32_t RESULT_PASSWORD_WRONG = static_cast<int32_t>(0x8004135b);
    constexpr int32_t RESULT_INPUT_LIMIT = static_cast<int32_t>(0x8004135d);
    constexpr int32_t RESULT_MACROS_FOUND = static_cast<int32_t>(0x80040307);

    // The code a chain reports for a failed step: the step's own when it is
    // an input limit (the task's limits were exceeded), else RESULT_STEP_FAILED.
    constexpr int32_t StepFailure(int32_t result)
    {
        return result == RESULT_INPUT_LIMIT ? RESULT_INPUT_LIMIT : RESULT_STEP_FAILED;
    }

    // Codes of the format readers: a source the reader cannot read passes
    // through the chains unchanged; the password codes are translated.
    constexpr int32_t READER_NOT_READABLE = static_cast<int32_t>(0x80040304);
    constexpr int32_t READER_PASSWORD_WRONG = static_cast<int32_t>(0x80040305);
    constexpr int32_t READER_PASSWORD_MISSING = static_cast<int32_t>(0x80040306);

    // The full (32-bit) exit code the task asks for: 0 for 0, else the result
    // minus 0x80041300 in two's-complement arithmetic.
    constexpr int32_t ResultToExitCode32(int32_t result)
    {
        if (result == 0) return 0;
        return static_cast<int32_t>(static_cast<uint32_t>(result) - 0x80041300u);
    }

    // The exit code the process can actually report on Linux (0..255): the low
    // 8 bits of the 32-bit exit code, except that a failure must never look
    // like success, so a non-zero result whose low 8 bits are 0 gives 255.
    constexpr int ResultToProcessExitCode(int32_t result)
    {
        if (result == 0) return 0;
        const int low = static_cast<int>(static_cast<uint32_t>(ResultToExitCode32(result)) & 0xFFu);
        return low == 0 ? 255 : low;
    }
}
