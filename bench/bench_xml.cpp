// XML reader throughput: generates a ~50 MB WordprocessingML-like document in
// a private temporary folder and compares the streaming reader (parse, then a
// walk over every node reading names, attributes and text as wide strings)
// with a bare pugixml parse of the same bytes.
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

namespace
{
using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

std::string MakeDocument(size_t targetBytes)
{
    std::string s;
    s.reserve(targetBytes + 4096);
    s += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    s += "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>";
    unsigned n = 0;
    while (s.size() < targetBytes)
    {
        ++n;
        s += "<w:p w:rsidR=\"00A1B2C3\" w:rsidRDefault=\"00D4E5F6\"><w:pPr><w:pStyle w:val=\"Normal\"/>"
             "<w:spacing w:before=\"120\" w:after=\"240\" w:line=\"276\" w:lineRule=\"auto\"/><w:jc w:val=\"both\"/></w:pPr>";
        for (int k = 0; k < 3; ++k)
        {
            s += "<w:r><w:rPr><w:b/><w:sz w:val=\"24\"/><w:lang w:val=\"en-US\"/></w:rPr><w:t xml:space=\"preserve\">";
            s += (n + k) % 7 == 0 ? "Gr\xC3\xBC\xC3\x9F" "e aus K\xC3\xB6ln, &amp; \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "
                                  : "The quick brown fox jumps over the lazy dog ";
            s += std::to_string(n);
            s += "</w:t></w:r>";
        }
        s += "</w:p>\n";
    }
    s += "</w:body></w:document>";
    return s;
}

struct WalkStats
{
    size_t elements = 0;
    size_t attributes = 0;
    size_t texts = 0;
    size_t chars = 0;
};

// Every node: name, attribute walk with names and values, text values.
WalkStats FullWalk(XmlUtils::CXmlLiteReader& r)
{
    WalkStats st;
    XmlUtils::XmlNodeType type;
    while (r.Read(type))
    {
        if (type == XmlUtils::XmlNodeType_Element)
        {
            ++st.elements;
            st.chars += r.GetName().size();
            if (r.GetAttributesCount() > 0 && r.MoveToFirstAttribute())
            {
                do
                {
                    ++st.attributes;
                    st.chars += r.GetName().size() + r.GetText().size();
                } while (r.MoveToNextAttribute());
                r.MoveToElement();
            }
        }
        else if (type == XmlUtils::XmlNodeType_Text || type == XmlUtils::XmlNodeType_SignificantWhitespace ||
                 type == XmlUtils::XmlNodeType_Whitespace)
        {
            ++st.texts;
            st.chars += r.GetText().size();
        }
    }
    return st;
}

// The way the document model reads: nested child loops by depth.
void ModelWalk(XmlUtils::CXmlLiteReader& r, WalkStats& st)
{
    if (r.GetAttributesCount() > 0 && r.MoveToFirstAttribute())
    {
        do
        {
            ++st.attributes;
            st.chars += r.GetName().size() + r.GetText().size();
        } while (r.MoveToNextAttribute());
        r.MoveToElement();
    }
    if (r.IsEmptyNode())
        return;
    const int depth = r.GetDepth();
    while (r.ReadNextSiblingNode(depth))
    {
        ++st.elements;
        const std::wstring& name = r.GetName();
        st.chars += name.size();
        if (name == L"w:t")
        {
            st.chars += r.GetText2().size();
            ++st.texts;
            continue;
        }
        ModelWalk(r, st);
    }
}

template <class F>
double Best(int runs, F&& f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i)
    {
        const auto a = Clock::now();
        f();
        const auto b = Clock::now();
        best = std::min(best, Seconds(a, b));
    }
    return best;
}
} // namespace

int main()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/bench_xml_XXXXXX";
    if (!::mkdtemp(pattern.data()))
    {
        std::fprintf(stderr, "cannot create a temporary folder\n");
        return 1;
    }
    const std::string path = pattern + "/document.xml";
    const std::string xml = MakeDocument(50u << 20);
    if (FILE* f = std::fopen(path.c_str(), "wb"))
    {
        std::fwrite(xml.data(), 1, xml.size(), f);
        std::fclose(f);
    }
    const double mb = static_cast<double>(xml.size()) / (1 << 20);
    const int runs = 7;

    // Each round times a bare parse (its document destroyed outside the timed
    // region, as the reader's is), the reader's parse and its walks; rounds
    // are interleaved so that all see the same machine state. Best of rounds.
    const unsigned readerFlags = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;
    double bareDefault = 1e30, bareSame = 1e30;
    double parseOnly = 1e30, fullWalk = 1e30, modelWalk = 1e30;
    WalkStats full, model;
    for (int i = 0; i < runs; ++i)
    {
        {
            pugi::xml_document d;
            const auto a = Clock::now();
            d.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
            bareDefault = std::min(bareDefault, Seconds(a, Clock::now()));
        }
        {
            pugi::xml_document d;
            const auto a = Clock::now();
            d.load_buffer(xml.data(), xml.size(), readerFlags, pugi::encoding_utf8);
            bareSame = std::min(bareSame, Seconds(a, Clock::now()));
        }
        {
            XmlUtils::CXmlLiteReader r;
            const auto a = Clock::now();
            if (!r.FromStringA(xml))
            {
                std::fprintf(stderr, "parse failed\n");
                return 1;
            }
            const auto b = Clock::now();
            full = FullWalk(r);
            const auto c = Clock::now();
            parseOnly = std::min(parseOnly, Seconds(a, b));
            fullWalk = std::min(fullWalk, Seconds(b, c));
        }
        {
            XmlUtils::CXmlLiteReader m;
            m.FromStringA(xml);
            model = WalkStats();
            const auto a = Clock::now();
            m.ReadNextNode();
            ModelWalk(m, model);
            modelWalk = std::min(modelWalk, Seconds(a, Clock::now()));
        }
    }
    const double fromFile = Best(3, [&] {
        XmlUtils::CXmlLiteReader r;
        r.FromFile(NSUnicode::Utf8ToWide(path));
    });

    std::printf("document: %.1f MB, %zu elements, %zu attributes, %zu text nodes\n", mb, full.elements,
                full.attributes, full.texts);
    std::printf("pugixml bare parse (default flags):        %8.1f MB/s  (%.3f s)\n", mb / bareDefault, bareDefault);
    std::printf("pugixml bare parse (reader's flags):       %8.1f MB/s  (%.3f s)\n", mb / bareSame, bareSame);
    std::printf("reader FromString (parse):                 %8.1f MB/s  (%.3f s)\n", mb / parseOnly, parseOnly);
    std::printf("reader FromFile (read + parse):            %8.1f MB/s  (%.3f s)\n", mb / fromFile, fromFile);
    std::printf("reader full walk (names, attributes, text):%8.1f MB/s  (%.3f s)\n", mb / fullWalk, fullWalk);
    std::printf("reader model walk (sibling loops):         %8.1f MB/s  (%.3f s)\n", mb / modelWalk, modelWalk);
    std::printf("parse + full walk:                         %8.1f MB/s  (%.3f s) = %.2fx bare parse (default flags)\n",
                mb / (parseOnly + fullWalk), parseOnly + fullWalk, (parseOnly + fullWalk) / bareDefault);
    std::printf("full walk alone vs bare parse:             %.2fx\n", fullWalk / bareDefault);

    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}
