// Container-level encryption and decryption: reads and writes the OLE2
// compound file through the platform's compound storage.
#include "crypto/OfficeFileCrypt.h"

#include "platform/compound/CompoundStorage.h"
#include "crypto/Descriptors.h"
#include "crypto/ECMADecryptor.h"
#include "crypto/ECMAEncryptor.h"
#include "crypto/EncryptionParameters.h"
#include "platform/bedrock/ByteCursor.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Unicode.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace CRYPT
{
    namespace
    {
        const wchar_t* const kEncryptionInfo = L"EncryptionInfo";
        const wchar_t* const kEncryptedPackage = L"EncryptedPackage";
        const wchar_t* const kDocumentId = L"DocumentID";
        constexpr uint64_t kMaxStreamBytes = 0xFFFFFFFFull;

        // The whole stream; false when it is missing.
        bool ReadWholeStream(CompoundStorage* storage, const wchar_t* name, std::vector<unsigned char>& out)
        {
            out.clear();
            auto stream = OpenStorageStream(storage, name);
            if (!stream || stream->Fail()) return false;
            // The stated size is bounded only by the stream's sector chain,
            // which a damaged file can lead through sectors it does not hold:
            // the buffer grows with what is read, up to the first short read.
            const uint64_t size = stream->Size();
            if (size > kMaxStreamBytes) return false;
            constexpr uint64_t kChunk = 1u << 20;
            while (out.size() < size)
            {
                const size_t at = out.size();
                const size_t want = static_cast<size_t>(std::min<uint64_t>(kChunk, size - at));
                out.resize(at + want);
                const uint64_t got = ReadStorageStream(stream.get(), out.data() + at, want);
                out.resize(at + static_cast<size_t>(got));
                if (got < want) break;
            }
            return true;
        }

        bool WriteStream(CompoundStorage* storage, const wchar_t* name, const void* data, size_t length)
        {
            if (length > kMaxStreamBytes) return false;
            auto stream = OpenStorageStream(storage, name, true, 0);
            if (!stream || stream->Fail()) return false;
            const uint64_t written = length ? WriteStorageStream(stream.get(), data, length) : 0;
            stream->Flush();
            return written == length;
        }

        EOfficeCryptResult ReadInfo(CompoundStorage* storage, EncryptionParameters& p, uint16_t& major, uint16_t& minor)
        {
            std::vector<unsigned char> info;
            if (!ReadWholeStream(storage, kEncryptionInfo, info)) return EOfficeCryptResult::NotEncryptedContainer;
            if (info.size() < 8) return EOfficeCryptResult::UnsupportedEncryption;
            NSBinary::CByteCursor version(info.data(), info.size());
            major = version.ReadU16();
            minor = version.ReadU16();
            p = EncryptionParameters();
            if (major == 4 && minor == 4)
            {
                p.isAgile = true;
                const std::string xml(reinterpret_cast<const char*>(info.data() + 8), info.size() - 8);
                if (!ReadAgileDescriptor(xml, p)) return EOfficeCryptResult::UnsupportedEncryption;
            }
            else if ((major == 3 || major == 4) && minor == 2)
            {
                p.isAgile = false;
                if (!ReadStandardHeader(info.data() + 8, info.size() - 8, p))
                    return EOfficeCryptResult::UnsupportedEncryption;
            }
            else
            {
                return EOfficeCryptResult::UnsupportedEncryption;
            }
            if (!CheckEncryptionParameters(p)) return EOfficeCryptResult::UnsupportedEncryption;
            return EOfficeCryptResult::Ok;
        }

        // Writes the bytes to a new file; on failure removes what was made.
        bool WriteFileWhole(const std::wstring& path, const unsigned char* data, size_t length)
        {
            NSFile::CFileBinary file;
            if (!file.CreateFileW(path)) return false;
            const bool ok = length == 0 || file.WriteFile(data, length);
            const bool closed = file.CloseFile();
            if (!ok || !closed)
            {
                (void)NSFile::CFileBinary::Remove(path);  // best effort: the failure is reported
                return false;
            }
            return true;
        }
    }

    EOfficeCryptResult ReadContainerEncryption(const std::wstring& containerPath, EncryptionParameters& parameters,
                                               uint16_t* versionMajor, uint16_t* versionMinor)
    {
        auto storage = OpenCompoundStorage(containerPath);
        if (!storage->Open(false, false)) return EOfficeCryptResult::NotEncryptedContainer;
        uint16_t major = 0, minor = 0;
        const EOfficeCryptResult r = ReadInfo(storage.get(), parameters, major, minor);
        if (versionMajor) *versionMajor = major;
        if (versionMinor) *versionMinor = minor;
        return r;
    }

    EOfficeCryptResult DecryptOfficeFile(const std::wstring& containerPath, const std::wstring& targetPath,
                                         const std::wstring& password, bool* integrityOk)
    {
        if (integrityOk) *integrityOk = false;
        auto storage = OpenCompoundStorage(containerPath);
        if (!storage->Open(false, false)) return EOfficeCryptResult::NotEncryptedContainer;
        EncryptionParameters parameters;
        uint16_t major = 0, minor = 0;
        EOfficeCryptResult r = ReadInfo(storage.get(), parameters, major, minor);
        if (r != EOfficeCryptResult::Ok) return r;

        ECMADecryptor decryptor;
        decryptor.SetParameters(parameters);
        if (!decryptor.SetPassword(password))
        {
            if (!password.empty()) return EOfficeCryptResult::WrongPassword;
            if (!decryptor.SetPassword(kDefaultPassword)) return EOfficeCryptResult::PasswordRequired;
        }

        std::vector<unsigned char> stream;
        if (!ReadWholeStream(storage.get(), kEncryptedPackage, stream) || stream.size() < 8)
            return EOfficeCryptResult::DamagedPackage;
        const uint64_t streamSize = NSBinary::CByteCursor(stream.data(), stream.size()).ReadU64();
        size_t dataLength = stream.size() - 8;
        if (parameters.cipherKind != CipherRC4)
        {
            // Block ciphers work on whole blocks; bytes past the last whole
            // block (sector slack written by some producers) are ignored.
            const size_t block =
                (parameters.cipherKind == CipherDesCbc || parameters.cipherKind == CipherDesEcb) ? 8 : 16;
            dataLength -= dataLength % block;
        }
        if (streamSize > dataLength) return EOfficeCryptResult::DamagedPackage;

        std::vector<unsigned char> plain;
        if (!decryptor.DecryptPackage(stream.data() + 8, dataLength, plain, 0))
            return EOfficeCryptResult::DamagedPackage;
        if (!WriteFileWhole(targetPath, plain.data(), static_cast<size_t>(streamSize)))
            return EOfficeCryptResult::WriteFailed;
        if (integrityOk) *integrityOk = decryptor.CheckDataIntegrity(stream.data(), stream.size());
        return EOfficeCryptResult::Ok;
    }

    EOfficeCryptResult EncryptOfficeFile(const std::wstring& packagePath, const std::wstring& targetPath,
                                         const std::wstring& password, const std::wstring& documentId)
    {
        EncryptionParameters parameters = DefaultEncryptionParameters(IsWeakEncryptionRequested());
        ECMAEncryptor encryptor;
        encryptor.SetParameters(parameters);
        if (!encryptor.SetPassword(password)) return EOfficeCryptResult::UnsupportedEncryption;

        std::vector<unsigned char> package;
        if (!NSFile::CFileBinary::ReadAllBytes(packagePath, package)) return EOfficeCryptResult::SourceUnreadable;
        std::vector<unsigned char> content;
        if (!encryptor.Encrypt(package.data(), package.size(), content))
            return EOfficeCryptResult::UnsupportedEncryption;
        if (!encryptor.UpdateDataIntegrity(content.data(), content.size()))
            return EOfficeCryptResult::UnsupportedEncryption;
        encryptor.GetParameters(parameters);

        std::string info;
        auto put16 = [&info](uint16_t v)
        {
            info += static_cast<char>(v & 0xFF);
            info += static_cast<char>(v >> 8);
        };
        auto put32 = [&info](uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                info += static_cast<char>((v >> (8 * i)) & 0xFF);
        };
        if (parameters.isAgile)
        {
            std::string xml;
            if (!WriteAgileDescriptor(parameters, xml)) return EOfficeCryptResult::UnsupportedEncryption;
            put16(4);
            put16(4);
            put32(0x40);
            info += xml;
        }
        else
        {
            unsigned char header[4096];
            int length = sizeof header;
            if (!WriteStandardHeader(header, length, parameters)) return EOfficeCryptResult::UnsupportedEncryption;
            put16(4);
            put16(2);
            put32(parameters.cipherKind == CipherRC4 ? 0x04 : 0x24);
            info.append(reinterpret_cast<const char*>(header), static_cast<size_t>(length));
        }

        bool ok = false;
        {
            auto storage = OpenCompoundStorage(targetPath);
            if (storage->Open(true, true))
            {
                ok = WriteStream(storage.get(), kEncryptedPackage, content.data(), content.size()) &&
                     WriteStream(storage.get(), kEncryptionInfo, info.data(), info.size());
                if (ok && !documentId.empty())
                {
                    const std::string id = NSUnicode::WideToUtf8(documentId);
                    ok = WriteStream(storage.get(), kDocumentId, id.data(), id.size());
                }
                storage->Close();
                ok = ok && storage->GetResult() == CompoundStorage::kResultOk;
            }
        }
        if (!ok)
        {
            (void)NSFile::CFileBinary::Remove(targetPath);  // best effort: the failure is reported
            return EOfficeCryptResult::WriteFailed;
        }
        return EOfficeCryptResult::Ok;
    }

    bool DecryptOfficePackage(const std::wstring& containerPath, const std::wstring& targetPath,
                              const std::wstring& password, bool& integrityOk)
    {
        return DecryptOfficeFile(containerPath, targetPath, password, &integrityOk) == EOfficeCryptResult::Ok;
    }

    bool EncryptOfficePackage(const std::wstring& packagePath, const std::wstring& targetPath,
                              const std::wstring& password, const std::wstring& documentId)
    {
        return EncryptOfficeFile(packagePath, targetPath, password, documentId) == EOfficeCryptResult::Ok;
    }
}
