#include "ooxml/pptx/Logic/Geometry.h"

#include <memory>

#include "editor_binary/BinaryFileWriter.h"
#include "ooxml/pptx/Logic/BinaryRecords.h"
#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    namespace
    {
        // Appends one entry per child of the given name, read from the reader.
        template<class T>
        void ReadStreamList(XmlUtils::CXmlLiteReader& oReader, std::wstring_view childName, std::vector<T>& list)
        {
            XmlRead::ForEachChild(oReader,
                                  [&](const std::wstring& name)
                                  {
                                      if (name != childName) return;
                                      list.emplace_back();
                                      list.back().ReadStream(oReader);
                                  });
        }

        // Appends one entry per child of the given name of the list element.
        template<class T>
        void ReadNodeList(XmlUtils::CXmlNode& oParent, const wchar_t* listName, const wchar_t* childName,
                          std::vector<T>& list)
        {
            XmlUtils::CXmlNode oList = oParent.ReadNode(listName);
            XmlUtils::CXmlNodes oChildren;
            if (!oList.IsValid() || !oList.GetNodes(childName, oChildren)) return;
            const int count = oChildren.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode oChild = oChildren.GetAt(i);
                list.emplace_back();
                list.back().ReadNode(oChild);
            }
        }

        template<class List>
        void WriteXmlList(NSBinPptxRW::CXmlTextWriter& oWriter, std::wstring_view name, const List& list)
        {
            if (list.empty())
            {
                oWriter.StartNode(name);
                oWriter.WriteString(L"/>");
                return;
            }
            oWriter.StartNode(name);
            oWriter.EndAttributes();
            oWriter.WriteElements(list);
            oWriter.EndNode(name);
        }

        template<class List>
        void AppendGeometryList(std::wstring& text, std::wstring_view name, const List& list)
        {
            text += L'<';
            text += name;
            text += L'>';
            for (const auto& entry : list)
                text += entry.GetGeometryText();
            text += L"</";
            text += name;
            text += L'>';
        }
    }

    // ---- preset geometry ------------------------------------------------

    void PrstGeom::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
        {
            do
            {
                if (oReader.GetName() == L"prst")
                {
                    prst.SetFromString(oReader.GetText());
                    break;
                }
            } while (oReader.MoveToNextAttribute());
            oReader.MoveToElement();
        }
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& name)
                              {
                                  if (name == L"a:avLst") ReadStreamList(oReader, L"a:gd", avLst);
                              });
        LinkParents();
    }

    void PrstGeom::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        std::wstring value;
        if (oNode.GetAttributeIfExist(L"prst", value)) prst.SetFromString(value);
        ReadNodeList(oNode, L"a:avLst", L"a:gd", avLst);
        LinkParents();
    }

    void PrstGeom::LinkParents()
    {
        for (Gd& gd : avLst)
            gd.SetParent(this);
    }

    void PrstGeom::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:prstGeom");
        oWriter.WriteAttribute(L"prst", prst.get());
        oWriter.EndAttributes();
        WriteXmlList(oWriter, L"a:avLst", avLst);
        oWriter.EndNode(L"a:prstGeom");
    }

    std::wstring PrstGeom::ToXmlText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"prst", prst.get());
        std::wstring content = L"<a:avLst>";
        for (const Gd& gd : avLst)
            content += gd.ToXmlText();
        content += L"</a:avLst>";
        return XmlUtils::CreateNodeIfValue(L"a:prstGeom", attributes, content);
    }

    std::wstring PrstGeom::GetGeometryText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"prst", prst.get());
        std::wstring content;
        for (const Gd& gd : avLst)
            content += gd.GetGeometryText();
        return XmlUtils::CreateNodeWithAttributes(L"prstGeom", attributes, content);
    }

    void PrstGeom::WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const
    {
        oWriter.BeginRecord(1);
        oWriter.WriteUInt8(Binary::kAttributesStart);
        oWriter.WriteStringItem(0, prst.get());
        oWriter.WriteUInt8(Binary::kAttributesEnd);
        oWriter.WriteRecordArray(0, 1, avLst);
        oWriter.EndRecord();
    }

    // ---- custom geometry ------------------------------------------------

    void CustGeom::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& childName)
                              {
                                  if (childName == L"a:avLst")
                                      ReadStreamList(oReader, L"a:gd", avLst);
                                  else if (childName == L"a:gdLst")
                                      ReadStreamList(oReader, L"a:gd", gdLst);
                                  else if (childName == L"a:rect")
                                      rect.AssignFromStream(oReader);
                                  else if (childName == L"a:pathLst")
                                      ReadStreamList(oReader, L"a:path", pathLst);
                                  else if (childName == L"a:cxnLst")
                                      ReadStreamList(oReader, L"a:cxn", cxnLst);
                                  else if (childName == L"a:ahLst")
                                      XmlRead::ForEachChild(oReader,
                                                            [&](const std::wstring& name)
                                                            {
                                                                if (name != L"a:ahPolar" && name != L"a:ahXY") return;
                                                                ahLst.emplace_back();
                                                                ahLst.back().ReadStream(oReader);
                                                            });
                              });
        LinkParents();
    }

    void CustGeom::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        ReadNodeList(oNode, L"a:avLst", L"a:gd", avLst);
        ReadNodeList(oNode, L"a:gdLst", L"a:gd", gdLst);
        ReadNodeList(oNode, L"a:ahLst", L"a:ahPolar", ahLst);
        ReadNodeList(oNode, L"a:ahLst", L"a:ahXY", ahLst);
        ReadNodeList(oNode, L"a:cxnLst", L"a:cxn", cxnLst);
        ReadNodeList(oNode, L"a:pathLst", L"a:path", pathLst);
        XmlUtils::CXmlNode oRect = oNode.ReadNodeNoNS(L"rect");
        rect.AssignFromNode(oRect);
        LinkParents();
    }

    void CustGeom::LinkParents()
    {
        for (Gd& gd : avLst)
            gd.SetParent(this);
        for (Gd& gd : gdLst)
            gd.SetParent(this);
        for (AhBase& ah : ahLst)
            ah.SetParent(this);
        for (Cxn& cxn : cxnLst)
            cxn.SetParent(this);
        for (Path2D& path : pathLst)
            path.SetParent(this);
        if (rect.IsSet()) rect->SetParent(this);
    }

    void CustGeom::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.WriteString(L"<a:custGeom>");
        WriteXmlList(oWriter, L"a:avLst", avLst);
        WriteXmlList(oWriter, L"a:gdLst", gdLst);
        WriteXmlList(oWriter, L"a:ahLst", ahLst);
        WriteXmlList(oWriter, L"a:cxnLst", cxnLst);
        if (rect.IsSet())
            rect->WriteXmlTo(oWriter);
        else
            oWriter.WriteString(L"<a:rect l=\"0\" t=\"0\" r=\"r\" b=\"b\"/>");
        WriteXmlList(oWriter, L"a:pathLst", pathLst);
        oWriter.WriteString(L"</a:custGeom>");
    }

    std::wstring CustGeom::ToXmlText() const
    {
        std::wstring content;
        AppendXmlChildList(content, L"a:avLst", avLst);
        AppendXmlChildList(content, L"a:gdLst", gdLst);
        AppendXmlChildList(content, L"a:ahLst", ahLst);
        AppendXmlChildList(content, L"a:cxnLst", cxnLst);
        AppendXmlChildIfSet(content, rect);
        AppendXmlChildList(content, L"a:pathLst", pathLst);
        return XmlUtils::CreateNodeWithText(L"a:custGeom", content);
    }

    std::wstring CustGeom::GetConnectionSiteText(const Cxn& site)
    {
        std::wstring text = L"<cxn";
        AppendXmlAttribute(text, L"ang", site.ang);
        text += L"><pos";
        AppendXmlAttribute(text, L"x", site.x);
        AppendXmlAttribute(text, L"y", site.y);
        text += L"/></cxn>";
        return text;
    }

    std::wstring CustGeom::GetGeometryText() const
    {
        std::wstring content;
        AppendGeometryList(content, L"avLst", avLst);
        AppendGeometryList(content, L"gdLst", gdLst);
        AppendGeometryList(content, L"ahLst", ahLst);
        content += L"<cxnLst>";
        for (const Cxn& site : cxnLst)
            content += GetConnectionSiteText(site);
        content += L"</cxnLst>";
        AppendGeometryList(content, L"pathLst", pathLst);
        if (rect.IsSet()) content += rect->GetGeometryText();
        return XmlUtils::CreateNodeWithValue(L"ooxml-shape", content);
    }

    void CustGeom::WriteEditorBinary(NSBinPptxRW::CBinaryFileWriter& oWriter) const
    {
        oWriter.BeginRecord(2);
        oWriter.WriteRecordArray(0, 1, avLst);
        oWriter.WriteRecordArray(1, 1, gdLst);
        oWriter.WriteRecordArray(2, 1, ahLst);
        oWriter.WriteRecordArray(3, 1, cxnLst);
        oWriter.WriteRecordArray(4, 1, pathLst);
        if (rect.IsSet()) oWriter.WriteRecordElement(5, *rect);
        oWriter.EndRecord();
    }

    // ---- the holder -----------------------------------------------------

    namespace
    {
        template<class Source>
        WrapperWritingElement* NewGeometry(std::wstring_view local, Source& source)
        {
            if (local == L"prstGeom") return new PrstGeom(source);
            if (local == L"custGeom") return new CustGeom(source);
            return nullptr;
        }

        // A guide list: per entry its type byte, then the guide's record.
        void ReadGuideArray(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<Gd>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 7);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                list.emplace_back();
                list.back().ReadEditorBinary(oReader);
                Binary::RequireInside(oReader.GetPosition(), array.end);
            }
            oReader.SeekTo(array.end);
        }

        // Reads attribute pairs (index, counted string) into the texts by
        // index until the block's end; other indexes carry no value.
        template<size_t N>
        void ReadStringAttributes(NSBinPptxRW::CBinaryStreamReader& oReader, std::wstring* texts[N], bool* seen)
        {
            for (uint8_t index = oReader.ReadAttributeType(); index != Binary::kAttributesEnd;
                 index = oReader.ReadAttributeType())
            {
                if (index >= N) continue;
                *texts[index] = oReader.ReadCountedString();
                if (seen) seen[index] = true;
            }
        }

        void ReadHandleArray(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<AhBase>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(itemEnd, array.end);
                list.emplace_back();
                // A holder that held nothing was written as an empty item.
                if (oReader.GetPosition() < itemEnd)
                {
                    const uint8_t handleType = oReader.ReadUInt8();
                    const int64_t handleEnd = Binary::ReadRecordEnd(oReader);
                    Binary::RequireInside(handleEnd, itemEnd);
                    oReader.Skip(1);
                    Ah* pHandle = handleType == 1 ? static_cast<Ah*>(new AhPolar()) : static_cast<Ah*>(new AhXY());
                    list.back().m_element.Reset(pHandle);
                    std::wstring* texts[8] = {&pHandle->x, &pHandle->y};
                    std::wstring values[6];
                    bool seen[8] = {};
                    for (int k = 0; k < 6; ++k)
                        texts[2 + k] = &values[k];
                    ReadStringAttributes<8>(oReader, texts, seen);
                    for (int k = 0; k < 6; ++k)
                        if (seen[2 + k]) pHandle->values[k] = values[k];
                    Binary::RequireInside(oReader.GetPosition(), handleEnd);
                }
                oReader.SeekTo(itemEnd);
            }
            oReader.SeekTo(array.end);
        }

        void ReadConnectionArray(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<Cxn>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                const int64_t itemEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(itemEnd, array.end);
                oReader.Skip(1);
                list.emplace_back();
                Cxn& site = list.back();
                std::wstring* texts[3] = {&site.x, &site.y, &site.ang};
                ReadStringAttributes<3>(oReader, texts, nullptr);
                Binary::RequireInside(oReader.GetPosition(), itemEnd);
                oReader.SeekTo(itemEnd);
            }
            oReader.SeekTo(array.end);
        }

        void ReadPathArray(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd, std::vector<Path2D>& list)
        {
            const Binary::ArrayHeader array = Binary::ReadArrayHeader(oReader, parentEnd, 5);
            for (uint32_t i = 0; i < array.count; ++i)
            {
                Binary::RequireEntry(oReader, array.end);
                oReader.Skip(1);
                Binary::CheckChildRecord(oReader, array.end);
                list.emplace_back();
                list.back().ReadEditorBinary(oReader);
            }
            oReader.SeekTo(array.end);
        }

        void ReadTextRect(NSBinPptxRW::CBinaryStreamReader& oReader, int64_t parentEnd, NSCommon::nullable<Rect>& rect)
        {
            const int64_t end = Binary::ReadRecordEnd(oReader);
            Binary::RequireInside(end, parentEnd);
            oReader.Skip(1);
            Rect* pRect = new Rect();
            rect.AttachElement(pRect);
            pRect->m_name = L"a:rect";
            std::wstring texts[4] = {L"l", L"t", L"r", L"b"};
            std::wstring* targets[4] = {&texts[0], &texts[1], &texts[2], &texts[3]};
            ReadStringAttributes<4>(oReader, targets, nullptr);
            pRect->l = texts[0];
            pRect->t = texts[1];
            pRect->r = texts[2];
            pRect->b = texts[3];
            Binary::RequireInside(oReader.GetPosition(), end);
            oReader.SeekTo(end);
        }
    }

    void Geometry::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        const std::wstring name = oReader.GetName();
        m_element.Reset(NewGeometry(XmlRead::LocalName(name), oReader));
    }

    void Geometry::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        m_element.Reset(NewGeometry(XmlRead::LocalName(name), oNode));
    }

    void Geometry::ReadVariant(XmlUtils::CXmlNode& oNode)
    {
        XmlUtils::CXmlNode oChild;
        if (oNode.GetNode(L"a:prstGeom", oChild))
            m_element.Reset(new PrstGeom(oChild));
        else if (oNode.GetNode(L"a:custGeom", oChild))
            m_element.Reset(new CustGeom(oChild));
        else
            m_element.Reset();
    }

    std::wstring Geometry::GetGeometryText() const
    {
        if (const auto* p = dynamic_cast<const PrstGeom*>(m_element.GetPointer())) return p->GetGeometryText();
        if (const auto* p = dynamic_cast<const CustGeom*>(m_element.GetPointer())) return p->GetGeometryText();
        return std::wstring();
    }

    void Geometry::ReadEditorBinary(NSBinPptxRW::CBinaryStreamReader& oReader)
    {
        const int64_t end = Binary::ReadRecordEnd(oReader);
        if (oReader.GetPosition() < end)
        {
            const uint8_t type = oReader.ReadUInt8();
            if (type == 1 || type == 2)
            {
                const int64_t innerEnd = Binary::ReadRecordEnd(oReader);
                Binary::RequireInside(innerEnd, end);
                if (type == 1)
                {
                    oReader.Skip(1);
                    std::unique_ptr<PrstGeom> pGeom(new PrstGeom());
                    uint8_t index = oReader.ReadAttributeType();
                    while (index == 0)
                    {
                        pGeom->prst.SetFromString(oReader.ReadCountedString());
                        index = oReader.ReadAttributeType();
                    }
                    Binary::RequireInside(oReader.GetPosition(), innerEnd);
                    while (oReader.GetPosition() < innerEnd)
                    {
                        const uint8_t child = oReader.ReadUInt8();
                        if (child == 0)
                            ReadGuideArray(oReader, innerEnd, pGeom->avLst);
                        else
                        {
                            Binary::CheckChildRecord(oReader, innerEnd);
                            oReader.SkipCountedBlock();
                        }
                    }
                    m_element.Reset(pGeom.release());
                }
                else
                {
                    std::unique_ptr<CustGeom> pGeom(new CustGeom());
                    while (oReader.GetPosition() < innerEnd)
                    {
                        const uint8_t child = oReader.ReadUInt8();
                        switch (child)
                        {
                            case 0: ReadGuideArray(oReader, innerEnd, pGeom->avLst); break;
                            case 1: ReadGuideArray(oReader, innerEnd, pGeom->gdLst); break;
                            case 2: ReadHandleArray(oReader, innerEnd, pGeom->ahLst); break;
                            case 3: ReadConnectionArray(oReader, innerEnd, pGeom->cxnLst); break;
                            case 4: ReadPathArray(oReader, innerEnd, pGeom->pathLst); break;
                            case 5: ReadTextRect(oReader, innerEnd, pGeom->rect); break;
                            default:
                                Binary::CheckChildRecord(oReader, innerEnd);
                                oReader.SkipCountedBlock();
                                break;
                        }
                    }
                    m_element.Reset(pGeom.release());
                }
                oReader.SeekTo(innerEnd);
            }
        }
        oReader.SeekTo(end);
    }
}
