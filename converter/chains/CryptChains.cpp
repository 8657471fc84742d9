#include "converter/chains/CryptChains.h"

#include "converter/FileFormats.h"
#include "converter/FormatDetection.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/FamilyChains.h"
#include "crypto/OfficeFileCrypt.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/SystemPath.h"

using namespace NSFileFormats;

namespace NSConverter
{
    const wchar_t* const kDefaultWorkbookPassword = L"VelvetSweatshop";

    namespace
    {
        const wchar_t* const kDecryptedName = L"uncrypt_file.oox";

        enum class EPackageFamily
        {
            None,
            Document,
            Presentation,
            Spreadsheet
        };

        EPackageFamily FamilyOf(int format)
        {
            switch (format)
            {
                case FORMAT_DOCUMENT_DOCX:
                case FORMAT_DOCUMENT_DOCM:
                case FORMAT_DOCUMENT_DOTX:
                case FORMAT_DOCUMENT_DOTM: return EPackageFamily::Document;
                case FORMAT_PRESENTATION_PPTX:
                case FORMAT_PRESENTATION_PPSX:
                case FORMAT_PRESENTATION_PPTM:
                case FORMAT_PRESENTATION_PPSM:
                case FORMAT_PRESENTATION_POTX:
                case FORMAT_PRESENTATION_POTM: return EPackageFamily::Presentation;
                case FORMAT_SPREADSHEET_XLSX:
                case FORMAT_SPREADSHEET_XLSM:
                case FORMAT_SPREADSHEET_XLTX:
                case FORMAT_SPREADSHEET_XLTM: return EPackageFamily::Spreadsheet;
                default: return EPackageFamily::None;
            }
        }

        void ReportPasswordFailure(int32_t result)
        {
            if (result == RESULT_PASSWORD_MISSING)
                NSLog::Print("The source is encrypted: a password is needed to open it");
            else if (result == RESULT_PASSWORD_WRONG)
                NSLog::Print("The password given does not open the encrypted source");
        }

        // A decrypted package and the family of what it holds.
        struct SDecrypted
        {
            std::wstring path;
            int format = 0;
            EPackageFamily family = EPackageFamily::None;
        };

        // Decrypts source into the work folder and finds the family of the
        // package inside: RESULT_OK, or the failure with its message printed.
        // Without a password, keepOrigin copies the source beside the target
        // first (unless the task says to save nothing more).
        int32_t DecryptToPackage(const std::wstring& source, const std::wstring& workFolder, CTaskParams& params,
                                 bool keepOrigin, SDecrypted& out)
        {
            out.path = NSSystemPath::Combine(workFolder, kDecryptedName);
            const int32_t result = DecryptPackageToFile(source, out.path, workFolder, params);
            if (result != RESULT_OK)
            {
                if (keepOrigin && result == RESULT_PASSWORD_MISSING && !params.GetDontSaveAdditional())
                    CopySourceAsOrigin(source, params.m_sFileTo.value_or(std::wstring()));
                ReportPasswordFailure(result);
                return result;
            }
            const DetectedFormat detected = DetectFileFormat(out.path);
            out.format = detected.format;
            out.family = detected.recognised ? FamilyOf(detected.format) : EPackageFamily::None;
            if (out.family == EPackageFamily::None)
            {
                // Nothing of a family we convert: fail rather than report
                // success without a target.
                NSLog::Print(L"The encrypted source holds no word-processing, spreadsheet or presentation package");
                return RESULT_STEP_FAILED;
            }
            return RESULT_OK;
        }

