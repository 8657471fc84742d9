#pragma once
// The one record that holds everything an encryption descriptor says: the
// cipher, the hash, the sizes, the salts and the encrypted verifier and key
// values. Filled from the "EncryptionInfo" stream of an encrypted package
// container, from the encryption headers of the legacy binaries, or by the
// encryptor before it writes a container.

#include <cstdint>
#include <string>

namespace CRYPT
{
    enum CipherKind : int32_t
    {
        CipherNone = 0,
        CipherRC4 = 1,
        CipherAesCbc = 2,
        CipherAesCfb = 3,
        CipherAesEcb = 4,
        CipherBlowfishCfb = 5,
        CipherDesCbc = 6,
        CipherDesEcb = 7,
    };

    enum HashKind : int32_t
    {
        HashMD5 = 0,
        HashSHA1 = 1,
        HashSHA224 = 2,
        HashSHA256 = 3,
        HashSHA384 = 4,
        HashSHA512 = 5,
    };

    // Byte strings hold raw bytes, not text.
    struct EncryptionParameters
    {
        int32_t cipherKind = CipherAesCbc;
        int32_t hashKind = HashSHA1;
        int32_t spinCount = 100000;
        int32_t keySize = 16;  // bytes; 5 means a 40-bit RC4 key
        int32_t hashSize = 20;
        int32_t blockSize = 16;
        int32_t saltSize = 16;
        std::string keyDataSalt;
        std::string passwordSalt;
        std::string encryptedKeyValue;
        std::string encryptedVerifierHashInput;
        std::string encryptedVerifierHashValue;
        std::string encryptedHmacKey;
        std::string encryptedHmacValue;
        bool isAgile = true;
    };

    // Gives a parameter set its defaults (AES-128 in CBC mode, SHA-1, 100000
    // spins, 20-byte hashes, 16-byte blocks and salts, no salt or key
    // material, agile) and returns it; every user then overwrites what its
    // file or settings say.
    inline EncryptionParameters& InitEncryptionParameters(EncryptionParameters& parameters)
    {
        parameters = EncryptionParameters();
        return parameters;
    }

    // Limits on values read from files: anything outside them is refused
    // before it is used to loop, allocate or index.
    constexpr int32_t kMaxSpinCount = 10000000;
    constexpr int32_t kMaxKeySize = 64;
    constexpr int32_t kMaxHashSize = 64;
    constexpr int32_t kMaxBlockSize = 64;
    constexpr int32_t kMaxSaltSize = 65536;

    // True when the sizes, counts and kinds of the record are usable for
    // deriving keys and running the cipher (checked before any of that).
    [[nodiscard]] bool CheckEncryptionParameters(const EncryptionParameters& parameters);

    // The cipher and key size that a CryptoAPI encryption header's AlgID and
    // KeySize (bits) name: 0x660E, 0x660F and 0x6610 AES-ECB with 16, 24 and
    // 32 bytes; 0x6801 RC4 with KeySize / 8 bytes (5 when that is 0, at most
    // 1024). Any other AlgID leaves the record as it is and gives false.
    bool SetCryptoApiCipher(EncryptionParameters& parameters, uint32_t algId, uint32_t keyBits);

    // Output length of a hash kind: 16, 20, 32 or 64; 0 for kinds without an
    // implementation (SHA-224, SHA-384, unknown values).
    int HashLength(int32_t hashKind);
}
