#pragma once
// OOX::CHdrFtr: one header ("w:hdr", kind 538) or footer ("w:ftr", kind 537)
// part: block content in document order. The root read decides the kind; a
// part whose file cannot be read keeps the kind of its relationship. A part
// read from a file is written back under that file's name; a new one is
// numbered ("header1.xml" ...).
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX
{
    class CHdrFtr : public File, public IFileContainer, public WritingElement
    {
    public:
        explicit CHdrFtr(Document* pMainDocument);
        // eKind: the kind the relationship names (used when the file gives
        // none).
        CHdrFtr(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath,
                EElementType eKind = et_Unknown);
        CHdrFtr(const CHdrFtr&) = delete;
        CHdrFtr& operator=(const CHdrFtr&) = delete;
        ~CHdrFtr() override;

        void ReadPart(const CPartPath& oFilePath) override;
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        // False (nothing written) for a part that is neither header nor
        // footer.
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;

        // Reads a "w:hdr" or "w:ftr" element (others are not read).
        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return m_eKind; }
        // "w:type" of the root.
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        CPartPath m_oReadPath;
        EElementType m_eKind = et_Unknown;
        NSCommon::nullable<SimpleTypes::CHdrFtr<0>> m_oType;
        std::vector<WritingElement*> m_arrItems;
    };
}
