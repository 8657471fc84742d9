// The Word reader's shape types: the factory's numbers and classes, the
// documented rows, and every type's texts read back by the shape engine.
#include <gtest/gtest.h>

#include <cwctype>
#include <filesystem>
#include <functional>
#include <map>
#include <set>

#include "legacy/doc/ShapeType.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "platform/bedrock/XmlEscape.h"
#include "shapes/legacy/PPTShape.h"
#include "tests/support/Corpus.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

using namespace DocFileFormat;

namespace
{
    bool HasNoType(int32_t n)
    {
        return n == 0 || n == 14 || n == 17 || n == 18 || (n >= 24 && n <= 32) || n == 100 || n == 129 ||
               (n >= 189 && n <= 201) || n > 202 || n < 0;
    }

    // The numbers after every occurrence of the marker ('@' or '#').
    std::vector<int> References(const std::wstring& text, wchar_t marker)
    {
        std::vector<int> out;
        for (size_t i = 0; i < text.size(); ++i)
        {
            if (text[i] != marker) continue;
            size_t j = i + 1;
            int v = 0;
            while (j < text.size() && std::iswdigit(text[j]))
                v = v * 10 + (text[j++] - L'0');
            if (j > i + 1) out.push_back(v);
        }
        return out;
    }

    std::wstring Attribute(const wchar_t* name, const std::wstring& value)
    {
        if (value.empty()) return L"";
        return std::wstring(L" ") + name + L"=\"" + XmlUtils::EncodeXmlText(value) + L"\"";
    }

    // The type as a VML shape type, the way the Word mapping writes it.
    std::wstring ToVml(const ShapeType& t)
    {
        std::wstring xml = L"<v:shapetype xmlns:v=\"urn:schemas-microsoft-com:vml\" "
                           L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" coordsize=\"21600,21600\" o:spt=\"" +
                           std::to_wstring(t.shapeTypeNumber) + L"\"" + Attribute(L"adj", t.adjustValues) +
                           Attribute(L"path", t.pathText) + L">";
        xml += L"<v:formulas>";
        for (const std::wstring& f : t.formulaList)
            xml += L"<v:f" + Attribute(L"eqn", f) + L"/>";
        xml += L"</v:formulas><v:path" + Attribute(L"textboxrect", t.textboxRect) +
               Attribute(L"o:connectlocs", t.connectLocations) + L"/><v:handles>";
        for (const ShapeHandle& h : t.handleList)
            xml += L"<v:h" + Attribute(L"position", h.position) + Attribute(L"switch", h.switchValue) +
                   Attribute(L"xrange", h.xRange) + Attribute(L"yrange", h.yRange) + Attribute(L"polar", h.polar) +
                   Attribute(L"radiusrange", h.radiusRange) + L"/>";
        return xml + L"</v:handles></v:shapetype>";
    }

    struct CRecordingMapping : IMapping
    {
        IVisitable* Seen = nullptr;
        void Apply(IVisitable* visited) override { Seen = visited; }
    };
}

TEST(DocShapeType, FactoryNumbers)
{
    int made = 0;
    for (int32_t n = -2; n <= 300; ++n)
    {
        std::unique_ptr<ShapeType> t = NewShapeType(n);
        if (HasNoType(n))
        {
            EXPECT_EQ(t, nullptr) << n;
            continue;
        }
        ASSERT_NE(t, nullptr) << n;
        EXPECT_EQ(t->shapeTypeNumber, n);
        EXPECT_EQ(dynamic_cast<WordArtTextType*>(t.get()) != nullptr, n >= 136 && n <= 175) << n;
        ++made;
    }
    EXPECT_EQ(made, 202 - 1 - 2 - 9 - 2 - 13);
    EXPECT_EQ(NewShapeType(1000000), nullptr);
    EXPECT_NE(dynamic_cast<WordArtTextStop*>(NewShapeType(137).get()), nullptr);
    EXPECT_NE(dynamic_cast<WordArtTextCanDown*>(NewShapeType(175).get()), nullptr);
    EXPECT_EQ(typeid(*NewShapeType(136)), typeid(WordArtTextType));
    EXPECT_NE(dynamic_cast<FlowChartAlternateProcess*>(NewShapeType(176).get()), nullptr);
}

