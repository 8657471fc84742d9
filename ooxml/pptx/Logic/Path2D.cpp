#include "ooxml/pptx/Logic/Path2D.h"

#include "editor_binary/BinaryFileWriter.h"
#include "ooxml/pptx/Logic/BinaryRecords.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    void Path2D::SetAttribute(const std::wstring& name, const std::wstring& value)
    {
        if (name == L"extrusionOk")
            extrusionOk.SetFromString(value);
        else if (name == L"fill")
            fill.SetFromString(value);
        else if (name == L"h")
            h.SetFromString(value);
        else if (name == L"stroke")
            stroke.SetFromString(value);
        else if (name == L"w")
            w.SetFromString(value);
    }

    void Path2D::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttribute(oReader,
                                  [this](const std::wstring& n, const std::wstring& v) { SetAttribute(n, v); });
        Paths.clear();
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring&)
                              {
                                  Paths.emplace_back();
                                  Paths.back().ReadStream(oReader);
                              });
        LinkParents();
    }

    void Path2D::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        for (const wchar_t* name : {L"extrusionOk", L"fill", L"h", L"stroke", L"w"})
            if (oNode.GetAttributeIfExist(name, value)) SetAttribute(name, value);
        Paths.clear();
        XmlUtils::CXmlNodes oChildren;
        if (oNode.GetNodes(L"*", oChildren))
        {
            const int count = oChildren.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
                Paths.emplace_back();
                Paths.back().ReadNode(oChild);
            }
        }
        LinkParents();
    }

    void Path2D::LinkParents()
    {
        for (UniPath2D& path : Paths)
            path.SetParent(this);
    }

    void Path2D::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:path");
        oWriter.WriteNullableAttributeInt(L"w", w);
        oWriter.WriteNullableAttributeInt(L"h", h);
        oWriter.WriteNullableAttributeLimit(L"fill", fill);
        oWriter.WriteNullableAttributeBool(L"stroke", stroke);
        oWriter.WriteNullableAttributeBool(L"extrusionOk", extrusionOk);
        oWriter.EndAttributes();
        for (const UniPath2D& path : Paths)
            path.WriteXmlTo(oWriter);
        oWriter.EndNode(L"a:path");
    }

    std::wstring Path2D::TextAttributes() const
    {
        std::wstring text;
        AppendXmlAttributeIntIfSet(text, L"w", w);
        AppendXmlAttributeIntIfSet(text, L"h", h);
        AppendXmlAttributeLimitIfSet(text, L"fill", fill);
        AppendXmlAttributeBoolIfSet(text, L"stroke", stroke);
        AppendXmlAttributeBoolIfSet(text, L"extrusionOk", extrusionOk);
        return text;
    }

    std::wstring Path2D::ToXmlText() const
    {
        std::wstring content;
        for (const UniPath2D& path : Paths)
            content += path.ToXmlText();
        return XmlUtils::CreateNodeIfValue(L"a:path", TextAttributes(), content);
    }

    std::wstring Path2D::GetGeometryText() const
    {
        std::wstring content;
        for (const UniPath2D& path : Paths)
            content += path.GetGeometryText();
        return XmlUtils::CreateNodeWithAttributes(L"path", TextAttributes(), content);
    }

    void Path2D::WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const
    {
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteNullableBooleanItem(0, extrusionOk);
        oWriter.WriteLimitIfSet(1, fill);
        oWriter.WriteNullableInt32Item(2, h);
        oWriter.WriteNullableBooleanItem(3, stroke);
        oWriter.WriteNullableInt32Item(4, w);
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.WriteRecordArray(0, 1, Paths);
    }

    void Path2D::ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        oReader.Skip(1);
        for (uint8_t type = oReader.ReadAttributeType(); type != Binary::kAttributesEnd;
             type = oReader.ReadAttributeType())
        {
            switch (type)
            {
                case 0: extrusionOk = oReader.ReadBool(); break;
                case 1: fill.SetFromByteCode(oReader.ReadUInt8()); break;
                case 2: h = oReader.ReadInt32(); break;
                case 3: stroke = oReader.ReadBool(); break;
                case 4: w = oReader.ReadInt32(); break;
                default: break;
            }
        }
        Binary::RequireInside(oReader.GetPosition(), end);
        while (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type == 0)
                ReadCommands(oReader, end);
            else
            {
                Binary::CheckChildRecord(oReader, end);
                oReader.SkipCountedBlock();
            }
        }
        oReader.SeekTo(end);
    }

    void Path2D::ReadCommands(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd)
    {
        // Each entry is at least its item record's header.
        const Binary::ArrayHeader list = Binary::ReadArrayHeader(oReader, parentEnd, 5);
        for (uint32_t i = 0; i < list.count; ++i)
        {
            Binary::RequireEntry(oReader, list.end);
            oReader.Skip(1);  // the item record's type
            const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
            Binary::RequireInside(itemEnd, list.end);
            Paths.emplace_back();
            // An item with an empty body holds no command.
            if (oReader.GetPosition() < itemEnd)
            {
                const uint8_t command = oReader.ReadUInt8();
                const int64_t commandEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(commandEnd, itemEnd);
                PathBase* pCommand = nullptr;
                if (command == 3)
                    pCommand = new Close();
                else if (command == 1 || command == 2 || (command >= 4 && command <= 6))
                {
                    oReader.Skip(1);
                    std::wstring texts[6];
                    for (uint8_t index = oReader.ReadAttributeType(); index != Binary::kAttributesEnd;
                         index = oReader.ReadAttributeType())
                    {
                        std::wstring text = oReader.ReadCountedString();
                        if (index <= 5) texts[index] = std::move(text);
                    }
                    Binary::RequireInside(oReader.GetPosition(), commandEnd);
                    switch (command)
                    {
                        case 1:
                        case 2:
                        {
                            PointsCommand<1>* p = command == 1 ? static_cast<PointsCommand<1>*>(new MoveTo())
                                                               : static_cast<PointsCommand<1>*>(new LineTo());
                            p->points[0] = {texts[0], texts[1]};
                            pCommand = p;
                            break;
                        }
                        case 4:
                        {
                            CubicBezTo* p = new CubicBezTo();
                            for (int k = 0; k < 3; ++k)
                                p->points[k] = {texts[2 * k], texts[2 * k + 1]};
                            pCommand = p;
                            break;
                        }
                        case 5:
                        {
                            ArcTo* p = new ArcTo();
                            p->wR = texts[0];
                            p->hR = texts[1];
                            p->stAng = texts[2];
                            p->swAng = texts[3];
                            pCommand = p;
                            break;
                        }
                        default:
                        {
                            QuadBezTo* p = new QuadBezTo();
                            for (int k = 0; k < 2; ++k)
                                p->points[k] = {texts[2 * k], texts[2 * k + 1]};
                            pCommand = p;
                            break;
                        }
                    }
                }
                Paths.back().m_element.Reset(pCommand);
                oReader.SeekTo(commandEnd);
            }
            oReader.SeekTo(itemEnd);
        }
        oReader.SeekTo(list.end);
    }
}
