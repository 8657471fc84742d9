// Legacy shape definitions from hostile VML: the bytes are read as a
// v:shape or v:shapetype element, its formulas and path are evaluated, and
// the DrawingML custom geometry is written. Checks that the written geometry
// never carries "nan" or "inf". Seeds: v:shape and v:shapetype elements of the
// corpus documents, one element a file.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "legacy/ppt/shapes/CustomGeometryBuilder.h"
#include "platform/bedrock/Xml.h"
#include "shapes/legacy/OOXToVMLGeometry.h"
#include "shapes/legacy/PPTShape.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20)) return 0;
    XmlUtils::CXmlNode node;
    if (!node.FromXmlStringA(reinterpret_cast<const char*>(data), size)) return 0;
    CPPTShape shape;
    if (!shape.LoadFromVml(node)) return 0;
    (void)shape.Recalculate();
    for (const bool declare : {false, true})
    {
        const CLegacyGeometryUnits units{};
        const std::wstring xml = WriteLegacyGeometry(shape, units, declare);
        if (xml.find(L"nan") != std::wstring::npos || xml.find(L"inf") != std::wstring::npos) std::abort();
    }
    // The definition drawn into the VML path writer.
    COOXToVMLGeometry writer;
    CShapeDrawingRect rect;
    rect.Width = 1000;
    rect.Height = 500;
    shape.DrawToRenderer(&writer, rect, ODRAW::CPen(), ODRAW::CBrush());
    std::wstring path;
    writer.GetPathText(path);
    if (path.find(L"nan") != std::wstring::npos || path.find(L"inf") != std::wstring::npos) std::abort();
    return 0;
}
