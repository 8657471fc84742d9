#include "ooxml/package/ContentTypes.h"

#include <algorithm>

#include "ooxml/common/Templates.h"
#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/FileTypes.h"
#include "ooxml/package/PackagePath.h"
#include "platform/bedrock/File.h"
#include "platform/bedrock/StringExt.h"
#include "platform/bedrock/Xml.h"

namespace OOX
{
    namespace ContentTypes
    {
        namespace
        {
            struct ExtensionRow
            {
                std::wstring_view extension;
                std::wstring_view contentType;
            };
            // Sorted by extension for the binary search below.
            constexpr ExtensionRow kExtensions[] = {
                {L"avi", L"video/avi"},
                {L"bin", L"application/vnd.openxmlformats-officedocument.oleObject"},
                {L"bmp", L"image/bmp"},
                {L"doc", L"application/msword"},
                {L"docm", L"application/vnd.ms-word.document.macroEnabled.12"},
                {L"docx", L"application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
                {L"emf", L"image/x-emf"},
                {L"emz", L"image/x-emz"},
                {L"flv", L"video/x-flv"},
                {L"gif", L"image/gif"},
                {L"jfif", L"image/jpeg"},
                {L"jpe", L"image/jpeg"},
                {L"jpeg", L"image/jpeg"},
                {L"jpg", L"image/jpeg"},
                {L"m4a", L"audio/unknown"},
                {L"m4v", L"video/unknown"},
                {L"mkv", L"video/unknown"},
                {L"mov", L"video/unknown"},
                {L"mp3", L"audio/mpeg"},
                {L"mp4", L"video/unknown"},
                {L"png", L"image/png"},
                {L"ppt", L"application/vnd.ms-powerpoint"},
                {L"pptm", L"application/vnd.ms-powerpoint.presentation.macroEnabled.12"},
                {L"pptx", L"application/vnd.openxmlformats-officedocument.presentationml.presentation"},
                {L"rels", L"application/vnd.openxmlformats-package.relationships+xml"},
                {L"sldm", L"application/vnd.ms-powerpoint.slide.macroEnabled.12"},
                {L"sldx", L"application/vnd.openxmlformats-officedocument.presentationml.slide"},
                {L"svg", L"image/svg+xml"},
                {L"svm", L"image/svm"},
                {L"tif", L"image/tiff"},
                {L"tiff", L"image/tiff"},
                {L"vml", L"application/vnd.openxmlformats-officedocument.vmlDrawing"},
                {L"vsd", L"application/vnd.visio"},
                {L"vsdx", L"application/vnd.ms-visio.drawing"},
                {L"wav", L"audio/wav"},
                {L"wdp", L"image/vnd.ms-photo"},
                {L"webm", L"video/webm"},
                {L"wma", L"audio/x-wma"},
                {L"wmf", L"image/x-wmf"},
                {L"wmv", L"video/x-wmv"},
                {L"xls", L"application/vnd.ms-excel"},
                {L"xlsb", L"application/vnd.ms-excel.sheet.binary.macroEnabled.12"},
                {L"xlsm", L"application/vnd.ms-excel.sheet.macroEnabled.12"},
                {L"xlsx", L"application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
                {L"xml", L"application/xml"},
            };

            constexpr bool SortedByExtension()
            {
                for (size_t i = 1; i < std::size(kExtensions); ++i)
                    if (!(kExtensions[i - 1].extension < kExtensions[i].extension)) return false;
                return true;
            }
            static_assert(SortedByExtension(), "extension table must be sorted");
            static_assert(std::size(kExtensions) == 45, "extension table has 45 rows");

            void AppendAttribute(std::wstring& sXml, std::wstring_view name, std::wstring_view value)
            {
                sXml += L' ';
                sXml += name;
                sXml += L"=\"";
                NSCommon::AppendEscapedXmlChars(sXml, value);
                sXml += L'"';
            }

            // Reads the attributes of the element the reader stands on; the
            // callback gets (name, value). Then skips the element's content.
            template<class F>
            void ReadAttributes(XmlUtils::CXmlLiteReader& oReader, F&& onAttribute)
            {
                if (oReader.GetAttributesCount() > 0 && oReader.MoveToFirstAttribute())
                {
                    do
                    {
                        const std::wstring& sName = oReader.GetName();
                        if (sName.empty()) break;
                        if (!onAttribute(sName, oReader.GetText())) break;
                    } while (oReader.MoveToNextAttribute());
                    oReader.MoveToElement();
                }
                if (!oReader.IsEmptyNode()) oReader.ReadTillEnd();
            }

            std::wstring WithoutLeadingSeparator(std::wstring text)
            {
                size_t n = 0;
                while (n < text.size() && (text[n] == L'/' || text[n] == L'\\'))
                    ++n;
                text.erase(0, n);
                return text;
            }
        }

        std::wstring_view ContentTypeOfExtension(std::wstring_view extension) noexcept
        {
            const auto it =
                std::lower_bound(std::begin(kExtensions), std::end(kExtensions), extension,
                                 [](const ExtensionRow& row, std::wstring_view e) { return row.extension < e; });
            if (it == std::end(kExtensions) || it->extension != extension) return {};
            return it->contentType;
        }

        void CDefault::ReadStream(XmlUtils::CXmlLiteReader& oReader)
        {
            ReadAttributes(oReader,
                           [this](const std::wstring& sName, const std::wstring& sValue)
                           {
                               if (sName != L"Extension") return true;
                               m_sExtension = sValue;
                               return false;
                           });
        }

        void CDefault::ReadNode(XmlUtils::CXmlNode& oNode) { m_sExtension = oNode.GetAttribute(L"Extension"); }

        std::wstring CDefault::ToXmlText() const
        {
            const std::wstring_view sContentType = ContentTypeOfExtension(m_sExtension);
            if (sContentType.empty()) return std::wstring();
            std::wstring sXml = L"<Default ";
            AppendAttribute(sXml, L"Extension", m_sExtension);
            AppendAttribute(sXml, L"ContentType", sContentType);
            sXml += L"/>";
            return sXml;
        }

        void COverride::ReadStream(XmlUtils::CXmlLiteReader& oReader)
        {
            ReadAttributes(oReader,
                           [this](const std::wstring& sName, const std::wstring& sValue)
                           {
                               if (sName == L"PartName")
                                   m_oPartName = WithoutLeadingSeparator(sValue);
                               else if (sName == L"ContentType")
                                   m_sContentType = sValue;
                               return true;
                           });
        }

        void COverride::ReadNode(XmlUtils::CXmlNode& oNode)
        {
            m_oPartName = WithoutLeadingSeparator(oNode.GetAttribute(L"PartName"));
            m_sContentType = oNode.GetAttribute(L"ContentType");
        }

        std::wstring COverride::ToXmlText() const
        {
            if (m_sContentType.empty()) return std::wstring();
            std::wstring sName = WithoutLeadingSeparator(m_oPartName.m_strFilename);
            std::replace(sName.begin(), sName.end(), L'\\', L'/');
            std::wstring sXml = L"<Override ";
            AppendAttribute(sXml, L"PartName", L"/" + sName);
            AppendAttribute(sXml, L"ContentType", m_sContentType);
            sXml += L"/>";
            return sXml;
        }
    }

