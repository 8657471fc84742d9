#pragma once
// Encrypted Office Open XML containers (a compound file holding
// "EncryptionInfo" and "EncryptedPackage"). Decrypting one is a step of its
// own that runs before the direction's chain: the container is decrypted with
// the task's password into "uncrypt_file.oox" in the working folder, and the
// chain then works on that plain package.
#include "converter/chains/ChainContext.h"

#include <cstdint>
#include <string>

namespace NSConverter
{
    class CTaskParams;

    // Decrypts source into decrypted with the task's password (an empty
    // password tries the default password of documents protected without a
    // user password): RESULT_OK; RESULT_PASSWORD_MISSING when it does not open
    // and no password was given; RESULT_PASSWORD_WRONG when the given password
    // does not open it; RESULT_STEP_FAILED when the decrypted package could
    // not be written.
    [[nodiscard]] int32_t DecryptPackageToFile(const std::wstring& source, const std::wstring& decrypted,
                                               const std::wstring& workFolder, const CTaskParams& params);

    // The decrypt step of a direction whose source is an encrypted container.
    // On success context.source is the decrypted package and
    // context.sourceFormat the plain package format of its family (DOCX, PPTX
    // or XLSX: a macro-enabled or template package inside is handled as the
    // plain one). A package of no family we convert is RESULT_STEP_FAILED.
    //
    // taskSource: the task named the container as its source format. Then,
    // without a password that opens it, the source is kept beside the target
    // as "origin" + extension (unless m_bDontSaveAdditional); and once
    // decrypted, the package's format becomes the task's source format
    // (AdoptDetectedSourceFormat, which may make the target format and the
    // target's extension concrete): context.target and context.targetFormat
    // follow the task.
    [[nodiscard]] int32_t DecryptSourceContainer(CChainContext& context, CTaskParams& params, bool taskSource);

    // True when the format checker recognises path as an encrypted container.
    bool IsEncryptedContainer(const std::wstring& path);
}
