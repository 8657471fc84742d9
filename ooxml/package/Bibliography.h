#pragma once
// The bibliography part of a word-processing package: the document's
// citation sources under the root "b:Sources". The three attributes of the
// root are held as values; the sources themselves are kept as their XML text
// and written back unchanged.
#include <string>
#include <utility>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/package/File.h"

namespace OOX
{
    class CBibliography : public File
    {
    public:
        explicit CBibliography(Document* pMainDocument);
        CBibliography(Document* pMainDocument, const CPartPath& oFilePath);
        ~CBibliography() override;

        // Reads a "b:Sources" root: "SelectedStyle", "StyleName" and "URI",
        // further namespace declarations, and the content as XML text.
        void ReadPart(const CPartPath& oFilePath) override;
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
        // The whole file text: the root with the attributes (in the order
        // SelectedStyle, StyleName, URI), the declarations of "b" and of the
        // default namespace (then any others read), the sources, the end tag.
        std::wstring ToXmlText() const;

        NSCommon::nullable_string selectedStyle;
        NSCommon::nullable_string styleName;
        NSCommon::nullable_string uri;
        // Namespace declarations of the root other than "xmlns:b" and "xmlns".
        std::vector<std::pair<std::wstring, std::wstring>> otherNamespaces;
        // The content of the root (the b:Source elements) as XML text.
        std::wstring sourcesXml;
    };
}
