#pragma once
// Helpers of the renderer tests: a white page bound to a raster renderer,
// pixel probes and a page-command stream builder.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/renderer/GraphicsRenderer.h"
#include "tests/support/TempFolder.h"

namespace renderer_test
{

    namespace fs = std::filesystem;

    // A top-down white page of W x H pixels spanning widthMm x heightMm.
    struct Page
    {
        int W, H;
        std::vector<uint8_t> buf;
        CGraphicsRenderer* r;
        Page(int w, int h, double widthMm, double heightMm, bool swap = false)
            : W(w), H(h), buf(static_cast<size_t>(w) * h * 4, 255), r(new CGraphicsRenderer())
        {
            r->put_Width(widthMm);
            r->put_Height(heightMm);
            r->BindToTopDownBuffer(buf.data(), 0, 0, w, h, w, h);
            r->put_SwapRedBlue(swap);
        }
        ~Page() { r->Release(); }
        Page(const Page&) = delete;
        Page& operator=(const Page&) = delete;
        // Bytes blue, green, red, alpha.
        std::array<int, 4> Px(int x, int y) const
        {
            const uint8_t* p = buf.data() + (static_cast<size_t>(y) * W + x) * 4;
            return {p[0], p[1], p[2], p[3]};
        }
        int CountNonWhite(int x0, int y0, int x1, int y1) const
        {
            int n = 0;
            for (int y = y0; y < y1; ++y)
                for (int x = x0; x < x1; ++x)
                    n += Px(x, y) != std::array<int, 4>{255, 255, 255, 255};
            return n;
        }
        void Rect(double x, double y, double w, double h)
        {
            r->PathCommandEnd();
            r->PathCommandRectangle(x, y, w, h);
        }
    };

    const std::array<int, 4> kWhite{255, 255, 255, 255};
    const std::array<int, 4> kRed{0, 0, 255, 255};
    const std::array<int, 4> kBlue{255, 0, 0, 255};
    const std::array<int, 4> kBlack{0, 0, 0, 255};

    // Builds a page-command stream.
    struct Stream
    {
        std::vector<uint8_t> b;
        Stream& Op(uint8_t op)
        {
            b.push_back(op);
            return *this;
        }
        Stream& U8(uint8_t v)
        {
            b.push_back(v);
            return *this;
        }
        Stream& I32(int32_t v)
        {
            uint32_t u = static_cast<uint32_t>(v);
            for (int i = 0; i < 4; ++i)
                b.push_back(static_cast<uint8_t>(u >> (8 * i)));
            return *this;
        }
        Stream& Len(double mm) { return I32(static_cast<int32_t>(mm * 100000.0 + (mm < 0 ? -0.5 : 0.5))); }
        Stream& Str(const std::u16string& s)
        {
            b.push_back(static_cast<uint8_t>(s.size() & 0xFF));
            b.push_back(static_cast<uint8_t>(s.size() >> 8));
            for (char16_t c : s)
            {
                b.push_back(static_cast<uint8_t>(c & 0xFF));
                b.push_back(static_cast<uint8_t>(c >> 8));
            }
            return *this;
        }
        Stream& ByteStr(const std::u16string& s)
        {
            I32(static_cast<int32_t>(s.size() * 2));
            for (char16_t c : s)
            {
                b.push_back(static_cast<uint8_t>(c & 0xFF));
                b.push_back(static_cast<uint8_t>(c >> 8));
            }
            return *this;
        }
        Stream& PageStart(double wMm, double hMm) { return Op(202).Op(200).Len(wMm).Op(201).Len(hMm); }
        Stream& PageEnd() { return Op(203); }
        Stream& Rect(double x, double y, double w, double h)
        {
            Op(100);
            Op(91).Len(x).Len(y);
            Op(92).Len(x + w).Len(y);
            Op(92).Len(x + w).Len(y + h);
            Op(92).Len(x).Len(y + h);
            return Op(97);
        }
        int32_t Size() const { return static_cast<int32_t>(b.size()); }
    };

    inline const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu";

}  // namespace renderer_test
