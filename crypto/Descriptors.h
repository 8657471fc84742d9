#pragma once
// Reading and writing the two forms of the "EncryptionInfo" descriptor of an
// encrypted package container: the binary standard header with its password
// verifier, and the XML descriptor of agile encryption.

#include "crypto/EncryptionParameters.h"

#include <cstddef>
#include <string>

namespace CRYPT
{
    // The standard header, given the stream bytes after version and flags.
    // False when the input is empty or a field runs past its end.
    [[nodiscard]] bool ReadStandardHeader(const unsigned char* data, size_t length, EncryptionParameters& parameters);
    // The agile XML descriptor (UTF-8). False when it does not parse, has no
    // root, or lacks the attributes of keyData, dataIntegrity or the password
    // key encryptor ("p:encryptedKey").
    [[nodiscard]] bool ReadAgileDescriptor(const std::string& xml, EncryptionParameters& parameters);
    // Writes the standard header into buffer (capacity in length); length
    // becomes the bytes written. False for a null buffer, a length of 0 or
    // less, or a header that does not fit.
    [[nodiscard]] bool WriteStandardHeader(unsigned char* buffer, int& length, const EncryptionParameters& parameters);
    // The complete agile descriptor text, declaration included.
    [[nodiscard]] bool WriteAgileDescriptor(const EncryptionParameters& parameters, std::string& xml);

    // Base64 text to bytes (empty when the text does not decode) and back
    // (one line).
    std::string DecodeBase64Text(const std::string& text);
    std::string EncodeBase64Text(const std::string& bytes);
}
