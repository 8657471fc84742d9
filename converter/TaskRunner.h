#pragma once
// One task from its parameters to its result code: direction, checks,
// working folder, input limits, the one chain the direction names, clean-up.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    int32_t RunTask(CTaskParams& params);

    // False when the source exceeds one of the input limits filed for the
    // task's source format.
    bool CheckInputLimits(const CTaskParams& params, const std::wstring& source);

    // Runs the chain of a direction (the dispatch step of RunTask).
    int32_t DispatchDirection(int direction, const std::wstring& source, const std::wstring& target,
                              const std::wstring& workFolder, CTaskParams& params);
}
