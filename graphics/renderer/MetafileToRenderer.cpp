#include "graphics/renderer/MetafileToRenderer.h"

#include <cmath>
#include <vector>

#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/CommandStream.h"
#include "graphics/renderer/IRenderer.h"

IMetafileToRenderter::IMetafileToRenderter(IRenderer* renderer) : m_pRenderer(renderer) {}

IMetafileToRenderter::~IMetafileToRenderter()
{
    if (m_pPicker)
    {
        if (m_pPicker->m_pManager) m_pPicker->m_pManager->Release();
        if (m_pPicker->m_pFonts) m_pPicker->m_pFonts->Release();
        delete m_pPicker;
    }
}

void IMetafileToRenderter::EnableBrushRect(bool) {}

void IMetafileToRenderter::SetLinearGradiant(const double& x0, const double& y0, const double& x1, const double& y1)
{
    const double eps = 1.0 / 8388608.0;
    double angle = 0;
    if (!(std::fabs(x1 - x0) < eps && std::fabs(y1 - y0) < eps))
        angle = std::atan2(y1 - y0, x1 - x0) * 180.0 / 3.141592653589793;
    if (m_pRenderer)
    {
        m_pRenderer->put_BrushType(c_BrushTypePathGradient1);
        m_pRenderer->put_BrushLinearAngle(angle);
    }
}

void IMetafileToRenderter::SetRadialGradiant(const double&, const double&, const double&, const double&, const double&,
                                             const double&)
{
    if (m_pRenderer) m_pRenderer->put_BrushType(c_BrushTypePathGradient2);
}

void IMetafileToRenderter::InitPicker(NSFonts::IApplicationFonts* fonts)
{
    if (fonts == nullptr) return;
    if (m_pPicker)
    {
        if (m_pPicker->m_pManager) m_pPicker->m_pManager->Release();
        if (m_pPicker->m_pFonts) m_pPicker->m_pFonts->Release();
        delete m_pPicker;
    }
    m_pPicker = new NSWebdeskBinToPdf::CFontPicker();
    fonts->AddRef();
    m_pPicker->m_pFonts = fonts;
    m_pPicker->m_pManager = fonts->CreateFontManager();
    if (m_pPicker->m_pManager)
    {
        NSFonts::IFontsCache* cache = NSFonts::NSFontCache::Create();
        cache->AttachStreams(fonts->GetFontStreams());
        m_pPicker->m_pManager->SetOwnerCache(cache);
    }
    m_pPicker->m_pRenderer = m_pRenderer;
}

void IMetafileToRenderter::InitPicker(const std::wstring& fontsFolder)
{
    NSFonts::IApplicationFonts* fonts = NSFonts::NSApplication::Create();
    fonts->InitFromFolder(fontsFolder, true);
    InitPicker(fonts);
    fonts->Release();
}

namespace NSWebdeskBinToPdf
{

