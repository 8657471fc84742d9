#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"

#include "ooxml/common/ColorTables.h"
#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    namespace
    {
        struct PresetColor
        {
            std::wstring_view name;
            unsigned int rgb;
        };
#define ST_PRESET_ROW(id, value, name, lower, r, g, b)                                                                 \
    PresetColor{name, (unsigned(r) << 16) | (unsigned(g) << 8) | unsigned(b)},
        constexpr PresetColor kPresetColors[] = {ST_LIST_PRESET_COLORS(ST_PRESET_ROW)};
#undef ST_PRESET_ROW
#define ST_PRESET_EXACT(id, value, name, lower, r, g, b) ::SimpleTypes::KeywordEntry{name, value},
#define ST_PRESET_LOWER(id, value, name, lower, r, g, b) ::SimpleTypes::KeywordEntry{lower, value},
        constexpr auto kPresetExact =
            Tables::SortedByText(std::to_array<KeywordEntry>({ST_LIST_PRESET_COLORS(ST_PRESET_EXACT)}));
        constexpr auto kPresetLower =
            Tables::SortedByText(std::to_array<KeywordEntry>({ST_LIST_PRESET_COLORS(ST_PRESET_LOWER)}));
#undef ST_PRESET_EXACT
#undef ST_PRESET_LOWER
        static_assert(Tables::Unambiguous(kPresetExact) && Tables::Unambiguous(kPresetLower));
        static_assert(std::size(kPresetColors) == 190);

        bool FindSorted(const KeywordEntry* first, const KeywordEntry* last, std::wstring_view text, int& value)
        {
            const KeywordEntry* it = std::lower_bound(
                first, last, text, [](const KeywordEntry& e, std::wstring_view t) { return e.text < t; });
            if (it != last && it->text == text)
            {
                value = it->value;
                return true;
            }
            return false;
        }
    }

    namespace Detail
    {
        bool PresetColorFind(std::wstring_view name, int& value)
        {
            return FindSorted(kPresetExact.data(), kPresetExact.data() + kPresetExact.size(), name, value);
        }

        bool PresetColorFindAnyCase(std::wstring_view name, int& value)
        {
            // No preset name is longer than 32 characters: fold on the stack.
            wchar_t folded[32];
            if (name.empty() || name.size() > std::size(folded)) return false;
            for (std::size_t i = 0; i < name.size(); ++i)
            {
                const wchar_t c = name[i];
                folded[i] = (c >= L'A' && c <= L'Z') ? wchar_t(c - L'A' + L'a') : c;
            }
            return FindSorted(kPresetLower.data(), kPresetLower.data() + kPresetLower.size(),
                              std::wstring_view(folded, name.size()), value);
        }

        unsigned int PresetColorRgb(int value)
        {
            return (value >= 0 && value < int(std::size(kPresetColors))) ? kPresetColors[value].rgb : 0;
        }

        std::wstring_view PresetColorName(int value)
        {
            return (value >= 0 && value < int(std::size(kPresetColors))) ? kPresetColors[value].name
                                                                         : std::wstring_view(L"black");
        }

        std::wstring HexRgb(unsigned char r, unsigned char g, unsigned char b)
        {
            static const wchar_t kDigits[] = L"0123456789abcdef";
            std::wstring out(6, L'0');
            const unsigned char c[3] = {r, g, b};
            for (int i = 0; i < 3; ++i)
            {
                out[2 * i] = kDigits[c[i] >> 4];
                out[2 * i + 1] = kDigits[c[i] & 0xF];
            }
            return out;
        }

        int ParseHexColor(std::wstring& s, std::wstring& text, unsigned char& r, unsigned char& g, unsigned char& b)
        {
            if (s == L"auto" || s == L"none") return 0;
            const std::size_t cut = s.find(L" [");
            if (cut != std::wstring::npos) s.erase(cut);
            int preset;
            if (PresetColorFindAnyCase(s, preset))
            {
                const unsigned int rgb = PresetColorRgb(preset);
                r = (unsigned char)(rgb >> 16), g = (unsigned char)(rgb >> 8), b = (unsigned char)rgb;
                return 1;
            }
            auto digit = [](wchar_t c)
            {
                const int d = Num::HexDigit(c);
                return d < 0 ? 0 : d;
            };
            if (s.size() >= 6)
            {
                text.assign(s, 0, 6);
                r = (unsigned char)(digit(text[0]) * 16 + digit(text[1]));
                g = (unsigned char)(digit(text[2]) * 16 + digit(text[3]));
                b = (unsigned char)(digit(text[4]) * 16 + digit(text[5]));
                return 1;
            }
            if (s.size() == 3)
            {
                text = s;
                r = (unsigned char)(digit(text[0]) * 17);
                g = (unsigned char)(digit(text[1]) * 17);
                b = (unsigned char)(digit(text[2]) * 17);
                return 1;
            }
            return 0;
        }

        namespace
        {
            // The named kinds of VML colours, in search order, with 0xRRGGBB.
            struct VmlNamedColor
            {
                std::wstring_view name;
                int kind;
                unsigned int rgb;
            };
            constexpr VmlNamedColor kVmlNames[] = {
                {L"aqua", 2, 0x00FFFF},    {L"black", 3, 0x000000},   {L"blue", 4, 0x0000FF},
                {L"fuchsia", 5, 0xFF00FF}, {L"gray", 6, 0x808080},    {L"green", 7, 0x008000},
                {L"lime", 8, 0x00FF00},    {L"maroon", 9, 0x800000},  {L"navy", 10, 0x000080},
                {L"olive", 11, 0x808000},  {L"purple", 12, 0x800080}, {L"red", 13, 0xFF0000},
                {L"silver", 14, 0xC0C0C0}, {L"teal", 15, 0x008080},   {L"white", 16, 0xFFFFFF},
                {L"yellow", 17, 0xFFFF00},
            };

            // Palette of the bracket form: the indexed palette 0-63, then the
            // system entries 65-91.
            constexpr unsigned int kSystem[27] = {
                // indexes 65 to 91
                0xFFFFFF, 0xCCCCCC, 0xFFFFFF, 0x6363CE, 0xDDDDDD, 0xDDDDDD, 0x888888, 0x000000, 0x000000,
                0x808080, 0xB5D5FF, 0x000000, 0xFFFFFF, 0xFFFFFF, 0x7F7F7F, 0xFBFCC5, 0x000000, 0xF7F7F7,
                0x000000, 0xFFFFFF, 0x666666, 0xC0C0C0, 0xDDDDDD, 0xC0C0C0, 0x888888, 0xFFFFFF, 0xCCCCCC,
            };

            unsigned int PaletteEntry(int n)
            {
                if (n >= 0 && n < 64) return NSCommon::Colors::PaletteRgb[n];
                if (n >= 65 && n <= 91) return kSystem[n - 65];
                return 0;
            }

            void Split(unsigned int rgb, unsigned char& r, unsigned char& g, unsigned char& b)
            {
                r = (unsigned char)(rgb >> 16), g = (unsigned char)(rgb >> 8), b = (unsigned char)rgb;
            }
        }

        void VmlColorComponents(int kind, unsigned char& r, unsigned char& g, unsigned char& b)
        {
            if (kind == 1) return;
            for (const auto& n : kVmlNames)
                if (n.kind == kind)
                {
                    Split(n.rgb, r, g, b);
                    return;
                }
            r = g = b = 0;
        }

        int ParseVmlColor(std::wstring_view s, unsigned char& r, unsigned char& g, unsigned char& b)
        {
            if (!s.empty() && s[0] == L'#')
            {
                std::wstring rest(s.substr(1));
                std::wstring text;
                unsigned char cr = 0, cg = 0, cb = 0;
                ParseHexColor(rest, text, cr, cg, cb);
                r = cr, g = cg, b = cb;
                return 1;
            }
            int kind = 0;
            for (const auto& n : kVmlNames)
                if (s.find(n.name) != std::wstring_view::npos)
                {
                    kind = n.kind;
                    break;
                }
            if (kind == 0)
            {
                const std::size_t open = s.find(L'['), close = s.find(L']');
                if (open != std::wstring_view::npos && close != std::wstring_view::npos && close > open + 1)
                {
                    Split(PaletteEntry(Num::ReadInt32(s.substr(open + 1, close - open - 1))), r, g, b);
                    kind = 1;
                }
            }
            VmlColorComponents(kind, r, g, b);
            return kind;
        }

        unsigned int HighlightRgba(int value)
        {
            static constexpr unsigned int kRgba[17] = {
                0x000000FF, 0x0000FFFF, 0x00FFFFFF, 0x00008BFF, 0x008B8BFF, 0xA9A9A9FF,
                0x006400FF, 0x800080FF, 0x8B0000FF, 0x808000FF, 0x00FF00FF, 0xD3D3D3FF,
                0xFF00FFFF, 0x00000000, 0xFF0000FF, 0xFFFFFFFF, 0xFFFF00FF,
            };
            return (value >= 0 && value < 17) ? kRgba[value] : 0;
        }
    }

