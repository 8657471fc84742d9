#pragma once
// Helpers of the vector picture tests: a renderer that records the calls it
// gets as text, and a little-endian record builder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "graphics/metafile/MetaFileRenderer.h"
#include "graphics/renderer/NullRenderer.h"

namespace vector_test
{

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"
    // Records every call (getters answer fixed values) as "Name(a, b, ...)".
    class CRecordingRenderer : public CNullRenderer
    {
    public:
        std::vector<std::string> calls;
        int m_nType = 16;
        double m_dDpi = 96;
        double m_dWidth = 100;
        double m_dHeight = 100;
        double m_t[6] = {1, 0, 0, 1, 0, 0};

        static std::string V(double v)
        {
            char b[64];
            if (std::fabs(v - std::round(v)) < 1e-9)
                std::snprintf(b, sizeof b, "%.0f", v);
            else
                std::snprintf(b, sizeof b, "%.4g", v);
            return b;
        }
        static std::string W(const std::wstring& s) { return std::string(s.begin(), s.end()); }
        void Add(const char* name, const std::string& args) { calls.push_back(std::string(name) + "(" + args + ")"); }
        // One argument as the record shows it: numbers through V, texts
        // through W, a literal ("*" for what is not shown) as it is.
        static std::string Arg(double v) { return V(v); }
        static std::string Arg(const std::wstring& s) { return W(s); }
        static std::string Arg(const char* literal) { return literal; }
        // Records the call with its arguments joined by ", ".
        template<class... A>
        void Log(const char* name, const A&... args)
        {
            std::string joined;
            bool first = true;
            ((joined += (first ? "" : ", ") + Arg(args), first = false), ...);
            Add(name, joined);
        }
        // The calls from the first one named `from` on, joined by "; ".
        std::string Joined(size_t first = 0) const
        {
            std::string s;
            for (size_t i = first; i < calls.size(); ++i)
                s += (i > first ? "; " : "") + calls[i];
            return s;
        }
        size_t Count(const std::string& prefix) const
        {
            size_t n = 0;
            for (const auto& c : calls)
                n += c.compare(0, prefix.size(), prefix) == 0;
            return n;
        }
        bool Has(const std::string& call) const
        {
            for (const auto& c : calls)
                if (c == call) return true;
            return false;
        }

        int get_Type(int* type) override
        {
            *type = m_nType;
            return 0;
        }

        int NewPage() override
        {
            Log("NewPage");
            return 0;
        }

        int get_Height(double* value) override
        {
            *value = m_dHeight;
            return 0;
        }

        int put_Height(const double& value) override
        {
            Log("put_Height", value);
            return 0;
        }

        int get_Width(double* value) override
        {
            *value = m_dWidth;
            return 0;
        }

        int put_Width(const double& value) override
        {
            Log("put_Width", value);
            return 0;
        }

        int get_DpiX(double* value) override
        {
            *value = m_dDpi;
            return 0;
        }

        int get_DpiY(double* value) override
        {
            *value = m_dDpi;
            return 0;
        }

        int put_PenColor(const int& color) override
        {
            Log("put_PenColor", color);
            return 0;
        }

        int put_PenAlpha(const int& alpha) override
        {
            Log("put_PenAlpha", alpha);
            return 0;
        }

        int put_PenSize(const double& size) override
        {
            Log("put_PenSize", size);
            return 0;
        }

        int put_PenDashStyle(const unsigned char& style) override
        {
            Log("put_PenDashStyle", style);
            return 0;
        }

        int put_PenLineStartCap(const unsigned char& cap) override
        {
            Log("put_PenLineStartCap", cap);
            return 0;
        }

        int put_PenLineEndCap(const unsigned char& cap) override
        {
            Log("put_PenLineEndCap", cap);
            return 0;
        }

        int put_PenLineJoin(const unsigned char& join) override
        {
            Log("put_PenLineJoin", join);
            return 0;
        }

