#pragma once
// The bounded byte cursor through which every reader of file bytes reads.
//
// A cursor views a span of bytes it does not own and keeps an offset into it.
// Every read checks the bytes that remain first (64-bit arithmetic, no
// overflow). What happens on a read that does not fit is the cursor's policy:
//
//   Strict    (default) the read fails: it returns 0 or an empty value, the
//             position stays where it was, and the cursor enters a sticky
//             error state that remembers the offset of the first failed read.
//             Every later read fails too, so a reader may check Ok() once at
//             the end of a record instead of after every field.
//   ZeroFill  the missing bytes read as zeros and the position advances by
//             the full width as if they had been there (legacy readers whose
//             format says "a value past the end reads as zero"). The error is
//             still recorded, so callers that care can see it, but it is not
//             sticky: later reads of bytes that are there give those bytes.
//
// Sub-cursors view a nested record: a child never reads past its parent's
// span, and taking a child advances the parent over it.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <type_traits>

namespace NSBinary
{
    enum class ReadPolicy
    {
        Strict,
        ZeroFill
    };

    class CByteCursor
    {
    public:
        static constexpr uint64_t kNoError = UINT64_MAX;

        CByteCursor() noexcept = default;
        CByteCursor(const void* pData, uint64_t nSize, ReadPolicy ePolicy = ReadPolicy::Strict) noexcept
            : m_pData(static_cast<const uint8_t*>(pData)), m_nSize(pData ? nSize : 0), m_ePolicy(ePolicy)
        {
        }
        explicit CByteCursor(std::span<const uint8_t> oBytes, ReadPolicy ePolicy = ReadPolicy::Strict) noexcept
            : CByteCursor(oBytes.data(), oBytes.size(), ePolicy)
        {
        }

        // ---- state ---------------------------------------------------------
        const uint8_t* Data() const noexcept { return m_pData; }
        uint64_t Size() const noexcept { return m_nSize; }
        // May exceed Size() only under ZeroFill, after reads past the end.
        uint64_t Position() const noexcept { return m_nPos; }
        uint64_t Remaining() const noexcept { return m_nPos < m_nSize ? m_nSize - m_nPos : 0; }
        bool AtEnd() const noexcept { return m_nPos >= m_nSize; }
        // True when at least n bytes remain.
        bool Has(uint64_t n) const noexcept { return n <= Remaining(); }
        // The bytes from the position on (empty at or past the end).
        const uint8_t* Current() const noexcept { return m_nPos < m_nSize ? m_pData + m_nPos : nullptr; }
        std::span<const uint8_t> RemainingBytes() const noexcept
        {
            return m_nPos < m_nSize ? std::span<const uint8_t>(m_pData + m_nPos, static_cast<size_t>(m_nSize - m_nPos))
                                    : std::span<const uint8_t>();
        }
        ReadPolicy Policy() const noexcept { return m_ePolicy; }
        void SetPolicy(ReadPolicy ePolicy) noexcept { m_ePolicy = ePolicy; }

        // ---- the sticky error ----------------------------------------------
        bool Ok() const noexcept { return m_nErrorAt == kNoError; }
        bool Failed() const noexcept { return m_nErrorAt != kNoError; }
        // The offset at which the first read failed; kNoError when none did.
        uint64_t ErrorOffset() const noexcept { return m_nErrorAt; }
        // Marks the cursor failed at the current position (a reader that
        // found a value it cannot accept). The first failure is kept.
        void Fail() noexcept { FailAt(m_nPos); }
        // Forgets the error (a reader that recovers by seeking elsewhere).
        void ClearError() noexcept { m_nErrorAt = kNoError; }

