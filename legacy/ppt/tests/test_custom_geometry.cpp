#include <gtest/gtest.h>

#include "legacy/ppt/shapes/CustomGeometryBuilder.h"
#include "shapes/legacy/PPTShape.h"

TEST(CustomGeometry, RectanglePresets)
{
    auto s = CPPTShape::NewShapeForType(1);
    EXPECT_EQ(WriteLegacyGeometry(static_cast<CPPTShape&>(*s), {}, false),
              L"<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>");
}
