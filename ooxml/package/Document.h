#pragma once
// OOX::Document: the base of every package root (the word-processing,
// spreadsheet and presentation roots, the single-file roots). Parts and
// elements keep a non-owning pointer to it and find their package through its
// dynamic type.
namespace OOX
{
    class Document
    {
    public:
        Document() noexcept = default;
        Document(const Document&) noexcept = default;
        Document& operator=(const Document&) noexcept = default;
        virtual ~Document() = default;
    };

    class VbaProject;
    class JsaProject;
    class CApp;
    class CCore;

    // A package root that keeps references to its macro project parts
    // implements this; the project parts register themselves through it while
    // they are constructed. The references do not own the parts.
    class IMacroProjectOwner
    {
    public:
        virtual ~IMacroProjectOwner() = default;
        virtual void SetVbaProjectPart(VbaProject* pProject) = 0;
        virtual void SetJsaProjectPart(JsaProject* pProject) = 0;
    };

    // A package root that keeps references to its document properties parts
    // ("docProps/app.xml", "docProps/core.xml") implements this; the parts
    // register themselves through it while they are constructed (a later part
    // of a kind replaces an earlier one). The references do not own the parts.
    class IDocumentPropertiesOwner
    {
    public:
        virtual ~IDocumentPropertiesOwner() = default;
        virtual void SetAppPart(CApp* pApp) = 0;
        virtual void SetCorePart(CCore* pCore) = 0;
    };
}
