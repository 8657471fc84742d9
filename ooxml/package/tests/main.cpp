// The package tests register the package layer's task state once at start-up,
// as the program's RegisterAll does, before any test runs.
#include "ooxml/package/FileContainer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    OOX::RegisterPackageTaskState();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
