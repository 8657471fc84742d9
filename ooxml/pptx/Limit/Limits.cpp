#include "ooxml/pptx/Limit/Limits.h"

#include "ooxml/simpletypes/SimpleTypes_SharedColors.h"

namespace PPTX::Limit
{
    namespace Detail
    {
        namespace
        {
            constexpr ECodes Both = ECodes::Both;
            constexpr ECodes WriteOnly = ECodes::WriteOnly;
            constexpr ECodes None = ECodes::None;
            constexpr EOutOfRange Keep = EOutOfRange::Keep;
            constexpr EOutOfRange Fallback = EOutOfRange::Fallback;
            constexpr ECheck Checked = ECheck::Checked;
            constexpr ECheck Unchecked = ECheck::Unchecked;

#define TX_LIMIT(Name, Default, Codes, Unknown, OutOfRange, FallbackWord, Check, ...)                                  \
    constexpr std::wstring_view k##Name##Words[] = {__VA_ARGS__};
#include "ooxml/pptx/Limit/Limits.def"
#undef TX_LIMIT
        }

#define TX_LIMIT(Name, Default, Codes, Unknown, OutOfRange, FallbackWord, Check, ...)                                  \
    const LimitSpec k##Name = {k##Name##Words, sizeof(k##Name##Words) / sizeof(k##Name##Words[0]),                     \
                               Default,        Codes,                                                                  \
                               Unknown,        OutOfRange,                                                             \
                               FallbackWord,   Check};
#include "ooxml/pptx/Limit/Limits.def"
#undef TX_LIMIT

        int FindWord(const LimitSpec& spec, std::wstring_view word) noexcept
        {
            for (size_t i = 0; i < spec.count; ++i)
                if (spec.words[i] == word) return static_cast<int>(i);
            return -1;
        }

        void SetFromString(const LimitSpec& spec, std::wstring& value, const std::wstring& text)
        {
            if (spec.check == ECheck::Unchecked || FindWord(spec, text) >= 0) value = text;
        }

        unsigned char GetByteCode(const LimitSpec& spec, const std::wstring& value) noexcept
        {
            if (spec.codes == ECodes::None) return 0;
            const int found = FindWord(spec, value);
            return found >= 0 ? static_cast<unsigned char>(found) : spec.unknownCode;
        }

        void SetFromByteCode(const LimitSpec& spec, std::wstring& value, unsigned char code)
        {
            if (spec.codes != ECodes::Both) return;
            if (code < spec.count)
                value = spec.words[code];
            else if (spec.outOfRange == EOutOfRange::Fallback)
                value = spec.fallbackWord;
        }
    }

    void PrstClrVal::SetFromString(const std::wstring& text)
    {
        int found = 0;
        if (SimpleTypes::Detail::PresetColorFind(text, found)) m_strValue = text;
    }

    namespace
    {
        // The twelve theme colours a colour map assigns, then the long forms
        // of the word-processing settings with the short form they stand for.
        constexpr std::wstring_view kThemeColors[] = {L"accent1",  L"accent2", L"accent3", L"accent4",
                                                      L"accent5",  L"accent6", L"dk1",     L"dk2",
                                                      L"folHlink", L"hlink",   L"lt1",     L"lt2"};
        struct LongForm
        {
            std::wstring_view longName;
            std::wstring_view shortName;
        };
        constexpr LongForm kLongForms[] = {{L"light1", L"lt1"},      {L"light2", L"lt2"},
                                           {L"dark1", L"dk1"},       {L"dark2", L"dk2"},
                                           {L"hyperlink", L"hlink"}, {L"followedHyperlink", L"folHlink"}};
    }

    void ColorSchemeIndex::SetFromString(const std::wstring& text)
    {
        for (std::wstring_view name : kThemeColors)
            if (name == text)
            {
                m_strValue = text;
                return;
            }
        for (const LongForm& form : kLongForms)
            if (form.longName == text)
            {
                m_strValue = form.shortName;
                return;
            }
    }

    unsigned char ColorSchemeIndex::GetByteCode() const { return SchemeColorNumber(m_strValue); }

    std::wstring_view SchemeColorName(unsigned int number) noexcept
    {
        const Detail::LimitSpec& spec = Detail::kSchemeClrVal;
        return number < spec.count ? spec.words[number] : spec.words[0];
    }

    unsigned char SchemeColorNumber(std::wstring_view name) noexcept
    {
        const int found = Detail::FindWord(Detail::kSchemeClrVal, name);
        return found >= 0 ? static_cast<unsigned char>(found) : 0;
    }
}
