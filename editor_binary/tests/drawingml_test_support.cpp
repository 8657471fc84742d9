#include "editor_binary/tests/drawingml_test_support.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

namespace txtest
{
    using namespace PPTX::Logic;

    namespace
    {
        constexpr size_t kMaxProblems = 40;

        std::string Local(const std::string& name)
        {
            const size_t colon = name.find(':');
            return colon == std::string::npos ? name : name.substr(colon + 1);
        }

        std::string Prefix(const std::string& name)
        {
            const size_t colon = name.find(':');
            return colon == std::string::npos ? std::string() : name.substr(0, colon);
        }

        std::string Narrow(const std::wstring& text) { return NSUnicode::WideToUtf8(text); }

        // ---- canonical comparison ------------------------------------------

        bool IsColorName(const std::string& local)
        {
            return local == "srgbClr" || local == "scrgbClr" || local == "schemeClr" || local == "prstClr" ||
                   local == "sysClr";
        }

        // Attributes whose values are integers (compared as the readers read
        // them) and booleans.
        bool IsIntegerAttribute(const std::string& element, const std::string& attribute, const std::string& parent)
        {
            static const std::set<std::string> pairs = {
                "xfrm@rot", "off@x",    "off@y",    "ext@cx",   "ext@cy",        "chOff@x",         "chOff@y",
                "chExt@cx", "chExt@cy", "rot@lat",  "rot@lon",  "rot@rev",       "camera@fov",      "camera@zoom",
                "bevelT@w", "bevelT@h", "bevelB@w", "bevelB@h", "sp3d@contourW", "sp3d@extrusionH", "sp3d@z",
                "path@w",   "path@h",   "anchor@x", "anchor@y", "anchor@z",      "norm@dx",         "norm@dy",
                "norm@dz",  "up@dx",    "up@dy",    "up@dz"};
            if (attribute == "val" && IsColorName(parent) && !IsColorName(element)) return true;
            return pairs.count(element + "@" + attribute) > 0;
        }

        bool IsBooleanAttribute(const std::string& element, const std::string& attribute)
        {
            return (element == "xfrm" && (attribute == "flipH" || attribute == "flipV")) ||
                   (element == "path" && (attribute == "stroke" || attribute == "extrusionOk"));
        }

        bool ParseBool(const std::string& text)
        {
            std::string lower;
            for (char c : text)
                lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            return lower == "true" || lower == "1" || lower == "t" || lower == "on";
        }

        std::string Upper(std::string text)
        {
            for (char& c : text)
                if (c >= 'a' && c <= 'f') c = static_cast<char>(c - 32);
            return text;
        }

        std::string ScRgbHex(const pugi::xml_node& node)
        {
            auto component = [&](const char* name)
            {
                const pugi::xml_attribute a = node.attribute(name);
                return SrgbClr::ScRgbToByte(a ? NSNumbers::ToInt32(std::string_view(a.value())) : 0);
            };
            char text[8];
            std::snprintf(text, sizeof(text), "%02X%02X%02X", component("r"), component("g"), component("b"));
            return text;
        }

        // An attribute the writers add with its default when the source has
        // none.
        bool IsAddedDefault(const std::string& element, const std::string& attribute, const std::string& value)
        {
            if (element == "lightRig" && (attribute == "dir" || attribute == "rig")) return true;
            if (element == "camera" && attribute == "prst") return true;
            if (element == "sysClr" && attribute == "lastClr") return true;
            if ((element == "pt" || element == "pos") && (attribute == "x" || attribute == "y")) return value.empty();
            if (element == "arcTo" || element == "cxn") return value.empty();
            if (element == "rot") return value == "0";
            return false;
        }

        // A child the writers add when the source has none.
        bool IsAddedChild(const pugi::xml_node& child)
        {
            const std::string local = Local(child.name());
            if (local == "avLst" || local == "gdLst" || local == "ahLst" || local == "cxnLst" || local == "pathLst")
                return !child.first_child();
            if (local == "rect")
                return std::string(child.attribute("l").value()) == "0" &&
                       std::string(child.attribute("t").value()) == "0" &&
                       std::string(child.attribute("r").value()) == "r" &&
                       std::string(child.attribute("b").value()) == "b";
            if (local == "anchor" || local == "norm" || local == "up")
            {
                for (pugi::xml_attribute a : child.attributes())
                    if (std::string(a.value()) != "0") return false;
                return true;
            }
            if (local == "pt" || local == "pos")
            {
                for (pugi::xml_attribute a : child.attributes())
                    if (a.value()[0]) return false;
                return true;
            }
            return false;
        }

