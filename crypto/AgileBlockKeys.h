#pragma once
// The block keys of agile encryption (constants of the published format that
// separate the keys derived from one password), and the key steps that
// encryption and decryption share.

#include "crypto/CryptPrimitives.h"

#include <cstddef>
#include <cstdint>

namespace CRYPT
{
    inline constexpr unsigned char kBlockKeyVerifierHashInput[8] = {0xFE, 0xA7, 0xD2, 0x76, 0x3B, 0x4B, 0x9E, 0x79};
    inline constexpr unsigned char kBlockKeyVerifierHashValue[8] = {0xD7, 0xAA, 0x0F, 0x6D, 0x30, 0x61, 0x34, 0x4E};
    inline constexpr unsigned char kBlockKeyEncryptedKeyValue[8] = {0x14, 0x6E, 0x0B, 0xE7, 0xAB, 0xAC, 0xD0, 0xD6};
    inline constexpr unsigned char kBlockKeyHmacKey[8] = {0x5F, 0xB2, 0xAD, 0x01, 0x0C, 0xB9, 0xE1, 0xF6};
    inline constexpr unsigned char kBlockKeyHmacValue[8] = {0xA0, 0x67, 0x7F, 0x02, 0xB2, 0x2C, 0x84, 0x33};

    // Agile packages are encrypted in segments of this many bytes, each with
    // its own IV.
    inline constexpr size_t kAgileSegmentLength = 4096;

    inline _buf AgileBlockKey(const unsigned char (&key)[8]) { return _buf(key, 8); }

    // The IV of one agile segment: hash of the key data salt and the segment
    // number (32-bit little-endian), fitted to the cipher block.
    _buf AgileSegmentIv(const _buf& keyDataSalt, uint32_t segment, const EncryptionParameters& p);

    // The IVs that encrypt the HMAC key and the HMAC value of the data
    // integrity record.
    void AgileIntegrityIvs(const EncryptionParameters& p, _buf& ivKey, _buf& ivValue);

    // The package key: p.encryptedKeyValue decrypted with the key-encryption
    // key derived from the spun password hash, cut to p.keySize bytes. False
    // when a step fails or the value is shorter than the key. For RC4 the
    // decryption keystream is left loaded with the key-encryption key.
    [[nodiscard]] bool UnwrapAgilePackageKey(const _buf& spun, const EncryptionParameters& p, _buf& key);
}
