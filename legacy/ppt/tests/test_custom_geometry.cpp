// The custom geometry written for legacy shape types: well-formed, every name
// declared before it is used, no non-finite numbers, bounded output for
// hostile definitions, and the same XML accepted by xmllint.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cctype>
#include <set>

#include "legacy/ppt/shapes/CustomGeometryBuilder.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "shapes/legacy/PPTShape.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"

namespace
{
    std::shared_ptr<CPPTShape> Legacy(uint32_t type)
    {
        return std::static_pointer_cast<CPPTShape>(CPPTShape::NewShapeForType(type));
    }

    bool IsInteger(const std::wstring& t)
    {
        if (t.empty()) return false;
        for (size_t i = 0; i < t.size(); ++i)
            if (!(std::iswdigit(t[i]) || (i == 0 && t[i] == L'-' && t.size() > 1))) return false;
        return true;
    }

    std::vector<XmlUtils::CXmlNode> Children(const XmlUtils::CXmlNode& node, const std::wstring& name)
    {
        XmlUtils::CXmlNodes nodes;
        std::vector<XmlUtils::CXmlNode> out;
        if (name == L"*" ? !node.GetChilds(nodes) : !node.GetNodes(name, nodes)) return out;
        for (int i = 0; i < nodes.GetCount(); ++i)
            out.push_back(nodes.GetAt(i));
        return out;
    }

    std::vector<std::wstring> Words(const std::wstring& text)
    {
        std::vector<std::wstring> out;
        size_t i = 0;
        while (i < text.size())
        {
            while (i < text.size() && text[i] == L' ')
                ++i;
            size_t j = i;
            while (j < text.size() && text[j] != L' ')
                ++j;
            if (j > i) out.push_back(text.substr(i, j - i));
            i = j;
        }
        return out;
    }

    // Walks the geometry: guides in order, then every attribute that names a
    // value. Failures are reported with the offending text.
    struct CGeometryCheck
    {
        std::set<std::wstring> declared = {L"w", L"h"};
        std::vector<std::wstring> faults;

        void Value(const std::wstring& where, const std::wstring& v)
        {
            if (!IsInteger(v) && !declared.count(v)) faults.push_back(where + L"=" + v);
        }
        void Guides(const XmlUtils::CXmlNode& list)
        {
            for (const XmlUtils::CXmlNode& gd : Children(list, L"a:gd"))
            {
                const std::wstring name = gd.GetAttribute(L"name");
                const std::vector<std::wstring> words = Words(gd.GetAttribute(L"fmla"));
                if (words.empty()) faults.push_back(L"empty formula of " + name);
                for (size_t i = 1; i < words.size(); ++i)
                    Value(name, words[i]);
                declared.insert(name);
            }
        }
        void Attributes(const XmlUtils::CXmlNode& node)
        {
            static const std::set<std::wstring> kValued = {
                L"x",      L"y",      L"wR",     L"hR",     L"stAng",  L"swAng",    L"l",    L"t",
                L"r",      L"b",      L"minX",   L"maxX",   L"minY",   L"maxY",     L"minR", L"maxR",
                L"minAng", L"maxAng", L"gdRefX", L"gdRefY", L"gdRefR", L"gdRefAng", L"ang"};
            std::vector<std::wstring> names, values;
            node.GetAllAttributes(names, values);
            for (size_t i = 0; i < names.size(); ++i)
                if (kValued.count(names[i])) Value(node.GetName() + L"@" + names[i], values[i]);
            for (const XmlUtils::CXmlNode& child : Children(node, L"*"))
                Attributes(child);
        }
    };

    void CheckGeometry(const std::wstring& xml, const std::string& what)
    {
        SCOPED_TRACE(what);
        EXPECT_EQ(xml.find(L"nan"), std::wstring::npos);
        EXPECT_EQ(xml.find(L"inf"), std::wstring::npos);
        XmlUtils::CXmlNode root;
        ASSERT_TRUE(root.FromXmlString(xml));
        if (root.GetName() != L"a:custGeom") return;
        CGeometryCheck check;
        XmlUtils::CXmlNode list;
        ASSERT_TRUE(root.GetNode(L"a:avLst", list));
        check.Guides(list);
        EXPECT_LE(Children(list, L"a:gd").size(), 10u);
        if (root.GetNode(L"a:gdLst", list)) check.Guides(list);
        for (const wchar_t* part : {L"a:ahLst", L"a:cxnLst", L"a:rect", L"a:pathLst"})
            if (root.GetNode(part, list)) check.Attributes(list);
        for (const std::wstring& f : check.faults)
            ADD_FAILURE() << NSUnicode::WideToUtf8(f);
    }

    std::shared_ptr<CPPTShape> FromVml(const std::wstring& attributes, const std::wstring& children = L"")
    {
        auto s = std::make_shared<CPPTShape>();
        XmlUtils::CXmlNode node;
        EXPECT_TRUE(node.FromXmlString(L"<v:shape xmlns:v=\"urn:schemas-microsoft-com:vml\" "
                                       L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" " +
                                       attributes + L">" + children + L"</v:shape>"));
        EXPECT_TRUE(s->LoadFromVml(node));
        s->Recalculate();
        return s;
    }
}

