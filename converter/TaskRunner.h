#pragma once
// One task from its parameters to its result code: direction, checks,
// working folder, input limits, the decrypt step of an encrypted source, the
// one chain the direction names, clean-up.
#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;
    struct CChainContext;

    [[nodiscard]] int32_t RunTask(CTaskParams& params);

    // False when the source exceeds one of the input limits filed for the
    // task's source format.
    [[nodiscard]] bool CheckInputLimits(const CTaskParams& params, const std::wstring& source);

    // Runs the chain of a direction's row (the dispatch step of RunTask, after
    // the decrypt step): a direction without a row, or whose row has no chain,
    // is RESULT_NO_DIRECTION.
    [[nodiscard]] int32_t DispatchDirection(int direction, const CChainContext& context);
}
