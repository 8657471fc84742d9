#include "platform/bedrock/ByteCursor.h"

#include "platform/bedrock/Unicode.h"

namespace NSBinary
{
    void CByteCursor::FetchSlow(uint8_t* pOut, size_t width) noexcept
    {
        std::memset(pOut, 0, width);
        if (m_ePolicy == ReadPolicy::ZeroFill)
        {
            // The bytes that are there, zeros for the rest; the position
            // moves by the full width either way.
            const uint64_t nHave = Remaining() < width ? Remaining() : width;
            if (nHave) std::memcpy(pOut, m_pData + m_nPos, static_cast<size_t>(nHave));
            if (nHave < width) FailAt(m_nPos + nHave);
            m_nPos = width > UINT64_MAX - m_nPos ? UINT64_MAX : m_nPos + width;
            return;
        }
        FailAt(m_nPos);
    }

    uint64_t CByteCursor::ReadUIntLE(unsigned n) noexcept
    {
        if (n > 8) n = 8;
        uint8_t aBytes[8];
        FetchFixed(aBytes, n);
        uint64_t v = 0;
        for (unsigned i = 0; i < n; ++i)
            v |= static_cast<uint64_t>(aBytes[i]) << (8 * i);
        return v;
    }

    uint64_t CByteCursor::ReadUIntBE(unsigned n) noexcept
    {
        if (n > 8) n = 8;
        uint8_t aBytes[8];
        FetchFixed(aBytes, n);
        uint64_t v = 0;
        for (unsigned i = 0; i < n; ++i)
            v = (v << 8) | aBytes[i];
        return v;
    }

    bool CByteCursor::ReadBytesSlow(void* pOut, uint64_t n) noexcept
    {
        if (m_ePolicy == ReadPolicy::ZeroFill && pOut)
        {
            const uint64_t nHave = Remaining() < n ? Remaining() : n;
            if (nHave) std::memcpy(pOut, m_pData + m_nPos, static_cast<size_t>(nHave));
            std::memset(static_cast<uint8_t*>(pOut) + nHave, 0, static_cast<size_t>(n - nHave));
            FailAt(m_nPos + nHave);
            m_nPos = n > UINT64_MAX - m_nPos ? UINT64_MAX : m_nPos + n;
            return false;
        }
        FailAt(m_nPos);
        return false;
    }

    std::string CByteCursor::ReadByteString(uint64_t n)
    {
        const std::span<const uint8_t> oView = TakeBytes(n);
        return std::string(reinterpret_cast<const char*>(oView.data()), oView.size());
    }

    std::wstring CByteCursor::ReadUtf16(uint64_t nUnits)
    {
        if (nUnits > UINT64_MAX / 2)
        {
            FailAt(m_nPos);
            return {};
        }
        const std::span<const uint8_t> oView = TakeBytes(nUnits * 2);
        return NSUnicode::Utf16LeToWide(oView.data(), oView.size());
    }

    std::wstring CByteCursor::ReadUtf16Bytes(uint64_t nBytes)
    {
        const std::span<const uint8_t> oView = TakeBytes(nBytes);
        return NSUnicode::Utf16LeToWide(oView.data(), oView.size());
    }

    std::wstring CByteCursor::ReadUtf16BE(uint64_t nUnits)
    {
        if (nUnits > UINT64_MAX / 2)
        {
            FailAt(m_nPos);
            return {};
        }
        const std::span<const uint8_t> oView = TakeBytes(nUnits * 2);
        std::u16string oUnits(oView.size() / 2, u'\0');
        for (size_t i = 0; i < oUnits.size(); ++i)
            oUnits[i] = static_cast<char16_t>((oView[2 * i] << 8) | oView[2 * i + 1]);
        return NSUnicode::Utf16ToWide(oUnits.data(), oUnits.size());
    }

    std::wstring CByteCursor::ReadUtf16Counted16()
    {
        uint16_t nUnits = 0;
        return Read(nUnits) ? ReadUtf16(nUnits) : std::wstring();
    }

    std::wstring CByteCursor::ReadUtf16Counted32()
    {
        uint32_t nUnits = 0;
        return Read(nUnits) ? ReadUtf16(nUnits) : std::wstring();
    }

    std::wstring CByteCursor::ReadUtf16Z(uint64_t nMaxUnits)
    {
        if (!CanRead(0)) return {};
        const uint64_t nStart = m_nPos;
        uint64_t nUnits = 0;
        while (nUnits < nMaxUnits && Has(2 * nUnits + 2))
        {
            if (m_pData[m_nPos + 2 * nUnits] == 0 && m_pData[m_nPos + 2 * nUnits + 1] == 0)
            {
                std::wstring sText = NSUnicode::Utf16LeToWide(m_pData + nStart, static_cast<size_t>(2 * nUnits));
                m_nPos += 2 * nUnits + 2;
                return sText;
            }
            ++nUnits;
        }
        std::wstring sText = NSUnicode::Utf16LeToWide(m_pData + nStart, static_cast<size_t>(2 * nUnits));
        m_nPos += 2 * nUnits;
        FailAt(m_nPos);
        return sText;
    }

    std::string CByteCursor::ReadStringZ(uint64_t nMaxBytes)
    {
        if (!CanRead(0)) return {};
        const uint64_t nStart = m_nPos;
        uint64_t n = 0;
        while (n < nMaxBytes && Has(n + 1))
        {
            if (m_pData[m_nPos + n] == 0)
            {
                std::string sText(reinterpret_cast<const char*>(m_pData + nStart), static_cast<size_t>(n));
                m_nPos += n + 1;
                return sText;
            }
            ++n;
        }
        std::string sText(reinterpret_cast<const char*>(m_pData + nStart), static_cast<size_t>(n));
        m_nPos += n;
        FailAt(m_nPos);
        return sText;
    }

    std::string CByteCursor::ReadByteStringCounted8()
    {
        uint8_t n = 0;
        return Read(n) ? ReadByteString(n) : std::string();
    }

    std::string CByteCursor::ReadByteStringCounted32()
    {
        uint32_t n = 0;
        return Read(n) ? ReadByteString(n) : std::string();
    }

    CByteCursor CByteCursor::Sub(uint64_t n) noexcept
    {
        CByteCursor oChild;
        oChild.m_ePolicy = m_ePolicy;
        if (CanRead(n))
        {
            oChild.m_pData = m_pData + m_nPos;
            oChild.m_nSize = n;
            oChild.m_nBase = m_nBase + m_nPos;
            m_nPos += n;
            return oChild;
        }
        if (m_ePolicy == ReadPolicy::ZeroFill && m_nPos < m_nSize)
        {
            oChild.m_pData = m_pData + m_nPos;
            oChild.m_nSize = m_nSize - m_nPos;
            oChild.m_nBase = m_nBase + m_nPos;
        }
        else
            oChild.m_nErrorAt = 0;
        FailAt(m_nPos);
        if (m_ePolicy == ReadPolicy::ZeroFill) m_nPos = n > UINT64_MAX - m_nPos ? UINT64_MAX : m_nPos + n;
        return oChild;
    }

    CByteCursor CByteCursor::SubAt(uint64_t nOffset, uint64_t n) const noexcept
    {
        CByteCursor oChild;
        oChild.m_ePolicy = m_ePolicy;
        if (nOffset <= m_nSize && n <= m_nSize - nOffset)
        {
            oChild.m_pData = m_pData + nOffset;
            oChild.m_nSize = n;
            oChild.m_nBase = m_nBase + nOffset;
        }
        else
            oChild.m_nErrorAt = 0;
        return oChild;
    }
}
