#include "rtf/RtfUtils.h"

#include "platform/bedrock/ByteCursor.h"
#include "platform/charflux/Charflux.h"
#include "rtf/RtfBase.h"
#include "legacy/xls/CodePageCharsets.h"
#include "legacy/xls/LocaleTable.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>

namespace RtfUtils
{
    namespace
    {
        // The code page the conversions use for a model code page.
        int EffectiveCodePage(int codePage)
        {
            if (codePage <= 0) return 1252;
            if (codePage == 2) return 10000;
            return codePage;
        }

        // Code pages whose characters may take more than one byte, or whose
        // bytes are no ASCII superset.
        bool IsMultiByte(int codePage)
        {
            switch (codePage)
            {
                case 932:
                case 936:
                case 949:
                case 950:
                case 1361:
                case 10001:
                case 10002:
                case 10003:
                case 10008:
                case 20000:
                case 20001:
                case 20002:
                case 20003:
                case 20004:
                case 20005:
                case 20261:
                case 20932:
                case 20936:
                case 20949:
                case 50220:
                case 50221:
                case 50222:
                case 50225:
                case 50227:
                case 50229:
                case 51932:
                case 51936:
                case 51949:
                case 51950:
                case 52936:
                case 54936:
                case 1200:
                case 1201:
                case 12000:
                case 12001:
                case 65000:
                case 65001: return true;
                default: return false;
            }
        }
    }

    bool IsSingleByteCodePage(int codePage)
    {
        const int cp = EffectiveCodePage(codePage);
        if (cp == kCodePageUnicodeOnly) return false;
        return !IsMultiByte(cp) && NSCharflux::CCharflux::IsSupported(cp);
    }

    std::wstring DecodeCodePageText(std::string_view bytes, int codePage)
    {
        if (bytes.empty()) return std::wstring();
        const int cp = EffectiveCodePage(codePage);
        NSCharflux::CCharflux converter;
        const std::string* name = XLS::CodePageCharsetName(cp);
        if (name && !name->empty())
            return converter.toUnicode(bytes.data(), bytes.size(), std::string_view(*name), true);
        return converter.toUnicode(bytes.data(), bytes.size(), cp, true);
    }

    std::string EncodeCodePageText(std::wstring_view text, int codePage)
    {
        if (text.empty()) return std::string();
        const int cp = EffectiveCodePage(codePage);
        if (cp == kCodePageUnicodeOnly) return std::string();
        NSCharflux::CCharflux converter;
        const std::string* name = XLS::CodePageCharsetName(cp);
        if (name && !name->empty()) return converter.fromUnicode(text.data(), text.size(), std::string_view(*name));
        return converter.fromUnicode(text.data(), text.size(), cp);
    }

    namespace
    {
        // The locale table is built once and only read afterwards (the
        // lookups run per run of text).
        const XLS::LocaleTable& Locales()
        {
            static const XLS::LocaleTable table = XLS::BuildLocaleTable();
            return table;
        }
    }

    int CodePageOfLanguage(int32_t lcid)
    {
        const auto found = Locales().code_pages.find(lcid);
        return found == Locales().code_pages.end() ? 0 : found->second;
    }

    std::wstring CultureNameOfLanguage(int32_t lcid)
    {
        const auto found = Locales().culture_names.find(lcid);
        return found == Locales().culture_names.end() ? std::wstring() : found->second;
    }

    int CharsetToCodePage(int32_t charset)
    {
        static constexpr std::array<std::pair<int32_t, int32_t>, 31> kTable = {{
            {0, 1252},   {1, 0},      {2, 42},     {77, 10000}, {78, 10001}, {79, 10003}, {80, 10008}, {81, 10002},
            {83, 10005}, {84, 10004}, {85, 10006}, {86, 10081}, {87, 10021}, {88, 10029}, {89, 10007}, {128, 932},
            {129, 949},  {130, 1361}, {134, 936},  {136, 950},  {238, 1250}, {161, 1253}, {162, 1254}, {163, 1258},
            {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},  {254, 437},  {255, 850},
        }};
        for (const auto& row : kTable)
            if (row.first == charset) return row.second;
        return 1252;
    }

    // ---- CodePageDecoder ------------------------------------------------------------

