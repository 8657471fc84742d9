// The built-in font dictionary: descriptive data of well-known faces that
// completes a font request before selection scores it.
#include <cstdint>
#include <cstring>

#include "graphics/fonts/FontRecords.h"
#include "platform/bedrock/File.h"

namespace
{

    struct CDictFaceRow
    {
        const char* name;
        int32_t faceIndex;
        uint8_t bold;
        uint8_t italic;
        uint8_t fixedWidth;
        // 1 when the row carries the face's measured data; rows without it give
        // only name, fixed width, weight and width.
        uint8_t known;
        uint8_t panose[10];
        uint32_t unicodeRange[4];
        uint32_t codePageRange[2];
        int16_t weight;
        int16_t width;
        int16_t familyClass;
        int16_t format;
        int16_t avgCharWidth;
        int16_t ascender;
        int16_t descender;
        int16_t lineGap;
        int16_t xHeight;
        int16_t capHeight;
    };

    struct CDictIndexEntry
    {
        const char* name;
        int16_t rows[4];  // regular, italic, bold, bold italic
    };

    struct CDictWideEntry
    {
        const wchar_t* name;
        int16_t rows[4];
    };

#include "graphics/fonts/FontDictionaryData.inc"

    bool StartsWith(const char* entry, const std::wstring& name)
    {
        size_t n = std::strlen(entry);
        if (n < name.size()) return false;
        for (size_t i = 0; i < name.size(); ++i)
            if (static_cast<unsigned char>(entry[i]) != static_cast<uint32_t>(name[i])) return false;
        return true;
    }

    bool StartsWith(const wchar_t* entry, const std::wstring& name)
    {
        return std::wcsncmp(entry, name.c_str(), name.size()) == 0 && std::wcslen(entry) >= name.size();
    }

}  // namespace

bool CFontRequest::CompleteFromDictionary()
{
    if (!m_wsName || m_wsName->empty()) return false;
    const std::wstring& name = *m_wsName;
    bool latin = true;
    for (wchar_t c : name)
        if (static_cast<uint32_t>(c) > 255) latin = false;
    const int16_t* rows = nullptr;
    if (latin)
    {
        uint32_t first = static_cast<uint32_t>(name[0]);
        int start = kFirstByteIndex[first];
        if (start < 0 || start >= static_cast<int>(sizeof(kLatinIndex) / sizeof(kLatinIndex[0]))) return false;
        for (size_t i = static_cast<size_t>(start); i < sizeof(kLatinIndex) / sizeof(kLatinIndex[0]); ++i)
        {
            if (static_cast<unsigned char>(kLatinIndex[i].name[0]) != first) break;
            if (StartsWith(kLatinIndex[i].name, name))
            {
                rows = kLatinIndex[i].rows;
                break;
            }
        }
    }
    else
    {
        for (const CDictWideEntry& e : kNonLatinIndex)
            if (StartsWith(e.name, name))
            {
                rows = e.rows;
                break;
            }
    }
    if (!rows) return false;
    bool bold = m_bBold && *m_bBold == 1;
    bool italic = m_bItalic && *m_bItalic == 1;
    // Columns: 0 regular, 1 italic, 2 bold, 3 bold italic.
    static const int kOrder[4][4] = {{0, 1, 2, 3}, {1, 3, 0, 2}, {2, 3, 0, 1}, {3, 2, 1, 0}};
    int wanted = bold ? (italic ? 3 : 2) : (italic ? 1 : 0);
    int row = -1;
    for (int k = 0; k < 4 && row < 0; ++k)
        row = rows[kOrder[wanted][k]];
    if (row < 0) return false;
    const CDictFaceRow& r = kFaceRows[row];
    Clear();
    m_wsName = NSFile::CUtf8Converter::GetUnicodeStringFromUTF8(r.name, static_cast<long>(std::strlen(r.name)));
    m_bFixedWidth = r.fixedWidth != 0 ? 1 : 0;
    m_usWeight = static_cast<uint16_t>(r.weight);
    m_usWidth = static_cast<uint16_t>(r.width);
    if (r.known)
    {
        std::array<uint8_t, 10> panose{};
        std::memcpy(panose.data(), r.panose, 10);
        m_aPanose = panose;
        for (int i = 0; i < 4; ++i)
            m_ulRange[i] = r.unicodeRange[i];
        m_ulRange[4] = r.codePageRange[0];
        m_ulRange[5] = r.codePageRange[1];
        m_shAvgCharWidth = r.avgCharWidth;
        m_shAscent = r.ascender;
        m_shDescent = r.descender;
        m_shXHeight = r.xHeight;
        m_shCapHeight = r.capHeight;
    }
    return true;
}
