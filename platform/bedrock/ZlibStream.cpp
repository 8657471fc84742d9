#include "platform/bedrock/ZlibStream.h"

#include <zlib.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>

namespace NSZip
{
    namespace
    {
        constexpr size_t kMaxChunk = UINT_MAX;  // zlib counts in 32-bit uInt
        constexpr size_t kOutputChunk = 1 << 16;

        // Hands zlib the next part of a count it cannot take at once.
        inline void Refill(size_t& left, uInt& avail)
        {
            if (avail == 0 && left != 0)
            {
                const size_t n = std::min(left, kMaxChunk);
                avail = static_cast<uInt>(n);
                left -= n;
            }
        }
    }

    struct CZlibStream::CState
    {
        z_stream z{};
        EMode mode = EMode::Inflate;
        bool open = false;

        // Fixed output: the part of the buffer not handed to zlib yet.
        size_t outLeft = 0;
        unsigned char none = 0;  // zlib wants an output pointer even for zero bytes
        // Growing output: zlib writes into a chunk that is appended to vector.
        std::vector<unsigned char>* vector = nullptr;
        size_t limit = SIZE_MAX;
    };

    CZlibStream::CZlibStream(EMode mode, EFormat format, int level) : m_state(new (std::nothrow) CState)
    {
        if (!m_state) return;
        m_state->mode = mode;
        const int windowBits = format == EFormat::Raw ? -MAX_WBITS : MAX_WBITS;
        if (mode == EMode::Inflate)
            m_state->open = inflateInit2(&m_state->z, windowBits) == Z_OK;
        else
        {
            if (level < -1 || level > 9) level = Z_DEFAULT_COMPRESSION;
            m_state->open = deflateInit2(&m_state->z, level, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY) == Z_OK;
        }
        m_state->z.next_out = &m_state->none;
    }

    CZlibStream::~CZlibStream()
    {
        if (!m_state || !m_state->open) return;
        if (m_state->mode == EMode::Inflate)
            inflateEnd(&m_state->z);
        else
            deflateEnd(&m_state->z);
    }

    bool CZlibStream::IsOpen() const { return m_state && m_state->open; }

    void CZlibStream::SetOutput(unsigned char* buffer, size_t capacity)
    {
        if (!m_state) return;
        m_state->vector = nullptr;
        m_state->z.next_out = buffer ? buffer : &m_state->none;
        m_state->z.avail_out = 0;
        m_state->outLeft = buffer ? capacity : 0;
    }

    void CZlibStream::SetOutput(std::vector<unsigned char>& out, size_t limit)
    {
        if (!m_state) return;
        m_state->vector = &out;
        m_state->limit = limit == 0 ? SIZE_MAX : limit;
        m_state->z.avail_out = 0;
        m_state->outLeft = 0;
    }

    CZlibStream::EStatus CZlibStream::Write(const unsigned char* input, size_t length, bool last)
    {
        if (!IsOpen() || (!input && length)) return EStatus::Error;
        CState& s = *m_state;
        z_stream& z = s.z;
        z.next_in = const_cast<Bytef*>(input);
        z.avail_in = 0;
        size_t inLeft = length;
        unsigned char chunk[kOutputChunk];
        for (;;)
        {
            Refill(inLeft, z.avail_in);
            if (s.vector)
            {
                const size_t room = s.limit - std::min(s.limit, s.vector->size());
                z.next_out = chunk;
                z.avail_out = static_cast<uInt>(std::min(room, sizeof(chunk)));
            }
            else
                Refill(s.outLeft, z.avail_out);

            const uInt before = z.avail_out;
            int rc;
            if (s.mode == EMode::Inflate)
                rc = inflate(&z, Z_NO_FLUSH);
            else
                rc = deflate(&z, last && inLeft == 0 ? Z_FINISH : Z_NO_FLUSH);
            if (s.vector && before != z.avail_out)
            {
                try
                {
                    s.vector->insert(s.vector->end(), chunk, chunk + (before - z.avail_out));
                }
                catch (const std::bad_alloc&)
                {
                    return EStatus::Error;
                }
            }

            if (rc == Z_STREAM_END) return EStatus::End;
            const bool inputTaken = z.avail_in == 0 && inLeft == 0;
            if (rc == Z_BUF_ERROR)  // no progress was possible
            {
                if (z.avail_out == 0) return EStatus::OutputFull;
                return inputTaken && !last ? EStatus::More : EStatus::Error;
            }
            if (rc != Z_OK) return EStatus::Error;
            // Everything taken and room left over: zlib holds nothing back.
            if (inputTaken && z.avail_out > 0 && !last) return EStatus::More;
        }
    }

    size_t CZlibStream::Produced() const { return m_state ? static_cast<size_t>(m_state->z.total_out) : 0; }
}
