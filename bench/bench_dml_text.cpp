// DrawingML text, fill, effect, line, style and background timings.
//
// 1. The text bodies, fills, lines, effect containers, shape styles,
//    backgrounds and master text styles of the largest presentation of the
//    corpus (its slides, layouts, masters, notes and themes): the streaming
//    reader plus WriteXmlTo (goal: within 3x a bare pugixml parse and print of
//    the same parts), and with the record trip in between (record written,
//    read into fresh objects; goal: within 5x).
// 2. One text body of many runs and one list of many tabs, read, carried
//    through their records and written: the time per item with 10,000 items
//    and with 200,000 (goal: within 1.5x of each other).
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/Logic/Bg.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/Paragraph.h"
#include "ooxml/pptx/Logic/ShapeStyle.h"
#include "ooxml/pptx/Logic/TextListStyle.h"
#include "ooxml/pptx/Logic/TextParagraphPr.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"

namespace
{
    using Clock = std::chrono::steady_clock;
    double Ms(Clock::time_point a, Clock::time_point b)
    {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }

    template<class F>
    double Best(int runs, F&& work)
    {
        double best = 1e300;
        for (int i = 0; i < runs; ++i)
        {
            const auto t0 = Clock::now();
            work();
            best = std::min(best, Ms(t0, Clock::now()));
        }
        return best;
    }

    volatile uint64_t g_sink = 0;

    // The element read from its record into a fresh one (named as its owner
    // names it), or the element itself without the trip; written as XML.
    template<class T, class Make>
    void Write(const T& element, bool trip, Make make, NSBinPptxRW::CBinaryFileWriter& writer,
               NSBinPptxRW::CXmlTextWriter& xml)
    {
        if (!trip)
        {
            element.WriteXmlTo(xml);
            return;
        }
        writer.Rewind();
        writer.WriteRecordElement(0, element);
        NSBinPptxRW::CBinaryStreamReader reader;
        reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
        (void)reader.ReadUInt8();
        T fresh = make();
        NSBinPptxRW::ReadEditorBinary(fresh, reader);
        fresh.WriteXmlTo(xml);
    }

    template<class T, class Make>
    void ReadWrite(XmlUtils::CXmlLiteReader& in, bool trip, Make make, NSBinPptxRW::CBinaryFileWriter& writer,
                   NSBinPptxRW::CXmlTextWriter& xml)
    {
        T element = make();
        element.ReadStream(in);
        Write(element, trip, make, writer, xml);
    }

    bool IsFill(const std::string& q)
    {
        return q == "a:solidFill" || q == "a:gradFill" || q == "a:pattFill" || q == "a:noFill" || q == "a:grpFill" ||
               q == "a:blipFill";
    }

    // Every covered element of the part through the streaming reader (an
    // element read whole takes its nested ones with it); their number.
    size_t ModelPart(const std::string& bytes, bool trip, NSBinPptxRW::CBinaryFileWriter& writer,
                     NSBinPptxRW::CXmlTextWriter& xml)
    {
        using namespace PPTX::Logic;
        XmlUtils::CXmlLiteReader in;
        if (!in.FromStringA(bytes)) return 0;
        size_t count = 0;
        while (in.ReadNextNode())
        {
            const std::string q = in.GetNameA();
            if (q == "p:txBody")
                ReadWrite<TxBody>(
                    in, trip, [] { return TxBody(L"p:txBody"); }, writer, xml);
            else if (q == "a:ln")
                ReadWrite<Ln>(
                    in, trip, [] { return Ln(); }, writer, xml);
            else if (IsFill(q))
                ReadWrite<UniFill>(
                    in, trip, [] { return UniFill(); }, writer, xml);
            else if (q == "a:effectLst" || q == "a:effectDag")
                ReadWrite<EffectProperties>(
                    in, trip, [] { return EffectProperties(); }, writer, xml);
            else if (q == "p:style")
                ReadWrite<ShapeStyle>(
                    in, trip, [] { return ShapeStyle(L"p"); }, writer, xml);
            else if (q == "p:bg")
                ReadWrite<Bg>(
                    in, trip, [] { return Bg(); }, writer, xml);
            else if (q == "p:txStyles")
                ReadWrite<TxStyles>(
                    in, trip, [] { return TxStyles(); }, writer, xml);
            else
                continue;
            ++count;
        }
        return count;
    }

    struct StringSink : pugi::xml_writer
    {
        std::string text;
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    };

    void Presentation(const std::string& corpus)
    {
        const std::string path = corpus + "/poi/pptx/ca.ubc.cs.people_~emhill_presentations_HowWeRefactor.pptx";
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!archive)
        {
            std::printf("presentation: %s not found\n", path.c_str());
            return;
        }
        std::vector<std::pair<std::string, std::string>> parts;
        size_t bytes = 0;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        {
            zip_stat_t stat;
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
            const std::string name = stat.name;
            const bool wanted = name.ends_with(".xml") &&
                                (name.starts_with("ppt/slides/") || name.starts_with("ppt/slideLayouts/") ||
                                 name.starts_with("ppt/slideMasters/") || name.starts_with("ppt/theme/") ||
                                 name.starts_with("ppt/notesSlides/") || name.starts_with("ppt/notesMasters/"));
            if (!wanted || name.find("/_rels/") != std::string::npos) continue;
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            if (!file) continue;
            std::string data(static_cast<size_t>(stat.size), '\0');
            if (zip_fread(file, data.data(), stat.size) == static_cast<zip_int64_t>(stat.size))
            {
                bytes += data.size();
                parts.emplace_back(name, std::move(data));
            }
            zip_fclose(file);
        }
        zip_close(archive);

