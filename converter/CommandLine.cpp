#include "converter/CommandLine.h"

#include "converter/FormatDetection.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

#include <charconv>
#include <cstdio>
#include <string_view>

namespace NSConverter
{
    const std::string& UsageText()
    {
        static const std::string text = []
        {
            const std::string rule(79, '-');
            std::string t;
            t += "\n\n";
            t += rule + "\n";
            t += "\t\tOOX/binary file converter. Version: 6.0.1.37\n";
            t += rule + "\n";
            t += "\n";
            t += "USAGE: trandox \"path_to_params_xml\"\n";
            t += "or\n";
            t += "USAGE: trandox \"path_to_file_1\" \"path_to_file_2\" [\"path_to_font_selection\"]\n";
            t += "WHERE:\n";
            t += "\t\"path_to_file_1\" is a path to file to be converted\n";
            t += "\t\"path_to_file_2\" is a path to the corresponding output file\n";
            t += "\t\"path_to_font_selection\" is a path to 'font_selection.bin' location\n";
            t += "\n";
            t += "NOTE: conversion direction will be calculated from file extensions\n";
            t += "\n";
            return t;
        }();
        return text;
    }

    namespace
    {
        // The parameters file's bytes (only a regular file is read; parameters
        // are a few kilobytes).
        bool ReadParamsFile(const std::wstring& path, std::string& bytes)
        {
            return NSFile::CFileBinary::ReadAllBytes(path, bytes, 64u << 20);
        }

        bool IsXmlChar(uint32_t c)
        {
            return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
                   (c >= 0x10000 && c <= 0x10FFFF);
        }

        // Parameters XML is malformed when it holds a NUL byte or a character
        // reference to a character XML does not allow ("&#0;", a surrogate):
        // the parser would cut or mangle the text (a path among it) where the
        // reference stands.
        bool HasOnlyXmlCharacters(std::string_view xml)
        {
            if (xml.find('\0') != std::string_view::npos) return false;
            for (size_t at = xml.find("&#"); at != std::string_view::npos; at = xml.find("&#", at + 2))
            {
                const bool hex = at + 2 < xml.size() && xml[at + 2] == 'x';
                const size_t begin = at + (hex ? 3 : 2);
                const size_t end = xml.find(';', begin);
                if (end == std::string_view::npos) return false;
                uint32_t code = 0;
                const auto [stop, ec] = std::from_chars(xml.data() + begin, xml.data() + end, code, hex ? 16 : 10);
                if (ec != std::errc() || stop != xml.data() + end || !IsXmlChar(code)) return false;
            }
            return true;
        }

        bool LoadParamsXml(std::string bytes, XmlUtils::CXmlNode& root)
        {
            return HasOnlyXmlCharacters(bytes) && root.FromXmlStringA(bytes);
        }
    }

    bool LoadTaskParams(const std::wstring& paramsFile, const std::wstring* overrideXml, CTaskParams& params)
    {
        std::string bytes;
        XmlUtils::CXmlNode root;
        if (!ReadParamsFile(paramsFile, bytes) || !LoadParamsXml(std::move(bytes), root) || !params.FromXmlNode(root))
            return false;
        if (overrideXml && !overrideXml->empty())
        {
            XmlUtils::CXmlNode overrideRoot;
            if (!LoadParamsXml(NSUnicode::WideToUtf8(*overrideXml), overrideRoot) || !params.FromXmlNode(overrideRoot))
                return false;
        }
        return true;
    }

    int32_t RunParamsFile(const std::wstring& paramsFile, const std::wstring* overrideXml)
    {
        CTaskParams params;
        if (!LoadTaskParams(paramsFile, overrideXml, params)) return RESULT_NO_DIRECTION;
        return RunTask(params);
    }

    int32_t DetectMacros(const CTaskParams& params)
    {
        const std::wstring path = params.m_sFileFrom.value_or(std::wstring());
        if (path.empty()) return RESULT_OK;
        // A FIFO or device is never opened (it could block for ever); like
        // any file that cannot be read it carries no macros we can see.
        if (IsSpecialFile(path))
        {
            NSLog::Print(L"Couldn't open " + path + L": it is not a regular file");
            return RESULT_OK;
        }
        const DetectedFormat detected = DetectFileFormat(path);
        return (detected.recognised && detected.macroEnabled) ? RESULT_MACROS_FOUND : RESULT_OK;
    }

    int32_t RunCommandLine(const std::vector<std::wstring>& args)
    {
        if (args.empty())
        {
            std::fwrite(UsageText().data(), 1, UsageText().size(), stdout);
            std::fflush(stdout);
            return RESULT_NO_DIRECTION;
        }

        const std::wstring& first = args[0];
        if (first.size() >= 4 && first.compare(first.size() - 4, 4, L".xml") == 0)
            return RunParamsFile(first, args.size() > 1 ? &args[1] : nullptr);

        if (first == L"-detectmacro")
        {
            CTaskParams params;
            params.m_sFileFrom = args.size() > 1 ? args[1] : std::wstring();
            return DetectMacros(params);
        }

        CTaskParams params;
        params.m_sFileFrom = args[0];
        params.m_sFileTo = args.size() > 1 ? args[1] : std::wstring();
        if (args.size() > 2) params.m_sFontDir = args[2];
        if (args.size() > 3)
        {
            params.m_sPassword = args[3];
            params.m_sSavePassword = args[3];
        }
        return RunTask(params);
    }
}
