// The code page table: Windows code page numbers and character set names, and
// the conversion engine behind each. ICU serves almost everything; glibc iconv
// serves Johab, Mac Ukrainian and ISO-8859-16; a few Mac single-byte sets that
// neither has come from the built-in tables below.
#include "platform/charflux/CodePages.h"

#include <charconv>

namespace NSCharflux
{
    namespace
    {
        constexpr uint32_t W(uint32_t codePoint) { return codePoint | kOneWay; }

        // Bytes 0x80-0xFF of code page 10004.
        constexpr uint32_t kMacArabic[128] = {
            0x00C4, 0x00A0, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x06BA, 0x00AB,
            0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x2026, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00BB, 0x00F4,
            0x00F6, 0x00F7, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x066A, 0x0026,
            0x0027, 0x0028, 0x0029, 0x002A, 0x002B, 0x060C, 0x002D, 0x002E, 0x002F, 0x0660, 0x0661, 0x0662, 0x0663,
            0x0664, 0x0665, 0x0666, 0x0667, 0x0668, 0x0669, 0x003A, 0x061B, 0x003C, 0x003D, 0x003E, 0x061F, 0x274A,
            0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627, 0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D,
            0x062E, 0x062F, 0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x0637, 0x0638, 0x0639, 0x063A,
            0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0640, 0x0641, 0x0642, 0x0643, 0x0644, 0x0645, 0x0646, 0x0647,
            0x0648, 0x0649, 0x064A, 0x064B, 0x064C, 0x064D, 0x064E, 0x064F, 0x0650, 0x0651, 0x0652, 0x067E, 0x0679,
            0x0686, 0x06D5, 0x06A4, 0x06AF, 0x0688, 0x0691, 0x007B, 0x007C, 0x007D, 0x0698, 0x06D2,
        };

        // Bytes 0x80-0xFF of code page 10005.
        constexpr uint32_t kMacHebrew[128] = {
            0x00C4, W(0x05F2), 0x00C7, 0x00C9, 0x00D1,    0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4,    0x00E3,
            0x00E5, 0x00E7,    0x00E9, 0x00E8, 0x00EA,    0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1,    0x00F3,
            0x00F2, 0x00F4,    0x00F6, 0x00F5, 0x00FA,    0x00F9, 0x00FB, 0x00FC, 0x0020, 0x0021, 0x0022,    0x0023,
            0x0024, 0x0025,    0x20AA, 0x0027, 0x0029,    0x0028, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E,    0x002F,
            0x0030, 0x0031,    0x0032, 0x0033, 0x0034,    0x0035, 0x0036, 0x0037, 0x0038, 0x0039, 0x003A,    0x003B,
            0x003C, 0x003D,    0x003E, 0x003F, W(0x05DC), 0x201E, 0xFFFD, 0xFFFD, 0xFFFD, 0xFFFD, 0x05BC,    0xFB4B,
            0xFB35, 0x2026,    0x00A0, 0x05B8, 0x05B7,    0x05B5, 0x05B6, 0x05B4, 0x2013, 0x2014, 0x201C,    0x201D,
            0x2018, 0x2019,    0xFB2A, 0xFB2B, 0x05BF,    0x05B0, 0x05B2, 0x05B1, 0x05BB, 0x05B9, W(0x05B8), 0x05B3,
            0x05D0, 0x05D1,    0x05D2, 0x05D3, 0x05D4,    0x05D5, 0x05D6, 0x05D7, 0x05D8, 0x05D9, 0x05DA,    0x05DB,
            0x05DC, 0x05DD,    0x05DE, 0x05DF, 0x05E0,    0x05E1, 0x05E2, 0x05E3, 0x05E4, 0x05E5, 0x05E6,    0x05E7,
            0x05E8, 0x05E9,    0x05EA, 0x007D, 0x005D,    0x007B, 0x005B, 0x007C,
        };

