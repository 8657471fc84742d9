#pragma once
// Text helpers shared by the XML reader and writer.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace NSXmlText
{
    // Replaces `out` with the wide text of a zero-terminated UTF-8 string,
    // reusing its storage. Malformed sequences become U+FFFD.
    void AssignUtf8(std::wstring& out, const char* utf8, size_t length);
    inline void AssignUtf8(std::wstring& out, const char* utf8) { AssignUtf8(out, utf8, std::strlen(utf8)); }

    // The wide forms of short UTF-8 strings that recur (element and attribute
    // names, common attribute values), kept so that each distinct string is
    // decoded once rather than at every node. A hash of the bytes picks a
    // pair of slots; a new string takes the first, pushing the entry there to
    // the second (so two strings that share a pair are both kept, and a third
    // replaces the older). Strings longer than kMaxKey bytes are decoded into a
    // buffer of their own.
    class CWideCache
    {
    public:
        static constexpr size_t kMaxKey = 40;  // a multiple of 8
        static constexpr size_t kSlots = 256;
        // Readable bytes GetPadded needs after a string's terminating zero.
        static constexpr size_t kPadding = 8;

        // The wide text of a zero-terminated UTF-8 string. The reference stays
        // valid until the next call.
        const std::wstring& Get(const char* utf8)
        {
            const auto* s = reinterpret_cast<const unsigned char*>(utf8);
            size_t n = 0;
            while (n <= kMaxKey && s[n])
                ++n;
            if (n > kMaxKey) return Long(utf8, n);
            uint64_t first = 0, last = 0;
            std::memcpy(&first, utf8, n < 8 ? n : 8);
            if (n > 8) std::memcpy(&last, utf8 + ((n - 1) & ~size_t(7)), n - ((n - 1) & ~size_t(7)));
            return Find(utf8, n, first, n > 8 ? last : first);
        }

        // The same for a string followed by at least kPadding readable bytes
        // after its terminating zero: scanned a word at a time.
        const std::wstring& GetPadded(const char* utf8)
        {
            uint64_t word = Load(utf8);
            uint64_t zeros = ZeroBytes(word);
            if (zeros)
            {
                const size_t n = size_t(__builtin_ctzll(zeros)) >> 3;
                const uint64_t first = word & LowBytes(n);
                return Find(utf8, n, first, first);
            }
            const uint64_t first = word;
            size_t i = 8;
            for (;;)
            {
                word = Load(utf8 + i);
                zeros = ZeroBytes(word);
                if (zeros) break;
                if (i >= kMaxKey) return Long(utf8, i + 8);
                i += 8;
            }
            const size_t tail = size_t(__builtin_ctzll(zeros)) >> 3;
            const size_t n = i + tail;
            if (n > kMaxKey) return Fill(utf8, n, 0);
            // A string of a whole number of words ends with the word before.
            const uint64_t last = tail ? word & LowBytes(tail) : Load(utf8 + i - 8);
            return Find(utf8, n, first, last);
        }

    private:
        static uint64_t Load(const char* p)
        {
            uint64_t v;
            std::memcpy(&v, p, 8);
            return v;
        }
        // The high bit of the first zero byte (and maybe of later ones) set.
        static uint64_t ZeroBytes(uint64_t v) { return (v - 0x0101010101010101ULL) & ~v & 0x8080808080808080ULL; }
        static uint64_t LowBytes(size_t n) { return n >= 8 ? ~uint64_t(0) : (uint64_t(1) << (8 * n)) - 1; }

        // Looks up n bytes whose first and last words (zero-filled past the
        // end) are given.
        const std::wstring& Find(const char* utf8, size_t n, uint64_t first, uint64_t last)
        {
            // One multiplication: its top byte depends on every bit below.
            const uint64_t h = (first ^ (last << 3) ^ (last >> 29) ^ n) * 0x9E3779B97F4A7C15ULL;
            const size_t index = size_t(h >> 56) & (kSlots - 1);
            const Slot& slot = m_slots[index];
            if (slot.length == n && Load(slot.key) == first && (n <= 8 || SameTail(slot.key, utf8, n, last)))
                return slot.wide;
            const Slot& other = m_slots[index ^ 1];
            if (other.length == n && Load(other.key) == first && (n <= 8 || SameTail(other.key, utf8, n, last)))
                return other.wide;
            return Fill(utf8, n, index);
        }
        // Whether bytes 8..n agree, given the last word (zero-filled past the
        // end); the slot's key is zero-filled. Words read from s lie wholly
        // inside the string.
        static bool SameTail(const char* key, const char* s, size_t n, uint64_t last)
        {
            const size_t lastAt = (n - 1) & ~size_t(7);
            for (size_t i = 8; i < lastAt; i += 8)
                if (Load(s + i) != Load(key + i)) return false;
            return Load(key + lastAt) == last;
        }
        // A string longer than a key whose first `known` bytes hold no zero.
        [[gnu::noinline]] const std::wstring& Long(const char* utf8, size_t known)
        {
            return Fill(utf8, known + std::strlen(utf8 + known), 0);
        }
        // Decodes a string of `length` bytes into the slot, whose previous
        // entry moves to the other slot of the pair (or, when longer than a
        // key, into the buffer for long strings).
        const std::wstring& Fill(const char* utf8, size_t length, size_t slot);

        struct Slot
        {
            uint64_t length = ~uint64_t(0);  // bytes of the key; all ones: empty
            char key[kMaxKey] = {};          // zero-filled past the length
            std::wstring wide;
        };
        Slot m_slots[kSlots];
        std::wstring m_long;
    };

    // Decodes "_xHHHH_" escapes (four hexadecimal digits, either case) into
    // the character they name; an escaped surrogate pair becomes one
    // character, a lone escaped surrogate U+FFFD, or its own value when
    // keepLoneSurrogates is set (so that escaping the text again restores it).
    std::wstring DecodeHHHH(std::wstring_view text, bool keepLoneSurrogates = false);

    // Whether the reader reads the parser's node records directly (their
    // layout was confirmed at the first parse) rather than through the
    // parser's slower accessor calls.
    bool UsesDirectTreeAccess();
}
