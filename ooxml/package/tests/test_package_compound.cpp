// Opening a compound file read-only for the package readers.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "platform/compound/CompoundStorage.h"
#include "ooxml/package/FileOutput.h"
#include "tests/support/TempFolder.h"

using namespace OOX;
namespace fs = std::filesystem;

TEST(PackageCompound, OpenCompoundFileForReading)
{
    txtest::TempFolder scratch;
    ASSERT_TRUE(scratch.Valid());
    const std::wstring path = scratch.Path(L"doc.bin");
    {
        auto storage = OpenCompoundStorage(path);
        ASSERT_TRUE(storage->Open(true, true));
        auto stream = OpenStorageStream(storage.get(), L"WordDocument", true, 4);
        ASSERT_EQ(WriteStorageStream(stream.get(), "abcd", 4), 4u);
        stream->Flush();
        storage->Close();
    }

    std::unique_ptr<CompoundStorage> storage;
    EXPECT_TRUE(OpenCompoundFileForReading(path, storage));
    ASSERT_NE(storage, nullptr);
    EXPECT_TRUE(storage->IsOpen());
    EXPECT_FALSE(storage->IsWritable());
    auto stream = OpenStorageStream(storage.get(), L"WordDocument");
    char bytes[4] = {};
    EXPECT_EQ(ReadStorageStream(stream.get(), bytes, 4), 4u);
    EXPECT_EQ(std::string(bytes, 4), "abcd");

    // A missing file is not created: the storage tells that it did not open.
    std::unique_ptr<CompoundStorage> missing;
    EXPECT_FALSE(OpenCompoundFileForReading(scratch.Path(L"none.doc"), missing));
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->IsOpen());
    EXPECT_EQ(missing->GetResult(), CompoundStorage::kResultCannotOpen);
    EXPECT_FALSE(fs::exists(scratch.Native("none.doc")));
}
