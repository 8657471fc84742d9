#pragma once
// Parts of an unpacked package that a step reads whole and writes back: read
// under the task's cap on parts read whole (NSCommon::CTaskState::
// MaxWholePartSize), as UTF-8 bytes, and saved after a UTF-8 byte-order mark
// as the variant steps have always saved what they rewrite.
#include <cstdint>
#include <string>
#include <string_view>

namespace NSConverter
{
    enum class EPartRead
    {
        Read,
        Missing,
        TooLarge,    // larger than the cap
        Unreadable,  // not a regular file, or the read failed
    };

    // Reads a part whole; a leading UTF-8 byte-order mark is dropped (hadBom
    // tells whether there was one). The size is checked before anything is
    // read.
    [[nodiscard]] EPartRead ReadWholePart(const std::wstring& path, std::string& bytes, bool* hadBom = nullptr);
    // Says why a part was not read (naming it by its path inside folder) and
    // gives the step's result: RESULT_INPUT_LIMIT for a part larger than the
    // cap, RESULT_STEP_FAILED otherwise.
    [[nodiscard]] int32_t PartReadFailure(EPartRead state, const std::wstring& folder, const std::wstring& path);
    // Writes a part anew, after a byte-order mark when bom; a part not fully
    // written is removed. True when written.
    [[nodiscard]] bool WritePart(const std::wstring& path, std::string_view bytes, bool bom);
    // A part's path inside the package folder, for messages.
    std::wstring ShownPartName(const std::wstring& folder, const std::wstring& path);
}