        int put_PenDashOffset(const double& offset) override
        {
            Log("put_PenDashOffset", offset);
            return 0;
        }

        int put_PenAlign(const int& align) override
        {
            Log("put_PenAlign", align);
            return 0;
        }

        int put_PenMiterLimit(const double& limit) override
        {
            Log("put_PenMiterLimit", limit);
            return 0;
        }

        int PenDashPattern(double* pattern, int count) override
        {
            Log("PenDashPattern", count);
            return 0;
        }

        int put_BrushType(const int& type) override
        {
            Log("put_BrushType", type);
            return 0;
        }

        int put_BrushColor1(const int& color) override
        {
            Log("put_BrushColor1", color);
            return 0;
        }

        int put_BrushAlpha1(const int& alpha) override
        {
            Log("put_BrushAlpha1", alpha);
            return 0;
        }

        int put_BrushColor2(const int& color) override
        {
            Log("put_BrushColor2", color);
            return 0;
        }

        int put_BrushAlpha2(const int& alpha) override
        {
            Log("put_BrushAlpha2", alpha);
            return 0;
        }

        int put_BrushTexturePath(const std::wstring& path) override
        {
            Log("put_BrushTexturePath", path);
            return 0;
        }

        int put_BrushTextureMode(const int& mode) override
        {
            Log("put_BrushTextureMode", mode);
            return 0;
        }

        int put_BrushTextureAlpha(const int& alpha) override
        {
            Log("put_BrushTextureAlpha", alpha);
            return 0;
        }

        int put_BrushLinearAngle(const double& angle) override
        {
            Log("put_BrushLinearAngle", angle);
            return 0;
        }

        int BrushRect(const int& enabled, const double& x, const double& y, const double& width,
                      const double& height) override
        {
            Log("BrushRect", enabled, x, y, width, height);
            return 0;
        }

        int BrushBounds(const double& left, const double& top, const double& width, const double& height) override
        {
            Log("BrushBounds", left, top, width, height);
            return 0;
        }

        int put_BrushGradientColors(int* colors, double* positions, int count) override
        {
            Log("put_BrushGradientColors", count);
            return 0;
        }

        int put_FontName(const std::wstring& name) override
        {
            Log("put_FontName", name);
            return 0;
        }

        int put_FontPath(const std::wstring& path) override
        {
            Log("put_FontPath", path);
            return 0;
        }

        int put_FontSize(const double& size) override
        {
            Log("put_FontSize", size);
            return 0;
        }

        int put_FontStyle(const int& style) override
        {
            Log("put_FontStyle", style);
            return 0;
        }

        int put_FontStringGID(const int& gid) override
        {
            Log("put_FontStringGID", gid);
            return 0;
        }

        int put_FontCharSpace(const double& space) override
        {
            Log("put_FontCharSpace", space);
            return 0;
        }

        int put_FontFaceIndex(const int& index) override
        {
            Log("put_FontFaceIndex", index);
            return 0;
        }

        int CommandDrawTextCHAR(const int& code, const double& x, const double& y, const double& w,
                                const double& h) override
        {
            Log("CommandDrawTextCHAR", code, x, y, w, h);
            return 0;
        }

        int CommandDrawText(const std::wstring& text, const double& x, const double& y, const double& w,
                            const double& h) override
        {
            Log("CommandDrawText", text, x, y, w, h);
            return 0;
        }

        int CommandDrawTextExCHAR(const int& code, const int& gid, const double& x, const double& y, const double& w,
                                  const double& h) override
        {
            Log("CommandDrawTextExCHAR", code, gid, x, y, w, h);
            return 0;
        }

        int CommandDrawTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                              const double& x, const double& y, const double& w, const double& h) override
        {
            Log("CommandDrawTextEx", text, "*", "*", x, y, w, h);
            return 0;
        }

        int BeginCommand(const unsigned int& type) override
        {
            Log("BeginCommand", type);
            return 0;
        }