    bool SkipRecordOperands(CStreamReader& r, uint8_t op)
    {
        switch (op)
        {
            case 2:
            case 7:
            case 24:
            case 25:
            case 27:
            case 28:
            case 30: return r.Skip(1);
            case 1:
            case 3:
            case 21:
            case 22:
            case 23:
            case 42:
            case 43:
            case 99:
            case 121:
            case 122:
            case 200:
            case 201: return r.Skip(4);
            case 4:
            {
                uint8_t style;
                if (!r.Byte(style)) return false;
                if (style != 5) return true;
                int32_t n;
                if (!r.Int(n)) return false;
                if (n > 0) return r.Skip(static_cast<uint64_t>(n) * 4);
                return true;
            }
            case 26:
            case 41: return r.SkipString();
            case 29: return r.Skip(16);
            case 31:
            {
                if (!r.Skip(1)) return false;
                for (;;)
                {
                    uint8_t type;
                    if (!r.Byte(type)) return false;
                    if (type == 251) return true;
                    if (type == 0)
                    {
                        if (!r.Skip(21)) return false;
                    }
                    else if (type == 1)
                    {
                        if (!r.Skip(25)) return false;
                    }
                    else if (type == 2)
                    {
                        int32_t n;
                        if (!r.Int(n)) return false;
                        if (n > 0 && !r.Skip(static_cast<uint64_t>(n) * 8)) return false;
                    }
                }
            }
            case 80: return r.SkipString() && r.Skip(8);
            case 91:
            case 92: return r.Skip(8);
            case 94:
            case 130: return r.Skip(24);
            case 111:
            {
                std::wstring s;
                return r.ByteString(s) && r.Skip(16);
            }
            case 160: return r.Skip(16) && r.SkipString() && r.SkipString();
            case 161: return r.Skip(28);
            case 220:
            case 222:
            {
                int32_t kind;
                if (!r.Int(kind)) return false;
                if (kind != 0 && kind != 1) return true;
                if (!r.Skip(kind == 0 ? 16 : 20)) return false;
                int32_t n;
                if (!r.Int(n)) return false;
                if (n > 0) return r.Skip(static_cast<uint64_t>(n) * 24);
                return true;
            }
            case 221:
            case 223:
            {
                int32_t n;
                if (!r.Skip(4) || !r.Int(n)) return false;
                if (n < 0)
                {
                    r.Fail();
                    return false;
                }
                return r.Skip(static_cast<uint64_t>(n));
            }
            default: return true;
        }
    }

    namespace
    {

        void DrawTextRecord(IMetafileToRenderter* conv, IRenderer* ren, const std::wstring& text, double x, double y)
        {
            CFontPicker* picker = conv->m_pPicker;
            int gid = 0;
            ren->get_FontStringGID(&gid);
            if (picker == nullptr || picker->m_pManager == nullptr || gid != 0 || text.size() != 1)
            {
                ren->CommandDrawText(text, x, y, 0, 0);
                return;
            }
            std::wstring name;
            int style = 0;
            ren->get_FontName(&name);
            ren->get_FontStyle(&style);
            NSFonts::IFontManager* fm = picker->m_pManager;
            fm->SelectFontByName(name, 10, style, 72, 72);
            int32_t code = static_cast<int32_t>(text[0]);
            NSFonts::IFontFile* current = fm->GetCurrentFont();
            CFontManager* cfm = dynamic_cast<CFontManager*>(fm);
            if (current == nullptr || cfm == nullptr || current->LookupGlyphIndex(code) != 0)
            {
                ren->CommandDrawText(text, x, y, 0, 0);
                return;
            }
            CFontFile* fallback = cfm->LoadFallbackFont(cfm->GetCurrentFontFile(), code);
            if (fallback == nullptr)
            {
                ren->CommandDrawText(text, x, y, 0, 0);
                return;
            }
            int newStyle = (fallback->HasBoldStyle() ? 1 : 0) | (fallback->HasItalicStyle() ? 2 : 0);
            ren->put_FontName(fallback->m_wsFamilyName);
            ren->put_FontStyle(newStyle);
            ren->CommandDrawText(text, x, y, 0, 0);
            ren->put_FontName(name);
            ren->put_FontStyle(style);
        }

    }  // namespace

