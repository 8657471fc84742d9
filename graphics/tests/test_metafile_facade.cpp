// The metafile object: kinds, bounds, drawing and raster conversion.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "graphics/metafile/MetaFileFacade.h"
#include "graphics/tests/test_vector_util.h"

using namespace vector_test;

// Prints the renderer calls of the picture in VECTOR_DUMP (a debugging aid).
TEST(MetafileFacade, DISABLED_Dump)
{
    const char* path = std::getenv("VECTOR_DUMP");
    if (!path) GTEST_SKIP();
    MetaFile::CMetaFile mf(nullptr);
    const std::wstring w(path, path + std::strlen(path));
    ASSERT_TRUE(mf.LoadFromFile(w.c_str()));
    double x, y, cx, cy;
    mf.GetBounds(&x, &y, &cx, &cy);
    std::printf("kind %d bounds %g %g %g %g\n", mf.GetType(), x, y, cx, cy);
    CRecordingRenderer* r = new CRecordingRenderer();
    mf.DrawOnRenderer(r, 0, 0, 100, 100);
    for (const auto& c : r->calls)
        std::printf("%s\n", c.c_str());
    r->Release();
}
