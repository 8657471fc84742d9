#include "ooxml/common/WritingElement.h"

#if __has_include("platform/bedrock/Xml.h")
#include "platform/bedrock/Xml.h"
#define TX_HAVE_XML_READER 1
#endif

namespace OOX
{
    void WritingElement::ReadStream(XmlUtils::CXmlLiteReader&) {}

#ifdef TX_HAVE_XML_READER
    void SkipElement(XmlUtils::CXmlLiteReader& oReader)
    {
        if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }
#endif
}
