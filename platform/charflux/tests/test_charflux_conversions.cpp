#include "platform/charflux/Charflux.h"
#include "platform/charflux/CodePages.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using NSCharflux::CCharflux;

namespace
{
    std::string Hex(std::string_view bytes)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string out;
        for (unsigned char b : bytes)
        {
            out += digits[b >> 4];
            out += digits[b & 15];
            out += ' ';
        }
        return out;
    }

    std::string Codes(std::wstring_view text)
    {
        std::string out;
        char buffer[16];
        for (wchar_t c : text)
        {
            snprintf(buffer, sizeof(buffer), "U+%04X ", static_cast<unsigned>(c));
            out += buffer;
        }
        return out;
    }

    // One conversion: bytes in a code page (given by number, and by name when the
    // name is not empty) and the text they stand for. With roundTrip, encoding the
    // text gives the bytes back exactly.
    struct Case
    {
        const char* label;
        int codePage;
        const char* name;
        std::string_view bytes;
        std::wstring_view text;
        bool roundTrip;
    };

    using namespace std::string_view_literals;

    const Case kCases[] = {
        // Single-byte sets
        {"windows-1251 Cyrillic", 1251, "windows-1251", "\xCF\xF0\xE8\xE2\xE5\xF2"sv, L"Привет"sv, true},
        {"windows-1252 euro, e acute, oe", 1252, "windows-1252", "\x80\xE9\x9C"sv, L"€éœ"sv, true},
        {"windows-1250 T caron", 1250, "windows-1250", "\x8D\x9D"sv, L"Ťť"sv, true},
        {"cp866 Cyrillic", 866, "cp866", "\x8F\xE0\xA8\xA2\xA5\xE2"sv, L"Привет"sv, true},
        {"cp866 keeps ASCII controls", 866, "cp866", "\x1A\x1C\x7F"sv, L"\x1A\x1C\x7F"sv, true},
        {"IBM437 keeps ASCII controls", 437, "IBM437", "a\x1A\x1C\x7F\x82"sv, L"a\x1A\x1C\x7F\u00E9"sv, true},
        {"windows-874 Thai", 874, "windows-874", "\xA1\xD2"sv, L"\u0E01\u0E32"sv, true},
        {"x-mac-cyrillic", 10007, "x-mac-cyrillic", "\x8F\xF0\xE8\xE2\xE5\xF2"sv, L"Привет"sv, true},
        {"macintosh e acute", 10000, "macintosh", "\x8E\xA5"sv, L"é•"sv, true},
        {"DOS-720 Arabic", 720, "DOS-720", "\x9D\x82"sv, L"\u0625\u00E9"sv, true},
        {"KOI8-R", 20866, "KOI8-R", "\xF0\xD2"sv, L"Пр"sv, true},
        {"ISO-8859-15 euro", 28605, "ISO-8859-15", "\xA4"sv, L"€"sv, true},
        {"ISO-8859-16 through iconv", 28606, "ISO-8859-16", "\xA4\xAA"sv, L"€\u0218"sv, true},
        {"x-mac-icelandic table", 10079, "x-mac-icelandic", "\xA0z"sv, L"\u00DDz"sv, true},
        {"x-mac-ukrainian through iconv", 10017, "x-mac-ukrainian", "\xA2"sv, L"\u0490"sv, true},
        {"symbol code page", 42, "", "\x0D\xB7\x41"sv, L"\x0D\uF0B7\uF041"sv, true},
        {"OEM system code page", 1, "", "\x82"sv, L"é"sv, true},
        {"Macintosh system code page", 2, "", "\x8E"sv, L"é"sv, true},
        // Double-byte and multi-byte sets
        {"Shift_JIS kana and kanji", 932, "Shift_JIS", "\x82\xA0\x93\xFA\x96\x7B"sv, L"あ日本"sv, true},
        {"Shift_JIS half-width kana and ASCII", 932, "Shift_JIS", "\xB1z"sv, L"\uFF71z"sv, true},
        {"GBK via GB2312 name", 936, "GB2312", "\xC4\xE3\xBA\xC3\x81\x40"sv, L"你好\u4E02"sv, true},
        {"Korean unified hangul", 949, "KS_C_5601-1987", "\xC7\xD1\xB1\xDB"sv, L"한글"sv, true},
        {"EUC-KR", 51949, "EUC-KR", "\xC7\xD1\xB1\xDB"sv, L"한글"sv, true},
        {"Big5", 950, "Big5", "\xA4\xA4\xA4\xE5"sv, L"中文"sv, true},
        {"Johab through iconv", 1361, "Johab", "\xD0\x65\x8B\x69"sv, L"한글"sv, true},
        {"Johab keeps the backslash", 1361, "Johab", "C:\\a"sv, L"C:\\a"sv, true},
        {"EUC-JP", 51932, "EUC-JP", "\xC6\xFC\xCB\xDC"sv, L"日本"sv, true},
        {"ISO-2022-JP", 50220, "ISO-2022-JP", "\x1B$B\x46\x7C\x1B(B"sv, L"日"sv, true},
        {"GB18030 four-byte form", 54936, "GB18030", "\x81\x30\x81\x30"sv, L"\u0080"sv, true},
        // Unicode encodings
        {"UTF-8", 65001, "UTF-8", "A\xE2\x82\xAC\xF0\x9F\x98\x80"sv, L"A€\U0001F600"sv, true},
        {"UTF-16LE with a pair", 1200, "UTF-16LE", "A\0\x3D\xD8\x00\xDE"sv, L"A\U0001F600"sv, true},
        {"UTF-16BE", 1201, "UTF-16BE", "\0A\x04\x1F"sv, L"AП"sv, true},
        {"UTF-32LE", 12000, "UTF-32LE", "\x00\xF6\x01\x00"sv, L"\U0001F600"sv, true},
        {"UTF-32BE", 12001, "UTF-32BE", "\x00\x00\x04\x1F"sv, L"П"sv, true},
        {"UTF-7", 65000, "UTF-7", "+AKM-"sv, L"£"sv, true},
        // Invalid and unassigned bytes become U+FFFD
        {"UTF-8 stray byte", 65001, "UTF-8",
         "a\xFF"
         "b"sv,
         L"a\uFFFDb"sv, false},
        {"UTF-8 cut short", 65001, "UTF-8", "a\xE2\x82"sv, L"a\uFFFD"sv, false},
        {"UTF-16LE odd last byte", 1200, "UTF-16LE", "A\0B"sv, L"A\uFFFD"sv, false},
        {"UTF-16BE lone surrogate", 1201, "UTF-16BE",
         "\xD8\x00\x00"
         "A"sv,
         L"\uFFFDA"sv, false},
        {"Shift_JIS lead byte at the end", 932, "Shift_JIS", "a\x82"sv, L"a\uFFFD"sv, false},
        {"windows-1255 unassigned byte", 1255, "windows-1255",
         "\xFF"
         "a"sv,
         L"\uFFFDa"sv, false},
        {"DOS-720 unassigned byte", 720, "DOS-720", "\x81"sv, L"\uFFFD"sv, false},
        {"Johab lead byte at the end", 1361, "Johab", "a\xD0"sv, L"a\uFFFD"sv, false},
        {"NUL bytes are kept", 1252, "windows-1252", "a\0b"sv, L"a\0b"sv, true},
    };

    TEST(CharfluxConversions, DecodesAndEncodesByNumberAndName)
    {
        const CCharflux converter;
        for (const Case& c : kCases)
        {
            SCOPED_TRACE(c.label);
            const std::wstring byNumber = converter.toUnicode(c.bytes.data(), c.bytes.size(), c.codePage);
            EXPECT_EQ(Codes(byNumber), Codes(c.text));
            if (*c.name)
            {
                const std::wstring byName = converter.toUnicode(c.bytes.data(), c.bytes.size(), c.name, true);
                EXPECT_EQ(Codes(byName), Codes(c.text));
            }
            if (c.roundTrip)
            {
                EXPECT_EQ(Hex(converter.fromUnicode(c.text, c.codePage)), Hex(c.bytes));
                if (*c.name)
                {
                    EXPECT_EQ(Hex(converter.fromUnicode(c.text.data(), c.text.size(), c.name)), Hex(c.bytes));
                }
            }
        }
    }

    // Characters a set cannot hold.
    struct EncodeCase
    {
        const char* label;
        const char* name;
        std::wstring_view text;
        std::string_view bytes;
    };

    const EncodeCase kEncodeCases[] = {
        {"Cyrillic in windows-1252", "windows-1252", L"aЖb"sv, "a?b"sv},
        {"euro in windows-1251", "windows-1251", L"€"sv, "\x88"sv},
        {"euro in windows-1252", "CP1252", L"€"sv, "\x80"sv},
        {"emoji in Shift_JIS", "Shift_JIS", L"a\U0001F600"sv, "a?"sv},
        {"emoji in ISO-2022-JP", "ISO-2022-JP", L"\U0001F600"sv, "?"sv},
        {"Thai in Johab", "Johab", L"\u0E01"sv, "?"sv},
        {"Hebrew in a Mac table", "x-mac-arabic", L"\u05D0"sv, "?"sv},
        {"lone surrogate in UTF-8", "UTF-8",
         L"a\xD800"
         L"b"sv,
         "a\xEF\xBF\xBD"
         "b"sv},
        {"value beyond Unicode in UTF-16LE", "UTF-16LE", std::wstring_view(L"\x110000", 1), "\xFD\xFF"sv},
        {"Mac Hebrew lamed uses its plain byte", "x-mac-hebrew", L"\u05DC"sv, "\xEC"sv},
        {"Mac Thai tone mark uses its plain byte", "x-mac-thai", L"\u0E48"sv, "\xE8"sv},
        {"symbol code page takes plain Latin too", "CP42", L"a\uF0B7\u0100"sv, "a\xB7?"sv},
        {"ASCII controls stay in Shift_JIS", "Shift_JIS", L"\x1A\x1C\x7F"sv, "\x1A\x1C\x7F"sv},
        // ICU's compound-text converter cannot be cloned, which setting a
        // substitution string does: the "?" must come without crashing.
        {"lone surrogate in X11 compound text", "x11-compound-text",
         L"a\xD800"
         L"b"sv,
         "a?b"sv},
        {"compound text by its other name", "COMPOUND_TEXT", L"\xDFFF"sv, "?"sv},
    };

    TEST(CharfluxConversions, EncodesUnmappableCharactersAsReplacement)
    {
        const CCharflux converter;
        for (const EncodeCase& c : kEncodeCases)
        {
            SCOPED_TRACE(c.label);
            EXPECT_EQ(Hex(converter.fromUnicode(c.text, c.name)), Hex(c.bytes));
        }
    }

    TEST(CharfluxConversions, UnknownNamesAndNumbersGiveEmptyResults)
    {
        const CCharflux converter;
        const std::string bytes = "abc";
        const std::wstring text = L"abc";
        const char* names[] = {"no-such-charset", "",        "UTF-8,swaplfnl", "../../etc/passwd",
                               "x-mac-klingon",   "CP99999", "windows-",       "UTF-8 "};
        for (const char* name : names)
        {
            SCOPED_TRACE(name);
            EXPECT_FALSE(CCharflux::IsSupported(name));
            EXPECT_TRUE(converter.toUnicode(bytes.data(), bytes.size(), name).empty());
            EXPECT_TRUE(converter.fromUnicode(text, name).empty());
        }
        const std::string longName(200, 'a');
        EXPECT_TRUE(converter.toUnicode(bytes, longName).empty());
        EXPECT_TRUE(converter.toUnicode(bytes.data(), bytes.size(), static_cast<const char*>(nullptr)).empty());
        EXPECT_TRUE(converter.fromUnicode(text.data(), text.size(), static_cast<const char*>(nullptr)).empty());
        EXPECT_TRUE(converter.toUnicode(nullptr, 5, "UTF-8").empty());
        EXPECT_TRUE(converter.fromUnicode(nullptr, 5, "UTF-8").empty());
        for (int codePage : {0, -1, 3, 12345, 99999, 65002})
        {
            SCOPED_TRACE(codePage);
            EXPECT_FALSE(CCharflux::IsSupported(codePage));
            EXPECT_TRUE(converter.toUnicode(bytes, codePage).empty());
            EXPECT_TRUE(converter.fromUnicode(text, codePage).empty());
        }
    }

    TEST(CharfluxConversions, NamesMatchWithoutRegardToCase)
    {
        const CCharflux converter;
        for (const char* name : {"WINDOWS-1251", "Windows-1251", "cp1251", "CP1251", "x-cp1251"})
        {
            SCOPED_TRACE(name);
            EXPECT_EQ(converter.toUnicode("\xCF"sv, name), L"П");
        }
        // Names outside the table still reach ICU's own aliases, with the same
        // corrections as the table's names for the same set.
        EXPECT_EQ(converter.toUnicode("\xE9"sv, "iso_8859-1:1987"), L"é");
        EXPECT_EQ(converter.toUnicode("\x8F\x1A"sv, "ibm-866"), L"П\x1A");
        EXPECT_EQ(converter.fromUnicode(L"\x1A"sv, "csIBM866"), "\x1A");
        EXPECT_EQ(converter.toUnicode(converter.fromUnicode(L"\xDC00"
                                                            L"A"sv,
                                                            "utf-16"),
                                      "utf-16"),
                  L"\uFFFDA");
    }

    TEST(CharfluxConversions, EmptyInputGivesEmptyOutput)
    {
        const CCharflux converter;
        EXPECT_TRUE(converter.toUnicode(""sv, "UTF-8").empty());
        EXPECT_TRUE(converter.fromUnicode(L""sv, 1361).empty());
        EXPECT_TRUE(converter.fromUnicode(L""sv, "ISO-2022-JP").empty());
    }

    // Texts larger than the blocks the converter feeds to ICU: a two-byte
    // character straddles every block boundary.
    TEST(CharfluxConversions, LargeTextsCrossBlockBoundaries)
    {
        const CCharflux converter;
        std::string bytes = "a";
        std::wstring text = L"a";
        while (bytes.size() < (size_t(3) << 20))
        {
            bytes += "\x93\xFA";
            text += L'日';
        }
        const std::wstring decoded = converter.toUnicode(bytes, 932);
        ASSERT_EQ(decoded.size(), text.size());
        EXPECT_TRUE(decoded == text);
        EXPECT_TRUE(converter.fromUnicode(text, "Shift_JIS") == bytes);
    }

    // Every row of the table opens its engine: an ICU converter name or iconv name
    // that this machine lacks would show up here.
    TEST(CharfluxCodePageTable, EveryRowIsAvailable)
    {
        size_t count = 0;
        const NSCharflux::CodePageRow* rows = NSCharflux::CodePageRows(count);
        ASSERT_GT(count, 100u);
        for (size_t i = 0; i < count; ++i)
        {
            SCOPED_TRACE(rows[i].codePage);
            EXPECT_TRUE(CCharflux::IsSupported(rows[i].codePage));
            EXPECT_EQ(NSCharflux::FindCodePage(rows[i].codePage), &rows[i]) << "code page listed twice";
        }
    }

    // The charset names of the text and CSV encoding table (indexes 0 to 52), in
    // index order, and the names other readers pass.
    const char* const kEncodingTableNames[] = {
        "ISO-8859-6",   "DOS-720",     "windows-1256", "ISO-8859-4",   "ISO-8859-13",    "IBM775",
        "windows-1257", "ISO-8859-14", "ISO-8859-5",   "KOI8-R",       "KOI8-U",         "x-mac-cyrillic",
        "IBM855",       "cp866",       "windows-1251", "IBM852",       "windows-1250",   "Big5",
        "GB2312",       "ISO-8859-2",  "ISO-8859-7",   "IBM737",       "IBM869",         "windows-1253",
        "ISO-8859-8",   "DOS-862",     "windows-1255", "Shift_JIS",    "KS_C_5601-1987", "EUC-KR",
        "IBM861",       "IBM865",      "windows-874",  "ISO-8859-3",   "ISO-8859-9",     "IBM857",
        "windows-1254", "ISO-8859-1",  "ISO-8859-15",  "IBM850",       "IBM858",         "IBM860",
        "IBM863",       "IBM437",      "windows-1252", "windows-1258", "UTF-8",          "UTF-7",
        "UTF-16LE",     "UTF-16BE",    "UTF-32LE",     "UTF-32BE",     "EUC-JP"};

    const char* const kOtherNames[] = {"macintosh", "CP1250",   "US-ASCII",   "latin1",       "utf-8",
                                       "utf-16le",  "utf-16be", "iso-8859-1", "windows-1251", "koi8-r",
                                       "gb2312",    "big5",     "shift_jis",  "euc-jp",       "Johab",
                                       "CP1361",    "CP42",     "CP10004",    "CP20866"};

    // Code page numbers of the code-page-to-charset tables, the RTF character set
    // table and the language tables, and the Windows sets around them.
    const int kCodePages[] = {28596, 720,   1256,  28594, 28603, 775,   1257,  28604, 28595, 20866, 21866, 10007, 855,
                              866,   1251,  852,   1250,  950,   936,   28592, 28597, 737,   869,   1253,  28598, 862,
                              1255,  932,   949,   51949, 861,   865,   874,   28593, 28599, 857,   1254,  28591, 28605,
                              850,   858,   860,   863,   437,   1252,  1258,  65001, 65000, 1200,  1201,  12000, 12001,
                              10000, 10001, 10002, 10003, 10004, 10005, 10006, 10008, 10010, 10017, 10021, 10029, 10079,
                              10081, 10082, 20127, 50220, 50221, 50222, 51932, 54936, 1361,  864,   1,     2,     42};

    // Plain ASCII text survives a round trip through every set that carries it.
    TEST(CharfluxCodePageTable, EveryNameAndNumberCallersUseResolves)
    {
        const CCharflux converter;
        const std::wstring sample = L"Az09 -,;";
        std::vector<std::string> names(std::begin(kEncodingTableNames), std::end(kEncodingTableNames));
        ASSERT_EQ(names.size(), 53u);
        names.insert(names.end(), std::begin(kOtherNames), std::end(kOtherNames));
        for (const std::string& name : names)
        {
            SCOPED_TRACE(name);
            EXPECT_TRUE(CCharflux::IsSupported(name));
            const std::string bytes = converter.fromUnicode(sample, name);
            EXPECT_FALSE(bytes.empty());
            if (name != "CP42")
            {
                EXPECT_EQ(converter.toUnicode(bytes, name), sample);
            }
        }
        for (int codePage : kCodePages)
        {
            SCOPED_TRACE(codePage);
            EXPECT_TRUE(CCharflux::IsSupported(codePage));
            const std::string bytes = converter.fromUnicode(sample, codePage);
            if (codePage != 42)
            {
                EXPECT_EQ(converter.toUnicode(bytes, codePage), sample);
            }
            // Callers that build "CP" names from numbers reach the same set.
            const std::string cpName = "CP" + std::to_string(codePage);
            EXPECT_EQ(converter.fromUnicode(sample, cpName), bytes);
        }
    }

    // Every single-byte set of the table that extends ASCII keeps bytes 0x00-0x7F
    // as they are, both ways.
    TEST(CharfluxCodePageTable, AsciiCompatibleSetsKeepTheLowHalf)
    {
        const CCharflux converter;
        std::string low;
        std::wstring lowText;
        for (int b = 0; b < 0x80; ++b)
        {
            low += static_cast<char>(b);
            lowText += static_cast<wchar_t>(b);
        }
        const int codePages[] = {874,   1250,  1251,  1252,  1253,  1254,  1255,  1256,  1257,  1258,  437,   720,
                                 737,   775,   850,   852,   855,   857,   858,   860,   861,   862,   863,   864,
                                 865,   866,   869,   932,   936,   949,   950,   1361,  51932, 51949, 54936, 65001,
                                 20866, 21866, 28591, 28592, 28595, 28599, 28605, 28606, 10000, 10001, 10002, 10003,
                                 10006, 10007, 10008, 10010, 10017, 10021, 10029, 10079, 10081, 10082, 20127, 1};
        for (int codePage : codePages)
        {
            SCOPED_TRACE(codePage);
            EXPECT_EQ(Codes(converter.toUnicode(low, codePage)), Codes(lowText));
            EXPECT_EQ(Hex(converter.fromUnicode(lowText, codePage)), Hex(low));
        }
    }
}  // namespace
