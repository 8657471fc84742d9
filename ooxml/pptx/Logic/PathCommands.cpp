#include "ooxml/pptx/Logic/PathCommands.h"

#include "ooxml/pptx/Logic/XmlRead.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/XmlWriter.h"

namespace PPTX::Logic
{
    using namespace std::string_view_literals;

    namespace
    {
        void ReadPointAttributes(XmlUtils::CXmlLiteReader& oReader, PathPoint& point)
        {
            XmlRead::ForEachAttributeUtf8(oReader,
                                          [&](std::string_view n, const char* v)
                                          {
                                              if (n == "x")
                                                  XmlRead::AssignValue(point.x, v);
                                              else if (n == "y")
                                                  XmlRead::AssignValue(point.y, v);
                                          });
        }

        void ReadPointNode(XmlUtils::CXmlNode& oNode, PathPoint& point)
        {
            point.x = oNode.GetAttribute(L"x");
            point.y = oNode.GetAttribute(L"y");
        }

        void WritePoint(NSBinPptxRW::CXmlTextWriter& oWriter, const PathPoint& point)
        {
            oWriter.StartNode(L"a:pt"sv);
            oWriter.WriteAttribute(L"x"sv, point.x);
            oWriter.WriteAttribute(L"y"sv, point.y);
            oWriter.EndAttributes();
            oWriter.EndNode(L"a:pt"sv);
        }
    }

    template<int N>
    void PointsCommand<N>::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        int index = 0;
        XmlRead::ForEachChildUtf8(oReader,
                                  [&](std::string_view name)
                                  {
                                      if (name != "a:pt") return;
                                      // A one-point command reads every point into its point; the
                                      // others number the points and ignore the extra ones.
                                      if (N == 1)
                                          ReadPointAttributes(oReader, points[0]);
                                      else if (index < N)
                                          ReadPointAttributes(oReader, points[index]);
                                      ++index;
                                  });
    }

    template<int N>
    void PointsCommand<N>::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        if (N == 1)
        {
            XmlUtils::CXmlNode oPoint;
            if (oNode.GetNode(L"a:pt", oPoint)) ReadPointNode(oPoint, points[0]);
            return;
        }
        XmlUtils::CXmlNodes oPoints;
        if (!oNode.GetNodes(L"a:pt", oPoints) || oPoints.GetCount() < N) return;
        for (int i = 0; i < N; ++i)
        {
            XmlUtils::CXmlNode oPoint = oPoints.GetAt(i);
            ReadPointNode(oPoint, points[i]);
        }
    }

    template<int N>
    void PointsCommand<N>::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(Name());
        oWriter.EndAttributes();
        for (const PathPoint& point : points)
            WritePoint(oWriter, point);
        oWriter.EndNode(Name());
    }

    template<int N>
    std::wstring PointsCommand<N>::GetGeometryText() const
    {
        const std::wstring_view local = XmlRead::LocalName(Name());
        // The cubic curve closes its points without a blank before "/>".
        const wchar_t* close = N == 3 ? L"/>" : L" />";
        std::wstring text = L"<";
        text += local;
        text += L'>';
        for (const PathPoint& point : points)
        {
            text += L"<pt";
            AppendXmlAttribute(text, L"x", point.x);
            AppendXmlAttribute(text, L"y", point.y);
            text += close;
        }
        text += L"</";
        text += local;
        text += L'>';
        return text;
    }

    template class PointsCommand<1>;
    template class PointsCommand<2>;
    template class PointsCommand<3>;

    void Close::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const { oWriter.WriteString(L"<a:close/>"sv); }

    void ArcTo::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        XmlRead::ForEachAttributeUtf8(oReader,
                                      [this](std::string_view n, const char* v)
                                      {
                                          if (n == "wR")
                                              XmlRead::AssignValue(wR, v);
                                          else if (n == "hR")
                                              XmlRead::AssignValue(hR, v);
                                          else if (n == "stAng")
                                              XmlRead::AssignValue(stAng, v);
                                          else if (n == "swAng")
                                              XmlRead::AssignValue(swAng, v);
                                      });
    }

    void ArcTo::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        wR = oNode.GetAttribute(L"wR");
        hR = oNode.GetAttribute(L"hR");
        stAng = oNode.GetAttribute(L"stAng");
        swAng = oNode.GetAttribute(L"swAng");
    }

    void ArcTo::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"a:arcTo"sv);
        oWriter.WriteAttribute(L"wR"sv, wR);
        oWriter.WriteAttribute(L"hR"sv, hR);
        oWriter.WriteAttribute(L"stAng"sv, stAng);
        oWriter.WriteAttribute(L"swAng"sv, swAng);
        oWriter.EndAttributes();
        oWriter.EndNode(L"a:arcTo"sv);
    }

    std::wstring ArcTo::GetGeometryText() const
    {
        std::wstring attributes;
        AppendXmlAttribute(attributes, L"wR", wR);
        AppendXmlAttribute(attributes, L"hR", hR);
        AppendXmlAttribute(attributes, L"stAng", stAng);
        AppendXmlAttribute(attributes, L"swAng", swAng);
        return XmlUtils::CreateEmptyNode(L"arcTo", attributes);
    }

    namespace
    {
        // The command of a local name, read from the reader or node; null
        // for a name that is none.
        template<class Source>
        PathBase* NewCommand(std::wstring_view local, Source& source)
        {
            if (local == L"moveTo") return new MoveTo(source);
            if (local == L"lnTo") return new LineTo(source);
            if (local == L"cubicBezTo") return new CubicBezTo(source);
            if (local == L"close") return new Close();
            if (local == L"arcTo") return new ArcTo(source);
            if (local == L"quadBezTo") return new QuadBezTo(source);
            return nullptr;
        }
        PathBase* NewCommand(std::string_view local, XmlUtils::CXmlLiteReader& source)
        {
            if (local == "lnTo") return new LineTo(source);
            if (local == "cubicBezTo") return new CubicBezTo(source);
            if (local == "moveTo") return new MoveTo(source);
            if (local == "close") return new Close();
            if (local == "arcTo") return new ArcTo(source);
            if (local == "quadBezTo") return new QuadBezTo(source);
            return nullptr;
        }
    }

    void UniPath2D::ReadStream(XmlUtils::CXmlLiteReader& oReader)
    {
        m_element.Reset(NewCommand(XmlRead::LocalName(std::string_view(oReader.GetNameChar())), oReader));
    }

    void UniPath2D::ReadNode(XmlUtils::CXmlNode& oNode)
    {
        const std::wstring name = oNode.GetName();
        m_element.Reset(NewCommand(XmlRead::LocalName(name), oNode));
    }

    void UniPath2D::ReadVariant(XmlUtils::CXmlNode& oNode)
    {
        for (const wchar_t* name : {L"a:moveTo", L"a:lnTo", L"a:cubicBezTo", L"a:close", L"a:arcTo", L"a:quadBezTo"})
        {
            XmlUtils::CXmlNode oChild;
            if (oNode.GetNode(name, oChild))
            {
                m_element.Reset(NewCommand(XmlRead::LocalName(name), oChild));
                return;
            }
        }
        m_element.Reset();
    }
}
