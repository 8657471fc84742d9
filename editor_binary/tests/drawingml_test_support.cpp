#include "editor_binary/tests/drawingml_test_support.h"

#include <pugixml.hpp>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>
#include <type_traits>
#include <unistd.h>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/package/File.h"
#include "ooxml/pptx/FileContainer.h"
#include "ooxml/pptx/Limit/Limits.h"
#include "ooxml/pptx/Logic/Bg.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Hyperlink.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/Paragraph.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/ShapeStyle.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/TextFont.h"
#include "ooxml/pptx/Logic/TextListStyle.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"
#include "tests/support/Programs.h"

namespace txtest
{
    using namespace PPTX::Logic;

    namespace
    {
        constexpr size_t kMaxProblems = 40;
        constexpr unsigned kParse = pugi::parse_default | pugi::parse_ws_pcdata;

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
        std::wstring Wide(const std::string& text) { return NSUnicode::Utf8ToWide(text); }

        // ---- value forms --------------------------------------------------------

        bool IsColorName(const std::string& local)
        {
            return local == "srgbClr" || local == "scrgbClr" || local == "schemeClr" || local == "prstClr" ||
                   local == "sysClr";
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

        // A written integer: an optional minus sign and digits.
        bool IsCanonicalInteger(const std::string& text)
        {
            size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
            if (i >= text.size()) return false;
            for (; i < text.size(); ++i)
                if (text[i] < '0' || text[i] > '9') return false;
            return true;
        }

        // A source text the integer readers read: blanks, a sign, digits.
        bool IsIntegerText(const std::string& text)
        {
            size_t i = 0;
            while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
                ++i;
            if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
            const size_t digits = i;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9')
                ++i;
            return i > digits && i == text.size();
        }

        int64_t ToInt(const std::string& text) { return NSNumbers::ToInt32(std::string_view(text)); }

        bool IsAlphabetic(const std::string& text)
        {
            if (text.empty()) return false;
            for (char c : text)
                if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
            return true;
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

        // The ranges the XML readers clamp attributes to (element @
        // attribute).
        struct ClampRule
        {
            const char* key;
            int64_t low, high;
        };
        constexpr int64_t kNoLimit = 1ll << 40;
        constexpr int64_t kAngle = 21600000;
        constexpr int64_t kSkew = 5400000;
        constexpr ClampRule kClamps[] = {
            {"rPr@sz", 10, 400000},
            {"defRPr@sz", 10, 400000},
            {"endParaRPr@sz", 10, 400000},
            {"rPr@kern", 0, 400000},
            {"defRPr@kern", 0, 400000},
            {"endParaRPr@kern", 0, 400000},
            {"rPr@spc", -400000, 400000},
            {"defRPr@spc", -400000, 400000},
            {"endParaRPr@spc", -400000, 400000},
            {"rPr@smtId", 0, kNoLimit},
            {"defRPr@smtId", 0, kNoLimit},
            {"endParaRPr@smtId", 0, kNoLimit},
            {"bodyPr@numCol", 1, 16},
            {"bodyPr@spcCol", 0, kNoLimit},
            {"spcPts@val", 0, 158400},
            {"buSzPct@val", 25000, 400000},
            {"buAutoNum@startAt", 1, 32767},
            {"lin@ang", 0, kAngle},
            {"outerShdw@blurRad", 0, kNoLimit},
            {"outerShdw@dist", 0, kNoLimit},
            {"outerShdw@dir", 0, kAngle},
            {"outerShdw@kx", -kSkew, kSkew},
            {"outerShdw@ky", -kSkew, kSkew},
            {"innerShdw@blurRad", 0, kNoLimit},
            {"innerShdw@dist", 0, kNoLimit},
            {"innerShdw@dir", 0, kAngle},
            {"prstShdw@dist", 0, kNoLimit},
            {"prstShdw@dir", 0, kAngle},
            {"reflection@blurRad", 0, kNoLimit},
            {"reflection@stA", 0, kNoLimit},
            {"reflection@endA", 0, kNoLimit},
            {"reflection@stPos", 0, kNoLimit},
            {"reflection@endPos", 0, kNoLimit},
            {"reflection@dist", 0, kNoLimit},
            {"reflection@dir", 0, kAngle},
            {"reflection@fadeDir", 0, kAngle},
            {"reflection@kx", -kSkew, kSkew},
            {"reflection@ky", -kSkew, kSkew},
            {"alphaBiLevel@thresh", 0, kNoLimit},
            {"biLevel@thresh", 0, kNoLimit},
            {"alphaModFix@amt", 0, kNoLimit},
            {"alphaRepl@a", 0, kNoLimit},
            {"hsl@hue", 0, kAngle},
            {"tint@hue", 0, kAngle},
            {"glow@rad", 0, kNoLimit},
            {"blur@rad", 0, kNoLimit},
            {"softEdge@rad", 0, kNoLimit},
            {"alphaOutset@rad", 0, kNoLimit},
            {"xfrm@kx", -kSkew, kSkew},
            {"xfrm@ky", -kSkew, kSkew},
            {"miter@lim", 0, kNoLimit},
        };

        // Paragraph-level clamps apply to every level element's name.
        bool IsParagraphProperties(const std::string& local)
        {
            return local == "pPr" || local == "defPPr" ||
                   (local.size() == 7 && local.compare(0, 3, "lvl") == 0 && local.compare(4, 3, "pPr") == 0);
        }

        bool Clamped(const std::string& element, const std::string& attribute, const std::string& sv,
                     const std::string& ov)
        {
            if (!IsCanonicalInteger(ov)) return false;
            const std::string key = element + "@" + attribute;
            int64_t low = 0, high = 0;
            bool found = false;
            for (const ClampRule& rule : kClamps)
                if (key == rule.key)
                {
                    low = rule.low;
                    high = rule.high;
                    found = true;
                }
            if (!found && IsParagraphProperties(element))
            {
                if (attribute == "lvl") low = 0, high = 8, found = true;
                if (attribute == "marL" || attribute == "marR") low = 0, high = 51206400, found = true;
                if (attribute == "indent") low = -51206400, high = 51206400, found = true;
            }
            if (!found) return false;
            const int64_t value = std::clamp<int64_t>(ToInt(sv), low, high);
            return value == ToInt(ov);
        }

        // The enumerations of the attributes the model reads as words.
        const PPTX::Limit::Detail::LimitSpec* EnumerationOf(const std::string& element, const std::string& attribute)
        {
            using namespace PPTX::Limit;
            const bool run = element == "rPr" || element == "defRPr" || element == "endParaRPr";
            if (element == "bodyPr")
            {
                if (attribute == "anchor") return &TextAnchor::Spec();
                if (attribute == "vert") return &TextVerticalType::Spec();
                if (attribute == "horzOverflow") return &HorzOverflow::Spec();
                if (attribute == "vertOverflow") return &VertOverflow::Spec();
                if (attribute == "wrap") return &TextWrap::Spec();
            }
            if (run && attribute == "cap") return &TextCaps::Spec();
            if (run && attribute == "strike") return &TextStrike::Spec();
            if (run && attribute == "u") return &TextUnderline::Spec();
            if (IsParagraphProperties(element) && attribute == "algn") return &TextAlign::Spec();
            if (IsParagraphProperties(element) && attribute == "fontAlgn") return &FontAlign::Spec();
            if (element == "tab" && attribute == "algn") return &TextTabAlignType::Spec();
            if (element == "ln" || element.compare(0, 2, "ln") == 0)
            {
                if (attribute == "cap") return &LineCap::Spec();
                if (attribute == "cmpd") return &CompoundLine::Spec();
                if (attribute == "algn") return &PenAlign::Spec();
            }
            if (element == "prstDash" && attribute == "val") return &PrstDashVal::Spec();
            if ((element == "headEnd" || element == "tailEnd") && attribute == "type") return &LineEndType::Spec();
            if ((element == "headEnd" || element == "tailEnd") && (attribute == "w" || attribute == "len"))
                return &LineEndSize::Spec();
            if (element == "pattFill" && attribute == "prst") return &PattFillVal::Spec();
            if ((element == "blend" || element == "fillOverlay") && attribute == "blend") return &BlendMode::Spec();
            if ((element == "outerShdw" || element == "reflection" || element == "tile") && attribute == "algn")
                return &RectAlign::Spec();
            if (element == "fontRef" && attribute == "idx") return &FontStyleIndex::Spec();
            if (element == "bg" && attribute == "bwMode") return &BWMode::Spec();
            return nullptr;
        }

        bool SameValue(const std::string& element, const std::string& attribute, const std::string& parent,
                       const std::string& sv, const std::string& ov)
        {
            if (sv == ov) return true;
            // The integer text rule: the leading number of the text, 0 when
            // there is none.
            if (IsCanonicalInteger(ov) && !sv.empty() && ToInt(sv) == ToInt(ov) && !IsAlphabetic(sv)) return true;
            if ((ov == "0" || ov == "1") && IsAlphabetic(sv) && ParseBool(sv) == (ov == "1")) return true;
            const size_t percent = sv.rfind('%');
            if (percent != std::string::npos && IsCanonicalInteger(ov))
            {
                // Percent forms: in 1000ths of a percent where the readers
                // take them so (alpha, autofit scales); elsewhere the integer
                // text rule reads the leading number.
                const double value = std::strtod(sv.substr(0, percent).c_str(), nullptr) * 1000.0;
                if (static_cast<int64_t>(value) == ToInt(ov)) return true;
                if (IsIntegerText(sv.substr(0, percent)) && ToInt(sv) == ToInt(ov)) return true;
            }
            if ((attribute == "val" || attribute == "lastClr") && (IsColorName(element) || IsColorName(parent)) &&
                Upper(sv) == Upper(ov))
                return true;
            if (Clamped(element, attribute, sv, ov)) return true;
            if (const auto* spec = EnumerationOf(element, attribute))
                if (PPTX::Limit::Detail::FindWord(*spec, Wide(sv)) < 0 && Wide(ov) == spec->defaultWord) return true;
            return false;
        }

        bool IsFontElement(const std::string& local)
        {
            return local == "latin" || local == "ea" || local == "cs" || local == "sym" || local == "buFont";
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
            if (element == "fld" && attribute == "id") return value.empty();
            if (IsFontElement(element) && attribute == "typeface") return value.empty();
            if (element == "font" && (attribute == "script" || attribute == "typeface")) return value.empty();
            if (element == "gs" && attribute == "pos") return value == "0";
            if (element == "prstShdw" && attribute == "prst") return value == "shdw1";
            if ((element == "blend" || element == "fillOverlay") && attribute == "blend") return value == "screen";
            if (element == "buAutoNum" && attribute == "type") return value == "arabicPlain";
            if (element == "buChar" && attribute == "char") return value.empty();
            if (element == "prstTxWarp" && attribute == "prst") return value == "textNoShape";
            if ((element == "snd" || element == "wavAudioFile") && attribute == "embed") return value.empty();
            if (element == "buSzPct" && attribute == "val") return value == "25000";
            if (element == "buSzPts" && attribute == "val") return value == "0";
            return false;
        }

        // A child the writers add when the source has none.
        bool IsAddedChild(const pugi::xml_node& child, const std::string& parent)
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
            if (local == "spcPts") return std::string(child.attribute("val").value()) == "0";
            if (local == "scrgbClr" && parent == "prstShdw") return true;
            if ((local == "latin" || local == "ea" || local == "cs") &&
                (parent == "majorFont" || parent == "minorFont"))
                return std::string(child.attribute("typeface").value()).empty();
            return false;
        }

        // A source child the model does not keep.
        bool IsDroppedChild(const pugi::xml_node& child, const std::string& local, const std::string& parent)
        {
            if (local == "extLst") return true;
            // A name that cannot be written back (no local part).
            if (local.empty() || std::string(child.name()).back() == ':') return true;
            // Empty lists the writers leave out (a warp's guides, tab stops).
            if ((local == "avLst" && parent == "prstTxWarp") || local == "tabLst")
            {
                for (pugi::xml_node c = child.first_child(); c; c = c.next_sibling())
                    if (c.type() == pugi::node_element) return false;
                return true;
            }
            // Equations are not kept by the model.
            if ((local == "AlternateContent" || local == "m") && parent == "p") return true;
            if (local == "custDash") return true;
            if ((local == "uLn" || local == "uLnTx") &&
                (parent == "rPr" || parent == "defRPr" || parent == "endParaRPr"))
                return true;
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

        std::string TextOf(const pugi::xml_node& node)
        {
            std::string text;
            for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_pcdata || c.type() == pugi::node_cdata) text += c.value();
            return text;
        }

        void CompareNodes(const pugi::xml_node& s, const pugi::xml_node& o, const std::string& parent, Comparison& c)
        {
            std::string sLocal = Local(s.name());
            const std::string oLocal = Local(o.name());
            const bool scrgb = sLocal == "scrgbClr" && oLocal == "srgbClr";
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
                if (!SameValue(sLocal, local, parent, sv, ov))
                    c.Fail(sLocal + "@" + local + " \"" + sv + "\" written as \"" + ov + "\"");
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
            // The text of a run.
            if (sLocal == "t" && TextOf(s) != TextOf(o))
                c.Fail("text \"" + TextOf(s) + "\" written as \"" + TextOf(o) + "\"");
            // Children, in order; the writers may add defaults and leave out
            // what the model does not keep.
            pugi::xml_node oc = o.first_child();
            for (pugi::xml_node sc = s.first_child(); sc; sc = sc.next_sibling())
            {
                if (sc.type() != pugi::node_element) continue;
                const std::string scLocal = Local(sc.name());
                if (IsDroppedChild(sc, scLocal, sLocal))
                {
                    ++c.droppedExtensions;
                    continue;
                }
                while (oc && (oc.type() != pugi::node_element ||
                              (Local(oc.name()) != (scLocal == "scrgbClr" ? std::string("srgbClr") : scLocal) &&
                               IsAddedChild(oc, sLocal))))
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
                if (oc.type() == pugi::node_element && !IsAddedChild(oc, sLocal))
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
            ClrMapOvr,
            TxBody,
            BodyPr,
            ListStyle,
            TxStyles,
            HF,
            Hyperlink,
            Fill,
            Ln,
            Effects,
            ShapeStyle,
            Bg,
            FontCollection,
            TableLine,
            TableFill
        };

        // The borders of a table style's cell.
        bool IsCellBorder(const std::string& qname)
        {
            return qname == "a:left" || qname == "a:right" || qname == "a:top" || qname == "a:bottom" ||
                   qname == "a:insideH" || qname == "a:insideV" || qname == "a:tl2br" || qname == "a:tr2bl";
        }

        EKind KindOf(const std::string& qname, const std::string& parent = std::string())
        {
            if (parent == "a:tcBdr" && IsCellBorder(qname)) return EKind::TableLine;
            if (qname == "a:fill" && (parent == "a:tcStyle" || parent == "a:tblBg")) return EKind::TableFill;
            const std::string local = Local(qname);
            const std::string prefix = Prefix(qname);
            if ((local == "prstGeom" || local == "custGeom") && prefix == "a") return EKind::Geometry;
            if (local == "xfrm") return EKind::Xfrm;
            if (qname == "a:scene3d") return EKind::Scene3d;
            if (qname == "a:sp3d") return EKind::Sp3d;
            if (IsColorName(local) && prefix == "a") return EKind::Color;
            if (qname == "p:clrMap" || qname == "a:clrMap" || qname == "w:clrSchemeMapping") return EKind::ClrMap;
            if (qname == "p:clrMapOvr") return EKind::ClrMapOvr;
            if ((local == "txBody" &&
                 (prefix == "p" || prefix == "a" || prefix == "xdr" || prefix == "cdr" || prefix == "dsp")) ||
                qname == "c:rich" || qname == "c:txPr")
                return EKind::TxBody;
            if (local == "bodyPr" && (prefix == "a" || prefix == "wps")) return EKind::BodyPr;
            if (qname == "a:lstStyle" || qname == "p:defaultTextStyle" || qname == "p:notesStyle")
                return EKind::ListStyle;
            if (qname == "p:txStyles") return EKind::TxStyles;
            if (qname == "p:hf") return EKind::HF;
            if (prefix == "a" && (local == "hlinkClick" || local == "hlinkHover" || local == "hlinkMouseOver"))
                return EKind::Hyperlink;
            if (prefix == "a" && (local == "solidFill" || local == "gradFill" || local == "pattFill" ||
                                  local == "noFill" || local == "grpFill"))
                return EKind::Fill;
            if (local == "blipFill" && (prefix == "a" || prefix == "p" || prefix == "pic" || prefix == "xdr"))
                return EKind::Fill;
            if (prefix == "a" && (local == "ln" || local == "lnL" || local == "lnR" || local == "lnT" ||
                                  local == "lnB" || local == "lnTlToBr" || local == "lnBlToTr"))
                return EKind::Ln;
            if (qname == "a:effectLst" || qname == "a:effectDag") return EKind::Effects;
            if (local == "style" && (prefix == "p" || prefix == "a" || prefix == "wps" || prefix == "xdr" ||
                                     prefix == "cdr" || prefix == "dsp" || prefix == "dgm"))
                return EKind::ShapeStyle;
            if (qname == "p:bg") return EKind::Bg;
            if (qname == "a:majorFont" || qname == "a:minorFont") return EKind::FontCollection;
            return EKind::None;
        }

        std::string KindName(EKind kind, const std::string& qname)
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
                case EKind::TxBody: return "txBody";
                case EKind::BodyPr: return "bodyPr";
                case EKind::ListStyle: return "lstStyle";
                case EKind::TxStyles: return "txStyles";
                case EKind::HF: return "hf";
                case EKind::Hyperlink: return "link";
                case EKind::Fill: return Local(qname);
                case EKind::Ln: return "ln";
                case EKind::Effects: return Local(qname);
                case EKind::ShapeStyle: return "style";
                case EKind::Bg: return "bg";
                case EKind::FontCollection: return "fontCollection";
                case EKind::TableLine: return "tableLine";
                case EKind::TableFill: return "tableFill";
                default: return "";
            }
        }