        struct Comparison
        {
            bool equal = true;
            size_t droppedExtensions = 0;
            std::string difference;

            void Fail(const std::string& what)
            {
                if (equal) difference = what;
                equal = false;
            }
        };

        void CompareNodes(const pugi::xml_node& s, const pugi::xml_node& o, const std::string& parent, Comparison& c)
        {
            std::string sLocal = Local(s.name());
            const std::string oLocal = Local(o.name());
            const bool scrgb = sLocal == "scrgbClr";
            if (scrgb) sLocal = "srgbClr";
            if (sLocal != oLocal)
            {
                c.Fail("element " + std::string(s.name()) + " written as " + o.name());
                return;
            }
            // Attributes of the source. Those of namespaces the document
            // marks ignorable (mc:Ignorable) are extensions the model does not
            // keep.
            std::set<std::string> ignorable;
            for (pugi::xml_node n = s; n; n = n.parent())
                if (const pugi::xml_attribute a = n.attribute("mc:Ignorable"))
                {
                    std::istringstream words(a.value());
                    for (std::string word; words >> word;)
                        ignorable.insert(word);
                }
            std::set<std::string> seen;
            for (pugi::xml_attribute a : s.attributes())
            {
                const std::string name = a.name();
                if (ignorable.count(Prefix(name)))
                {
                    ++c.droppedExtensions;
                    continue;
                }
                // Namespace declarations and markup-compatibility attributes
                // are the package's, not the element's.
                if (name == "xmlns" || name.rfind("xmlns:", 0) == 0 || name.rfind("mc:", 0) == 0) continue;
                const std::string local = Local(name);
                if (scrgb && (local == "r" || local == "g" || local == "b")) continue;
                seen.insert(local);
                pugi::xml_attribute match;
                for (pugi::xml_attribute b : o.attributes())
                    if (Local(b.name()) == local) match = b;
                if (!match)
                {
                    c.Fail("attribute " + local + " of " + sLocal + " lost");
                    continue;
                }
                const std::string sv = a.value(), ov = match.value();
                bool same = sv == ov;
                if (!same && IsIntegerAttribute(sLocal, local, parent))
                    same = NSNumbers::ToInt32(std::string_view(sv)) == NSNumbers::ToInt32(std::string_view(ov));
                if (!same && IsBooleanAttribute(sLocal, local)) same = ParseBool(sv) == ParseBool(ov);
                // An alpha given in percent is read in 1000ths of a percent.
                if (!same && sLocal == "alpha" && local == "val" && sv.find('%') != std::string::npos)
                    same = int64_t(NSNumbers::ToInt32(std::string_view(sv))) * 1000 ==
                           NSNumbers::ToInt32(std::string_view(ov));
                if (!same && (local == "val" || local == "lastClr") && IsColorName(sLocal))
                    same = Upper(sv) == Upper(ov);
                if (!same) c.Fail(sLocal + "@" + local + " \"" + sv + "\" written as \"" + ov + "\"");
            }
            if (scrgb)
            {
                seen.insert("val");
                if (Upper(o.attribute("val").value()) != ScRgbHex(s)) c.Fail("scrgbClr written with another colour");
            }
            for (pugi::xml_attribute b : o.attributes())
            {
                const std::string local = Local(b.name());
                if (!seen.count(local) && !IsAddedDefault(sLocal, local, b.value()) && sLocal != "clrMap" &&
                    sLocal != "overrideClrMapping" && sLocal != "clrSchemeMapping")
                    c.Fail("attribute " + local + " added to " + sLocal);
            }
            // Children, in order; the writers may add defaults and leave out
            // the extension lists the model does not keep.
            pugi::xml_node oc = o.first_child();
            for (pugi::xml_node sc = s.first_child(); sc; sc = sc.next_sibling())
            {
                if (sc.type() != pugi::node_element) continue;
                const std::string scLocal = Local(sc.name());
                if (scLocal == "extLst")
                {
                    ++c.droppedExtensions;
                    continue;
                }
                while (oc && (oc.type() != pugi::node_element ||
                              (Local(oc.name()) != (scLocal == "scrgbClr" ? std::string("srgbClr") : scLocal) &&
                               IsAddedChild(oc))))
                    oc = oc.next_sibling();
                if (!oc)
                {
                    c.Fail("child " + scLocal + " of " + sLocal + " lost");
                    return;
                }
                CompareNodes(sc, oc, sLocal, c);
                oc = oc.next_sibling();
            }
            for (; oc; oc = oc.next_sibling())
                if (oc.type() == pugi::node_element && !IsAddedChild(oc))
                    c.Fail("child " + std::string(oc.name()) + " added to " + sLocal);
        }

