#include "ooxml/package/VbaProject.h"

#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/Document.h"
#include "ooxml/package/FileTypes.h"

namespace OOX
{
    namespace
    {
        IMacroProjectOwner* OwnerOf(Document* pDocument)
        {
            return pDocument ? dynamic_cast<IMacroProjectOwner*>(pDocument) : nullptr;
        }
    }

    VbaProject::VbaProject(Document* pMainDocument) : Media(pMainDocument, true), IFileContainer(pMainDocument)
    {
        if (IMacroProjectOwner* pOwner = OwnerOf(pMainDocument)) pOwner->SetVbaProjectPart(this);
    }

    VbaProject::VbaProject(Document* pMainDocument, const std::wstring& sRootPath, const CPartPath& oFilePath)
        : VbaProject(pMainDocument)
    {
        ReadPart(sRootPath, oFilePath);
    }

    void VbaProject::ReadPart(const std::wstring& sRootPath, const CPartPath& oFilePath)
    {
        IFileContainer::ReadRelsAndParts(sRootPath, oFilePath.m_strFilename);
        Media::ReadPart(oFilePath);
    }

    bool VbaProject::WritePart(const CPartPath& oFilePath, const CPartPath& oPackageFolder,
                               CContentTypes& oContentTypes) const
    {
        const CPartPath oName(GetFileNameFromPath(oFilePath.m_strFilename), true);
        oContentTypes.RegisterPart(PartType().m_sContentType, oPackageFolder, oName);
        return IFileContainer::WriteRelsAndParts(oFilePath, oPackageFolder, oContentTypes);
    }

    PartTypeEntry VbaProject::PartType() const { return FileTypes::VbaProject; }

    CPartPath VbaProject::PartFolder() const { return FileTypes::VbaProject.DefaultFolder(); }

    JsaProject::JsaProject(Document* pMainDocument) : Media(pMainDocument, true)
    {
        if (IMacroProjectOwner* pOwner = OwnerOf(pMainDocument)) pOwner->SetJsaProjectPart(this);
    }

    JsaProject::JsaProject(Document* pMainDocument, const CPartPath& oFilePath) : JsaProject(pMainDocument)
    {
        ReadPart(oFilePath);
    }

    PartTypeEntry JsaProject::PartType() const { return FileTypes::JsaProject; }

    CPartPath JsaProject::PartFolder() const { return FileTypes::JsaProject.DefaultFolder(); }

    CPartPath JsaProject::PartFileName() const { return FileTypes::JsaProject.DefaultFileName(); }
}
