#include "rtf/DefaultTheme.h"

#include "ooxml/common/PartPath.h"
#include "platform/bedrock/File.h"

namespace
{
    std::wstring BuildDefaultTheme()
    {
        // Scheme colours of the format scheme: the placeholder colour with
        // modifiers.
        auto ph = [](const std::wstring& mods) { return L"<a:schemeClr val=\"phClr\">" + mods + L"</a:schemeClr>"; };
        auto tintSat = [&](int tint, int sat) {
            return ph(L"<a:tint val=\"" + std::to_wstring(tint) + L"\"/><a:satMod val=\"" + std::to_wstring(sat) +
                      L"\"/>");
        };
        auto shadeSat = [&](int shade, int sat) {
            return ph(L"<a:shade val=\"" + std::to_wstring(shade) + L"\"/><a:satMod val=\"" + std::to_wstring(sat) +
                      L"\"/>");
        };
        auto stop = [](int pos, const std::wstring& colour)
        { return L"<a:gs pos=\"" + std::to_wstring(pos) + L"\">" + colour + L"</a:gs>"; };
        auto srgb = [](const wchar_t* name, const wchar_t* value)
        { return std::wstring(L"<a:") + name + L"><a:srgbClr val=\"" + value + L"\"/></a:" + name + L">"; };

        struct Script
        {
            const wchar_t* script;
            const wchar_t* major;
            const wchar_t* minor;
        };
        static const Script kScripts[] = {
            {L"Jpan", L"\xFF2D\xFF33 \x30B4\x30B7\x30C3\x30AF", L"\xFF2D\xFF33 \x660E\x671D"},
            {L"Hang", L"\xB9D1\xC740 \xACE0\xB515", L"\xB9D1\xC740 \xACE0\xB515"},
            {L"Hans", L"\x5B8B\x4F53", L"\x5B8B\x4F53"},
            {L"Hant", L"\x65B0\x7D30\x660E\x9AD4", L"\x65B0\x7D30\x660E\x9AD4"},
            {L"Arab", L"Times New Roman", L"Arial"},
            {L"Hebr", L"Times New Roman", L"Arial"},
            {L"Thai", L"Angsana New", L"Cordia New"},
            {L"Ethi", L"Nyala", L"Nyala"},
            {L"Beng", L"Vrinda", L"Vrinda"},
            {L"Gujr", L"Shruti", L"Shruti"},
            {L"Khmr", L"MoolBoran", L"DaunPenh"},
            {L"Knda", L"Tunga", L"Tunga"},
            {L"Guru", L"Raavi", L"Raavi"},
            {L"Cans", L"Euphemia", L"Euphemia"},
            {L"Cher", L"Plantagenet Cherokee", L"Plantagenet Cherokee"},
            {L"Yiii", L"Microsoft Yi Baiti", L"Microsoft Yi Baiti"},
            {L"Tibt", L"Microsoft Himalaya", L"Microsoft Himalaya"},
            {L"Thaa", L"MV Boli", L"MV Boli"},
            {L"Deva", L"Mangal", L"Mangal"},
            {L"Telu", L"Gautami", L"Gautami"},
            {L"Taml", L"Latha", L"Latha"},
            {L"Syrc", L"Estrangelo Edessa", L"Estrangelo Edessa"},
            {L"Orya", L"Kalinga", L"Kalinga"},
            {L"Mlym", L"Kartika", L"Kartika"},
            {L"Laoo", L"DokChampa", L"DokChampa"},
            {L"Sinh", L"Iskoola Pota", L"Iskoola Pota"},
            {L"Mong", L"Mongolian Baiti", L"Mongolian Baiti"},
            {L"Viet", L"Times New Roman", L"Arial"},
            {L"Uigh", L"Microsoft Uighur", L"Microsoft Uighur"},
        };
        auto fontGroup = [&](const wchar_t* tag, const wchar_t* latin, bool major)
        {
            std::wstring out = std::wstring(L"<a:") + tag + L"><a:latin typeface=\"" + latin +
                               L"\"/><a:ea typeface=\"\"/><a:cs typeface=\"\"/>";
            for (const Script& s : kScripts)
                out += std::wstring(L"<a:font script=\"") + s.script + L"\" typeface=\"" + (major ? s.major : s.minor) +
                       L"\"/>";
            out += std::wstring(L"</a:") + tag + L">";
            return out;
        };

        std::wstring t;
        t += L"<a:theme xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" name=\"Office Theme\">";
        t += L"<a:themeElements>";
        t += L"<a:clrScheme name=\"Office\">";
        t += L"<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>";
        t += L"<a:lt1><a:sysClr val=\"window\" lastClr=\"FFFFFF\"/></a:lt1>";
        t += srgb(L"dk2", L"1F497D") + srgb(L"lt2", L"EEECE1") + srgb(L"accent1", L"4F81BD") +
             srgb(L"accent2", L"C0504D") + srgb(L"accent3", L"9BBB59") + srgb(L"accent4", L"8064A2") +
             srgb(L"accent5", L"4BACC6") + srgb(L"accent6", L"F79646") + srgb(L"hlink", L"0000FF") +
             srgb(L"folHlink", L"800080");
        t += L"</a:clrScheme>";
        t += L"<a:fontScheme name=\"Office\">" + fontGroup(L"majorFont", L"Cambria", true) +
             fontGroup(L"minorFont", L"Calibri", false) + L"</a:fontScheme>";
        t += L"<a:fmtScheme name=\"Office\">";
        t += L"<a:fillStyleLst><a:solidFill>" + ph(L"") + L"</a:solidFill>";
        t += L"<a:gradFill rotWithShape=\"1\"><a:gsLst>" + stop(0, tintSat(50000, 300000)) +
             stop(35000, tintSat(37000, 300000)) + stop(100000, tintSat(15000, 350000)) +
             L"</a:gsLst><a:lin ang=\"16200000\" scaled=\"1\"/></a:gradFill>";
        t += L"<a:gradFill rotWithShape=\"1\"><a:gsLst>" + stop(0, shadeSat(51000, 130000)) +
             stop(80000, shadeSat(93000, 130000)) + stop(100000, shadeSat(94000, 135000)) +
             L"</a:gsLst><a:lin ang=\"16200000\" scaled=\"0\"/></a:gradFill></a:fillStyleLst>";
        t += L"<a:lnStyleLst>";
        t += L"<a:ln w=\"9525\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill>" + shadeSat(95000, 105000) +
             L"</a:solidFill><a:prstDash val=\"solid\"/></a:ln>";
        t += L"<a:ln w=\"25400\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill>" + ph(L"") +
             L"</a:solidFill><a:prstDash val=\"solid\"/></a:ln>";
        t += L"<a:ln w=\"38100\" cap=\"flat\" cmpd=\"sng\" algn=\"ctr\"><a:solidFill>" + ph(L"") +
             L"</a:solidFill><a:prstDash val=\"solid\"/></a:ln>";
        t += L"</a:lnStyleLst>";
        auto shadow = [](int dist, int alpha)
        {
            return L"<a:effectLst><a:outerShdw blurRad=\"40000\" dist=\"" + std::to_wstring(dist) +
                   L"\" dir=\"5400000\" rotWithShape=\"0\"><a:srgbClr val=\"000000\"><a:alpha val=\"" +
                   std::to_wstring(alpha) + L"\"/></a:srgbClr></a:outerShdw></a:effectLst>";
        };
        t += L"<a:effectStyleLst>";
        t += L"<a:effectStyle>" + shadow(20000, 38000) + L"</a:effectStyle>";
        t += L"<a:effectStyle>" + shadow(23000, 35000) + L"</a:effectStyle>";
        t += L"<a:effectStyle>" + shadow(23000, 35000) +
             L"<a:scene3d><a:camera prst=\"orthographicFront\"><a:rot lat=\"0\" lon=\"0\" rev=\"0\"/></a:camera>"
             L"<a:lightRig rig=\"threePt\" dir=\"t\"><a:rot lat=\"0\" lon=\"0\" rev=\"1200000\"/></a:lightRig>"
             L"</a:scene3d><a:sp3d><a:bevelT w=\"63500\" h=\"25400\"/></a:sp3d></a:effectStyle>";
        t += L"</a:effectStyleLst>";
        t += L"<a:bgFillStyleLst><a:solidFill>" + ph(L"") + L"</a:solidFill>";
        t += L"<a:gradFill rotWithShape=\"1\"><a:gsLst>" + stop(0, tintSat(40000, 350000)) +
             stop(40000, ph(L"<a:tint val=\"45000\"/><a:shade val=\"99000\"/><a:satMod val=\"350000\"/>")) +
             stop(100000, shadeSat(20000, 255000)) +
             L"</a:gsLst><a:path path=\"circle\"><a:fillToRect l=\"50000\" t=\"-80000\" r=\"50000\" b=\"180000\"/>"
             L"</a:path></a:gradFill>";
        t += L"<a:gradFill rotWithShape=\"1\"><a:gsLst>" + stop(0, tintSat(80000, 300000)) +
             stop(100000, shadeSat(30000, 200000)) +
             L"</a:gsLst><a:path path=\"circle\"><a:fillToRect l=\"50000\" t=\"50000\" r=\"50000\" b=\"50000\"/>"
             L"</a:path></a:gradFill></a:bgFillStyleLst>";
        t += L"</a:fmtScheme></a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>";
        return t;
    }
}

const std::wstring& DefaultThemeXml()
{
    static const std::wstring kTheme = BuildDefaultTheme();
    return kTheme;
}

bool WriteDefaultTheme(std::wstring& themeText, const std::wstring& path)
{
    if (themeText.empty()) themeText = DefaultThemeXml();
    const OOX::CPartPath partPath(path, true);
    const std::wstring file = partPath.GetPath();
    NSFile::CFileBinary output;
    if (!output.CreateFileW(file)) return false;
    const bool written =
        output.WriteStringUTF8(L"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>" + themeText) &&
        output.CloseFile();
    if (!written) (void)NSFile::CFileBinary::Remove(file);  // cleanup after the failure reported below
    return written;
}