        // ---- the element kinds -----------------------------------------------

        enum class EKind
        {
            None,
            Geometry,
            Xfrm,
            Scene3d,
            Sp3d,
            Color,
            ClrMap,
            ClrMapOvr
        };

        EKind KindOf(const std::string& qname)
        {
            const std::string local = Local(qname);
            const std::string prefix = Prefix(qname);
            if ((local == "prstGeom" || local == "custGeom") && prefix == "a") return EKind::Geometry;
            if (local == "xfrm") return EKind::Xfrm;
            if (qname == "a:scene3d") return EKind::Scene3d;
            if (qname == "a:sp3d") return EKind::Sp3d;
            if (IsColorName(local) && prefix == "a") return EKind::Color;
            if (qname == "p:clrMap" || qname == "a:clrMap" || qname == "w:clrSchemeMapping") return EKind::ClrMap;
            if (qname == "p:clrMapOvr") return EKind::ClrMapOvr;
            return EKind::None;
        }

        const char* KindName(EKind kind, const std::string& qname)
        {
            switch (kind)
            {
                case EKind::Geometry: return Local(qname) == "prstGeom" ? "prstGeom" : "custGeom";
                case EKind::Xfrm: return "xfrm";
                case EKind::Scene3d: return "scene3d";
                case EKind::Sp3d: return "sp3d";
                case EKind::Color: return "colour";
                case EKind::ClrMap: return "clrMap";
                case EKind::ClrMapOvr: return "clrMapOvr";
                default: return "";
            }
        }

        // The owner's record around the element and the owner's naming of a
        // fresh element read from it.
        template<class T>
        void WriteOwned(const T& element, NSBinPptxRW::CBinaryFileWriter& writer)
        {
            writer.BeginRecord(0);
            NSBinPptxRW::WriteEditorBinary(element, writer);
            writer.EndRecord();
        }

        template<class T>
        void ReadOwned(T& element, NSBinPptxRW::CBinaryStreamReader& reader)
        {
            (void)reader.ReadUInt8();
            NSBinPptxRW::ReadEditorBinary(element, reader);
        }

        void NameFresh(Xfrm& x, const std::string& qname) { x.m_ns = NSUnicode::Utf8ToWide(Prefix(qname)); }
        void NameFresh(ClrMap& m, const std::string& qname) { m.m_name = NSUnicode::Utf8ToWide(qname); }
        template<class T>
        void NameFresh(T&, const std::string&)
        {
        }

        std::wstring XmlOf(const PPTX::WrapperWritingElement& element)
        {
            NSBinPptxRW::CXmlTextWriter writer(0);
            element.WriteXmlTo(writer);
            return writer.GetXmlString();
        }

        void Problem(DrawingMLReport& report, const std::string& what)
        {
            if (report.problems.size() < kMaxProblems) report.problems.push_back(what);
        }

