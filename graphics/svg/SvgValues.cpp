#include "graphics/svg/SvgValues.h"

#include <charconv>
#include <cmath>

#include "platform/bedrock/Xml.h"

namespace SVG
{

    namespace
    {
        constexpr double kPi = 3.14159265358979323846;

        bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

        int HexValue(wchar_t c)
        {
            if (c >= L'0' && c <= L'9') return c - L'0';
            if (c >= L'a' && c <= L'f') return c - L'a' + 10;
            if (c >= L'A' && c <= L'F') return c - L'A' + 10;
            return -1;
        }

        std::map<std::wstring, int> BuildNamedColors()
        {
            std::map<std::wstring, int> colors;
#define SVG_COLOR(name, r, g, b) colors.emplace(name, (r) | ((g) << 8) | ((b) << 16));
#include "graphics/svg/SvgColors.def"
#undef SVG_COLOR
            return colors;
        }
    }  // namespace

    // Built on first use (thread-safe), not when the library is loaded: most
    // processes never read an SVG colour.
    const std::map<std::wstring, int>& NamedColors()
    {
        static const std::map<std::wstring, int> colors = BuildNamedColors();
        return colors;
    }

    std::wstring RemoveSpaces(const std::wstring& text)
    {
        std::wstring out;
        out.reserve(text.size());
        for (wchar_t c : text)
            if (c != L' ') out.push_back(c);
        return out;
    }

    // ---- matrix -------------------------------------------------------------------

    Matrix Matrix::Make(double a, double b, double c, double d, double e, double f)
    {
        Matrix r;
        r.m[0][0] = a;
        r.m[1][0] = b;
        r.m[0][1] = c;
        r.m[1][1] = d;
        r.m[0][2] = e;
        r.m[1][2] = f;
        return r;
    }

