// JPEG 2000 (JP2 files and raw codestreams) through OpenJPEG; camera raw
// pictures through LibRaw.
#include <cstring>

#include <libraw/libraw.h>
#include <openjpeg.h>

#include "platform/imagecodecs/CodecsInternal.h"
#include "platform/bedrock/LazyLibrary.h"

namespace NSImageCodecs
{
    namespace
    {
// clang-format off
#define TX_OPJ_FUNCTIONS(X) \
    X(opj_create_compress) \
    X(opj_create_decompress) \
    X(opj_decode) \
    X(opj_decoder_set_strict_mode) \
    X(opj_destroy_codec) \
    X(opj_encode) \
    X(opj_end_compress) \
    X(opj_end_decompress) \
    X(opj_image_create) \
    X(opj_image_destroy) \
    X(opj_read_header) \
    X(opj_set_default_decoder_parameters) \
    X(opj_set_default_encoder_parameters) \
    X(opj_set_error_handler) \
    X(opj_set_info_handler) \
    X(opj_set_warning_handler) \
    X(opj_setup_decoder) \
    X(opj_setup_encoder) \
    X(opj_start_compress) \
    X(opj_stream_create) \
    X(opj_stream_destroy) \
    X(opj_stream_set_read_function) \
    X(opj_stream_set_seek_function) \
    X(opj_stream_set_skip_function) \
    X(opj_stream_set_user_data) \
    X(opj_stream_set_user_data_length) \
    X(opj_stream_set_write_function)
        // clang-format on
        TX_LAZY_LIBRARY(COpjApi, OpjApi, TX_OPENJP2_SONAME, TX_OPJ_FUNCTIONS)
#undef TX_OPJ_FUNCTIONS

// clang-format off
#define TX_RAW_FUNCTIONS(X) \
    X(libraw_close) \
    X(libraw_dcraw_clear_mem) \
    X(libraw_dcraw_make_mem_image) \
    X(libraw_dcraw_process) \
    X(libraw_init) \
    X(libraw_open_buffer) \
    X(libraw_set_output_bps) \
    X(libraw_unpack)
        // clang-format on
        TX_LAZY_LIBRARY(CRawApi, RawApi, TX_RAW_SONAME, TX_RAW_FUNCTIONS)
#undef TX_RAW_FUNCTIONS

        // Used only after the caller found the library.
        const COpjApi& Opj() { return *OpjApi(); }
        const CRawApi& Raw() { return *RawApi(); }

        struct COpjMemory
        {
            const uint8_t* data = nullptr;
            std::vector<uint8_t>* out = nullptr;
            uint64_t size = 0;
            uint64_t pos = 0;
        };

        OPJ_SIZE_T OpjRead(void* buffer, OPJ_SIZE_T count, void* user)
        {
            auto* m = static_cast<COpjMemory*>(user);
            if (m->pos >= m->size) return OPJ_SIZE_T(-1);
            uint64_t n = m->size - m->pos;
            if (n > count) n = count;
            std::memcpy(buffer, m->data + m->pos, size_t(n));
            m->pos += n;
            return OPJ_SIZE_T(n);
        }

        OPJ_SIZE_T OpjWrite(void* buffer, OPJ_SIZE_T count, void* user)
        {
            auto* m = static_cast<COpjMemory*>(user);
            const uint64_t end = m->pos + count;
            if (end > m->out->size()) m->out->resize(size_t(end));
            std::memcpy(m->out->data() + m->pos, buffer, count);
            m->pos = end;
            if (end > m->size) m->size = end;
            return count;
        }

        OPJ_OFF_T OpjSkip(OPJ_OFF_T count, void* user)
        {
            auto* m = static_cast<COpjMemory*>(user);
            if (count < 0)
            {
                if (uint64_t(-count) > m->pos) return -1;
                m->pos -= uint64_t(-count);
                return count;
            }
            if (m->data && m->pos + uint64_t(count) > m->size)
            {
                const OPJ_OFF_T moved = OPJ_OFF_T(m->size - m->pos);
                m->pos = m->size;
                return moved;
            }
            m->pos += uint64_t(count);
            return count;
        }

