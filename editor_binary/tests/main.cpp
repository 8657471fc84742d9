// The editor binary tests. Given "--files" and paths, the program instead
// runs the DrawingML round trip of the corpus test on those packages and
// prints what it found (for checking a document outside the corpus).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "editor_binary/tests/drawingml_test_support.h"

int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--files") == 0)
        {
            std::vector<std::string> files(argv + i + 1, argv + argc);
            return txtest::RunDrawingMLRoundTripOnFiles(files);
        }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
