// Fuzzes the word-processing model's main document: the input is the XML of a
// document part, read by CDocument as the part reader reads it (the root's
// attributes, background and body, or a flat body), then written back. The
// written text must parse as XML, and reading it again and writing must give
// the same text. Seeds: the document, header and note parts of the corpus
// packages (word/*.xml of poi/docx and pandoc/docx, unpacked).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{
    void Check(bool ok)
    {
        if (!ok) std::abort();
    }

    // Shows where two written texts part, then stops.
    void CheckSame(const std::wstring& a, const std::wstring& b)
    {
        if (a == b) return;
        size_t i = 0;
        while (i < a.size() && i < b.size() && a[i] == b[i])
            ++i;
        const size_t from = i > 200 ? i - 200 : 0;
        std::fprintf(stderr, "written texts part at %zu:\n%s\n---\n%s\n", i,
                     NSUnicode::WideToUtf8(a.substr(from, 400)).c_str(),
                     NSUnicode::WideToUtf8(b.substr(from, 400)).c_str());
        std::abort();
    }

    // The document read from the text and written back; false when the text
    // has no root element.
    bool ReadAndWrite(const std::string& utf8, std::wstring& written)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromStringA(utf8) || !oReader.ReadNextNode()) return false;
        OOX::Logic::CPartReadScope oScope;
        OOX::CDocument oDocument(nullptr);
        oDocument.ReadStream(oReader);
        g_sink += oDocument.m_arrItems.size();
        written = oDocument.ToXmlText();
        return true;
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    NSLog::SetLevel(NSLog::ELevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::wstring written;
    if (!ReadAndWrite(input, written)) return 0;
    XmlUtils::CXmlNode oNode;
    if (!oNode.FromXmlString(written))
    {
        std::fprintf(stderr, "written text does not parse:\n%s\n", NSUnicode::WideToUtf8(written).c_str());
        std::abort();
    }
    g_sink += written.size();
    // The written text reads back to itself.
    std::wstring again;
    Check(ReadAndWrite(NSUnicode::WideToUtf8(written), again));
    CheckSame(written, again);
    return 0;
}
