#include "platform/bedrock/Process.h"

#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace NSProcess
{
    namespace
    {
        std::string Narrow(const std::wstring& text) { return NSFile::PathToNative(text); }

        // The environment for the child: ours, with the option entries added or
        // replacing ours of the same name.
        std::vector<std::string> BuildEnvironment(const std::vector<std::string>& extra)
        {
            std::vector<std::string> env;
            for (char** e = environ; e && *e; ++e)
            {
                const std::string entry = *e;
                const std::string name = entry.substr(0, entry.find('='));
                bool replaced = false;
                for (const std::string& x : extra)
                    if (x.substr(0, x.find('=')) == name) replaced = true;
                if (!replaced) env.push_back(entry);
            }
            for (const std::string& x : extra)
                if (x.find('=') != std::string::npos && x[0] != '=') env.push_back(x);
            return env;
        }

        // A descriptor that becomes readable when the process ends (closed on
        // exec), or -1 where the kernel has none.
        int OpenPidFd(pid_t pid)
        {
#ifdef SYS_pidfd_open
            return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
            (void)pid;
            return -1;
#endif
        }

        std::vector<char*> PointersOf(std::vector<std::string>& strings)
        {
            std::vector<char*> out;
            out.reserve(strings.size() + 1);
            for (std::string& s : strings)
                out.push_back(s.data());
            out.push_back(nullptr);
            return out;
        }

        CRunResult Spawn(const std::string& program, const std::vector<std::string>& args, const CRunOptions& options)
        {
            CRunResult result;
            if (program.empty())
            {
                result.error = ENOENT;
                return result;
            }
            for (const std::string& a : args)
            {
                if (a.find('\0') != std::string::npos)
                {
                    result.error = EINVAL;
                    return result;
                }
            }

            std::vector<std::string> argStrings;
            argStrings.reserve(args.size() + 1);
            argStrings.push_back(program);
            argStrings.insert(argStrings.end(), args.begin(), args.end());
            std::vector<char*> argv = PointersOf(argStrings);

            std::vector<std::string> extra;
            for (const std::wstring& e : options.environment)
                extra.push_back(Narrow(e));
            std::vector<std::string> envStrings = BuildEnvironment(extra);
            std::vector<char*> envp = PointersOf(envStrings);

            posix_spawn_file_actions_t actions;
            posix_spawnattr_t attr;
            posix_spawn_file_actions_init(&actions);
            posix_spawnattr_init(&attr);

            const std::string workDir = Narrow(options.workingDirectory);
            const std::string inPath = Narrow(options.stdinPath);
            const std::string outPath = Narrow(options.stdoutPath);
            const std::string errPath = Narrow(options.stderrPath);
            if (!workDir.empty()) posix_spawn_file_actions_addchdir_np(&actions, workDir.c_str());
            if (!inPath.empty()) posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inPath.c_str(), O_RDONLY, 0);
            if (!outPath.empty())
                posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                                 0666);
            if (!errPath.empty())
                posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                                 0666);

            // The child starts with default signal handling and an empty mask,
            // whatever this process changed (an ignored SIGPIPE, for one).
            short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
            sigset_t empty;
            sigemptyset(&empty);
            posix_spawnattr_setsigmask(&attr, &empty);
            sigset_t defaults;
            sigemptyset(&defaults);
            sigaddset(&defaults, SIGPIPE);
            sigaddset(&defaults, SIGINT);
            sigaddset(&defaults, SIGQUIT);
            sigaddset(&defaults, SIGTERM);
            sigaddset(&defaults, SIGCHLD);
            posix_spawnattr_setsigdefault(&attr, &defaults);
            if (options.newProcessGroup)
            {
                flags |= POSIX_SPAWN_SETPGROUP;
                posix_spawnattr_setpgroup(&attr, 0);
            }
            posix_spawnattr_setflags(&attr, flags);

            pid_t pid = -1;
            const bool usePath = options.searchPath && program.find('/') == std::string::npos;
            const int rc = usePath ? posix_spawnp(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data())
                                   : posix_spawn(&pid, program.c_str(), &actions, &attr, argv.data(), envp.data());
            posix_spawn_file_actions_destroy(&actions);
            posix_spawnattr_destroy(&attr);
            if (rc != 0)
            {
                result.error = rc;
                return result;
            }

            int status = 0;
            bool timedOut = false;
            struct rusage usage;
            std::memset(&usage, 0, sizeof(usage));
            const auto started = std::chrono::steady_clock::now();
            if (options.timeoutMs < 0)
            {
                while (wait4(pid, &status, 0, &usage) < 0)
                {
                    if (errno != EINTR)
                    {
                        result.error = errno;
                        return result;
                    }
                }
            }
            else
            {
                const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(options.timeoutMs);
                auto pause = std::chrono::microseconds(200);
                // The child's process descriptor becomes readable the moment
                // it ends: waiting on it returns at once, where growing sleeps
                // would notice the end up to a sleep late (a 13 ms run would
                // take 25 ms). Kernels without it get the sleeps.
                const int pidfd = OpenPidFd(pid);
                for (;;)
                {
                    const pid_t w = wait4(pid, &status, WNOHANG, &usage);
                    if (w == pid) break;
                    if (w < 0 && errno != EINTR)
                    {
                        result.error = errno;
                        return result;
                    }
                    if (std::chrono::steady_clock::now() >= deadline)
                    {
                        timedOut = true;
                        kill(options.newProcessGroup ? -pid : pid, SIGKILL);
                        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR)
                        {
                        }
                        break;
                    }
                    if (pidfd >= 0)
                    {
                        const auto left =
                            std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                        struct pollfd ended = {pidfd, POLLIN, 0};
                        (void)::poll(&ended, 1, static_cast<int>(std::clamp<long long>(left.count(), 1, 1000)));
                        continue;
                    }
                    std::this_thread::sleep_for(pause);
                    if (pause < std::chrono::milliseconds(20)) pause *= 2;
                }
                if (pidfd >= 0) ::close(pidfd);
            }

            result.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            result.peakMemoryKb = usage.ru_maxrss;
            result.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
            if (timedOut)
            {
                result.status = ERunStatus::TimedOut;
                return result;
            }
            if (WIFEXITED(status))
            {
                result.status = ERunStatus::Exited;
                result.exitCode = WEXITSTATUS(status);
            }
            else if (WIFSIGNALED(status))
            {
                result.status = ERunStatus::Signalled;
                result.signal = WTERMSIG(status);
            }
            return result;
        }
    }

    CRunResult Run(const std::string& program, const std::vector<std::string>& args, const CRunOptions& options)
    {
        return Spawn(program, args, options);
    }

    CRunResult Run(const std::wstring& program, const std::vector<std::wstring>& args, const CRunOptions& options)
    {
        std::vector<std::string> narrow;
        narrow.reserve(args.size());
        for (const std::wstring& a : args)
        {
            // A character that does not encode (a NUL) must not vanish silently.
            if (a.find(L'\0') != std::wstring::npos)
            {
                CRunResult r;
                r.error = EINVAL;
                return r;
            }
            narrow.push_back(NSFile::PathToNative(a));
        }
        return Spawn(Narrow(program), narrow, options);
    }

    int RunAndWait(const std::wstring& program, const std::vector<std::wstring>& args, long long timeoutMs)
    {
        CRunOptions options;
        options.timeoutMs = timeoutMs;
        const CRunResult r = Run(program, args, options);
        return r.status == ERunStatus::Exited ? r.exitCode : -1;
    }
}
