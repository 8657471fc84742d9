#pragma once
// PPTX::WrapperWritingElement: the base of every element of the presentation
// model. On top of the OOXML element it keeps two links, neither owned: the
// parent element and the parent file (the part the element belongs to, which
// colour lookups and relationship ids go through), and it writes its XML
// through the XML writer object.
//
// Virtual operations in slot order: destructor, ReadStream, ReadNode,
// ToXmlText, ElementKind (from OOX::WritingElement), LinkParents, SetParent,
// SetParentFile, GetParentElement, GetParentFile, ReadXmlText, WriteXmlTo.
// The elements' records of the editor binary are functions of the editor
// binary library (editor_binary/PresentationBinary.h), which stands above the
// models: every element class keeps its members open to them.
#include <string>

#include "ooxml/common/CountedPtr.h"
#include "ooxml/common/WritingElement.h"

namespace NSBinPptxRW
{
    class CXmlTextWriter;
}

namespace PPTX
{
    class WrapperFile;
    class FileContainer;
    class SlideMaster;

    class WrapperWritingElement : public OOX::WritingElement
    {
    public:
        explicit WrapperWritingElement(OOX::Document* pMainDocument = nullptr) noexcept
            : OOX::WritingElement(pMainDocument)
        {
        }
        WrapperWritingElement(const WrapperWritingElement&) noexcept = default;
        WrapperWritingElement& operator=(const WrapperWritingElement&) noexcept = default;

        // The text WriteXmlTo writes into a fresh writer of document type 0.
        std::wstring ToXmlText() const override;

        // Gives the children their parent links; nothing by default.
        virtual void LinkParents() {}
        // Stores the parent, takes its parent file, then links the children.
        virtual void SetParent(WrapperWritingElement* pParent);
        // Stores the parent file, then links the children.
        virtual void SetParentFile(WrapperFile* pParentFile);
        virtual WrapperWritingElement* GetParentElement() const { return m_pParentElement; }
        virtual WrapperFile* GetParentFile() const { return m_pParentFile; }
        // Parses the text and reads the root element through ReadNode (an
        // unreadable text reads an empty node).
        virtual void ReadXmlText(const std::wstring& sXml);

        // Appends the element's XML. Nothing by default.
        virtual void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const;

        // Queries of the part (and element) the element belongs to; false or
        // null without one.
        bool IsInFileContainer() const;
        FileContainer* GetParentFileContainer() const;
        bool IsInSlide() const;
        bool IsInSlideLayout() const;
        bool IsInSlideMaster() const;
        SlideMaster* GetParentSlideMaster() const;
        // The parent element is a shape tree.
        bool IsParentSpTree() const;

    protected:
        WrapperWritingElement* m_pParentElement = nullptr;
        WrapperFile* m_pParentFile = nullptr;
    };

    // A variant holder's forwarders: the held element answers (Geometry,
    // AhBase, UniPath2D share these bodies).
    template<class Held>
    class VariantHolder : public WrapperWritingElement
    {
    public:
        VariantHolder() = default;
        VariantHolder(const VariantHolder&) = default;
        VariantHolder& operator=(const VariantHolder&) = default;
        VariantHolder(VariantHolder&&) noexcept = default;
        VariantHolder& operator=(VariantHolder&&) noexcept = default;

        std::wstring ToXmlText() const override { return m_element.IsSet() ? m_element->ToXmlText() : std::wstring(); }
        OOX::EElementType ElementKind() const override
        {
            return m_element.IsSet() ? m_element->ElementKind() : OOX::et_Unknown;
        }
        // The held element gets the parent; the holder records none.
        void SetParent(WrapperWritingElement* pParent) override
        {
            if (m_element.IsSet()) m_element->SetParent(pParent);
        }
        void WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const override
        {
            if (m_element.IsSet()) m_element->WriteXmlTo(oWriter);
        }
        virtual void ReadVariant(XmlUtils::CXmlNode& oNode) = 0;
        virtual bool IsInit() const { return m_element.IsSet(); }

        Held* GetElem() const noexcept { return m_element.GetPointer(); }

        NSCommon::counted_ptr<Held> m_element;
    };
}
