// Parameters XML of trandox: the fuzz text as a parameters file, as an
// override over a fixed file, or both; then the texts built from the loaded
// parameters must be well-formed XML.
#include "converter/CommandLine.h"
#include "converter/TaskParams.h"
#include "converter/TaskRunner.h"
#include "converter/chains/SettingsTexts.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/Xml.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
    struct Files
    {
        std::wstring folder;
        std::wstring fixed;  // a complete parameters file
        std::wstring fuzz;   // rewritten every run
        Files()
        {
            folder = NSDirectory::CreateDirectoryWithUniqueName(L"");
            if (folder.empty()) std::abort();
            fixed = folder + L"/fixed.xml";
            fuzz = folder + L"/fuzz.xml";
            (void)NSFile::CFileBinary::SaveToFile(
                fixed, L"<?xml version=\"1.0\" encoding=\"utf-8\"?><TaskQueueDataConvert>"
                       L"<m_sKey>k</m_sKey><m_sFileFrom>" +
                           folder +
                           L"/in.csv</m_sFileFrom>"
                           L"<m_sFileTo>" +
                           folder +
                           L"/out.xlsx</m_sFileTo><m_nFormatFrom>260</m_nFormatFrom>"
                           L"<m_nFormatTo>257</m_nFormatTo><m_nCsvTxtEncoding>46</m_nCsvTxtEncoding>"
                           L"<m_nCsvDelimiter>4</m_nCsvDelimiter><m_nCsvDelimiterChar>;</m_nCsvDelimiterChar>"
                           L"<m_nLcid>1033</m_nLcid><m_bIsNoBase64>true</m_bIsNoBase64>"
                           L"<m_oThumbnail><format>3</format><first>false</first><width>64</width></m_oThumbnail>"
                           L"<m_oMailMergeSend><recordFrom>1</recordFrom><to>a@b</to></m_oMailMergeSend>"
                           L"<m_oInputLimits><m_oInputLimit type='docx;xlsx'><m_oZip compressed='10' uncompressed='20' "
                           L"template='*.xml'/>"
                           L"</m_oInputLimit></m_oInputLimits><m_sJsonParams>{\"a\":1}</m_sJsonParams>"
                           L"</TaskQueueDataConvert>");
        }
        ~Files() { (void)NSDirectory::DeleteDirectory(folder, true); }
    };

    Files& TheFiles()
    {
        static Files files;
        return files;
    }

    void ExpectWellFormed(const std::wstring& xml)
    {
        XmlUtils::CXmlNode node;
        if (!node.FromXmlString(xml))
        {
            std::fprintf(stderr, "ill-formed output XML: %s\n",
                         NSFile::CUtf8Converter::GetUtf8StringFromUnicode(xml).c_str());
            std::abort();
        }
    }

    void UseParams(NSConverter::CTaskParams& params, const Files& files)
    {
        using namespace NSConverter;
        ExpectWellFormed(BuildTextOptionsXml(params));
        // The source path names the temp folder only: the settings text lists
        // a "changes" folder beside it.
        ExpectWellFormed(BuildScriptSettingsXml(params.GetFormatFrom(), params.GetFormatTo(), files.folder,
                                                params.m_sFileTo.value_or(L""), params.m_sFontDir.value_or(L""),
                                                params.m_sThemeDir.value_or(L""), 0, L"", params));
        if (params.m_oMailMergeSend)
            ExpectWellFormed(BuildMailMergeDataXml(
                params.m_oMailMergeSend->fileName.value_or(L""), params.m_oMailMergeSend->recordFrom.value_or(0),
                params.m_oMailMergeSend->recordTo.value_or(0), params.m_oMailMergeSend->jsonKey.value_or(L"")));
        (void)BuildScriptJsonParams(params);
        (void)CheckInputLimits(params, files.fixed);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    Files& files = TheFiles();
    const int mode = data[0] % 3;
    const char* text = reinterpret_cast<const char*>(data + 1);
    const size_t length = size - 1;

    std::string fileBytes;
    std::string overrideBytes;
    if (mode == 0)
        fileBytes.assign(text, length);
    else if (mode == 1)
        overrideBytes.assign(text, length);
    else
    {
        const void* zero = std::memchr(text, 0, length);
        const size_t cut = zero ? static_cast<const char*>(zero) - text : length;
        fileBytes.assign(text, cut);
        if (cut < length) overrideBytes.assign(text + cut + 1, length - cut - 1);
    }

    std::wstring paramsPath = files.fixed;
    if (mode != 1)
    {
        NSFile::CFileBinary out;
        if (!out.CreateFileW(files.fuzz)) return 0;
        (void)out.WriteFile(fileBytes.data(), fileBytes.size());
        (void)out.CloseFile();
        paramsPath = files.fuzz;
    }
    const std::wstring overrideText =
        NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(overrideBytes.data(), static_cast<long>(overrideBytes.size()));

    NSConverter::CTaskParams params;
    if (NSConverter::LoadTaskParams(paramsPath, mode == 0 ? nullptr : &overrideText, params)) UseParams(params, files);

    // The value rules on the raw text too.
    const std::wstring wide = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(text, static_cast<long>(length));
    (void)NSConverter::ParseParamInt(wide);
    (void)NSConverter::ParseParamBool(wide);
    (void)NSConverter::ParseParamUInt64(wide);
    return 0;
}
