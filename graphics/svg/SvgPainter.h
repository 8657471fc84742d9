#pragma once
// The SVG painter: turns a loaded document's elements into renderer calls
// (shapes, paths, paint servers, clip paths, use and symbol, text).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "graphics/drawing/Matrix.h"
#include "graphics/svg/SvgModel.h"

class IRenderer;
namespace NSFonts
{
    class IFontManager;
    class IApplicationFonts;
}
namespace Aggplus
{
    class CGraphicsPathSimpleConverter;
}

namespace SVG
{

    class Painter;

    // A pattern drawn once into a PNG file, used as a tiled texture.
    struct PatternTexture
    {
        std::wstring path;
        Pattern* pattern = nullptr;
        Painter* painter = nullptr;
        ~PatternTexture();
        bool Render();
    };

    class Painter
    {
    public:
        Painter();
        ~Painter();
        Painter(const Painter&) = delete;
        Painter& operator=(const Painter&) = delete;

        // The manager is borrowed; once handed over (also as none) the painter
        // makes none of its own.
        void SetFontManager(NSFonts::IFontManager* manager);
        void SetStyleSheet(StyleSheet* sheet) { m_pStyleSheet = sheet; }
        void SetWorkingFolder(const std::wstring& folder) { m_wsWorkingFolder = folder; }

        bool Draw(IRefStorage* storage, IRenderer* renderer, const UnitContext& units, double x, double y, double width,
                  double height);

        // Arc helpers (angles in degrees, clockwise on the y-down page).
        static bool ArcCenter(bool largeArc, bool sweep, double rx, double ry, double x1, double y1, double x2,
                              double y2, double& cx, double& cy);
        static double PointAngle(double cx, double cy, double x, double y);
        static double ArcSweep(int largeArc, int sweep, double start, double end);
        // Cubic pieces (control 1, control 2, end: six values each) of an
        // elliptic arc in the box; false for an empty box.
        static bool ArcToBeziers(double x, double y, double width, double height, double start, double sweep,
                                 std::vector<double>& pieces);

    private:
        friend struct PatternTexture;

        bool DrawGroup(IRefStorage* container, const Matrix& parent, double ox, double oy);
        bool DrawElement(IRef* element, const Matrix& parent, double ox, double oy, const Style& overrides);
        bool Dispatch(IRef* element, const Style& style, const Matrix& parent, double ox, double oy);
        Style ResolveStyle(const SVG::DrawElement* element, Style style) const;
        bool SetFill(const Style& style, const std::wstring& className);
        bool SetStroke(const Style& style, const std::wstring& className);
        void SetStartCap(const Style& style);
        void SetElementTransform(const Matrix& e);
        void SendTransform(double a, double b, double c, double d, double e, double f);

        bool DrawShape(SVG::DrawElement* element, const Style& style);
        bool DrawLine(Line* line, const Style& style);
        bool DrawImage(Image* image);
        bool DrawText(Text* text, const Style& style);
        bool DrawUse(Use* use);

        void EmitEllipse(double cx, double cy, double rx, double ry, int flags, bool clip);
        void EmitPolyline(const std::vector<double>& points, int flags, bool clip);
        void EmitRect(const Rectangle* r, int flags, bool clip);
        void BeginPathFrame();
        void EndPathFrame(int flags);
        bool DrawPath(const Path* path, int flags);
        void TracePath(const Path* path);
        template<class Sink>
        void WalkPath(const PathData& data, Sink& sink);

        bool ApplyClip(IRef* clip);
        void ResetClip();
        IRef* ResolveUseChain(Use* use);

        // The stops as the brush's gradient colours (opacity as alpha) and positions.
        void PutGradientStops(const std::vector<GradientStop>& stops);
        void ApplyLinearGradient(const LinearGradient* g);
        void ApplyRadialGradient(const RadialGradient* g);
        bool ApplyPatternBrush(Pattern* pattern);
        bool EnsureFontManager();

        bool m_bExternalFonts = false;
        NSFonts::IFontManager* m_pFontManager = nullptr;
        NSFonts::IApplicationFonts* m_pAppFonts = nullptr;
        IRenderer* m_pRenderer = nullptr;
        IRefStorage* m_pStorage = nullptr;
        UnitContext m_oUnits;
        double m_dScaleX = 1;
        double m_dScaleY = 1;
        double m_dDpiX = 0, m_dDpiY = 0, m_dWidthMm = 0, m_dHeightMm = 0;
        Aggplus::CMatrix m_oBase;
        MatrixStack m_oStack;
        int m_nTextSwitch = 1;
        std::wstring m_wsWorkingFolder;
        std::map<std::wstring, std::unique_ptr<PatternTexture>> m_mPatterns;
        StyleSheet* m_pStyleSheet = nullptr;
        // Elements being drawn through use references (cycles draw nothing).
        std::vector<const IRef*> m_arActive;
        int m_nDepth = 0;
    };

}  // namespace SVG
