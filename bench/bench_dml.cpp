// Editor binary stream and DrawingML model timings.
//
// 1. 256 MiB of mixed stream items (records, bytes, integers, doubles, short
//    texts, flags) written with the editor binary writer and read back with
//    the stream reader, against a memcpy of the same bytes (goal: within 4x).
// 2. The DrawingML elements and the document properties of the largest
//    presentation of the corpus through the streaming reader, the record,
//    fresh objects and WriteXmlTo, against a bare pugixml parse of the same
//    parts (goal: within 5x).
#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "ooxml/pptx/XmlTextWriter.h"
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

    // ---- 1. stream items ----------------------------------------------------

    // withText: one counted text among the items of every record (texts are
    // read back as new wide strings, one allocation each).
    void StreamItems(bool withText)
    {
        constexpr uint32_t kTarget = 256u << 20;
        const std::wstring text = L"Title text";
        uint64_t groups = 0;
        NSBinPptxRW::CBinaryFileWriter writer;
        const double write = Best(3,
                                  [&]
                                  {
                                      writer.Rewind();
                                      groups = 0;
                                      while (writer.GetPosition() < kTarget)
                                      {
                                          writer.BeginRecord(3);
                                          writer.WriteUInt8(0xFA);
                                          writer.WriteUInt8(0);
                                          writer.WriteInt32(static_cast<int32_t>(groups));
                                          writer.WriteUInt8(1);
                                          writer.WriteDouble64(groups * 0.5);
                                          if (withText)
                                          {
                                              writer.WriteUInt8(2);
                                              writer.WriteString(text);
                                          }
                                          writer.WriteUInt8(3);
                                          writer.WriteBoolean(groups & 1);
                                          writer.WriteUInt8(0xFB);
                                          writer.EndRecord();
                                          ++groups;
                                      }
                                  });
        const uint32_t size = writer.GetPosition();

        const double read = Best(3,
                                 [&]
                                 {
                                     NSBinPptxRW::CBinaryStreamReader reader;
                                     reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(size));
                                     uint64_t sum = 0;
                                     for (uint64_t g = 0; g < groups; ++g)
                                     {
                                         (void)reader.ReadUInt8();
                                         const int32_t length = reader.ReadInt32();
                                         sum += static_cast<uint64_t>(length);
                                         (void)reader.ReadUInt8();
                                         for (uint8_t type = reader.ReadAttributeType(); type != 0xFB;
                                              type = reader.ReadAttributeType())
                                             switch (type)
                                             {
                                                 case 0: sum += static_cast<uint32_t>(reader.ReadInt32()); break;
                                                 case 1: sum += static_cast<uint64_t>(reader.ReadDouble64()); break;
                                                 case 2: sum += reader.ReadCountedString().size(); break;
                                                 default: sum += reader.ReadBool(); break;
                                             }
                                     }
                                     g_sink = sum;
                                 });

        std::vector<uint8_t> copy(size);
        const double memcpyMs = Best(3,
                                     [&]
                                     {
                                         std::memcpy(copy.data(), writer.GetBuffer(), size);
                                         g_sink = copy[size / 2];
                                     });
        std::printf("stream items%s: %.1f MiB, %llu records\n", withText ? " with texts" : ", numbers only",
                    size / 1048576.0, static_cast<unsigned long long>(groups));
        std::printf("  write %.1f ms (%.1fx memcpy), read %.1f ms (%.1fx memcpy), memcpy %.1f ms\n", write,
                    write / memcpyMs, read, read / memcpyMs, memcpyMs);
        std::printf("  write + read: %.1fx memcpy (goal within 4x)\n", (write + read) / memcpyMs);
    }

    // ---- 2. DrawingML and document properties ------------------------------

    std::string Local(const std::string& q)
    {
        const size_t colon = q.find(':');
        return colon == std::string::npos ? q : q.substr(colon + 1);
    }

    bool IsColor(const std::string& local)
    {
        return local == "srgbClr" || local == "scrgbClr" || local == "prstClr" || local == "schemeClr" ||
               local == "sysClr" || local == "hslClr";
    }

    template<class T>
    void Trip(T& element, NSBinPptxRW::CBinaryFileWriter& writer, NSBinPptxRW::CXmlTextWriter& xml)
    {
        writer.Rewind();
        writer.BeginRecord(0);
        NSBinPptxRW::WriteEditorBinary(element, writer);
        writer.EndRecord();
        NSBinPptxRW::CBinaryStreamReader reader;
        reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
        (void)reader.ReadUInt8();
        T fresh;
        NSBinPptxRW::ReadEditorBinary(fresh, reader);
        fresh.WriteXmlTo(xml);
    }

    // A document-properties part writes its whole record itself.
    template<class T>
    void TripPart(T& part, NSBinPptxRW::CBinaryFileWriter& writer, NSBinPptxRW::CXmlTextWriter& xml)
    {
        writer.Rewind();
        NSBinPptxRW::WriteEditorBinary(part, writer);
        NSBinPptxRW::CBinaryStreamReader reader;
        reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
        T fresh;
        NSBinPptxRW::ReadEditorBinary(fresh, reader);
        fresh.WriteXmlTo(xml);
    }

    template<class T>
    void ReadAndTrip(XmlUtils::CXmlLiteReader& in, NSBinPptxRW::CBinaryFileWriter& writer,
                     NSBinPptxRW::CXmlTextWriter& xml)
    {
        T element;
        element.ReadStream(in);
        Trip(element, writer, xml);
    }

    // Every covered element of the part, read through the streaming reader;
    // the number of elements.
    size_t ModelPart(const std::string& bytes, NSBinPptxRW::CBinaryFileWriter& writer, NSBinPptxRW::CXmlTextWriter& xml)
    {
        XmlUtils::CXmlLiteReader in;
        if (!in.FromStringA(bytes)) return 0;
        size_t count = 0;
        while (in.ReadNextNode())
        {
            const std::string q = in.GetNameA();
            const std::string local = Local(q);
            const bool drawing = q.compare(0, 2, "a:") == 0;
            if (drawing && (local == "prstGeom" || local == "custGeom"))
                ReadAndTrip<PPTX::Logic::Geometry>(in, writer, xml);
            else if (local == "xfrm")
                ReadAndTrip<PPTX::Logic::Xfrm>(in, writer, xml);
            else if (q == "a:scene3d")
                ReadAndTrip<PPTX::Logic::Scene3d>(in, writer, xml);
            else if (q == "a:sp3d")
                ReadAndTrip<PPTX::Logic::Sp3d>(in, writer, xml);
            else if (drawing && IsColor(local))
                ReadAndTrip<PPTX::Logic::UniColor>(in, writer, xml);
            else if (q == "p:clrMap")
                ReadAndTrip<PPTX::Logic::ClrMap>(in, writer, xml);
            else
                continue;
            ++count;
        }
        return count;
    }

    void DrawingML(const std::string& corpus)
    {
        const std::string path = corpus + "/poi/pptx/ca.ubc.cs.people_~emhill_presentations_HowWeRefactor.pptx";
        int error = 0;
        zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
        if (!archive)
        {
            std::printf("DrawingML: %s not found\n", path.c_str());
            return;
        }
        std::vector<std::pair<std::string, std::string>> parts;
        size_t bytes = 0;
        for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i)
        {
            zip_stat_t stat;
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0) continue;
            const std::string name = stat.name;
            const bool wanted =
                name.ends_with(".xml") && (name.starts_with("ppt/slides/") || name.starts_with("ppt/slideLayouts/") ||
                                           name.starts_with("ppt/slideMasters/") || name.starts_with("ppt/theme/") ||
                                           name.starts_with("ppt/notesSlides/") ||
                                           name.starts_with("ppt/notesMasters/") || name.starts_with("docProps/"));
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

        // The document properties are read from files, as the model reads them.
        const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_dml_docprops";
        std::filesystem::create_directories(folder);
        std::vector<std::pair<std::string, std::wstring>> docProps;
        for (const auto& [name, data] : parts)
            if (name.starts_with("docProps/"))
            {
                const std::filesystem::path file = folder / std::filesystem::path(name).filename();
                if (FILE* f = std::fopen(file.c_str(), "wb"))
                {
                    const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
                    if (std::fclose(f) == 0 && written) docProps.emplace_back(name, file.wstring());
                }
            }

        const double parse = Best(10,
                                  [&]
                                  {
                                      for (const auto& [name, data] : parts)
                                      {
                                          pugi::xml_document doc;
                                          g_sink = doc.load_buffer(data.data(), data.size()) ? 1 : 0;
                                      }
                                  });
        // The streaming reader alone, visiting every element and its name.
        const double walk = Best(10,
                                 [&]
                                 {
                                     size_t names = 0;
                                     for (const auto& [name, data] : parts)
                                     {
                                         XmlUtils::CXmlLiteReader in;
                                         if (!in.FromStringA(data)) continue;
                                         while (in.ReadNextNode())
                                             names += in.GetName().size();
                                     }
                                     g_sink = names;
                                 });
        size_t elements = 0;
        const double model = Best(10,
                                  [&]
                                  {
                                      NSBinPptxRW::CBinaryFileWriter writer;
                                      NSBinPptxRW::CXmlTextWriter xml(0);
                                      elements = 0;
                                      for (const auto& [name, data] : parts)
                                          if (!name.starts_with("docProps/")) elements += ModelPart(data, writer, xml);
                                      for (const auto& [name, file] : docProps)
                                      {
                                          PPTX::FileMap read;
                                          if (name == "docProps/app.xml")
                                          {
                                              PPTX::App app;
                                              app.ReadPart(OOX::CPartPath(file), read);
                                              TripPart(app, writer, xml);
                                          }
                                          else if (name == "docProps/core.xml")
                                          {
                                              PPTX::Core core;
                                              core.ReadPart(OOX::CPartPath(file), read);
                                              TripPart(core, writer, xml);
                                          }
                                          ++elements;
                                      }
                                      g_sink = xml.GetXmlString().size();
                                  });
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        std::printf("DrawingML and document properties: %zu parts, %.1f KiB, %zu elements\n", parts.size(),
                    bytes / 1024.0, elements);
        std::printf("  reader, record, fresh objects, WriteXmlTo %.2f ms; pugixml parse %.2f ms: %.1fx (goal within "
                    "5x)\n",
                    model, parse, model / parse);
        std::printf("  of which the streaming reader's walk over every element: %.2f ms (%.1fx the parse)\n", walk,
                    walk / parse);
    }
}

int main(int argc, char** argv)
{
    std::string corpus = TX_CORPUS_DIR;
    if (argc > 1) corpus = argv[1];
    StreamItems(true);
    StreamItems(false);
    DrawingML(corpus);
    return 0;
}
