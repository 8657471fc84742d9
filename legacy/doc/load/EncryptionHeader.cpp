#include "legacy/doc/load/EncryptionHeader.h"

#include "legacy/doc/BinaryReader.h"
#include "legacy/doc/structures/FileInformationBlock.h"

namespace DocFileFormat
{
    EncryptionHeader::EncryptionHeader(const FileInformationBlock& fib, StorageStream* tableStream)
    {
        if (fib.fObfuscated || fib.formatGeneration != 0)
        {
            isXor = true;
            xorKey = static_cast<uint16_t>(static_cast<uint32_t>(fib.lKey) >> 16);
            xorVerifier = static_cast<uint16_t>(static_cast<uint32_t>(fib.lKey) & 0xFFFF);
            return;
        }
        VirtualStreamReader reader(tableStream, 0, 0);
        const std::shared_ptr<const std::vector<uint8_t>>& bytes = reader.SharedBytes();
        if (!bytes || bytes->size() < 4) return;
        if (!legacy.Load(bytes->data(), bytes->size())) return;
        isRc4 = legacy.plainRc4;
        isCryptoApi = !legacy.plainRc4;
        if (isCryptoApi && bytes->size() >= 8) summaryEncrypted = ((*bytes)[4] >> 2) & 1;
    }

    std::unique_ptr<CRYPT::Decryptor> EncryptionHeader::CreateDecryptor(const std::wstring& password) const
    {
        if (isXor) return std::make_unique<CRYPT::XORDecryptor>(1, xorKey, xorVerifier, password);
        if (isRc4 || isCryptoApi) return legacy.CreateDecryptor(password);
        return nullptr;
    }
}