        OPJ_BOOL OpjSeek(OPJ_OFF_T offset, void* user)
        {
            auto* m = static_cast<COpjMemory*>(user);
            if (offset < 0 || (m->data && uint64_t(offset) > m->size)) return OPJ_FALSE;
            m->pos = uint64_t(offset);
            return OPJ_TRUE;
        }

        void OpjQuiet(const char*, void*) {}

        opj_stream_t* MakeStream(COpjMemory& memory, bool input)
        {
            opj_stream_t* stream = Opj().opj_stream_create(OPJ_J2K_STREAM_CHUNK_SIZE, input ? OPJ_TRUE : OPJ_FALSE);
            if (!stream) return nullptr;
            Opj().opj_stream_set_user_data(stream, &memory, nullptr);
            if (input)
            {
                Opj().opj_stream_set_user_data_length(stream, memory.size);
                Opj().opj_stream_set_read_function(stream, OpjRead);
            }
            else
                Opj().opj_stream_set_write_function(stream, OpjWrite);
            Opj().opj_stream_set_skip_function(stream, OpjSkip);
            Opj().opj_stream_set_seek_function(stream, OpjSeek);
            return stream;
        }

        void Quiet(opj_codec_t* codec)
        {
            Opj().opj_set_error_handler(codec, OpjQuiet, nullptr);
            Opj().opj_set_warning_handler(codec, OpjQuiet, nullptr);
            Opj().opj_set_info_handler(codec, OpjQuiet, nullptr);
        }

        // Component value scaled to 8 bits.
        uint8_t Sample(const opj_image_comp_t& comp, uint32_t x, uint32_t y)
        {
            const uint32_t dx = comp.dx ? comp.dx : 1, dy = comp.dy ? comp.dy : 1;
            uint32_t cx = x / dx, cy = y / dy;
            if (cx >= comp.w) cx = comp.w - 1;
            if (cy >= comp.h) cy = comp.h - 1;
            int64_t v = comp.data[size_t(cy) * comp.w + cx];
            const uint32_t prec = comp.prec == 0 ? 8 : (comp.prec > 31 ? 31 : comp.prec);
            if (comp.sgnd) v += int64_t(1) << (prec - 1);
            const int64_t maxValue = (int64_t(1) << prec) - 1;
            v = v < 0 ? 0 : (v > maxValue ? maxValue : v);
            if (prec > 8)
                v >>= (prec - 8);
            else if (prec < 8)
                v = v * 255 / maxValue;
            return uint8_t(v);
        }

        uint8_t Clamp(double v) { return uint8_t(v < 0 ? 0 : (v > 255 ? 255 : v + 0.5)); }
    }

