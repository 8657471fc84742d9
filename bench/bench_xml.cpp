// XML reader throughput: generates a ~50 MB WordprocessingML-like document in
// a private temporary folder and compares the streaming reader (parse, then a
// walk over every node reading names, attributes and text as wide strings)
// with a bare pugixml parse of the same bytes. Prints medians and best rounds;
// the figure to watch is the full walk against the bare parse.
#include <malloc.h>
#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

namespace
{
    using Clock = std::chrono::steady_clock;

    double Seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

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
                 "<w:spacing w:before=\"120\" w:after=\"240\" w:line=\"276\" w:lineRule=\"auto\"/><w:jc "
                 "w:val=\"both\"/></w:pPr>";
            for (int k = 0; k < 3; ++k)
            {
                s += "<w:r><w:rPr><w:b/><w:sz w:val=\"24\"/><w:lang w:val=\"en-US\"/></w:rPr><w:t "
                     "xml:space=\"preserve\">";
                s += (n + k) % 7 == 0 ? "Gr\xC3\xBC\xC3\x9F"
                                        "e aus K\xC3\xB6ln, &amp; \xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 "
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
        if (r.IsEmptyNode()) return;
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

    double Median(std::vector<double> v)
    {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    }
}  // namespace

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
    const int runs = 9;
    // Memory freed by one round is kept for the next, as in a converter that
    // reads part after part: no round pays for fresh pages from the system,
    // whose cost varies with the machine's state. A first round, not
    // counted, brings the process to that state.
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);

    // Each round times a bare parse (its document destroyed outside the timed
    // region, as the reader's is), the reader's parse and its walks; rounds
    // are interleaved so that all see the same machine state. The machine may
    // be shared: medians over the rounds are the figures, the best round is
    // shown beside them, and the ratios are taken within each round.
    const unsigned readerFlags = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_comments | pugi::parse_pi;
    std::vector<double> bareDefault, bareSame, parseOnly, fullWalk, modelWalk, walkRatio, totalRatio;
    WalkStats full, model;
    for (int i = -1; i < runs; ++i)
    {
        if (i == 0)
        {
            bareDefault.clear();
            bareSame.clear();
            parseOnly.clear();
            fullWalk.clear();
            modelWalk.clear();
            walkRatio.clear();
            totalRatio.clear();
        }
        {
            pugi::xml_document d;
            const auto a = Clock::now();
            d.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
            bareDefault.push_back(Seconds(a, Clock::now()));
        }
        {
            pugi::xml_document d;
            const auto a = Clock::now();
            d.load_buffer(xml.data(), xml.size(), readerFlags, pugi::encoding_utf8);
            bareSame.push_back(Seconds(a, Clock::now()));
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
            parseOnly.push_back(Seconds(a, b));
            fullWalk.push_back(Seconds(b, c));
        }
        {
            XmlUtils::CXmlLiteReader m;
            if (!m.FromStringA(xml)) std::printf("not well-formed\n");
            model = WalkStats();
            const auto a = Clock::now();
            m.ReadNextNode();
            ModelWalk(m, model);
            modelWalk.push_back(Seconds(a, Clock::now()));
        }
        walkRatio.push_back(fullWalk.back() / bareDefault.back());
        totalRatio.push_back((parseOnly.back() + fullWalk.back()) / bareDefault.back());
    }
    std::vector<double> fromFile;
    for (int i = 0; i < 3; ++i)
    {
        XmlUtils::CXmlLiteReader r;
        const auto a = Clock::now();
        if (!r.FromFile(NSUnicode::Utf8ToWide(path))) std::printf("not well-formed\n");
        fromFile.push_back(Seconds(a, Clock::now()));
    }

    std::printf(
        "bench_xml: %.1f MB document, %zu elements, %zu attributes, %zu text nodes; %d rounds after a warm-up\n", mb,
        full.elements, full.attributes, full.texts, runs);
    std::printf("                                              median             best\n");
    auto row = [&](const char* what, const std::vector<double>& v)
    {
        std::printf("  %-42s %7.1f ms %7.0f MB/s %7.1f ms\n", what, Median(v) * 1000, mb / Median(v),
                    *std::min_element(v.begin(), v.end()) * 1000);
    };
    row("pugixml bare parse (default flags)", bareDefault);
    row("pugixml bare parse (reader's flags)", bareSame);
    row("reader FromString (parse)", parseOnly);
    row("reader FromFile (read + parse)", fromFile);
    row("reader full walk (names, attributes, text)", fullWalk);
    row("reader model walk (sibling loops)", modelWalk);
    std::printf("  full walk / bare parse (default flags):    %.2fx median of rounds (%.2fx .. %.2fx)\n",
                Median(walkRatio), *std::min_element(walkRatio.begin(), walkRatio.end()),
                *std::max_element(walkRatio.begin(), walkRatio.end()));
    std::printf("  parse + full walk / bare parse:            %.2fx median of rounds\n", Median(totalRatio));

    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return 0;
}
