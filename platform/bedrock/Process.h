#pragma once
// Starting programs: posix_spawn with an argument vector (never a shell, so
// spaces, quotes and ";" in arguments reach the program unchanged), then
// waiting for the exit code, optionally with a time limit.
#include <string>
#include <vector>

namespace NSProcess
{
    enum class ERunStatus
    {
        Exited,      // ended normally: exitCode holds its code
        Signalled,   // ended by a signal: signal holds it
        TimedOut,    // still running at the time limit: killed with SIGKILL
        StartFailed  // could not be started: error holds errno
    };

    struct CRunOptions
    {
        // Milliseconds to wait before the program (and, with newProcessGroup,
        // its whole process group) is killed; negative: no limit.
        long long timeoutMs = -1;
        // Look the program up in $PATH when it has no "/".
        bool searchPath = false;
        // Run in its own process group so a time-out ends its children too.
        bool newProcessGroup = true;
        // Working folder of the program; empty: the caller's.
        std::wstring workingDirectory;
        // "NAME=value" entries added to (or replacing in) the environment.
        std::vector<std::wstring> environment;
        // Files for the program's stdin/stdout/stderr; empty: inherited.
        // "/dev/null" silences a stream.
        std::wstring stdinPath;
        std::wstring stdoutPath;
        std::wstring stderrPath;
    };

    struct CRunResult
    {
        ERunStatus status = ERunStatus::StartFailed;
        int exitCode = -1;
        int signal = 0;
        int error = 0;
        // What the program used, from its own resource usage: the peak
        // resident memory, processor time (user and system) and the time it
        // ran.
        long peakMemoryKb = 0;
        double cpuSeconds = 0;
        double wallSeconds = 0;
        // True only when the program ended normally with code 0.
        bool Succeeded() const { return status == ERunStatus::Exited && exitCode == 0; }
    };

    // Runs program with args (args[0] is the first argument after the program
    // name; argv[0] is the program path) and waits for it.
    [[nodiscard]] CRunResult Run(const std::wstring& program, const std::vector<std::wstring>& args,
                                 const CRunOptions& options = CRunOptions());
    [[nodiscard]] CRunResult Run(const std::string& program, const std::vector<std::string>& args,
                                 const CRunOptions& options = CRunOptions());

    // Runs and returns the exit code; -1 when it could not start, timed out
    // or was ended by a signal.
    [[nodiscard]] int RunAndWait(const std::wstring& program, const std::vector<std::wstring>& args,
                                 long long timeoutMs = -1);
}