        // Bytes 0x80-0xFF of code page 10010.
        constexpr uint32_t kMacRomanian[128] = {
            0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
            0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
            0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
            0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x0102, 0x0218, 0x221E, 0x00B1, 0x2264, 0x2265,
            0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x0103, 0x0219, 0x00BF,
            0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
            0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
            0x20AC, 0x2039, 0x203A, 0x021A, 0x021B, 0x2021, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
            0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xFFFD, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
            0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
        };

        // Bytes 0x80-0xFF of code page 10021.
        constexpr uint32_t kMacThai[128] = {
            0x00AB,    0x00BB,    0x2026,    W(0x0E48), W(0x0E49), W(0x0E4A), W(0x0E4B), W(0x0E4C), W(0x0E48),
            W(0x0E49), W(0x0E4A), W(0x0E4B), W(0x0E4C), 0x201C,    0x201D,    W(0x0E4D), 0xFFFD,    0x2022,
            W(0x0E31), W(0x0E47), W(0x0E34), W(0x0E35), W(0x0E36), W(0x0E37), W(0x0E48), W(0x0E49), W(0x0E4A),
            W(0x0E4B), W(0x0E4C), 0x2018,    0x2019,    0xFFFD,    0x00A0,    0x0E01,    0x0E02,    0x0E03,
            0x0E04,    0x0E05,    0x0E06,    0x0E07,    0x0E08,    0x0E09,    0x0E0A,    0x0E0B,    0x0E0C,
            0x0E0D,    0x0E0E,    0x0E0F,    0x0E10,    0x0E11,    0x0E12,    0x0E13,    0x0E14,    0x0E15,
            0x0E16,    0x0E17,    0x0E18,    0x0E19,    0x0E1A,    0x0E1B,    0x0E1C,    0x0E1D,    0x0E1E,
            0x0E1F,    0x0E20,    0x0E21,    0x0E22,    0x0E23,    0x0E24,    0x0E25,    0x0E26,    0x0E27,
            0x0E28,    0x0E29,    0x0E2A,    0x0E2B,    0x0E2C,    0x0E2D,    0x0E2E,    0x0E2F,    0x0E30,
            0x0E31,    0x0E32,    0x0E33,    0x0E34,    0x0E35,    0x0E36,    0x0E37,    0x0E38,    0x0E39,
            0x0E3A,    0x2060,    0x200B,    0x2013,    0x2014,    0x0E3F,    0x0E40,    0x0E41,    0x0E42,
            0x0E43,    0x0E44,    0x0E45,    0x0E46,    0x0E47,    0x0E48,    0x0E49,    0x0E4A,    0x0E4B,
            0x0E4C,    0x0E4D,    0x2122,    0x0E4F,    0x0E50,    0x0E51,    0x0E52,    0x0E53,    0x0E54,
            0x0E55,    0x0E56,    0x0E57,    0x0E58,    0x0E59,    0x00AE,    0x00A9,    0xFFFD,    0xFFFD,
            0xFFFD,    0xFFFD,
        };

        // Bytes 0x80-0xFF of code page 10079.
        constexpr uint32_t kMacIcelandic[128] = {
            0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
            0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
            0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x00DD, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
            0x00DF, 0x00AE, 0x00A9, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x00C6, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
            0x00A5, 0x00B5, 0x2202, 0x2211, 0x220F, 0x03C0, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x00E6, 0x00F8, 0x00BF,
            0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x2206, 0x00AB, 0x00BB, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
            0x0152, 0x0153, 0x2013, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0x00FF, 0x0178, 0x2044,
            0x20AC, 0x00D0, 0x00F0, 0x00DE, 0x00FE, 0x00FD, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x00CA, 0x00C1,
            0x00CB, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0xFFFD, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
            0x0131, 0x02C6, 0x02DC, 0x00AF, 0x02D8, 0x02D9, 0x02DA, 0x00B8, 0x02DD, 0x02DB, 0x02C7,
        };

