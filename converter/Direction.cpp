#include "converter/Direction.h"

#include "converter/FileFormats.h"
#include "converter/FormatDetection.h"
#include "converter/TaskParams.h"
#include "converter/chains/ChainSteps.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/StringExt.h"
#include "platform/bedrock/SystemPath.h"

#include <array>

using namespace NSFileFormats;

namespace NSConverter
{
    namespace
    {
        // One row of the direction table: every source format of the row, and
        // the direction of each target extension.
        struct ExtensionDirection
        {
            const wchar_t* extension;
            int direction;
            int onlyFrom = 0;  // when not 0, the row holds only for this source
        };
        struct DirectionRow
        {
            std::array<int, 6> sources;  // unused slots are 0
            std::array<ExtensionDirection, 10> targets;
        };

        const DirectionRow kDirectionTable[] = {
            {{65, 75, 76, 77},
             {{{L".textry", 2},
               {L".bin", 6},
               {L".rtf", 66},
               {L".odt", 82},
               {L".docm", 11},
               {L".docx", 8, 76},
               {L".docx", 9, 75},
               {L".docx", 10, 77}}}},
            {{66, 80}, {{{L".docx", 56}, {L".docm", 57}, {L".textry", 54}, {L".bin", 55}}}},
            {{67, 79, 131, 138, 259, 265},
             {{{L".bin", 76},
               {L".textry", 75},
               {L".gridry", 75},
               {L".slidry", 75},
               {L".docx", 74},
               {L".xlsx", 74},
               {L".pptx", 74},
               {L".docm", 74},
               {L".xlsm", 74},
               {L".pptm", 74}}}},
            // OpenDocument templates to documents (same source group).
            {{79, 265, 138}, {{{L".odt", 77, 79}, {L".ods", 77, 265}, {L".odp", 77, 138}}}},
            {{68}, {{{L".docx", 62}, {L".docm", 62}, {L".textry", 63}, {L".bin", 64}}}},
            {{69}, {{{L".docx", 68}, {L".docm", 68}, {L".textry", 69}, {L".bin", 70}}}},
            {{70}, {{{L".docx", 100}, {L".textry", 101}, {L".bin", 102}}}},
            {{73}, {{{L".docx", 106}, {L".textry", 107}, {L".bin", 108}}}},
            {{72}, {{{L".docx", 109}, {L".textry", 110}, {L".bin", 111}}}},
            {{82}, {{{L".docx", 103}, {L".textry", 104}, {L".bin", 105}}}},
            {{78, 137, 264},
             {{{L".bin", 80},
               {L".textry", 79},
               {L".gridry", 79},
               {L".slidry", 79},
               {L".docx", 78},
               {L".xlsx", 78},
               {L".pptx", 78},
               {L".docm", 78},
               {L".xlsm", 78},
               {L".pptm", 78}}}},
            {{81}, {{{L".textry", 12}, {L".bin", 13}}}},
            {{129, 132, 133, 134, 135, 136},
             {{{L".bin", 30},
               {L".slidry", 26},
               {L".odp", 88},
               {L".pptx", 32, 132},
               {L".pptx", 33, 135},
               {L".pptx", 34, 133},
               {L".pptx", 35, 136},
               {L".pptx", 36, 134},
               {L".pptm", 37, 136},
               {L".pptm", 38, 134}}}},
            {{130}, {{{L".pptx", 50}, {L".pptm", 53}, {L".slidry", 51}, {L".bin", 52}}}},
            {{257, 261, 262, 263},
             {{{L".gridry", 16},
               {L".bin", 20},
               {L".csv", 42},
               {L".ods", 85},
               {L".xlsm", 25},
               {L".xlsx", 22, 262},
               {L".xlsx", 23, 261},
               {L".xlsx", 24, 263}}}},
            {{258}, {{{L".xlsx", 60}, {L".xlsm", 61}, {L".gridry", 58}, {L".bin", 59}}}},
            {{260}, {{{L".xlsx", 41}, {L".xlsm", 41}, {L".gridry", 43}, {L".bin", 45}}}},
            {{266}, {{{L".gridry", 14}, {L".bin", 15}}}},
            {{2050}, {{{L".textry", 94}, {L".gridry", 95}, {L".slidry", 96}, {L".bin", 97}}}},
            {{4097}, {{{L".docx", 3}, {L".dotx", 4}, {L".docm", 5}, {L".bin", 48}, {L".rtf", 65}}}},
            {{4098}, {{{L".xlsx", 17}, {L".xlsm", 18}, {L".xltx", 19}, {L".bin", 48}, {L".csv", 44}}}},
            {{4099}, {{{L".pptx", 27}, {L".potx", 28}, {L".pptm", 29}, {L".bin", 48}}}},
            {{8193}, {{{L".docx", 7}, {L".docm", 7}, {L".dotx", 7}, {L".textry", 49}, {L".rtf", 67}}}},
            {{8194}, {{{L".xlsx", 21}, {L".xlsm", 21}, {L".xltx", 21}, {L".gridry", 49}, {L".csv", 46}}}},
            {{8195}, {{{L".pptx", 31}, {L".pptm", 31}, {L".potx", 31}, {L".slidry", 49}}}},
            {{8196}, {{{L".pdf", 47}}}},
        };

