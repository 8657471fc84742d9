// ADAPTER: replaced by OOX::CApp / OOX::CCore of the package model.
#include "rtf/docx/OOXDocProps.h"

#include "platform/bedrock/SystemUtils.h"
#include "rtf/RtfText.h"

std::wstring BuildAppXml(const OOXPackageWriter::AppProperties& app)
{
    std::wstring application = NSSystemUtils::GetEnvVariable(L"APPLICATION_NAME");
    if (application.empty()) application = L"Quillstack";
    std::wstring xml = L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                       L"<Properties xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\""
                       L" xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">";
    xml += L"<Application>" + EscapeXmlText(application) + L"/6.0.1.37</Application>";
    if (IsSet(app.m_nCharactersWithSpaces))
        xml += L"<CharactersWithSpaces>" + std::to_wstring(app.m_nCharactersWithSpaces) + L"</CharactersWithSpaces>";
    xml += L"<DocSecurity>0</DocSecurity><HyperlinksChanged>false</HyperlinksChanged><LinksUpToDate>false</LinksUpToDate>";
    if (IsSet(app.m_nPages)) xml += L"<Pages>" + std::to_wstring(app.m_nPages) + L"</Pages>";
    xml += L"<ScaleCrop>false</ScaleCrop><SharedDoc>false</SharedDoc>";
    if (IsSet(app.m_nTotalTime)) xml += L"<TotalTime>" + std::to_wstring(app.m_nTotalTime) + L"</TotalTime>";
    if (IsSet(app.m_nWords)) xml += L"<Words>" + std::to_wstring(app.m_nWords) + L"</Words>";
    xml += L"</Properties>";
    return xml;
}

std::wstring BuildCoreXml(const OOXPackageWriter::CoreProperties& core)
{
    std::wstring xml =
        L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
        L"<cp:coreProperties xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\""
        L" xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\""
        L" xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">";
    if (core.m_bTitle) xml += L"<dc:title>" + EscapeXmlText(core.m_sTitle) + L"</dc:title>";
    if (core.m_bSubject) xml += L"<dc:subject>" + EscapeXmlText(core.m_sSubject) + L"</dc:subject>";
    xml += L"<dc:creator>" + EscapeXmlText(core.m_sCreator) + L"</dc:creator>";
    if (core.m_bKeywords) xml += L"<cp:keywords>" + EscapeXmlText(core.m_sKeywords) + L"</cp:keywords>";
    if (core.m_bDescription) xml += L"<dc:description>" + EscapeXmlText(core.m_sDescription) + L"</dc:description>";
    xml += L"<cp:lastModifiedBy>" + EscapeXmlText(core.m_sLastModifiedBy) + L"</cp:lastModifiedBy>";
    xml += L"</cp:coreProperties>";
    return xml;
}
