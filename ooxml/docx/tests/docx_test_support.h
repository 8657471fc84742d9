#pragma once
// Helpers of the word-processing model's tests: reading one element from an
// XML text through the streaming reader or a DOM node.
#include <memory>
#include <string>

#include "platform/bedrock/Xml.h"

#include <gtest/gtest.h>

namespace docxtest
{
    // A reader standing on the root element of the text.
    inline bool OnRoot(XmlUtils::CXmlLiteReader& oReader, const std::wstring& sXml)
    {
        return oReader.FromString(sXml) && oReader.ReadNextNode();
    }

    // A new T (made from the document pointer) that read the text's root
    // element with ReadStream.
    template<class T, class... Args>
    std::unique_ptr<T> Read(const std::wstring& sXml, Args&&... args)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(OnRoot(oReader, sXml)) << "not XML: " << std::string(sXml.begin(), sXml.end());
        auto p = std::make_unique<T>(std::forward<Args>(args)...);
        p->ReadStream(oReader);
        return p;
    }

    // The same through the constructor from the reader.
    template<class T>
    std::unique_ptr<T> Construct(const std::wstring& sXml)
    {
        XmlUtils::CXmlLiteReader oReader;
        EXPECT_TRUE(OnRoot(oReader, sXml));
        return std::make_unique<T>(oReader);
    }

    // A new T read from the text's root element as a DOM node.
    template<class T>
    std::unique_ptr<T> FromNode(const std::wstring& sXml)
    {
        XmlUtils::CXmlNode oNode;
        EXPECT_TRUE(oNode.FromXmlString(sXml));
        return std::make_unique<T>(oNode);
    }

    // The element's written text.
    template<class T>
    std::wstring Written(const std::wstring& sXml)
    {
        return Read<T>(sXml)->ToXmlText();
    }

    // Printable form of a wide text in test messages.
    inline std::string Narrow(const std::wstring& s) { return std::string(s.begin(), s.end()); }
}
