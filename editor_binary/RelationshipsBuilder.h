#pragma once
// NSBinPptxRW::CRelationshipsBuilder: the relationships of one package part
// produced from an editor binary. The stream reader holds the current one;
// the format readers attach their image manager to it, and the readers of
// stored files find the package being produced through that manager.
namespace NSBinPptxRW
{
    class CImageManager;

    class CRelationshipsBuilder
    {
    public:
        // The image manager is not owned.
        explicit CRelationshipsBuilder(CImageManager* pManager = nullptr) noexcept : m_pManager(pManager) {}
        CRelationshipsBuilder(const CRelationshipsBuilder&) = delete;
        CRelationshipsBuilder& operator=(const CRelationshipsBuilder&) = delete;

        CImageManager* GetImageManager() const noexcept { return m_pManager; }
        void SetImageManager(CImageManager* pManager) noexcept { m_pManager = pManager; }

    private:
        CImageManager* m_pManager;
    };
}
