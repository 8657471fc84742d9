#pragma once
// The one place where the answers of the libraries become task result codes.
//
// Libraries answer true/false, or a small status enum when the caller needs
// the reason (NSZip::ZipResult of the archive layer, CRYPT::EOfficeCryptResult
// of the container encryption). They never know the task's 0x800413xx codes:
// only the converter maps their answers here.
#include <cstdint>

namespace NSZip
{
    enum ZipResult : int;
}

namespace CRYPT
{
    enum class EOfficeCryptResult;
}

namespace XLS
{
    enum class ELegacyWorkbookResult;
}

namespace NSConverter
{
    // RESULT_OK for a step that was done, RESULT_STEP_FAILED otherwise.
    [[nodiscard]] int32_t StepResult(bool done);
    // RESULT_OK for NSZip::ZIP_OK, RESULT_STEP_FAILED for any failure.
    [[nodiscard]] int32_t ZipStepResult(NSZip::ZipResult result);
    // Decryption: RESULT_OK; a target that could not be written, or a
    // package that does not decrypt once the password's verifier matched (a
    // damaged package), gives RESULT_STEP_FAILED; every other failure is a
    // password failure,
    // RESULT_PASSWORD_WRONG when the task gave a password and
    // RESULT_PASSWORD_MISSING when it did not.
    [[nodiscard]] int32_t DecryptStepResult(CRYPT::EOfficeCryptResult result, bool passwordGiven);
    // Encryption: RESULT_OK, or RESULT_STEP_FAILED for any failure.
    [[nodiscard]] int32_t EncryptStepResult(CRYPT::EOfficeCryptResult result);
    // The legacy workbook reader: RESULT_OK; READER_NOT_READABLE,
    // READER_PASSWORD_WRONG and READER_PASSWORD_MISSING for the reader's own
    // failures (the chains translate the password codes); RESULT_STEP_FAILED
    // when the package was not written.
    [[nodiscard]] int32_t LegacyWorkbookResult(XLS::ELegacyWorkbookResult result);
}