        // Bytes 0x80-0xFF of code page 10082.
        constexpr uint32_t kMacCroatian[128] = {
            0x00C4, 0x00C5, 0x00C7, 0x00C9, 0x00D1, 0x00D6, 0x00DC, 0x00E1, 0x00E0, 0x00E2, 0x00E4, 0x00E3, 0x00E5,
            0x00E7, 0x00E9, 0x00E8, 0x00EA, 0x00EB, 0x00ED, 0x00EC, 0x00EE, 0x00EF, 0x00F1, 0x00F3, 0x00F2, 0x00F4,
            0x00F6, 0x00F5, 0x00FA, 0x00F9, 0x00FB, 0x00FC, 0x2020, 0x00B0, 0x00A2, 0x00A3, 0x00A7, 0x2022, 0x00B6,
            0x00DF, 0x00AE, 0x0160, 0x2122, 0x00B4, 0x00A8, 0x2260, 0x017D, 0x00D8, 0x221E, 0x00B1, 0x2264, 0x2265,
            0x2206, 0x00B5, 0x2202, 0x2211, 0x220F, 0x0161, 0x222B, 0x00AA, 0x00BA, 0x03A9, 0x017E, 0x00F8, 0x00BF,
            0x00A1, 0x00AC, 0x221A, 0x0192, 0x2248, 0x0106, 0x00AB, 0x010C, 0x2026, 0x00A0, 0x00C0, 0x00C3, 0x00D5,
            0x0152, 0x0153, 0x0110, 0x2014, 0x201C, 0x201D, 0x2018, 0x2019, 0x00F7, 0x25CA, 0xFFFD, 0x00A9, 0x2044,
            0x20AC, 0x2039, 0x203A, 0x00C6, 0x00BB, 0x2013, 0x00B7, 0x201A, 0x201E, 0x2030, 0x00C2, 0x0107, 0x00C1,
            0x010D, 0x00C8, 0x00CD, 0x00CE, 0x00CF, 0x00CC, 0x00D3, 0x00D4, 0x0111, 0x00D2, 0x00DA, 0x00DB, 0x00D9,
            0x0131, 0x02C6, 0x02DC, 0x00AF, 0x03C0, 0x00CB, 0x02DA, 0x00B8, 0x00CA, 0x00E6, 0x02C7,
        };

        constexpr uint8_t S = kSwapsControls;
        constexpr uint8_t U = kUnicode;

