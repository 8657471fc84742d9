#include "converter/Direction.h"

#include "converter/FileFormats.h"
#include "converter/FormatDetection.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/StringExt.h"
#include "platform/bedrock/SystemPath.h"
#include "platform/bedrock/Unicode.h"

#include <array>

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        // The path rules of a direction row: a detected source format among
        // sources and a target extension among extensions choose it (for a
        // paired row, only the extension at the source's position).
        struct PathRule
        {
            int direction;
            std::array<int, 6> sources;                // unused slots are 0
            std::array<const wchar_t*, 6> extensions;  // unused slots are null
            bool paired;
        };

        constexpr PathRule kPathRules[] = {
#define TX_FROM(...)                                                                                                   \
    {                                                                                                                  \
        {                                                                                                              \
            __VA_ARGS__                                                                                                \
        }                                                                                                              \
    }
#define TX_TO(...) {{__VA_ARGS__}}, false
#define TX_TO_PAIRED(...) {{__VA_ARGS__}}, true
#define TX_DIRECTION(number, name, sources, targets, targetFormat, chain) {number, sources, targets},
#include "converter/Directions.def"
#undef TX_DIRECTION
#undef TX_TO_PAIRED
#undef TX_TO
#undef TX_FROM
        };

        const PathRule* RuleOf(int direction)
        {
            for (const PathRule& rule : kPathRules)
                if (rule.direction == direction) return &rule;
            return nullptr;
        }

        // Code pages of the text pre-check.
        constexpr int kCodePageUtf8 = 46;
        constexpr int kCodePageUtf16Le = 48;
        constexpr int kCodePageUtf16Be = 49;

        // Position of the last separator: the last "/", or when there is none
        // the last "\".
        size_t LastSeparator(const std::wstring& path)
        {
            size_t pos = path.rfind(L'/');
            if (pos == std::wstring::npos) pos = path.rfind(L'\\');
            return pos;
        }

        // The container result for a source the checker found to be text
        // (format) although it starts like a container; 0 when it is not such
        // a source.
        int ContainerCheck(const std::wstring& source, int format)
        {
            if (format != FORMAT_DOCUMENT_TXT && format != FORMAT_SPREADSHEET_CSV) return 0;
            const EContainerSignature signature = ContainerSignatureOf(source);
            if (signature == EContainerSignature::None) return 0;
            return ContainerOpens(source, signature) ? DIRECTION_UNKNOWN_CONTAINER : DIRECTION_DAMAGED_CONTAINER;
        }

        bool IsFolderPath(const std::wstring& path)
        {
            const size_t dot = path.rfind(L'.');
            const size_t sep = LastSeparator(path);
            return dot != std::wstring::npos && sep != std::wstring::npos && dot < sep;
        }
    }

    int DirectionFromFormatAndExtension(int detected, const std::wstring& extension)
    {
        if (detected == 0) return DIRECTION_NONE;
        for (const PathRule& rule : kPathRules)
        {
            for (size_t s = 0; s < rule.sources.size(); ++s)
            {
                if (rule.sources[s] != detected) continue;
                for (size_t e = 0; e < rule.extensions.size(); ++e)
                {
                    const wchar_t* target = rule.extensions[e];
                    if (target == nullptr || extension != target) continue;
                    if (rule.paired && e != s) continue;
                    return rule.direction;
                }
            }
        }
        return DIRECTION_NONE;
    }

    bool DirectionDecryptsSource(int direction)
    {
        const PathRule* rule = RuleOf(direction);
        return rule != nullptr && rule->sources[0] == FORMAT_OTHER_MS_OFFCRYPTO;
    }

    int GetDirectionFromPaths(const std::wstring& source, const std::wstring& target)
    {
        const bool sourceIsFolder = IsFolderPath(source);
        const bool targetIsFolder = IsFolderPath(target);
        if (sourceIsFolder)
        {
            if (targetIsFolder) return DIRECTION_NONE;
            if (NSDirectory::Exists(source)) return DIRECTION_FOLDER_TO_ZIP;
        }
        else if (targetIsFolder)
        {
            return DIRECTION_ZIP_TO_FOLDER;
        }

        const size_t sourceDot = source.rfind(L'.');
        const size_t targetDot = target.rfind(L'.');
        if (sourceDot == std::wstring::npos || targetDot == std::wstring::npos) return DIRECTION_NONE;

        const std::wstring extension = NSStringExt::ToLowerAscii(std::wstring_view(target).substr(targetDot));
        const DetectedFormat detected = DetectFileFormat(source);
        if (!detected.recognised) return DIRECTION_NONE;
        if (const int container = ContainerCheck(source, detected.format)) return container;
        return DirectionFromFormatAndExtension(detected.format, extension);
    }

    int DetectTextEncoding(const std::wstring& path)
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return -1;
        unsigned char bytes[3] = {0, 0, 0};
        size_t read = 0;
        (void)file.ReadFile(bytes, 3, read);  // read stays 0 when nothing can be read: an empty file
        if (read == 0) return kCodePageUtf8;
        if (read == 1) return -1;
        if (bytes[0] == 0xFF && bytes[1] == 0xFE) return kCodePageUtf16Le;
        if (bytes[0] == 0xFE && bytes[1] == 0xFF) return kCodePageUtf16Be;
        if (read == 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) return kCodePageUtf8;
        return -1;
    }

    int DetectCsvDelimiter(const std::wstring& path)
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return 0;
        unsigned char buffer[1000];
        size_t read = 0;
        (void)file.ReadFile(buffer, sizeof(buffer), read);  // read stays 0 when nothing can be read: no delimiter

        // Counts in code order: tab, semicolon, colon, comma, space.
        int counts[5] = {0, 0, 0, 0, 0};
        for (size_t i = 0; i < read && buffer[i] != 0x0A; ++i)
        {
            switch (buffer[i])
            {
                case '\t': ++counts[0]; break;
                case ';': ++counts[1]; break;
                case ':': ++counts[2]; break;
                case ',': ++counts[3]; break;
                case ' ': ++counts[4]; break;
                default: break;
            }
        }
        int best = 0;
        for (int i = 1; i < 5; ++i)
            if (counts[i] > counts[best]) best = i;
        return counts[best] == 0 ? 0 : best + 1;
    }

    bool SourceFileIsEmpty(const CTaskParams& params)
    {
        if (!params.m_sFileFrom) return false;
        NSFile::CFileBinary file;
        if (!file.OpenFile(*params.m_sFileFrom)) return false;
        return file.GetFileSize() == 0;
    }

    std::wstring BuildTextSettingsJson(int codePage, int delimiter)
    {
        return L"{\"codepage\":" + std::to_wstring(codePage) + L",\"delimiter\":" + std::to_wstring(delimiter) + L"}";
    }

    int CheckTextSourceOptions(CTaskParams& params)
    {
        const int from = params.GetFormatFrom();
        const std::wstring source = params.m_sFileFrom.value_or(std::wstring());
        const std::wstring target = params.m_sFileTo.value_or(std::wstring());

        if (from == FORMAT_DOCUMENT_TXT && !params.m_nCsvTxtEncoding)
        {
            const int codePage = DetectTextEncoding(source);
            if (codePage < 0)
            {
                if (!params.GetDontSaveAdditional() && !target.empty() && !CopySourceAsOrigin(source, target))
                {
                    NSLog::Print(L"Couldn't write the origin copy beside " + target);
                    return -1;
                }
                return 0;
            }
            params.m_nCsvTxtEncoding = codePage;
            return 1;
        }

        if (from == FORMAT_SPREADSHEET_CSV &&
            (!params.m_nCsvTxtEncoding || (!params.m_nCsvDelimiter && !params.m_nCsvDelimiterChar)))
        {
            if (SourceFileIsEmpty(params))
            {
                params.m_nCsvTxtEncoding = DetectTextEncoding(source);
                params.m_nCsvDelimiterChar = L",";
                return 1;
            }
            if (params.GetDontSaveAdditional()) return 0;

            int codePage = DetectTextEncoding(source);
            if (codePage < 0) codePage = kCodePageUtf8;
            const int delimiter = DetectCsvDelimiter(source);
            // The files go beside the target; a task without one (a parameters
            // file that names no m_sFileTo) writes nothing rather than filling
            // the current folder.
            if (!target.empty())
            {
                const std::wstring settingsPath =
                    NSSystemPath::Combine(NSSystemPath::GetDirectoryName(target), L"settings.json");
                // Replaces a file or link of that name, never writes through it.
                const std::string json = NSUnicode::WideToUtf8(BuildTextSettingsJson(codePage, delimiter));
                if (!NSFile::CFileBinary::SaveReplacing(settingsPath, json.data(), json.size()))
                {
                    NSLog::Print(L"Couldn't write " + settingsPath);
                    return -1;
                }
                if (!CopySourceAsOrigin(source, target))
                {
                    // The caller asks the user with both files or neither.
                    (void)NSFile::CFileBinary::Remove(settingsPath);
                    NSLog::Print(L"Couldn't write the origin copy beside " + target);
                    return -1;
                }
            }
            return 0;
        }
        return 1;
    }

    int GetConversionDirection(CTaskParams& params)
    {
        if (!params.m_nFormatFrom || !params.m_nFormatTo)
            return (params.m_sFileFrom && params.m_sFileTo) ? DIRECTION_FROM_PATHS : DIRECTION_NONE;

        int from = *params.m_nFormatFrom;
        const int to = *params.m_nFormatTo;

        if (params.m_sFileFrom)
        {
            const DetectedFormat detected = DetectFileFormat(*params.m_sFileFrom);
            if (detected.recognised && detected.format != 0 && detected.format != from)
            {
                AdoptDetectedSourceFormat(params, detected.format);
                from = detected.format;
            }
        }

        // Never the text options step (and its copy of the source) for a
        // package or compound file the checker could not read.
        if (params.m_sFileFrom)
            if (const int container = ContainerCheck(*params.m_sFileFrom, from)) return container;
        const int textCheck = CheckTextSourceOptions(params);
        if (textCheck < 0) return DIRECTION_WRITE_FAILED;
        if (textCheck == 0) return DIRECTION_NONE;

        if (params.m_oMailMergeSend) return DIRECTION_MAIL_MERGE;
        if (IsDocument(from)) return DIRECTION_FROM_DOCUMENT;
        if (IsSpreadsheet(from)) return DIRECTION_FROM_SPREADSHEET;
        if (IsPresentation(from)) return DIRECTION_FROM_PRESENTATION;
        if (IsEditorPacked(from)) return DIRECTION_FROM_EDITOR_PACKAGE;
        if (from == FORMAT_EDITOR_BINARY_DOCUMENT) return DIRECTION_FROM_TEXT_BINARY;
        if (from == FORMAT_EDITOR_BINARY_SPREADSHEET) return DIRECTION_FROM_SHEET_BINARY;
        if (from == FORMAT_EDITOR_BINARY_PRESENTATION) return DIRECTION_FROM_SLIDE_BINARY;
        if (IsFixed(from)) return DIRECTION_FROM_FIXED_LAYOUT;
        if (from == FORMAT_EDITOR_BINARY_PAGES) return DIRECTION_FROM_PAGE_COMMANDS;
        if (from == FORMAT_OTHER_MS_OFFCRYPTO) return DIRECTION_DECRYPT_FIRST;
        if (from == FORMAT_OTHER_FOLDER_PACK) return to == 0 ? DIRECTION_ZIP_TO_FOLDER : DIRECTION_FROM_PATHS;
        if (from == 0 && to == FORMAT_OTHER_FOLDER_PACK) return DIRECTION_FOLDER_TO_ZIP;
        return DIRECTION_FROM_PATHS;
    }
}