        // The owner's naming of a fresh element read from a record.
        void NameFresh(Xfrm& x, const std::string& qname) { x.m_ns = Wide(Prefix(qname)); }
        void NameFresh(ClrMap& m, const std::string& qname) { m.m_name = Wide(qname); }
        void NameFresh(TxBody& b, const std::string& qname) { b.m_name = Wide(qname); }
        void NameFresh(BodyPr& b, const std::string& qname) { b.m_namespace = Wide(Prefix(qname)); }
        void NameFresh(TextListStyle& s, const std::string& qname) { s.m_name = Wide(qname); }
        void NameFresh(Hyperlink& h, const std::string& qname) { h.m_name = Wide(Local(qname)); }
        void NameFresh(Ln& l, const std::string& qname) { l.m_name = Wide(qname); }
        void NameFresh(ShapeStyle& s, const std::string& qname) { s.m_namespace = Wide(Prefix(qname)); }
        void NameFresh(FontCollection& f, const std::string& qname) { f.m_name = Wide(qname); }
        void NameFresh(LineStyle& l, const std::string& qname) { l.m_name = Wide(qname); }
        template<class T>
        void NameFresh(T&, const std::string&)
        {
        }

        // Owners that construct their element with a prefix before reading.
        template<class T>
        void PrepareFresh(T&, const std::string&)
        {
        }
        void PrepareFresh(BodyPr& b, const std::string& qname) { b.m_namespace = Wide(Prefix(qname)); }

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