// clang-format off
#define ST_HIGHLIGHT(X)                                                                                                \
    X(highlightcolorBlack, 0, L"black")                                                                                \
    X(highlightcolorBlue, 1, L"blue")                                                                                  \
    X(highlightcolorCyan, 2, L"cyan")                                                                                  \
    X(highlightcolorDarkBlue, 3, L"darkBlue")                                                                          \
    X(highlightcolorDarkCyan, 4, L"darkCyan")                                                                          \
    X(highlightcolorDarkGray, 5, L"darkGray")                                                                          \
    X(highlightcolorDarkGreen, 6, L"darkGreen")                                                                        \
    X(highlightcolorDarkMagenta, 7, L"darkMagenta")                                                                    \
    X(highlightcolorDarkRed, 8, L"darkRed")                                                                            \
    X(highlightcolorDarkYellow, 9, L"darkYellow")                                                                      \
    X(highlightcolorGreen, 10, L"green")                                                                               \
    X(highlightcolorLightGray, 11, L"lightGray")                                                                       \
    X(highlightcolorMagenta, 12, L"magenta")                                                                           \
    X(highlightcolorNone, 13, L"none")                                                                                 \
    X(highlightcolorRed, 14, L"red")                                                                                   \
    X(highlightcolorWhite, 15, L"white")                                                                               \
    X(highlightcolorYellow, 16, L"yellow")
    // clang-format on
    SIMPLETYPES_SPEC(kCHighlightColorSpec, ST_HIGHLIGHT, , 13, L"none")
}
