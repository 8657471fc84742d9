// Fuzzes the formatting parts of the word-processing model: the first byte
// of the input chooses the reader (styles, numbering, settings, font table,
// a flat Word 2003 document, or one table, math zone, run or paragraph
// properties element), the rest is its XML, read as the part readers read it
// and written back. The written text must parse as XML, and reading it again
// and writing must give the same text. Seeds: styles.xml, numbering.xml,
// settings.xml, fontTable.xml and document.xml of the corpus packages
// (unpacked), with the matching first byte.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "ooxml/docx/DocxFlat.h"
#include "ooxml/docx/FontTable.h"
#include "ooxml/docx/MainDocument.h"
#include "ooxml/docx/NumberingPart.h"
#include "ooxml/docx/Settings.h"
#include "ooxml/docx/Styles.h"
#include "ooxml/docx/logic/ReadSupport.h"
#include "ooxml/docx/math/OMath.h"
#include "ooxml/docx/properties/ParagraphProperty.h"
#include "ooxml/docx/properties/RunProperty.h"
#include "ooxml/docx/tables/Table.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{
    enum EKind : uint8_t
    {
        kStyles,
        kNumbering,
        kSettings,
        kFontTable,
        kFlat,
        kTable,
        kMath,
        kRunProperties,
        kParagraphProperties,
        kKinds
    };

    template<class T>
    std::wstring WriteWithRoot(XmlUtils::CXmlLiteReader& oReader)
    {
        T oPart(oReader);
        return oPart.ToXmlText();
    }

    template<class T>
    std::wstring WriteElement(XmlUtils::CXmlLiteReader& oReader)
    {
        T oElement(nullptr);
        oElement.ReadStream(oReader);
        return oElement.ToXmlText();
    }

    // The text read by the kind's reader and written back; false when the
    // text has no root element.
    bool ReadAndWrite(uint8_t kind, const std::string& utf8, std::wstring& written)
    {
        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromStringA(utf8) || !oReader.ReadNextNode()) return false;
        OOX::Logic::CPartReadScope oScope;
        switch (kind)
        {
            case kStyles: written = WriteWithRoot<OOX::CStyles>(oReader); break;
            case kNumbering: written = WriteWithRoot<OOX::CNumbering>(oReader); break;
            case kSettings: written = WriteWithRoot<OOX::CSettings>(oReader); break;
            case kFontTable: written = WriteWithRoot<OOX::CFontTable>(oReader); break;
            case kFlat:
            {
                // A flat document is written through its parts.
                OOX::CDocxFlat oFlat;
                oFlat.ReadStream(oReader);
                if (oFlat.m_oDocument.IsSet()) written += oFlat.m_oDocument->ToXmlText();
                if (oFlat.m_oStyles.IsSet()) g_sink += oFlat.m_oStyles->ToXmlText().size();
                if (oFlat.m_oNumbering.IsSet()) g_sink += oFlat.m_oNumbering->ToXmlText().size();
                if (oFlat.m_oSettings.IsSet()) g_sink += oFlat.m_oSettings->ToXmlText().size();
                g_sink += oFlat.m_mapHeadersFooters.size();
                if (written.empty()) return false;
                break;
            }
            case kTable: written = WriteElement<OOX::Logic::CTbl>(oReader); break;
            case kMath: written = WriteElement<OOX::Logic::COMath>(oReader); break;
            case kRunProperties: written = WriteElement<OOX::Logic::CRunProperty>(oReader); break;
            default: written = WriteElement<OOX::Logic::CParagraphProperty>(oReader); break;
        }
        return true;
    }

    // The text without its XML declaration.
    std::wstring WithoutDeclaration(const std::wstring& written)
    {
        if (!written.starts_with(L"<?xml")) return written;
        const size_t end = written.find(L"?>");
        return end == std::wstring::npos ? written : written.substr(end + 2);
    }
}

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    NSLog::SetLevel(NSLog::ELevel::None);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const uint8_t kind = data[0] % kKinds;
    const std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::wstring written;
    if (!ReadAndWrite(kind, input, written)) return 0;
    g_sink += written.size();
    // Element texts use prefixes their roots declare: a wrapper declares
    // them for the parse check.
    const std::wstring wrapped = L"<x xmlns:w=\"w\" xmlns:m=\"m\" xmlns:r=\"r\" xmlns:v=\"v\" xmlns:o=\"o\" "
                                 L"xmlns:w14=\"w14\" xmlns:mc=\"mc\" xmlns:a=\"a\" xmlns:aml=\"aml\">" +
                                 WithoutDeclaration(written) + L"</x>";
    XmlUtils::CXmlNode oNode;
    if (!oNode.FromXmlString(wrapped))
    {
        std::fprintf(stderr, "written text does not parse:\n%s\n", NSUnicode::WideToUtf8(written).c_str());
        std::abort();
    }
    // The parts and the elements read their own text back to it (the flat
    // document is written as a main document, not as itself).
    if (kind == kFlat) return 0;
    std::wstring again;
    if (!ReadAndWrite(kind, NSUnicode::WideToUtf8(written), again)) std::abort();
    if (again != written)
    {
        std::fprintf(stderr, "written texts differ:\n%s\n---\n%s\n", NSUnicode::WideToUtf8(written).c_str(),
                     NSUnicode::WideToUtf8(again).c_str());
        std::abort();
    }
    return 0;
}
