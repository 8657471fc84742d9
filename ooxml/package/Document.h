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
}
