#pragma once
// The parsed path of a shape definition: parts (sub-paths) of commands with
// integer points, in the definition's own coordinate space, read from legacy
// path text or from DrawingML "path" elements, and drawn onto a renderer.
#include <cstdint>
#include <string>
#include <vector>

class IRenderer;
class CLegacyFormulaSet;
struct CLegacyPath;
class CGuideFormulaList;
struct CGuideOperand;
namespace XmlUtils
{
    class CXmlNode;
}
namespace ODRAW
{
    class CPen;
    class CBrush;
}

struct CPathPoint
{
    int32_t X = 0;
    int32_t Y = 0;
};

// The points of one command: up to three in place (every DrawingML command
// has at most three), more in a list of their own. Copies of short commands
// allocate nothing.
class CPathPointList
{
public:
    static constexpr size_t kInPlace = 3;

    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    CPathPoint* data() { return m_size > kInPlace ? m_more.data() : m_inPlace; }
    const CPathPoint* data() const { return m_size > kInPlace ? m_more.data() : m_inPlace; }
    CPathPoint* begin() { return data(); }
    CPathPoint* end() { return data() + m_size; }
    const CPathPoint* begin() const { return data(); }
    const CPathPoint* end() const { return data() + m_size; }
    CPathPoint& operator[](size_t i) { return data()[i]; }
    const CPathPoint& operator[](size_t i) const { return data()[i]; }
    CPathPoint& back() { return data()[m_size - 1]; }
    const CPathPoint& back() const { return data()[m_size - 1]; }
    void clear()
    {
        m_size = 0;
        m_more.clear();
    }
    void push_back(const CPathPoint& p)
    {
        if (m_size < kInPlace)
            m_inPlace[m_size] = p;
        else
        {
            // Past the places: every point moves to the list.
            if (m_size == kInPlace) m_more.assign(m_inPlace, m_inPlace + kInPlace);
            m_more.push_back(p);
        }
        ++m_size;
    }

private:
    size_t m_size = 0;
    CPathPoint m_inPlace[kInPlace];
    std::vector<CPathPoint> m_more;
};

struct CPathCommand
{
    int32_t ValueCount = 0;
    int32_t Code = 0;
    CPathPointList Points;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
};

// One sub-path.
struct CPathPart
{
    bool Filled = true;
    bool Stroked = true;
    int32_t Width = 43200;
    int32_t Height = 43200;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
    std::vector<CPathCommand> Commands;
};

// Where and how big a definition is drawn (renderer units), the caller's two
// further values and the current point, which drawing updates.
struct CShapeDrawingRect
{
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
    double Extra1 = 0;
    double Extra2 = 0;
    double CurrentX = 0;
    double CurrentY = 0;
};

// The "path" elements of a DrawingML "pathLst" as read, before evaluation:
// per part its flags and size, per command its code and operand names
// (arcTo: wR, hR, stAng, swAng; others: x and y of each point).
struct CPathSourceCommand
{
    int32_t Code = 0;
    std::vector<std::wstring> Operands;
    // Bit n: point n is missing (it reads as 0, 0).
    uint32_t MissingPoints = 0;
};
struct CPathSourcePart
{
    bool Filled = true;
    bool Stroked = true;
    int32_t Width = 0;
    int32_t Height = 0;
    std::vector<CPathSourceCommand> Commands;
};
using CPathSource = std::vector<CPathSourcePart>;

class CShapePathList
{
public:
    // Legacy path text: one part per piece between end commands, operands
    // resolved through the formula results and adjust values.
    void ParseLegacyPath(const std::wstring& text, const CLegacyFormulaSet& formulas,
                         const std::vector<int32_t>& adjustValues);
    // The same from a path text read before (ReadLegacyPath).
    void ParseLegacyPath(const CLegacyPath& path, const CLegacyFormulaSet& formulas,
                         const std::vector<int32_t>& adjustValues);
    // DrawingML "path" elements (the children of a "pathLst"), their points
    // evaluated through the guides and scaled to the guide space.
    void ReadPathList(const XmlUtils::CXmlNode& pathLst, CGuideFormulaList& guides);
    // The same in two steps: the elements read once, then evaluated through
    // the guides as often as the guides change.
    static CPathSource ReadPathSource(const XmlUtils::CXmlNode& pathLst);
    void EvaluatePathSource(const CPathSource& source, CGuideFormulaList& guides);
    // The same with every operand name of the source resolved beforehand
    // (CGuideFormulaList::BindGuideName), in the order of parts, commands and
    // operands.
    void EvaluateBoundPathSource(const CPathSource& source, const std::vector<CGuideOperand>& operands,
                                 CGuideFormulaList& guides);
    // Every part gets this coordinate size.
    void SetSizes(int32_t width, int32_t height);
    // Draws every part into the rectangle (geometry kind 1 DrawingML, 2 legacy).
    void Draw(IRenderer* renderer, CShapeDrawingRect& rect, const ODRAW::CPen& pen, const ODRAW::CBrush& brush,
              int32_t geometryKind) const;
    void Clear() { Parts.clear(); }

    std::vector<CPathPart> Parts;
    int32_t OriginX = 0;
    int32_t OriginY = 0;
};
