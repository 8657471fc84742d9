#include "converter/LibraryResults.h"

#include "converter/ResultCodes.h"
#include "crypto/OfficeFileCrypt.h"
#include "legacy/xls/xlsx/XlsConverter.h"
#include "platform/bedrock/OfficeUtils.h"

namespace NSConverter
{
    int32_t StepResult(bool done) { return done ? RESULT_OK : RESULT_STEP_FAILED; }

    int32_t ZipStepResult(NSZip::ZipResult result) { return StepResult(result == NSZip::ZIP_OK); }

    int32_t DecryptStepResult(CRYPT::EOfficeCryptResult result, bool passwordGiven)
    {
        switch (result)
        {
            case CRYPT::EOfficeCryptResult::Ok: return RESULT_OK;
            // The password's verifier matched before the package was read: a
            // package that then does not decrypt is damaged data, not a
            // password problem.
            case CRYPT::EOfficeCryptResult::DamagedPackage:
            case CRYPT::EOfficeCryptResult::WriteFailed: return RESULT_STEP_FAILED;
            default: return passwordGiven ? RESULT_PASSWORD_WRONG : RESULT_PASSWORD_MISSING;
        }
    }

    int32_t EncryptStepResult(CRYPT::EOfficeCryptResult result)
    {
        return StepResult(result == CRYPT::EOfficeCryptResult::Ok);
    }

    int32_t LegacyWorkbookResult(XLS::ELegacyWorkbookResult result)
    {
        switch (result)
        {
            case XLS::ELegacyWorkbookResult::Ok: return RESULT_OK;
            case XLS::ELegacyWorkbookResult::PasswordWrong: return READER_PASSWORD_WRONG;
            case XLS::ELegacyWorkbookResult::PasswordMissing: return READER_PASSWORD_MISSING;
            case XLS::ELegacyWorkbookResult::WriteFailed: return RESULT_STEP_FAILED;
            case XLS::ELegacyWorkbookResult::NotReadable: break;
        }
        return READER_NOT_READABLE;
    }
}
