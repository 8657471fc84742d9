#pragma once
// Bases of every element of the OOXML object models.
//
// Construction forms every element class follows:
//   - from a document pointer (or nothing): optional members unset,
//     non-optional members at their type's default;
//   - from the streaming reader positioned on the element: attribute-only
//     classes read their attributes, then skip to the element's end unless it
//     is empty (SkipElement); classes with children run ReadStream;
//   - from a DOM node: ReadNode.
// If reading throws, the members built so far are released by their own
// destructors and the exception passes on. Copies copy every member, optional
// values deeply. Destruction releases the members in reverse order; owned
// children are deleted through their virtual destructors.
#include <string>
#include <vector>

#include "ooxml/common/ElementKinds.h"

namespace XmlUtils
{
    class CXmlNode;
    class CXmlLiteReader;
}

namespace NSStringUtils
{
    class CStringBuilder;
}

namespace OOX
{
    class Document;

    // ------------------------------------------------------------------
    // OOX::WritingElement. Virtual operations in slot order: destructor,
    // ReadStream, ReadNode, ToXmlText, ElementKind.
    // ------------------------------------------------------------------
    class WritingElement
    {
    public:
        explicit WritingElement(Document* pMainDocument = nullptr) noexcept : m_pMainDocument(pMainDocument) {}
        WritingElement(const WritingElement& other) noexcept = default;
        WritingElement& operator=(const WritingElement& other) noexcept = default;
        virtual ~WritingElement() = default;

        // Reads the element the reader stands on; the base reads nothing.
        virtual void ReadStream(XmlUtils::CXmlLiteReader& oReader);
        // Reads the element from a DOM node.
        virtual void ReadNode(XmlUtils::CXmlNode& oNode) = 0;
        // The element as XML text.
        virtual std::wstring ToXmlText() const = 0;
        // The element's kind; the base answers et_Unknown (0).
        virtual EElementType ElementKind() const { return et_Unknown; }
        // Appends the element's XML text (what ToXmlText answers) to sOut.
        // Element trees that write whole parts override it and answer
        // ToXmlText through it, so that a part is written into one buffer.
        virtual void AppendXmlText(std::wstring& sOut) const { sOut += ToXmlText(); }

        // The owning document (not owned; null when there is none).
        Document* m_pMainDocument;
    };

    // ------------------------------------------------------------------
    // OOX::WritingElementWithChilds<ElemType>: an element owning an ordered
    // list of children (null entries are allowed and skipped by walkers).
    // Adds ClearItems after ElementKind. It offers no copying of the list:
    // a class that needs copies builds them itself.
    // ------------------------------------------------------------------
    namespace Detail
    {
        // An element over Base owning an ordered list of children: the list,
        // ClearItems and the clean-up (shared by both models' list elements).
        template<class Base, class ElemType>
        class ElementWithChildList : public Base
        {
        public:
            explicit ElementWithChildList(Document* pMainDocument) noexcept : Base(pMainDocument) {}
            ElementWithChildList(const ElementWithChildList&) = delete;
            ElementWithChildList& operator=(const ElementWithChildList&) = delete;
            ~ElementWithChildList() override { DeleteItems(); }

            // Deletes every child and empties the list.
            virtual void ClearItems()
            {
                DeleteItems();
                m_arrItems.clear();
            }

            // Owned children in document order.
            std::vector<ElemType*> m_arrItems;

        private:
            void DeleteItems() noexcept
            {
                for (ElemType* item : m_arrItems)
                    delete item;
            }
        };
    }

    template<class ElemType = WritingElement>
    class WritingElementWithChilds : public Detail::ElementWithChildList<WritingElement, ElemType>
    {
    public:
        explicit WritingElementWithChilds(Document* pMainDocument = nullptr) noexcept
            : Detail::ElementWithChildList<WritingElement, ElemType>(pMainDocument)
        {
        }
    };

    namespace Spreadsheet
    {
        // --------------------------------------------------------------
        // Base of the spreadsheet element classes: the OOX::WritingElement
        // slots, ElementKind answering et_x_WritingElement (874), then
        // WriteXml into a string builder. The spreadsheet classes are read
        // through the streaming reader; most have a ReadNode that does
        // nothing and a ToXmlText that answers the empty text.
        // --------------------------------------------------------------
        class WritingElement : public OOX::WritingElement
        {
        public:
            explicit WritingElement(Document* pMainDocument = nullptr) noexcept : OOX::WritingElement(pMainDocument) {}
            WritingElement(const WritingElement&) noexcept = default;
            WritingElement& operator=(const WritingElement&) noexcept = default;

            EElementType ElementKind() const override { return et_x_WritingElement; }
            // Writes the element into the builder.
            virtual void WriteXml(NSStringUtils::CStringBuilder& oWriter) const = 0;
        };

        // List elements of the spreadsheet model: owned children, ClearItems.
        template<class ElemType = WritingElement>
        class WritingElementWithChilds : public OOX::Detail::ElementWithChildList<WritingElement, ElemType>
        {
        public:
            explicit WritingElementWithChilds(Document* pMainDocument = nullptr) noexcept
                : OOX::Detail::ElementWithChildList<WritingElement, ElemType>(pMainDocument)
            {
            }
        };
    }

    // Moves a reader standing on an element to the element's end unless the
    // element is empty (the skip that attribute-only elements end with).
    void SkipElement(XmlUtils::CXmlLiteReader& oReader);
}

namespace ComplexTypes
{
    // ------------------------------------------------------------------
    // Base of the attribute holders (one-element properties such as
    // <w:jc w:val="center"/>). No data, no document pointer. Virtual
    // operations in slot order: destructor, ReadNode, ToXmlText; the holders
    // add ReadStream (their LoadAttributes, then SkipElement).
    // ------------------------------------------------------------------
    class ComplexType
    {
    public:
        ComplexType() noexcept = default;
        ComplexType(const ComplexType&) noexcept = default;
        ComplexType& operator=(const ComplexType&) noexcept = default;
        virtual ~ComplexType() = default;

        // Reads each attribute the node has, by its full name.
        virtual void ReadNode(XmlUtils::CXmlNode& oNode) = 0;
        // The attribute text of the set members, without the element name.
        virtual std::wstring ToXmlText() const = 0;
        // Appends the same text to sOut; holders that can write straight into
        // the destination override it.
        virtual void AppendXmlText(std::wstring& sOut) const { sOut += ToXmlText(); }
    };
}
