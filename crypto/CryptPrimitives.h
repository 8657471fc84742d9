#pragma once
// Building blocks of every encryption and decryption in the system: a byte
// buffer that wipes its memory, hashes and HMAC chosen by kind, the three
// password-to-key derivations, and encryption and decryption chosen by cipher
// kind. Crypto++ does the work; every call catches its exceptions and answers
// with an empty buffer or false.

#include "crypto/EncryptionParameters.h"

#include <cryptopp/secblock.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace CRYPT
{
    // Byte buffer over a wiping block: its memory is zeroed when it is freed,
    // so keys, password bytes and intermediate hashes never linger.
    class _buf
    {
    public:
        _buf() = default;
        // Copies the bytes of a narrow string.
        explicit _buf(const std::string& bytes);
        // Copies the UTF-16 code units of the text as little-endian bytes.
        explicit _buf(const std::wstring& text);
        _buf(const void* data, size_t length);
        virtual ~_buf() = default;
        _buf(const _buf&) = default;
        _buf& operator=(const _buf&) = default;

        unsigned char* ptr() { return m_block.data(); }
        const unsigned char* ptr() const { return m_block.data(); }
        size_t size() const { return m_block.size(); }
        bool empty() const { return m_block.empty(); }
        // Grows the buffer filling the new bytes with fill, or shortens it.
        void Resize(size_t length, unsigned char fill = 0);
        void Append(const void* data, size_t length);
        void Append(const _buf& other) { Append(other.ptr(), other.size()); }
        // A copy as a byte string: only for values that are not secret
        // (salts, encrypted values, verifier hashes being compared).
        std::string ToString() const;

    private:
        CryptoPP::SecByteBlock m_block;
    };

    enum class Padding
    {
        None,
        Pkcs7,
        W3c,  // XML Encryption: 1 to 16 bytes, the last gives their count
    };

    // Hash of first followed by second (either may be empty); empty for hash
    // kinds without an implementation.
    _buf HashConcat(const _buf& first, const _buf& second, int32_t hashKind);
    _buf HashOf(const void* data, size_t length, int32_t hashKind);
    // HMAC of the data keyed with the key's bytes; empty for MD5, SHA-224,
    // SHA-384 and unknown kinds.
    _buf HmacOf(const _buf& key, int32_t hashKind, const void* data, size_t length);
    // Pads with 0x36 bytes or cuts to the length.
    void FitToBlock(_buf& buffer, size_t length);

    // Agile password key: H = hash(salt | password); spinCount times
    // H = hash(i | H); key = hash(H | block key) fitted to keySize.
    // Empty on a refused argument (spin count above the limit, bad kind).
    _buf DeriveAgileKey(const _buf& salt, const _buf& password, const _buf& blockKey, int32_t keySize,
                        int32_t spinCount, int32_t hashKind);
    // The two halves of DeriveAgileKey: the iterated hash, shared by every
    // block key of one password, and the final step for one block key.
    _buf SpinPasswordHash(const _buf& salt, const _buf& password, int32_t spinCount, int32_t hashKind);
    _buf FinishAgileKey(const _buf& spun, const _buf& blockKey, int32_t keySize, int32_t hashKind);
    // Standard and CryptoAPI key of a block.
    _buf DeriveStandardKey(const _buf& salt, const _buf& password, int32_t hashSize, int32_t keySize, int32_t spinCount,
                           int32_t hashKind, uint32_t blockNumber);
    _buf FinishStandardKey(const _buf& spun, int32_t hashSize, int32_t keySize, int32_t spinCount, int32_t hashKind,
                           uint32_t blockNumber);
    // OpenDocument key: PBKDF2 with HMAC-SHA1 over hash(password).
    _buf DerivePbkdf2Key(const _buf& salt, const _buf& password, int32_t keyLength, int32_t iterationCount,
                         int32_t startKeyHashKind);

    // Encrypt or decrypt input into output with the cipher kind. An empty
    // output is first given the input's length; the result is cut at the
    // output's length. False for unimplemented kinds, bad key or IV sizes,
    // and block-mode input that is not whole blocks when no padding is used.
    // RC4 uses the calling thread's RC4 state (LoadRc4Key), not key and IV.
    [[nodiscard]] bool DecryptWithCipher(const _buf& key, const _buf& iv, const _buf& input, _buf& output,
                                         int32_t cipherKind, Padding padding = Padding::None);
    [[nodiscard]] bool EncryptWithCipher(const _buf& key, const _buf& iv, const _buf& input, _buf& output,
                                         int32_t cipherKind, Padding padding = Padding::Pkcs7);
    // In-place forms for bulk data (no padding, length a whole number of
    // blocks for block modes).
    [[nodiscard]] bool DecryptInPlace(const _buf& key, const _buf& iv, unsigned char* data, size_t length,
                                      int32_t cipherKind);
    [[nodiscard]] bool EncryptInPlace(const _buf& key, const _buf& iv, unsigned char* data, size_t length,
                                      int32_t cipherKind);

    // One keyed block cipher run over many segments, each with its own IV
    // (the package segments of agile encryption): keyed once, resynchronised
    // per segment. Block kinds (AES, DES; ECB or CBC) and Blowfish-CFB.
    class CBulkCipher
    {
    public:
        CBulkCipher();
        ~CBulkCipher();
        [[nodiscard]] bool Init(int32_t cipherKind, const _buf& key, bool encrypt);
        // length must be whole blocks; out may equal in.
        [[nodiscard]] bool Process(const _buf& iv, unsigned char* out, const unsigned char* in, size_t length);

    private:
        CBulkCipher(const CBulkCipher&) = delete;
        CBulkCipher& operator=(const CBulkCipher&) = delete;
        struct Impl;
        Impl* m_impl;
    };

    // The RC4 states: one for decryption, one for encryption. A caller keys the
    // state it is about to use; later RC4 calls continue its keystream. The
    // states are per thread, so concurrent conversions never share one.
    void LoadRc4DecryptionKey(const _buf& key);
    void LoadRc4EncryptionKey(const _buf& key);
    // Skips count bytes of the decryption keystream.
    void DiscardRc4DecryptionBytes(size_t count);

    // Random bytes from the operating system (never the injectable generator
    // used for ids): salts, keys and verifiers.
    _buf RandomBytes(size_t count);

    // Write-protection hash of documents: salt, then spinCount times
    // H = hash(H | i) over hash(salt | password).
    class ECMAWriteProtect
    {
    public:
        ECMAWriteProtect() = default;
        virtual ~ECMAWriteProtect() = default;
        void SetPassword(const std::wstring& password) { m_password = _buf(password); }
        void SetHashKind(int32_t kind) { m_hashKind = kind; }
        void SetSpinCount(int32_t count) { m_spinCount = count; }
        // False when the spin count is refused or the hash kind has no
        // implementation.
        [[nodiscard]] bool ComputeWriteProtectHash();
        const std::string& GetSalt() const { return m_salt; }
        const std::string& GetHashValue() const { return m_hashValue; }
        // For checking a stored hash: compute with a given salt.
        [[nodiscard]] bool ComputeWithSalt(const std::string& salt);

    private:
        _buf m_password;
        int32_t m_hashKind = HashSHA512;
        int32_t m_spinCount = 100000;
        std::string m_salt;
        std::string m_hashValue;
    };
}
