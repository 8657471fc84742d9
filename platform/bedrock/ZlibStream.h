#pragma once
// One zlib stream, inflating or deflating, in the zlib format or as raw
// Deflate data, fed in pieces of any size (zlib's own counts are 32-bit).
// Every zlib loop of the tree runs through it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace NSZip
{
    class CZlibStream
    {
    public:
        enum class EMode
        {
            Inflate,
            Deflate
        };
        enum class EFormat
        {
            Zlib,  // header and checksum
            Raw    // bare Deflate data
        };
        enum class EStatus
        {
            More,        // all the input was taken; the stream goes on
            End,         // the stream ended (inflating: bytes after its end are not read)
            OutputFull,  // the output buffer or limit is reached
            Error        // damaged data, input that ends inside the stream, or no memory
        };

        // level: 0 to 9, -1 the default (deflating only).
        explicit CZlibStream(EMode mode, EFormat format = EFormat::Zlib, int level = -1);
        ~CZlibStream();
        CZlibStream(const CZlibStream&) = delete;
        CZlibStream& operator=(const CZlibStream&) = delete;

        // False when zlib could not set the stream up.
        bool IsOpen() const;

        // Output into a fixed buffer of capacity bytes.
        void SetOutput(unsigned char* buffer, size_t capacity);
        // Output appended to out, which grows as needed but never past limit
        // bytes in all (0: no limit). Its capacity on entry is used first.
        void SetOutput(std::vector<unsigned char>& out, size_t limit = 0);

        // Runs the stream over the next input. With last set the input is the
        // last: a deflating stream is finished, and an inflating one must end
        // within it (else Error).
        EStatus Write(const unsigned char* input, size_t length, bool last);

        // Bytes written to the output so far.
        size_t Produced() const;

    private:
        struct CState;
        std::unique_ptr<CState> m_state;
    };
}