        const double pugi = Best(10,
                                 [&]
                                 {
                                     size_t out = 0;
                                     for (const auto& [name, data] : parts)
                                     {
                                         pugi::xml_document doc;
                                         if (!doc.load_buffer(data.data(), data.size())) continue;
                                         StringSink sink;
                                         doc.save(sink, "", pugi::format_raw);
                                         out += sink.text.size();
                                     }
                                     g_sink = out;
                                 });
        size_t elements = 0;
        size_t written = 0;
        auto model = [&](bool trip)
        {
            return Best(10,
                        [&]
                        {
                            NSBinPptxRW::CBinaryFileWriter writer;
                            elements = 0;
                            written = 0;
                            for (const auto& [name, data] : parts)
                            {
                                NSBinPptxRW::CXmlTextWriter xml(0);
                                elements += ModelPart(data, trip, writer, xml);
                                written += xml.GetXmlString().size();
                            }
                            g_sink = written;
                        });
        };
        const double direct = model(false);
        const double tripped = model(true);
        std::printf("presentation text, fills, effects, lines, styles: %zu parts, %.1f MiB of XML, %zu elements "
                    "(%.1f M characters written)\n",
                    parts.size(), bytes / 1048576.0, elements, written / 1e6);
        std::printf("  pugixml parse and print %.1f ms\n", pugi);
        std::printf("  streaming read + WriteXmlTo %.1f ms: %.2fx (goal within 3x)\n", direct, direct / pugi);
        std::printf("  with the record trip %.1f ms: %.2fx (goal within 5x)\n", tripped, tripped / pugi);
    }

    // ---- 2. long lists -----------------------------------------------------

    std::wstring Body(int runs)
    {
        std::wostringstream text;
        text << L"<p:txBody xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
                L"xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"><a:bodyPr/><a:p>";
        for (int i = 0; i < runs; ++i)
            text << L"<a:r><a:rPr lang=\"en-US\" b=\"" << (i & 1) << L"\"/><a:t>run " << i << L"</a:t></a:r>";
        text << L"</a:p></p:txBody>";
        return text.str();
    }

    std::wstring Tabs(int tabs)
    {
        std::wostringstream text;
        text << L"<a:pPr xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><a:tabLst>";
        for (int i = 0; i < tabs; ++i)
            text << L"<a:tab pos=\"" << i * 10 << L"\" algn=\"" << (i % 2 ? L"ctr" : L"l") << L"\"/>";
        text << L"</a:tabLst></a:pPr>";
        return text.str();
    }

    // Read, record trip, written: milliseconds.
    template<class T, class Make>
    double Whole(const std::wstring& xml, Make make)
    {
        return Best(3,
                    [&]
                    {
                        XmlUtils::CXmlLiteReader in;
                        if (!in.FromString(xml) || !in.ReadNextNode()) return;
                        T element = make();
                        element.ReadStream(in);
                        NSBinPptxRW::CBinaryFileWriter writer;
                        NSBinPptxRW::CXmlTextWriter out(0);
                        Write(element, true, make, writer, out);
                        g_sink = out.GetXmlString().size();
                    });
    }

    template<class T, class Make>
    void Linearity(const char* what, std::wstring (*text)(int), Make make, int small, int large)
    {
        const double a = Whole<T>(text(small), make);
        const double b = Whole<T>(text(large), make);
        const double perSmall = a * 1000.0 / small;
        const double perLarge = b * 1000.0 / large;
        std::printf("  %s: %d in %.1f ms (%.2f us each), %d in %.1f ms (%.2f us each): %.2fx (goal within 1.5x)\n",
                    what, small, a, perSmall, large, b, perLarge, perLarge / perSmall);
    }
}

int main(int argc, char** argv)
{
    NSLog::SetSink([](NSLog::ELevel, std::string_view, void*) {}, nullptr);
    std::string corpus = TX_CORPUS_DIR;
    if (argc > 1) corpus = argv[1];
    Presentation(corpus);
    std::printf("long lists (read, record trip, written):\n");
    Linearity<PPTX::Logic::TxBody>(
        "runs of one body", Body, [] { return PPTX::Logic::TxBody(L"p:txBody"); }, 10000, 200000);
    Linearity<PPTX::Logic::TextParagraphPr>(
        "tabs of one list", Tabs, [] { return PPTX::Logic::TextParagraphPr(); }, 10000, 100000);
    Linearity<PPTX::Logic::TextParagraphPr>(
        "tabs of one list", Tabs, [] { return PPTX::Logic::TextParagraphPr(); }, 10000, 200000);
    return 0;
}
