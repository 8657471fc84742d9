#pragma once
// Process-wide mutable state of the OOXML models, kept in one place and reset
// at the start of every conversion task, so that tasks (and tests) never see
// each other's values.
//
// State owned here lives in CTaskState. Other subsystems that keep
// process-wide state (the package layer's part numbering and file size limit,
// the archive limits, the image pixel cap) register a reset function once at
// start-up (RegisterTaskReset, from the program's RegisterAll);
// ResetTaskState puts everything back. A task runs inside a CTaskScope, which
// resets on entry and restores the defaults on every exit path.
#include <cstddef>
#include <cstdint>

namespace NSCommon
{
    struct CTaskState
    {
        // Base cell of the R1C1 -> A1 formula conversion (one-based); the
        // caller sets both before each conversion.
        int64_t R1C1BaseRow = 1;
        int64_t R1C1BaseColumn = 1;

        // Largest part a conversion step reads whole into memory (the content
        // types, relationship parts, a workbook part it edits); 0: no cap. The
        // default lies far above any real part of those kinds.
        static constexpr uint64_t kDefaultMaxWholePartSize = 64ull << 20;
        uint64_t MaxWholePartSize = kDefaultMaxWholePartSize;
    };

    // The one instance.
    CTaskState& TaskState() noexcept;

    using TaskResetFunction = void (*)();
    // Adds a reset function (a function already registered is not added
    // twice). Call from start-up code, not from static initialisers.
    void RegisterTaskReset(TaskResetFunction function);
    // Number of registered reset functions.
    size_t RegisteredTaskResetCount() noexcept;
    // Restores CTaskState to its initial values, then calls every registered
    // reset function in registration order.
    void ResetTaskState();

    // The scope of one task: process-wide task state is reset when it opens
    // and put back to its defaults when it closes, however the task ends
    // (return or exception). Tasks do not nest.
    class CTaskScope
    {
    public:
        CTaskScope() { ResetTaskState(); }
        ~CTaskScope() { ResetTaskState(); }
        CTaskScope(const CTaskScope&) = delete;
        CTaskScope& operator=(const CTaskScope&) = delete;
    };
}