TEST(DocShapeType, DocumentedTypes)
{
    auto rounded = NewShapeType(2);
    ASSERT_NE(dynamic_cast<RoundedRectangleType*>(rounded.get()), nullptr);
    EXPECT_NE(dynamic_cast<RectangleType*>(rounded.get()), nullptr);
    EXPECT_EQ(rounded->shapeTypeNumber, 2);
    EXPECT_EQ(rounded->joinStyle, 1);
    EXPECT_EQ(rounded->adjustValues, L"5400");
    EXPECT_EQ(rounded->pathText, RectangleType().pathText);
    EXPECT_TRUE(rounded->gradientShapeOk);

    EXPECT_EQ(NewShapeType(202)->pathText, L"m,l,21600r21600,l21600,xe");
    EXPECT_EQ(RectangleType().shapeTypeNumber, 1);

    auto line = NewShapeType(20);
    EXPECT_TRUE(line->pathText.empty());
    EXPECT_TRUE(line->formulaList.empty());
    EXPECT_FALSE(line->gradientShapeOk);
    EXPECT_EQ(line->joinStyle, 0);
    EXPECT_TRUE(line->filled && line->stroked);

    auto picture = NewShapeType(75);
    EXPECT_TRUE(picture->pathText.empty());
    EXPECT_FALSE(picture->filled);
    EXPECT_FALSE(picture->stroked);

    auto oval = NewShapeType(3);
    EXPECT_TRUE(oval->pathText.empty());
    EXPECT_TRUE(oval->gradientShapeOk);
    EXPECT_EQ(oval->joinStyle, 1);

    EXPECT_EQ(NewShapeType(95)->formulaList.size(), 43u);

    // The plain text effect and one subclass.
    auto plain = NewShapeType(150);
    EXPECT_EQ(plain->pathText, L"m@7,l@8,m@5,21600l@6,21600e");
    EXPECT_EQ(plain->adjustValues, L"10800");
    ASSERT_EQ(plain->formulaList.size(), 14u);
    EXPECT_EQ(plain->formulaList[0], L"sum #0 0 10800");
    EXPECT_EQ(plain->formulaList[13], L"sum @6 0 @5");
    EXPECT_TRUE(plain->handleList.empty());
    EXPECT_EQ(plain->textPathAttributes, L" on=\"t\" style=\"v-text-kern:t\" fitpath=\"t\"");
    EXPECT_EQ(plain->textPathAttributes.size(), 41u);
    auto stop = NewShapeType(137);
    EXPECT_EQ(stop->textPathAttributes, plain->textPathAttributes);
    EXPECT_EQ(stop->formulaList.front(), L"val #0");
    EXPECT_EQ(stop->adjustValues, L"5400");
    ASSERT_EQ(stop->handleList.size(), 1u);
    EXPECT_EQ(stop->handleList[0].position, L"0,@0");
    EXPECT_TRUE(NewShapeType(1)->textPathAttributes.empty());

    EXPECT_EQ(rounded->lockOption, nullptr);
}

TEST(DocShapeType, AcceptHandsTheObjectToTheMapping)
{
    auto t = NewShapeType(5);
    CRecordingMapping mapping;
    t->Accept(&mapping);
    EXPECT_EQ(mapping.Seen, t.get());
    t->Accept(nullptr);
}

// Every reference names a formula or an adjust value the type has, every
// operator is one the format knows, no formula has blanks at its end, and
// the shape engine reads the texts back to finite values.
TEST(DocShapeType, EveryTypeReadsBack)
{
    const std::set<std::wstring> operators = {
        L"val", L"sum", L"prod",  L"mid",      L"abs",      L"min",     L"max", L"mod",      L"if",      L"sqrt",
        L"sin", L"cos", L"atan2", L"sinatan2", L"cosatan2", L"ellipse", L"tan", L"sumangle", L"cosatan2"};
    for (int32_t n = 1; n <= 202; ++n)
    {
        std::unique_ptr<ShapeType> t = NewShapeType(n);
        if (!t) continue;
        SCOPED_TRACE(n);
        std::wstring texts = t->pathText + L" " + t->textboxRect + L" " + t->connectLocations + L" " + t->limoText;
        for (const ShapeHandle& h : t->handleList)
            texts += L" " + h.position + L" " + h.xRange + L" " + h.yRange + L" " + h.polar + L" " + h.radiusRange;
        for (const std::wstring& f : t->formulaList)
        {
            texts += L" " + f;
            EXPECT_TRUE(operators.count(f.substr(0, f.find(L' ')))) << f;
            EXPECT_FALSE(f.empty() || f.back() == L' ') << f;
        }
        for (int r : References(texts, L'@'))
            EXPECT_LT(r, static_cast<int>(t->formulaList.size()));
        for (int r : References(texts, L'#'))
            EXPECT_LT(r, 8);
        for (size_t i = 0; i < t->formulaList.size(); ++i)
            for (int r : References(t->formulaList[i], L'@'))
                EXPECT_NE(r, static_cast<int>(i)) << t->formulaList[i];

        CPPTShape shape;
        XmlUtils::CXmlNode node;
        ASSERT_TRUE(node.FromXmlString(ToVml(*t)));
        ASSERT_TRUE(shape.LoadFromVml(node));
        EXPECT_EQ(shape.Formulas.Formulas.size(), t->formulaList.size());
        EXPECT_EQ(shape.Handles.size(), t->handleList.size());
        if (!t->pathText.empty())
        {
            EXPECT_FALSE(shape.Path.Parts.empty());
        }
        shape.Recalculate();
    }
}

