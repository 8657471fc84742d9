#include "converter/chains/CryptChains.h"

#include "converter/FileFormats.h"
#include "converter/FormatDetection.h"
#include "converter/LibraryResults.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/SystemPath.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        const wchar_t* const kDecryptedName = L"uncrypt_file.oox";

        // The plain package format of the family of a package format; 0 for
        // formats of no family we convert.
        int PlainFamilyFormat(int format)
        {
            switch (format)
            {
                case FORMAT_DOCUMENT_DOCX:
                case FORMAT_DOCUMENT_DOCM:
                case FORMAT_DOCUMENT_DOTX:
                case FORMAT_DOCUMENT_DOTM: return FORMAT_DOCUMENT_DOCX;
                case FORMAT_PRESENTATION_PPTX:
                case FORMAT_PRESENTATION_PPSX:
                case FORMAT_PRESENTATION_PPTM:
                case FORMAT_PRESENTATION_PPSM:
                case FORMAT_PRESENTATION_POTX:
                case FORMAT_PRESENTATION_POTM: return FORMAT_PRESENTATION_PPTX;
                case FORMAT_SPREADSHEET_XLSX:
                case FORMAT_SPREADSHEET_XLSM:
                case FORMAT_SPREADSHEET_XLTX:
                case FORMAT_SPREADSHEET_XLTM: return FORMAT_SPREADSHEET_XLSX;
                default: return 0;
            }
        }

        void ReportPasswordFailure(int32_t result)
        {
            if (result == RESULT_PASSWORD_MISSING)
                NSLog::Print("The source is encrypted: a password is needed to open it");
            else if (result == RESULT_PASSWORD_WRONG)
                NSLog::Print("The password given does not open the encrypted source");
            else
                NSLog::Print("The encrypted source is damaged: its package does not decrypt");
        }
    }

    bool IsEncryptedContainer(const std::wstring& path)
    {
        const DetectedFormat detected = DetectFileFormat(path);
        return detected.recognised && detected.format == FORMAT_OTHER_MS_OFFCRYPTO;
    }

    int32_t DecryptPackageToFile(const std::wstring& source, const std::wstring& decrypted, const std::wstring&,
                                 const CTaskParams& params)
    {
        const std::wstring password = params.GetPassword();
        return DecryptStepResult(CRYPT::DecryptOfficeFile(source, decrypted, password, nullptr), !password.empty());
    }

    int32_t DecryptSourceContainer(CChainContext& context, CTaskParams& params, bool taskSource)
    {
        const std::wstring decrypted = NSSystemPath::Combine(context.workFolder, kDecryptedName);
        const int32_t result = DecryptPackageToFile(context.source, decrypted, context.workFolder, params);
        if (result != RESULT_OK)
        {
            // The origin copy only helps the caller ask for the password; the
            // task fails either way, so a failed copy changes nothing.
            if (taskSource && result == RESULT_PASSWORD_MISSING && !params.GetDontSaveAdditional())
                (void)CopySourceAsOrigin(context.source, params.m_sFileTo.value_or(std::wstring()));
            ReportPasswordFailure(result);
            return result;
        }

        const DetectedFormat detected = DetectFileFormat(decrypted);
        const int plain = detected.recognised ? PlainFamilyFormat(detected.format) : 0;
        if (plain == 0)
        {
            // Nothing of a family we convert: fail rather than report success
            // without a target.
            NSLog::Print(L"The encrypted source holds no word-processing, spreadsheet or presentation package");
            return RESULT_STEP_FAILED;
        }
        if (taskSource)
        {
            AdoptDetectedSourceFormat(params, detected.format);
            context.target = params.m_sFileTo.value_or(std::wstring());
            context.targetFormat = params.GetFormatTo();
        }
        context.source = decrypted;
        context.sourceFormat = plain;
        return RESULT_OK;
    }
}