        std::string Serialize(const pugi::xml_node& node)
        {
            std::ostringstream out;
            node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
            return out.str();
        }

        // ---- hyperlink targets ----------------------------------------------

        // A container holding the part's links (outside targets and slide
        // jumps), as the writer of a part has it.
        std::unique_ptr<PPTX::FileContainer> LinkContainer(const PartContext& context)
        {
            auto pContainer = std::make_unique<PPTX::FileContainer>();
            for (const auto& [id, rel] : context.relationships)
            {
                const bool link = rel.external || rel.type.ends_with("/hyperlink") || rel.type.ends_with("/slide");
                if (!link) continue;
                pContainer->Add(OOX::RId(Wide(id)),
                                OOX::FilePtr(new OOX::HyperLink(nullptr, OOX::CPartPath(Wide(rel.target), false))));
            }
            return pContainer;
        }

        // The relationships a builder wrote, id -> target.
        std::map<std::string, std::string> BuilderTargets(const std::wstring& xml)
        {
            std::map<std::string, std::string> targets;
            pugi::xml_document doc;
            const std::string text = "<r>" + Narrow(xml) + "</r>";
            if (!doc.load_buffer(text.data(), text.size())) return targets;
            for (pugi::xml_node rel : doc.first_child().children())
                targets[rel.attribute("Id").value()] = rel.attribute("Target").value();
            return targets;
        }

