#pragma once
// The parts whose content later parts of the model read: styles, numbering
// definitions, the font table and the settings. Declared here as parts that
// register with the package root; until their content is built, reading one
// passes its file over (logged once) and writing one writes nothing.
#include "ooxml/package/FileContainer.h"

namespace OOX
{
    class CDeclaredPart : public File, public IFileContainer
    {
    public:
        CDeclaredPart(const CDeclaredPart&) = delete;
        CDeclaredPart& operator=(const CDeclaredPart&) = delete;

        void ReadPart(const CPartPath& oFilePath) override;
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return true; }
        CPartPath PartFolder() const override { return PartType().DefaultFolder(); }
        CPartPath PartFileName() const override { return PartType().DefaultFileName(); }

    protected:
        explicit CDeclaredPart(Document* pMainDocument) : File(pMainDocument), IFileContainer(pMainDocument) {}
    };

#define DOCX_DECLARED_PART(Name)                                                                                       \
    class Name : public CDeclaredPart                                                                                  \
    {                                                                                                                  \
    public:                                                                                                            \
        explicit Name(Document* pMainDocument);                                                                        \
        PartTypeEntry PartType() const override;                                                                       \
    };
    DOCX_DECLARED_PART(CStyles)
    DOCX_DECLARED_PART(CNumbering)
    DOCX_DECLARED_PART(CFontTable)
    DOCX_DECLARED_PART(CSettings)
#undef DOCX_DECLARED_PART
}
