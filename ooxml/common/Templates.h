#pragma once
// Namespace tables and the fixed texts (XML declaration, root start tags with
// their namespace declarations, default blocks, closing tags) that the part
// writers put around generated content. All constant; writers emit them as
// they are.
#include <cstddef>
#include <string>
#include <string_view>

namespace NSCommon
{
    struct NamespacePair
    {
        std::wstring_view prefix;
        std::wstring_view uri;
    };

    // Word-processing table (11 pairs, in order): m, o, r, the two unprefixed
    // package namespaces (relationships, content types: the default namespace
    // of those parts), v, ve, w10, w, wne, wp.
    extern const NamespacePair WordprocessingNamespaces[11];
    // The prefixes the part templates declare (wpc, mc, o, r, m, v, wp14, wp,
    // w10, w, w14, w15, wpg, wpi, wne, a, wps), sorted by prefix.
    extern const NamespacePair TemplateNamespaces[17];

    // The namespace of the first pair with this prefix, or empty.
    std::wstring_view NamespaceOfPrefix(const NamespacePair* table, size_t count, std::wstring_view prefix) noexcept;
}

namespace PPTX
{
    // Presentation table: 35 pairs (a, b, cdr, cp, dc, dchrt, dcmitype,
    // dcterms, ddgrm, dgm, dlckcnv, dpct, ds, m, o, p, pic, pvml, r, s, sl, v,
    // ve, vp, vt, w, w10, wne, wp, x, xdr, xmlns, xsd, xsi, p14).
    extern const NSCommon::NamespacePair NamespaceTable[35];
}

namespace NSCommon::Templates
{
    // Each pair as ' xmlns:prefix="namespace"' (a blank before each).
    std::wstring DeclareNamespaces(const NamespacePair* table, size_t count);

    // "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>"; the
    // settings part's declaration has a blank before "?>".
    extern const std::wstring_view kXmlDeclaration;
    extern const std::wstring_view kXmlDeclarationSettings;

    // Namespace lists of the root elements (attributes separated by blanks).
    extern const std::wstring_view kNamespacesFull;
    extern const std::wstring_view kNamespacesFullWithDrawing;
    extern const std::wstring_view kNamespacesShort;
    extern const std::wstring_view kNamespacesSettings;

    // Word-processing part heads (declaration + root start tag) and tails.
    extern const std::wstring_view kCommentsHead, kCommentsTail;
    extern const std::wstring_view kCommentsExHead, kCommentsExTail;
    extern const std::wstring_view kPeopleHead, kPeopleTail;
    extern const std::wstring_view kNumberingHead, kNumberingTail;
    extern const std::wstring_view kFootnotesHead, kFootnotesTail;
    extern const std::wstring_view kEndnotesHead, kEndnotesTail;
    extern const std::wstring_view kHeaderHead, kHeaderTail;
    extern const std::wstring_view kFooterHead, kFooterTail;
    extern const std::wstring_view kFontsHead, kFontsTail;
    extern const std::wstring_view kStylesHead, kStylesTail;
    extern const std::wstring_view kSettingsHead, kSettingsTail;
    // No XML declaration: the part starts with its root element.
    extern const std::wstring_view kCommentsIdsHead, kCommentsIdsTail;

    // Default blocks.
    extern const std::wstring_view kDefaultSettings;             // appended to generated settings
    extern const std::wstring_view kDefaultParagraphProperties;  // <w:pPr>...</w:pPr>
    extern const std::wstring_view kDefaultRunProperties;        // <w:rPr>...</w:rPr>
    const std::wstring& DefaultLatentStyles();                   // 137 exceptions, w:count "267", built once

    // "<w:docDefaults>" with the given run and paragraph properties, or the
    // default ones where a text is empty.
    std::wstring StylesDocDefaults(std::wstring_view runProperties, std::wstring_view paragraphProperties);

    // "docProps/core.xml" and "_rels/.rels" of a new presentation package.
    extern const std::wstring_view kPresentationCoreXml;
    extern const std::wstring_view kPresentationRootRels;
}
