// Code page conversions over ICU, with glibc iconv and built-in tables for the
// few sets ICU lacks. See Charflux.h for the rules every conversion follows.
#include "platform/charflux/Charflux.h"

#include "platform/bedrock/Unicode.h"
#include "platform/charflux/CodePages.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <iconv.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace NSCharflux
{
    namespace
    {
        constexpr size_t kMaxNameLength = 64;
        // ICU takes at most 2^31 - 1 units per call; input is fed in blocks well below.
        constexpr size_t kInputBlock = size_t(1) << 20;
        constexpr wchar_t kReplacement = 0xFFFD;
        constexpr wchar_t kWonSign = 0x20A9;

        // Where a conversion goes: a row of the code page table, or, for a name the
        // table does not list, an ICU converter of that name.
        struct Target
        {
            const CodePageRow* row = nullptr;
            std::string icuName;
            bool unicode = false;  // icuName is a Unicode encoding
        };

        // Names come from documents. Only plain charset tokens reach ICU: no option
        // syntax (",version=..."), no paths, nothing overlong.
        bool IsPlainName(std::string_view name)
        {
            if (name.empty() || name.size() > kMaxNameLength) return false;
            for (char c : name)
            {
                const bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '_' || c == '.' || c == ':' || c == '+';
                if (!ok) return false;
            }
            return true;
        }

        struct UConverterCloser
        {
            void operator()(UConverter* converter) const { ucnv_close(converter); }
        };
        using ConverterPtr = std::unique_ptr<UConverter, UConverterCloser>;

        ConverterPtr OpenIcu(const std::string& name)
        {
            UErrorCode error = U_ZERO_ERROR;
            ConverterPtr converter(ucnv_open(name.c_str(), &error));
            if (U_FAILURE(error)) converter.reset();
            return converter;
        }

        // The row whose ICU converter is the one ICU opened for another of its names
        // ("ibm-866", "csIBM866" ...), so that the row's corrections apply as well.
        const CodePageRow* RowOfIcuConverter(const char* canonicalName)
        {
            size_t count = 0;
            const CodePageRow* rows = CodePageRows(count);
            for (size_t i = 0; i < count; ++i)
            {
                if (rows[i].engine != Engine::Icu || rows[i].target.find(',') != std::string_view::npos) continue;
                UErrorCode error = U_ZERO_ERROR;
                const char* canonical = ucnv_getAlias(std::string(rows[i].target).c_str(), 0, &error);
                if (U_SUCCESS(error) && canonical && std::strcmp(canonical, canonicalName) == 0) return &rows[i];
            }
            return nullptr;
        }

        bool IsUnicodeType(UConverterType type)
        {
            switch (type)
            {
                case UCNV_UTF8:
                case UCNV_UTF16_BigEndian:
                case UCNV_UTF16_LittleEndian:
                case UCNV_UTF16:
                case UCNV_UTF32_BigEndian:
                case UCNV_UTF32_LittleEndian:
                case UCNV_UTF32:
                case UCNV_UTF7:
                case UCNV_CESU8:
                case UCNV_IMAP_MAILBOX:
                case UCNV_SCSU:
                case UCNV_BOCU1: return true;
                default: return false;
            }
        }

        bool Resolve(std::string_view name, Target& target)
        {
            if (!IsPlainName(name)) return false;
            target.row = FindCharset(name);
            if (target.row) return true;
            target.icuName.assign(name);
            ConverterPtr converter = OpenIcu(target.icuName);
            if (!converter) return false;
            UErrorCode error = U_ZERO_ERROR;
            const char* canonical = ucnv_getName(converter.get(), &error);
            if (U_SUCCESS(error) && canonical) target.row = RowOfIcuConverter(canonical);
            target.unicode = IsUnicodeType(ucnv_getType(converter.get()));
            return true;
        }

        bool Resolve(int codePage, Target& target)
        {
            target.row = FindCodePage(codePage);
            return target.row != nullptr;
        }

        // Every invalid or unassigned byte sequence decodes as one U+FFFD, whatever
        // substitution the ICU table itself would choose (some pick U+001A).
        void ToUnicodeReplacement(const void*, UConverterToUnicodeArgs* args, const char*, int32_t,
                                  UConverterCallbackReason reason, UErrorCode* error)
        {
            if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) return;
            *error = U_ZERO_ERROR;
            const UChar replacement = 0xFFFD;
            ucnv_cbToUWriteUChars(args, &replacement, 1, 0, error);
        }

        // A character the set cannot hold becomes the byte "?".
        void FromUnicodeQuestionMark(const void*, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                                     UConverterCallbackReason reason, UErrorCode* error)
        {
            if (reason != UCNV_UNASSIGNED && reason != UCNV_ILLEGAL && reason != UCNV_IRREGULAR) return;
            *error = U_ZERO_ERROR;
            ucnv_cbFromUWriteBytes(args, "?", 1, 0, error);
        }

        // ICU's IBM PC tables exchange 0x1A, 0x1C and 0x7F; Windows keeps them as
        // they are. These two maps undo the exchange on the way in and out.
        wchar_t UnswapDecoded(wchar_t c)
        {
            switch (c)
            {
                case 0x1C: return 0x1A;
                case 0x7F: return 0x1C;
                case 0x1A: return 0x7F;
                default: return c;
            }
        }

        wchar_t SwapForEncoding(wchar_t c)
        {
            switch (c)
            {
                case 0x1A: return 0x1C;
                case 0x1C: return 0x7F;
                case 0x7F: return 0x1A;
                default: return c;
            }
        }

        std::wstring IcuDecode(const std::string& name, bool swapsControls, const char* data, size_t length)
        {
            ConverterPtr converter = OpenIcu(name);
            if (!converter) return {};
            UErrorCode error = U_ZERO_ERROR;
            ucnv_setToUCallBack(converter.get(), ToUnicodeReplacement, nullptr, nullptr, nullptr, &error);

            std::u16string units;
            UChar buffer[4096];
            const char* source = data;
            const char* const end = data + length;
            do
            {
                const size_t left = static_cast<size_t>(end - source);
                const char* const blockEnd = source + (left < kInputBlock ? left : kInputBlock);
                const bool last = blockEnd == end;
                do
                {
                    error = U_ZERO_ERROR;
                    UChar* target = buffer;
                    ucnv_toUnicode(converter.get(), &target, buffer + std::size(buffer), &source, blockEnd, nullptr,
                                   last, &error);
                    units.append(reinterpret_cast<const char16_t*>(buffer), static_cast<size_t>(target - buffer));
                } while (error == U_BUFFER_OVERFLOW_ERROR);
                if (U_FAILURE(error)) break;
            } while (source != end);

            std::wstring text = NSUnicode::Utf16ToWide(units);
            if (swapsControls)
                for (wchar_t& c : text)
                    c = UnswapDecoded(c);
            return text;
        }

        std::string IcuEncode(const std::string& name, bool swapsControls, bool unicode, std::wstring_view text)
        {
            ConverterPtr converter = OpenIcu(name);
            if (!converter) return {};
            UErrorCode error = U_ZERO_ERROR;
            if (ucnv_getType(converter.get()) == UCNV_COMPOUND_TEXT)
            {
                // Setting a substitution string clones the converter, and ICU's
                // compound-text converter cannot be cloned (closing it afterwards
                // crashes): write the "?" from a callback instead. Its GL half is
                // always ASCII, so the byte is right in every shift state.
                ucnv_setFromUCallBack(converter.get(), FromUnicodeQuestionMark, nullptr, nullptr, nullptr, &error);
            }
            else if (!unicode)  // the Unicode encodings substitute U+FFFD already
            {
                const UChar substitute = u'?';
                ucnv_setSubstString(converter.get(), &substitute, 1, &error);  // keeps the table's own on failure
            }

            std::u16string units;
            if (swapsControls)
            {
                std::wstring swapped(text);
                for (wchar_t& c : swapped)
                    c = SwapForEncoding(c);
                units = NSUnicode::WideToUtf16(swapped);
            }
            else
                units = NSUnicode::WideToUtf16(text);

            std::string bytes;
            char buffer[8192];
            const UChar* source = reinterpret_cast<const UChar*>(units.data());
            const UChar* const end = source + units.size();
            do
            {
                const size_t left = static_cast<size_t>(end - source);
                const UChar* const blockEnd = source + (left < kInputBlock ? left : kInputBlock);
                const bool last = blockEnd == end;
                do
                {
                    error = U_ZERO_ERROR;
                    char* target = buffer;
                    ucnv_fromUnicode(converter.get(), &target, buffer + sizeof(buffer), &source, blockEnd, nullptr,
                                     last, &error);
                    bytes.append(buffer, static_cast<size_t>(target - buffer));
                } while (error == U_BUFFER_OVERFLOW_ERROR);
                if (U_FAILURE(error)) break;
            } while (source != end);
            return bytes;
        }

        struct IconvHandle
        {
            explicit IconvHandle(iconv_t value) : cd(value) {}
            ~IconvHandle()
            {
                if (ok()) iconv_close(cd);
            }
            IconvHandle(const IconvHandle&) = delete;
            IconvHandle& operator=(const IconvHandle&) = delete;
            bool ok() const { return cd != reinterpret_cast<iconv_t>(-1); }
            iconv_t cd;
        };

        std::wstring IconvDecode(const char* name, const char* data, size_t length)
        {
            IconvHandle handle(iconv_open("WCHAR_T", name));
            if (!handle.ok()) return {};
            std::wstring text;
            wchar_t buffer[2048];
            char* in = const_cast<char*>(data);  // iconv does not write its input
            size_t inLeft = length;
            while (inLeft > 0)
            {
                char* out = reinterpret_cast<char*>(buffer);
                size_t outLeft = sizeof(buffer);
                const size_t result = iconv(handle.cd, &in, &inLeft, &out, &outLeft);
                text.append(buffer, static_cast<size_t>(reinterpret_cast<wchar_t*>(out) - buffer));
                if (result != static_cast<size_t>(-1)) continue;
                if (errno == E2BIG) continue;
                text.push_back(kReplacement);
                if (errno != EILSEQ)  // EINVAL: a sequence cut short by the end of the bytes
                    break;
                ++in;
                --inLeft;
            }
            return text;
        }

        std::string IconvEncode(const char* name, std::wstring_view text)
        {
            IconvHandle handle(iconv_open(name, "WCHAR_T"));
            if (!handle.ok()) return {};
            std::string bytes;
            char buffer[4096];
            char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));  // not written
            size_t inLeft = text.size() * sizeof(wchar_t);
            while (inLeft > 0)
            {
                char* out = buffer;
                size_t outLeft = sizeof(buffer);
                const size_t result = iconv(handle.cd, &in, &inLeft, &out, &outLeft);
                bytes.append(buffer, static_cast<size_t>(out - buffer));
                if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
                if (errno != EILSEQ || inLeft < sizeof(wchar_t)) break;
                bytes.push_back('?');  // a character the set cannot hold
                in += sizeof(wchar_t);
                inLeft -= sizeof(wchar_t);
            }
            for (;;)  // the closing shift sequence of stateful sets
            {
                char* out = buffer;
                size_t outLeft = sizeof(buffer);
                const size_t result = iconv(handle.cd, nullptr, nullptr, &out, &outLeft);
                bytes.append(buffer, static_cast<size_t>(out - buffer));
                if (result == static_cast<size_t>(-1) && errno == E2BIG) continue;
                break;
            }
            return bytes;
        }

        std::wstring TableDecode(const uint32_t* table, const char* data, size_t length)
        {
            std::wstring text(length, L'\0');
            for (size_t i = 0; i < length; ++i)
            {
                const auto b = static_cast<unsigned char>(data[i]);
                text[i] = b < 0x80 ? static_cast<wchar_t>(b) : static_cast<wchar_t>(table[b - 0x80] & ~kOneWay);
            }
            return text;
        }

        char TableEncodeOne(const uint32_t* table, wchar_t c)
        {
            if (c >= 0 && c < 0x80) return static_cast<char>(c);
            if (c == kReplacement) return '?';
            const auto code = static_cast<uint32_t>(c);
            for (int pass = 0; pass < 2; ++pass)
            {
                for (int i = 0; i < 128; ++i)
                {
                    const bool oneWay = (table[i] & kOneWay) != 0;
                    if (oneWay == (pass == 1) && (table[i] & ~kOneWay) == code) return static_cast<char>(0x80 + i);
                }
            }
            return '?';
        }

        std::string TableEncode(const uint32_t* table, std::wstring_view text)
        {
            std::string bytes(text.size(), '\0');
            for (size_t i = 0; i < text.size(); ++i)
                bytes[i] = TableEncodeOne(table, text[i]);
            return bytes;
        }

        // The Windows symbol code page: bytes below 0x20 are controls, every other
        // byte b is the symbol-font character U+F000 + b.
        std::wstring SymbolDecode(const char* data, size_t length)
        {
            std::wstring text(length, L'\0');
            for (size_t i = 0; i < length; ++i)
            {
                const auto b = static_cast<unsigned char>(data[i]);
                text[i] = b < 0x20 ? static_cast<wchar_t>(b) : static_cast<wchar_t>(0xF000 + b);
            }
            return text;
        }

        // Symbol-font characters U+F020-U+F0FF and the plain characters U+0000-U+00FF
        // both give the byte of their slot.
        std::string SymbolEncode(std::wstring_view text)
        {
            std::string bytes(text.size(), '\0');
            for (size_t i = 0; i < text.size(); ++i)
            {
                const auto c = static_cast<uint32_t>(text[i]);
                if (c <= 0xFF)
                    bytes[i] = static_cast<char>(c);
                else if (c >= 0xF020 && c <= 0xF0FF)
                    bytes[i] = static_cast<char>(c - 0xF000);
                else
                    bytes[i] = '?';
            }
            return bytes;
        }

        std::wstring Decode(const Target& target, const char* data, size_t length)
        {
            if (!data || length == 0) return {};
            if (!target.row) return IcuDecode(target.icuName, false, data, length);
            const CodePageRow& row = *target.row;
            switch (row.engine)
            {
                case Engine::Icu:
                    return IcuDecode(std::string(row.target), (row.flags & kSwapsControls) != 0, data, length);
                case Engine::Iconv:
                {
                    std::wstring text = IconvDecode(std::string(row.target).c_str(), data, length);
                    if (row.flags & kBackslashNotWon)
                        for (wchar_t& c : text)
                            if (c == kWonSign) c = L'\\';
                    return text;
                }
                case Engine::Table: return TableDecode(row.table, data, length);
                case Engine::Symbol: return SymbolDecode(data, length);
            }
            return {};
        }

        std::string Encode(const Target& target, std::wstring_view text)
        {
            if (text.empty()) return {};
            if (!target.row) return IcuEncode(target.icuName, false, target.unicode, text);
            const CodePageRow& row = *target.row;
            switch (row.engine)
            {
                case Engine::Icu:
                    return IcuEncode(std::string(row.target), (row.flags & kSwapsControls) != 0,
                                     (row.flags & kUnicode) != 0, text);
                case Engine::Iconv:
                {
                    if (!(row.flags & kBackslashNotWon)) return IconvEncode(std::string(row.target).c_str(), text);
                    std::wstring adjusted(text);
                    for (wchar_t& c : adjusted)
                        if (c == L'\\') c = kWonSign;
                    return IconvEncode(std::string(row.target).c_str(), adjusted);
                }
                case Engine::Table: return TableEncode(row.table, text);
                case Engine::Symbol: return SymbolEncode(text);
            }
            return {};
        }

        bool EngineAvailable(const Target& target)
        {
            if (!target.row) return true;  // Resolve has opened it already
            const CodePageRow& row = *target.row;
            switch (row.engine)
            {
                case Engine::Icu: return OpenIcu(std::string(row.target)) != nullptr;
                case Engine::Iconv: return IconvHandle(iconv_open("WCHAR_T", std::string(row.target).c_str())).ok();
                case Engine::Table:
                case Engine::Symbol: return true;
            }
            return false;
        }
    }  // namespace

    std::wstring CCharflux::toUnicode(const char* data, size_t length, const char* charset, bool final) const
    {
        return charset ? toUnicode(data, length, std::string_view(charset), final) : std::wstring();
    }

    std::wstring CCharflux::toUnicode(const char* data, size_t length, std::string_view charset, bool) const
    {
        Target target;
        return Resolve(charset, target) ? Decode(target, data, length) : std::wstring();
    }

    std::wstring CCharflux::toUnicode(const char* data, size_t length, int codePage, bool) const
    {
        Target target;
        return Resolve(codePage, target) ? Decode(target, data, length) : std::wstring();
    }

    std::wstring CCharflux::toUnicode(std::string_view data, std::string_view charset) const
    {
        return toUnicode(data.data(), data.size(), charset);
    }

    std::wstring CCharflux::toUnicode(std::string_view data, int codePage) const
    {
        return toUnicode(data.data(), data.size(), codePage);
    }

    std::string CCharflux::fromUnicode(const wchar_t* text, size_t length, const char* charset) const
    {
        return (charset && text) ? fromUnicode(std::wstring_view(text, length), std::string_view(charset))
                                 : std::string();
    }

    std::string CCharflux::fromUnicode(const wchar_t* text, size_t length, std::string_view charset) const
    {
        return text ? fromUnicode(std::wstring_view(text, length), charset) : std::string();
    }

    std::string CCharflux::fromUnicode(const wchar_t* text, size_t length, int codePage) const
    {
        return text ? fromUnicode(std::wstring_view(text, length), codePage) : std::string();
    }

    std::string CCharflux::fromUnicode(std::wstring_view text, std::string_view charset) const
    {
        Target target;
        return Resolve(charset, target) ? Encode(target, text) : std::string();
    }

    std::string CCharflux::fromUnicode(std::wstring_view text, int codePage) const
    {
        Target target;
        return Resolve(codePage, target) ? Encode(target, text) : std::string();
    }

    bool CCharflux::IsSupported(std::string_view charset)
    {
        Target target;
        return Resolve(charset, target) && EngineAvailable(target);
    }

    bool CCharflux::IsSupported(int codePage)
    {
        Target target;
        return Resolve(codePage, target) && EngineAvailable(target);
    }
}  // namespace NSCharflux
