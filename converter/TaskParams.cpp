#include "converter/TaskParams.h"

#include "converter/FileFormats.h"
#include "ooxml/common/Nullable.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

#include <charconv>
#include <limits>

namespace NSConverter
{
    namespace
    {
        // Scalar keys, one table per value type.
        struct TextKey
        {
            const wchar_t* name;
            std::optional<std::wstring> CTaskParams::*member;
            bool path = false;  // names a file or folder
        };
        struct IntKey
        {
            const wchar_t* name;
            std::optional<int> CTaskParams::*member;
        };
        struct BoolKey
        {
            const wchar_t* name;
            std::optional<bool> CTaskParams::*member;
        };

        const TextKey kTextKeys[] = {
            {L"m_sKey", &CTaskParams::m_sKey},
            {L"m_sFileFrom", &CTaskParams::m_sFileFrom, true},
            {L"m_sFileTo", &CTaskParams::m_sFileTo, true},
            {L"m_nCsvDelimiterChar", &CTaskParams::m_nCsvDelimiterChar},
            {L"m_sAllFontsPath", &CTaskParams::m_sAllFontsPath, true},
            {L"m_sFontDir", &CTaskParams::m_sFontDir, true},
            {L"m_sThemeDir", &CTaskParams::m_sThemeDir, true},
            {L"m_sJsonParams", &CTaskParams::m_sJsonParams},
            {L"m_sPassword", &CTaskParams::m_sPassword},
            {L"m_sSavePassword", &CTaskParams::m_sSavePassword},
            {L"m_sDocumentID", &CTaskParams::m_sDocumentID},
            {L"m_sTempDir", &CTaskParams::m_sTempDir, true},
        };
        const IntKey kIntKeys[] = {
            {L"m_nFormatFrom", &CTaskParams::m_nFormatFrom},
            {L"m_nFormatTo", &CTaskParams::m_nFormatTo},
            {L"m_nCsvTxtEncoding", &CTaskParams::m_nCsvTxtEncoding},
            {L"m_nCsvDelimiter", &CTaskParams::m_nCsvDelimiter},
            {L"m_nLcid", &CTaskParams::m_nLcid},
        };
        const BoolKey kBoolKeys[] = {
            {L"m_bFromChanges", &CTaskParams::m_bFromChanges},
            {L"m_bDontSaveAdditional", &CTaskParams::m_bDontSaveAdditional},
            {L"m_bIsNoBase64", &CTaskParams::m_bIsNoBase64},
            {L"m_bIsPDFA", &CTaskParams::m_bIsPDFA},
        };

        struct MailTextKey
        {
            const wchar_t* name;
            std::optional<std::wstring> CMailMergeSend::*member;
        };
        struct MailIntKey
        {
            const wchar_t* name;
            std::optional<int> CMailMergeSend::*member;
        };
        const MailTextKey kMailTextKeys[] = {
            {L"fileName", &CMailMergeSend::fileName}, {L"from", &CMailMergeSend::from},
            {L"jsonKey", &CMailMergeSend::jsonKey},   {L"message", &CMailMergeSend::message},
            {L"subject", &CMailMergeSend::subject},   {L"to", &CMailMergeSend::to},
            {L"url", &CMailMergeSend::url},           {L"userid", &CMailMergeSend::userid},
        };
        const MailIntKey kMailIntKeys[] = {
            {L"mailFormat", &CMailMergeSend::mailFormat},
            {L"recordCount", &CMailMergeSend::recordCount},
            {L"recordFrom", &CMailMergeSend::recordFrom},
            {L"recordTo", &CMailMergeSend::recordTo},
        };

        struct ThumbIntKey
        {
            const wchar_t* name;
            std::optional<int> CThumbnail::*member;
        };
        const ThumbIntKey kThumbIntKeys[] = {
            {L"format", &CThumbnail::format},
            {L"aspect", &CThumbnail::aspect},
            {L"width", &CThumbnail::width},
            {L"height", &CThumbnail::height},
        };

        // Calls fn(child) for every child element of node, in document order.
        template<typename Fn>
        void ForEachChild(XmlUtils::CXmlNode& node, Fn fn)
        {
            XmlUtils::CXmlNodes children;
            if (!node.GetChilds(children)) return;
            const int count = children.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode child;
                if (children.GetAt(i, child)) fn(child);
            }
        }

        CMailMergeSend ReadMailMerge(XmlUtils::CXmlNode& node)
        {
            CMailMergeSend record;
            ForEachChild(node,
                         [&](XmlUtils::CXmlNode& child)
                         {
                             std::wstring text;
                             if (!child.GetTextIfExist(text)) return;
                             const std::wstring name = child.GetName();
                             for (const MailTextKey& key : kMailTextKeys)
                                 if (name == key.name) record.*key.member = text;
                             for (const MailIntKey& key : kMailIntKeys)
                                 if (name == key.name) record.*key.member = ParseParamInt(text);
                         });
            return record;
        }

        CThumbnail ReadThumbnail(XmlUtils::CXmlNode& node)
        {
            CThumbnail record;
            ForEachChild(node,
                         [&](XmlUtils::CXmlNode& child)
                         {
                             std::wstring text;
                             if (!child.GetTextIfExist(text)) return;
                             const std::wstring name = child.GetName();
                             for (const ThumbIntKey& key : kThumbIntKeys)
                                 if (name == key.name) record.*key.member = ParseParamInt(text);
                             if (name == L"first") record.first = ParseParamBool(text);
                         });
            return record;
        }

