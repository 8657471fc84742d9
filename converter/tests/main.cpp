// The converter tests start as trandox does: the registries are filled once,
// before any test runs.
#include "converter/Startup.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    NSConverter::RegisterAll();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