        template<class T>
        std::wstring RoundTripElement(const std::string& outer, const std::string& qname, const std::string& where,
                                      DrawingMLReport& report, const char* kind)
        {
            DrawingMLCounts& counts = report.kinds[kind];
            ++counts.elements;
            const std::wstring wide = NSUnicode::Utf8ToWide(outer);

            // 1. Both readers.
            T fromNode;
            XmlUtils::CXmlNode node;
            if (node.FromXmlString(wide)) fromNode.ReadNode(node);
            T fromStream;
            XmlUtils::CXmlLiteReader reader;
            if (reader.FromString(wide) && reader.ReadNextNode()) fromStream.ReadStream(reader);
            const std::wstring xml = XmlOf(fromNode);
            if (XmlOf(fromStream) != xml)
            {
                ++counts.readerMismatches;
                Problem(report, where + ": readers differ on " + qname + ": " + Narrow(XmlOf(fromStream)) + " | " +
                                    Narrow(xml));
            }

            // 2. Well-formed and canonically equal to the source.
            pugi::xml_document source, written;
            const std::string xmlText = Narrow(xml);
            if (!written.load_buffer(xmlText.data(), xmlText.size(), pugi::parse_default))
            {
                ++counts.notWellFormed;
                Problem(report, where + ": not well-formed: " + xmlText);
            }
            else if (source.load_buffer(outer.data(), outer.size(), pugi::parse_default))
            {
                Comparison c;
                CompareNodes(source.document_element(), written.document_element(), std::string(), c);
                counts.droppedExtensions += c.droppedExtensions;
                if (!c.equal)
                {
                    ++counts.xmlMismatches;
                    Problem(report, where + ": " + c.difference + "\n    source: " + outer.substr(0, 600) +
                                        "\n    written: " + xmlText.substr(0, 600));
                }
            }

            // 3. Through the record into a fresh element.
            try
            {
                NSBinPptxRW::CBinaryFileWriter writer;
                WriteOwned(fromNode, writer);
                NSBinPptxRW::CBinaryStreamReader binary;
                binary.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
                T fresh;
                ReadOwned(fresh, binary);
                NameFresh(fresh, qname);
                const std::wstring again = XmlOf(fresh);
                if (again != xml)
                {
                    ++counts.recordMismatches;
                    Problem(report, where + ": record trip of " + qname + " gives " + Narrow(again) +
                                        "\n    instead of " + xmlText);
                }
                return again;
            }
            catch (const std::exception& e)
            {
                ++counts.recordErrors;
                Problem(report, where + ": record of " + qname + " unreadable: " + e.what());
            }
            return xml;
        }

        std::wstring RoundTripOne(EKind kind, const std::string& outer, const std::string& qname,
                                  const std::string& where, DrawingMLReport& report)
        {
            const char* name = KindName(kind, qname);
            switch (kind)
            {
                case EKind::Geometry: return RoundTripElement<Geometry>(outer, qname, where, report, name);
                case EKind::Xfrm: return RoundTripElement<Xfrm>(outer, qname, where, report, name);
                case EKind::Scene3d: return RoundTripElement<Scene3d>(outer, qname, where, report, name);
                case EKind::Sp3d: return RoundTripElement<Sp3d>(outer, qname, where, report, name);
                case EKind::Color: return RoundTripElement<UniColor>(outer, qname, where, report, name);
                case EKind::ClrMap: return RoundTripElement<ClrMap>(outer, qname, where, report, name);
                case EKind::ClrMapOvr: return RoundTripElement<ClrMapOvr>(outer, qname, where, report, name);
                default: return std::wstring();
            }
        }

        std::string OuterXml(const pugi::xml_node& node)
        {
            std::ostringstream out;
            node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
            return out.str();
        }

        // Visits every covered element (nested ones too).
        void Walk(const pugi::xml_node& node, const std::string& where, DrawingMLReport& report)
        {
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            {
                if (child.type() != pugi::node_element) continue;
                const EKind kind = KindOf(child.name());
                if (kind != EKind::None) RoundTripOne(kind, OuterXml(child), child.name(), where, report);
                Walk(child, where, report);
            }
        }

        // Replaces the outermost covered elements by their record trip.
        void Replace(pugi::xml_node node, DrawingMLReport& report)
        {
            for (pugi::xml_node child = node.first_child(); child;)
            {
                pugi::xml_node next = child.next_sibling();
                if (child.type() == pugi::node_element)
                {
                    const EKind kind = KindOf(child.name());
                    if (kind == EKind::None)
                        Replace(child, report);
                    else
                    {
                        const std::string again =
                            Narrow(RoundTripOne(kind, OuterXml(child), child.name(), "rebuild", report));
                        pugi::xml_document fragment;
                        if (fragment.load_buffer(again.data(), again.size(), pugi::parse_default) &&
                            fragment.document_element())
                        {
                            pugi::xml_node copy = node.insert_copy_before(fragment.document_element(), child);
                            // The model keeps no namespace declarations: those
                            // the element itself made are carried over.
                            for (pugi::xml_attribute a = child.first_attribute(); a; a = a.next_attribute())
                            {
                                const std::string name = a.name();
                                if ((name == "xmlns" || name.starts_with("xmlns:")) && !copy.attribute(a.name()))
                                    copy.append_attribute(a.name()) = a.value();
                            }
                            node.remove_child(child);
                        }
                    }
                }
                child = next;
            }
        }

