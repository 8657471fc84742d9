#pragma once
// Entry points for the conversion chains: an encrypted Office Open XML
// container (an OLE2 compound file holding "EncryptionInfo" and
// "EncryptedPackage") to its plain package file, and a package file to such
// a container. Light header: no cipher library types.

#include <cstdint>
#include <string>

namespace CRYPT
{
    struct EncryptionParameters;

    // The answer of the container entry points; the converter alone turns
    // it into a task result code.
    enum class EOfficeCryptResult
    {
        Ok = 0,
        NotEncryptedContainer,  // not a compound file, or no "EncryptionInfo" stream
        UnsupportedEncryption,  // unknown descriptor version, descriptor that does not parse,
                                // or sizes and counts outside the accepted limits
        PasswordRequired,       // no password given and the default password does not open it
        WrongPassword,          // the given password does not open it
        DamagedPackage,         // "EncryptedPackage" missing, empty, or shorter than its stated size
        SourceUnreadable,       // the package to encrypt cannot be read
        WriteFailed,            // the target could not be written (nothing is left behind)
    };

    // Reads the descriptor of a container without any password: the
    // encryption it uses (isAgile tells agile from standard).
    [[nodiscard]] EOfficeCryptResult ReadContainerEncryption(const std::wstring& containerPath,
                                                             EncryptionParameters& parameters,
                                                             uint16_t* versionMajor = nullptr,
                                                             uint16_t* versionMinor = nullptr);

    // Decrypts the container into the package file at targetPath. An empty
    // password tries the default password of documents encrypted without a
    // user password. integrityOk (optional) tells whether the agile HMAC
    // check passed (always true for standard encryption). On failure the
    // target is not created.
    [[nodiscard]] EOfficeCryptResult DecryptOfficeFile(const std::wstring& containerPath,
                                                       const std::wstring& targetPath, const std::wstring& password,
                                                       bool* integrityOk = nullptr);
    // Writes the package file as an encrypted container: agile encryption, or
    // standard encryption when "METHOD_CRYPT" is exactly "Weak". A
    // "DocumentID" stream holds documentId (UTF-8) when it is not empty. On
    // failure the target is not left behind.
    [[nodiscard]] EOfficeCryptResult EncryptOfficeFile(const std::wstring& packagePath, const std::wstring& targetPath,
                                                       const std::wstring& password, const std::wstring& documentId);

    // The same with boolean results.
    [[nodiscard]] bool DecryptOfficePackage(const std::wstring& containerPath, const std::wstring& targetPath,
                                            const std::wstring& password, bool& integrityOk);
    [[nodiscard]] bool EncryptOfficePackage(const std::wstring& packagePath, const std::wstring& targetPath,
                                            const std::wstring& password, const std::wstring& documentId);
}