        // The Mac sets 10001, 10002, 10003 and 10008 have no table of their own here:
        // they are served by the closest available set (Shift_JIS, Big5, EUC-KR and
        // EUC-CN), of which the Mac sets are extensions.
        constexpr CodePageRow kRows[] = {
            // Unicode
            {1200, "UTF-16LE", Engine::Icu, "UTF-16LE", nullptr, U},
            {1201, "UTF-16BE|unicodeFFFE", Engine::Icu, "UTF-16BE", nullptr, U},
            {12000, "UTF-32LE", Engine::Icu, "UTF-32LE", nullptr, U},
            {12001, "UTF-32BE", Engine::Icu, "UTF-32BE", nullptr, U},
            {65000, "UTF-7", Engine::Icu, "UTF-7", nullptr, U},
            {65001, "UTF-8", Engine::Icu, "UTF-8", nullptr, U},
            // Windows ANSI
            {874, "windows-874", Engine::Icu, "windows-874-2000", nullptr, 0},
            {1250, "windows-1250", Engine::Icu, "windows-1250", nullptr, 0},
            {1251, "windows-1251", Engine::Icu, "windows-1251", nullptr, 0},
            {1252, "windows-1252", Engine::Icu, "windows-1252", nullptr, 0},
            {1253, "windows-1253", Engine::Icu, "windows-1253", nullptr, 0},
            {1254, "windows-1254", Engine::Icu, "windows-1254", nullptr, 0},
            {1255, "windows-1255", Engine::Icu, "windows-1255", nullptr, 0},
            {1256, "windows-1256", Engine::Icu, "windows-1256", nullptr, 0},
            {1257, "windows-1257", Engine::Icu, "windows-1257", nullptr, 0},
            {1258, "windows-1258", Engine::Icu, "windows-1258", nullptr, 0},
            // East Asian
            {932, "Shift_JIS|windows-932|windows-31j|x-sjis|sjis|ms_kanji|csShiftJIS", Engine::Icu, "ibm-943_P15A-2003",
             nullptr, S},
            {936, "GB2312|GBK|windows-936|x-gbk|csGB2312|GB2312-80|csGB231280", Engine::Icu, "windows-936-2000",
             nullptr, 0},
            {949, "KS_C_5601-1987|windows-949|ks_c_5601|ks_c_5601-1989|KSC5601|KSC_5601|csKSC56011987|korean",
             Engine::Icu, "windows-949-2000", nullptr, 0},
            {950, "Big5|windows-950|x-x-big5|csBig5", Engine::Icu, "windows-950-2000", nullptr, 0},
            {1361, "Johab|x-Johab", Engine::Iconv, "JOHAB", nullptr, kBackslashNotWon},
            {20932, "x-cp20932", Engine::Icu, "euc-jp-2007", nullptr, 0},
            {20936, "x-cp20936", Engine::Icu, "ibm-1383_P110-1999", nullptr, 0},
            {51932, "EUC-JP|x-euc-jp|x-euc|csEUCPkdFmtJapanese", Engine::Icu, "euc-jp-2007", nullptr, 0},
            {51936, "EUC-CN|x-euc-cn", Engine::Icu, "ibm-1383_P110-1999", nullptr, 0},
            {51949, "EUC-KR|csEUCKR", Engine::Icu, "ibm-970_P110_P110-2006_U2", nullptr, 0},
            {54936, "GB18030", Engine::Icu, "gb18030", nullptr, 0},
            {50220, "ISO-2022-JP", Engine::Icu, "ISO-2022-JP", nullptr, 0},
            {50221, "csISO2022JP", Engine::Icu, "ISO-2022-JP", nullptr, 0},
            {50222, "", Engine::Icu, "ISO_2022,locale=ja,version=3", nullptr, 0},
            {50225, "ISO-2022-KR|csISO2022KR", Engine::Icu, "ISO-2022-KR", nullptr, S},
            {50227, "x-cp50227|ISO-2022-CN", Engine::Icu, "ISO-2022-CN", nullptr, 0},
            {52936, "HZ-GB-2312", Engine::Icu, "HZ", nullptr, 0},
            // ISO and other standard sets
            {20127, "US-ASCII|ascii|us", Engine::Icu, "US-ASCII", nullptr, 0},
            {20866, "KOI8-R|koi8|csKOI8R", Engine::Icu, "KOI8-R", nullptr, 0},
            {21866, "KOI8-U|koi8-ru", Engine::Icu, "KOI8-U", nullptr, 0},
            {28591, "ISO-8859-1|latin1|l1|iso_8859-1|iso8859-1|csISOLatin1", Engine::Icu, "ISO-8859-1", nullptr, 0},
            {28592, "ISO-8859-2|latin2|l2|iso_8859-2|iso8859-2|csISOLatin2", Engine::Icu, "ibm-912_P100-1995", nullptr,
             0},
            {28593, "ISO-8859-3|latin3|l3|iso_8859-3|iso8859-3|csISOLatin3", Engine::Icu, "ibm-913_P100-2000", nullptr,
             0},
            {28594, "ISO-8859-4|latin4|l4|iso_8859-4|iso8859-4|csISOLatin4", Engine::Icu, "ibm-914_P100-1995", nullptr,
             0},
            {28595, "ISO-8859-5|cyrillic|iso_8859-5|iso8859-5|csISOLatinCyrillic", Engine::Icu, "ibm-915_P100-1995",
             nullptr, 0},
            {28596, "ISO-8859-6|arabic|iso_8859-6|iso8859-6|csISOLatinArabic|ASMO-708", Engine::Icu,
             "ibm-1089_P100-1995", nullptr, 0},
            {28597, "ISO-8859-7|greek|iso_8859-7|iso8859-7|csISOLatinGreek", Engine::Icu, "ibm-9005_X110-2007", nullptr,
             0},
            {28598, "ISO-8859-8|hebrew|iso_8859-8|iso8859-8|csISOLatinHebrew|ISO-8859-8-I", Engine::Icu,
             "ibm-5012_P100-1999", nullptr, 0},
            {28599, "ISO-8859-9|latin5|l5|iso_8859-9|iso8859-9|csISOLatin5", Engine::Icu, "ibm-920_P100-1995", nullptr,
             0},
            {28603, "ISO-8859-13|iso8859-13", Engine::Icu, "ibm-921_P100-1995", nullptr, 0},
            {28604, "ISO-8859-14|iso8859-14|latin8", Engine::Icu, "iso-8859_14-1998", nullptr, 0},
            {28605, "ISO-8859-15|iso8859-15|latin9|latin-9", Engine::Icu, "ibm-923_P100-1998", nullptr, 0},
            {28606, "ISO-8859-16|iso8859-16|latin10", Engine::Iconv, "ISO-8859-16", nullptr, 0},
            {38598, "", Engine::Icu, "ibm-5012_P100-1999", nullptr, 0},
            // DOS (OEM)
            {437, "IBM437|csPC8CodePage437", Engine::Icu, "ibm-437_P100-1995", nullptr, S},
            {720, "DOS-720", Engine::Icu, "ibm-720_P100-1997", nullptr, S},
            {737, "IBM737|ibm737", Engine::Icu, "ibm-737_P100-1997", nullptr, S},
            {775, "IBM775|ibm775", Engine::Icu, "ibm-775_P100-1996", nullptr, S},
            {850, "IBM850|ibm850", Engine::Icu, "ibm-850_P100-1995", nullptr, S},
            {852, "IBM852|ibm852", Engine::Icu, "ibm-852_P100-1995", nullptr, S},
            {855, "IBM855", Engine::Icu, "ibm-855_P100-1995", nullptr, S},
            {857, "IBM857|ibm857", Engine::Icu, "ibm-857_P100-1995", nullptr, S},
            {858, "IBM858|IBM00858", Engine::Icu, "ibm-858_P100-1997", nullptr, S},
            {860, "IBM860", Engine::Icu, "ibm-860_P100-1995", nullptr, S},
            {861, "IBM861|ibm861", Engine::Icu, "ibm-861_P100-1995", nullptr, S},
            {862, "DOS-862", Engine::Icu, "ibm-862_P100-1995", nullptr, S},
            {863, "IBM863", Engine::Icu, "ibm-863_P100-1995", nullptr, S},
            {864, "IBM864", Engine::Icu, "ibm-864_X110-1999", nullptr, S},
            {865, "IBM865", Engine::Icu, "ibm-865_P100-1995", nullptr, S},
            {866, "cp866|IBM866|ibm866", Engine::Icu, "ibm-866_P100-1995", nullptr, S},
            {869, "IBM869|ibm869", Engine::Icu, "ibm-869_P100-1995", nullptr, S},
            // Macintosh
            {10000, "macintosh|x-mac-roman|mac|csMacintosh", Engine::Icu, "macos-0_2-10.2", nullptr, 0},
            {10001, "x-mac-japanese", Engine::Icu, "ibm-943_P15A-2003", nullptr, S},
            {10002, "x-mac-chinesetrad", Engine::Icu, "windows-950-2000", nullptr, 0},
            {10003, "x-mac-korean", Engine::Icu, "ibm-970_P110_P110-2006_U2", nullptr, 0},
            {10004, "x-mac-arabic", Engine::Table, "", kMacArabic, 0},
            {10005, "x-mac-hebrew", Engine::Table, "", kMacHebrew, 0},
            {10006, "x-mac-greek", Engine::Icu, "macos-6_2-10.4", nullptr, 0},
            {10007, "x-mac-cyrillic", Engine::Icu, "macos-7_3-10.2", nullptr, 0},
            {10008, "x-mac-chinesesimp", Engine::Icu, "ibm-1383_P110-1999", nullptr, 0},
            {10010, "x-mac-romanian", Engine::Table, "", kMacRomanian, 0},
            {10017, "x-mac-ukrainian", Engine::Iconv, "MAC-UK", nullptr, 0},
            {10021, "x-mac-thai", Engine::Table, "", kMacThai, 0},
            {10029, "x-mac-ce", Engine::Icu, "macos-29-10.2", nullptr, 0},
            {10079, "x-mac-icelandic", Engine::Table, "", kMacIcelandic, 0},
            {10081, "x-mac-turkish", Engine::Icu, "macos-35-10.2", nullptr, 0},
            {10082, "x-mac-croatian", Engine::Table, "", kMacCroatian, 0},
            // EBCDIC
            {37, "IBM037|ebcdic-cp-us", Engine::Icu, "ibm-37_P100-1995", nullptr, 0},
            {500, "IBM500", Engine::Icu, "ibm-500_P100-1995", nullptr, 0},
            {870, "IBM870", Engine::Icu, "ibm-870_P100-1995", nullptr, 0},
            {875, "cp875", Engine::Icu, "ibm-875_P100-1995", nullptr, 0},
            {1026, "IBM1026", Engine::Icu, "ibm-1026_P100-1995", nullptr, 0},
            {1047, "IBM01047", Engine::Icu, "ibm-1047_P100-1995", nullptr, 0},
            {1140, "IBM01140", Engine::Icu, "ibm-1140_P100-1997", nullptr, 0},
            {1141, "IBM01141", Engine::Icu, "ibm-1141_P100-1997", nullptr, 0},
            {1142, "IBM01142", Engine::Icu, "ibm-1142_P100-1997", nullptr, 0},
            {1143, "IBM01143", Engine::Icu, "ibm-1143_P100-1997", nullptr, 0},
            {1144, "IBM01144", Engine::Icu, "ibm-1144_P100-1997", nullptr, 0},
            {1145, "IBM01145", Engine::Icu, "ibm-1145_P100-1997", nullptr, 0},
            {1146, "IBM01146", Engine::Icu, "ibm-1146_P100-1997", nullptr, 0},
            {1147, "IBM01147", Engine::Icu, "ibm-1147_P100-1997", nullptr, 0},
            {1148, "IBM01148", Engine::Icu, "ibm-1148_P100-1997", nullptr, 0},
            {1149, "IBM01149", Engine::Icu, "ibm-1149_P100-1997", nullptr, 0},
            {20273, "IBM273", Engine::Icu, "ibm-273_P100-1995", nullptr, 0},
            {20277, "IBM277", Engine::Icu, "ibm-277_P100-1995", nullptr, 0},
            {20278, "IBM278", Engine::Icu, "ibm-278_P100-1995", nullptr, 0},
            {20280, "IBM280", Engine::Icu, "ibm-280_P100-1995", nullptr, 0},
            {20284, "IBM284", Engine::Icu, "ibm-284_P100-1995", nullptr, 0},
            {20285, "IBM285", Engine::Icu, "ibm-285_P100-1995", nullptr, 0},
            {20290, "IBM290", Engine::Icu, "ibm-290_P100-1995", nullptr, 0},
            {20297, "IBM297", Engine::Icu, "ibm-297_P100-1995", nullptr, 0},
            {20420, "IBM420", Engine::Icu, "ibm-420_X120-1999", nullptr, 0},
            {20424, "IBM424", Engine::Icu, "ibm-424_P100-1995", nullptr, 0},
            {20838, "IBM-Thai", Engine::Icu, "ibm-838_P100-1995", nullptr, 0},
            {20871, "IBM871", Engine::Icu, "ibm-871_P100-1995", nullptr, 0},
            {21025, "cp1025", Engine::Icu, "ibm-1025_P100-1995", nullptr, 0},
            // ISCII
            {57002, "x-iscii-de", Engine::Icu, "ISCII,version=0", nullptr, 0},
            {57003, "x-iscii-be", Engine::Icu, "ISCII,version=1", nullptr, 0},
            {57004, "x-iscii-ta", Engine::Icu, "ISCII,version=5", nullptr, 0},
            {57005, "x-iscii-te", Engine::Icu, "ISCII,version=6", nullptr, 0},
            {57006, "x-iscii-as", Engine::Icu, "ISCII,version=1", nullptr, 0},
            {57007, "x-iscii-or", Engine::Icu, "ISCII,version=4", nullptr, 0},
            {57008, "x-iscii-ka", Engine::Icu, "ISCII,version=7", nullptr, 0},
            {57009, "x-iscii-ma", Engine::Icu, "ISCII,version=8", nullptr, 0},
            {57010, "x-iscii-gu", Engine::Icu, "ISCII,version=3", nullptr, 0},
            {57011, "x-iscii-pa", Engine::Icu, "ISCII,version=2", nullptr, 0},
            // Windows' system code page aliases: OEM (1) and Macintosh (2) as on a
            // Western system; the symbol code page (42) of symbol fonts.
            {1, "", Engine::Icu, "ibm-437_P100-1995", nullptr, S},
            {2, "", Engine::Icu, "macos-0_2-10.2", nullptr, 0},
            {42, "", Engine::Symbol, "", nullptr, 0},
        };

