// Attribute values of real documents: each value read by its simple type
// prints a text that reads back to the same value, and the keywords that
// real word-processing documents use are all known.

#include "ooxml/simpletypes/SimpleTypes_All.h"
#include "platform/bedrock/OfficeUtils.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "tests/support/Corpus.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>

using namespace SimpleTypes;

namespace
{
    // Parses, prints, parses the print again: the two values must agree.
    // Returns false when the text is not a keyword of the type.
    template<class T>
    bool Stable(const std::wstring& text, std::string& problem)
    {
        T a;
        std::wstring t(text);
        const auto v = a.ParseValue(t);
        std::wstring printed = a.ValueToString();
        T b;
        if (b.ParseValue(printed) != v) problem = "unstable";
        return printed == text;
    }

    // On/off values: every accepted spelling is known, though only two print.
    bool StableOnOff(const std::wstring& text, std::string& problem)
    {
        Stable<COnOff<>>(text, problem);
        int v;
        return KeywordFind(kCOnOffSpec, text, v);
    }

    using Check = std::function<bool(const std::wstring&, std::string&)>;
    struct Rule
    {
        const wchar_t* element;
        const wchar_t* attribute;
        Check check;
        bool keyword;  // every real value must be known (printed back as read)
    };
}

namespace
{
    // Scans word/document.xml of every .docx of the folder; with requireKnown the
    // keyword rules must recognise every value.
    void ScanFolder(const std::filesystem::path& dir, bool requireKnown, int& files, int& values)
    {
        const Rule rules[] = {
            {L"w:jc", L"w:val", Stable<CJc<>>, false},  // tables use their own texts ("left", "right")
            {L"w:u", L"w:val", Stable<CUnderline<>>, true},
            {L"w:shd", L"w:val", Stable<CShd<>>, true},
            {L"w:shd", L"w:fill", Stable<CHexColor<>>, false},
            {L"w:color", L"w:val", Stable<CHexColor<>>, false},
            {L"w:sz", L"w:val", Stable<CHpsMeasure>, false},
            {L"w:ind", L"w:left", Stable<CSignedTwipsMeasure>, false},
            {L"w:ind", L"w:hanging", Stable<CTwipsMeasure>, false},
            {L"w:spacing", L"w:after", Stable<CTwipsMeasure>, false},
            {L"w:spacing", L"w:lineRule", Stable<CLineSpacingRule<>>, true},
            {L"w:numFmt", L"w:val", Stable<CNumberFormat<>>, true},
            {L"w:pgSz", L"w:orient", Stable<CPageOrientation<>>, true},
            {L"w:top", L"w:val", Stable<CBorder<>>, true},
            {L"w:bottom", L"w:val", Stable<CBorder<>>, true},
            {L"w:b", L"w:val", StableOnOff, true},
            {L"w:i", L"w:val", StableOnOff, true},
            {L"w:vertAlign", L"w:val", Stable<CVerticalAlignRun<>>, true},
            {L"w:highlight", L"w:val", Stable<CHighlightColor<>>, true},
            {L"w:tab", L"w:val", Stable<CTabJc<>>, true},
            {L"w:tab", L"w:leader", Stable<CTabTlc<>>, true},
            {L"w:rFonts", L"w:hint", Stable<CHint<>>, true},
            {L"w:rFonts", L"w:asciiTheme", Stable<CTheme<>>, true},
            {L"w:fldChar", L"w:fldCharType", Stable<CFldCharType<>>, true},
            {L"w:br", L"w:type", Stable<CBrType<>>, true},
            {L"w:lvlJc", L"w:val", Stable<CJc<>>, true},
            {L"w:suff", L"w:val", Stable<CLevelSuffix<>>, true},
            {L"w:multiLevelType", L"w:val", Stable<CMultiLevelType<>>, true},
            {L"w:type", L"w:val", Stable<CSectionMark<>>, true},
            {L"w:textAlignment", L"w:val", Stable<CTextAlignment<>>, true},
            {L"w:vAlign", L"w:val", Stable<CVerticalJc<>>, true},
            {L"w:tblW", L"w:type", Stable<CTblWidth<>>, true},
            {L"wp:positionH", L"relativeFrom", Stable<CRelFromH<>>, true},
            {L"wp:positionV", L"relativeFrom", Stable<CRelFromV<>>, true},
            {L"wp:wrapSquare", L"wrapText", Stable<CWrapText<>>, true},
            {L"a:prstGeom", L"prst", Stable<CShapeType<>>, true},
        };
        std::multimap<std::wstring, const Rule*> byElement;
        for (const auto& r : rules)
            byElement.emplace(r.element, &r);

        for (const auto& entry : std::filesystem::directory_iterator(dir))
        {
            if (entry.path().extension() != ".docx") continue;
            COfficeUtils zip;
            unsigned char* data = nullptr;
            size_t size = 0;
            if (zip.LoadFileFromArchive(entry.path().wstring(), L"word/document.xml", &data, size) != 0 || !data)
                continue;
            std::string xml(reinterpret_cast<char*>(data), size);
            delete[] data;
            XmlUtils::CXmlLiteReader reader;
            if (!reader.FromStringA(xml)) continue;
            ++files;
            while (reader.ReadNextNode())
            {
                const std::wstring element = reader.GetName();
                auto range = byElement.equal_range(element);
                if (range.first == range.second || reader.GetAttributesCount() <= 0 || !reader.MoveToFirstAttribute())
                    continue;
                do
                {
                    const std::wstring name = reader.GetName();
                    for (auto it = range.first; it != range.second; ++it)
                    {
                        if (name != it->second->attribute) continue;
                        const std::wstring value = reader.GetText();
                        std::string problem;
                        const bool known = it->second->check(value, problem);
                        ++values;
                        EXPECT_TRUE(problem.empty())
                            << entry.path().filename() << ": " << NSUnicode::WideToUtf8(element) << " "
                            << NSUnicode::WideToUtf8(name) << "=\"" << NSUnicode::WideToUtf8(value) << "\" " << problem;
                        if (requireKnown && it->second->keyword)
                        {
                            EXPECT_TRUE(known) << entry.path().filename() << ": " << NSUnicode::WideToUtf8(element)
                                               << " " << NSUnicode::WideToUtf8(name) << "=\""
                                               << NSUnicode::WideToUtf8(value) << "\" not known";
                        }
                    }
                } while (reader.MoveToNextAttribute());
                reader.MoveToElement();
            }
        }
    }
}

TEST(SimpleTypesCorpus, WordAttributeValuesRoundTrip)
{
    TX_SKIP_WITHOUT_CORPUS();
    int files = 0, values = 0;
    ScanFolder(txtest::CorpusFile("pandoc/docx"), true, files, values);
    EXPECT_GT(files, 10);
    EXPECT_GT(values, 200);
}

// Real-world and damaged files: every value still reads and prints stably.
TEST(SimpleTypesCorpus, DamagedAndRealWorldFilesStayStable)
{
    TX_SKIP_WITHOUT_CORPUS();
    int files = 0, values = 0;
    ScanFolder(txtest::CorpusFile("poi/docx"), false, files, values);
    EXPECT_GT(files, 10);
    EXPECT_GT(values, 1000);
}
