#pragma once
// Direct reads of pugixml's node and attribute records, for the XML reader
// (included by Xml.cpp alone: nothing else may depend on pugixml's private
// layout).
//
// The reader touches several links of every node; through pugixml's
// out-of-line accessors that costs a library call each, and the reader's walk
// takes about four times as long. The records of the pugixml release below are
// read directly instead, once a check at the first parse has shown that they
// have the expected layout (the accessors serve when it fails).
//
// The layout is pugixml's private one: the build stops on any other release
// until the records below have been compared with its xml_node_struct and
// xml_attribute_struct and the version here moved on.
#include <pugixml.hpp>

#include <cstdint>
#include <mutex>
#include <vector>

static_assert(PUGIXML_VERSION == 1130,
              "XmlTreeAccess.h reads the node records of pugixml 1.13: check their layout against this release");
#if defined(PUGIXML_COMPACT) || defined(PUGIXML_WCHAR_MODE)
#error "XmlTreeAccess.h reads the node records of pugixml's default configuration (no compact or wide mode)"
#endif

namespace XmlUtils
{
    namespace
    {
        namespace tree
        {
            using Node = pugi::xml_node_struct;
            using Attr = pugi::xml_attribute_struct;

            struct NodeRecord
            {
                uintptr_t header;
                char* name;
                char* value;
                Node* parent;
                Node* firstChild;
                Node* prevSiblingCyclic;
                Node* nextSibling;
                Attr* firstAttribute;
            };

            struct AttrRecord
            {
                uintptr_t header;
                char* name;
                char* value;
                Attr* prevAttributeCyclic;
                Attr* nextAttribute;
            };

            constexpr uintptr_t kTypeMask = 15;
            bool g_direct = false;

            inline const NodeRecord* R(const Node* n) { return reinterpret_cast<const NodeRecord*>(n); }
            inline const AttrRecord* R(const Attr* a) { return reinterpret_cast<const AttrRecord*>(a); }

            // The accessor calls, kept out of line so that the direct reads stay small
            // enough for the callers to need no stack frame of their own.
            [[gnu::noinline]] pugi::xml_node_type ApiType(Node* n) { return pugi::xml_node(n).type(); }
            [[gnu::noinline]] const char* ApiName(Node* n) { return pugi::xml_node(n).name(); }
            [[gnu::noinline]] const char* ApiValue(Node* n) { return pugi::xml_node(n).value(); }
            [[gnu::noinline]] Node* ApiParent(Node* n) { return pugi::xml_node(n).parent().internal_object(); }
            [[gnu::noinline]] Node* ApiFirstChild(Node* n) { return pugi::xml_node(n).first_child().internal_object(); }
            [[gnu::noinline]] Node* ApiNextSibling(Node* n)
            {
                return pugi::xml_node(n).next_sibling().internal_object();
            }
            [[gnu::noinline]] Attr* ApiFirstAttribute(Node* n)
            {
                return pugi::xml_node(n).first_attribute().internal_object();
            }
            [[gnu::noinline]] Attr* ApiNextAttribute(Attr* a)
            {
                return pugi::xml_attribute(a).next_attribute().internal_object();
            }
            [[gnu::noinline]] const char* ApiAttrName(Attr* a) { return pugi::xml_attribute(a).name(); }
            [[gnu::noinline]] const char* ApiAttrValue(Attr* a) { return pugi::xml_attribute(a).value(); }

            inline pugi::xml_node_type Type(Node* n)
            {
                return g_direct ? static_cast<pugi::xml_node_type>(R(n)->header & kTypeMask) : ApiType(n);
            }
            inline const char* Name(Node* n)
            {
                if (g_direct) return R(n)->name ? R(n)->name : "";
                return ApiName(n);
            }
            inline const char* Value(Node* n)
            {
                if (g_direct) return R(n)->value ? R(n)->value : "";
                return ApiValue(n);
            }
            inline const char* RawName(Node* n) { return g_direct ? R(n)->name : ApiName(n); }
            inline const char* RawValue(Node* n) { return g_direct ? R(n)->value : ApiValue(n); }
            inline Node* Parent(Node* n) { return g_direct ? R(n)->parent : ApiParent(n); }
            inline Node* FirstChild(Node* n) { return g_direct ? R(n)->firstChild : ApiFirstChild(n); }
            inline Node* NextSibling(Node* n) { return g_direct ? R(n)->nextSibling : ApiNextSibling(n); }
            inline Attr* FirstAttribute(Node* n) { return g_direct ? R(n)->firstAttribute : ApiFirstAttribute(n); }
            inline Attr* NextAttribute(Attr* a) { return g_direct ? R(a)->nextAttribute : ApiNextAttribute(a); }
            inline const char* AttrName(Attr* a)
            {
                if (g_direct) return R(a)->name ? R(a)->name : "";
                return ApiAttrName(a);
            }
            inline const char* AttrValue(Attr* a)
            {
                if (g_direct) return R(a)->value ? R(a)->value : "";
                return ApiAttrValue(a);
            }

            inline bool SameText(const char* record, const char* api)
            {
                return record == api || (record == nullptr && *api == 0);
            }

            // Compares the records of a parsed sample with what pugixml's API reports.
            bool RecordsMatchApi(unsigned int parseFlags)
            {
                static const char sample[] =
                    "<?pi data?><r a=\"1\" b=\"&amp;2\"><!--c-->t&lt;x<![CDATA[d]]><e f=\"3\"/><g> </g></r><!--z-->";
                pugi::xml_document doc;
                if (!doc.load_string(sample, parseFlags)) return false;
                std::vector<pugi::xml_node> pending{doc};
                size_t checked = 0;
                while (!pending.empty())
                {
                    const pugi::xml_node n = pending.back();
                    pending.pop_back();
                    const NodeRecord* r = R(n.internal_object());
                    if (static_cast<pugi::xml_node_type>(r->header & kTypeMask) != n.type() ||
                        r->parent != n.parent().internal_object() ||
                        r->firstChild != n.first_child().internal_object() ||
                        r->nextSibling != n.next_sibling().internal_object() ||
                        r->firstAttribute != n.first_attribute().internal_object())
                        return false;
                    if (n.type() != pugi::node_document &&
                        (!SameText(r->name, n.name()) || !SameText(r->value, n.value())))
                        return false;
                    for (pugi::xml_attribute a = n.first_attribute(); a; a = a.next_attribute())
                    {
                        const AttrRecord* ar = R(a.internal_object());
                        if (ar->nextAttribute != a.next_attribute().internal_object() ||
                            !SameText(ar->name, a.name()) || !SameText(ar->value, a.value()))
                            return false;
                        ++checked;
                    }
                    for (pugi::xml_node c = n.first_child(); c; c = c.next_sibling())
                        pending.push_back(c);
                    ++checked;
                }
                return checked == 13;  // 10 nodes (document included), 3 attributes
            }

            // Runs the check once, with the parse flags of the reader.
            void EnsureChecked(unsigned int parseFlags)
            {
                static std::once_flag once;
                std::call_once(once, [parseFlags] { g_direct = RecordsMatchApi(parseFlags); });
            }
        }  // namespace tree
    }
}