        bool EqualsNoCase(std::string_view a, std::string_view b)
        {
            if (a.size() != b.size()) return false;
            for (size_t i = 0; i < a.size(); ++i)
            {
                char x = a[i], y = b[i];
                if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
                if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
                if (x != y) return false;
            }
            return true;
        }

        bool HasNamePrefix(std::string_view name, std::string_view prefix)
        {
            return name.size() > prefix.size() && EqualsNoCase(name.substr(0, prefix.size()), prefix);
        }

        // "CP1250", "windows-1250", "x-cp1250", "IBM437", "ms936" -> the number; -1 otherwise.
        int NumberFromName(std::string_view name)
        {
            constexpr std::string_view kPrefixes[] = {"windows-", "x-cp", "cp", "ibm", "ms"};
            for (std::string_view prefix : kPrefixes)
            {
                if (!HasNamePrefix(name, prefix)) continue;
                const std::string_view digits = name.substr(prefix.size());
                if (digits.empty() || digits.size() > 6 || digits[0] < '0' || digits[0] > '9') return -1;
                int value = 0;
                const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
                if (ec != std::errc() || end != digits.data() + digits.size()) return -1;
                return value;
            }
            return -1;
        }
    }  // namespace

    const CodePageRow* FindCodePage(int codePage)
    {
        for (const CodePageRow& row : kRows)
            if (row.codePage == codePage) return &row;
        return nullptr;
    }

    const CodePageRow* FindCharset(std::string_view name)
    {
        if (name.empty()) return nullptr;
        // "CP1252" and its kin are the commonest names and the cheapest to match.
        const int number = NumberFromName(name);
        if (const CodePageRow* row = number > 0 ? FindCodePage(number) : nullptr) return row;
        for (const CodePageRow& row : kRows)
        {
            std::string_view names = row.names;
            while (!names.empty())
            {
                const size_t bar = names.find('|');
                const std::string_view one = names.substr(0, bar);
                if (EqualsNoCase(one, name)) return &row;
                names = bar == std::string_view::npos ? std::string_view() : names.substr(bar + 1);
            }
        }
        return nullptr;
    }

    const CodePageRow* CodePageRows(size_t& count)
    {
        count = std::size(kRows);
        return kRows;
    }
}  // namespace NSCharflux
