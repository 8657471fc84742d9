#pragma once
// The VML office signature-line element ("o:signatureline") as far as shape
// definitions keep it. Its attributes are not read yet: building one from an
// element logs that and keeps the element's XML text, so nothing is lost and
// nothing is reported as read.
#include <string>

namespace XmlUtils
{
    class CXmlNode;
}

namespace OOX
{
    namespace VmlOffice
    {
        class CSignatureLine
        {
        public:
            CSignatureLine() = default;
            explicit CSignatureLine(const XmlUtils::CXmlNode& node);
            // Keeps the element's XML text; returns false (its attributes are
            // not read).
            bool ReadNode(const XmlUtils::CXmlNode& node);

            std::wstring SourceXml;
        };
    }
}
