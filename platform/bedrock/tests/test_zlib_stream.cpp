#include <gtest/gtest.h>

#include <zlib.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/bedrock/ZlibStream.h"

namespace
{
    using NSZip::CZlibStream;
    using Bytes = std::vector<unsigned char>;
    using Status = CZlibStream::EStatus;

    Bytes Sample(size_t n)
    {
        Bytes b(n);
        for (size_t i = 0; i < n; ++i)
            b[i] = static_cast<unsigned char>((i * 31) ^ (i >> 7));
        return b;
    }

    // zlib's one-call form, as an independent reference.
    Bytes Reference(const Bytes& plain)
    {
        uLongf length = compressBound(plain.size());
        Bytes out(length);
        compress2(out.data(), &length, plain.data(), plain.size(), 6);
        out.resize(length);
        return out;
    }

    Bytes Deflate(const Bytes& plain, CZlibStream::EFormat format, size_t piece)
    {
        CZlibStream z(CZlibStream::EMode::Deflate, format, 6);
        Bytes out;
        z.SetOutput(out);
        for (size_t at = 0; at < plain.size(); at += piece)
        {
            const size_t n = std::min(piece, plain.size() - at);
            EXPECT_EQ(z.Write(plain.data() + at, n, false), Status::More);
        }
        EXPECT_EQ(z.Write(nullptr, 0, true), Status::End);
        EXPECT_EQ(z.Produced(), out.size());
        return out;
    }

    TEST(ZlibStream, DeflatesInPiecesAndInflatesBack)
    {
        const Bytes plain = Sample(300000);
        for (const CZlibStream::EFormat format : {CZlibStream::EFormat::Zlib, CZlibStream::EFormat::Raw})
            for (const size_t piece : {size_t(1000), size_t(70000), plain.size()})
            {
                const Bytes packed = Deflate(plain, format, piece);
                CZlibStream z(CZlibStream::EMode::Inflate, format);
                Bytes back;
                z.SetOutput(back);
                EXPECT_EQ(z.Write(packed.data(), packed.size(), true), Status::End);
                EXPECT_EQ(back, plain);
            }
        // The zlib form is the standard stream: zlib's own reader agrees.
        const Bytes packed = Deflate(plain, CZlibStream::EFormat::Zlib, 4096);
        Bytes back(plain.size());
        uLongf length = back.size();
        ASSERT_EQ(uncompress(back.data(), &length, packed.data(), packed.size()), Z_OK);
        EXPECT_EQ(back, plain);
    }

    TEST(ZlibStream, InflateOutcomes)
    {
        const Bytes plain = Sample(5000);
        Bytes packed = Reference(plain);
        packed.push_back(0xAA);  // a byte after the end of the stream is not read

        struct Case
        {
            const char* name;
            size_t inputLength;
            size_t capacity;
            bool last;
            Status status;
            size_t produced;
        };
        const Case cases[] = {
            {"whole", packed.size(), plain.size(), true, Status::End, plain.size()},
            {"exact fit still ends", packed.size() - 1, plain.size(), true, Status::End, plain.size()},
            {"room short", packed.size(), plain.size() - 1, true, Status::OutputFull, plain.size() - 1},
            {"input cut off", packed.size() / 2, plain.size(), true, Status::Error, 0},
            {"more to come", packed.size() / 2, plain.size(), false, Status::More, 0},
            {"nothing", 0, plain.size(), true, Status::Error, 0},
        };
        for (const Case& c : cases)
        {
            CZlibStream z(CZlibStream::EMode::Inflate);
            Bytes out(c.capacity);
            z.SetOutput(out.data(), out.size());
            EXPECT_EQ(z.Write(packed.data(), c.inputLength, c.last), c.status) << c.name;
            if (c.produced)
            {
                EXPECT_EQ(z.Produced(), c.produced) << c.name;
            }
        }

        Bytes damaged = packed;
        damaged[0] ^= 0xFF;  // no zlib header
        CZlibStream z(CZlibStream::EMode::Inflate);
        Bytes out;
        z.SetOutput(out);
        EXPECT_EQ(z.Write(damaged.data(), damaged.size(), true), Status::Error);
    }

    TEST(ZlibStream, GrowingOutputStopsAtItsLimit)
    {
        const Bytes plain = Sample(200000);
        const Bytes packed = Reference(plain);
        CZlibStream z(CZlibStream::EMode::Inflate);
        Bytes out;
        z.SetOutput(out, 100000);
        EXPECT_EQ(z.Write(packed.data(), packed.size(), true), Status::OutputFull);
        ASSERT_EQ(out.size(), 100000u);
        EXPECT_TRUE(std::equal(out.begin(), out.end(), plain.begin()));
    }

    TEST(ZlibStream, DeflateIntoAFixedBuffer)
    {
        const Bytes plain = Sample(50000);
        Bytes out(compressBound(plain.size()));
        CZlibStream z(CZlibStream::EMode::Deflate);
        z.SetOutput(out.data(), out.size());
        ASSERT_EQ(z.Write(plain.data(), plain.size(), true), Status::End);
        out.resize(z.Produced());
        EXPECT_EQ(out, Reference(plain));

        CZlibStream small(CZlibStream::EMode::Deflate);
        Bytes tiny(10);
        small.SetOutput(tiny.data(), tiny.size());
        EXPECT_EQ(small.Write(plain.data(), plain.size(), true), Status::OutputFull);
    }
}
