#pragma once
// Running the outside programs that tests compare our results against (the
// setup installs them; a test that needs one fails when it is missing).
#include <string>
#include <vector>

namespace txtest
{
    // Runs a program found on PATH (no shell; standard error goes to
    // /dev/null) and returns its standard output; exitCode gets the exit
    // status, or -1 when it could not run or ended by a signal.
    std::string RunProgram(const std::vector<std::string>& args, int* exitCode);
    // The same with standard error in the output as well (for programs that
    // report problems there but still exit with 0).
    std::string RunProgramWithErrors(const std::vector<std::string>& args, int* exitCode);

    // One entry of gsf's listing: kind ("d" storage, "f" stream), size as
    // printed, full name.
    struct GsfEntry
    {
        std::string kind, size, name;
    };

    // True when gsf (libgsf-bin) runs; otherwise records a test failure
    // that says so: the setup installs it, so a test must not pass without it.
    bool ExpectGsfInstalled();

    // Runs "gsf list path" (libgsf-bin, an independent compound-file reader);
    // exitCode gets its status.
    std::vector<GsfEntry> GsfListEntries(const std::string& path, int* exitCode);
}
