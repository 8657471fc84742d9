#include "ooxml/pptx/SectionLst.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "platform/bedrock/Log.h"

namespace PPTX::nsPresentation
{
    void SectionLst::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        XmlRead::ForEachChildNode(oNode,
                                  [&](XmlUtils::CXmlNode& oChild)
                                  {
                                      arSectionLst.emplace_back();
                                      arSectionLst.back().ReadNode(oChild);
                                  });
        if (!arSectionLst.empty()) NSLog::Debug("presentation sections: their content is not kept by the model yet");
    }
}
