#include "converter/chains/SettingsTexts.h"

#include "converter/FileFormats.h"
#include "converter/TaskParams.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/StringBuilder.h"
#include "platform/bedrock/SystemPath.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/XmlEscape.h"

#include <algorithm>
#include <vector>

namespace NSConverter
{
    std::wstring EncodeXmlText(const std::wstring& text, bool replaceInvalid)
    {
        return XmlUtils::EncodeXmlText(text, XmlUtils::XmlEscapeEntities | XmlUtils::XmlEscapeBreaks |
                                                 (replaceInvalid ? 0u : unsigned(XmlUtils::XmlEscapeDrop)));
    }

    bool CompareChangeFiles(const std::wstring& a, const std::wstring& b)
    {
        const std::u16string ua = NSUnicode::WideToUtf16(a);
        const std::u16string ub = NSUnicode::WideToUtf16(b);
        if (ua.size() != ub.size()) return ua.size() < ub.size();
        return ua < ub;
    }

    std::wstring BuildScriptJsonParams(const CTaskParams& params)
    {
        const bool onlyFirst = params.m_oThumbnail && params.m_oThumbnail->first.value_or(true);
        static const std::wstring kPrintOptions = L"\"printOptions\":{\"onlyFirstPage\":true},";
        if (params.m_sJsonParams)
        {
            std::wstring json = *params.m_sJsonParams;
            if (!onlyFirst) return json;
            // The print options become the object's first member. An empty
            // text or an empty object gets them alone: inserting the member
            // with its separating comma there would leave invalid JSON.
            const size_t open = json.find_first_not_of(L" \t\r\n");
            if (open == std::wstring::npos) return L"{\"printOptions\":{\"onlyFirstPage\":true}}";
            const size_t next = json.find_first_not_of(L" \t\r\n", open + 1);
            if (json[open] == L'{' && next != std::wstring::npos && json[next] == L'}')
                json.insert(open + 1, kPrintOptions.substr(0, kPrintOptions.size() - 1));
            else
                json.insert(std::min<size_t>(1, json.size()), kPrintOptions);
            return json;
        }
        return onlyFirst ? L"{\"printOptions\":{\"onlyFirstPage\":true}}" : std::wstring();
    }

    std::wstring BuildScriptSettingsXml(int sourceType, int targetType, const std::wstring& sourcePath,
                                        const std::wstring& targetPath, const std::wstring& imagesFolder,
                                        const std::wstring& themesFolder, int firstChangeIndex,
                                        const std::wstring& extra, const CTaskParams& params)
    {
        NSStringUtils::CStringBuilder xml;
        xml.WriteString(L"<Settings><SrcFileType>");
        xml.AddInt(sourceType);
        xml.WriteString(L"</SrcFileType><DstFileType>");
        xml.AddInt(targetType);
        xml.WriteString(L"</DstFileType><SrcFilePath>");
        xml.WriteEncodeXmlString(sourcePath);
        xml.WriteString(L"</SrcFilePath><DstFilePath>");
        xml.WriteEncodeXmlString(targetPath);
        xml.WriteString(L"</DstFilePath><FontsDirectory>");
        xml.WriteEncodeXmlString(params.GetFontDir());
        xml.WriteString(L"</FontsDirectory><ImagesDirectory>");
        xml.WriteEncodeXmlString(imagesFolder);
        xml.WriteString(L"</ImagesDirectory><ThemesDirectory>");
        xml.WriteEncodeXmlString(themesFolder);
        xml.WriteString(L"</ThemesDirectory>");
        if (params.m_nLcid)
        {
            xml.WriteString(L"<Lcid>");
            xml.AddInt(*params.m_nLcid);
            xml.WriteString(L"</Lcid>");
        }
        const std::wstring json = BuildScriptJsonParams(params);
        if (!json.empty())
        {
            xml.WriteString(L"<JsonParams>");
            xml.WriteEncodeXmlString(json);
            xml.WriteString(L"</JsonParams>");
        }
        xml.WriteString(L"<Changes TopItem=\"");
        xml.AddInt(firstChangeIndex);
        xml.WriteString(L"\">");
        const std::wstring changesFolder = NSSystemPath::Combine(sourcePath, L"changes");
        if (NSDirectory::Exists(changesFolder))
        {
            std::vector<std::wstring> files;
            NSDirectory::GetFiles2(changesFolder, files, false);
            std::sort(files.begin(), files.end(), CompareChangeFiles);
            for (const std::wstring& file : files)
            {
                xml.WriteString(L"<Change>");
                xml.WriteEncodeXmlString(file);
                xml.WriteString(L"</Change>");
            }
        }
        xml.WriteString(L"</Changes>");
        xml.WriteString(extra);
        xml.WriteString(L"</Settings>");
        return xml.GetData();
    }

    std::wstring BuildMailMergeDataXml(const std::wstring& dataFilePath, int firstRecord, int lastRecord,
                                       const std::wstring& fieldName)
    {
        NSStringUtils::CStringBuilder xml;
        xml.WriteString(L"<MailMergeData DatabasePath=\"");
        xml.WriteEncodeXmlString(dataFilePath);
        xml.WriteString(L"\" Start=\"");
        xml.AddInt(firstRecord);
        xml.WriteString(L"\" End=\"");
        xml.AddInt(lastRecord);
        xml.WriteString(L"\" Field=\"");
        xml.WriteEncodeXmlString(fieldName);
        xml.WriteString(L"\" />");
        return xml.GetData();
    }

    std::wstring BuildTextOptionsXml(const CTaskParams& params)
    {
        using namespace NSFileFormats;
        int fileType = params.GetFormatFrom() == FORMAT_SPREADSHEET_CSV ? 2 : 1;
        if (params.m_nFormatTo && *params.m_nFormatTo == FORMAT_SPREADSHEET_CSV) fileType = 2;
        const int codePage = params.m_nCsvTxtEncoding.value_or(46);

        std::wstring delimiter = L",";
        if (params.m_nCsvDelimiter)
        {
            switch (*params.m_nCsvDelimiter)
            {
                case 1: delimiter = L"\t"; break;
                case 2: delimiter = L";"; break;
                case 3: delimiter = L":"; break;
                case 4: delimiter = L","; break;
                case 5: delimiter = L" "; break;
                default: break;
            }
        }
        if (params.m_nCsvDelimiterChar) delimiter = *params.m_nCsvDelimiterChar;

        const std::wstring extra =
            (params.m_nFormatTo && *params.m_nFormatTo == FORMAT_OTHER_JSON) ? L" saveFileType='3'" : L"";

        const std::wstring cp = std::to_wstring(codePage);
        return L"<xmlOptions><fileOptions fileType='" + std::to_wstring(fileType) + L"' codePage='" + cp +
               L"' delimiter='" + EncodeXmlText(delimiter, true) + L"' " + extra + L"/><TXTOptions><Encoding>" + cp +
               L"</Encoding></TXTOptions></xmlOptions>";
    }
}
