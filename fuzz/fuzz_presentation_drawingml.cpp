// DrawingML text bodies, fills, effect containers and lines, from XML and
// from the editor binary. The first byte picks the element and the form; the
// rest is an XML text (read by both readers) or the element's record.
// Whatever is read must write XML that parses, whose element and attribute
// names are qualified names, and a record that reads back; a damaged record
// may only raise the reader's error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/Logic/Effects.h"
#include "ooxml/pptx/Logic/Fills.h"
#include "ooxml/pptx/Logic/Ln.h"
#include "ooxml/pptx/Logic/Paragraph.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/Xml.h"

namespace
{
    [[noreturn]] void Fail(const char* what, const std::wstring& xml)
    {
        std::fprintf(stderr, "%s: %ls\n", what, xml.c_str());
        std::abort();
    }

    // The written XML inside a root element: it must parse and carry
    // qualified names only.
    void CheckXml(const std::wstring& xml)
    {
        if (xml.empty()) return;
        const std::wstring doc = L"<root>" + xml + L"</root>";
        XmlUtils::CXmlLiteReader reader;
        if (!reader.FromString(doc)) Fail("written XML does not parse", xml);
        while (reader.ReadNextNode())
        {
            if (!PPTX::XmlRead::IsQualifiedName(reader.GetName())) Fail("element name", xml);
            PPTX::XmlRead::ForEachAttribute(reader,
                                            [&](const std::wstring& name, const std::wstring&)
                                            {
                                                if (!PPTX::XmlRead::IsQualifiedName(name)) Fail("attribute name", xml);
                                            });
        }
    }

    template<class T>
    T Fresh()
    {
        if constexpr (std::is_same_v<T, PPTX::Logic::TxBody>)
            return T(L"p:txBody");
        else
            return T();
    }

    // What the element writes: XML that parses, a record that reads back.
    template<class T>
    void CheckWritten(const T& element)
    {
        NSBinPptxRW::CXmlTextWriter xml;
        element.WriteXmlTo(xml);
        CheckXml(xml.GetXmlString());
        (void)element.ToXmlText();

        NSBinPptxRW::CBinaryFileWriter writer;
        writer.WriteRecordElement(0, element);
        if (writer.Failed()) std::abort();
        T again = Fresh<T>();
        NSBinPptxRW::CBinaryStreamReader reader;
        reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
        (void)reader.ReadUInt8();
        try
        {
            NSBinPptxRW::ReadEditorBinary(again, reader);
        }
        catch (const NSBinPptxRW::CBinaryReadError&)
        {
            std::abort();
        }
    }

    std::wstring Text(const uint8_t* data, size_t size)
    {
        std::wstring text;
        text.reserve(size);
        for (size_t i = 0; i < size; ++i)
            text += static_cast<wchar_t>(data[i]);
        return text;
    }

    template<class T>
    void FromXml(const uint8_t* data, size_t size)
    {
        const std::wstring text = Text(data, size);
        {
            T element = Fresh<T>();
            XmlUtils::CXmlNode node;
            if (node.FromXmlString(text))
            {
                element.ReadNode(node);
                CheckWritten(element);
            }
        }
        {
            T element = Fresh<T>();
            XmlUtils::CXmlLiteReader reader;
            if (reader.FromString(text) && reader.ReadNextNode())
            {
                element.ReadStream(reader);
                CheckWritten(element);
            }
        }
    }

    // The record as its owner holds it: the type byte first.
    template<class T>
    void FromRecord(const uint8_t* data, size_t size)
    {
        T element = Fresh<T>();
        try
        {
            NSBinPptxRW::CBinaryStreamReader reader;
            reader.AttachBuffer(data, 0, static_cast<int32_t>(size));
            (void)reader.ReadUInt8();
            NSBinPptxRW::ReadEditorBinary(element, reader);
        }
        catch (const NSBinPptxRW::CBinaryReadError&)
        {
            return;
        }
        CheckWritten(element);
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = []
    {
        NSLog::SetSink([](NSLog::ELevel, std::string_view, void*) {}, nullptr);
        return true;
    }();
    (void)quiet;
    if (size < 1 || size > (1u << 18)) return 0;
    const uint8_t choice = data[0];
    ++data;
    --size;
    switch (choice % 8)
    {
        case 0: FromXml<PPTX::Logic::TxBody>(data, size); break;
        case 1: FromXml<PPTX::Logic::UniFill>(data, size); break;
        case 2: FromXml<PPTX::Logic::EffectProperties>(data, size); break;
        case 3: FromXml<PPTX::Logic::Ln>(data, size); break;
        case 4: FromRecord<PPTX::Logic::TxBody>(data, size); break;
        case 5: FromRecord<PPTX::Logic::UniFill>(data, size); break;
        case 6: FromRecord<PPTX::Logic::EffectProperties>(data, size); break;
        default: FromRecord<PPTX::Logic::Ln>(data, size); break;
    }
    return 0;
}
