#include "ooxml/common/Templates.h"

// The texts below are fixed: writers emit them byte for byte.
namespace PPTX
{
    const NSCommon::NamespacePair NamespaceTable[35] = {
        {L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main"},
        {L"b", L"http://schemas.openxmlformats.org/officeDocument/2006/bibliography"},
        {L"cdr", L"http://schemas.openxmlformats.org/drawingml/2006/chartDrawing"},
        {L"cp", L"http://schemas.openxmlformats.org/package/2006/metadata/core-properties"},
        {L"dc", L"http://purl.org/dc/elements/1.1/"},
        {L"dchrt", L"http://schemas.openxmlformats.org/drawingml/2006/chart"},
        {L"dcmitype", L"http://purl.org/dc/dcmitype/"},
        {L"dcterms", L"http://purl.org/dc/terms/"},
        {L"ddgrm", L"http://schemas.openxmlformats.org/drawingml/2006/diagram"},
        {L"dgm", L"http://schemas.openxmlformats.org/drawingml/2006/diagram"},
        {L"dlckcnv", L"http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas"},
        {L"dpct", L"http://schemas.openxmlformats.org/drawingml/2006/picture"},
        {L"ds", L"http://schemas.openxmlformats.org/officeDocument/2006/customXml"},
        {L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"},
        {L"o", L"urn:schemas-microsoft-com:office:office"},
        {L"p", L"http://schemas.openxmlformats.org/presentationml/2006/main"},
        {L"pic", L"http://schemas.openxmlformats.org/drawingml/2006/picture"},
        {L"pvml", L"urn:schemas-microsoft-com:office:powerpoint"},
        {L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
        {L"s", L"http://schemas.openxmlformats.org/officeDocument/2006/sharedTypes"},
        {L"sl", L"http://schemas.openxmlformats.org/schemaLibrary/2006/main"},
        {L"v", L"urn:schemas-microsoft-com:vml"},
        {L"ve", L"http://schemas.openxmlformats.org/markup-compatibility/2006"},
        {L"vp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
        {L"vt", L"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes"},
        {L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
        {L"w10", L"urn:schemas-microsoft-com:office:word"},
        {L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"},
        {L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
        {L"x", L"urn:schemas-microsoft-com:office:excel"},
        {L"xdr", L"http://schemas.openxmlformats.org/drawingml/2006/spreadsheetDrawing"},
        {L"xmlns", L"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties"},
        {L"xsd", L"http://www.w3.org/2001/XMLSchema"},
        {L"xsi", L"http://www.w3.org/2001/XMLSchema-instance"},
        {L"p14", L"http://schemas.microsoft.com/office/powerpoint/2010/main"},
    };
}

namespace NSCommon
{
    const NamespacePair WordprocessingNamespaces[11] = {
        {L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"},
        {L"o", L"urn:schemas-microsoft-com:office:office"},
        {L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
        {L"", L"http://schemas.openxmlformats.org/package/2006/relationships"},
        {L"", L"http://schemas.openxmlformats.org/package/2006/content-types"},
        {L"v", L"urn:schemas-microsoft-com:vml"},
        {L"ve", L"http://schemas.openxmlformats.org/markup-compatibility/2006"},
        {L"w10", L"urn:schemas-microsoft-com:office:word"},
        {L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
        {L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"},
        {L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
    };

    const NamespacePair TemplateNamespaces[17] = {
        {L"a", L"http://schemas.openxmlformats.org/drawingml/2006/main"},
        {L"m", L"http://schemas.openxmlformats.org/officeDocument/2006/math"},
        {L"mc", L"http://schemas.openxmlformats.org/markup-compatibility/2006"},
        {L"o", L"urn:schemas-microsoft-com:office:office"},
        {L"r", L"http://schemas.openxmlformats.org/officeDocument/2006/relationships"},
        {L"v", L"urn:schemas-microsoft-com:vml"},
        {L"w", L"http://schemas.openxmlformats.org/wordprocessingml/2006/main"},
        {L"w10", L"urn:schemas-microsoft-com:office:word"},
        {L"w14", L"http://schemas.microsoft.com/office/word/2010/wordml"},
        {L"w15", L"http://schemas.microsoft.com/office/word/2012/wordml"},
        {L"wne", L"http://schemas.microsoft.com/office/word/2006/wordml"},
        {L"wp", L"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing"},
        {L"wp14", L"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing"},
        {L"wpc", L"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas"},
        {L"wpg", L"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup"},
        {L"wpi", L"http://schemas.microsoft.com/office/word/2010/wordprocessingInk"},
        {L"wps", L"http://schemas.microsoft.com/office/word/2010/wordprocessingShape"},
    };
}

namespace NSCommon
{
    std::wstring_view NamespaceOfPrefix(const NamespacePair* table, size_t count, std::wstring_view prefix) noexcept
    {
        for (size_t i = 0; i < count; ++i)
            if (table[i].prefix == prefix) return table[i].uri;
        return {};
    }

    std::wstring Templates::DeclareNamespaces(const NamespacePair* table, size_t count)
    {
        std::wstring out;
        for (size_t i = 0; i < count; ++i)
        {
            out.append(L" xmlns:");
            out.append(table[i].prefix);
            out.append(L"=\"");
            out.append(table[i].uri);
            out.push_back(L'"');
        }
        return out;
    }

    std::wstring Templates::StylesDocDefaults(std::wstring_view runProperties, std::wstring_view paragraphProperties)
    {
        std::wstring out;
        out.reserve(256 + runProperties.size() + paragraphProperties.size());
        out.append(L"<w:docDefaults><w:rPrDefault>");
        out.append(runProperties.empty() ? kDefaultRunProperties : runProperties);
        out.append(L"</w:rPrDefault><w:pPrDefault>");
        out.append(paragraphProperties.empty() ? kDefaultParagraphProperties : paragraphProperties);
        out.append(L"</w:pPrDefault></w:docDefaults>");
        return out;
    }
}

namespace NSCommon::Templates
{
    const std::wstring_view kXmlDeclaration = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>";
    const std::wstring_view kXmlDeclarationSettings = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>";
    const std::wstring_view kNamespacesFull =
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\"";
    const std::wstring_view kNamespacesFullWithDrawing =
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\"";
    const std::wstring_view kNamespacesShort =
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" mc:Ignorable=\"w14 w15\"";
    const std::wstring_view kNamespacesSettings =
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:v=\"urn:schemas-microsoft-com:vml\"";
    const std::wstring_view kCommentsHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:comments "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kCommentsTail = L"</w:comments>";
    const std::wstring_view kCommentsExHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w15:commentsEx "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kCommentsExTail = L"</w15:commentsEx>";
    const std::wstring_view kPeopleHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w15:people "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kPeopleTail = L"</w15:people>";
    const std::wstring_view kNumberingHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:numbering "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kNumberingTail = L"</w:numbering>";
    const std::wstring_view kFootnotesHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:footnotes "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kFootnotesTail = L"</w:footnotes>";
    const std::wstring_view kEndnotesHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:endnotes "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kEndnotesTail = L"</w:endnotes>";
    const std::wstring_view kHeaderHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:hdr "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kHeaderTail = L"</w:hdr>";
    const std::wstring_view kFooterHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:ftr "
        L"xmlns:wpc=\"http://schemas.microsoft.com/office/word/2010/wordprocessingCanvas\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:v=\"urn:schemas-microsoft-com:vml\" "
        L"xmlns:wp14=\"http://schemas.microsoft.com/office/word/2010/wordprocessingDrawing\" "
        L"xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
        L"xmlns:w10=\"urn:schemas-microsoft-com:office:word\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" "
        L"xmlns:wpg=\"http://schemas.microsoft.com/office/word/2010/wordprocessingGroup\" "
        L"xmlns:wpi=\"http://schemas.microsoft.com/office/word/2010/wordprocessingInk\" "
        L"xmlns:wne=\"http://schemas.microsoft.com/office/word/2006/wordml\" "
        L"xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" "
        L"xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\" mc:Ignorable=\"w14 w15 "
        L"wp14\">";
    const std::wstring_view kFooterTail = L"</w:ftr>";
    const std::wstring_view kFontsHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:fonts "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" mc:Ignorable=\"w14 w15\">";
    const std::wstring_view kFontsTail = L"</w:fonts>";
    const std::wstring_view kStylesHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><w:styles "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:w14=\"http://schemas.microsoft.com/office/word/2010/wordml\" "
        L"xmlns:w15=\"http://schemas.microsoft.com/office/word/2012/wordml\" mc:Ignorable=\"w14 w15\">";
    const std::wstring_view kStylesTail = L"</w:styles>";
    const std::wstring_view kSettingsHead =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?><w:settings "
        L"xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
        L"xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" "
        L"xmlns:o=\"urn:schemas-microsoft-com:office:office\" xmlns:v=\"urn:schemas-microsoft-com:vml\">";
    const std::wstring_view kSettingsTail = L"</w:settings>";
    const std::wstring_view kCommentsIdsHead =
        L"<w16cid:commentsIds mc:Ignorable=\"w16cid\" "
        L"xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\" "
        L"xmlns:w16cid=\"http://schemas.microsoft.com/office/word/2016/wordml/cid\">";
    const std::wstring_view kCommentsIdsTail = L"</w16cid:commentsIds>";
    const std::wstring_view kDefaultSettings =
        L"<w:zoom w:percent=\"100\"/><w:characterSpacingControl w:val=\"doNotCompress\"/><w:themeFontLang "
        L"w:val=\"en-US\" w:eastAsia=\"zh-CN\"/><w:shapeDefaults><o:shapedefaults v:ext=\"edit\" "
        L"spidmax=\"1026\"/><o:shapelayout v:ext=\"edit\"><o:idmap v:ext=\"edit\" "
        L"data=\"1\"/></o:shapelayout></w:shapeDefaults>";
    const std::wstring_view kDefaultParagraphProperties =
        L"<w:pPr><w:spacing w:after=\"200\" w:line=\"276\" w:lineRule=\"auto\"/></w:pPr>";
    const std::wstring_view kDefaultRunProperties =
        L"<w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\" w:eastAsiaTheme=\"minorHAnsi\" w:hAnsiTheme=\"minorHAnsi\" "
        L"w:cstheme=\"minorBidi\"/><w:sz w:val=\"22\"/><w:szCs w:val=\"22\"/><w:lang w:val=\"en-US\" "
        L"w:eastAsia=\"en-US\" w:bidi=\"ar-SA\"/></w:rPr>";
    const std::wstring_view kDefaultLatentStyles =
        L"<w:latentStyles w:defLockedState=\"0\" w:defUIPriority=\"99\" w:defSemiHidden=\"1\" "
        L"w:defUnhideWhenUsed=\"1\" w:defQFormat=\"0\" w:count=\"267\"><w:lsdException w:name=\"Normal\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"0\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException "
        L"w:name=\"heading 1\" w:semiHidden=\"0\" w:uiPriority=\"9\" w:unhideWhenUsed=\"0\" "
        L"w:qFormat=\"1\"/><w:lsdException w:name=\"heading 2\" w:uiPriority=\"9\" w:qFormat=\"1\"/><w:lsdException "
        L"w:name=\"heading 3\" w:uiPriority=\"9\" w:qFormat=\"1\"/><w:lsdException w:name=\"heading 4\" "
        L"w:uiPriority=\"9\" w:qFormat=\"1\"/><w:lsdException w:name=\"heading 5\" w:uiPriority=\"9\" "
        L"w:qFormat=\"1\"/><w:lsdException w:name=\"heading 6\" w:uiPriority=\"9\" w:qFormat=\"1\"/><w:lsdException "
        L"w:name=\"heading 7\" w:uiPriority=\"9\" w:qFormat=\"1\"/><w:lsdException w:name=\"heading 8\" "
        L"w:uiPriority=\"9\" w:qFormat=\"1\"/><w:lsdException w:name=\"heading 9\" w:uiPriority=\"9\" "
        L"w:qFormat=\"1\"/><w:lsdException w:name=\"toc 1\" w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 2\" "
        L"w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 3\" w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 4\" "
        L"w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 5\" w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 6\" "
        L"w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 7\" w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 8\" "
        L"w:uiPriority=\"39\"/><w:lsdException w:name=\"toc 9\" w:uiPriority=\"39\"/><w:lsdException "
        L"w:name=\"caption\" w:uiPriority=\"35\" w:qFormat=\"1\"/><w:lsdException w:name=\"Title\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"10\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Default Paragraph "
        L"Font\" w:uiPriority=\"1\"/><w:lsdException w:name=\"Subtitle\" w:semiHidden=\"0\" w:uiPriority=\"11\" "
        L"w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Strong\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"22\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Emphasis\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"20\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException "
        L"w:name=\"Table Grid\" w:semiHidden=\"0\" w:uiPriority=\"59\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Placeholder Text\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"No Spacing\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"1\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Light Shading\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light List\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"61\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Grid\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"62\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 1\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"63\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 2\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"64\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 1\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"65\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 2\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"66\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 1\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 2\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"68\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 3\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"69\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Dark List\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"70\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Shading\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"71\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful List\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"72\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Grid\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"73\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Shading Accent "
        L"1\" w:semiHidden=\"0\" w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light List "
        L"Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"61\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light "
        L"Grid Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"62\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium Shading 1 Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"63\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 2 Accent 1\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"64\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 1 Accent 1\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"65\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Revision\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"List Paragraph\" w:semiHidden=\"0\" w:uiPriority=\"34\" "
        L"w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Quote\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"29\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Intense Quote\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"30\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException "
        L"w:name=\"Medium List 2 Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"66\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 1 Accent 1\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 2 Accent 1\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"68\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 3 Accent "
        L"1\" w:semiHidden=\"0\" w:uiPriority=\"69\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Dark List Accent "
        L"1\" w:semiHidden=\"0\" w:uiPriority=\"70\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Shading "
        L"Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"71\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful "
        L"List Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"72\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Colorful Grid Accent 1\" w:semiHidden=\"0\" w:uiPriority=\"73\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Shading Accent 2\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light List Accent 2\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"61\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Grid Accent "
        L"2\" w:semiHidden=\"0\" w:uiPriority=\"62\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 1 "
        L"Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"63\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium "
        L"Shading 2 Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"64\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium List 1 Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"65\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 2 Accent 2\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"66\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 1 Accent 2\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 2 Accent "
        L"2\" w:semiHidden=\"0\" w:uiPriority=\"68\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 3 "
        L"Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"69\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Dark List "
        L"Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"70\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful "
        L"Shading Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"71\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Colorful List Accent 2\" w:semiHidden=\"0\" w:uiPriority=\"72\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Grid Accent 2\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"73\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Shading Accent 3\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light List Accent "
        L"3\" w:semiHidden=\"0\" w:uiPriority=\"61\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Grid "
        L"Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"62\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium "
        L"Shading 1 Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"63\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium Shading 2 Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"64\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 1 Accent 3\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"65\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 2 Accent 3\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"66\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 1 Accent "
        L"3\" w:semiHidden=\"0\" w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 2 "
        L"Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"68\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium "
        L"Grid 3 Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"69\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Dark List Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"70\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Colorful Shading Accent 3\" w:semiHidden=\"0\" w:uiPriority=\"71\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful List Accent 3\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"72\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Grid Accent 3\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"73\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Shading Accent "
        L"4\" w:semiHidden=\"0\" w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light List "
        L"Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"61\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light "
        L"Grid Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"62\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium Shading 1 Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"63\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 2 Accent 4\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"64\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 1 Accent 4\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"65\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 2 Accent "
        L"4\" w:semiHidden=\"0\" w:uiPriority=\"66\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 1 "
        L"Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium "
        L"Grid 2 Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"68\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium Grid 3 Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"69\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Dark List Accent 4\" w:semiHidden=\"0\" w:uiPriority=\"70\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Shading Accent 4\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"71\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful List Accent 4\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"72\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Grid Accent "
        L"4\" w:semiHidden=\"0\" w:uiPriority=\"73\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Shading "
        L"Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light "
        L"List Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"61\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Light Grid Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"62\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 1 Accent 5\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"63\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 2 Accent 5\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"64\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 1 Accent "
        L"5\" w:semiHidden=\"0\" w:uiPriority=\"65\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium List 2 "
        L"Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"66\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium "
        L"Grid 1 Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium Grid 2 Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"68\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 3 Accent 5\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"69\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Dark List Accent 5\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"70\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Shading Accent 5\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"71\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful List Accent "
        L"5\" w:semiHidden=\"0\" w:uiPriority=\"72\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Grid "
        L"Accent 5\" w:semiHidden=\"0\" w:uiPriority=\"73\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light "
        L"Shading Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"60\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Light List Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"61\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Light Grid Accent 6\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"62\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 1 Accent 6\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"63\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Shading 2 "
        L"Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"64\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium "
        L"List 1 Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"65\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Medium List 2 Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"66\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 1 Accent 6\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"67\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 2 Accent 6\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"68\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Medium Grid 3 Accent "
        L"6\" w:semiHidden=\"0\" w:uiPriority=\"69\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Dark List Accent "
        L"6\" w:semiHidden=\"0\" w:uiPriority=\"70\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful Shading "
        L"Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"71\" w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Colorful "
        L"List Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"72\" w:unhideWhenUsed=\"0\"/><w:lsdException "
        L"w:name=\"Colorful Grid Accent 6\" w:semiHidden=\"0\" w:uiPriority=\"73\" "
        L"w:unhideWhenUsed=\"0\"/><w:lsdException w:name=\"Subtle Emphasis\" w:semiHidden=\"0\" w:uiPriority=\"19\" "
        L"w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Intense Emphasis\" w:semiHidden=\"0\" "
        L"w:uiPriority=\"21\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Subtle Reference\" "
        L"w:semiHidden=\"0\" w:uiPriority=\"31\" w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException "
        L"w:name=\"Intense Reference\" w:semiHidden=\"0\" w:uiPriority=\"32\" w:unhideWhenUsed=\"0\" "
        L"w:qFormat=\"1\"/><w:lsdException w:name=\"Book Title\" w:semiHidden=\"0\" w:uiPriority=\"33\" "
        L"w:unhideWhenUsed=\"0\" w:qFormat=\"1\"/><w:lsdException w:name=\"Bibliography\" "
        L"w:uiPriority=\"37\"/><w:lsdException w:name=\"TOC Heading\" w:uiPriority=\"39\" "
        L"w:qFormat=\"1\"/></w:latentStyles>";
    const std::wstring_view kPresentationCoreXml =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><cp:coreProperties "
        L"xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
        L"xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
        L"xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
        L"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title>Slide "
        L"1</dc:title><cp:revision>1</cp:revision></cp:coreProperties>";
    const std::wstring_view kPresentationRootRels =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Relationships "
        L"xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId3\" "
        L"Type=\"http://schemas.openxmlformats.org/package/2006/relationships/metadata/core-properties\" "
        L"Target=\"docProps/core.xml\"/><Relationship Id=\"rId1\" "
        L"Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
        L"Target=\"ppt/presentation.xml\"/><Relationship Id=\"rId2\" "
        L"Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/extended-properties\" "
        L"Target=\"docProps/app.xml\"/></Relationships>";
}