TEST(CustomGeometry, RectanglePresets)
{
    auto s = CPPTShape::NewShapeForType(1);
    EXPECT_EQ(WriteLegacyGeometry(static_cast<CPPTShape&>(*s), {}, false),
              L"<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>");
    EXPECT_EQ(WriteLegacyGeometry(*Legacy(3), {}, false), L"<a:prstGeom prst=\"ellipse\"><a:avLst/></a:prstGeom>");
}

TEST(CustomGeometry, CheckFindsUndeclaredNames)
{
    EXPECT_NONFATAL_FAILURE(CheckGeometry(L"<a:custGeom xmlns:a=\"urn:a\"><a:avLst/><a:gdLst><a:gd name=\"gd0\" "
                                          L"fmla=\"val gd1\"/></a:gdLst></a:custGeom>",
                                          "forward"),
                            "gd0=gd1");
    EXPECT_NONFATAL_FAILURE(CheckGeometry(L"<a:custGeom xmlns:a=\"urn:a\"><a:avLst/><a:pathLst><a:path><a:moveTo>"
                                          L"<a:pt x=\"adj3\" y=\"0\"/></a:moveTo></a:path></a:pathLst></a:custGeom>",
                                          "point"),
                            "a:pt@x=adj3");
}

TEST(CustomGeometry, EveryTypeDeclaresWhatItUses)
{
    std::string all = "<all>";
    for (uint32_t n = 0; n <= 202; ++n)
    {
        auto s = Legacy(n);
        if (!s) continue;
        s->Recalculate();
        const std::wstring xml = WriteLegacyGeometry(*s, {}, true);
        CheckGeometry(xml, "type " + std::to_string(n));
        all += NSUnicode::WideToUtf8(xml);
    }
    all += "</all>";

    // The same texts through an outside XML parser.
    txtest::TempFolder folder("custgeom");
    ASSERT_TRUE(folder.Valid());
    const std::wstring path = folder.Write(L"all.xml", all);
    int code = -1;
    (void)txtest::RunProgram({"xmllint", "--version"}, &code);
    ASSERT_EQ(code, 0) << "xmllint is not installed (setup.sh installs libxml2-utils)";
    const std::string out = txtest::RunProgram({"xmllint", "--noout", NSUnicode::WideToUtf8(path)}, &code);
    EXPECT_EQ(code, 0) << out;
}

// Hostile definitions reach the writer as values, never as text: huge
// indexes, long lists and paths, non-finite arithmetic and short text boxes
// give bounded, finite geometry.
TEST(CustomGeometry, HostileDefinitions)
{
    std::wstring longAdjust;
    for (int i = 0; i < 100000; ++i)
        longAdjust += L"1,";
    std::wstring longPath = L"m0,0";
    while (longPath.size() < (1u << 20))
        longPath += L"l21600,21600,0,0";
    longPath += L"e";
    const struct
    {
        const char* what;
        std::wstring attributes;
        std::wstring children;
    } cases[] = {
        {"adjust list of 10^5", L"adj=\"" + longAdjust + L"\" path=\"m#0,#99999l#9,#10e\"", L""},
        {"megabyte path", L"path=\"" + longPath + L"\"", L""},
        {"huge references",
         L"adj=\"2147483647,-2147483648\" path=\"m@2147483647,#2147483647l@-1,#-1qx#0,#1e\" "
         L"coordsize=\"0,0\"",
         L"<v:formulas><v:f eqn=\"prod #0 #0 0\"/><v:f eqn=\"sqrt -5\"/><v:f eqn=\"sum @0 @1 @5\"/>"
         L"<v:f eqn=\"ellipse @1 0 0\"/><v:f eqn=\"atan2 0 0\"/><v:f eqn=\"mod 1e308 1e308 1e308\"/></v:formulas>"
         L"<v:path textboxrect=\"1,2\"/><v:handles><v:h position=\"#2147483647,#12\" "
         L"xrange=\"@-1,@99999999\" polar=\"#0,#1\" radiusrange=\"#3,#4\"/></v:handles>"},
        {"cycle", L"adj=\"5\" path=\"m@0,@1l@2,@0e\"",
         L"<v:formulas><v:f eqn=\"sum @1 1 0\"/><v:f eqn=\"sum @2 1 0\"/><v:f eqn=\"sum @0 1 0\"/></v:formulas>"
         L"<v:path textboxrect=\"@0,@1;;junk\"/>"},
    };
    for (const auto& c : cases)
    {
        auto s = FromVml(c.attributes, c.children);
        const std::wstring xml = WriteLegacyGeometry(*s, {}, true);
        CheckGeometry(xml, c.what);
        EXPECT_LT(xml.size(), 60u << 20) << c.what;
    }
}
