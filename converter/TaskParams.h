#pragma once
// The parameters of one conversion task, read from the parameters XML (a file
// named on the command line, optionally overridden by an XML text) or set
// directly by the two-path command line. Every member is optional: absent
// until its key has been read; a key read twice keeps the later value.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace XmlUtils
{
    class CXmlNode;
}

namespace NSConverter
{
    // Mail-merge request (element "m_oMailMergeSend").
    struct CMailMergeSend
    {
        std::optional<std::wstring> fileName;
        std::optional<std::wstring> from;
        std::optional<std::wstring> jsonKey;
        std::optional<int> mailFormat;
        std::optional<std::wstring> message;
        std::optional<int> recordCount;
        std::optional<int> recordFrom;
        std::optional<int> recordTo;
        std::optional<std::wstring> subject;
        std::optional<std::wstring> to;
        std::optional<std::wstring> url;
        std::optional<std::wstring> userid;
    };

    // Raster output options (element "m_oThumbnail").
    struct CThumbnail
    {
        std::optional<int> format;  // 1 BMP, 2 GIF, 3 JPEG, else PNG
        std::optional<int> aspect;
        std::optional<bool> first;  // only the first page
        std::optional<int> width;
        std::optional<int> height;
    };

    // Size limits of a packaged source; 0 means no limit.
    struct CInputLimit
    {
        uint64_t compressed = 0;
        uint64_t uncompressed = 0;
        std::wstring templ;  // entry-name template ("template")
    };

    class CTaskParams
    {
    public:
        std::optional<std::wstring> m_sKey;
        std::optional<std::wstring> m_sFileFrom;
        std::optional<std::wstring> m_sFileTo;
        std::optional<int> m_nFormatFrom;  // present (0) from construction on
        std::optional<int> m_nFormatTo;
        std::optional<int> m_nCsvTxtEncoding;
        std::optional<int> m_nCsvDelimiter;
        std::optional<std::wstring> m_nCsvDelimiterChar;
        std::optional<int> m_nLcid;
        std::optional<bool> m_bFromChanges;
        std::optional<bool> m_bDontSaveAdditional;
        std::optional<std::wstring> m_sAllFontsPath;
        std::optional<std::wstring> m_sFontDir;
        std::optional<std::wstring> m_sThemeDir;
        std::optional<CMailMergeSend> m_oMailMergeSend;
        std::optional<CThumbnail> m_oThumbnail;
        std::optional<std::wstring> m_sJsonParams;
        std::optional<std::wstring> m_sPassword;
        std::optional<std::wstring> m_sSavePassword;
        std::optional<std::wstring> m_sDocumentID;
        std::optional<std::wstring> m_sTempDir;
        std::optional<bool> m_bIsNoBase64;
        std::map<int, std::vector<CInputLimit>> m_oInputLimits;
        std::optional<bool> m_bIsPDFA;
        // Largest part (in bytes) a step reads whole into memory; 0 no cap;
        // absent: the default of the task state.
        std::optional<uint64_t> m_nPartSizeLimit;
        bool m_bChangesFailed = false;  // not an XML key
        // Not an XML key: a path read from the XML held a NUL character or was
        // not valid UTF-8 (the parameters are malformed).
        bool m_bMalformedPath = false;

        CTaskParams();

        // Reads every child of the root element into the members; applied again
        // to the same object it overrides key by key. False when a path it
        // read holds a NUL character or is not valid UTF-8 (the parameters are
        // malformed); true otherwise.
        [[nodiscard]] bool FromXmlNode(XmlUtils::CXmlNode& root);
        // True when a path member holds a NUL character or a code point no
        // valid UTF-8 text carries (a surrogate), or m_bMalformedPath is set:
        // the system would write or read another file than the one named.
        [[nodiscard]] bool HasMalformedPath() const;
        // Reads the "m_oInputLimit" entries of an "m_oInputLimits" element.
        void ReadInputLimits(XmlUtils::CXmlNode& node);

        std::wstring GetFontDir() const { return m_sFontDir.value_or(std::wstring()); }
        std::wstring GetDocumentID() const { return m_sDocumentID.value_or(std::wstring()); }
        std::wstring GetPassword() const { return m_sPassword.value_or(std::wstring()); }
        std::wstring GetSavePassword() const { return m_sSavePassword.value_or(std::wstring()); }
        bool GetIsNoBase64() const { return m_bIsNoBase64.value_or(true); }
        bool GetIsPDFA() const { return m_bIsPDFA.value_or(false); }
        bool GetDontSaveAdditional() const { return m_bDontSaveAdditional.value_or(false); }
        bool GetFromChanges() const { return m_bFromChanges.value_or(false); }
        int GetFormatFrom() const { return m_nFormatFrom.value_or(0); }
        int GetFormatTo() const { return m_nFormatTo.value_or(0); }
    };

    // Value rules of the parameters XML.
    // Integer: leading blanks and a sign allowed, reading stops at the first
    // non-digit, no number gives 0; clamped to the 32-bit range.
    int ParseParamInt(const std::wstring& text);
    // Boolean: lower-cased text "true", "1", "t" or "on".
    bool ParseParamBool(const std::wstring& text);
    // Unsigned 64-bit decimal; nullopt when the text is not a decimal number.
    std::optional<uint64_t> ParseParamUInt64(const std::wstring& text);
}
