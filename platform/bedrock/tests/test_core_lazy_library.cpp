// Libraries opened on first use: a table comes back only when the library and
// every listed function are found, and its functions are the library's own.
#include <gtest/gtest.h>
#include <zlib.h>

#include "platform/bedrock/LazyLibrary.h"

// Declared here only: no library defines it.
extern "C" int tx_lazy_library_test_absent(int);

namespace
{
// clang-format off
#define TX_ZLIB_FUNCTIONS(X) \
    X(crc32) \
    X(zlibVersion)
#define TX_ZLIB_AND_ABSENT_FUNCTIONS(X) \
    X(crc32) \
    X(tx_lazy_library_test_absent)
    // clang-format on
    TX_LAZY_LIBRARY(CZlibApi, ZlibApi, TX_TEST_ZLIB_SONAME, TX_ZLIB_FUNCTIONS)
    TX_LAZY_LIBRARY(CAbsentFunctionApi, AbsentFunctionApi, TX_TEST_ZLIB_SONAME, TX_ZLIB_AND_ABSENT_FUNCTIONS)
    TX_LAZY_LIBRARY(CAbsentLibraryApi, AbsentLibraryApi, "libtx-no-such-library.so.0", TX_ZLIB_FUNCTIONS)

    TEST(CoreLazyLibrary, TableOnlyWhenEverythingIsFound)
    {
        const CZlibApi* zlib = ZlibApi();
        ASSERT_NE(zlib, nullptr);
        EXPECT_EQ(ZlibApi(), zlib);  // opened once
        const unsigned char text[] = "123456789";
        EXPECT_EQ(zlib->crc32(0, text, 9), crc32(0, text, 9));
        EXPECT_STREQ(zlib->zlibVersion(), zlibVersion());

        EXPECT_EQ(AbsentFunctionApi(), nullptr);
        EXPECT_EQ(AbsentLibraryApi(), nullptr);
        EXPECT_EQ(AbsentLibraryApi(), nullptr);  // and no second attempt crashes
    }
}