        // The family's editor binary of a decrypted package: unpacked into the
        // family's package folder, then written by the family's hub.
        int32_t MakeBinaryFromDecrypted(EPackageFamily family, const std::wstring& decrypted,
                                        const std::wstring& targetBinary, const std::wstring& workFolder,
                                        CTaskParams& params)
        {
            const std::wstring themes = params.m_sThemeDir.value_or(std::wstring());
            const bool fromChanges = params.GetFromChanges();
            const wchar_t* folderName = family == EPackageFamily::Document       ? L"docx_unpacked"
                                        : family == EPackageFamily::Presentation ? L"pptx_unpacked"
                                                                                 : L"xlsx_unpacked";
            const std::wstring folder = MakeWorkSubfolder(workFolder, folderName);
            if (UnpackEditorPackage(decrypted, folder) != RESULT_OK) return RESULT_STEP_FAILED;
            switch (family)
            {
                case EPackageFamily::Document:
                    return MakeTargetFromDocxFolder(folder, targetBinary, FORMAT_EDITOR_BINARY_DOCUMENT, workFolder,
                                                    themes, fromChanges, params);
                case EPackageFamily::Presentation:
                    return MakeTargetFromPptxFolder(folder, targetBinary, FORMAT_EDITOR_BINARY_PRESENTATION, workFolder,
                                                    themes, fromChanges, params);
                case EPackageFamily::Spreadsheet:
                    return MakeTargetFromXlsxFolder(folder, targetBinary, FORMAT_EDITOR_BINARY_SPREADSHEET, workFolder,
                                                    themes, fromChanges, params, decrypted);
                default: return RESULT_STEP_FAILED;
            }
        }
    }

    bool IsEncryptedContainer(const std::wstring& path)
    {
        const DetectedFormat detected = DetectFileFormat(path);
        return detected.recognised && detected.format == FORMAT_OTHER_MS_OFFCRYPTO;
    }

    int32_t DecryptPackageToFile(const std::wstring& source, const std::wstring& decrypted, const std::wstring&,
                                 CTaskParams& params)
    {
        const std::wstring password = params.GetPassword();
        const CRYPT::EOfficeCryptResult r = CRYPT::DecryptOfficeFile(source, decrypted, password, nullptr);
        return CRYPT::DecryptResultCode(r, !password.empty());
    }

    int32_t ChainEncryptedToBinary(const std::wstring& source, const std::wstring& targetBinary,
                                   const std::wstring& workFolder, CTaskParams& params)
    {
        SDecrypted decrypted;
        const int32_t result = DecryptToPackage(source, workFolder, params, false, decrypted);
        if (result != RESULT_OK) return result;
        return MakeBinaryFromDecrypted(decrypted.family, decrypted.path, targetBinary, workFolder, params);
    }

    int32_t ChainEncryptedToEditorPackage(const std::wstring& source, const std::wstring& target,
                                          const std::wstring& workFolder, CTaskParams& params)
    {
        const std::wstring folder = MakeWorkSubfolder(workFolder, L"oot_unpacked");
        const int32_t result =
            ChainEncryptedToBinary(source, NSSystemPath::Combine(folder, L"Editor.bin"), workFolder, params);
        if (result != RESULT_OK) return result;
        if (PackContainer(folder, target) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't write " + target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }

    int32_t ChainDecryptFirst(const std::wstring& source, const std::wstring& workFolder, CTaskParams& params)
    {
        // An empty password still tries the default password, so documents
        // protected without a user password open without one.
        SDecrypted decrypted;
        int32_t result = DecryptToPackage(source, workFolder, params, true, decrypted);
        if (result != RESULT_OK) return result;

        // Adopting the format may give the target a concrete extension; a
        // failed run must not leave a file there either.
        const std::wstring targetBefore = params.m_sFileTo.value_or(std::wstring());
        AdoptDetectedSourceFormat(params, decrypted.format);
        const std::wstring target = params.m_sFileTo.value_or(std::wstring());
        const bool targetExisted = target != targetBefore && NSFile::CFileBinary::Exists(target);

        // The family chain gets the family's plain format: a macro-enabled or
        // template package inside the container is handled as the plain one.
        switch (decrypted.family)
        {
            case EPackageFamily::Document:
                result = ChainFromDocument(decrypted.path, FORMAT_DOCUMENT_DOCX, workFolder, params);
                break;
            case EPackageFamily::Presentation:
                result = ChainFromPresentation(decrypted.path, FORMAT_PRESENTATION_PPTX, workFolder, params);
                break;
            case EPackageFamily::Spreadsheet:
                result = ChainFromSpreadsheet(decrypted.path, FORMAT_SPREADSHEET_XLSX, workFolder, params);
                break;
            default: result = RESULT_STEP_FAILED; break;
        }
        if (result != RESULT_OK && target != targetBefore && !targetExisted && NSFile::CFileBinary::Exists(target))
            NSFile::CFileBinary::Remove(target);
        return result;
    }
}