        bool IsWellFormedPathText(const std::string& utf8)
        {
            return utf8.find('\0') == std::string::npos && NSUnicode::IsValidUtf8(utf8);
        }

        uint64_t ReadLimitValue(XmlUtils::CXmlNode& node, const wchar_t* name)
        {
            // A value that is not a decimal number counts as no limit.
            return ParseParamUInt64(node.GetAttribute(name, L"0")).value_or(0);
        }
    }

    int ParseParamInt(const std::wstring& text) { return NSNumbers::ToInt32(text); }

    bool ParseParamBool(const std::wstring& text) { return NSCommon::ParseBoolText(text); }

    std::optional<uint64_t> ParseParamUInt64(const std::wstring& text)
    {
        size_t begin = 0;
        size_t end = text.size();
        while (begin < end && (text[begin] == L' ' || text[begin] == L'\t'))
            ++begin;
        while (end > begin && (text[end - 1] == L' ' || text[end - 1] == L'\t'))
            --end;
        if (begin == end) return std::nullopt;
        std::string digits;
        for (size_t i = begin; i < end; ++i)
        {
            if (text[i] < L'0' || text[i] > L'9') return std::nullopt;
            digits.push_back(static_cast<char>(text[i]));
        }
        uint64_t value = 0;
        const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        if (ec != std::errc() || ptr != digits.data() + digits.size()) return std::nullopt;
        return value;
    }

    CTaskParams::CTaskParams() : m_nFormatFrom(0) {}

    void CTaskParams::ReadInputLimits(XmlUtils::CXmlNode& node)
    {
        ForEachChild(node,
                     [&](XmlUtils::CXmlNode& entry)
                     {
                         if (entry.GetName() != L"m_oInputLimit") return;
                         std::wstring types;
                         if (!entry.GetAttributeIfExist(L"type", types)) return;
                         CInputLimit limit;
                         XmlUtils::CXmlNode zip;
                         if (entry.GetNode(L"m_oZip", zip))
                         {
                             limit.compressed = ReadLimitValue(zip, L"compressed");
                             limit.uncompressed = ReadLimitValue(zip, L"uncompressed");
                             limit.templ = zip.GetAttribute(L"template", L"");
                         }
                         size_t start = 0;
                         while (start <= types.size())
                         {
                             size_t stop = types.find(L';', start);
                             if (stop == std::wstring::npos) stop = types.size();
                             const int format =
                                 NSFileFormats::ExtensionToFormat(L"." + types.substr(start, stop - start));
                             m_oInputLimits[format].push_back(limit);
                             start = stop + 1;
                         }
                     });
    }

    bool CTaskParams::FromXmlNode(XmlUtils::CXmlNode& root)
    {
        ForEachChild(root,
                     [&](XmlUtils::CXmlNode& child)
                     {
                         const std::wstring name = child.GetName();
                         if (name == L"m_oMailMergeSend")
                         {
                             m_oMailMergeSend = ReadMailMerge(child);
                             return;
                         }
                         if (name == L"m_oThumbnail")
                         {
                             m_oThumbnail = ReadThumbnail(child);
                             return;
                         }
                         if (name == L"m_oInputLimits")
                         {
                             ReadInputLimits(child);
                             return;
                         }

                         std::wstring text;
                         if (!child.GetTextIfExist(text))
                         {
                             // An empty delimiter element is an empty delimiter, unless it is
                             // marked nil.
                             std::wstring nil;
                             if (name == L"m_nCsvDelimiterChar" && !child.GetAttributeIfExist(L"xsi:nil", nil))
                                 m_nCsvDelimiterChar = std::wstring();
                             return;
                         }
                         for (const TextKey& key : kTextKeys)
                             if (name == key.name)
                             {
                                 // A path the file system would read differently from
                                 // the text (cut at a NUL, or bytes that are no UTF-8)
                                 // makes the parameters malformed.
                                 if (key.path && !IsWellFormedPathText(child.GetTextA())) m_bMalformedPath = true;
                                 this->*key.member = text;
                                 return;
                             }
                         if (name == L"m_nPartSizeLimit")
                         {
                             // A value that is not a decimal number keeps the default.
                             if (const std::optional<uint64_t> value = ParseParamUInt64(text)) m_nPartSizeLimit = value;
                             return;
                         }
                         for (const IntKey& key : kIntKeys)
                             if (name == key.name)
                             {
                                 this->*key.member = ParseParamInt(text);
                                 return;
                             }
                         for (const BoolKey& key : kBoolKeys)
                             if (name == key.name)
                             {
                                 this->*key.member = ParseParamBool(text);
                                 return;
                             }
                     });
        return !m_bMalformedPath;
    }

    bool CTaskParams::HasMalformedPath() const
    {
        if (m_bMalformedPath) return true;
        for (const TextKey& key : kTextKeys)
        {
            if (!key.path || !(this->*key.member)) continue;
            for (const wchar_t c : *(this->*key.member))
                if (c == 0 || (c >= 0xD800 && c <= 0xDFFF)) return true;
        }
        return false;
    }
}
