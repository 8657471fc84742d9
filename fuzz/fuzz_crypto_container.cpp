// Encrypted package containers built from hostile bytes: the descriptor is
// read without a password, then the container is decrypted with a fixed
// password (the one of the sample files) into a temporary target.
#include "crypto/EncryptionParameters.h"
#include "crypto/OfficeFileCrypt.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const char* dir = std::getenv("TMPDIR");
    std::string base = (dir && *dir) ? dir : "/tmp";
    base += "/fuzz_crypto_" + std::to_string(::getpid());
    const std::string path = base + ".cfb";
    const std::string target = base + ".out";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    const bool ok = size == 0 || std::fwrite(data, 1, size, f) == size;
    if (std::fclose(f) == 0 && ok)
    {
        const std::wstring wpath(path.begin(), path.end());
        const std::wstring wtarget(target.begin(), target.end());
        CRYPT::EncryptionParameters parameters;
        uint16_t major = 0, minor = 0;
        const auto r = CRYPT::ReadContainerEncryption(wpath, parameters, &major, &minor);
        // Key stretching costs what the file asks for (up to the accepted
        // limit); the fuzzer skips the expensive ones to keep its pace.
        if (r == CRYPT::EOfficeCryptResult::Ok && parameters.spinCount <= 100000)
        {
            bool integrity = false;
            (void)CRYPT::DecryptOfficeFile(wpath, wtarget, L"Password1234_", &integrity);
            ::unlink(target.c_str());
        }
    }
    ::unlink(path.c_str());
    return 0;
}
