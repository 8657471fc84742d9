#pragma once
// OOX::CDocxFlat: a word-processing document stored as one XML file (Word
// 2003 XML). Declared here with what the body model uses while it reads a
// flat document: the root's xml:space, and the comments and notes written
// inline, which the run and paragraph readers collect. Reading the flat file
// comes with a later part of the model.
#include "ooxml/common/Nullable.h"
#include "ooxml/common/WritingElement.h"
#include "ooxml/docx/Comments.h"
#include "ooxml/docx/Notes.h"
#include "ooxml/package/Document.h"
#include "ooxml/simpletypes/SimpleTypes_SharedOnOff.h"

namespace OOX
{
    class CDocxFlat : public Document, public File, public WritingElement
    {
    public:
        CDocxFlat();
        CDocxFlat(const CDocxFlat&) = delete;
        CDocxFlat& operator=(const CDocxFlat&) = delete;
        ~CDocxFlat() override;

        // Not read yet: the file is passed over (logged).
        void ReadPart(const CPartPath& oFilePath) override;
        // A flat document is never written back.
        bool WritePart(const CPartPath&, const CPartPath&, CContentTypes&) const override { return false; }
        PartTypeEntry PartType() const override;
        CPartPath PartFolder() const override { return CPartPath(); }
        CPartPath PartFileName() const override { return CPartPath(); }
        void ReadNode(XmlUtils::CXmlNode&) override {}
        std::wstring ToXmlText() const override { return std::wstring(); }
        EElementType ElementKind() const override { return et_CDocxFlat; }

        NSCommon::nullable<SimpleTypes::CXmlSpace<0>> m_oSpace;
        CComments m_oComments;
        CFootnotes m_oFootnotes;
        CEndnotes m_oEndnotes;
    };
}
