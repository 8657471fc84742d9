#include "converter/TaskRunner.h"

#include "converter/Direction.h"
#include "converter/FileFormats.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainFramework.h"
#include "converter/chains/ChainSteps.h"
#include "converter/chains/CryptChains.h"
#include "converter/chains/FamilyChains.h"
#include "converter/chains/WordChains.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/OfficeUtils.h"

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        using Chain = int32_t (*)(const std::wstring&, const std::wstring&, const std::wstring&, CTaskParams&);

        // Directions whose chain is a plain (source, target, working folder,
        // task) function.
        struct ChainRow
        {
            int direction;
            Chain chain;
        };
        const ChainRow kChains[] = {
            {8, ChainDotxToDocx},   {9, ChainDocmToDocx},  {10, ChainDotmToDocx}, {11, ChainDocxToDocm},
            {22, ChainXltxToXlsx},  {23, ChainXlsmToXlsx}, {24, ChainXltmToXlsx}, {25, ChainXltmToXlsm},
            {32, ChainPpsxToPptx},  {33, ChainPotxToPptx}, {34, ChainPptmToPptx}, {35, ChainPotmToPptx},
            {36, ChainPpsmToPptx},  {37, ChainPotmToPptm}, {38, ChainPpsmToPptm}, {41, ChainCsvToXlsx},
            {43, ChainCsvToGridry},
        };

        // Directions whose chains need converters that are not part of the
        // program yet.
        struct PendingRow
        {
            int first;
            int last;
            const wchar_t* what;
        };
        const PendingRow kPending[] = {
            {2, 2, L"DOCX to packed editor document"},
            {3, 5, L"packed editor document to DOCX"},
            {6, 6, L"DOCX to editor binary"},
            {7, 7, L"editor binary to DOCX"},
            {12, 13, L"Word 2003 XML import"},
            {14, 15, L"SpreadsheetML 2003 import"},
            {16, 16, L"XLSX to packed editor document"},
            {17, 19, L"packed editor document to XLSX"},
            {20, 20, L"XLSX to editor binary"},
            {21, 21, L"editor binary to XLSX"},
            {26, 26, L"PPTX to packed editor document"},
            {27, 29, L"packed editor document to PPTX"},
            {30, 30, L"PPTX to editor binary"},
            {31, 31, L"editor binary to PPTX"},
            {42, 42, L"XLSX to CSV"},
            {44, 44, L"packed editor document to CSV"},
            {47, 47, L"page commands to PDF"},
            {50, 53, L"PPT import"},
            {56, 57, L"DOC import"},
            {58, 61, L"XLS import"},
            {62, 64, L"RTF import"},
            {65, 67, L"RTF export"},
            {68, 70, L"plain text import"},
            {74, 77, L"OpenDocument import"},
            {78, 80, L"flat OpenDocument import"},
            {82, 82, L"DOCX to ODT"},
            {85, 85, L"XLSX to ODS"},
            {88, 88, L"PPTX to ODP"},
            {100, 102, L"HTML import"},
            {103, 105, L"HTML import"},
            {112, 112, L"mail merge"},
            {120, 120, L"PDF, XPS and DjVu import"},
        };

        // Bounds the unpacking of the task's archives by its uncompressed
        // limits (the directory of an archive can lie about its sizes).
        void ApplyArchiveLimits(const CTaskParams& params)
        {
            const auto it = params.m_oInputLimits.find(params.GetFormatFrom());
            if (it == params.m_oInputLimits.end()) return;
            NSZip::CLimits limits = NSZip::GetDefaultLimits();
            for (const CInputLimit& limit : it->second)
                if (limit.uncompressed != 0 && limit.templ.empty() &&
                    (limits.nMaxUncompressedSize == 0 || limit.uncompressed < limits.nMaxUncompressedSize))
                    limits.nMaxUncompressedSize = limit.uncompressed;
            NSZip::SetDefaultLimits(limits);
        }
    }

    bool CheckInputLimits(const CTaskParams& params, const std::wstring& source)
    {
        const auto it = params.m_oInputLimits.find(params.GetFormatFrom());
        if (it == params.m_oInputLimits.end()) return true;
        for (const CInputLimit& limit : it->second)
        {
            if (limit.compressed == 0 && limit.uncompressed == 0) continue;
            uint64_t compressed = 0;
            uint64_t uncompressed = 0;
            COfficeUtils zip(nullptr);
            if (zip.GetFilesSize(source, limit.templ, compressed, uncompressed) != 0)
                continue;  // not an archive: nothing packed to limit
            if (limit.compressed != 0 && limit.compressed < compressed) return false;
            if (limit.uncompressed != 0 && limit.uncompressed < uncompressed) return false;
        }
        return true;
    }

    int32_t DispatchDirection(int d, const std::wstring& S, const std::wstring& T, const std::wstring& W,
                              CTaskParams& params)
    {
        for (const ChainRow& row : kChains)
            if (row.direction == d) return row.chain(S, T, W, params);

        const std::wstring themes = params.m_sThemeDir.value_or(std::wstring());
        const bool fromChanges = params.GetFromChanges();
        const int from = params.GetFormatFrom();
        const int to = params.GetFormatTo();

        switch (d)
        {
            case 39: return ChainFolderToZip(S, T);
            case 40: return ChainZipToFolder(S, T);
            case 48:
            {
                const std::wstring folder = NSDirectory::GetFolderPath(T);
                return UnpackEditorPackage(S, folder.empty() ? std::wstring(L".") : folder);
            }
            case 49: return ChainBinaryFolderToEditorPackage(S, T);
            case 93: return ChainDecryptFirst(S, W, params);
            case 94:
            case 95:
            case 96: return ChainEncryptedToEditorPackage(S, T, W, params);
            case 97: return ChainEncryptedToBinary(S, T, W, params);
            case 113: return ChainFromEditorPackage(from, S, T, to, W, themes, fromChanges, params);
            case 114: return ChainFromTextBinary(S, T, to, W, themes, fromChanges, params);
            case 115: return ChainFromSheetBinary(S, T, to, W, themes, fromChanges, params);
            case 116: return ChainFromSlideBinary(S, T, to, W, themes, fromChanges, params);
            case 117: return ChainFromDocument(S, from, W, params);
            case 118: return ChainFromSpreadsheet(S, from, W, params);
            case 119: return ChainFromPresentation(S, from, W, params);
            case 121:
                if (to == FORMAT_FIXED_PDF) return ConversionNotAvailable(L"page commands to PDF");
                if (IsImage(to)) return ConversionNotAvailable(L"page commands to image");
                return RESULT_NO_DIRECTION;
            default: break;
        }

        // The target format follows the packed editor document's target.
        switch (d)
        {
            case 3: params.m_nFormatTo = FORMAT_DOCUMENT_DOCX; break;
            case 4: params.m_nFormatTo = FORMAT_DOCUMENT_DOTX; break;
            case 5: params.m_nFormatTo = FORMAT_DOCUMENT_DOCM; break;
            case 17: params.m_nFormatTo = FORMAT_SPREADSHEET_XLSX; break;
            case 18: params.m_nFormatTo = FORMAT_SPREADSHEET_XLSM; break;
            case 19: params.m_nFormatTo = FORMAT_SPREADSHEET_XLTX; break;
            case 27: params.m_nFormatTo = FORMAT_PRESENTATION_PPTX; break;
            case 28: params.m_nFormatTo = FORMAT_PRESENTATION_POTX; break;
            case 29: params.m_nFormatTo = FORMAT_PRESENTATION_PPTM; break;
            default: break;
        }
        for (const PendingRow& row : kPending)
            if (d >= row.first && d <= row.last) return ConversionNotAvailable(row.what);

        // Directions the direction step can produce but no chain handles (45,
        // 46, 54, 55, 106 to 111) end without a message.
        return RESULT_NO_DIRECTION;
    }

    int32_t RunTask(CTaskParams& params)
    {
        int d = GetConversionDirection(params);
        const std::wstring S = params.m_sFileFrom.value_or(std::wstring());
        const std::wstring T = params.m_sFileTo.value_or(std::wstring());
        const int from = params.GetFormatFrom();

        if (d == DIRECTION_NONE)
        {
            if (from == FORMAT_DOCUMENT_TXT || from == FORMAT_SPREADSHEET_CSV) return RESULT_NEED_TEXT_OPTIONS;
            NSLog::Print("Couldn't recognize conversion direction from an argument");
            return RESULT_NO_DIRECTION;
        }
        if (S.empty() || T.empty())
        {
            NSLog::Print("Empty sFileFrom or sFileTo");
            return RESULT_NO_DIRECTION;
        }
        if (d == DIRECTION_FROM_PATHS)
        {
            d = GetDirectionFromPaths(S, T);
            if (d == DIRECTION_NONE)
            {
                NSLog::Print("Couldn't automatically recognize conversion direction from extensions");
                return RESULT_NO_DIRECTION;
            }
        }

        std::wstring W;
        bool ownFolder = false;
        if (params.m_sTempDir)
        {
            W = *params.m_sTempDir;
        }
        else
        {
            W = NSDirectory::CreateDirectoryWithUniqueName(NSDirectory::GetFolderPath(T));
            ownFolder = true;
        }
        if (W.empty() || !NSDirectory::Exists(W))
        {
            NSLog::Print("Couldn't create temp folder");
            return RESULT_TEMP_FOLDER;
        }

        if (!CheckInputLimits(params, S))
        {
            NSLog::Print(L"The source exceeds the input limits: " + S);
            if (ownFolder) NSDirectory::DeleteDirectory(W, true);
            return RESULT_INPUT_LIMIT;
        }

        // A failed task leaves no target behind that could pass for a result.
        const bool targetExisted = NSFile::CFileBinary::Exists(T) || NSDirectory::Exists(T);
        ApplyArchiveLimits(params);
        int32_t result = DispatchDirection(d, S, T, W, params);
        NSZip::ResetDefaultLimits();

        if (ownFolder) NSDirectory::DeleteDirectory(W, true);
        if (result != RESULT_OK && !targetExisted && NSFile::CFileBinary::Exists(T)) NSFile::CFileBinary::Remove(T);

        if (result == RESULT_OK && params.m_bChangesFailed) result = RESULT_CHANGES_FAILED;
        return result;
    }
}