        int EndCommand(const unsigned int& type) override
        {
            Log("EndCommand", type);
            return 0;
        }

        int PathCommandMoveTo(const double& x, const double& y) override
        {
            Log("PathCommandMoveTo", x, y);
            return 0;
        }

        int PathCommandLineTo(const double& x, const double& y) override
        {
            Log("PathCommandLineTo", x, y);
            return 0;
        }

        int PathCommandLinesTo(double* points, const int& count) override
        {
            Log("PathCommandLinesTo", "*", count);
            return 0;
        }

        int PathCommandCurveTo(const double& x1, const double& y1, const double& x2, const double& y2, const double& x3,
                               const double& y3) override
        {
            Log("PathCommandCurveTo", x1, y1, x2, y2, x3, y3);
            return 0;
        }

        int PathCommandCurvesTo(double* points, const int& count) override
        {
            Log("PathCommandCurvesTo", "*", count);
            return 0;
        }

        int PathCommandArcTo(const double& x, const double& y, const double& w, const double& h,
                             const double& startAngle, const double& sweepAngle) override
        {
            Log("PathCommandArcTo", x, y, w, h, startAngle, sweepAngle);
            return 0;
        }

        int PathCommandClose() override
        {
            Log("PathCommandClose");
            return 0;
        }

        int PathCommandEnd() override
        {
            Log("PathCommandEnd");
            return 0;
        }

        int DrawPath(const int& type) override
        {
            Log("DrawPath", type);
            return 0;
        }

        int PathCommandStart() override
        {
            Log("PathCommandStart");
            return 0;
        }

        int PathCommandGetCurrentPoint(double* x, double* y) override
        {
            Log("PathCommandGetCurrentPoint", "*", "*");
            return 0;
        }

        int PathCommandTextCHAR(const int& code, const double& x, const double& y, const double& w,
                                const double& h) override
        {
            Log("PathCommandTextCHAR", code, x, y, w, h);
            return 0;
        }

        int PathCommandText(const std::wstring& text, const double& x, const double& y, const double& w,
                            const double& h) override
        {
            Log("PathCommandText", text, x, y, w, h);
            return 0;
        }

        int PathCommandTextExCHAR(const int& code, const int& gid, const double& x, const double& y, const double& w,
                                  const double& h) override
        {
            Log("PathCommandTextExCHAR", code, gid, x, y, w, h);
            return 0;
        }

        int PathCommandTextEx(const std::wstring& text, const unsigned int* gids, const unsigned int count,
                              const double& x, const double& y, const double& w, const double& h) override
        {
            Log("PathCommandTextEx", text, "*", "*", x, y, w, h);
            return 0;
        }

        int DrawImage(IGrObject* image, const double& x, const double& y, const double& w, const double& h) override
        {
            Log("DrawImage", "*", x, y, w, h);
            return 0;
        }

        int DrawImageFromFile(const std::wstring& path, const double& x, const double& y, const double& w,
                              const double& h, const unsigned char& alpha) override
        {
            Log("DrawImageFromFile", path, x, y, w, h, alpha);
            return 0;
        }

        int ReservedCommand() override
        {
            Log("ReservedCommand");
            return 0;
        }

        int SetRectRotationTransform(const double& angle, const double& left, const double& top, const double& width,
                                     const double& height, int flags) override
        {
            Log("SetRectRotationTransform", angle, left, top, width, height, "*");
            return 0;
        }

        int SetTransform(const double& m11, const double& m12, const double& m21, const double& m22, const double& dx,
                         const double& dy) override
        {
            m_t[0] = m11;
            m_t[1] = m12;
            m_t[2] = m21;
            m_t[3] = m22;
            m_t[4] = dx;
            m_t[5] = dy;
            Log("SetTransform", m11, m12, m21, m22, dx, dy);
            return 0;
        }

