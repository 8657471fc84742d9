#pragma once
// Writes that fail the way they fail on a full disk, for tests.
//
// RunWithFileSizeLimit needs no rights at all: the work runs in a forked child
// whose file-size limit (RLIMIT_FSIZE) is small, so every write that would
// make a file larger fails (EFBIG, SIGXFSZ ignored), as a full disk fails it
// (ENOSPC): a short fwrite, a failed flush at fclose, a failed pwrite.
//
// RunInSmallTmpfs gives the real thing where the machine allows it: in a
// private mount namespace (made as root, or through a user namespace) the
// folder becomes a small tmpfs, filled up to the free space asked for, or
// mounted read-only. Where no such namespace can be made it answers
// kNoNamespace and the caller skips with a message.
//
// Both run the work in a child process and hand back its exit code; the work
// must not use GoogleTest assertions (they would report in the child).
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace limited_writes
{
    // Exit code of a child that could not make its mount namespace or tmpfs.
    constexpr int kNoNamespace = 77;

    inline int WaitForExit(pid_t pid)
    {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0)
            if (errno != EINTR) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // Runs work in a child whose files cannot grow past limitBytes; the
    // child's exit code is what work returned (0..125), -1 when the child did
    // not end normally.
    inline int RunWithFileSizeLimit(uint64_t limitBytes, const std::function<int()>& work)
    {
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0)
        {
            ::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit = {static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(126);
            ::_exit(work());
        }
        return WaitForExit(pid);
    }

    // Runs program with args (argv[0] included) and waits: its exit code, -1
    // when it did not end normally. limitBytes > 0 limits the size of the
    // files it writes as above (the ignored SIGXFSZ survives the exec);
    // stderr goes to errPath when given.
    inline int RunProgram(const std::vector<std::string>& args, uint64_t limitBytes = 0,
                          const std::string& errPath = std::string())
    {
        std::vector<char*> argv;
        std::vector<std::string> copy = args;
        for (std::string& a : copy)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0)
        {
            if (!errPath.empty())
            {
                const int fd = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
                if (fd < 0 || ::dup2(fd, 2) < 0) ::_exit(127);
            }
            if (limitBytes > 0)
            {
                ::signal(SIGXFSZ, SIG_IGN);
                const struct rlimit limit = {static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
                if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return WaitForExit(pid);
    }

    namespace detail
    {
        inline bool WriteText(const char* path, const std::string& text)
        {
            const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
            if (fd < 0) return false;
            const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            return ::close(fd) == 0 && ok;
        }

        // A private mount namespace: directly as root, else inside a new user
        // namespace that maps the caller to root.
        inline bool EnterMountNamespace()
        {
            if (::geteuid() == 0) return ::unshare(CLONE_NEWNS) == 0;
            const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            return WriteText("/proc/self/setgroups", "deny") && WriteText("/proc/self/uid_map", "0 " + uid + " 1") &&
                   WriteText("/proc/self/gid_map", "0 " + gid + " 1");
        }
    }

    // Runs work in a child in which folder (an existing, empty folder) is a
    // tmpfs of sizeBytes holding a file "filler" that leaves about freeBytes
    // free, or an empty read-only tmpfs when readOnly. The mount is gone when
    // the child ends, so work inspects the folder itself and reports through
    // its exit code or a file outside the folder. kNoNamespace when the
    // machine allows no private mount namespace or tmpfs.
    inline int RunInSmallTmpfs(const std::string& folder, uint64_t sizeBytes, uint64_t freeBytes, bool readOnly,
                               const std::function<int()>& work)
    {
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0)
        {
            if (!detail::EnterMountNamespace()) ::_exit(kNoNamespace);
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) ::_exit(kNoNamespace);
            const std::string options = "size=" + std::to_string(sizeBytes) + ",mode=0777";
            const unsigned long flags = MS_NOSUID | MS_NODEV | (readOnly ? MS_RDONLY : 0);
            if (::mount("tmpfs", folder.c_str(), "tmpfs", flags, options.c_str()) != 0) ::_exit(kNoNamespace);
            if (!readOnly && sizeBytes > freeBytes)
            {
                std::ofstream filler(folder + "/filler", std::ios::binary);
                const std::string block(4096, 'f');
                for (uint64_t left = sizeBytes - freeBytes; left > 0 && filler;)
                {
                    const uint64_t n = left < block.size() ? left : block.size();
                    filler.write(block.data(), static_cast<std::streamsize>(n));
                    left -= n;
                }
                if (!filler.flush()) ::_exit(kNoNamespace);
            }
            ::_exit(work());
        }
        return WaitForExit(pid);
    }

    // The entries below folder (paths relative to it, "/" separated), sorted.
    inline std::vector<std::string> ListTree(const std::string& folder)
    {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            names.push_back(std::filesystem::relative(it->path(), folder, ec).string());
        std::sort(names.begin(), names.end());
        return names;
    }
}