    bool DecodeJpeg2000(const uint8_t* data, size_t size, CImage& image)
    {
        static const uint8_t jp2Signature[12] = {0, 0, 0, 0x0C, 0x6A, 0x50, 0x20, 0x20, 0x0D, 0x0A, 0x87, 0x0A};
        OPJ_CODEC_FORMAT format;
        if (size >= 12 && std::memcmp(data, jp2Signature, 12) == 0)
            format = OPJ_CODEC_JP2;
        else if (size >= 4 && data[0] == 0xFF && data[1] == 0x4F && data[2] == 0xFF && data[3] == 0x51)
            format = OPJ_CODEC_J2K;
        else
        {
            image.SetLastError("JPEG 2000: no signature");
            return false;
        }
        if (!OpjApi())
        {
            image.SetLastError("JPEG 2000: the codec library is not available");
            return false;
        }
        COpjMemory memory;
        memory.data = data;
        memory.size = size;
        opj_stream_t* stream = MakeStream(memory, true);
        opj_codec_t* codec = Opj().opj_create_decompress(format);
        opj_image_t* picture = nullptr;
        bool ok = stream && codec;
        if (ok)
        {
            Quiet(codec);
            opj_dparameters_t params;
            Opj().opj_set_default_decoder_parameters(&params);
            // Strict mode: a truncated codestream is an error, not a partial picture.
            ok = Opj().opj_setup_decoder(codec, &params) && Opj().opj_decoder_set_strict_mode(codec, OPJ_TRUE) &&
                 Opj().opj_read_header(stream, codec, &picture) && picture;
        }
        if (ok)
        {
            const uint64_t w = picture->x1 > picture->x0 ? picture->x1 - picture->x0 : 0;
            const uint64_t h = picture->y1 > picture->y0 ? picture->y1 - picture->y0 : 0;
            ok = SizeAllowed(w, h) && picture->numcomps >= 1;
            if (!ok)
                image.SetLastError("JPEG 2000: image size out of range");
            else
                ok = Opj().opj_decode(codec, stream, picture) && Opj().opj_end_decompress(codec, stream);
        }
        if (ok)
        {
            for (uint32_t c = 0; c < picture->numcomps && ok; ++c)
                ok = picture->comps[c].data && picture->comps[c].w && picture->comps[c].h;
        }
        if (ok)
        {
            const uint32_t w = picture->x1 - picture->x0, h = picture->y1 - picture->y0;
            const uint32_t n = picture->numcomps;
            const bool grey = n < 3;
            const bool alpha = n == 2 || n >= 4;
            ok = image.Create(w, h, grey ? 8 : 24) && (!alpha || image.CreateAlpha());
            if (ok && grey)
            {
                image.Palette().resize(256);
                for (int i = 0; i < 256; ++i)
                {
                    auto& e = image.Palette()[size_t(i)];
                    e.r = e.g = e.b = uint8_t(i);
                }
            }
            const bool sycc = picture->color_space == OPJ_CLRSPC_SYCC && n >= 3;
            for (uint32_t y = 0; ok && y < h; ++y)
            {
                uint8_t* dst = image.GetRow(h - 1 - y);
                uint8_t* a = alpha ? image.GetAlpha() + size_t(h - 1 - y) * w : nullptr;
                for (uint32_t x = 0; x < w; ++x)
                {
                    if (grey)
                        dst[x] = Sample(picture->comps[0], x, y);
                    else
                    {
                        uint8_t c0 = Sample(picture->comps[0], x, y);
                        uint8_t c1 = Sample(picture->comps[1], x, y);
                        uint8_t c2 = Sample(picture->comps[2], x, y);
                        if (sycc)
                        {
                            const double yy = c0, cb = c1 - 128.0, cr = c2 - 128.0;
                            c0 = Clamp(yy + 1.402 * cr);
                            c1 = Clamp(yy - 0.344136 * cb - 0.714136 * cr);
                            c2 = Clamp(yy + 1.772 * cb);
                        }
                        dst[x * 3] = c2;
                        dst[x * 3 + 1] = c1;
                        dst[x * 3 + 2] = c0;
                    }
                    if (a) a[x] = Sample(picture->comps[n == 2 ? 1 : 3], x, y);
                }
            }
        }
        else if (image.GetLastError().empty())
            image.SetLastError("JPEG 2000: cannot decode");
        if (picture) Opj().opj_image_destroy(picture);
        if (codec) Opj().opj_destroy_codec(codec);
        if (stream) Opj().opj_stream_destroy(stream);
        if (!ok)
        {
            const std::string error = image.GetLastError().empty() ? "JPEG 2000: cannot decode" : image.GetLastError();
            image.Destroy();
            image.SetLastError(error);
        }
        return ok;
    }

