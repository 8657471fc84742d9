#pragma once
// The content-type list of a package ("[Content_Types].xml"): Default entries
// by file extension and Override entries by part name.
#include <map>
#include <string>
#include <string_view>

#include "ooxml/common/PartPath.h"
#include "ooxml/common/WritingElement.h"

namespace OOX
{
    namespace ContentTypes
    {
        // The content type of a file extension ("png" -> "image/png"); empty
        // for an extension outside the table (keys compared exactly).
        std::wstring_view ContentTypeOfExtension(std::wstring_view extension) noexcept;

        class CDefault : public WritingElement
        {
        public:
            CDefault() = default;
            explicit CDefault(const std::wstring& extension) : m_sExtension(extension) {}

            void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            // <Default  Extension="" ContentType=""/>, the content type looked
            // up from the extension. An extension without a known content type
            // gives the empty text: such an entry is left out of the list.
            std::wstring ToXmlText() const override;
            EElementType ElementKind() const override { return et_ct_Default; }

            std::wstring m_sExtension;
        };

        class COverride : public WritingElement
        {
        public:
            COverride() = default;
            COverride(const std::wstring& contentType, const CPartPath& partName)
                : m_oPartName(partName), m_sContentType(contentType)
            {
            }

            void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
            void ReadNode(XmlUtils::CXmlNode& oNode) override;
            // <Override  PartName="/name" ContentType=""/>; the empty text when
            // there is no content type.
            std::wstring ToXmlText() const override;
            EElementType ElementKind() const override { return et_ct_Override; }

            CPartPath m_oPartName;  // without a leading separator
            std::wstring m_sContentType;
        };
    }

    class CContentTypes
    {
    public:
        // Starts with the Default entries bin, rels, jpeg, png and wmf.
        CContentTypes();

        // Lower-cases the extension and adds a Default entry unless one exists;
        // an empty extension adds nothing.
        void AddDefault(const std::wstring& extension);
        // Sets the Override entry of the path (one leading separator dropped,
        // tidied), replacing an earlier one.
        void AddOverride(const std::wstring& contentType, const std::wstring& path);
        // A written part: its Override entry under packageFolder/fileName and a
        // Default entry for its extension.
        void RegisterPart(const std::wstring& contentType, const CPartPath& packageFolder, const CPartPath& fileName);

        // Reads "[Content_Types].xml" of the package folder into the list
        // (entries added to those held). False, with a message in sError, when
        // the file is missing, not a regular file, not well-formed, or its root
        // is not "Types".
        [[nodiscard]] bool Read(const std::wstring& packageFolder, std::wstring* sError = nullptr);
        // The whole file text: declaration, "Types" root, the Default entries
        // sorted by extension, then the Override entries sorted by part name.
        std::wstring ToXmlText() const;
        // Writes "[Content_Types].xml" into the package folder.
        [[nodiscard]] bool Write(const std::wstring& packageFolder) const;

        // Keyed by lower-cased extension, and by part name text.
        std::map<std::wstring, ContentTypes::CDefault> m_mapDefaults;
        std::map<std::wstring, ContentTypes::COverride> m_mapOverrides;
    };
}