    CContentTypes::CContentTypes()
    {
        for (const wchar_t* ext : {L"bin", L"rels", L"jpeg", L"png", L"wmf"})
            AddDefault(ext);
    }

    void CContentTypes::AddDefault(const std::wstring& extension)
    {
        if (extension.empty()) return;
        const std::wstring sKey = NSStringExt::ToLowerAscii(extension);
        if (m_mapDefaults.find(sKey) == m_mapDefaults.end()) m_mapDefaults.emplace(sKey, ContentTypes::CDefault(sKey));
    }

    void CContentTypes::AddOverride(const std::wstring& contentType, const std::wstring& path)
    {
        std::wstring sText = path;
        if (!sText.empty() && (sText[0] == L'/' || sText[0] == L'\\')) sText.erase(0, 1);
        CPartPath oPath(sText, true);
        // A path that still starts with a separator after tidying names the
        // same part.
        while (!oPath.m_strFilename.empty() && oPath.m_strFilename[0] == L'/')
            oPath.m_strFilename.erase(0, 1);
        const std::wstring sKey = oPath.m_strFilename;
        m_mapOverrides.insert_or_assign(sKey, ContentTypes::COverride(contentType, oPath));
    }

    void CContentTypes::RegisterPart(const std::wstring& contentType, const CPartPath& packageFolder,
                                     const CPartPath& fileName)
    {
        const CPartPath oPath = JoinPath(packageFolder, fileName.m_strFilename);
        AddOverride(contentType, oPath.m_strFilename);
        AddDefault(oPath.GetExtension(false));
    }

