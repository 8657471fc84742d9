#include <gtest/gtest.h>

#include "ooxml/common/PartPath.h"

using OOX::CPartPath;

TEST(CommonPartPath, NormalizeTable)
{
    struct Case
    {
        const wchar_t* in;
        const wchar_t* out;
    };
    const Case cases[] = {
        {L"", L""},
        {L"word//media///image1.png", L"word/media/image1.png"},
        {L"word\\media\\image1.png", L"word/media/image1.png"},
        {L"xl/worksheets/../media/image1.png", L"xl/media/image1.png"},
        // Only one separator before "..": kept (the package layer resolves
        // what is left and refuses what leaves the package).
        {L"word/../media/image1.png", L"word/../media/image1.png"},
        {L"../media/image1.png", L"../media/image1.png"},
        {L"../../x", L"../../x"},
        {L"a/b/..", L"a/b/.."},
        {L"a/./b", L"a/./b"},
        {L"a/", L"a/"},
        {L"a/b/c/../../d", L"a/d"},
        {L"a/b/../../d", L"a/../d"},
        // Absolute paths stay absolute.
        {L"/tmp/work/x.xml", L"/tmp/work/x.xml"},
        {L"//tmp//work", L"/tmp/work"},
        {L"/tmp/a/../b", L"/tmp/b"},
        {L"/a/../b", L"/b"},
        {L"/../etc/passwd", L"/../etc/passwd"},
        {L"/", L"/"},
    };
    for (const Case& c : cases)
    {
        std::wstring s = c.in;
        OOX::NormalizeFilePath(s);
        EXPECT_EQ(s, c.out) << std::string(s.begin(), s.end());
    }
}

TEST(CommonPartPath, RootedFlagAndAssignment)
{
    CPartPath tidy(L"/word/document.xml", true);
    EXPECT_TRUE(tidy.m_bRooted);
    EXPECT_EQ(tidy.GetPath(), L"/word/document.xml");
    CPartPath raw(L"/word\\document.xml", false);
    EXPECT_TRUE(raw.m_bRooted);
    EXPECT_EQ(raw.GetPath(), L"/word\\document.xml");
    EXPECT_FALSE(CPartPath(L"word/document.xml").m_bRooted);
    EXPECT_FALSE(CPartPath(L"").m_bRooted);
    EXPECT_FALSE(CPartPath().m_bRooted);

    CPartPath p(L"xl", true);
    p = std::wstring(L"/xl//styles.xml");
    EXPECT_FALSE(p.m_bRooted) << "assigning text keeps the flag";
    EXPECT_EQ(p.GetPath(), L"/xl/styles.xml");
    CPartPath copy = tidy;
    EXPECT_TRUE(copy.m_bRooted);
    EXPECT_EQ(copy.GetPath(), tidy.GetPath());
}

TEST(CommonPartPath, JoinAndParts)
{
    const CPartPath j = OOX::JoinPath(CPartPath(L"xl/worksheets"), L"../media/image1.png");
    EXPECT_EQ(j.GetPath(), L"xl/media/image1.png");
    EXPECT_FALSE(j.m_bRooted);

    // A rooted target joined to the package folder stays inside it.
    const CPartPath pkg = OOX::JoinPath(std::wstring(L"/tmp/pkg"), L"/xl/workbook.xml");
    EXPECT_EQ(pkg.GetPath(), L"/tmp/pkg/xl/workbook.xml");
    EXPECT_TRUE(pkg.m_bRooted);
    // Joined to an empty folder it is relative, never the file-system root.
    const CPartPath rel = OOX::JoinPath(CPartPath(), L"/xl/workbook.xml");
    EXPECT_EQ(rel.GetPath(), L"xl/workbook.xml");
    EXPECT_FALSE(rel.m_bRooted);

    EXPECT_EQ(OOX::CombineFilePath(L"/tmp/a", L""), L"/tmp/a/");
    EXPECT_EQ((CPartPath(L"/tmp/a") + L"/b.xml").GetPath(), L"/tmp/a/b.xml");
    EXPECT_TRUE((CPartPath(L"/tmp/a") + L"/b.xml").m_bRooted);
    EXPECT_FALSE((CPartPath() + L"").m_bRooted);

    const CPartPath f(L"word/media/image1.PNG");
    EXPECT_EQ(f.GetFilename(), L"image1.PNG");
    EXPECT_EQ(f.GetDirectory(), L"word/media/");
    EXPECT_EQ(f.GetExtension(), L".PNG");
    EXPECT_EQ(f.GetExtension(false), L"PNG");
    EXPECT_EQ(CPartPath(L"noext").GetExtension(), L"");
    EXPECT_EQ(CPartPath(L"name").GetDirectory(), L"name");
    EXPECT_EQ(OOX::GetFileNameFromPath(L"a/b/c.xml"), L"c.xml");
}