        bool IsXmlPartName(const std::string& name)
        {
            return name.size() > 4 &&
                   (name.compare(name.size() - 4, 4, ".xml") == 0 || name.compare(name.size() - 4, 4, ".vml") == 0);
        }
    }

    std::string DrawingMLKind(const std::string& qualifiedName)
    {
        return KindName(KindOf(qualifiedName), qualifiedName);
    }

    void DrawingMLReport::Merge(const DrawingMLReport& other)
    {
        for (const auto& [kind, c] : other.kinds)
        {
            DrawingMLCounts& t = kinds[kind];
            t.elements += c.elements;
            t.readerMismatches += c.readerMismatches;
            t.xmlMismatches += c.xmlMismatches;
            t.notWellFormed += c.notWellFormed;
            t.recordMismatches += c.recordMismatches;
            t.recordErrors += c.recordErrors;
            t.droppedExtensions += c.droppedExtensions;
        }
        parts += other.parts;
        packages += other.packages;
        for (const std::string& p : other.problems)
            if (problems.size() < kMaxProblems) problems.push_back(p);
    }

    DrawingMLCounts DrawingMLReport::Total() const
    {
        DrawingMLReport total;
        for (const auto& [kind, c] : kinds)
        {
            DrawingMLReport one;
            one.kinds["all"] = c;
            total.Merge(one);
        }
        return total.kinds["all"];
    }

    std::string DrawingMLReport::Summary() const
    {
        std::ostringstream out;
        out << packages << " packages, " << parts << " parts\n";
        for (const auto& [kind, c] : kinds)
            out << "  " << kind << ": " << c.elements << " elements, readers differ " << c.readerMismatches
                << ", XML differs " << c.xmlMismatches << ", not well-formed " << c.notWellFormed
                << ", record trip differs " << c.recordMismatches << ", record errors " << c.recordErrors
                << ", extension lists left out " << c.droppedExtensions << "\n";
        for (const std::string& p : problems)
            out << "  - " << p << "\n";
        return out.str();
    }

    void RoundTripPart(const std::string& xml, const std::string& where, DrawingMLReport& report)
    {
        pugi::xml_document doc;
        if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default)) return;
        ++report.parts;
        Walk(doc, where, report);
    }

    void RoundTripPackage(const std::string& zipPath, DrawingMLReport& report)
    {
        int error = 0;
        zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
        if (!archive) return;
        ++report.packages;
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i)
        {
            zip_stat_t stat;
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name) continue;
            if (!IsXmlPartName(stat.name) || stat.size > (64u << 20)) continue;
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
            if (!file) continue;
            std::string bytes(static_cast<size_t>(stat.size), '\0');
            const zip_int64_t got = zip_fread(file, bytes.data(), stat.size);
            zip_fclose(file);
            if (got != static_cast<zip_int64_t>(stat.size)) continue;
            RoundTripPart(bytes, zipPath + ":" + stat.name, report);
        }
        zip_close(archive);
    }

    DrawingMLReport RoundTripPackages(const std::vector<std::string>& zipPaths)
    {
        const unsigned threads = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
        std::atomic<size_t> next{0};
        std::mutex mutex;
        DrawingMLReport total;
        std::vector<std::thread> pool;
        for (unsigned t = 0; t < threads; ++t)
            pool.emplace_back(
                [&]
                {
                    DrawingMLReport mine;
                    for (size_t i = next++; i < zipPaths.size(); i = next++)
                        RoundTripPackage(zipPaths[i], mine);
                    std::lock_guard<std::mutex> lock(mutex);
                    total.Merge(mine);
                });
        for (std::thread& t : pool)
            t.join();
        return total;
    }

    std::string RebuildPart(const std::string& xml, DrawingMLReport* pReport)
    {
        pugi::xml_document doc;
        if (!doc.load_buffer(xml.data(), xml.size(),
                             pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata))
            return xml;
        DrawingMLReport report;
        Replace(doc, report);
        if (pReport) pReport->Merge(report);
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        // The declaration as it was (pugixml keeps it as a node).
        return out.str();
    }

    int RunDrawingMLRoundTripOnFiles(const std::vector<std::string>& files)
    {
        const DrawingMLReport report = RoundTripPackages(files);
        std::fputs(report.Summary().c_str(), stdout);
        const DrawingMLCounts total = report.Total();
        return total.readerMismatches + total.xmlMismatches + total.notWellFormed + total.recordMismatches +
                           total.recordErrors ==
                       0
                   ? 0
                   : 1;
    }
}