    bool CContentTypes::Read(const std::wstring& packageFolder, std::wstring* sError)
    {
        auto fail = [sError](const std::wstring& sMessage)
        {
            if (sError) *sError = sMessage;
            return false;
        };
        std::wstring sPath = JoinPath(packageFolder, FileTypes::ContentTypes.m_strFilename).m_strFilename;
        const EPackageFileState eState = ResolvePackageFile(packageFolder, sPath, PackageFileSizeLimit());
        if (eState == EPackageFileState::Missing) return fail(L"the package has no [Content_Types].xml");
        if (eState != EPackageFileState::Regular)
            return fail(L"[Content_Types].xml of the package is not a readable file inside the package");

        XmlUtils::CXmlLiteReader oReader;
        if (!oReader.FromFile(sPath) || !oReader.ReadNextNode())
            return fail(L"[Content_Types].xml of the package is not well-formed XML");
        if (XmlUtils::GetNameNoNS(oReader.GetName()) != L"Types")
            return fail(L"[Content_Types].xml of the package has no \"Types\" root");
        if (oReader.IsEmptyNode()) return true;
        const int nDepth = oReader.GetDepth();
        while (oReader.ReadNextSiblingNode(nDepth))
        {
            const std::wstring sName = XmlUtils::GetNameNoNS(oReader.GetName());
            if (sName == L"Default")
            {
                ContentTypes::CDefault oDefault;
                oDefault.ReadStream(oReader);
                if (!oDefault.m_sExtension.empty())
                    m_mapDefaults.emplace(NSStringExt::ToLowerAscii(oDefault.m_sExtension), oDefault);
            }
            else if (sName == L"Override")
            {
                ContentTypes::COverride oOverride;
                oOverride.ReadStream(oReader);
                m_mapOverrides.insert_or_assign(oOverride.m_oPartName.m_strFilename, oOverride);
            }
        }
        return true;
    }

    std::wstring CContentTypes::ToXmlText() const
    {
        std::wstring sXml(NSCommon::Templates::kXmlDeclaration);
        sXml += L"<Types xmlns=\"";
        sXml += FileTypes::kContentTypesNamespace;
        sXml += L"\">";
        for (const auto& [sKey, oDefault] : m_mapDefaults)
            sXml += oDefault.ToXmlText();
        for (const auto& [sKey, oOverride] : m_mapOverrides)
            sXml += oOverride.ToXmlText();
        sXml += L"</Types>";
        return sXml;
    }

    bool CContentTypes::Write(const std::wstring& packageFolder) const
    {
        return NSFile::CFileBinary::SaveToFile(
            JoinPath(packageFolder, FileTypes::ContentTypes.m_strFilename).m_strFilename, ToXmlText(), false);
    }
}
