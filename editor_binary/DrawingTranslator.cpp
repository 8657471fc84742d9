#include "editor_binary/DrawingTranslator.h"

#include "ooxml/common/XmlEscape.h"
#include "ooxml/package/FileOutput.h"
#include "platform/bedrock/Directory.h"
#include "platform/bedrock/File.h"

namespace NSBinPptxRW
{
    CDrawingTranslator::CDrawingTranslator() = default;
    CDrawingTranslator::~CDrawingTranslator() = default;

    void CDrawingTranslator::PushRelationships() { m_arrStack.emplace_back(); }

    uint32_t CDrawingTranslator::AddRelationship(const std::wstring& sType, const std::wstring& sTarget,
                                                 const std::wstring& sMode)
    {
        if (m_arrStack.empty()) return 0;
        m_arrStack.back().push_back(Relationship{sType, sTarget, sMode});
        return static_cast<uint32_t>(m_arrStack.back().size());
    }

    bool CDrawingTranslator::PopRelationships(const std::wstring& sPath)
    {
        if (m_arrStack.empty()) return false;
        const std::vector<Relationship> arrList = std::move(m_arrStack.back());
        m_arrStack.pop_back();
        if (arrList.empty()) return true;
        std::wstring sXml = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
                            L"xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
        for (size_t i = 0; i < arrList.size(); ++i)
        {
            const Relationship& r = arrList[i];
            sXml += L"<Relationship Id=\"rId" + std::to_wstring(i + 1) + L"\" Type=\"";
            NSCommon::AppendEscapedXmlAttribute(sXml, r.type);
            sXml += L"\" Target=\"";
            NSCommon::AppendEscapedXmlAttribute(sXml, r.target);
            sXml += L'"';
            if (!r.mode.empty())
            {
                sXml += L" TargetMode=\"";
                NSCommon::AppendEscapedXmlAttribute(sXml, r.mode);
                sXml += L'"';
            }
            sXml += L"/>";
        }
        sXml += L"</Relationships>";
        const std::wstring sFolder = NSFile::GetDirectoryName(sPath);
        if (!sFolder.empty() && !NSDirectory::CreateDirectories(sFolder)) return false;
        return OOX::SaveTextFile(sXml, sPath, true);
    }
}
