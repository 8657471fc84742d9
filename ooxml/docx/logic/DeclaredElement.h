#pragma once
// Element classes whose content a later part of the model reads (properties,
// tables, sections, math, bidirectional containers ...). Until then such an
// element is passed over when it is read (logged once per part) and writes
// nothing, so a part written back lacks it.
#include "ooxml/docx/logic/ElementMacros.h"

namespace OOX::Logic
{
    // The reading of a passed-over element: logs once per part that the
    // element named by the reader is not read yet and skips to its end.
    void SkipNotReadYet(XmlUtils::CXmlLiteReader& oReader);
}

// The operations of such a class (constructors are the class's own).
#define DOCX_DECLARED_ELEMENT_OPERATIONS()                                                                             \
    void ReadStream(XmlUtils::CXmlLiteReader& oReader) override { OOX::Logic::SkipNotReadYet(oReader); }               \
    void ReadNode(XmlUtils::CXmlNode&) override {}                                                                     \
    std::wstring ToXmlText() const override { return std::wstring(); }                                                 \
    void AppendXmlText(std::wstring&) const override {}
