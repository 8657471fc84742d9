#include "tests/support/Programs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace txtest
{
    namespace
    {
        std::string Run(const std::vector<std::string>& args, int* exitCode, bool withErrors)
        {
            *exitCode = -1;
            if (args.empty()) return {};
            int pipefd[2];
            if (::pipe(pipefd) != 0) return {};
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            posix_spawn_file_actions_adddup2(&actions, pipefd[1], 1);
            posix_spawn_file_actions_addclose(&actions, pipefd[0]);
            if (withErrors)
                posix_spawn_file_actions_adddup2(&actions, pipefd[1], 2);
            else
                posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
            std::vector<char*> argv;
            for (const auto& a : args)
                argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            pid_t pid = 0;
            const int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            ::close(pipefd[1]);
            std::string out;
            if (rc == 0)
            {
                char buf[4096];
                ssize_t n;
                while ((n = ::read(pipefd[0], buf, sizeof(buf))) > 0)
                    out.append(buf, static_cast<size_t>(n));
            }
            ::close(pipefd[0]);
            if (rc != 0) return {};
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
            {
            }
            if (WIFEXITED(status)) *exitCode = WEXITSTATUS(status);
            return out;
        }
    }

    std::string RunProgram(const std::vector<std::string>& args, int* exitCode) { return Run(args, exitCode, false); }

    std::string RunProgramWithErrors(const std::vector<std::string>& args, int* exitCode)
    {
        return Run(args, exitCode, true);
    }

    bool ExpectGsfInstalled()
    {
        int code = -1;
        RunProgram({"gsf", "--version"}, &code);
        EXPECT_EQ(code, 0) << "gsf (libgsf-bin) is not installed: setup.sh installs it";
        return code == 0;
    }

    // gsf prints the file name, then one line per entry: kind, [date time,]
    // size, full name.
    std::vector<GsfEntry> GsfListEntries(const std::string& path, int* exitCode)
    {
        const std::string out = RunProgram({"gsf", "list", path}, exitCode);
        std::vector<GsfEntry> entries;
        std::istringstream lines(out);
        std::string line;
        std::getline(lines, line);  // the file name
        while (std::getline(lines, line))
        {
            std::istringstream f(line);
            GsfEntry e;
            std::string time;
            f >> e.kind >> e.size;
            if (e.size.find('-') != std::string::npos) f >> time >> e.size;  // date and time come before the size
            std::getline(f, e.name);
            e.name.erase(0, e.name.find_first_not_of(' '));
            entries.push_back(std::move(e));
        }
        return entries;
    }
}
