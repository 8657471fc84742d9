// MNG and JNG animations through libmng: the first frame, drawn onto a
// 32-bit canvas.
#include <cstdio>  // libmng's headers use FILE
#include <cstdlib>
#include <cstring>

#include <libmng.h>

#include "platform/imagecodecs/CodecsInternal.h"
#include "platform/bedrock/LazyLibrary.h"

namespace NSImageCodecs
{
    namespace
    {
// clang-format off
#define TX_MNG_FUNCTIONS(X) \
    X(mng_cleanup) \
    X(mng_get_userdata) \
    X(mng_initialize) \
    X(mng_readdisplay) \
    X(mng_set_canvasstyle) \
    X(mng_setcb_closestream) \
    X(mng_setcb_errorproc) \
    X(mng_setcb_getcanvasline) \
    X(mng_setcb_gettickcount) \
    X(mng_setcb_openstream) \
    X(mng_setcb_processheader) \
    X(mng_setcb_readdata) \
    X(mng_setcb_refresh) \
    X(mng_setcb_settimer)
        // clang-format on
        TX_LAZY_LIBRARY(CMngApi, MngApi, TX_MNG_SONAME, TX_MNG_FUNCTIONS)
#undef TX_MNG_FUNCTIONS

        // The callbacks run only inside a decode that found the library.
        const CMngApi& Mng() { return *MngApi(); }

        struct CMngState
        {
            const uint8_t* data = nullptr;
            size_t size = 0;
            size_t pos = 0;
            uint32_t width = 0;
            uint32_t height = 0;
            std::vector<uint8_t> canvas;  // BGRA rows, top-down
            bool refused = false;
        };

        // Largest single block libmng may ask for: a canvas of the largest
        // allowed picture at 16 bits a channel, plus slack.
        mng_size_t MaxBlock() { return mng_size_t(GetMaxPixels() * 8 + (1u << 20)); }

        mng_ptr MNG_DECL MngAlloc(mng_size_t length)
        {
            if (length > MaxBlock()) return nullptr;
            return std::calloc(1, length ? length : 1);
        }

        void MNG_DECL MngFree(mng_ptr block, mng_size_t) { std::free(block); }

        mng_bool MNG_DECL MngOpen(mng_handle) { return MNG_TRUE; }
        mng_bool MNG_DECL MngClose(mng_handle) { return MNG_TRUE; }

        mng_bool MNG_DECL MngRead(mng_handle handle, mng_ptr buffer, mng_uint32 length, mng_uint32p read)
        {
            auto* state = static_cast<CMngState*>(Mng().mng_get_userdata(handle));
            size_t n = state->size - state->pos;
            if (n > length) n = length;
            std::memcpy(buffer, state->data + state->pos, n);
            state->pos += n;
            *read = mng_uint32(n);
            return MNG_TRUE;
        }

        mng_bool MNG_DECL MngError(mng_handle, mng_int32, mng_int8, mng_chunkid, mng_uint32, mng_int32, mng_int32,
                                   mng_pchar)
        {
            return MNG_FALSE;
        }

        mng_bool MNG_DECL MngHeader(mng_handle handle, mng_uint32 width, mng_uint32 height)
        {
            auto* state = static_cast<CMngState*>(Mng().mng_get_userdata(handle));
            if (!SizeAllowed(width, height))
            {
                state->refused = true;
                return MNG_FALSE;
            }
            try
            {
                state->canvas.assign(size_t(width) * height * 4, 0);
            }
            catch (const std::bad_alloc&)
            {
                state->refused = true;
                return MNG_FALSE;
            }
            state->width = width;
            state->height = height;
            return Mng().mng_set_canvasstyle(handle, MNG_CANVAS_BGRA8) == MNG_NOERROR ? MNG_TRUE : MNG_FALSE;
        }

        mng_ptr MNG_DECL MngLine(mng_handle handle, mng_uint32 line)
        {
            auto* state = static_cast<CMngState*>(Mng().mng_get_userdata(handle));
            if (line >= state->height) return nullptr;
            return state->canvas.data() + size_t(line) * state->width * 4;
        }

        mng_bool MNG_DECL MngRefresh(mng_handle, mng_uint32, mng_uint32, mng_uint32, mng_uint32) { return MNG_TRUE; }
        mng_uint32 MNG_DECL MngTicks(mng_handle) { return 0; }
        mng_bool MNG_DECL MngTimer(mng_handle, mng_uint32) { return MNG_TRUE; }
    }

    bool DecodeMng(const uint8_t* data, size_t size, CImage& image)
    {
        static const uint8_t mng[8] = {0x8A, 'M', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        static const uint8_t jng[8] = {0x8B, 'J', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
        if (size < 8 || (std::memcmp(data, mng, 8) != 0 && std::memcmp(data, jng, 8) != 0))
        {
            image.SetLastError("MNG: no signature");
            return false;
        }
        if (!MngApi())
        {
            image.SetLastError("MNG: the codec library is not available");
            return false;
        }
        CMngState state;
        state.data = data;
        state.size = size;
        mng_handle handle = Mng().mng_initialize(&state, MngAlloc, MngFree, MNG_NULL);
        if (!handle)
        {
            image.SetLastError("MNG: cannot start the decoder");
            return false;
        }
        bool ok = Mng().mng_setcb_errorproc(handle, MngError) == MNG_NOERROR &&
                  Mng().mng_setcb_openstream(handle, MngOpen) == MNG_NOERROR &&
                  Mng().mng_setcb_closestream(handle, MngClose) == MNG_NOERROR &&
                  Mng().mng_setcb_readdata(handle, MngRead) == MNG_NOERROR &&
                  Mng().mng_setcb_processheader(handle, MngHeader) == MNG_NOERROR &&
                  Mng().mng_setcb_getcanvasline(handle, MngLine) == MNG_NOERROR &&
                  Mng().mng_setcb_refresh(handle, MngRefresh) == MNG_NOERROR &&
                  Mng().mng_setcb_gettickcount(handle, MngTicks) == MNG_NOERROR &&
                  Mng().mng_setcb_settimer(handle, MngTimer) == MNG_NOERROR;
        if (ok)
        {
            // Stops after the first frame when an animation asks for a timer.
            const mng_retcode result = Mng().mng_readdisplay(handle);
            ok = (result == MNG_NOERROR || result == MNG_NEEDTIMERWAIT) && !state.refused && state.width > 0;
        }
        Mng().mng_cleanup(&handle);
        if (ok)
        {
            const uint32_t w = state.width, h = state.height;
            ok = image.Create(w, h, 24) && image.CreateAlpha();
            for (uint32_t y = 0; ok && y < h; ++y)
            {
                const uint8_t* src = state.canvas.data() + size_t(y) * w * 4;
                uint8_t* dst = image.GetRow(h - 1 - y);
                uint8_t* a = image.GetAlpha() + size_t(h - 1 - y) * w;
                for (uint32_t x = 0; x < w; ++x)
                {
                    std::memcpy(dst + x * 3, src + x * 4, 3);
                    a[x] = src[x * 4 + 3];
                }
            }
        }
        if (!ok)
        {
            image.Destroy();
            image.SetLastError(state.refused ? "MNG: image size out of range" : "MNG: cannot decode");
        }
        return ok;
    }
}