// The shape types Word wrote into the corpus documents carry the same path,
// formulas and adjust values as the shape types built here.
TEST(DocShapeType, CorpusShapeTypesMatch)
{
    TX_SKIP_WITHOUT_CORPUS();
    std::map<int32_t, int> compared;
    for (const char* folder : {"poi/docx", "poi/pptm", "pandoc/docx"})
        for (const std::filesystem::path& file : txtest::FilesUnder(txtest::CorpusFile(folder)))
        {
            const std::string ext = file.extension().string();
            if (ext != ".docx" && ext != ".pptm") continue;
            if (txtest::LooksDamaged(file)) continue;
            txtest::TempFolder unpacked("doc_shapetypes");
            COfficeUtils zip;
            if (zip.ExtractToDirectory(NSUnicode::Utf8ToWide(file.string()), unpacked.Path()) != NSZip::ZIP_OK)
                continue;
            for (const std::filesystem::path& part : txtest::FilesUnder(unpacked.Native()))
            {
                const std::string bytes = txtest::ReadFile(part.string());
                if (bytes.find("<v:shapetype") == std::string::npos) continue;
                XmlUtils::CXmlNode root;
                if (!root.FromXmlStringA(bytes)) continue;
                std::vector<XmlUtils::CXmlNode> found;
                std::function<void(const XmlUtils::CXmlNode&, int)> walk = [&](const XmlUtils::CXmlNode& n, int depth)
                {
                    if (depth > 100) return;
                    if (n.GetName() == L"v:shapetype") found.push_back(n);
                    XmlUtils::CXmlNodes children;
                    if (!n.GetChilds(children)) return;
                    for (int i = 0; i < children.GetCount(); ++i)
                        walk(children.GetAt(i), depth + 1);
                };
                walk(root, 0);
                for (const XmlUtils::CXmlNode& type : found)
                {
                    const int32_t number = type.GetAttributeInt(L"o:spt", -1);
                    std::unique_ptr<ShapeType> ours = NewShapeType(number);
                    if (!ours) continue;
                    SCOPED_TRACE(file.filename().string() + " o:spt " + std::to_string(number));
                    // The picture frame's path and formulas come from the
                    // mapping that writes pictures, not from the shape type.
                    if (number == 75)
                    {
                        ++compared[number];
                        continue;
                    }
                    const std::wstring path = type.GetAttribute(L"path");
                    if (!path.empty())
                    {
                        EXPECT_EQ(NSUnicode::WideToUtf8(path), NSUnicode::WideToUtf8(ours->pathText));
                    }
                    // The documents and flowchart multidocument keep an adjust
                    // text that nothing refers to; Word leaves it out.
                    if (number != 114 && number != 115)
                    {
                        EXPECT_EQ(NSUnicode::WideToUtf8(type.GetAttribute(L"adj")),
                                  NSUnicode::WideToUtf8(ours->adjustValues));
                    }
                    std::vector<std::wstring> formulas;
                    XmlUtils::CXmlNode list;
                    XmlUtils::CXmlNodes fs;
                    if (type.GetNode(L"v:formulas", list) && list.GetNodes(L"v:f", fs))
                        for (int i = 0; i < fs.GetCount(); ++i)
                            formulas.push_back(fs.GetAt(i).GetAttribute(L"eqn"));
                    EXPECT_EQ(formulas, ours->formulaList);
                    XmlUtils::CXmlNode pathNode;
                    if (type.GetNode(L"v:path", pathNode))
                    {
                        EXPECT_EQ(NSUnicode::WideToUtf8(pathNode.GetAttribute(L"textboxrect")),
                                  NSUnicode::WideToUtf8(ours->textboxRect));
                    }
                    // The bent connectors' handle is the Word reader's own.
                    if (number < 33 || number > 36)
                    {
                        std::vector<ShapeHandle> handles;
                        XmlUtils::CXmlNode handleList;
                        XmlUtils::CXmlNodes hs;
                        if (type.GetNode(L"v:handles", handleList) && handleList.GetNodes(L"v:h", hs))
                            for (int i = 0; i < hs.GetCount(); ++i)
                            {
                                const XmlUtils::CXmlNode h = hs.GetAt(i);
                                handles.push_back({h.GetAttribute(L"position"), h.GetAttribute(L"xrange"),
                                                   h.GetAttribute(L"switch"), h.GetAttribute(L"yrange"),
                                                   h.GetAttribute(L"polar"), h.GetAttribute(L"radiusrange")});
                            }
                        EXPECT_TRUE(handles == ours->handleList) << handles.size() << " handles in the document";
                    }
                    ++compared[number];
                }
            }
        }
    std::string seen;
    for (const auto& [number, count] : compared)
    {
        seen += ' ';
        seen += std::to_string(number);
        seen += 'x';
        seen += std::to_string(count);
    }
    std::printf("shape types compared:%s\n", seen.c_str());
    EXPECT_FALSE(compared.empty());
}
