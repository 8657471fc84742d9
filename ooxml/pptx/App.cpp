#include "ooxml/pptx/App.h"

#include "ooxml/common/Templates.h"
#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/pptx/XmlTextWriter.h"
#include "platform/bedrock/Numbers.h"
#include "platform/bedrock/Xml.h"

namespace PPTX
{
    namespace
    {
        constexpr AppProperty Text(const wchar_t* name, int index, NSCommon::nullable_string App::*member)
        {
            return {name, index, member, nullptr, nullptr};
        }
        constexpr AppProperty Number(const wchar_t* name, int index, NSCommon::nullable_int App::*member)
        {
            return {name, index, nullptr, member, nullptr};
        }
        constexpr AppProperty Flag(const wchar_t* name, int index, NSCommon::nullable_bool App::*member)
        {
            return {name, index, nullptr, nullptr, member};
        }

        // The scalar properties in the order of the XML part (the lists stand
        // after ScaleCrop).
        const AppProperty kFields[] = {
            Text(L"Template", 0, &App::Template),
            Number(L"TotalTime", 5, &App::TotalTime),
            Number(L"Pages", 22, &App::Pages),
            Number(L"Words", 6, &App::Words),
            Number(L"Characters", 16, &App::Characters),
            Number(L"CharactersWithSpaces", 17, &App::CharactersWithSpaces),
            Text(L"Application", 1, &App::Application),
            Number(L"DocSecurity", 18, &App::DocSecurity),
            Text(L"PresentationFormat", 2, &App::PresentationFormat),
            Number(L"Lines", 20, &App::Lines),
            Number(L"Paragraphs", 7, &App::Paragraphs),
            Number(L"Slides", 8, &App::Slides),
            Number(L"Notes", 9, &App::Notes),
            Number(L"HiddenSlides", 10, &App::HiddenSlides),
            Number(L"MMClips", 11, &App::MMClips),
            Flag(L"ScaleCrop", 12, &App::ScaleCrop),
            Text(L"Manager", 21, &App::Manager),
            Text(L"Company", 3, &App::Company),
            Flag(L"LinksUpToDate", 13, &App::LinksUpToDate),
            Flag(L"SharedDoc", 14, &App::SharedDoc),
            Text(L"HyperlinkBase", 19, &App::HyperlinkBase),
            Flag(L"HyperlinksChanged", 15, &App::HyperlinksChanged),
            Text(L"AppVersion", 4, &App::AppVersion),
        };
        constexpr size_t kListsAfter = 15;  // HeadingPairs and TitlesOfParts follow ScaleCrop

        void WriteElement(NSBinPptxRW::CXmlTextWriter& oWriter, const wchar_t* name, const std::wstring& value)
        {
            oWriter.StartNode(name);
            oWriter.EndAttributes();
            oWriter.WriteStringXml(value);
            oWriter.EndNode(name);
        }

        template<class T>
        void WriteVector(NSBinPptxRW::CXmlTextWriter& oWriter, const wchar_t* name, const wchar_t* baseType,
                         const std::vector<T>& list)
        {
            oWriter.StartNode(name);
            oWriter.EndAttributes();
            oWriter.StartNode(L"vt:vector");
            oWriter.WriteAttributeInt(L"size", static_cast<int64_t>(list.size()));
            oWriter.WriteAttribute(L"baseType", baseType);
            oWriter.EndAttributes();
            oWriter.WriteElements(list);
            oWriter.EndNode(L"vt:vector");
            oWriter.EndNode(name);
        }

        template<class T>
        void ReadVector(XmlUtils::CXmlNode& oRoot, const wchar_t* name, const wchar_t* entry, std::vector<T>& list)
        {
            XmlUtils::CXmlNode oVector;
            XmlUtils::CXmlNodes oEntries;
            XmlUtils::CXmlNode oList = oRoot.ReadNode(name);
            if (!oList.IsValid() || !oList.GetNode(L"vt:vector", oVector) || !oVector.GetNodes(entry, oEntries)) return;
            const int count = oEntries.GetCount();
            for (int i = 0; i < count; ++i)
            {
                XmlUtils::CXmlNode oEntry = oEntries.GetAt(i);
                list.emplace_back();
                list.back().ReadNode(oEntry);
            }
        }

        // Reads attribute pairs until the block's end into the properties of
        // the indexes [first, last].
    }

    App::App(OOX::Document* pMainDocument, const OOX::CPartPath& oFilePath, FileMap& oReadParts)
        : WrapperFile(pMainDocument)
    {
        ReadPart(oFilePath, oReadParts);
    }

    std::span<const AppProperty> App::Properties() noexcept { return kFields; }

    OOX::PartTypeEntry App::PartType() const { return OOX::FileTypes::App; }

    void App::ReadPart(const OOX::CPartPath& oFilePath, FileMap&)
    {
        HeadingPairs.clear();
        TitlesOfParts.clear();
        XmlUtils::CXmlNode oRoot;
        if (!oRoot.FromXmlFile(oFilePath.GetPath())) return;
        for (const AppProperty& field : kFields)
        {
            const std::wstring text = oRoot.ReadNodeTextBase(field.name);
            if (field.text)
                this->*(field.text) = text;
            else if (field.number)
                (this->*(field.number)).SetFromString(text);
            else
                (this->*(field.flag)).SetFromString(text);
        }
        ReadVector(oRoot, L"HeadingPairs", L"vt:variant", HeadingPairs);
        ReadVector(oRoot, L"TitlesOfParts", L"vt:lpstr", TitlesOfParts);
        for (const AppProperty& field : kFields)
            if (field.number) (this->*(field.number)).ClampNonNegative();
    }

    void App::WriteXmlTo(NSBinPptxRW::CXmlTextWriter& oWriter) const
    {
        oWriter.StartNode(L"Properties");
        oWriter.WriteAttribute(L"xmlns", NSCommon::NamespaceOfPrefix(NamespaceTable, 35, L"xmlns"));
        oWriter.WriteAttribute(L"xmlns:vt", NSCommon::NamespaceOfPrefix(NamespaceTable, 35, L"vt"));
        oWriter.EndAttributes();
        for (size_t i = 0; i < std::size(kFields); ++i)
        {
            const AppProperty& field = kFields[i];
            if (field.text && (this->*(field.text)).IsSet())
                WriteElement(oWriter, field.name, *(this->*(field.text)));
            else if (field.number && (this->*(field.number)).IsSet())
                WriteElement(oWriter, field.name, NSNumbers::ToWString(*(this->*(field.number))));
            else if (field.flag && (this->*(field.flag)).IsSet())
                WriteElement(oWriter, field.name, *(this->*(field.flag)) ? L"1" : L"0");
            if (i == kListsAfter)
            {
                WriteVector(oWriter, L"HeadingPairs", L"variant", HeadingPairs);
                WriteVector(oWriter, L"TitlesOfParts", L"lpstr", TitlesOfParts);
            }
        }
        oWriter.EndNode(L"Properties");
    }

}
