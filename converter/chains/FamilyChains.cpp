#include "converter/chains/FamilyChains.h"

#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/DocChains.h"
#include "converter/chains/LegacyChains.h"
#include "converter/chains/MacroRemoval.h"
#include "converter/chains/PackageVariants.h"
#include "converter/chains/RtfChains.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/SystemPath.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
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

        int32_t Unpack(const std::wstring& source, const std::wstring& folder) { return UnpackPackage(source, folder); }

        // The common part of MakeTargetFrom*Folder: package targets of the
        // family.
        int32_t WriteFamilyPackage(const CChainContext& context, const std::wstring& folder,
                                   const std::wstring& tomscryptName)
        {
            const int32_t result = SetPackageVariant(folder, context.targetFormat);
            if (result != RESULT_OK) return result;
            return WritePackageTarget(folder, context.target, context.workFolder, tomscryptName, context.params);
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
        if (IsVariantOf(targetFormat, std::begin(kDocumentVariants), std::end(kDocumentVariants)))
        {
            begin = std::begin(kDocumentVariants);
            end = std::end(kDocumentVariants);
        }
        else if (IsVariantOf(targetFormat, std::begin(kPresentationVariants), std::end(kPresentationVariants)))
        {
            begin = std::begin(kPresentationVariants);
            end = std::end(kPresentationVariants);
        }
        else if (IsVariantOf(targetFormat, std::begin(kSpreadsheetVariants), std::end(kSpreadsheetVariants)))
        {
            begin = std::begin(kSpreadsheetVariants);
            end = std::end(kSpreadsheetVariants);
        }
        else
        {
            return RESULT_OK;
        }

        std::vector<std::wstring> otherTypes;
        for (const int* p = begin; p != end; ++p)
            if (*p != targetFormat) otherTypes.push_back(MainContentTypeOf(*p));
        const int32_t result = ReplaceMainContentTypes(folder, otherTypes, MainContentTypeOf(targetFormat));
        if (result != RESULT_OK) return result;
        if (!IsMacroEnabledFormat(targetFormat)) return RemoveMacroContent(folder);
        return RESULT_OK;
    }

    // ---- editor documents ------------------------------------------------------

    int32_t ChainFromEditorPackage(const CChainContext& context)
    {
        if (IsEditorBinary(context.targetFormat))
            return WriteEditorBinaryTarget(context.source, context.target, context.workFolder);

        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"textry_unpacked");
        const int32_t unpacked = UnpackEditorPackage(context.source, folder);
        if (unpacked != RESULT_OK) return StepFailure(unpacked);
        CChainContext binary = context;
        binary.source = NSSystemPath::Combine(folder, L"Editor.bin");
        switch (context.sourceFormat)
        {
            case FORMAT_EDITOR_PACKED_DOCUMENT: return ChainFromTextBinary(binary);
            case FORMAT_EDITOR_PACKED_SPREADSHEET: return ChainFromSheetBinary(binary);
            case FORMAT_EDITOR_PACKED_PRESENTATION: return ChainFromSlideBinary(binary);
            default: return Unsupported(context.sourceFormat, context.targetFormat);
        }
    }

    namespace
    {
        int32_t ChainFromBinary(int binaryFormat, int packedFormat, int familyBit, const CChainContext& context)
        {
            const int targetFormat = context.targetFormat;
            if (targetFormat == packedFormat)
            {
                if (PackBinaryFolder(context.source, context.target) != RESULT_OK) return RESULT_STEP_FAILED;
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

    int32_t ChainFromTextBinary(const CChainContext& context)
    {
        return ChainFromBinary(FORMAT_EDITOR_BINARY_DOCUMENT, FORMAT_EDITOR_PACKED_DOCUMENT, FORMAT_GROUP_DOCUMENT,
                               context);
    }

    int32_t ChainFromSheetBinary(const CChainContext& context)
    {
        return ChainFromBinary(FORMAT_EDITOR_BINARY_SPREADSHEET, FORMAT_EDITOR_PACKED_SPREADSHEET,
                               FORMAT_GROUP_SPREADSHEET, context);
    }

    int32_t ChainFromSlideBinary(const CChainContext& context)
    {
        return ChainFromBinary(FORMAT_EDITOR_BINARY_PRESENTATION, FORMAT_EDITOR_PACKED_PRESENTATION,
                               FORMAT_GROUP_PRESENTATION, context);
    }

    // ---- hubs to targets --------------------------------------------------------

    int32_t MakeTargetFromDocxFolder(const CChainContext& context, const std::wstring& folder)
    {
        const int targetFormat = context.targetFormat;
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
            case FORMAT_DOCUMENT_DOTM: return WriteFamilyPackage(context, folder, L"tomscrypt.docx");
            case FORMAT_EDITOR_BINARY_DOCUMENT: return ConversionNotAvailable(L"DOCX to the editor text binary");
            default:
                if (IsDocument(targetFormat)) return Unsupported(FORMAT_DOCUMENT_DOCX, targetFormat);
                return ConversionNotAvailable(L"DOCX through the editor text binary");
        }
    }

    int32_t MakeTargetFromPptxFolder(const CChainContext& context, const std::wstring& folder)
    {
        const int targetFormat = context.targetFormat;
        switch (targetFormat)
        {
            case FORMAT_PRESENTATION_ODP:
            case FORMAT_PRESENTATION_OTP: return ConversionNotAvailable(L"PPTX to OpenDocument presentation");
            case FORMAT_PRESENTATION_PPTX:
            case FORMAT_PRESENTATION_PPSX:
            case FORMAT_PRESENTATION_PPTM:
            case FORMAT_PRESENTATION_PPSM:
            case FORMAT_PRESENTATION_POTX:
            case FORMAT_PRESENTATION_POTM: return WriteFamilyPackage(context, folder, L"tomscrypt.pptx");
            case FORMAT_EDITOR_BINARY_PRESENTATION:
                return ConversionNotAvailable(L"PPTX to the editor presentation binary");
            default:
                if (IsPresentation(targetFormat)) return Unsupported(FORMAT_PRESENTATION_PPTX, targetFormat);
                return ConversionNotAvailable(L"PPTX through the editor presentation binary");
        }
    }

    int32_t MakeTargetFromXlsxFolder(const CChainContext& context, const std::wstring& folder, const std::wstring&)
    {
        const int targetFormat = context.targetFormat;
        switch (targetFormat)
        {
            case FORMAT_SPREADSHEET_ODS:
            case FORMAT_SPREADSHEET_OTS: return ConversionNotAvailable(L"XLSX to OpenDocument spreadsheet");
            case FORMAT_SPREADSHEET_CSV: return ConversionNotAvailable(L"XLSX to CSV");
            case FORMAT_SPREADSHEET_XLSX:
            case FORMAT_SPREADSHEET_XLSM:
            case FORMAT_SPREADSHEET_XLTX:
            case FORMAT_SPREADSHEET_XLTM: return WriteFamilyPackage(context, folder, L"tomscrypt.xlsx");
            case FORMAT_EDITOR_BINARY_SPREADSHEET:
            case FORMAT_OTHER_JSON: return ConversionNotAvailable(L"XLSX to the editor spreadsheet binary");
            default:
                if (IsSpreadsheet(targetFormat)) return Unsupported(FORMAT_SPREADSHEET_XLSX, targetFormat);
                return ConversionNotAvailable(L"XLSX through the editor spreadsheet binary");
        }
    }

    // ---- office sources ----------------------------------------------------------

    int32_t ChainFromDocument(const CChainContext& context)
    {
        const std::wstring& source = context.source;
        const int sourceFormat = context.sourceFormat;
        const int targetFormat = context.targetFormat;

        switch (sourceFormat)
        {
            case FORMAT_DOCUMENT_HTML:
            case FORMAT_DOCUMENT_MHT:
            case FORMAT_DOCUMENT_EPUB: return ConversionNotAvailable(L"HTML, MHT and EPUB import");
            case FORMAT_DOCUMENT_XML2003: return ConversionNotAvailable(L"Word 2003 XML import");
            default: break;
        }

        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"docx_unpacked");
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
            case FORMAT_DOCUMENT_DOC:
            case FORMAT_DOCUMENT_DOC_FLAT:
                // Only the package targets are converted: the others are not
                // available from the package either.
                if (targetFormat != FORMAT_DOCUMENT_DOCX && targetFormat != FORMAT_DOCUMENT_DOCM &&
                    targetFormat != FORMAT_DOCUMENT_DOTX && targetFormat != FORMAT_DOCUMENT_DOTM)
                    return MakeTargetFromDocxFolder(context, folder);
                result = IsMacroEnabledFormat(targetFormat)
                             ? MakeDocmFolderFromDoc(source, folder, context.workFolder, context.params)
                             : MakeDocxFolderFromDoc(source, folder, context.workFolder, context.params);
                break;
            case FORMAT_DOCUMENT_ODT:
            case FORMAT_DOCUMENT_OTT:
            case FORMAT_DOCUMENT_FODT: return ConversionNotAvailable(L"OpenDocument text import");
            case FORMAT_DOCUMENT_RTF:
                result = MakeDocxFolderFromRtf(source, folder, context.workFolder, context.params);
                break;
            case FORMAT_DOCUMENT_TXT: return ConversionNotAvailable(L"plain text import");
            default: return Unsupported(sourceFormat, targetFormat);
        }
        if (result != RESULT_OK) return result;
        return MakeTargetFromDocxFolder(context, folder);
    }

    int32_t ChainFromPresentation(const CChainContext& context)
    {
        const std::wstring& source = context.source;
        const int sourceFormat = context.sourceFormat;
        const int targetFormat = context.targetFormat;
        const bool toPlain = targetFormat == FORMAT_PRESENTATION_PPTX || targetFormat == FORMAT_PRESENTATION_POTX;

        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"pptx_unpacked");
        int32_t result = RESULT_OK;
        switch (sourceFormat)
        {
            case FORMAT_PRESENTATION_PPTX: result = Unpack(source, folder); break;
            case FORMAT_PRESENTATION_PPSX: result = MakePptxFolderFromPpsx(source, folder); break;
            case FORMAT_PRESENTATION_PPTM:
                result = toPlain ? MakePptxFolderFromPptm(source, folder) : Unpack(source, folder);
                break;
            case FORMAT_PRESENTATION_PPSM:
                result = toPlain ? MakePptxFolderFromPpsm(source, folder) : Unpack(source, folder);
                break;
            case FORMAT_PRESENTATION_POTX: result = MakePptxFolderFromPotx(source, folder); break;
            case FORMAT_PRESENTATION_POTM:
                result = toPlain ? MakePptxFolderFromPotm(source, folder) : MakePptmFolderFromPotm(source, folder);
                break;
            case FORMAT_PRESENTATION_PPT: return ConversionNotAvailable(L"PPT import");
            case FORMAT_PRESENTATION_ODP:
            case FORMAT_PRESENTATION_OTP:
            case FORMAT_PRESENTATION_FODP: return ConversionNotAvailable(L"OpenDocument presentation import");
            default: return Unsupported(sourceFormat, targetFormat);
        }
        if (result != RESULT_OK) return result;
        return MakeTargetFromPptxFolder(context, folder);
    }

    int32_t ChainFromSpreadsheet(const CChainContext& context)
    {
        const std::wstring& source = context.source;
        const int sourceFormat = context.sourceFormat;
        const int targetFormat = context.targetFormat;
        const bool toPlain = targetFormat == FORMAT_SPREADSHEET_XLSX || targetFormat == FORMAT_SPREADSHEET_XLTX;

        if (sourceFormat == FORMAT_SPREADSHEET_CSV) return ConversionNotAvailable(L"CSV import");
        if (sourceFormat == FORMAT_SPREADSHEET_XML2003) return ConversionNotAvailable(L"SpreadsheetML 2003 import");

        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"xlsx_unpacked");
        std::wstring sourcePackage;
        int32_t result = RESULT_OK;
        switch (sourceFormat)
        {
            case FORMAT_SPREADSHEET_XLSX:
                result = Unpack(source, folder);
                if (result == RESULT_OK) sourcePackage = source;
                break;
            case FORMAT_SPREADSHEET_XLSM:
                result = toPlain ? MakeXlsxFolderFromXlsm(source, folder) : UnpackEditorPackage(source, folder);
                break;
            case FORMAT_SPREADSHEET_XLTX: result = MakeXlsxFolderFromXltx(source, folder); break;
            case FORMAT_SPREADSHEET_XLTM:
                result = toPlain ? MakeXlsxFolderFromXltm(source, folder) : MakeXlsmFolderFromXltm(source, folder);
                break;
            case FORMAT_SPREADSHEET_XLS: result = MakeXlsxFolderFromXls(context, folder); break;
            case FORMAT_SPREADSHEET_ODS:
            case FORMAT_SPREADSHEET_OTS:
            case FORMAT_SPREADSHEET_FODS: return ConversionNotAvailable(L"OpenDocument spreadsheet import");
            default: return Unsupported(sourceFormat, targetFormat);
        }
        if (result != RESULT_OK) return result;
        return MakeTargetFromXlsxFolder(context, folder, sourcePackage);
    }

    int32_t ChainFromOfficePackage(const CChainContext& context)
    {
        if (IsDocument(context.sourceFormat)) return ChainFromDocument(context);
        if (IsPresentation(context.sourceFormat)) return ChainFromPresentation(context);
        if (IsSpreadsheet(context.sourceFormat)) return ChainFromSpreadsheet(context);
        return RESULT_STEP_FAILED;
    }

    // ---- packages to editor documents ----------------------------------------------

    int32_t ChainPackageToEditorBinary(const CChainContext& context)
    {
        // The family's package folder, then the family's hub writes the
        // editor binary.
        const int family = context.sourceFormat;
        const wchar_t* folderName = IsDocument(family)       ? L"docx_unpacked"
                                    : IsPresentation(family) ? L"pptx_unpacked"
                                                             : L"xlsx_unpacked";
        const std::wstring folder = MakeWorkSubfolder(context.workFolder, folderName);
        const int32_t unpacked = UnpackEditorPackage(context.source, folder);
        if (unpacked != RESULT_OK) return StepFailure(unpacked);
        CChainContext binary = context;
        if (IsDocument(family))
        {
            binary.targetFormat = FORMAT_EDITOR_BINARY_DOCUMENT;
            return MakeTargetFromDocxFolder(binary, folder);
        }
        if (IsPresentation(family))
        {
            binary.targetFormat = FORMAT_EDITOR_BINARY_PRESENTATION;
            return MakeTargetFromPptxFolder(binary, folder);
        }
        if (IsSpreadsheet(family))
        {
            binary.targetFormat = FORMAT_EDITOR_BINARY_SPREADSHEET;
            return MakeTargetFromXlsxFolder(binary, folder, context.source);
        }
        return RESULT_STEP_FAILED;
    }

    int32_t ChainPackageToEditorPackage(const CChainContext& context)
    {
        const std::wstring folder = MakeWorkSubfolder(context.workFolder, L"oot_unpacked");
        CChainContext binary = context;
        binary.target = NSSystemPath::Combine(folder, L"Editor.bin");
        const int32_t result = ChainPackageToEditorBinary(binary);
        if (result != RESULT_OK) return result;
        if (PackContainer(folder, context.target) != RESULT_OK)
        {
            NSLog::Print(L"Couldn't write " + context.target);
            return RESULT_STEP_FAILED;
        }
        return RESULT_OK;
    }
}
