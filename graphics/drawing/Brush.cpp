#include "graphics/drawing/Brush.h"

#include "graphics/renderer/Image.h"

namespace Aggplus
{
    namespace
    {

        struct HatchStyle
        {
            const wchar_t* name;
            uint8_t rows[8];  // most significant bit = leftmost pixel; set bit = background
        };

        constexpr HatchStyle kHatchStyles[kHatchStyleCount] = {
            {L"cross", {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77}},
            {L"dashDnDiag", {0xFF, 0xFF, 0x77, 0xBB, 0xDD, 0xEE, 0xFF, 0xFF}},
            {L"dashHorz", {0x0F, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF}},
            {L"dashUpDiag", {0xFF, 0xFF, 0xEE, 0xDD, 0xBB, 0x77, 0xFF, 0xFF}},
            {L"dashVert", {0x7F, 0x7F, 0x7F, 0x7F, 0xF7, 0xF7, 0xF7, 0xF7}},
            {L"diagBrick", {0xFE, 0xFD, 0xFB, 0xF7, 0xE7, 0xDB, 0xBD, 0x7E}},
            {L"diagCross", {0x7D, 0xBB, 0xD7, 0xEF, 0xD7, 0xBB, 0x7D, 0xFE}},
            {L"divot", {0xFF, 0xEF, 0xF7, 0xEF, 0xFF, 0x7F, 0xFE, 0x7F}},
            {L"dkDnDiag", {0x33, 0x99, 0xCC, 0x66, 0x33, 0x99, 0xCC, 0x66}},
            {L"dkHorz", {0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF}},
            {L"dkUpDiag", {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66}},
            {L"dkVert", {0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33, 0x33}},
            {L"dnDiag", {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}},
            {L"dotDmnd", {0x7F, 0xFF, 0xDD, 0xFF, 0xF7, 0xFF, 0xDD, 0xFF}},
            {L"dotGrid", {0x55, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF, 0x7F, 0xFF}},
            {L"horz", {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}},
            {L"horzBrick", {0x00, 0x7F, 0x7F, 0x7F, 0x00, 0xF7, 0xF7, 0xF7}},
            {L"lgCheck", {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0}},
            {L"lgConfetti", {0x4E, 0xCF, 0xFC, 0xE4, 0x27, 0x3F, 0xF3, 0x72}},
            {L"lgGrid", {0x00, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F, 0x7F}},
            {L"ltDnDiag", {0x77, 0xBB, 0xDD, 0xEE, 0x77, 0xBB, 0xDD, 0xEE}},
            {L"ltHorz", {0x00, 0xFF, 0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0xFF}},
            {L"ltUpDiag", {0xEE, 0xDD, 0xBB, 0x77, 0xEE, 0xDD, 0xBB, 0x77}},
            {L"ltVert", {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77}},
            {L"narHorz", {0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF}},
            {L"narVert", {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA}},
            {L"openDmnd", {0x7D, 0xBB, 0xD7, 0xEF, 0xD7, 0xBB, 0x7D, 0xFE}},
            {L"pct10", {0x7F, 0xFF, 0xF7, 0xFF, 0x7F, 0xFF, 0xF7, 0xFF}},
            {L"pct20", {0x77, 0xFF, 0xDD, 0xFF, 0x77, 0xFF, 0xDD, 0xFF}},
            {L"pct25", {0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD, 0x77, 0xDD}},
            {L"pct30", {0x55, 0xBB, 0x55, 0xEE, 0x55, 0xBB, 0x55, 0xEE}},
            {L"pct40", {0x55, 0xAA, 0x55, 0xAE, 0x55, 0xAA, 0x55, 0xEA}},
            {L"pct5", {0x7F, 0xFF, 0xFF, 0xFF, 0xF7, 0xFF, 0xFF, 0xFF}},
            {L"pct50", {0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA}},
            {L"pct60", {0x11, 0xAA, 0x44, 0xAA, 0x11, 0xAA, 0x44, 0xAA}},
            {L"pct70", {0x88, 0x22, 0x88, 0x22, 0x88, 0x22, 0x88, 0x22}},
            {L"pct75", {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00}},
            {L"pct80", {0x10, 0x00, 0x01, 0x00, 0x10, 0x00, 0x01, 0x00}},
            {L"pct90", {0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x80}},
            {L"plaid", {0x55, 0xAA, 0x55, 0xAA, 0x0F, 0x0F, 0x0F, 0x0F}},
            {L"shingle", {0xFC, 0x7B, 0xB7, 0xCF, 0xF3, 0xFD, 0xFE, 0xFE}},
            {L"smCheck", {0x66, 0x99, 0x99, 0x66, 0x66, 0x99, 0x99, 0x66}},
            {L"smConfetti", {0x7F, 0xF7, 0xBF, 0xFD, 0xEF, 0xFE, 0xDF, 0xFB}},
            {L"smGrid", {0x00, 0x77, 0x77, 0x77, 0x00, 0x77, 0x77, 0x77}},
            {L"solidDmnd", {0xEF, 0xC7, 0x83, 0x01, 0x83, 0xC7, 0xEF, 0xFF}},
            {L"sphere", {0x88, 0x76, 0x70, 0x70, 0x88, 0x67, 0x07, 0x07}},
            {L"trellis", {0x00, 0x99, 0x00, 0x66, 0x00, 0x99, 0x00, 0x66}},
            {L"upDiag", {0xCC, 0x99, 0x33, 0x66, 0xCC, 0x99, 0x33, 0x66}},
            {L"vert", {0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77, 0x77}},
            {L"wave", {0xFF, 0xE7, 0xDA, 0x3F, 0xFF, 0xE7, 0xDA, 0x3F}},
            {L"wdDnDiag", {0x3E, 0x1F, 0x8F, 0xC7, 0xE3, 0xF1, 0xF8, 0x7C}},
            {L"wdUpDiag", {0x7C, 0xF8, 0xF1, 0xE3, 0xC7, 0x8F, 0x1F, 0x3E}},
            {L"weave", {0x77, 0xAB, 0xDD, 0xBB, 0x77, 0xEB, 0xDD, 0xAE}},
            {L"zigZag", {0x7E, 0xBD, 0xDB, 0xE7, 0x7E, 0xBD, 0xDB, 0xE7}},
        };

