#include "tests/support/LimitedWrites.h"

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace txtest
{
    namespace
    {
        int WaitForExit(pid_t pid)
        {
            int status = 0;
            while (::waitpid(pid, &status, 0) < 0)
                if (errno != EINTR) return -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }

        // In the child: writes past limitBytes fail instead of raising SIGXFSZ.
        bool LimitFileSize(uint64_t limitBytes)
        {
            ::signal(SIGXFSZ, SIG_IGN);
            const struct rlimit limit = {static_cast<rlim_t>(limitBytes), static_cast<rlim_t>(limitBytes)};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        }

        bool WriteText(const char* path, const std::string& text)
        {
            const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
            if (fd < 0) return false;
            const bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            return ::close(fd) == 0 && ok;
        }

        // A private mount namespace: directly as root, else inside a new user
        // namespace that maps the caller to root.
        bool EnterMountNamespace()
        {
            if (::geteuid() == 0) return ::unshare(CLONE_NEWNS) == 0;
            const std::string uid = std::to_string(::geteuid()), gid = std::to_string(::getegid());
            if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            return WriteText("/proc/self/setgroups", "deny") && WriteText("/proc/self/uid_map", "0 " + uid + " 1") &&
                   WriteText("/proc/self/gid_map", "0 " + gid + " 1");
        }
    }

    int RunWithFileSizeLimit(uint64_t limitBytes, const std::function<int()>& work)
    {
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0)
        {
            if (!LimitFileSize(limitBytes)) ::_exit(126);
            ::_exit(work());
        }
        return WaitForExit(pid);
    }

    int RunProgramWithLimit(const std::vector<std::string>& args, uint64_t limitBytes, const std::string& errPath)
    {
        if (args.empty()) return -1;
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
            if (limitBytes > 0 && !LimitFileSize(limitBytes)) ::_exit(127);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        return WaitForExit(pid);
    }

    int RunInSmallTmpfs(const std::string& folder, uint64_t sizeBytes, uint64_t freeBytes, bool readOnly,
                        const std::function<int()>& work)
    {
        const pid_t pid = ::fork();
        if (pid < 0) return -1;
        if (pid == 0)
        {
            if (!EnterMountNamespace()) ::_exit(kNoNamespace);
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

    std::string IncompressibleBytes(size_t n, unsigned seed)
    {
        std::mt19937 random(seed);
        std::string bytes(n, '\0');
        for (char& c : bytes)
            c = static_cast<char>(random() & 0xFF);
        return bytes;
    }

    std::vector<std::string> ListTree(const std::string& folder)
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
