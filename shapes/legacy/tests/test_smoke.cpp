#include <gtest/gtest.h>

#include "shapes/legacy/PPTShape.h"

TEST(Smoke, Builds) { EXPECT_TRUE(CPPTShape::NewShapeForType(1)); }
