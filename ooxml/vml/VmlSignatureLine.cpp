#include "ooxml/vml/VmlSignatureLine.h"

#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace VmlOffice
    {
        CSignatureLine::CSignatureLine(const XmlUtils::CXmlNode& node) { (void)ReadNode(node); }

        bool CSignatureLine::ReadNode(const XmlUtils::CXmlNode& node)
        {
            SourceXml = node.GetXml();
            NSLog::Debug("o:signatureline: attributes are not read yet; the element is kept as text");
            return false;
        }
    }
}
