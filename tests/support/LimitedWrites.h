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
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace txtest
{
    // Exit code of a child that could not make its mount namespace or tmpfs.
    constexpr int kNoNamespace = 77;

    // Runs work in a child whose files cannot grow past limitBytes; the
    // child's exit code is what work returned (0..125), -1 when the child did
    // not end normally.
    int RunWithFileSizeLimit(uint64_t limitBytes, const std::function<int()>& work);

    // Runs program with args (argv[0] is its path; no shell) and waits: its
    // exit code, -1 when it did not end normally. limitBytes > 0 limits the
    // size of the files it writes as above (the ignored SIGXFSZ survives the
    // exec); stderr goes to errPath when given.
    int RunProgramWithLimit(const std::vector<std::string>& args, uint64_t limitBytes = 0,
                            const std::string& errPath = std::string());

    // Runs work in a child in which folder (an existing, empty folder) is a
    // tmpfs of sizeBytes holding a file "filler" that leaves about freeBytes
    // free, or an empty read-only tmpfs when readOnly. The mount is gone when
    // the child ends, so work inspects the folder itself and reports through
    // its exit code or a file outside the folder. kNoNamespace when the
    // machine allows no private mount namespace or tmpfs.
    int RunInSmallTmpfs(const std::string& folder, uint64_t sizeBytes, uint64_t freeBytes, bool readOnly,
                        const std::function<int()>& work);

    // n bytes that do not compress (the same for the same seed), so that a
    // packed archive of them is as large as they are.
    std::string IncompressibleBytes(size_t n, unsigned seed);

    // The entries below folder (paths relative to it, "/" separated), sorted.
    std::vector<std::string> ListTree(const std::string& folder);
}