    bool ConvertBufferToRenderer(const uint8_t* data, int32_t length, IMetafileToRenderter* converter)
    {
        if (converter == nullptr || converter->m_pRenderer == nullptr) return false;
        IRenderer* ren = converter->m_pRenderer;
        if (converter->m_pPicker) converter->m_pPicker->m_pRenderer = ren;
        int type = 0;
        ren->get_Type(&type);
        const bool raster = type == c_nGrRenderer;
        CStreamReader r(data, length > 0 ? static_cast<size_t>(length) : 0);
        bool pathOpen = false;
        auto closePath = [&]()
        {
            if (pathOpen)
            {
                ren->PathCommandEnd();
                ren->EndCommand(c_nPathType);
                pathOpen = false;
            }
        };

        while (!r.AtEnd())
        {
            uint8_t op;
            r.Byte(op);
            int32_t i = 0;
            uint8_t b = 0;
            double v[6];
            std::wstring s, s2;
            switch (op)
            {
                case 1:
                    if (!r.Int(i)) return false;
                    ren->put_PenColor(i);
                    break;
                case 2:
                    if (!r.Byte(b)) return false;
                    ren->put_PenAlpha(static_cast<int>(b));
                    break;
                case 3:
                    if (!r.Length(v[0])) return false;
                    ren->put_PenSize(v[0]);
                    break;
                case 4:
                {
                    if (!r.Byte(b)) return false;
                    if (b == 5)
                    {
                        int32_t n;
                        if (!r.Int(n)) return false;
                        if (n > 0)
                        {
                            if (static_cast<uint64_t>(n) * 4 > r.Remaining())
                            {
                                r.Fail();
                                return false;
                            }
                            std::vector<double> dash(static_cast<size_t>(n));
                            for (double& d : dash)
                                r.Length(d);
                            if (raster)
                            {
                                double dpi = 96;
                                ren->get_DpiX(&dpi);
                                for (double& d : dash)
                                    d *= dpi / 25.4;
                            }
                            ren->PenDashPattern(dash.data(), n);
                        }
                    }
                    ren->put_PenDashStyle(b);
                    break;
                }
                case 7:
                    if (!r.Byte(b)) return false;
                    ren->put_PenLineJoin(b);
                    break;
                case 21:
                    if (!r.Int(i)) return false;
                    ren->put_BrushType(i);
                    break;
                case 22:
                    if (!r.Int(i)) return false;
                    ren->put_BrushColor1(i);
                    break;
                case 23:
                    if (!r.Int(i)) return false;
                    ren->put_BrushColor2(i);
                    break;
                case 24:
                    if (!r.Byte(b)) return false;
                    ren->put_BrushAlpha1(static_cast<int>(b));
                    break;
                case 25:
                    if (!r.Byte(b)) return false;
                    ren->put_BrushAlpha2(static_cast<int>(b));
                    break;
                case 26:
                    if (!r.String(s)) return false;
                    ren->put_BrushTexturePath(converter->GetImagePath(s));
                    break;
                case 27:
                    if (!r.Byte(b)) return false;
                    ren->put_BrushTextureAlpha(static_cast<int>(b));
                    break;
                case 28:
                    if (!r.Byte(b)) return false;
                    ren->put_BrushTextureMode(static_cast<int>(b));
                    break;
                case 29:
                    for (int k = 0; k < 4; ++k)
                        if (!r.Length(v[k])) return false;
                    ren->BrushRect(0, v[0], v[1], v[2], v[3]);
                    break;
                case 30:
                    if (!r.Byte(b)) return false;
                    converter->EnableBrushRect(b == 1);
                    break;
                case 31:
                {
                    if (!r.Skip(1)) return false;
                    for (;;)
                    {
                        uint8_t t;
                        if (!r.Byte(t)) return false;
                        if (t == 251) break;
                        if (t == 0)
                        {
                            if (!r.Skip(5)) return false;
                            for (int k = 0; k < 4; ++k)
                                if (!r.Length(v[k])) return false;
                            converter->SetLinearGradiant(v[0], v[1], v[2], v[3]);
                        }
                        else if (t == 1)
                        {
                            if (!r.Skip(1)) return false;
                            for (int k = 0; k < 6; ++k)
                                if (!r.Length(v[k])) return false;
                            converter->SetRadialGradiant(v[0], v[1], v[4], v[2], v[3], v[5]);
                        }
                        else if (t == 2)
                        {
                            int32_t n;
                            if (!r.Int(n)) return false;
                            if (n > 0)
                            {
                                if (static_cast<uint64_t>(n) * 8 > r.Remaining())
                                {
                                    r.Fail();
                                    return false;
                                }
                                std::vector<double> pos(static_cast<size_t>(n));
                                std::vector<int> col(static_cast<size_t>(n));
                                for (int k = 0; k < n; ++k)
                                {
                                    r.Length(pos[static_cast<size_t>(k)]);
                                    r.Int(col[static_cast<size_t>(k)]);
                                }
                                ren->put_BrushGradientColors(col.data(), pos.data(), n);
                            }
                            else
                            {
                                ren->put_BrushGradientColors(nullptr, nullptr, 0);
                            }
                        }
                    }
                    break;
                }
                case 41:
                    if (!r.String(s)) return false;
                    ren->put_FontName(s);
                    break;
                case 42:
                    if (!r.Length(v[0])) return false;
                    ren->put_FontSize(v[0]);
                    break;
                case 43:
                    if (!r.Int(i)) return false;
                    ren->put_FontStyle(i);
                    break;
                case 80:
                    if (!r.String(s) || !r.Length(v[0]) || !r.Length(v[1])) return false;
                    DrawTextRecord(converter, ren, s, v[0], v[1]);
                    break;
                case 91:
                    if (!r.Length(v[0]) || !r.Length(v[1])) return false;
                    ren->PathCommandMoveTo(v[0], v[1]);
                    break;
                case 92:
                    if (!r.Length(v[0]) || !r.Length(v[1])) return false;
                    ren->PathCommandLineTo(v[0], v[1]);
                    break;
                case 94:
                    for (int k = 0; k < 6; ++k)
                        if (!r.Length(v[k])) return false;
                    ren->PathCommandCurveTo(v[0], v[1], v[2], v[3], v[4], v[5]);
                    break;
                case 97: ren->PathCommandClose(); break;
                case 98: closePath(); break;
                case 99:
                    if (!r.Int(i)) return false;
                    ren->DrawPath(i);
                    break;
                case 100:
                    closePath();
                    ren->BeginCommand(c_nPathType);
                    ren->PathCommandStart();
                    pathOpen = true;
                    break;
                case 111:
                {
                    if (!r.ByteString(s)) return false;
                    for (int k = 0; k < 4; ++k)
                        if (!r.Length(v[k])) return false;
                    try
                    {
                        std::wstring path = converter->GetImagePath(s);
                        ren->DrawImageFromFile(path, v[0], v[1], v[2], v[3], 255);
                    }
                    catch (...)
                    {
                        // A failed image does not stop the page.
                    }
                    break;
                }
                case 121:
                    if (!r.Int(i)) return false;
                    closePath();
                    ren->BeginCommand(static_cast<unsigned>(i));
                    break;
                case 122:
                    if (!r.Int(i)) return false;
                    if (pathOpen)
                    {
                        ren->EndCommand(c_nPathType);
                        pathOpen = false;
                    }
                    ren->EndCommand(static_cast<unsigned>(i));
                    ren->PathCommandEnd();
                    break;
                case 130:
                    for (int k = 0; k < 6; ++k)
                        if (!r.Length(v[k])) return false;
                    ren->SetTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
                    break;
                case 160:
                    for (int k = 0; k < 4; ++k)
                        if (!r.Length(v[k])) return false;
                    if (!r.String(s) || !r.String(s2)) return false;
                    ren->AddHyperlink(v[0], v[1], v[2], v[3], s, s2);
                    break;
                case 161:
                {
                    for (int k = 0; k < 6; ++k)
                        if (!r.Length(v[k])) return false;
                    if (!r.Int(i)) return false;
                    ren->AddLink(v[0], v[1], v[2], v[3], v[4], v[5], i);
                    break;
                }
                case 200:
                    if (!r.Length(v[0])) return false;
                    ren->put_Width(v[0]);
                    break;
                case 201:
                    if (!r.Length(v[0])) return false;
                    ren->put_Height(v[0]);
                    break;
                case 202:
                    ren->NewPage();
                    ren->BeginCommand(c_nPageType);
                    ren->put_PenLineStartCap(0);
                    ren->put_PenLineEndCap(0);
                    break;
                case 203:
                    closePath();
                    ren->EndCommand(c_nPageType);
                    if (raster) return true;
                    break;
                default:
                    if (!SkipRecordOperands(r, op)) return false;
                    break;
            }
        }
        return !r.Failed();
    }

}  // namespace NSWebdeskBinToPdf