        // ---- moving ----------------------------------------------------------
        // Moves to an absolute offset inside the span (the end included).
        // Beyond it: Strict fails and stays; ZeroFill moves there anyway.
        bool Seek(uint64_t nOffset) noexcept
        {
            if (nOffset <= m_nSize || m_ePolicy == ReadPolicy::ZeroFill)
            {
                if (nOffset > m_nSize) FailAt(m_nSize);
                m_nPos = nOffset;
                return nOffset <= m_nSize;
            }
            FailAt(m_nPos);
            return false;
        }
        // Moves forward n bytes; past the end as Seek does.
        bool Skip(uint64_t n) noexcept
        {
            if (Has(n))
            {
                m_nPos += n;
                return true;
            }
            if (m_ePolicy == ReadPolicy::ZeroFill)
            {
                FailAt(m_nSize > m_nPos ? m_nSize : m_nPos);
                m_nPos = n > UINT64_MAX - m_nPos ? UINT64_MAX : m_nPos + n;
                return false;
            }
            FailAt(m_nPos);
            return false;
        }
        // Moves back n bytes (not before the start).
        bool Back(uint64_t n) noexcept
        {
            if (n > m_nPos)
            {
                FailAt(m_nPos);
                return false;
            }
            m_nPos -= n;
            return true;
        }

        // ---- integers and reals ---------------------------------------------
        uint8_t ReadU8() noexcept { return ReadLE<uint8_t>(); }
        int8_t ReadI8() noexcept { return ReadLE<int8_t>(); }
        uint16_t ReadU16() noexcept { return ReadLE<uint16_t>(); }
        int16_t ReadI16() noexcept { return ReadLE<int16_t>(); }
        uint32_t ReadU32() noexcept { return ReadLE<uint32_t>(); }
        int32_t ReadI32() noexcept { return ReadLE<int32_t>(); }
        uint64_t ReadU64() noexcept { return ReadLE<uint64_t>(); }
        int64_t ReadI64() noexcept { return ReadLE<int64_t>(); }
        float ReadF32() noexcept { return std::bit_cast<float>(ReadLE<uint32_t>()); }
        double ReadF64() noexcept { return std::bit_cast<double>(ReadLE<uint64_t>()); }

        uint16_t ReadU16BE() noexcept { return ReadBE<uint16_t>(); }
        int16_t ReadI16BE() noexcept { return ReadBE<int16_t>(); }
        uint32_t ReadU32BE() noexcept { return ReadBE<uint32_t>(); }
        int32_t ReadI32BE() noexcept { return ReadBE<int32_t>(); }
        uint64_t ReadU64BE() noexcept { return ReadBE<uint64_t>(); }
        int64_t ReadI64BE() noexcept { return ReadBE<int64_t>(); }
        float ReadF32BE() noexcept { return std::bit_cast<float>(ReadBE<uint32_t>()); }
        double ReadF64BE() noexcept { return std::bit_cast<double>(ReadBE<uint64_t>()); }

        // An n-byte little-endian unsigned value (n from 0 to 8).
        uint64_t ReadUIntLE(unsigned n) noexcept;
        // An n-byte big-endian unsigned value (n from 0 to 8).
        uint64_t ReadUIntBE(unsigned n) noexcept;

        // The value the read would give, without moving (0 when it does not
        // fit or a Strict cursor has failed). Peeks never record an error.
        uint8_t PeekU8(uint64_t nAhead = 0) const noexcept { return PeekLE<uint8_t>(nAhead); }
        uint16_t PeekU16(uint64_t nAhead = 0) const noexcept { return PeekLE<uint16_t>(nAhead); }
        uint32_t PeekU32(uint64_t nAhead = 0) const noexcept { return PeekLE<uint32_t>(nAhead); }

        // Out-parameter forms: true when the value was read whole.
        template<class T>
        bool Read(T& value) noexcept
        {
            static_assert(std::is_arithmetic_v<T>);
            if (CanRead(sizeof(T)))
            {
                value = ReadLE<T>();
                return true;
            }
            value = ReadLE<T>();  // what the policy gives: 0 or the zero-filled value
            return false;
        }
        template<class T>
        bool ReadBE(T& value) noexcept
        {
            static_assert(std::is_arithmetic_v<T>);
            if (CanRead(sizeof(T)))
            {
                value = ReadBE<T>();
                return true;
            }
            value = ReadBE<T>();
            return false;
        }

