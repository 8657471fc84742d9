#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <fcntl.h>
#include <unistd.h>

#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/SystemPath.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace
{
    void Touch(const std::string& path, const std::string& content = "x")
    {
        ASSERT_TRUE(txtest::WriteFile(path, content));
    }

    TEST(CoreDirectory, CreateOneAndMany)
    {
        txtest::TempFolder dir;
        EXPECT_TRUE(NSDirectory::CreateDirectory(dir.Path(L"one")));
        EXPECT_TRUE(NSDirectory::CreateDirectory(dir.Path(L"one")));  // existing: no failure
        EXPECT_FALSE(NSDirectory::CreateDirectory(dir.Path(L"a/b/c")));
        EXPECT_TRUE(NSDirectory::CreateDirectories(dir.Path(L"a/b/c")));
        EXPECT_TRUE(NSDirectory::Exists(dir.Path(L"a/b/c")));
        EXPECT_TRUE(NSDirectory::CreateDirectories(dir.Path(L"a/b/c")));
        Touch(dir.Native("file"));
        EXPECT_FALSE(NSDirectory::CreateDirectory(dir.Path(L"file")));
        EXPECT_FALSE(NSDirectory::CreateDirectories(dir.Path(L"file/sub")));
        EXPECT_FALSE(NSDirectory::Exists(dir.Path(L"file")));
    }

    TEST(CoreDirectory, UniqueFoldersAreNewAndInsideParent)
    {
        txtest::TempFolder dir;
        std::set<std::wstring> seen;
        for (int i = 0; i < 20; ++i)
        {
            const std::wstring made = NSDirectory::CreateDirectoryWithUniqueName(dir.Path());
            ASSERT_FALSE(made.empty());
            EXPECT_EQ(NSSystemPath::GetDirectoryName(made), dir.Path());
            EXPECT_TRUE(NSDirectory::Exists(made));
            EXPECT_TRUE(NSDirectory::GetFiles(made).empty());
            EXPECT_TRUE(seen.insert(made).second);
        }
        EXPECT_TRUE(NSDirectory::CreateDirectoryWithUniqueName(dir.Path(L"missing")).empty());
    }

    TEST(CoreDirectory, DeleteRecursiveDoesNotFollowLinksOut)
    {
        txtest::TempFolder outside;
        txtest::TempFolder dir;
        Touch(outside.Native("keep.txt"), "precious");
        ASSERT_TRUE(NSDirectory::CreateDirectories(dir.Path(L"tree/sub/deeper")));
        Touch(dir.Native("tree/a.txt"));
        Touch(dir.Native("tree/sub/deeper/b.txt"));
        ASSERT_EQ(::symlink(outside.Native().c_str(), dir.Native("tree/sub/link_dir").c_str()), 0);
        ASSERT_EQ(::symlink(outside.Native("keep.txt").c_str(), dir.Native("tree/link_file").c_str()), 0);

        EXPECT_TRUE(NSDirectory::DeleteDirectory(dir.Path(L"tree")));
        EXPECT_FALSE(NSDirectory::Exists(dir.Path(L"tree")));
        EXPECT_TRUE(NSFile::CFileBinary::Exists(outside.Path(L"keep.txt")));
        std::wstring text;
        ASSERT_TRUE(NSFile::CFileBinary::ReadAllTextUtf8(outside.Path(L"keep.txt"), text));
        EXPECT_EQ(text, L"precious");
    }

    // A tree far deeper than any path can name (and than descriptors could
    // be held open level by level) is removed whole.
    TEST(CoreDirectory, DeleteRemovesTreesOfAnyDepth)
    {
        txtest::TempFolder dir;
        ASSERT_TRUE(NSDirectory::CreateDirectory(dir.Path(L"deep")));
        int current = ::open(dir.Native("deep").c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(current, 0);
        for (int i = 0; i < 5000; ++i)
        {
            const std::string name = i % 100 == 0 ? std::string(200, 'n') : "d";
            ASSERT_EQ(::mkdirat(current, name.c_str(), 0700), 0);
            if (i % 1000 == 0) ::close(::openat(current, "file", O_WRONLY | O_CREAT, 0600));
            const int next = ::openat(current, name.c_str(), O_RDONLY | O_DIRECTORY);
            ::close(current);
            current = next;
            ASSERT_GE(current, 0);
        }
        ::close(current);
        EXPECT_TRUE(NSDirectory::DeleteDirectory(dir.Path(L"deep")));
        EXPECT_FALSE(NSDirectory::Exists(dir.Path(L"deep")));
    }

    TEST(CoreDirectory, DeleteContentsOnlyKeepsRoot)
    {
        txtest::TempFolder dir;
        ASSERT_TRUE(NSDirectory::CreateDirectories(dir.Path(L"root/x")));
        Touch(dir.Native("root/x/f"));
        Touch(dir.Native("root/g"));
        EXPECT_TRUE(NSDirectory::DeleteDirectory(dir.Path(L"root"), false));
        EXPECT_TRUE(NSDirectory::Exists(dir.Path(L"root")));
        EXPECT_TRUE(NSDirectory::GetFiles(dir.Path(L"root"), true).empty());
        EXPECT_TRUE(NSDirectory::GetDirectories(dir.Path(L"root")).empty());
        EXPECT_FALSE(NSDirectory::DeleteDirectory(dir.Path(L"missing")));
    }

    TEST(CoreDirectory, DeleteOfLinkedRootRemovesOnlyTheLink)
    {
        txtest::TempFolder outside;
        txtest::TempFolder dir;
        Touch(outside.Native("keep.txt"));
        ASSERT_EQ(::symlink(outside.Native().c_str(), dir.Native("link").c_str()), 0);
        EXPECT_FALSE(NSDirectory::DeleteDirectory(dir.Path(L"link"), false));
        EXPECT_TRUE(NSDirectory::DeleteDirectory(dir.Path(L"link"), true));
        EXPECT_TRUE(NSFile::CFileBinary::Exists(outside.Path(L"keep.txt")));
    }

    TEST(CoreDirectory, Listings)
    {
        txtest::TempFolder outside;
        txtest::TempFolder dir;
        ASSERT_TRUE(NSDirectory::CreateDirectories(dir.Path(L"b/inner")));
        ASSERT_TRUE(NSDirectory::CreateDirectory(dir.Path(L"a")));
        Touch(dir.Native("z.txt"));
        Touch(dir.Native("m.txt"));
        Touch(dir.Native("a/1.xml"));
        Touch(dir.Native("b/inner/2.xml"));
        Touch(outside.Native("o1"));
        Touch(outside.Native("o2"));
        ASSERT_EQ(::symlink(outside.Native().c_str(), dir.Native("c_link").c_str()), 0);
        ASSERT_EQ(::symlink(outside.Native("o1").c_str(), dir.Native("file_link").c_str()), 0);

        const std::vector<std::wstring> top = NSDirectory::GetFiles(dir.Path());
        EXPECT_EQ(top, (std::vector<std::wstring>{dir.Path(L"m.txt"), dir.Path(L"z.txt")}));

        std::vector<std::wstring> all{L"kept"};
        NSDirectory::GetFiles2(dir.Path(), all, true);
        EXPECT_EQ(all, (std::vector<std::wstring>{L"kept", dir.Path(L"a/1.xml"), dir.Path(L"b/inner/2.xml"),
                                                  dir.Path(L"m.txt"), dir.Path(L"z.txt")}));
        EXPECT_EQ(NSDirectory::GetFilesCount(dir.Path(), true), 4);
        EXPECT_EQ(NSDirectory::GetFilesCount(dir.Path(), false), 2);
        EXPECT_EQ(NSDirectory::GetDirectories(dir.Path()), (std::vector<std::wstring>{dir.Path(L"a"), dir.Path(L"b")}));
        EXPECT_TRUE(NSDirectory::GetFiles(dir.Path(L"missing"), true).empty());
        EXPECT_EQ(NSDirectory::GetFilesCount(dir.Path(L"missing")), 0);
    }

    TEST(CoreDirectory, TempPathFollowsTmpdir)
    {
        txtest::TempFolder dir;
        const char* old = std::getenv("TMPDIR");
        const std::string saved = old ? old : "";
        ::setenv("TMPDIR", (dir.Native() + "/").c_str(), 1);
        EXPECT_EQ(NSDirectory::GetTempPath(), dir.Path());
        EXPECT_EQ(NSFile::CFileBinary::GetTempPath(), dir.Path());
        const std::wstring made = NSDirectory::CreateDirectoryWithUniqueName(L"");
        EXPECT_EQ(NSSystemPath::GetDirectoryName(made), dir.Path());
        ::setenv("TMPDIR", "relative/not/used", 1);
        EXPECT_EQ(NSDirectory::GetTempPath(), L"/tmp");
        if (old)
            ::setenv("TMPDIR", saved.c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }

    TEST(CoreSystemPath, Helpers)
    {
        EXPECT_EQ(NSSystemPath::GetDirectoryName(L"/a/b/c.txt"), L"/a/b");
        EXPECT_EQ(NSSystemPath::GetFileName(L"/a/b/c.txt"), L"c.txt");
        struct Combine
        {
            const wchar_t* folder;
            const wchar_t* name;
            const wchar_t* expected;
        };
        for (const Combine& c : {Combine{L"/a", L"b", L"/a/b"}, Combine{L"/a/", L"/b", L"/a/b"},
                                 Combine{L"/", L"b", L"/b"}, Combine{L"", L"b", L"b"}, Combine{L"a", L"", L"a"}})
            EXPECT_EQ(NSSystemPath::Combine(c.folder, c.name), c.expected) << c.folder << L"+" << c.name;
        struct Norm
        {
            const wchar_t* in;
            const wchar_t* out;
        };
        for (const Norm& n :
             {Norm{L"/tmp/x/../y/./z", L"/tmp/y/z"}, Norm{L"/tmp//x/", L"/tmp/x"}, Norm{L"/../a", L"/a"},
              Norm{L"a/../../b", L"../b"}, Norm{L"a/..", L"."}, Norm{L"/", L"/"}})
            EXPECT_EQ(NSSystemPath::Normalize(n.in), n.out) << n.in;
    }
}