        bool IsLinkElement(const std::string& local)
        {
            return local == "hlinkClick" || local == "hlinkHover" || local == "hlinkMouseOver";
        }

        // The record-trip forms: link ids become their targets, sounds lose
        // their ids; on the source side picture fills leave and a picture
        // bullet becomes the character bullet.
        void NormalizeRecordForm(pugi::xml_node node, const std::map<std::string, std::string>& targets, bool source)
        {
            for (pugi::xml_node child = node.first_child(); child;)
            {
                pugi::xml_node next = child.next_sibling();
                if (child.type() == pugi::node_element)
                {
                    const std::string local = Local(child.name());
                    if (source && local == "blipFill")
                    {
                        node.remove_child(child);
                        child = next;
                        continue;
                    }
                    if (source && local == "buBlip")
                    {
                        pugi::xml_node bullet = node.insert_child_before("a:buChar", child);
                        bullet.append_attribute("char") = "\xE2\x80\xA2";
                        node.remove_child(child);
                        child = next;
                        continue;
                    }
                    if (IsLinkElement(local))
                        if (pugi::xml_attribute id = child.attribute("r:id"); id && id.value()[0])
                        {
                            const auto found = targets.find(id.value());
                            id = found == targets.end()
                                     ? std::string("->?").c_str()
                                     : ("->" + Narrow(PPTX::Logic::Hyperlink::NormalizeTarget(Wide(found->second))))
                                           .c_str();
                        }
                    if (local == "snd") child.remove_attribute("r:embed");
                    NormalizeRecordForm(child, targets, source);
                }
                child = next;
            }
        }