    bool EncodeJpeg2000(const CImage& source, std::vector<uint8_t>& out, bool codestream)
    {
        if (!OpjApi())
        {
            source.SetLastError("JPEG 2000: the codec library is not available");
            return false;
        }
        CImage copy(source);
        if (!copy.ExpandTo24()) return false;
        const uint32_t w = copy.GetWidth(), h = copy.GetHeight();
        const uint32_t n = copy.HasAlpha() ? 4 : 3;
        opj_image_cmptparm_t parms[4];
        std::memset(parms, 0, sizeof(parms));
        for (uint32_t c = 0; c < n; ++c)
        {
            parms[c].dx = parms[c].dy = 1;
            parms[c].w = w;
            parms[c].h = h;
            parms[c].prec = 8;
            parms[c].sgnd = 0;
        }
        opj_image_t* picture = Opj().opj_image_create(n, parms, OPJ_CLRSPC_SRGB);
        if (!picture) return false;
        picture->x0 = picture->y0 = 0;
        picture->x1 = w;
        picture->y1 = h;
        if (n == 4) picture->comps[3].alpha = 1;
        for (uint32_t y = 0; y < h; ++y)
        {
            const uint8_t* src = copy.GetRow(h - 1 - y);
            const uint8_t* a = n == 4 ? copy.GetAlpha() + size_t(h - 1 - y) * w : nullptr;
            for (uint32_t x = 0; x < w; ++x)
            {
                const size_t i = size_t(y) * w + x;
                picture->comps[0].data[i] = src[x * 3 + 2];
                picture->comps[1].data[i] = src[x * 3 + 1];
                picture->comps[2].data[i] = src[x * 3];
                if (a) picture->comps[3].data[i] = a[x];
            }
        }
        opj_cparameters_t params;
        Opj().opj_set_default_encoder_parameters(&params);
        params.tcp_numlayers = 1;
        params.tcp_rates[0] = 0;  // lossless
        params.cp_disto_alloc = 1;
        params.tcp_mct = 1;
        while (params.numresolution > 1 &&
               ((w >> (params.numresolution - 1)) == 0 || (h >> (params.numresolution - 1)) == 0))
            --params.numresolution;
        out.clear();
        COpjMemory memory;
        memory.out = &out;
        opj_codec_t* codec = Opj().opj_create_compress(codestream ? OPJ_CODEC_J2K : OPJ_CODEC_JP2);
        opj_stream_t* stream = MakeStream(memory, false);
        bool ok = codec && stream;
        if (ok)
        {
            Quiet(codec);
            ok = Opj().opj_setup_encoder(codec, &params, picture) && Opj().opj_start_compress(codec, picture, stream) &&
                 Opj().opj_encode(codec, stream) && Opj().opj_end_compress(codec, stream);
        }
        if (stream) Opj().opj_stream_destroy(stream);
        if (codec) Opj().opj_destroy_codec(codec);
        Opj().opj_image_destroy(picture);
        if (!ok)
        {
            out.clear();
            source.SetLastError("JPEG 2000: cannot encode");
        }
        return ok;
    }

    // ---------------------------------------------------------------- camera raw

    bool DecodeRaw(const uint8_t* data, size_t size, CImage& image)
    {
        if (!RawApi())
        {
            image.SetLastError("RAW: the codec library is not available");
            return false;
        }
        libraw_data_t* raw = Raw().libraw_init(0);
        if (!raw) return false;
        bool ok = Raw().libraw_open_buffer(raw, const_cast<uint8_t*>(data), size) == LIBRAW_SUCCESS;
        ok = ok && SizeAllowed(raw->sizes.width, raw->sizes.height) &&
             SizeAllowed(raw->sizes.raw_width, raw->sizes.raw_height);
        if (ok)
        {
            Raw().libraw_set_output_bps(raw, 8);
            raw->params.use_camera_wb = 1;
            ok = Raw().libraw_unpack(raw) == LIBRAW_SUCCESS && Raw().libraw_dcraw_process(raw) == LIBRAW_SUCCESS;
        }
        libraw_processed_image_t* processed = nullptr;
        if (ok)
        {
            int error = 0;
            processed = Raw().libraw_dcraw_make_mem_image(raw, &error);
            ok = processed && processed->type == LIBRAW_IMAGE_BITMAP && processed->bits == 8 &&
                 (processed->colors == 3 || processed->colors == 1) &&
                 uint64_t(processed->width) * processed->height * processed->colors <= processed->data_size;
        }
        if (ok)
        {
            const uint32_t w = processed->width, h = processed->height, c = processed->colors;
            ok = image.Create(w, h, 24);
            for (uint32_t y = 0; ok && y < h; ++y)
            {
                const uint8_t* src = processed->data + size_t(y) * w * c;
                uint8_t* dst = image.GetRow(h - 1 - y);
                for (uint32_t x = 0; x < w; ++x, src += c)
                {
                    dst[x * 3] = src[c == 3 ? 2 : 0];
                    dst[x * 3 + 1] = src[c == 3 ? 1 : 0];
                    dst[x * 3 + 2] = src[0];
                }
            }
        }
        if (processed) Raw().libraw_dcraw_clear_mem(processed);
        Raw().libraw_close(raw);
        if (!ok)
        {
            image.Destroy();
            image.SetLastError("RAW: cannot decode");
        }
        return ok;
    }
}
