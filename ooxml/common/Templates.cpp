#include "ooxml/common/Templates.h"

#include <iterator>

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
    namespace
    {
        // What an exception of the default latent styles writes besides its
        // name and priority, each attribute only when its bit is set.
        enum : unsigned char
        {
            kNotHidden = 1,    // w:semiHidden="0"
            kNotUnhidden = 2,  // w:unhideWhenUsed="0"
            kQuick = 4,        // w:qFormat="1"
            kShown = kNotHidden | kNotUnhidden,
        };
        constexpr int kNoPriority = -1;  // no w:uiPriority

        struct LatentException
        {
            std::wstring_view name;
            int uiPriority;
            unsigned char attributes;
        };

        // In the order they are written.
        constexpr LatentException kLatentExceptions[] = {
            {L"Normal", 0, kShown | kQuick},
            {L"heading 1", 9, kShown | kQuick},
            {L"heading 2", 9, kQuick},
            {L"heading 3", 9, kQuick},
            {L"heading 4", 9, kQuick},
            {L"heading 5", 9, kQuick},
            {L"heading 6", 9, kQuick},
            {L"heading 7", 9, kQuick},
            {L"heading 8", 9, kQuick},
            {L"heading 9", 9, kQuick},
            {L"toc 1", 39, 0},
            {L"toc 2", 39, 0},
            {L"toc 3", 39, 0},
            {L"toc 4", 39, 0},
            {L"toc 5", 39, 0},
            {L"toc 6", 39, 0},
            {L"toc 7", 39, 0},
            {L"toc 8", 39, 0},
            {L"toc 9", 39, 0},
            {L"caption", 35, kQuick},
            {L"Title", 10, kShown | kQuick},
            {L"Default Paragraph Font", 1, 0},
            {L"Subtitle", 11, kShown | kQuick},
            {L"Strong", 22, kShown | kQuick},
            {L"Emphasis", 20, kShown | kQuick},
            {L"Table Grid", 59, kShown},
            {L"Placeholder Text", kNoPriority, kNotUnhidden},
            {L"No Spacing", 1, kShown | kQuick},
            {L"Light Shading", 60, kShown},
            {L"Light List", 61, kShown},
            {L"Light Grid", 62, kShown},
            {L"Medium Shading 1", 63, kShown},
            {L"Medium Shading 2", 64, kShown},
            {L"Medium List 1", 65, kShown},
            {L"Medium List 2", 66, kShown},
            {L"Medium Grid 1", 67, kShown},
            {L"Medium Grid 2", 68, kShown},
            {L"Medium Grid 3", 69, kShown},
            {L"Dark List", 70, kShown},
            {L"Colorful Shading", 71, kShown},
            {L"Colorful List", 72, kShown},
            {L"Colorful Grid", 73, kShown},
            {L"Light Shading Accent 1", 60, kShown},
            {L"Light List Accent 1", 61, kShown},
            {L"Light Grid Accent 1", 62, kShown},
            {L"Medium Shading 1 Accent 1", 63, kShown},
            {L"Medium Shading 2 Accent 1", 64, kShown},
            {L"Medium List 1 Accent 1", 65, kShown},
            {L"Revision", kNoPriority, kNotUnhidden},
            {L"List Paragraph", 34, kShown | kQuick},
            {L"Quote", 29, kShown | kQuick},
            {L"Intense Quote", 30, kShown | kQuick},
            {L"Medium List 2 Accent 1", 66, kShown},
            {L"Medium Grid 1 Accent 1", 67, kShown},
            {L"Medium Grid 2 Accent 1", 68, kShown},
            {L"Medium Grid 3 Accent 1", 69, kShown},
            {L"Dark List Accent 1", 70, kShown},
            {L"Colorful Shading Accent 1", 71, kShown},
            {L"Colorful List Accent 1", 72, kShown},
            {L"Colorful Grid Accent 1", 73, kShown},
            {L"Light Shading Accent 2", 60, kShown},
            {L"Light List Accent 2", 61, kShown},
            {L"Light Grid Accent 2", 62, kShown},
            {L"Medium Shading 1 Accent 2", 63, kShown},
            {L"Medium Shading 2 Accent 2", 64, kShown},
            {L"Medium List 1 Accent 2", 65, kShown},
            {L"Medium List 2 Accent 2", 66, kShown},
            {L"Medium Grid 1 Accent 2", 67, kShown},
            {L"Medium Grid 2 Accent 2", 68, kShown},
            {L"Medium Grid 3 Accent 2", 69, kShown},
            {L"Dark List Accent 2", 70, kShown},
            {L"Colorful Shading Accent 2", 71, kShown},
            {L"Colorful List Accent 2", 72, kShown},
            {L"Colorful Grid Accent 2", 73, kShown},
            {L"Light Shading Accent 3", 60, kShown},
            {L"Light List Accent 3", 61, kShown},
            {L"Light Grid Accent 3", 62, kShown},
            {L"Medium Shading 1 Accent 3", 63, kShown},
            {L"Medium Shading 2 Accent 3", 64, kShown},
            {L"Medium List 1 Accent 3", 65, kShown},
            {L"Medium List 2 Accent 3", 66, kShown},
            {L"Medium Grid 1 Accent 3", 67, kShown},
            {L"Medium Grid 2 Accent 3", 68, kShown},
            {L"Medium Grid 3 Accent 3", 69, kShown},
            {L"Dark List Accent 3", 70, kShown},
            {L"Colorful Shading Accent 3", 71, kShown},
            {L"Colorful List Accent 3", 72, kShown},
            {L"Colorful Grid Accent 3", 73, kShown},
            {L"Light Shading Accent 4", 60, kShown},
            {L"Light List Accent 4", 61, kShown},
            {L"Light Grid Accent 4", 62, kShown},
            {L"Medium Shading 1 Accent 4", 63, kShown},
            {L"Medium Shading 2 Accent 4", 64, kShown},
            {L"Medium List 1 Accent 4", 65, kShown},
            {L"Medium List 2 Accent 4", 66, kShown},
            {L"Medium Grid 1 Accent 4", 67, kShown},
            {L"Medium Grid 2 Accent 4", 68, kShown},
            {L"Medium Grid 3 Accent 4", 69, kShown},
            {L"Dark List Accent 4", 70, kShown},
            {L"Colorful Shading Accent 4", 71, kShown},
            {L"Colorful List Accent 4", 72, kShown},
            {L"Colorful Grid Accent 4", 73, kShown},
            {L"Light Shading Accent 5", 60, kShown},
            {L"Light List Accent 5", 61, kShown},
            {L"Light Grid Accent 5", 62, kShown},
            {L"Medium Shading 1 Accent 5", 63, kShown},
            {L"Medium Shading 2 Accent 5", 64, kShown},
            {L"Medium List 1 Accent 5", 65, kShown},
            {L"Medium List 2 Accent 5", 66, kShown},
            {L"Medium Grid 1 Accent 5", 67, kShown},
            {L"Medium Grid 2 Accent 5", 68, kShown},
            {L"Medium Grid 3 Accent 5", 69, kShown},
            {L"Dark List Accent 5", 70, kShown},
            {L"Colorful Shading Accent 5", 71, kShown},
            {L"Colorful List Accent 5", 72, kShown},
            {L"Colorful Grid Accent 5", 73, kShown},
            {L"Light Shading Accent 6", 60, kShown},
            {L"Light List Accent 6", 61, kShown},
            {L"Light Grid Accent 6", 62, kShown},
            {L"Medium Shading 1 Accent 6", 63, kShown},
            {L"Medium Shading 2 Accent 6", 64, kShown},
            {L"Medium List 1 Accent 6", 65, kShown},
            {L"Medium List 2 Accent 6", 66, kShown},
            {L"Medium Grid 1 Accent 6", 67, kShown},
            {L"Medium Grid 2 Accent 6", 68, kShown},
            {L"Medium Grid 3 Accent 6", 69, kShown},
            {L"Dark List Accent 6", 70, kShown},
            {L"Colorful Shading Accent 6", 71, kShown},
            {L"Colorful List Accent 6", 72, kShown},
            {L"Colorful Grid Accent 6", 73, kShown},
            {L"Subtle Emphasis", 19, kShown | kQuick},
            {L"Intense Emphasis", 21, kShown | kQuick},
            {L"Subtle Reference", 31, kShown | kQuick},
            {L"Intense Reference", 32, kShown | kQuick},
            {L"Book Title", 33, kShown | kQuick},
            {L"Bibliography", 37, 0},
            {L"TOC Heading", 39, kQuick},
        };
        static_assert(std::size(kLatentExceptions) == 137);
    }

    const std::wstring& DefaultLatentStyles()
    {
        static const std::wstring text = []
        {
            std::wstring out = L"<w:latentStyles w:defLockedState=\"0\" w:defUIPriority=\"99\" w:defSemiHidden=\"1\" "
                               L"w:defUnhideWhenUsed=\"1\" w:defQFormat=\"0\" w:count=\"267\">";
            for (const LatentException& e : kLatentExceptions)
            {
                out += L"<w:lsdException w:name=\"";
                out += e.name;
                out += L'"';
                if (e.attributes & kNotHidden) out += L" w:semiHidden=\"0\"";
                if (e.uiPriority != kNoPriority) out += L" w:uiPriority=\"" + std::to_wstring(e.uiPriority) + L'"';
                if (e.attributes & kNotUnhidden) out += L" w:unhideWhenUsed=\"0\"";
                if (e.attributes & kQuick) out += L" w:qFormat=\"1\"";
                out += L"/>";
            }
            return out + L"</w:latentStyles>";
        }();
        return text;
    }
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
