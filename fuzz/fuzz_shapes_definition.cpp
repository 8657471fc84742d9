// Stored shape definitions from hostile XML: the bytes are read as the
// definition text of a slide shape (a legacy "shape" or a DrawingML
// "ooxml-shape"), recalculated and drawn into the VML path writer at a few
// sizes, including a degenerate one. The first byte picks the kind (bit 0)
// and the type number (the rest). Seeds: preset texts of
// shapes/legacy/PresetShapeTexts.inc and legacy "shape" nodes, each after one
// such byte.
#include <cstdint>
#include <string>

#include "legacy/ppt/model/Shape.h"
#include "platform/bedrock/Unicode.h"
#include "shapes/legacy/OOXToVMLGeometry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > (1u << 20) || size < 1) return 0;
    const std::wstring xml = NSUnicode::Utf8ToWide(std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    CShape shape(data[0] & 1 ? 1 : 2, data[0] >> 1);
    if (!shape.ReadDefinitionText(xml)) return 0;
    shape.RefreshGeometry();
    const double sizes[][2] = {{1000, 500}, {0, 0}, {1e9, 1e-9}};
    for (const auto& s : sizes)
    {
        COOXToVMLGeometry writer;
        CShapeDrawingRect rect;
        rect.Width = s[0];
        rect.Height = s[1];
        shape.DrawDefinition(&writer, rect);
        std::wstring path;
        writer.GetPathText(path);
    }
    return 0;
}