        // Equal up to the record-trip forms.
        bool SameRecordForm(const std::string& sourceXml, const std::string& freshXml, const PartContext* pContext,
                            const std::map<std::string, std::string>& freshTargets)
        {
            pugi::xml_document s, f;
            if (!s.load_buffer(sourceXml.data(), sourceXml.size(), kParse) ||
                !f.load_buffer(freshXml.data(), freshXml.size(), kParse))
                return false;
            std::map<std::string, std::string> sourceTargets;
            if (pContext)
                for (const auto& [id, rel] : pContext->relationships)
                    sourceTargets[id] = rel.target;
            NormalizeRecordForm(s, sourceTargets, true);
            NormalizeRecordForm(f, freshTargets, false);
            // A text body read from a record always has body properties.
            pugi::xml_node sRoot = s.document_element(), fRoot = f.document_element();
            const std::string rootLocal = Local(sRoot.name());
            if ((rootLocal == "txBody" || rootLocal == "rich" || rootLocal == "txPr") &&
                Local(sRoot.first_child().name()) != "bodyPr" && Local(fRoot.first_child().name()) == "bodyPr" &&
                !fRoot.first_child().first_child() && !fRoot.first_child().first_attribute())
                fRoot.remove_child(fRoot.first_child());
            return Serialize(sRoot) == Serialize(fRoot);
        }

        // ---- one element ------------------------------------------------------

        struct PartState
        {
            const PartContext* context = nullptr;
            std::unique_ptr<PPTX::FileContainer> links;
            // The relationships the last record trip made, id -> target.
            std::map<std::string, std::string> freshTargets;
        };

