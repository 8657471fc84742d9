// Editor-binary records of the presentation model: the first byte picks the
// element (geometry, colour, transform, 3-D scene and shape, colour map and
// override, path, document properties), the rest is its record. A damaged
// record may only raise the reader's error; whatever is read must write its
// XML and its record again, and that record must read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "editor_binary/BinaryFileWriter.h"
#include "editor_binary/BinaryStreamReader.h"
#include "editor_binary/PresentationBinary.h"
#include "ooxml/pptx/App.h"
#include "ooxml/pptx/Core.h"
#include "ooxml/pptx/Logic/ClrMap.h"
#include "ooxml/pptx/Logic/Colors.h"
#include "ooxml/pptx/Logic/Geometry.h"
#include "ooxml/pptx/Logic/Path2D.h"
#include "ooxml/pptx/Logic/Scene3d.h"
#include "ooxml/pptx/Logic/Sp3d.h"
#include "ooxml/pptx/Logic/Xfrm.h"
#include "ooxml/pptx/XmlTextWriter.h"

namespace
{
    // An element inside its owner's record: the type byte comes first.
    template<class T>
    void Element(const uint8_t* data, size_t size)
    {
        T element;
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
        NSBinPptxRW::CXmlTextWriter xml;
        element.WriteXmlTo(xml);
        (void)element.ToXmlText();

        // What was read writes a record that reads back.
        NSBinPptxRW::CBinaryFileWriter writer;
        writer.WriteRecordElement(0, element);
        if (writer.Failed()) std::abort();
        T again;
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

    // A document-properties part: the record is the whole input.
    template<class T>
    void Part(const uint8_t* data, size_t size)
    {
        T part;
        try
        {
            NSBinPptxRW::CBinaryStreamReader reader;
            reader.AttachBuffer(data, 0, static_cast<int32_t>(size));
            NSBinPptxRW::ReadEditorBinary(part, reader);
        }
        catch (const NSBinPptxRW::CBinaryReadError&)
        {
            return;
        }
        NSBinPptxRW::CXmlTextWriter xml;
        part.WriteXmlTo(xml);
        NSBinPptxRW::CBinaryFileWriter writer;
        NSBinPptxRW::WriteEditorBinary(part, writer);
        T again;
        NSBinPptxRW::CBinaryStreamReader reader;
        reader.AttachBuffer(writer.GetBuffer(), 0, static_cast<int32_t>(writer.GetPosition()));
        try
        {
            NSBinPptxRW::ReadEditorBinary(again, reader);
        }
        catch (const NSBinPptxRW::CBinaryReadError&)
        {
            std::abort();
        }
    }
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1 || size > (1u << 20)) return 0;
    const uint8_t choice = data[0];
    ++data;
    --size;
    switch (choice % 11)
    {
        case 0: Element<PPTX::Logic::Geometry>(data, size); break;
        case 1: Element<PPTX::Logic::UniColor>(data, size); break;
        case 2: Element<PPTX::Logic::Xfrm>(data, size); break;
        case 3: Element<PPTX::Logic::Scene3d>(data, size); break;
        case 4: Element<PPTX::Logic::Sp3d>(data, size); break;
        case 5: Element<PPTX::Logic::ClrMap>(data, size); break;
        case 6: Element<PPTX::Logic::ClrMapOvr>(data, size); break;
        case 7: Element<PPTX::Logic::Path2D>(data, size); break;
        case 8: Element<PPTX::Logic::Camera>(data, size); break;
        case 9: Part<PPTX::App>(data, size); break;
        default: Part<PPTX::Core>(data, size); break;
    }
    return 0;
}