    const std::vector<wchar_t>* CodePageDecoder::Table(int codePage)
    {
        auto it = m_tables.find(codePage);
        if (it != m_tables.end()) return it->second.get();
        std::unique_ptr<std::vector<wchar_t>> table;
        if (IsSingleByteCodePage(codePage))
        {
            table = std::make_unique<std::vector<wchar_t>>(256);
            for (int b = 0; b < 256; ++b)
            {
                const char byte = static_cast<char>(b);
                const std::wstring one = DecodeCodePageText(std::string_view(&byte, 1), codePage);
                (*table)[b] = one.size() == 1 ? one[0] : wchar_t(0xFFFD);
            }
        }
        const std::vector<wchar_t>* result = table.get();
        m_tables.emplace(codePage, std::move(table));
        return result;
    }

    void CodePageDecoder::Append(std::wstring& out, std::string_view bytes, int codePage)
    {
        if (bytes.empty()) return;
        if (const std::vector<wchar_t>* table = Table(codePage))
        {
            const size_t start = out.size();
            out.resize(start + bytes.size());
            for (size_t i = 0; i < bytes.size(); ++i)
                out[start + i] = (*table)[static_cast<uint8_t>(bytes[i])];
            return;
        }
        const int cp = EffectiveCodePage(codePage);
        const bool asciiSafe = cp != 1200 && cp != 1201 && cp != 12000 && cp != 12001 && cp != 65000 &&
                               (cp < 50220 || cp > 50229) && cp != kCodePageUnicodeOnly;
        if (asciiSafe && std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; }))
        {
            const size_t start = out.size();
            out.resize(start + bytes.size());
            for (size_t i = 0; i < bytes.size(); ++i)
                out[start + i] = static_cast<wchar_t>(bytes[i]);
            return;
        }
        out += DecodeCodePageText(bytes, codePage);
    }

    std::wstring CodePageDecoder::Decode(std::string_view bytes, int codePage)
    {
        std::wstring out;
        Append(out, bytes, codePage);
        return out;
    }

    // ---- CodePageEncoder ------------------------------------------------------------

    CodePageEncoder::Table* CodePageEncoder::Get(int codePage)
    {
        auto it = m_tables.find(codePage);
        if (it != m_tables.end()) return it->second.get();
        auto table = std::make_unique<Table>();
        if (IsSingleByteCodePage(codePage))
        {
            table->singleByte = true;
            for (int b = 255; b >= 0; --b)
            {
                const char byte = static_cast<char>(b);
                const std::wstring one = DecodeCodePageText(std::string_view(&byte, 1), codePage);
                if (one.size() != 1 || one[0] == 0xFFFD) continue;
                // A character that encodes back to this byte (the lowest byte
                // wins where several decode alike).
                const std::string back = EncodeCodePageText(one, codePage);
                if (back.size() == 1 && static_cast<uint8_t>(back[0]) == b)
                    table->bytes[one[0]] = static_cast<uint8_t>(b);
            }
        }
        Table* result = table.get();
        m_tables.emplace(codePage, std::move(table));
        return result;
    }

    namespace
    {
        void AppendByte(std::wstring& out, uint8_t b)
        {
            static const wchar_t kHex[] = L"0123456789abcdef";
            if (b == '\\' || b == '{' || b == '}' || b < 0x20 || b >= 0x80)
            {
                out += L"\\'";
                out += kHex[b >> 4];
                out += kHex[b & 15];
            }
            else
                out += static_cast<wchar_t>(b);
        }

        void AppendUnicodeEscape(std::wstring& out, uint32_t unit)
        {
            if (unit == 0)
                out += L"\\u9633*";
            else if (unit <= 0x8000)
                out += L"\\u" + std::to_wstring(unit) + L"*";
            else
                out += L"\\u" + std::to_wstring(static_cast<int32_t>(unit) - 65536) + L"*";
        }

        // The text's UTF-16 code units (characters above U+FFFF as pairs).
        std::u16string ToUtf16(std::wstring_view text)
        {
            std::u16string units;
            units.reserve(text.size());
            for (wchar_t c : text)
            {
                const uint32_t v = static_cast<uint32_t>(c);
                if (v >= 0x10000 && v <= 0x10FFFF)
                {
                    const uint32_t w = v - 0x10000;
                    units.push_back(static_cast<char16_t>(0xD800 + (w >> 10)));
                    units.push_back(static_cast<char16_t>(0xDC00 + (w & 0x3FF)));
                }
                else if (v > 0x10FFFF)
                    units.push_back(u'?');
                else
                    units.push_back(static_cast<char16_t>(v));
            }
            return units;
        }
    }

    void CodePageEncoder::AppendRtf(std::wstring& out, std::wstring_view text, int codePage)
    {
        if (text.empty()) return;
        const std::u16string units = ToUtf16(text);
        Table* table = Get(codePage);
        if (table->singleByte)
        {
            for (char16_t u : units)
            {
                auto it = table->bytes.find(static_cast<wchar_t>(u));
                if (it != table->bytes.end())
                    AppendByte(out, it->second);
                else
                    AppendUnicodeEscape(out, u);
            }
            return;
        }
        const int cp = EffectiveCodePage(codePage);
        if (cp == kCodePageUnicodeOnly)
        {
            for (char16_t u : units)
                AppendUnicodeEscape(out, u);
            return;
        }
        // Multi-byte code pages: the round trip of the whole text decides which
        // characters the code page carries unchanged; each of those is encoded
        // on its own.
        std::wstring wideUnits(units.begin(), units.end());
        std::wstring back = DecodeCodePageText(EncodeCodePageText(text, codePage), codePage);
        std::u16string backUnits = ToUtf16(back);
        if (backUnits.size() < units.size()) backUnits.resize(units.size(), u'-');
        for (size_t i = 0; i < units.size(); ++i)
        {
            const char16_t u = units[i];
            bool done = false;
            if (u == backUnits[i] && (u < 0xD800 || u > 0xDFFF))
            {
                const wchar_t one = static_cast<wchar_t>(u);
                const std::string bytes = EncodeCodePageText(std::wstring_view(&one, 1), codePage);
                for (char b : bytes)
                    AppendByte(out, static_cast<uint8_t>(b));
                done = !bytes.empty();
            }
            if (!done) AppendUnicodeEscape(out, u);
        }
    }

    // ---- dates ------------------------------------------------------------------------

    std::wstring FormatPackedDateTime(int32_t packed)
    {
        if (!IsSet(packed)) return std::wstring();
        const uint32_t v = static_cast<uint32_t>(packed);
        const int minute = v & 0x3F;
        const int hour = (v >> 6) & 0x1F;
        const int day = (v >> 11) & 0x1F;
        const int month = (v >> 16) & 0xF;
        const int year = static_cast<int>((v >> 20) & 0x1FF) + 1900;
        wchar_t buffer[64];
        std::swprintf(buffer, 64, L"%d-%02d-%02dT%02d:%02d:00Z", year, month, day, hour, minute);
        return buffer;
    }

    int32_t ParsePackedDateTime(const std::wstring& text)
    {
        if (text.empty()) return RtfUndefined;
        // Year, month, day, hour, minute and seconds, each a run of digits,
        // separated by single other characters that are not compared.
        int values[6] = {0, 0, 0, 0, 0, 0};
        size_t pos = 0;
        int count = 0;
        while (count < 6 && pos < text.size())
        {
            if (text[pos] < L'0' || text[pos] > L'9') break;
            int64_t value = 0;
            size_t digits = 0;
            while (pos < text.size() && text[pos] >= L'0' && text[pos] <= L'9')
            {
                if (value < 100000) value = value * 10 + (text[pos] - L'0');
                ++pos;
                ++digits;
            }
            values[count++] = static_cast<int>(value);
            if (pos < text.size()) ++pos;  // the separator
        }
        if (count < 5) return 0;
        const int year = values[0], month = values[1], day = values[2], hour = values[3], minute = values[4];
        if (year < 1400 || month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59) return 0;
        const uint32_t packed = (uint32_t(minute) & 0x3F) | ((uint32_t(hour) & 0x1F) << 6) |
                                ((uint32_t(day) & 0x1F) << 11) | ((uint32_t(month) & 0xF) << 16) |
                                ((uint32_t(year - 1900) & 0x1FF) << 20);
        return static_cast<int32_t>(packed);
    }

    // ---- text helpers ------------------------------------------------------------------

    std::wstring FormatGuid(const Guid& g)
    {
        wchar_t buffer[64];
        std::swprintf(buffer, 64, L"{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.data1, g.data2, g.data3,
                      g.data4[0], g.data4[1], g.data4[2], g.data4[3], g.data4[4], g.data4[5], g.data4[6], g.data4[7]);
        return buffer;
    }

    std::wstring FormatHexPadded(int32_t value, int32_t width)
    {
        wchar_t buffer[16];
        std::swprintf(buffer, 16, L"%X", static_cast<uint32_t>(value));
        std::wstring text = buffer;
        if (width > 0 && static_cast<int32_t>(text.size()) < width) text.insert(0, width - text.size(), L'0');
        return text;
    }

    std::wstring BytesToHex(const uint8_t* bytes, size_t count, bool forward)
    {
        static const wchar_t kHex[] = L"0123456789ABCDEF";
        std::wstring out;
        out.reserve(count * 2);
        for (size_t i = 0; i < count; ++i)
        {
            const uint8_t b = forward ? bytes[i] : bytes[count - 1 - i];
            out += kHex[b >> 4];
            out += kHex[b & 15];
        }
        return out;
    }

    namespace
    {
        template<class Char>
        int32_t ParseInt(std::basic_string_view<Char> text)
        {
            size_t i = 0;
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r'))
                ++i;
            bool negative = false;
            if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
            int64_t value = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
            {
                value = value * 10 + (text[i] - '0');
                if (value > int64_t(INT32_MAX) + 1) value = int64_t(INT32_MAX) + 1;
                ++i;
            }
            if (negative) value = -value;
            if (value > INT32_MAX) value = INT32_MAX;
            if (value < INT32_MIN) value = INT32_MIN;
            return static_cast<int32_t>(value);
        }
    }

    int32_t TextToInt(std::wstring_view text) { return ParseInt(text); }
    int32_t TextToInt(std::string_view text) { return ParseInt(text); }
    std::wstring IntToWString(int64_t value) { return std::to_wstring(value); }

    // ---- shapes -----------------------------------------------------------------------

    void SwapRotatedBounds(int32_t rotation, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom)
    {
        const int32_t degrees = rotation / 65536;
        int32_t a = (degrees - 45) % 360;
        if (a < 0) a += 360;
        const int32_t quarter = a / 90;
        if (quarter != 0 && quarter != 2) return;
        const int64_t cx = (int64_t(left) + right) / 2;
        const int64_t cy = (int64_t(top) + bottom) / 2;
        const int64_t halfHeight = (int64_t(bottom) - top) / 2;
        const int64_t halfWidth = (int64_t(right) - left) / 2;
        auto clamp = [](int64_t v) { return static_cast<int32_t>(std::clamp<int64_t>(v, INT32_MIN + 1, INT32_MAX)); };
        left = clamp(cx - halfHeight);
        right = clamp(cx + halfHeight);
        top = clamp(cy - halfWidth);
        bottom = clamp(cy + halfWidth);
    }

    // ---- tables ------------------------------------------------------------------------

    namespace
    {
        const wchar_t* const kNumberFormats[] = {L"decimal",
                                                 L"upperRoman",
                                                 L"lowerRoman",
                                                 L"upperLetter",
                                                 L"lowerLetter",
                                                 L"ordinal",
                                                 L"cardinalText",
                                                 L"ordinalText",
                                                 L"hex",
                                                 L"chicago",
                                                 L"ideographDigital",
                                                 L"japaneseCounting",
                                                 L"aiueo",
                                                 L"iroha",
                                                 L"decimalFullWidth",
                                                 L"decimalHalfWidth",
                                                 L"japaneseLegal",
                                                 L"japaneseDigitalTenThousand",
                                                 L"decimalEnclosedCircle",
                                                 L"decimalFullWidth2",
                                                 L"aiueoFullWidth",
                                                 L"irohaFullWidth",
                                                 L"decimalZero",
                                                 L"bullet",
                                                 L"ganada",
                                                 L"chosung",
                                                 L"decimalEnclosedFullstop",
                                                 L"decimalEnclosedParen",
                                                 L"decimalEnclosedCircleChinese",
                                                 L"ideographEnclosedCircle",
                                                 L"ideographTraditional",
                                                 L"ideographZodiac",
                                                 L"ideographZodiacTraditional",
                                                 L"taiwaneseCounting",
                                                 L"ideographLegalTraditional",
                                                 L"taiwaneseCountingThousand",
                                                 L"taiwaneseDigital",
                                                 L"chineseCounting",
                                                 L"chineseLegalSimplified",
                                                 L"chineseCountingThousand",
                                                 L"chineseCounting",
                                                 L"koreanDigital",
                                                 L"koreanCounting",
                                                 L"koreanLegal",
                                                 L"koreanDigital2",
                                                 L"hebrew1",
                                                 L"arabicAlpha",
                                                 L"hebrew2",
                                                 L"arabicAbjad",
                                                 L"hindiVowels",
                                                 L"hindiConsonants",
                                                 L"hindiNumbers",
                                                 L"hindiCounting",
                                                 L"thaiLetters",
                                                 L"thaiNumbers",
                                                 L"thaiCounting",
                                                 L"vietnameseCounting",
                                                 L"numberInDash",
                                                 L"russianLower",
                                                 L"russianUpper"};
    }

    std::wstring GetNumberFormatName(int32_t code)
    {
        if (code >= 0 && code < static_cast<int32_t>(std::size(kNumberFormats))) return kNumberFormats[code];
        if (code == 70) return L"chicago";
        if (code == 255) return L"none";
        return L"decimal";
    }

    int32_t GetNumberFormatCode(const std::wstring& name)
    {
        if (name == L"none") return 255;
        for (size_t i = 1; i < std::size(kNumberFormats); ++i)
            if (name == kNumberFormats[i]) return static_cast<int32_t>(i);
        return 0;
    }

    int32_t GetRtfThemeColor(int32_t docxValue)
    {
        static constexpr int32_t kMap[] = {5, 6, 7, 8, 9, 10, 13, 15, 1, 3, 12, 11, 2, 4, 4, 14, 16};
        if (docxValue >= 0 && docxValue < static_cast<int32_t>(std::size(kMap))) return kMap[docxValue];
        return 5;
    }

    // ---- OLE1 --------------------------------------------------------------------------

    Ole1FormatReaderWriter::Ole1FormatReaderWriter(const uint8_t* data, size_t size)
    {
        m_nNativeDataSize = 0;
        if (!data || size <= 7) return;
        NSBinary::CByteCursor cursor(data, size, NSBinary::ReadPolicy::ZeroFill);
        m_nOleVersion = cursor.ReadU32();
        m_nFormatId = cursor.ReadU32();
        if (m_nFormatId != 2) return;
        if (m_nOleVersion & 0x10501)
        {
            const uint32_t length = cursor.ReadU32();
            // The class name as far as the bytes hold it.
            const uint64_t available = std::min<uint64_t>(length, cursor.Remaining());
            m_sClassName.assign(reinterpret_cast<const char*>(data + cursor.Position()), available);
            (void)cursor.Skip(length);  // ZeroFill: moves past what is missing too
        }
        m_nTopicLength = cursor.ReadU32();
        m_nItemLength = cursor.ReadU32();
        const uint32_t declared = cursor.ReadU32();
        const uint64_t start = std::min<uint64_t>(cursor.Position(), size);
        // The native data never reaches past the bytes present.
        m_nNativeDataSize = static_cast<uint32_t>(std::min<uint64_t>(declared, size - start));
        m_pNativeData = data + start;
        const uint64_t end = start + m_nNativeDataSize;
        if (end < size) m_aPresentation.assign(data + end, data + size);
    }

    std::vector<uint8_t> Ole1FormatReaderWriter::Write() const
    {
        std::vector<uint8_t> out;
        if (m_nNativeDataSize == 0 || !m_pNativeData) return out;
        auto put32 = [&out](uint32_t v)
        {
            for (int i = 0; i < 4; ++i)
                out.push_back(static_cast<uint8_t>(v >> (8 * i)));
        };
        const uint32_t classLength = static_cast<uint32_t>(m_sClassName.size());
        put32(m_nOleVersion);
        put32(m_nFormatId);
        put32(classLength);
        // The first length - 1 bytes of the class name, then one zero byte.
        if (classLength > 0)
        {
            out.insert(out.end(), m_sClassName.begin(), m_sClassName.begin() + (classLength - 1));
            out.push_back(0);
        }
        put32(0);  // topic name length
        put32(0);  // item name length
        put32(m_nNativeDataSize);
        out.insert(out.end(), m_pNativeData, m_pNativeData + m_nNativeDataSize);
        static const uint8_t kPresentation[9] = {0x01, 0x05, 0, 0, 0, 0, 0, 0, 0};
        out.insert(out.end(), kPresentation, kPresentation + 9);
        while (out.size() % 8 != 0)
            out.push_back(0);
        return out;
    }

    std::wstring MakeOleStorageName(int32_t& counter)
    {
        const std::wstring digits = std::to_wstring(counter++);
        std::wstring name = L"_1330071130";
        if (digits.size() >= name.size()) return digits;
        return name.substr(0, name.size() - digits.size()) + digits;
    }
}