    void Matrix::Multiply(const Matrix& o)
    {
        double r[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m[i][j] = r[i][j];
    }

    void Matrix::Apply(double& x, double& y) const
    {
        const double nx = m[0][0] * x + m[0][1] * y + m[0][2];
        y = m[1][0] * x + m[1][1] * y + m[1][2];
        x = nx;
    }

    Matrix Matrix::RotationAbout(double x, double y, double angle)
    {
        // T(-p) R T(p) in row-vector form.
        const double c = std::cos(angle), s = std::sin(angle);
        Matrix t1, r, t2;
        t1.m[2][0] = -x;
        t1.m[2][1] = -y;
        r.m[0][0] = c;
        r.m[0][1] = -s;
        r.m[1][0] = s;
        r.m[1][1] = c;
        t2.m[2][0] = x;
        t2.m[2][1] = y;
        t1.Multiply(r);
        t1.Multiply(t2);
        return t1;
    }

    // ---- units ----------------------------------------------------------------------

    double UnitContext::Convert(double value, int unit, int axis) const
    {
        if (!set) return value;
        if (axis != 1 && axis != -1) return value;
        const double scale = axis == 1 ? scaleX : scaleY;
        switch (unit)
        {
            case UnitUser: return value * scale;
            case UnitIn: return value * scale * 90;
            case UnitCm: return value * scale * 90 / 2.54;
            case UnitMm: return value * scale * 90 / 25.4;
            case UnitEm: return value * fontSize * scale;
            case UnitPercent: return value * (axis == 1 ? width : height) * 0.01;
            default: return value;
        }
    }

    double UnitContext::ConvertLength(double value, int unit) const
    {
        switch (unit)
        {
            case UnitUser: return value * diagonalScale;
            case UnitIn: return value * diagonalScale * 90;
            case UnitEm: return value * fontSize * diagonalScale;
            case UnitPercent:
                return value * std::sqrt(static_cast<double>(width) * width + static_cast<double>(height) * height) /
                       std::sqrt(2.0) * 0.01;
            case UnitCm: return value * diagonalScale * 90 / 2.54;
            case UnitMm: return value * diagonalScale * 90 / 25.4;
            default: return value;
        }
    }

    void UnitContext::Setup(int w, int h, const ViewBox& box)
    {
        set = true;
        width = w;
        height = h;
        viewBox = box;
        if (box.set && box.width != 0 && box.height != 0)
        {
            scaleX = scaleY = static_cast<double>(w) / std::fabs(static_cast<double>(box.width));
            offsetX = -static_cast<double>(box.minX);
            offsetY = -static_cast<double>(box.minY);
            // The squares in 64 bits: large sizes do not overflow.
            const double a = static_cast<double>(w) * w + static_cast<double>(h) * h;
            const double b = static_cast<double>(box.width) * box.width + static_cast<double>(box.height) * box.height;
            diagonalScale = std::sqrt(a) / std::sqrt(b);
        }
        else
        {
            scaleX = scaleY = diagonalScale = 1;
        }
    }

    // ---- tokens and numbers -----------------------------------------------------------

    std::wstring NextToken(const std::wstring& text, const std::wstring& delimiters, long& pos)
    {
        const long length = static_cast<long>(text.size());
        if (pos < 0 || pos >= length)
        {
            pos = -1;
            return std::wstring();
        }
        if (delimiters.find(text[static_cast<size_t>(pos)]) != std::wstring::npos)
        {
            ++pos;
            if (pos >= length) pos = -1;
            return std::wstring();
        }
        const size_t next = text.find_first_of(delimiters, static_cast<size_t>(pos));
        if (next == std::wstring::npos)
        {
            std::wstring rest = text.substr(static_cast<size_t>(pos));
            pos = length;
            return rest;
        }
        std::wstring token = text.substr(static_cast<size_t>(pos), next - static_cast<size_t>(pos));
        pos = static_cast<long>(next) + 1;
        return token;
    }

    double ToNumber(const std::wstring& text)
    {
        size_t i = 0;
        while (i < text.size() && (text[i] == L' ' || text[i] == L'\t' || text[i] == L'\n' || text[i] == L'\r'))
            ++i;
        std::string ascii;
        if (i < text.size() && (text[i] == L'-' || text[i] == L'+'))
        {
            if (text[i] == L'-') ascii.push_back('-');
            ++i;
        }
        bool digits = false;
        while (i < text.size() && IsDigit(text[i]))
        {
            ascii.push_back(static_cast<char>(text[i++]));
            digits = true;
        }
        if (i < text.size() && text[i] == L'.')
        {
            ascii.push_back('.');
            ++i;
            while (i < text.size() && IsDigit(text[i]))
            {
                ascii.push_back(static_cast<char>(text[i++]));
                digits = true;
            }
        }
        if (!digits) return 0;
        if (i < text.size() && (text[i] == L'e' || text[i] == L'E'))
        {
            size_t j = i + 1;
            std::string exponent = "e";
            if (j < text.size() && (text[j] == L'-' || text[j] == L'+'))
                exponent.push_back(static_cast<char>(text[j++]));
            bool expDigits = false;
            while (j < text.size() && IsDigit(text[j]))
            {
                exponent.push_back(static_cast<char>(text[j++]));
                expDigits = true;
            }
            if (expDigits) ascii += exponent;
        }
        double value = 0;
        const auto r = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
        if (r.ec != std::errc() || !std::isfinite(value)) return 0;
        return value;
    }

    bool ParseNumberList(const std::wstring& text, std::vector<double>& list)
    {
        std::wstring token;
        auto flush = [&]()
        {
            if (!token.empty()) list.push_back(ToNumber(token));
            token.clear();
        };
        for (size_t i = 0; i < text.size(); ++i)
        {
            const wchar_t c = text[i];
            if (c == L'-' && i >= 2 && text[i - 1] == L'e')
            {
                token.push_back(c);
                continue;
            }
            if (c == L'-') flush();
            if (IsDigit(c) || c == L'-' || c == L'.' || c == L'e')
                token.push_back(c);
            else
                flush();
        }
        flush();
        return !list.empty();
    }

    double ParseLengthNumber(const std::wstring& in)
    {
        size_t start = 0;
        while (start < in.size() && in[start] == L' ')
            ++start;
        if (start == in.size()) return 0;
        size_t end = start;
        while (end < in.size() &&
               (IsDigit(in[end]) || in[end] == L',' || in[end] == L'-' || in[end] == L'.' || in[end] == L'e'))
            ++end;
        return ToNumber(in.substr(start, end - start));
    }

    int ParseUnit(const std::wstring& text)
    {
        size_t i = 0;
        while (i < text.size() && (IsDigit(text[i]) || text[i] == L',' || text[i] == L'.'))
            ++i;
        if (i == text.size()) return UnitUser;
        const std::wstring suffix = text.substr(i);
        if (suffix == L"px") return UnitPx;
        if (suffix == L"mm") return UnitMm;
        if (suffix == L"cm") return UnitCm;
        if (suffix == L"%") return UnitPercent;
        if (suffix == L"in") return UnitIn;
        if (suffix == L"em") return UnitEm;
        if (suffix == L"pt") return UnitPt;
        return UnitUser;
    }

    double ParseOpacity(const std::wstring& text)
    {
        if (text.empty()) return 1.0;
        for (wchar_t c : text)
            if (!IsDigit(c) && c != L'.') return 1.0;
        return ToNumber(text);
    }

    double ParseFraction(const std::wstring& text)
    {
        if (text.empty()) return 0;
        if (text.back() == L'%') return ToNumber(text.substr(0, text.size() - 1)) * 0.01;
        return ToNumber(text);
    }

    double ReadLength(const XmlUtils::CXmlNode& node, const std::wstring& name, const UnitContext& units, int axis)
    {
        const std::wstring text = node.GetAttribute(name);
        if (text.empty()) return 0;
        return units.Convert(ParseLengthNumber(text), ParseUnit(text), axis);
    }

    double ReadCoordinate(const XmlUtils::CXmlNode& node, const std::wstring& name, const UnitContext& units, int axis)
    {
        const std::wstring text = node.GetAttribute(name);
        if (text.empty()) return 0;
        if (text.back() == L'%') return ParseLengthNumber(text.substr(0, text.size() - 1)) * 0.01;
        return units.Convert(ParseLengthNumber(text), ParseUnit(text), axis);
    }

    double ParseWidth(const std::wstring& text, const UnitContext& units)
    {
        if (text.empty()) return 0;
        return units.ConvertLength(ParseLengthNumber(text), ParseUnit(text));
    }

    double ReadWidth(const XmlUtils::CXmlNode& node, const std::wstring& name, const UnitContext& units)
    {
        return ParseWidth(node.GetAttribute(name), units);
    }

    // ---- colours and references -----------------------------------------------------------

    int ParseHexColor(const std::wstring& in)
    {
        std::wstring text = in.empty() || in[0] != L'#' ? in : in.substr(1);
        if (text.size() == 3)
        {
            std::wstring doubled;
            for (wchar_t c : text)
            {
                doubled.push_back(c);
                doubled.push_back(c);
            }
            text = doubled;
        }
        uint32_t value = 0;
        for (wchar_t c : text)
        {
            const int v = HexValue(c);
            if (v < 0) break;
            value = (value << 4) | static_cast<uint32_t>(v);
        }
        const uint32_t r = (value >> 16) & 0xFF, g = (value >> 8) & 0xFF, b = value & 0xFF;
        return static_cast<int>(r | (g << 8) | (b << 16));
    }

    int ParseRgbColor(const std::wstring& text)
    {
        // Runs of digits fill red, green, blue and alpha; later runs are ignored.
        double slots[4] = {0, 0, 0, 255};
        int filled = 0;
        std::wstring run;
        for (wchar_t c : text)
        {
            if (IsDigit(c))
            {
                if (run.size() < 16) run.push_back(c);
                continue;
            }
            if (!run.empty())
            {
                if (filled < 4) slots[filled] = ToNumber(run);
                ++filled;
                run.clear();
            }
        }
        if (text.find(L'%') != std::wstring::npos)
            for (int i = 0; i < 3; ++i)
                slots[i] = slots[i] * 255 / 100;
        if (slots[3] == 0) return kColorNone;
        uint32_t parts[3];
        for (int i = 0; i < 3; ++i)
            parts[i] = static_cast<uint32_t>(static_cast<int64_t>(std::fmin(slots[i], 4294967295.0)) & 0xFFFFFFFF);
        return static_cast<int>(parts[0] | (parts[1] << 8) | (parts[2] << 16));
    }

    int ParseColor(const std::wstring& text)
    {
        const size_t hash = text.find(L'#');
        if (hash != std::wstring::npos)
        {
            size_t end = text.find(L' ', hash);
            return ParseHexColor(text.substr(hash, end == std::wstring::npos ? std::wstring::npos : end - hash));
        }
        if (text == L"none") return kColorNone;
        if (text.size() >= 3 && text.compare(0, 3, L"rgb") == 0) return ParseRgbColor(text);
        auto it = NamedColors().find(text);
        return it == NamedColors().end() ? kColorNotSet : it->second;
    }

    std::wstring ParseReference(const std::wstring& in)
    {
        if (in.size() <= 3) return std::wstring();
        const std::wstring text = RemoveSpaces(in);
        if (text.compare(0, 3, L"url") != 0) return std::wstring();
        const size_t hash = text.find(L'#');
        if (hash == std::wstring::npos) return std::wstring();
        std::wstring id = text.substr(hash + 1);
        if (!id.empty() && id.back() == L')') id.pop_back();
        return id;
    }

    bool ResolveReference(std::wstring& text)
    {
        std::wstring id = ParseReference(text);
        if (id.empty()) return false;
        text = id;
        return true;
    }

    // ---- transforms ------------------------------------------------------------------------

    Matrix ParseTransform(const std::wstring& item, const UnitContext& units)
    {
        long pos = 0;
        const std::wstring name = RemoveSpaces(NextToken(item, L"(", pos));
        if (pos < 0) return Matrix();
        const std::wstring args = item.substr(static_cast<size_t>(pos));
        if (args.empty()) return Matrix();
        std::vector<double> n;
        if (!ParseNumberList(args, n)) return Matrix();
        if (name == L"matrix")
        {
            auto at = [&](size_t i) { return i < n.size() ? n[i] : n[0]; };
            double e = at(4), f = at(5);
            if (units.set)
            {
                e *= units.scaleX;
                f *= units.scaleY;
            }
            return Matrix::Make(at(0), at(1), at(2), at(3), e, f);
        }
        if (name == L"translate")
        {
            if (n.size() == 1) return Matrix::Make(1, 0, 0, 1, units.set ? n[0] * units.scaleX : n[0], 0);
            if (n.size() == 2)
                return Matrix::Make(1, 0, 0, 1, units.Convert(n[0], UnitUser, 1), units.Convert(n[1], UnitUser, -1));
            return Matrix();
        }
        if (name == L"scale")
        {
            if (n.size() == 1) return Matrix::Make(n[0], 0, 0, n[0], 0, 0);
            if (n.size() == 2) return Matrix::Make(n[0], 0, 0, n[1], 0, 0);
            return Matrix();
        }
        if (name == L"rotate")
        {
            const double t = n[0] * kPi / 180.0;
            const Matrix r = Matrix::Make(std::cos(t), std::sin(t), -std::sin(t), std::cos(t), 0, 0);
            if (n.size() == 1) return r;
            if (n.size() == 3)
            {
                Matrix m = Matrix::Make(1, 0, 0, 1, n[1], n[2]);
                m.Multiply(r);
                m.Multiply(Matrix::Make(1, 0, 0, 1, -n[1], -n[2]));
                return m;
            }
            return Matrix();
        }
        if (name == L"skewX") return Matrix::Make(1, 0, std::tan(n[0] * kPi / 180.0), 1, 0, 0);
        if (name == L"skewY") return Matrix::Make(1, std::tan(n[0] * kPi / 180.0), 0, 1, 0, 0);
        return Matrix();
    }

    bool ParseTransformList(const std::wstring& text, const UnitContext& units, Matrix& matrix)
    {
        std::vector<std::wstring> items;
        long pos = 0;
        while (pos != -1)
        {
            std::wstring piece = NextToken(text, L")", pos);
            if (!piece.empty()) items.push_back(piece);
        }
        if (items.empty()) return false;
        Matrix m;
        for (const std::wstring& item : items)
            m.Multiply(ParseTransform(item, units));
        matrix = m;
        return true;
    }

}  // namespace SVG