        int GetTransform(double* m11, double* m12, double* m21, double* m22, double* dx, double* dy) override
        {
            *m11 = m_t[0];
            *m12 = m_t[1];
            *m21 = m_t[2];
            *m22 = m_t[3];
            *dx = m_t[4];
            *dy = m_t[5];
            return 0;
        }

        int ResetTransform() override
        {
            m_t[0] = m_t[3] = 1;
            m_t[1] = m_t[2] = m_t[4] = m_t[5] = 0;
            Log("ResetTransform");
            return 0;
        }

        int put_ClipMode(const int& mode) override
        {
            Log("put_ClipMode", mode);
            return 0;
        }

        int CommandLong(const int& type, const int& value) override
        {
            Log("CommandLong", type, value);
            return 0;
        }

        int CommandDouble(const int& type, const double& value) override
        {
            Log("CommandDouble", type, value);
            return 0;
        }

        int CommandString(const int& type, const std::wstring& value) override
        {
            Log("CommandString", type, value);
            return 0;
        }

        int StartConvertCoordsToIdentity() override
        {
            Log("StartConvertCoordsToIdentity");
            return 0;
        }

        int EndConvertCoordsToIdentity() override
        {
            Log("EndConvertCoordsToIdentity");
            return 0;
        }

        int AddHyperlink(const double& x, const double& y, const double& w, const double& h, const std::wstring& url,
                         const std::wstring& tooltip) override
        {
            Log("AddHyperlink", x, y, w, h, url, tooltip);
            return 0;
        }

        int AddLink(const double& x, const double& y, const double& w, const double& h, const double& destX,
                    const double& destY, const int& page) override
        {
            Log("AddLink", x, y, w, h, destX, destY, page);
            return 0;
        }
    };
#pragma GCC diagnostic pop

    // Little-endian record bytes.
    struct CBytes
    {
        std::vector<uint8_t> b;
        CBytes& U8(uint32_t v)
        {
            b.push_back(static_cast<uint8_t>(v));
            return *this;
        }
        CBytes& U16(uint32_t v) { return U8(v).U8(v >> 8); }
        CBytes& I16(int32_t v) { return U16(static_cast<uint32_t>(v)); }
        CBytes& U32(uint32_t v) { return U16(v).U16(v >> 16); }
        CBytes& I32(int32_t v) { return U32(static_cast<uint32_t>(v)); }
        CBytes& F32(float f)
        {
            uint32_t u;
            std::memcpy(&u, &f, 4);
            return U32(u);
        }
        CBytes& Raw(const std::vector<uint8_t>& v)
        {
            b.insert(b.end(), v.begin(), v.end());
            return *this;
        }
        CBytes& Str(const char* s)
        {
            while (*s)
                U8(static_cast<uint8_t>(*s++));
            return *this;
        }
        size_t Size() const { return b.size(); }
    };

    // Plays a picture's bytes silently, as a load does (the play state is
    // cleared after it), and when they loaded and draw is set, plays them
    // again onto a recording renderer through the output device; the picture
    // spans 100 x 100.
    template<class TFile>
    struct CPlayOnRecorder
    {
        TFile file;
        CRecordingRenderer* r = new CRecordingRenderer();
        bool loaded = false;
        explicit CPlayOnRecorder(const CBytes& bytes, bool draw = true)
        {
            loaded = file.OpenFromBuffer(bytes.b.data(), bytes.b.size());
            file.PlayMetaFile();
            loaded = loaded && !file.CheckError();
            file.ClearFile();
            if (!loaded || !draw) return;
            file.Rewind();
            MetaFile::CMetaFileRenderer device(&file, r, 0, 0, 100, 100);
            file.SetOutputDevice(&device);
            file.PlayMetaFile();
            file.SetOutputDevice(nullptr);
        }
        ~CPlayOnRecorder() { r->Release(); }
        CPlayOnRecorder(const CPlayOnRecorder&) = delete;
        CPlayOnRecorder& operator=(const CPlayOnRecorder&) = delete;
    };

}  // namespace vector_test
