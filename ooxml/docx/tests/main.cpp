// The word-processing model's tests make the start-up registrations the
// program's RegisterAll makes (package task state, the model's part
// creators) before any test runs.
#include "ooxml/docx/DocxStartup.h"
#include "ooxml/package/FileContainer.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    OOX::RegisterPackageTaskState();
    OOX::RegisterDocxPartCreators();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
