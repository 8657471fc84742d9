#pragma once
// The notes of a word-processing document: the footnotes and endnotes parts,
// the note itself (w:footnote / w:endnote, block content with an id and a
// type) and the separator reference of the settings (an empty w:footnote or
// w:endnote with an id).
#include <map>
#include <string>
#include <vector>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/package/FileContainer.h"
#include "ooxml/simpletypes/SimpleTypes_SharedNumbers.h"
#include "ooxml/simpletypes/SimpleTypes_WordKeywords.h"

namespace OOX
{
    // A footnote (kind 533) or endnote (524); kind 0 writes nothing.
    class CFtnEdn : public WritingElementWithChilds<>
    {
    public:
        explicit CFtnEdn(Document* pMainDocument = nullptr) noexcept : WritingElementWithChilds<>(pMainDocument) {}
        explicit CFtnEdn(XmlUtils::CXmlLiteReader& oReader);
        explicit CFtnEdn(XmlUtils::CXmlNode& oNode);
        CFtnEdn(const CFtnEdn&) = delete;
        CFtnEdn& operator=(const CFtnEdn&) = delete;
        ~CFtnEdn() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override
        {
            std::wstring sXml;
            AppendXmlText(sXml);
            return sXml;
        }
        void AppendXmlText(std::wstring& sOut) const override;
        EElementType ElementKind() const override { return m_eKind; }
        // Back to kind 0 without id and type; every child deleted.
        void ClearItems() override;
        // "w:id" and "w:type".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        EElementType m_eKind = et_Unknown;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
        NSCommon::nullable<SimpleTypes::CFtnEdn<2>> m_oType;
    };

    // The settings' reference to a special note.
    class CFtnEdnSepRef : public WritingElement
    {
    public:
        CFtnEdnSepRef() noexcept : WritingElement(nullptr) {}
        explicit CFtnEdnSepRef(XmlUtils::CXmlLiteReader& oReader);
        explicit CFtnEdnSepRef(XmlUtils::CXmlNode& oNode);
        ~CFtnEdnSepRef() override;

        void ReadStream(XmlUtils::CXmlLiteReader& oReader) override;
        void ReadNode(XmlUtils::CXmlNode& oNode) override;
        std::wstring ToXmlText() const override;
        EElementType ElementKind() const override { return m_eKind; }
        // "w:id".
        void LoadAttributes(XmlUtils::CXmlLiteReader& oReader);

        EElementType m_eKind = et_Unknown;
        NSCommon::nullable<SimpleTypes::CDecimalNumber<0>> m_oId;
    };

    // The footnotes and endnotes parts: the notes in file order and the
    // first note of each id.
    class CNotesPart : public File, public IFileContainer
    {
    public:
        CNotesPart(const CNotesPart&) = delete;
        CNotesPart& operator=(const CNotesPart&) = delete;
        ~CNotesPart() override;

        void ReadPart(const CPartPath& oFilePath) override;
        // Reads the relationships and child parts, then the notes (appended).
        virtual void ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath);
        [[nodiscard]] bool WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                                     CContentTypes& oContentTypes) const override;
        CPartPath PartFolder() const override;
        CPartPath PartFileName() const override;
        // The whole part text (declaration, root, notes).
        std::wstring ToXmlText() const;

        CPartPath m_oReadPath;
        std::vector<CFtnEdn*> m_arrNotes;
        std::map<int, CFtnEdn*> m_mapNotes;

    protected:
        explicit CNotesPart(Document* pMainDocument) : File(pMainDocument), IFileContainer(pMainDocument) {}
        virtual const wchar_t* RootName() const = 0;
        virtual const wchar_t* NoteName() const = 0;
    };

    class CFootnotes : public CNotesPart
    {
    public:
        // Registered with a package root.
        explicit CFootnotes(Document* pMainDocument);
        CFootnotes(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;

    protected:
        const wchar_t* RootName() const override { return L"w:footnotes"; }
        const wchar_t* NoteName() const override { return L"w:footnote"; }
    };

    class CEndnotes : public CNotesPart
    {
    public:
        explicit CEndnotes(Document* pMainDocument);
        CEndnotes(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath);
        PartTypeEntry PartType() const override;

    protected:
        const wchar_t* RootName() const override { return L"w:endnotes"; }
        const wchar_t* NoteName() const override { return L"w:endnote"; }
    };
}
