#include "graphics/renderer/MetafileToRenderer.h"

#include <cmath>
#include <vector>

#include "graphics/fonts/FontFile.h"
#include "graphics/fonts/FontManager.h"
#include "graphics/fonts/Fonts.h"
#include "graphics/renderer/CommandStream.h"
#include "graphics/renderer/IRenderer.h"
#include "graphics/renderer/PageCommands.h"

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

    namespace
    {
        // Steps over the operands of one record of the given layout.
        bool SkipOperands(CStreamReader& r, EOperands layout)
        {
            switch (layout)
            {
                case EOperands::None: return true;
                case EOperands::U8: return r.Skip(1);
                case EOperands::I32:
                case EOperands::Len: return r.Skip(4);
                case EOperands::Len2: return r.Skip(8);
                case EOperands::Len4: return r.Skip(16);
                case EOperands::Len6: return r.Skip(24);
                case EOperands::Str: return r.SkipString();
                case EOperands::StrLen2: return r.SkipString() && r.Skip(8);
                case EOperands::ByteStrLen4:
                {
                    std::wstring s;
                    return r.ByteString(s) && r.Skip(16);
                }
                case EOperands::Len4Str2: return r.Skip(16) && r.SkipString() && r.SkipString();
                case EOperands::Len6I32: return r.Skip(28);
                case EOperands::Dash:
                {
                    uint8_t style;
                    if (!r.Byte(style)) return false;
                    if (style != 5) return true;
                    int32_t n;
                    if (!r.Int(n)) return false;
                    if (n > 0) return r.Skip(static_cast<uint64_t>(n) * 4);
                    return true;
                }
                case EOperands::Gradient:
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
                case EOperands::Points:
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
                case EOperands::Blob:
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
            }
            return true;
        }

        // The operands of one record as the player uses them.
        struct COperands
        {
            uint8_t b = 0;
            int32_t i = 0;
            double v[6] = {};
            std::wstring s;
            std::wstring s2;
        };

        bool ReadLengths(CStreamReader& r, double* v, int count)
        {
            for (int k = 0; k < count; ++k)
                if (!r.Length(v[k])) return false;
            return true;
        }

        // A count of items of itemBytes each that the stream holds; a larger
        // one fails the stream.
        bool CountFits(CStreamReader& r, int32_t n, uint64_t itemBytes)
        {
            if (static_cast<uint64_t>(n) * itemBytes <= r.Remaining()) return true;
            r.Fail();
            return false;
        }

        // Reads the operands of a record of one of the plain layouts (not
        // Dash, Gradient, Points or Blob, which the player handles itself).
        bool ReadOperands(CStreamReader& r, EOperands layout, COperands& o)
        {
            switch (layout)
            {
                case EOperands::U8: return r.Byte(o.b);
                case EOperands::I32: return r.Int(o.i);
                case EOperands::Len: return r.Length(o.v[0]);
                case EOperands::Len2: return ReadLengths(r, o.v, 2);
                case EOperands::Len4: return ReadLengths(r, o.v, 4);
                case EOperands::Len6: return ReadLengths(r, o.v, 6);
                case EOperands::Str: return r.String(o.s);
                case EOperands::StrLen2: return r.String(o.s) && ReadLengths(r, o.v, 2);
                case EOperands::ByteStrLen4: return r.ByteString(o.s) && ReadLengths(r, o.v, 4);
                case EOperands::Len4Str2: return ReadLengths(r, o.v, 4) && r.String(o.s) && r.String(o.s2);
                case EOperands::Len6I32: return ReadLengths(r, o.v, 6) && r.Int(o.i);
                default: return true;
            }
        }
    }

    bool SkipRecordOperands(CStreamReader& r, uint8_t op) { return SkipOperands(r, OperandsOf(op)); }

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
            (void)fm->SelectFontByName(name, 10, style, 72, 72);  // no face is seen below: no current font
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

        COperands o;
        while (!r.AtEnd())
        {
            uint8_t op;
            r.Byte(op);
            const EOperands layout = OperandsOf(op);
            switch (layout)
            {
                case EOperands::Dash:
                {
                    uint8_t style;
                    if (!r.Byte(style)) return false;
                    if (style == 5)
                    {
                        int32_t n;
                        if (!r.Int(n)) return false;
                        if (n > 0)
                        {
                            if (!CountFits(r, n, 4)) return false;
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
                    ren->put_PenDashStyle(style);
                    continue;
                }
                case EOperands::Gradient:
                {
                    if (!r.Skip(1)) return false;
                    double* v = o.v;
                    for (;;)
                    {
                        uint8_t t;
                        if (!r.Byte(t)) return false;
                        if (t == 251) break;
                        if (t == 0)
                        {
                            if (!r.Skip(5) || !ReadLengths(r, v, 4)) return false;
                            converter->SetLinearGradiant(v[0], v[1], v[2], v[3]);
                        }
                        else if (t == 1)
                        {
                            if (!r.Skip(1) || !ReadLengths(r, v, 6)) return false;
                            converter->SetRadialGradiant(v[0], v[1], v[4], v[2], v[3], v[5]);
                        }
                        else if (t == 2)
                        {
                            int32_t n;
                            if (!r.Int(n)) return false;
                            if (n > 0)
                            {
                                if (!CountFits(r, n, 8)) return false;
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
                    continue;
                }
                case EOperands::Points:
                case EOperands::Blob:
                    // Records without an effect on the page.
                    if (!SkipOperands(r, layout)) return false;
                    continue;
                default:
                    if (!ReadOperands(r, layout, o)) return false;
                    break;
            }

            const double* v = o.v;
            switch (static_cast<EPageCommand>(op))
            {
                case EPageCommand::PenColor: ren->put_PenColor(o.i); break;
                case EPageCommand::PenAlpha: ren->put_PenAlpha(static_cast<int>(o.b)); break;
                case EPageCommand::PenSize: ren->put_PenSize(v[0]); break;
                case EPageCommand::PenLineJoin: ren->put_PenLineJoin(o.b); break;
                case EPageCommand::BrushType: ren->put_BrushType(o.i); break;
                case EPageCommand::BrushColor1: ren->put_BrushColor1(o.i); break;
                case EPageCommand::BrushColor2: ren->put_BrushColor2(o.i); break;
                case EPageCommand::BrushAlpha1: ren->put_BrushAlpha1(static_cast<int>(o.b)); break;
                case EPageCommand::BrushAlpha2: ren->put_BrushAlpha2(static_cast<int>(o.b)); break;
                case EPageCommand::BrushTexturePath: ren->put_BrushTexturePath(converter->GetImagePath(o.s)); break;
                case EPageCommand::BrushTextureAlpha: ren->put_BrushTextureAlpha(static_cast<int>(o.b)); break;
                case EPageCommand::BrushTextureMode: ren->put_BrushTextureMode(static_cast<int>(o.b)); break;
                case EPageCommand::BrushRect: ren->BrushRect(0, v[0], v[1], v[2], v[3]); break;
                case EPageCommand::BrushRectEnable: converter->EnableBrushRect(o.b == 1); break;
                case EPageCommand::FontName: ren->put_FontName(o.s); break;
                case EPageCommand::FontSize: ren->put_FontSize(v[0]); break;
                case EPageCommand::FontStyle: ren->put_FontStyle(o.i); break;
                case EPageCommand::DrawText: DrawTextRecord(converter, ren, o.s, v[0], v[1]); break;
                case EPageCommand::PathMoveTo: ren->PathCommandMoveTo(v[0], v[1]); break;
                case EPageCommand::PathLineTo: ren->PathCommandLineTo(v[0], v[1]); break;
                case EPageCommand::PathCurveTo: ren->PathCommandCurveTo(v[0], v[1], v[2], v[3], v[4], v[5]); break;
                case EPageCommand::PathClose: ren->PathCommandClose(); break;
                case EPageCommand::PathEnd: closePath(); break;
                case EPageCommand::DrawPath: ren->DrawPath(o.i); break;
                case EPageCommand::PathStart:
                    closePath();
                    ren->BeginCommand(c_nPathType);
                    ren->PathCommandStart();
                    pathOpen = true;
                    break;
                case EPageCommand::DrawImage:
                    try
                    {
                        std::wstring path = converter->GetImagePath(o.s);
                        ren->DrawImageFromFile(path, v[0], v[1], v[2], v[3], 255);
                    }
                    catch (...)
                    {
                        // A failed image does not stop the page.
                    }
                    break;
                case EPageCommand::BeginCommand:
                    closePath();
                    ren->BeginCommand(static_cast<unsigned>(o.i));
                    break;
                case EPageCommand::EndCommand:
                    if (pathOpen)
                    {
                        ren->EndCommand(c_nPathType);
                        pathOpen = false;
                    }
                    ren->EndCommand(static_cast<unsigned>(o.i));
                    ren->PathCommandEnd();
                    break;
                case EPageCommand::SetTransform: ren->SetTransform(v[0], v[1], v[2], v[3], v[4], v[5]); break;
                case EPageCommand::Hyperlink: ren->AddHyperlink(v[0], v[1], v[2], v[3], o.s, o.s2); break;
                case EPageCommand::Link: ren->AddLink(v[0], v[1], v[2], v[3], v[4], v[5], o.i); break;
                case EPageCommand::PageWidth: ren->put_Width(v[0]); break;
                case EPageCommand::PageHeight: ren->put_Height(v[0]); break;
                case EPageCommand::PageStart:
                    ren->NewPage();
                    ren->BeginCommand(c_nPageType);
                    ren->put_PenLineStartCap(0);
                    ren->put_PenLineEndCap(0);
                    break;
                case EPageCommand::PageEnd:
                    closePath();
                    ren->EndCommand(c_nPageType);
                    if (raster) return true;
                    break;
                default: break;  // the byte alone, or a record handled above
            }
        }
        return !r.Failed();
    }

}  // namespace NSWebdeskBinToPdf
