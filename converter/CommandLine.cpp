#include "converter/CommandLine.h"

#include "converter/FormatDetection.h"
#include "converter/ResultCodes.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "platform/bedrock/Xml.h"

#include <cstdio>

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

    bool LoadTaskParams(const std::wstring& paramsFile, const std::wstring* overrideXml, CTaskParams& params)
    {
        XmlUtils::CXmlNode root;
        if (!root.FromXmlFile(paramsFile, false) || !params.FromXmlNode(root)) return false;
        if (overrideXml && !overrideXml->empty())
        {
            XmlUtils::CXmlNode overrideRoot;
            if (!overrideRoot.FromXmlString(*overrideXml) || !params.FromXmlNode(overrideRoot)) return false;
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