        void PutColor(uint8_t* p, uint32_t c)
        {
            p[0] = static_cast<uint8_t>((c >> 16) & 0xFF);
            p[1] = static_cast<uint8_t>((c >> 8) & 0xFF);
            p[2] = static_cast<uint8_t>(c & 0xFF);
            p[3] = static_cast<uint8_t>((c >> 24) & 0xFF);
        }

    }  // namespace

    const wchar_t* HatchStyleName(int index)
    {
        if (index < 0 || index >= kHatchStyleCount) return L"";
        return kHatchStyles[index].name;
    }

    int HatchStyleIndex(const std::wstring& name)
    {
        for (int i = 0; i < kHatchStyleCount; ++i)
            if (name == kHatchStyles[i].name) return i;
        return 0;
    }

    void BuildHatchCell(const std::wstring& name, uint32_t foreground, uint32_t background, uint8_t* cell)
    {
        const HatchStyle& s = kHatchStyles[HatchStyleIndex(name)];
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col)
            {
                bool bg = (s.rows[row] >> (7 - col)) & 1;
                PutColor(cell + 4 * (row * 8 + col), bg ? background : foreground);
            }
    }

    CBrush::~CBrush() = default;

    CBrushSolid::CBrushSolid(uint32_t color) : CBrush(BrushTypeSolidColor), m_dwColor(color) {}

    CBrush* CBrushSolid::Clone() const { return new CBrushSolid(m_dwColor); }

    CBrushHatch::CBrushHatch() : CBrush(BrushTypeHatchFill) {}

    CBrush* CBrushHatch::Clone() const
    {
        CBrushHatch* c = new CBrushHatch();
        c->m_name = m_name;
        c->m_dwColor1 = m_dwColor1;
        c->m_dwColor2 = m_dwColor2;
        return c;
    }

    CBrushLinearGradient::CBrushLinearGradient(const float rect[4], const uint32_t& color1, const uint32_t& color2,
                                               float angle)
        : CBrush(BrushTypeLinearGradient), m_angle(angle)
    {
        m_colors[0] = color1;
        m_colors[1] = color2;
        m_points[0] = rect[0];
        m_points[1] = rect[1];
        m_points[2] = rect[0] + rect[2];
        m_points[3] = rect[1] + rect[3];
    }

    CBrush* CBrushLinearGradient::Clone() const
    {
        float rect[4] = {m_points[0], m_points[1], m_points[2] - m_points[0], m_points[3] - m_points[1]};
        CBrushLinearGradient* c = new CBrushLinearGradient(rect, m_colors[0], m_colors[1], m_angle);
        c->m_bType = m_bType;
        c->m_points[0] = m_points[0];
        c->m_points[1] = m_points[1];
        c->m_points[2] = m_points[2];
        c->m_points[3] = m_points[3];
        c->m_stops = m_stops;
        c->m_matrix = m_matrix;
        return c;
    }

    void CBrushLinearGradient::GetSubColor(int index, uint32_t* color, float* position) const
    {
        if (m_stops.empty()) return;
        if (index < 0 || index >= static_cast<int>(m_stops.size())) index = 0;
        if (color) *color = m_stops[static_cast<size_t>(index)].color;
        if (position) *position = m_stops[static_cast<size_t>(index)].position;
    }

    Status CBrushLinearGradient::SetInterpolationColors(const uint32_t* colors, const float* positions, int count)
    {
        m_stops.clear();
        if (count >= 1 && colors != nullptr && positions != nullptr)
        {
            m_stops.reserve(static_cast<size_t>(count));
            for (int i = 0; i < count; ++i)
                m_stops.push_back({colors[i], positions[i]});
        }
        return Ok;
    }

    void CBrushLinearGradient::SetBounds(double left, double top, double right, double bottom)
    {
        Bounds[0] = left;
        Bounds[1] = top;
        Bounds[2] = right;
        Bounds[3] = bottom;
    }

    CBrushTexture::CBrushTexture(const std::wstring& path, WrapMode mode)
        : CBrush(BrushTypeTextureFill), m_pImage(new CImage(path)), m_bReleaseImage(1), m_wrapMode(mode)
    {
    }

    CBrushTexture::CBrushTexture(CImage* image, WrapMode mode)
        : CBrush(BrushTypeTextureFill), m_pImage(image), m_bReleaseImage(0), m_wrapMode(mode)
    {
    }

    CBrushTexture::~CBrushTexture()
    {
        if (m_bReleaseImage) delete m_pImage;
    }

    CBrush* CBrushTexture::Clone() const
    {
        CBrushTexture* c = new CBrushTexture(m_pImage, m_wrapMode);
        c->m_mtx = m_mtx;
        c->m_bRecolor = m_bRecolor;
        return c;
    }

    void CBrushTexture::SetTransform(const CMatrix* matrix)
    {
        if (matrix) m_mtx = *matrix;
    }

    int CBrushTexture::PatternGetWidth() const { return m_pImage ? static_cast<int>(m_pImage->GetWidth()) : 0; }
    int CBrushTexture::PatternGetHeight() const { return m_pImage ? static_cast<int>(m_pImage->GetHeight()) : 0; }
    int CBrushTexture::PatternGetStride() const { return m_pImage ? m_pImage->GetStride() : 0; }
    uint8_t* CBrushTexture::PatternFirstRow() const
    {
        if (!m_pImage || !m_pImage->GetData()) return nullptr;
        int stride = m_pImage->GetStride();
        if (stride >= 0) return m_pImage->GetData();
        return m_pImage->GetData() + static_cast<int64_t>(-stride) * (m_pImage->GetHeight() - 1);
    }

}  // namespace Aggplus