        template<class T>
        T ReadLE() noexcept
        {
            uint8_t aBytes[sizeof(T)];
            FetchFixed(aBytes, sizeof(T));
            if constexpr (std::endian::native == std::endian::big) Reverse(aBytes, sizeof(T));
            T value;
            std::memcpy(&value, aBytes, sizeof(T));
            return value;
        }
        template<class T>
        T ReadBE() noexcept
        {
            uint8_t aBytes[sizeof(T)];
            FetchFixed(aBytes, sizeof(T));
            if constexpr (std::endian::native == std::endian::little) Reverse(aBytes, sizeof(T));
            T value;
            std::memcpy(&value, aBytes, sizeof(T));
            return value;
        }

        // ---- bytes ---------------------------------------------------------
        // Copies n bytes. Strict: false and nothing copied when they do not
        // fit. ZeroFill: what remains is copied, the rest zeroed, false.
        bool ReadBytes(void* pOut, uint64_t n) noexcept
        {
            if (CanRead(n))
            {
                if (n) std::memcpy(pOut, m_pData + m_nPos, static_cast<size_t>(n));
                m_nPos += n;
                return true;
            }
            return ReadBytesSlow(pOut, n);
        }
        // A view of the next n bytes, advancing over them; empty (and failed)
        // when they do not fit, under either policy.
        std::span<const uint8_t> TakeBytes(uint64_t n) noexcept
        {
            if (CanRead(n))
            {
                const std::span<const uint8_t> oView(m_pData + m_nPos, static_cast<size_t>(n));
                m_nPos += n;
                return oView;
            }
            FailAt(m_nPos);
            return {};
        }
        // The next n bytes as a string of bytes (empty when they do not fit).
        std::string ReadByteString(uint64_t n);
        // count little-endian values into out (tables of sector numbers,
        // offsets, code units): ReadBytes of count * sizeof(T) bytes, the
        // values then in host order; a Strict failure leaves out unchanged.
        template<class T>
        bool ReadArrayLE(T* out, size_t count) noexcept
        {
            static_assert(std::is_arithmetic_v<T>);
            if (count > UINT64_MAX / sizeof(T))
            {
                FailAt(m_nPos);
                return false;
            }
            const bool bWhole = ReadBytes(out, count * sizeof(T));
            if constexpr (std::endian::native == std::endian::big && sizeof(T) > 1)
                if (bWhole || m_ePolicy == ReadPolicy::ZeroFill)
                    for (size_t i = 0; i < count; ++i)
                        Reverse(reinterpret_cast<uint8_t*>(out + i), sizeof(T));
            return bWhole;
        }

        // ---- text ----------------------------------------------------------
        // n UTF-16LE code units; pairs joined, lone surrogates as U+FFFD.
        std::wstring ReadUtf16(uint64_t nUnits);
        // n bytes of UTF-16LE text; an odd last byte is passed over.
        std::wstring ReadUtf16Bytes(uint64_t nBytes);
        std::wstring ReadUtf16BE(uint64_t nUnits);
        // A 16-bit or 32-bit count of UTF-16 units, then the units.
        std::wstring ReadUtf16Counted16();
        std::wstring ReadUtf16Counted32();
        // UTF-16LE units up to a NUL unit (read and dropped), at most
        // nMaxUnits before it. No NUL inside the span or the limit: what was
        // there is returned and the cursor fails.
        std::wstring ReadUtf16Z(uint64_t nMaxUnits = UINT64_MAX);
        // Bytes up to a NUL byte (read and dropped), at most nMaxBytes.
        std::string ReadStringZ(uint64_t nMaxBytes = UINT64_MAX);
        // A 8-bit or 32-bit byte count, then that many bytes.
        std::string ReadByteStringCounted8();
        std::string ReadByteStringCounted32();

