#include "ooxml/pptx/Logic/Geometry.h"

#include <memory>

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    using namespace std::string_view_literals;

    namespace
    {
        // Appends one entry per child of the given name, read from the reader.
        template<class T>
        void ReadStreamList(XmlUtils::CXmlLiteReader& oReader, std::string_view childName, std::vector<T>& list)
        {
            XmlRead::ForEachChildUtf8(oReader,
                                      [&](std::string_view name)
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
                                  if (name == L"a:avLst") ReadStreamList(oReader, "a:gd", avLst);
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
        oWriter.StartNode(L"a:prstGeom"sv);
        oWriter.WriteAttribute(L"prst"sv, prst.get());
        oWriter.EndAttributes();
        WriteXmlList(oWriter, L"a:avLst"sv, avLst);
        oWriter.EndNode(L"a:prstGeom"sv);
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

    // ---- custom geometry ------------------------------------------------

    void CustGeom::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        if (oReader.IsEmptyNode()) return;
        XmlRead::ForEachChild(oReader,
                              [&](const std::wstring& childName)
                              {
                                  if (childName == L"a:avLst")
                                      ReadStreamList(oReader, "a:gd", avLst);
                                  else if (childName == L"a:gdLst")
                                      ReadStreamList(oReader, "a:gd", gdLst);
                                  else if (childName == L"a:rect")
                                      rect.AssignFromStream(oReader);
                                  else if (childName == L"a:pathLst")
                                      ReadStreamList(oReader, "a:path", pathLst);
                                  else if (childName == L"a:cxnLst")
                                      ReadStreamList(oReader, "a:cxn", cxnLst);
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
        oWriter.WriteString(L"<a:custGeom>"sv);
        WriteXmlList(oWriter, L"a:avLst"sv, avLst);
        WriteXmlList(oWriter, L"a:gdLst"sv, gdLst);
        WriteXmlList(oWriter, L"a:ahLst"sv, ahLst);
        WriteXmlList(oWriter, L"a:cxnLst"sv, cxnLst);
        if (rect.IsSet())
            rect->WriteXmlTo(oWriter);
        else
            oWriter.WriteString(L"<a:rect l=\"0\" t=\"0\" r=\"r\" b=\"b\"/>"sv);
        WriteXmlList(oWriter, L"a:pathLst"sv, pathLst);
        oWriter.WriteString(L"</a:custGeom>"sv);
    }

    std::wstring CustGeom::ToXmlText() const
    {
        std::wstring content;
        AppendXmlChildList(content, L"a:avLst", avLst);
        AppendXmlChildList(content, L"a:gdLst", gdLst);
        AppendXmlChildList(content, L"a:ahLst", ahLst);
        AppendXmlChildList(content, L"a:cxnLst", cxnLst);
        AppendXmlTextIfSet(content, rect);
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
        // Reads attribute pairs (index, counted string) into the texts by
        // index until the block's end; other indexes carry no value.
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

}