        template<class T>
        std::wstring RoundTripElement(const std::string& outer, const std::string& qname, const std::string& where,
                                      DrawingMLReport& report, const std::string& kind, PartState& part,
                                      std::wstring* pWritten)
        {
            DrawingMLCounts& counts = report.kinds[kind];
            ++counts.elements;
            const std::wstring wide = Wide(outer);

            // 1. Both readers.
            T fromNode;
            XmlUtils::CXmlNode node;
            if (node.FromXmlString(wide)) fromNode.ReadNode(node);
            const std::wstring xml = XmlOf(fromNode);
            if (pWritten) *pWritten = xml;
            // Table-style borders and fills are read from DOM nodes only.
            constexpr bool kStreamed = !std::is_same_v<T, LineStyle> && !std::is_same_v<T, FillStyle>;
            T fromStream;
            XmlUtils::CXmlLiteReader reader;
            if (kStreamed && reader.FromString(wide) && reader.ReadNextNode()) fromStream.ReadStream(reader);
            const std::wstring streamXml = kStreamed ? XmlOf(fromStream) : xml;
            if (streamXml != xml)
            {
                ++counts.readerMismatches;
                Problem(report, where + ": readers differ on " + qname + ": " + Narrow(streamXml).substr(0, 600) +
                                    " | " + Narrow(xml).substr(0, 600));
            }

            // 2. Well-formed and equal to the source.
            pugi::xml_document source, written;
            const std::string xmlText = Narrow(xml);
            if (!written.load_buffer(xmlText.data(), xmlText.size(), kParse))
            {
                ++counts.notWellFormed;
                Problem(report, where + ": not well-formed: " + xmlText.substr(0, 600));
            }
            else if (source.load_buffer(outer.data(), outer.size(), kParse))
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

            // 3. Through the record into a fresh element. Picture fills are
            // not in the records yet.
            if (kind == "blipFill") return xml;
            try
            {
                NSBinPptxRW::CBinaryFileWriter writer;
                if (part.context && !part.links) part.links = LinkContainer(*part.context);
                if (part.links)
                    writer.m_pCurrentContainer =
                        NSCommon::counted_ptr<OOX::IFileContainer>(new PPTX::FileContainer(*part.links));
                writer.BeginRecord(0);
                NSBinPptxRW::WriteEditorBinary(fromNode, writer);
                writer.EndRecord();
                NSBinPptxRW::CBinaryStreamReader binary;
                binary.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
                T fresh;
                PrepareFresh(fresh, qname);
                (void)binary.ReadUInt8();
                NSBinPptxRW::ReadEditorBinary(fresh, binary);
                NameFresh(fresh, qname);
                const std::wstring again = XmlOf(fresh);
                part.freshTargets = BuilderTargets(binary.GetRelsBuilder()->GetXml());
                if (again != xml && !SameRecordForm(xmlText, Narrow(again), part.context, part.freshTargets))
                {
                    ++counts.recordMismatches;
                    Problem(report, where + ": record trip of " + qname + " gives " + Narrow(again).substr(0, 600) +
                                        "\n    instead of " + xmlText.substr(0, 600));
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
                                  const std::string& where, DrawingMLReport& report, PartState& part,
                                  std::wstring* pWritten = nullptr)
        {
            const std::string name = KindName(kind, qname);
            switch (kind)
            {
                case EKind::Geometry:
                    return RoundTripElement<Geometry>(outer, qname, where, report, name, part, pWritten);
                case EKind::Xfrm: return RoundTripElement<Xfrm>(outer, qname, where, report, name, part, pWritten);
                case EKind::Scene3d:
                    return RoundTripElement<Scene3d>(outer, qname, where, report, name, part, pWritten);
                case EKind::Sp3d: return RoundTripElement<Sp3d>(outer, qname, where, report, name, part, pWritten);
                case EKind::Color: return RoundTripElement<UniColor>(outer, qname, where, report, name, part, pWritten);
                case EKind::ClrMap: return RoundTripElement<ClrMap>(outer, qname, where, report, name, part, pWritten);
                case EKind::ClrMapOvr:
                    return RoundTripElement<ClrMapOvr>(outer, qname, where, report, name, part, pWritten);
                case EKind::TxBody: return RoundTripElement<TxBody>(outer, qname, where, report, name, part, pWritten);
                case EKind::BodyPr: return RoundTripElement<BodyPr>(outer, qname, where, report, name, part, pWritten);
                case EKind::ListStyle:
                    return RoundTripElement<TextListStyle>(outer, qname, where, report, name, part, pWritten);
                case EKind::TxStyles:
                    return RoundTripElement<TxStyles>(outer, qname, where, report, name, part, pWritten);
                case EKind::HF: return RoundTripElement<HF>(outer, qname, where, report, name, part, pWritten);
                case EKind::Hyperlink:
                    return RoundTripElement<Hyperlink>(outer, qname, where, report, name, part, pWritten);
                case EKind::Fill: return RoundTripElement<UniFill>(outer, qname, where, report, name, part, pWritten);
                case EKind::Ln: return RoundTripElement<Ln>(outer, qname, where, report, name, part, pWritten);
                case EKind::Effects:
                    return RoundTripElement<EffectProperties>(outer, qname, where, report, name, part, pWritten);
                case EKind::ShapeStyle:
                    return RoundTripElement<ShapeStyle>(outer, qname, where, report, name, part, pWritten);
                case EKind::Bg: return RoundTripElement<Bg>(outer, qname, where, report, name, part, pWritten);
                case EKind::FontCollection:
                    return RoundTripElement<FontCollection>(outer, qname, where, report, name, part, pWritten);
                case EKind::TableLine:
                    return RoundTripElement<LineStyle>(outer, qname, where, report, name, part, pWritten);
                case EKind::TableFill:
                    return RoundTripElement<FillStyle>(outer, qname, where, report, name, part, pWritten);
                default: return std::wstring();
            }
        }

        // Visits every covered element (nested ones too); the written XML of
        // the outermost ones goes to the lint text, and the namespaces the
        // part declares are collected.
        void Walk(const pugi::xml_node& node, const std::string& where, DrawingMLReport& report, PartState& part,
                  std::string* pLint, bool insideCovered, std::map<std::string, std::string>& namespaces)
        {
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            {
                if (child.type() != pugi::node_element) continue;
                for (pugi::xml_attribute a : child.attributes())
                    if (std::string(a.name()).rfind("xmlns:", 0) == 0) namespaces.emplace(a.name(), a.value());
                const EKind kind = KindOf(child.name(), node.name());
                bool covered = insideCovered;
                if (kind != EKind::None)
                {
                    std::wstring written;
                    RoundTripOne(kind, Serialize(child), child.name(), where, report, part, &written);
                    if (pLint && !insideCovered) *pLint += Narrow(written);
                    covered = true;
                }
                Walk(child, where, report, part, pLint, covered, namespaces);
            }
        }

        // The written links of a rebuilt element point at the relationships
        // of the part again: each target's id in the part.
        void MapIdsBack(pugi::xml_node node, const std::map<std::string, std::string>& freshTargets,
                        const PartContext& context)
        {
            for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            {
                if (child.type() != pugi::node_element) continue;
                if (IsLinkElement(Local(child.name())))
                    if (pugi::xml_attribute id = child.attribute("r:id"); id && id.value()[0])
                    {
                        const auto fresh = freshTargets.find(id.value());
                        if (fresh != freshTargets.end())
                            for (const auto& [partId, rel] : context.relationships)
                                if (Narrow(PPTX::Logic::Hyperlink::NormalizeTarget(Wide(rel.target))) == fresh->second)
                                {
                                    id = partId.c_str();
                                    break;
                                }
                    }
                MapIdsBack(child, freshTargets, context);
            }
        }

        void CopyDeclarations(const pugi::xml_node& from, pugi::xml_node& to)
        {
            for (pugi::xml_attribute a = from.first_attribute(); a; a = a.next_attribute())
            {
                const std::string name = a.name();
                if ((name == "xmlns" || name.starts_with("xmlns:")) && !to.attribute(a.name()))
                    to.append_attribute(a.name()) = a.value();
            }
            for (pugi::xml_node c = from.first_child(); c; c = c.next_sibling())
                if (c.type() == pugi::node_element) CopyDeclarations(c, to);
        }

        // Whether the element holds a picture fill or a picture bullet (which
        // the records do not carry yet).
        bool HoldsPicture(const pugi::xml_node& node)
        {
            for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling())
            {
                if (c.type() != pugi::node_element) continue;
                const std::string local = Local(c.name());
                if (local == "blipFill" || local == "buBlip" || HoldsPicture(c)) return true;
            }
            return false;
        }

        // Replaces the outermost covered elements by their record trip
        // (those that hold pictures are entered instead).
        void Replace(pugi::xml_node node, DrawingMLReport& report, PartState& part)
        {
            for (pugi::xml_node child = node.first_child(); child;)
            {
                pugi::xml_node next = child.next_sibling();
                if (child.type() == pugi::node_element)
                {
                    const EKind kind = KindOf(child.name(), node.name());
                    if (kind == EKind::None || KindName(kind, child.name()) == "blipFill" || HoldsPicture(child))
                        Replace(child, report, part);
                    else
                    {
                        const std::string again =
                            Narrow(RoundTripOne(kind, Serialize(child), child.name(), "rebuild", report, part));
                        pugi::xml_document fragment;
                        if (fragment.load_buffer(again.data(), again.size(), kParse) && fragment.document_element())
                        {
                            if (part.context) MapIdsBack(fragment, part.freshTargets, *part.context);
                            pugi::xml_node copy = node.insert_copy_before(fragment.document_element(), child);
                            // The model keeps no namespace declarations: those
                            // the element and its descendants made are carried
                            // over to the rebuilt element.
                            CopyDeclarations(child, copy);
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

        // The relationships part of a part name ("ppt/slides/slide1.xml" ->
        // "ppt/slides/_rels/slide1.xml.rels").
        std::string RelsNameOf(const std::string& part)
        {
            const size_t slash = part.rfind('/');
            const std::string folder = slash == std::string::npos ? std::string() : part.substr(0, slash + 1);
            const std::string file = slash == std::string::npos ? part : part.substr(slash + 1);
            return folder + "_rels/" + file + ".rels";
        }

        bool ReadEntry(zip_t* archive, zip_int64_t index, zip_uint64_t size, std::string& bytes)
        {
            zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0);
            if (!file) return false;
            bytes.assign(static_cast<size_t>(size), '\0');
            const zip_int64_t got = zip_fread(file, bytes.data(), size);
            zip_fclose(file);
            return got == static_cast<zip_int64_t>(size);
        }

        // Runs xmllint --noout on the text; the output it gives (empty when
        // the text passes).
        std::string Lint(const std::string& text)
        {
            const char* tmp = std::getenv("TMPDIR");
            std::string path = std::string(tmp && *tmp ? tmp : "/tmp") + "/txlintXXXXXX";
            const int fd = ::mkstemp(path.data());
            if (fd < 0) return "temporary file not made";
            size_t done = 0;
            while (done < text.size())
            {
                const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
                if (n <= 0) break;
                done += static_cast<size_t>(n);
            }
            ::close(fd);
            int code = -1;
            std::string out = RunProgramWithErrors({"xmllint", "--noout", path}, &code);
            ::unlink(path.c_str());
            if (out.empty() && code != 0) out = "xmllint did not run (libxml2-utils)";
            return out;
        }
    }

    PartContext ReadPartContext(const std::string& relsXml)
    {
        PartContext context;
        pugi::xml_document doc;
        if (!doc.load_buffer(relsXml.data(), relsXml.size())) return context;
        for (pugi::xml_node rel : doc.document_element().children())
        {
            PartRelationship r;
            r.type = rel.attribute("Type").value();
            r.target = rel.attribute("Target").value();
            r.external = std::string(rel.attribute("TargetMode").value()) == "External";
            context.relationships[rel.attribute("Id").value()] = r;
        }
        return context;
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
                << ", kept out " << c.droppedExtensions << "\n";
        for (const std::string& p : problems)
            out << "  - " << p << "\n";
        return out.str();
    }

    void RoundTripPart(const std::string& xml, const std::string& where, DrawingMLReport& report,
                       const PartContext* pContext, std::string* pLint)
    {
        pugi::xml_document doc;
        if (!doc.load_buffer(xml.data(), xml.size(), kParse)) return;
        ++report.parts;
        PartState part;
        part.context = pContext;
        std::string written;
        std::map<std::string, std::string> namespaces;
        Walk(doc, where, report, part, pLint ? &written : nullptr, false, namespaces);
        if (pLint && !written.empty())
        {
            *pLint += "<part";
            for (const auto& [name, uri] : namespaces)
            {
                *pLint += " " + name + "=\"";
                for (char c : uri)
                    if (c == '&')
                        *pLint += "&amp;";
                    else if (c == '<')
                        *pLint += "&lt;";
                    else if (c == '"')
                        *pLint += "&quot;";
                    else
                        *pLint += c;
                *pLint += "\"";
            }
            *pLint += ">" + written + "</part>";
        }
    }

    void RoundTripPackage(const std::string& zipPath, DrawingMLReport& report, bool lint)
    {
        int error = 0;
        zip_t* archive = zip_open(zipPath.c_str(), ZIP_RDONLY, &error);
        if (!archive) return;
        ++report.packages;
        std::string lintText = "<parts>";
        const zip_int64_t count = zip_get_num_entries(archive, 0);
        for (zip_int64_t i = 0; i < count; ++i)
        {
            zip_stat_t stat;
            if (zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 || !stat.name) continue;
            if (!IsXmlPartName(stat.name) || stat.size > (64u << 20)) continue;
            std::string bytes;
            if (!ReadEntry(archive, i, stat.size, bytes)) continue;
            PartContext context;
            const zip_int64_t rels = zip_name_locate(archive, RelsNameOf(stat.name).c_str(), 0);
            zip_stat_t relsStat;
            std::string relsBytes;
            if (rels >= 0 && zip_stat_index(archive, static_cast<zip_uint64_t>(rels), 0, &relsStat) == 0 &&
                relsStat.size < (16u << 20) && ReadEntry(archive, rels, relsStat.size, relsBytes))
                context = ReadPartContext(relsBytes);
            RoundTripPart(bytes, zipPath + ":" + stat.name, report, &context, lint ? &lintText : nullptr);
        }
        zip_close(archive);
        if (!lint) return;
        lintText += "</parts>";
        const std::string out = Lint(lintText);
        DrawingMLCounts& counts = report.kinds["xmllint"];
        ++counts.elements;
        if (!out.empty())
        {
            ++counts.notWellFormed;
            Problem(report, zipPath + ": xmllint: " + out.substr(0, 600));
        }
    }

    DrawingMLReport RoundTripPackages(const std::vector<std::string>& zipPaths, bool lint)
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
                        RoundTripPackage(zipPaths[i], mine, lint);
                    std::lock_guard<std::mutex> lock(mutex);
                    total.Merge(mine);
                });
        for (std::thread& t : pool)
            t.join();
        return total;
    }

    std::string RebuildPart(const std::string& xml, DrawingMLReport* pReport, const PartContext* pContext)
    {
        pugi::xml_document doc;
        if (!doc.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_declaration | kParse))
            return xml;
        DrawingMLReport report;
        PartState part;
        part.context = pContext;
        Replace(doc, report, part);
        if (pReport) pReport->Merge(report);
        std::ostringstream out;
        doc.save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        return out.str();
    }

    int RunDrawingMLRoundTripOnFiles(const std::vector<std::string>& files)
    {
        const DrawingMLReport report = RoundTripPackages(files, true);
        std::fputs(report.Summary().c_str(), stdout);
        const DrawingMLCounts total = report.Total();
        return total.readerMismatches + total.xmlMismatches + total.notWellFormed + total.recordMismatches +
                           total.recordErrors ==
                       0
                   ? 0
                   : 1;
    }
}