        // ---- nested records -------------------------------------------------
        // A cursor over the next n bytes, which the parent steps over. When
        // fewer remain, the parent fails and the child is empty and failed
        // (Strict) or covers what remains (ZeroFill, parent moved past it).
        // The child takes the parent's policy; its offsets count from its own
        // start (BaseOffset() gives the parent's offset of it).
        CByteCursor Sub(uint64_t n) noexcept;
        // A cursor over [offset, offset + n) of this span, without moving.
        CByteCursor SubAt(uint64_t nOffset, uint64_t n) const noexcept;
        // Where this cursor's span starts inside the outermost span.
        uint64_t BaseOffset() const noexcept { return m_nBase; }

    private:
        void FailAt(uint64_t nOffset) noexcept
        {
            if (m_nErrorAt == kNoError) m_nErrorAt = nOffset;
        }
        // True when n bytes can be read as they are: they are there and no
        // earlier failure stops reading (a Strict cursor stops at its first).
        bool CanRead(uint64_t n) const noexcept { return (Ok() || m_ePolicy == ReadPolicy::ZeroFill) && Has(n); }
        // Copies width bytes at the position and advances, following the
        // policy when they do not fit.
        void FetchFixed(uint8_t* pOut, size_t width) noexcept
        {
            if (CanRead(width))
            {
                std::memcpy(pOut, m_pData + m_nPos, width);
                m_nPos += width;
                return;
            }
            FetchSlow(pOut, width);
        }
        void FetchSlow(uint8_t* pOut, size_t width) noexcept;
        bool ReadBytesSlow(void* pOut, uint64_t n) noexcept;
        template<class T>
        T PeekLE(uint64_t nAhead) const noexcept
        {
            if (!CanRead(0) || nAhead > Remaining() || sizeof(T) > Remaining() - nAhead) return T{};
            uint8_t aBytes[sizeof(T)];
            std::memcpy(aBytes, m_pData + m_nPos + nAhead, sizeof(T));
            if constexpr (std::endian::native == std::endian::big) Reverse(aBytes, sizeof(T));
            T value;
            std::memcpy(&value, aBytes, sizeof(T));
            return value;
        }
        static void Reverse(uint8_t* p, size_t n) noexcept
        {
            for (size_t i = 0; i < n / 2; ++i)
            {
                const uint8_t t = p[i];
                p[i] = p[n - 1 - i];
                p[n - 1 - i] = t;
            }
        }

        const uint8_t* m_pData = nullptr;
        uint64_t m_nSize = 0;
        uint64_t m_nPos = 0;
        uint64_t m_nErrorAt = kNoError;
        uint64_t m_nBase = 0;
        ReadPolicy m_ePolicy = ReadPolicy::Strict;
    };

    // Loose little-endian loads from a buffer the caller has already bounded
    // (the caller checked that the bytes are there). For formats read by
    // fixed offsets into a header block.
    inline uint16_t LoadU16(const uint8_t* p) noexcept { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
    inline uint32_t LoadU32(const uint8_t* p) noexcept
    {
        return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
               (static_cast<uint32_t>(p[3]) << 24);
    }
    inline uint64_t LoadU64(const uint8_t* p) noexcept
    {
        return static_cast<uint64_t>(LoadU32(p)) | (static_cast<uint64_t>(LoadU32(p + 4)) << 32);
    }
    inline uint16_t LoadU16BE(const uint8_t* p) noexcept { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
    inline uint32_t LoadU32BE(const uint8_t* p) noexcept
    {
        return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
               (static_cast<uint32_t>(p[2]) << 8) | static_cast<uint32_t>(p[3]);
    }
    inline void StoreU16(uint8_t* p, uint16_t v) noexcept
    {
        p[0] = static_cast<uint8_t>(v);
        p[1] = static_cast<uint8_t>(v >> 8);
    }
    inline void StoreU32(uint8_t* p, uint32_t v) noexcept
    {
        for (int i = 0; i < 4; ++i)
            p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
    inline void StoreU64(uint8_t* p, uint64_t v) noexcept
    {
        for (int i = 0; i < 8; ++i)
            p[i] = static_cast<uint8_t>(v >> (8 * i));
    }
}
