// trandox: the console converter. One conversion task per process; the exit
// code is derived from the task's result code (see ResultCodes.h).
#include "converter/CommandLine.h"
#include "converter/ResultCodes.h"
#include "converter/Startup.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Unicode.h"

#include <string>
#include <vector>

int main(int argc, char** argv)
{
    NSConverter::RegisterAll();
    // Arguments arrive as UTF-8 bytes on Linux; the task works on wide text.
    // An argument that is no UTF-8 would name another file than the one
    // meant: the parameters are malformed.
    std::vector<std::wstring> args;
    for (int i = 1; i < argc; ++i)
    {
        if (!NSUnicode::IsValidUtf8(argv[i]))
        {
            NSLog::Print("Malformed parameters: an argument is not valid UTF-8");
            return NSConverter::ResultToProcessExitCode(NSConverter::RESULT_NO_DIRECTION);
        }
        args.push_back(NSUnicode::Utf8ToWide(argv[i]));
    }
    const int32_t result = NSConverter::RunCommandLine(args);
    return NSConverter::ResultToProcessExitCode(result);
}