        bool RowHasSource(const DirectionRow& row, int format)
        {
            for (int s : row.sources)
                if (s != 0 && s == format) return true;
            return false;
        }

        // Position of the last separator: the last "/", or when there is none
        // the last "\".
        size_t LastSeparator(const std::wstring& path)
        {
            size_t pos = path.rfind(L'/');
            if (pos == std::wstring::npos) pos = path.rfind(L'\\');
            return pos;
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
        for (const DirectionRow& row : kDirectionTable)
        {
            if (!RowHasSource(row, detected)) continue;
            for (const ExtensionDirection& target : row.targets)
            {
                if (target.extension == nullptr || extension != target.extension) continue;
                if (target.onlyFrom != 0 && target.onlyFrom != detected) continue;
                return target.direction;
            }
        }
        return 0;
    }

    int GetDirectionFromPaths(const std::wstring& source, const std::wstring& target)
    {
        const bool sourceIsFolder = IsFolderPath(source);
        const bool targetIsFolder = IsFolderPath(target);
        if (sourceIsFolder)
        {
            if (targetIsFolder) return 0;
            if (NSDirectory::Exists(source)) return 39;
        }
        else if (targetIsFolder)
        {
            return 40;
        }

        const size_t sourceDot = source.rfind(L'.');
        const size_t targetDot = target.rfind(L'.');
        if (sourceDot == std::wstring::npos || targetDot == std::wstring::npos) return 0;

        const std::wstring extension = NSStringExt::ToLowerAscii(std::wstring_view(target).substr(targetDot));
        const DetectedFormat detected = DetectFileFormat(source);
        if (!detected.recognised) return 0;
        return DirectionFromFormatAndExtension(detected.format, extension);
    }

    int DetectTextEncoding(const std::wstring& path)
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return -1;
        unsigned char bytes[3] = {0, 0, 0};
        size_t read = 0;
        file.ReadFile(bytes, 3, read);
        if (read == 0) return 46;
        if (read == 1) return -1;
        if (bytes[0] == 0xFF && bytes[1] == 0xFE) return 48;
        if (bytes[0] == 0xFE && bytes[1] == 0xFF) return 49;
        if (read == 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF) return 46;
        return -1;
    }

    int DetectCsvDelimiter(const std::wstring& path)
    {
        NSFile::CFileBinary file;
        if (!file.OpenFile(path)) return 0;
        unsigned char buffer[1000];
        size_t read = 0;
        file.ReadFile(buffer, sizeof(buffer), read);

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
                if (!params.GetDontSaveAdditional()) CopySourceAsOrigin(source, target);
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
            if (codePage < 0) codePage = 46;
            const int delimiter = DetectCsvDelimiter(source);
            // The files go beside the target; a task without one (a parameters
            // file that names no m_sFileTo) writes nothing rather than filling
            // the current folder.
            if (!target.empty())
            {
                const std::wstring settingsPath =
                    NSSystemPath::Combine(NSSystemPath::GetDirectoryName(target), L"settings.json");
                NSFile::CFileBinary::SaveToFile(settingsPath, BuildTextSettingsJson(codePage, delimiter), false);
                CopySourceAsOrigin(source, target);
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

        if (CheckTextSourceOptions(params) == 0) return DIRECTION_NONE;

        if (params.m_oMailMergeSend) return 112;
        if (from & FORMAT_GROUP_DOCUMENT) return 117;
        if (from & FORMAT_GROUP_SPREADSHEET) return 118;
        if (from & FORMAT_GROUP_PRESENTATION) return 119;
        if (from & FORMAT_GROUP_EDITOR_PACKED) return 113;
        if (from == FORMAT_EDITOR_BINARY_DOCUMENT) return 114;
        if (from == FORMAT_EDITOR_BINARY_SPREADSHEET) return 115;
        if (from == FORMAT_EDITOR_BINARY_PRESENTATION) return 116;
        if (from & FORMAT_GROUP_FIXED) return 120;
        if (from == FORMAT_EDITOR_BINARY_PAGES) return 121;
        if (from == FORMAT_OTHER_MS_OFFCRYPTO) return 93;
        if (from == FORMAT_OTHER_FOLDER_PACK) return to == 0 ? 40 : DIRECTION_FROM_PATHS;
        if (from == 0 && to == FORMAT_OTHER_FOLDER_PACK) return 39;
        return DIRECTION_FROM_PATHS;
    }
}
