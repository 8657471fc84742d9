#include "crypto/AgileBlockKeys.h"

#include "platform/bedrock/ByteCursor.h"

namespace CRYPT
{
    _buf AgileSegmentIv(const _buf& keyDataSalt, uint32_t segment, const EncryptionParameters& p)
    {
        unsigned char number[4];
        NSBinary::StoreU32(number, segment);
        _buf iv = HashConcat(keyDataSalt, _buf(number, 4), p.hashKind);
        FitToBlock(iv, static_cast<size_t>(p.blockSize));
        return iv;
    }

    void AgileIntegrityIvs(const EncryptionParameters& p, _buf& ivKey, _buf& ivValue)
    {
        const _buf salt(p.keyDataSalt);
        ivKey = HashConcat(salt, AgileBlockKey(kBlockKeyHmacKey), p.hashKind);
        ivValue = HashConcat(salt, AgileBlockKey(kBlockKeyHmacValue), p.hashKind);
        FitToBlock(ivKey, static_cast<size_t>(p.blockSize));
        FitToBlock(ivValue, static_cast<size_t>(p.blockSize));
    }

    bool UnwrapAgilePackageKey(const _buf& spun, const EncryptionParameters& p, _buf& key)
    {
        _buf kek = FinishAgileKey(spun, AgileBlockKey(kBlockKeyEncryptedKeyValue), p.keySize, p.hashKind);
        if (kek.empty()) return false;
        _buf iv(p.passwordSalt);
        FitToBlock(iv, static_cast<size_t>(p.blockSize));
        if (p.cipherKind == CipherRC4) LoadRc4DecryptionKey(kek);
        key = _buf();
        // The encrypted value is padded to whole blocks; the key is its first
        // keySize bytes.
        if (!DecryptWithCipher(kek, iv, _buf(p.encryptedKeyValue), key, p.cipherKind)) return false;
        if (key.size() < static_cast<size_t>(p.keySize)) return false;
        key.Resize(static_cast<size_t>(p.keySize));
        return true;
    }
}
