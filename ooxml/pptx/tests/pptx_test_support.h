#pragma once
// Reading a presentation element from an XML text through either reader.
#include <string>

#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Xml.h"

namespace txtest
{
    // The element read from the text through the DOM reader.
    template<class T>
    T FromNode(const std::wstring& xml)
    {
        T element;
        XmlUtils::CXmlNode node;
        if (node.FromXmlString(xml)) element.ReadNode(node);
        return element;
    }

    // The same through the streaming reader.
    template<class T>
    T FromStream(const std::wstring& xml)
    {
        T element;
        XmlUtils::CXmlLiteReader reader;
        if (reader.FromString(xml) && reader.ReadNextNode()) element.ReadStream(reader);
        return element;
    }

    // Into an element that cannot be copied.
    template<class T>
    void ReadNodeInto(T& element, const std::wstring& xml)
    {
        XmlUtils::CXmlNode node;
        if (node.FromXmlString(xml)) element.ReadNode(node);
    }
    template<class T>
    void ReadStreamInto(T& element, const std::wstring& xml)
    {
        XmlUtils::CXmlLiteReader reader;
        if (reader.FromString(xml) && reader.ReadNextNode()) element.ReadStream(reader);
    }

    // What the element writes through the XML writer object.
    template<class T>
    std::wstring WriterXml(const T& element, int documentType = 0)
    {
        NSBinPptxRW::CXmlTextWriter writer(documentType);
        element.WriteXmlTo(writer);
        return writer.GetXmlString();
    }
}
