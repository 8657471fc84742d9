#include "ooxml/common/TaskState.h"

#include <algorithm>
#include <vector>

namespace NSCommon
{
    namespace
    {
        CTaskState g_state;

        std::vector<TaskResetFunction>& Resets()
        {
            static std::vector<TaskResetFunction> resets;
            return resets;
        }
    }

    CTaskState& TaskState() noexcept { return g_state; }

    void RegisterTaskReset(TaskResetFunction function)
    {
        if (!function) return;
        std::vector<TaskResetFunction>& resets = Resets();
        if (std::find(resets.begin(), resets.end(), function) == resets.end()) resets.push_back(function);
    }

    size_t RegisteredTaskResetCount() noexcept { return Resets().size(); }

    void ResetTaskState()
    {
        g_state = CTaskState();
        for (TaskResetFunction f : Resets())
            f();
    }
}
