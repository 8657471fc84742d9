// Encryption descriptors on hostile bytes: the standard binary header, the
// agile XML descriptor and the legacy RC4/CryptoAPI header, each followed by
// the parameter check; legacy headers also build a decryptor and run it.
#include "crypto/Descriptors.h"
#include "crypto/EncryptionParameters.h"
#include "crypto/LegacyDecryptors.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    {
        CRYPT::EncryptionParameters p;
        p.isAgile = false;
        if (CRYPT::ReadStandardHeader(data, size, p)) (void)CRYPT::CheckEncryptionParameters(p);
    }
    {
        CRYPT::EncryptionParameters p;
        const std::string xml(reinterpret_cast<const char*>(data), size);
        if (CRYPT::ReadAgileDescriptor(xml, p)) (void)CRYPT::CheckEncryptionParameters(p);
    }
    {
        CRYPT::LegacyEncryptionHeader header;
        if (header.Load(data, size))
        {
            (void)CRYPT::CheckEncryptionParameters(header.parameters);
            auto decryptor = header.CreateDecryptor(L"Password1234_");
            if (decryptor)
            {
                std::vector<unsigned char> buf(data, data + std::min<size_t>(size, 1024));
                if (!buf.empty())
                {
                    decryptor->IsVerified();
                    decryptor->Decrypt(buf.data(), buf.size(), 0);
                    decryptor->DecryptStream(buf.data(), buf.size(), 300, 512);
                }
            }
        }
    }
    return 0;
}
