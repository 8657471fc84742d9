#include "converter/chains/FamilyChains.h"

#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/CryptChains.h"
#include "converter/chains/PackageVariants.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/SystemPath.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        enum class EFamily
        {
            Document,
            Presentation,
            Spreadsheet
        };

        const int kDocumentVariants[] = {FORMAT_DOCUMENT_DOCX, FORMAT_DOCUMENT_DOCM, FORMAT_DOCUMENT_DOTX,
                                         FORMAT_DOCUMENT_DOTM};
        const int kPresentationVariants[] = {FORMAT_PRESENTATION_PPTX, FORMAT_PRESENTATION_PPSX,
                                             FORMAT_PRESENTATION_PPTM, FORMAT_PRESENTATION_PPSM,
                                             FORMAT_PRESENTATION_POTX, FORMAT_PRESENTATION_POTM};
        const int kSpreadsheetVariants[] = {FORMAT_SPREADSHEET_XLSX, FORMAT_SPREADSHEET_XLSM, FORMAT_SPREADSHEET_XLTX,
                                            FORMAT_SPREADSHEET_XLTM};

        int32_t Unsupported(int sourceFormat, int targetFormat)
        {
            NSLog::Print(L"Conversion from format " + std::to_wstring(sourceFormat) + L" to format " +
                         std::to_wstring(targetFormat) + L" is not supported");
            return RESULT_NO_DIRECTION;
        }

        int32_t Unpack(const std::wstring& source, const std::wstring& folder)
        {
            return UnpackPackage(source, folder) == RESULT_OK ? RESULT_OK : RESULT_STEP_FAILED;
        }

        // The common part of MakeTargetFrom*Folder: package targets of the
        // family.
        int32_t WriteFamilyPackage(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                   const std::wstring& workFolder, const std::wstring& tomscryptName,
                                   CTaskParams& params)
        {
            const int32_t result = SetPackageVariant(folder, targetFormat);
            if (result != RESULT_OK) return result;
            return WritePackageTarget(folder, target, workFolder, tomscryptName, params);
        }

        // Where a task writes to, as the source chains read it from the task.
        struct STaskTarget
        {
            explicit STaskTarget(const CTaskParams& params)
                : file(params.m_sFileTo.value_or(std::wstring())), format(params.GetFormatTo()),
                  themes(params.m_sThemeDir.value_or(std::wstring())), fromChanges(params.GetFromChanges())
            {
            }
            std::wstring file;
            int format;
            std::wstring themes;
            bool fromChanges;
        };

        // The end of a source chain once the family's hub folder is built: a
        // source that would not unpack because it is an encrypted container
        // goes to the decrypt-first chain; otherwise the hub goes on to the
        // target.
        template<class MakeTarget>
        int32_t FinishFromHub(int32_t result, const std::wstring& source, const std::wstring& workFolder,
                              CTaskParams& params, MakeTarget makeTarget)
        {
            if (result == RESULT_STEP_FAILED && IsEncryptedContainer(source))
                return ChainDecryptFirst(source, workFolder, params);
            if (result != RESULT_OK) return result;
            return makeTarget();
        }

        bool IsVariantOf(int format, const int* begin, const int* end)
        {
            for (const int* p = begin; p != end; ++p)
                if (*p == format) return true;
            return false;
        }
    }

    bool IsMacroEnabledFormat(int format)
    {
        switch (format)
        {
            case FORMAT_DOCUMENT_DOCM:
            case FORMAT_DOCUMENT_DOTM:
            case FORMAT_PRESENTATION_PPTM:
            case FORMAT_PRESENTATION_PPSM:
            case FORMAT_PRESENTATION_POTM:
            case FORMAT_SPREADSHEET_XLSM:
            case FORMAT_SPREADSHEET_XLTM: return true;
            default: return false;
        }
    }

    int32_t SetPackageVariant(const std::wstring& folder, int targetFormat)
    {
        const int* begin = nullptr;
        const int* end = nullptr;
        EVbaKind kind = EVbaKind::Word;
        if (IsVariantOf(targetFormat, std::begin(kDocumentVariants), std::end(kDocumentVariants)))
        {
            begin = std::begin(kDocumentVariants);
            end = std::end(kDocumentVariants);
            kind = EVbaKind::Word;
        }
        else if (IsVariantOf(targetFormat, std::begin(kPresentationVariants), std::end(kPresentationVariants)))
        {
            begin = std::begin(kPresentationVariants);
            end = std::end(kPresentationVariants);
            kind = EVbaKind::Presentation;
        }
        else if (IsVariantOf(targetFormat, std::begin(kSpreadsheetVariants), std::end(kSpreadsheetVariants)))
        {
            begin = std::begin(kSpreadsheetVariants);
            end = std::end(kSpreadsheetVariants);
            kind = EVbaKind::Spreadsheet;
        }
        else
        {
            return RESULT_OK;
        }

        const std::wstring newType = MainContentTypeOf(targetFormat);
        const std::wstring path = ContentTypesPath(folder);
        std::wstring text;
        if (NSFile::CFileBinary::Exists(path) && NSFile::CFileBinary::ReadAllTextUtf8(path, text))
        {
            const std::wstring before = text;
            for (const int* p = begin; p != end; ++p)
                if (*p != targetFormat) text = ReplaceAllText(text, MainContentTypeOf(*p), newType);
            if (text != before && !NSFile::CFileBinary::SaveToFile(path, text, true)) return RESULT_STEP_FAILED;
        }
        if (!IsMacroEnabledFormat(targetFormat)) return RemoveVbaProject(folder, kind);
        return RESULT_OK;
    }

    // ---- editor documents ------------------------------------------------------

    int32_t ChainFromEditorPackage(int sourceFormat, const std::wstring& source, const std::wstring& target,
                                   int targetFormat, const std::wstring& workFolder, const std::wstring& themesFolder,
                                   bool fromChanges, CTaskParams& params)
    {
        if (IsEditorBinary(targetFormat)) return UnpackEditorPackage(source, NSDirectory::GetFolderPath(target));

        const std::wstring folder = MakeWorkSubfolder(workFolder, L"textry_unpacked");
        if (UnpackEditorPackage(source, folder) != RESULT_OK) return RESULT_STEP_FAILED;
        const std::wstring binary = NSSystemPath::Combine(folder, L"Editor.bin");
        switch (sourceFormat)
        {
            case FORMAT_EDITOR_PACKED_DOCUMENT:
                return ChainFromTextBinary(binary, target, targetFormat, workFolder, themesFolder, fromChanges, params);
            case FORMAT_EDITOR_PACKED_SPREADSHEET:
                return ChainFromSheetBinary(binary, target, targetFormat, workFolder, themesFolder, fromChanges,
                                            params);
            case FORMAT_EDITOR_PACKED_PRESENTATION:
                return ChainFromSlideBinary(binary, target, targetFormat, workFolder, themesFolder, fromChanges,
                                            params);
            default: return Unsupported(sourceFormat, targetFormat);
        }
    }

    namespace
    {
        int32_t ChainFromBinary(int binaryFormat, int packedFormat, int familyBit, const std::wstring& source,
                                const std::wstring& target, int targetFormat)
        {
            if (targetFormat == packedFormat)
            {
                if (ChainBinaryFolderToEditorPackage(source, target) != RESULT_OK) return RESULT_STEP_FAILED;
                return RESULT_OK;
            }
            if (targetFormat == FORMAT_SPREADSHEET_CSV && binaryFormat == FORMAT_EDITOR_BINARY_SPREADSHEET)
                return ConversionNotAvailable(L"editor spreadsheet to CSV");
            if (targetFormat == FORMAT_FIXED_PDF) return ConversionNotAvailable(L"editor document to PDF");
            if (IsImage(targetFormat)) return ConversionNotAvailable(L"editor document to image");
            if (targetFormat & familyBit) return ConversionNotAvailable(L"editor document to office package");
            return Unsupported(binaryFormat, targetFormat);
        }
    }

    int32_t ChainFromTextBinary(const std::wstring& source, const std::wstring& target, int targetFormat,
                                const std::wstring&, const std::wstring&, bool, CTaskParams&)
    {
        return ChainFromBinary(FORMAT_EDITOR_BINARY_DOCUMENT, FORMAT_EDITOR_PACKED_DOCUMENT, FORMAT_GROUP_DOCUMENT,
                               source, target, targetFormat);
    }

    int32_t ChainFromSheetBinary(const std::wstring& source, const std::wstring& target, int targetFormat,
                                 const std::wstring&, const std::wstring&, bool, CTaskParams&)
    {
        return ChainFromBinary(FORMAT_EDITOR_BINARY_SPREADSHEET, FORMAT_EDITOR_PACKED_SPREADSHEET,
                               FORMAT_GROUP_SPREADSHEET, source, target, targetFormat);
    }

    int32_t ChainFromSlideBinary(const std::wstring& source, const std::wstring& target, int targetFormat,
                                 const std::wstring&, const std::wstring&, bool, CTaskParams&)
    {
        return ChainFromBinary(FORMAT_EDITOR_BINARY_PRESENTATION, FORMAT_EDITOR_PACKED_PRESENTATION,
                               FORMAT_GROUP_PRESENTATION, source, target, targetFormat);
    }

    // ---- hubs to targets --------------------------------------------------------

    int32_t MakeTargetFromDocxFolder(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                     const std::wstring& workFolder, const std::wstring&, bool, CTaskParams& params)
    {
        switch (targetFormat)
        {
            case FORMAT_DOCUMENT_ODT:
            case FORMAT_DOCUMENT_OTT: return ConversionNotAvailable(L"DOCX to OpenDocument text");
            case FORMAT_DOCUMENT_RTF: return ConversionNotAvailable(L"DOCX to RTF");
            case FORMAT_DOCUMENT_TXT: return ConversionNotAvailable(L"DOCX to plain text");
            case FORMAT_DOCUMENT_DOC: NSLog::Print(L"DOC is not a supported target format"); return RESULT_STEP_FAILED;
            case FORMAT_DOCUMENT_DOCX:
            case FORMAT_DOCUMENT_DOCM:
            case FORMAT_DOCUMENT_DOTX:
            case FORMAT_DOCUMENT_DOTM:
                return WriteFamilyPackage(folder, target, targetFormat, workFolder, L"tomscrypt.docx", params);
            case FORMAT_EDITOR_BINARY_DOCUMENT: return ConversionNotAvailable(L"DOCX to the editor text binary");
            default:
                if (IsDocument(targetFormat)) return Unsupported(FORMAT_DOCUMENT_DOCX, targetFormat);
                return ConversionNotAvailable(L"DOCX through the editor text binary");
        }
    }

    int32_t MakeTargetFromPptxFolder(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                     const std::wstring& workFolder, const std::wstring&, bool, CTaskParams& params)
    {
        switch (targetFormat)
        {
            case FORMAT_PRESENTATION_ODP:
            case FORMAT_PRESENTATION_OTP: return ConversionNotAvailable(L"PPTX to OpenDocument presentation");
            case FORMAT_PRESENTATION_PPTX:
            case FORMAT_PRESENTATION_PPSX:
            case FORMAT_PRESENTATION_PPTM:
            case FORMAT_PRESENTATION_PPSM:
            case FORMAT_PRESENTATION_POTX:
            case FORMAT_PRESENTATION_POTM:
                return WriteFamilyPackage(folder, target, targetFormat, workFolder, L"tomscrypt.pptx", params);
            case FORMAT_EDITOR_BINARY_PRESENTATION:
                return ConversionNotAvailable(L"PPTX to the editor presentation binary");
            default:
                if (IsPresentation(targetFormat)) return Unsupported(FORMAT_PRESENTATION_PPTX, targetFormat);
                return ConversionNotAvailable(L"PPTX through the editor presentation binary");
        }
    }

    int32_t MakeTargetFromXlsxFolder(const std::wstring& folder, const std::wstring& target, int targetFormat,
                                     const std::wstring& workFolder, const std::wstring&, bool, CTaskParams& params,
                                     const std::wstring&)
    {
        switch (targetFormat)
        {
            case FORMAT_SPREADSHEET_ODS:
            case FORMAT_SPREADSHEET_OTS: return ConversionNotAvailable(L"XLSX to OpenDocument spreadsheet");
            case FORMAT_SPREADSHEET_CSV: return ConversionNotAvailable(L"XLSX to CSV");
            case FORMAT_SPREADSHEET_XLSX:
            case FORMAT_SPREADSHEET_XLSM:
            case FORMAT_SPREADSHEET_XLTX:
            case FORMAT_SPREADSHEET_XLTM:
                return WriteFamilyPackage(folder, target, targetFormat, workFolder, L"tomscrypt.xlsx", params);
            case FORMAT_EDITOR_BINARY_SPREADSHEET:
            case FORMAT_OTHER_JSON: return ConversionNotAvailable(L"XLSX to the editor spreadsheet binary");
            default:
                if (IsSpreadsheet(targetFormat)) return Unsupported(FORMAT_SPREADSHEET_XLSX, targetFormat);
                return ConversionNotAvailable(L"XLSX through the editor spreadsheet binary");
        }
    }

    // ---- office sources ----------------------------------------------------------

    int32_t ChainFromDocument(const std::wstring& source, int sourceFormat, const std::wstring& workFolder,
                              CTaskParams& params)
    {
        const STaskTarget to(params);
        const int targetFormat = to.format;

        switch (sourceFormat)
        {
            case FORMAT_DOCUMENT_HTML:
            case FORMAT_DOCUMENT_MHT:
            case FORMAT_DOCUMENT_EPUB: return ConversionNotAvailable(L"HTML, MHT and EPUB import");
            case FORMAT_DOCUMENT_XML2003: return ConversionNotAvailable(L"Word 2003 XML import");
            default: break;
        }

        const std::wstring folder = MakeWorkSubfolder(workFolder, L"docx_unpacked");
        const bool toPlain = targetFormat == FORMAT_DOCUMENT_DOCX || targetFormat == FORMAT_DOCUMENT_DOTX;
        int32_t result = RESULT_OK;
        switch (sourceFormat)
        {
            case FORMAT_DOCUMENT_DOCX: result = Unpack(source, folder); break;
            case FORMAT_DOCUMENT_DOCM:
                result = toPlain ? MakeDocxFolderFromDocm(source, folder) : Unpack(source, folder);
                break;
            case FORMAT_DOCUMENT_DOTX: result = MakeDocxFolderFromDotx(source, folder); break;
            case FORMAT_DOCUMENT_DOTM:
                result = toPlain ? MakeDocxFolderFromDotm(source, folder) : MakeDocmFolderFromDotm(source, folder);
                break;
            case FORMAT_DOCUMENT_DOC: return ConversionNotAvailable(L"DOC import");
            case FORMAT_DOCUMENT_ODT:
            case FORMAT_DOCUMENT_OTT:
            case FORMAT_DOCUMENT_FODT: return ConversionNotAvailable(L"OpenDocument text import");
            case FORMAT_DOCUMENT_RTF: return ConversionNotAvailable(L"RTF import");
            case FORMAT_DOCUMENT_TXT: return ConversionNotAvailable(L"plain text import");
            default: return Unsupported(sourceFormat, targetFormat);
        }
        return FinishFromHub(result, source, workFolder, params,
                             [&] {
                                 return MakeTargetFromDocxFolder(folder, to.file, to.format, workFolder, to.themes,
                                                                 to.fromChanges, params);
                             });
    }

    int32_t ChainFromPresentation(const std::wstring& source, int sourceFormat, const std::wstring& workFolder,
                                  CTaskParams& params)
    {
        const STaskTarget to(params);
        const int targetFormat = to.format;
        const bool toPlain = targetFormat == FORMAT_PRESENTATION_PPTX || targetFormat == FORMAT_PRESENTATION_POTX;

        const std::wstring folder = MakeWorkSubfolder(workFolder, L"pptx_unpacked");
        int32_t result = RESULT_OK;
        switch (sourceFormat)
        {
            case FORMAT_PRESENTATION_PPTX: result = Unpack(source, folder); break;
            case FORMAT_PRESENTATION_PPSX: result = MakePptxFolderFromPpsx(source, folder, params); break;
            case FORMAT_PRESENTATION_PPTM:
                result = toPlain ? MakePptxFolderFromPptm(source, folder, params) : Unpack(source, folder);
                break;
            case FORMAT_PRESENTATION_PPSM:
                result = toPlain ? MakePptxFolderFromPpsm(source, folder, params) : Unpack(source, folder);
                break;
            case FORMAT_PRESENTATION_POTX: result = MakePptxFolderFromPotx(source, folder, params); break;
            case FORMAT_PRESENTATION_POTM:
                result = toPlain ? MakePptxFolderFromPotm(source, folder, params)
                                 : MakePptmFolderFromPotm(source, folder, params);
                break;
            case FORMAT_PRESENTATION_PPT: return ConversionNotAvailable(L"PPT import");
            case FORMAT_PRESENTATION_ODP:
            case FORMAT_PRESENTATION_OTP:
            case FORMAT_PRESENTATION_FODP: return ConversionNotAvailable(L"OpenDocument presentation import");
            default: return Unsupported(sourceFormat, targetFormat);
        }
        return FinishFromHub(result, source, workFolder, params,
                             [&] {
                                 return MakeTargetFromPptxFolder(folder, to.file, to.format, workFolder, to.themes,
                                                                 to.fromChanges, params);
                             });
    }

    namespace
    {
        // An XLSX that is an encrypted container: workbooks protected without
        // a user password open with the default password the format
        // publishes. Any other container goes to the decrypt-first chain with
        // the task's own password (and, without one, reports it as missing).
        int32_t ChainFromDefaultProtectedWorkbook(const std::wstring& source, const std::wstring& folder,
                                                  const std::wstring& workFolder, CTaskParams& params)
        {
            const std::wstring decrypted = NSSystemPath::Combine(workFolder, L"uncrypt_file.oox");
            const std::optional<std::wstring> taskPassword = params.m_sPassword;
            params.m_sPassword = std::wstring(kDefaultWorkbookPassword);
            const int32_t decryptResult = DecryptPackageToFile(source, decrypted, workFolder, params);
            params.m_sPassword = taskPassword;
            if (decryptResult != RESULT_OK) return ChainDecryptFirst(source, workFolder, params);
            if (Unpack(decrypted, folder) != RESULT_OK) return RESULT_STEP_FAILED;
            const STaskTarget to(params);
            return MakeTargetFromXlsxFolder(folder, to.file, to.format, workFolder, to.themes, to.fromChanges, params,
                                            decrypted);
        }
    }

    int32_t ChainFromSpreadsheet(const std::wstring& source, int sourceFormat, const std::wstring& workFolder,
                                 CTaskParams& params)
    {
        const STaskTarget to(params);
        const int targetFormat = to.format;
        const bool toPlain = targetFormat == FORMAT_SPREADSHEET_XLSX || targetFormat == FORMAT_SPREADSHEET_XLTX;

        if (sourceFormat == FORMAT_SPREADSHEET_CSV) return ConversionNotAvailable(L"CSV import");
        if (sourceFormat == FORMAT_SPREADSHEET_XML2003) return ConversionNotAvailable(L"SpreadsheetML 2003 import");

        const std::wstring folder = MakeWorkSubfolder(workFolder, L"xlsx_unpacked");
        std::wstring sourcePackage;
        int32_t result = RESULT_OK;
        switch (sourceFormat)
        {
            case FORMAT_SPREADSHEET_XLSX:
                result = Unpack(source, folder);
                if (result == RESULT_OK)
                    sourcePackage = source;
                else if (IsEncryptedContainer(source))
                    return ChainFromDefaultProtectedWorkbook(source, folder, workFolder, params);
                break;
            case FORMAT_SPREADSHEET_XLSM:
                result = toPlain ? MakeXlsxFolderFromXlsm(source, folder, params) : UnpackEditorPackage(source, folder);
                break;
            case FORMAT_SPREADSHEET_XLTX: result = MakeXlsxFolderFromXltx(source, folder, params); break;
            case FORMAT_SPREADSHEET_XLTM:
                result = toPlain ? MakeXlsxFolderFromXltm(source, folder, params)
                                 : MakeXlsmFolderFromXltm(source, folder, params);
                break;
            case FORMAT_SPREADSHEET_XLS: return ConversionNotAvailable(L"XLS import");
            case FORMAT_SPREADSHEET_ODS:
            case FORMAT_SPREADSHEET_OTS:
            case FORMAT_SPREADSHEET_FODS: return ConversionNotAvailable(L"OpenDocument spreadsheet import");
            default: return Unsupported(sourceFormat, targetFormat);
        }
        return FinishFromHub(result, source, workFolder, params,
                             [&]
                             {
                                 return MakeTargetFromXlsxFolder(folder, to.file, to.format, workFolder, to.themes,
                                                                 to.fromChanges, params, sourcePackage);
                             });
    }

    // ---- CSV -------------------------------------------------------------------------

    int32_t ChainCsvToXlsx(const std::wstring&, const std::wstring&, const std::wstring&, CTaskParams&)
    {
        return ConversionNotAvailable(L"CSV to XLSX");
    }
    int32_t ChainCsvToGridry(const std::wstring&, const std::wstring&, const std::wstring&, CTaskParams&)
    {
        return ConversionNotAvailable(L"CSV to the packed editor spreadsheet");
    }
    int32_t MakeSheetBinaryFromCsv(const std::wstring&, const std::wstring&, CTaskParams&)
    {
        return ConversionNotAvailable(L"CSV to the editor spreadsheet binary");
    }
}
