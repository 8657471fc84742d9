// trandox: the console converter. One conversion task per process; the exit
// code is derived from the task's result code (see ResultCodes.h).
#include "converter/CommandLine.h"
#include "converter/ResultCodes.h"
#include "converter/Startup.h"
#include "platform/bedrock/Unicode.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    NSConverter::RegisterAll();
    // Arguments arrive as UTF-8 bytes on Linux; the task works on wide text.
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
        args.push_back(NSUnicode::Utf8ToWide(argv[i]));
    const int32_t result = NSConverter::RunCommandLine(args);
    return NSConverter::ResultToProcessExitCode(result);
}
