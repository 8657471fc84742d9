#include "ooxml/docx/logic/DeclaredElement.h"

#include "ooxml/docx/logic/ReadSupport.h"
#include "platform/bedrock/Xml.h"

namespace OOX::Logic
{
    void SkipNotReadYet(XmlUtils::CXmlLiteReader& oReader)
    {
        LogNotReadYet(oReader.GetName());
        if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
    }
}
