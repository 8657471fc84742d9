// The document-properties parts of a package: reading, writing, defaults.
#include <gtest/gtest.h>

#include <cstdlib>

#include "ooxml/package/ContentTypes.h"
#include "ooxml/package/DocProps.h"
#include "tests/support/Files.h"
#include "tests/support/TempFolder.h"

namespace
{
    const char kAppHead[] = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><Properties "
                            "xmlns=\"http://schemas.openxmlformats.org/officeDocument/2006/extended-properties\" "
                            "xmlns:vt=\"http://schemas.openxmlformats.org/officeDocument/2006/docPropsVTypes\">";

    // Sets or clears an environment variable for one test.
    class ScopedEnv
    {
    public:
        ScopedEnv(const char* name, const char* value) : m_name(name)
        {
            if (const char* old = std::getenv(name)) m_old = old, m_had = true;
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        }
        ~ScopedEnv()
        {
            if (m_had)
                setenv(m_name, m_old.c_str(), 1);
            else
                unsetenv(m_name);
        }

    private:
        const char* m_name;
        std::string m_old;
        bool m_had = false;
    };
}

class PackageDocPropsTest : public txtest::TempFolderTest
{
protected:
    std::string WriteApp(const OOX::CApp& app)
    {
        OOX::CContentTypes types;
        EXPECT_TRUE(app.WritePart(OOX::CPartPath(Path(L"app.xml")), OOX::CPartPath(L"docProps"), types));
        EXPECT_EQ(types.m_mapOverrides.count(L"docProps/app.xml"), 1u);
        return txtest::ReadFile(Path(L"app.xml"));
    }
};

TEST_F(PackageDocPropsTest, DefaultAppPartWithAndWithoutTheApplicationName)
{
    {
        ScopedEnv env("APPLICATION_NAME", nullptr);
        OOX::CApp app(nullptr);
        app.SetDefaults();
        EXPECT_EQ(WriteApp(app), std::string(kAppHead) +
                                     "<Application>Quillstack/6.0.1.37</Application><DocSecurity>0</DocSecurity>"
                                     "<HyperlinksChanged>false</HyperlinksChanged><LinksUpToDate>false"
                                     "</LinksUpToDate><ScaleCrop>false</ScaleCrop><SharedDoc>false</SharedDoc>"
                                     "</Properties>");
    }
    {
        ScopedEnv env("APPLICATION_NAME", "Tool & Co");
        OOX::CApp app(nullptr);
        app.SetApplication();
        EXPECT_EQ(WriteApp(app), std::string(kAppHead) + "<Application>Tool &amp; Co/6.0.1.37</Application>"
                                                         "</Properties>");
    }
}

TEST_F(PackageDocPropsTest, AppVersionAloneIsNotWrittenAndTextIsMadeSafe)
{
    OOX::CApp app(nullptr);
    app.SetAppVersion("6.0.1.37");
    EXPECT_EQ(*app.m_sAppVersion, L"6.0.1.37");
    app.m_sPresentationFormat = std::wstring(L"16:9");
    std::wstring company = L"A&B <c> \x01";
    company += static_cast<wchar_t>(0xDC00);
    company += L"x";
    app.m_sCompany = company;
    EXPECT_EQ(WriteApp(app), std::string(kAppHead) + "<Company>A&amp;B &lt;c&gt;   x</Company></Properties>");
}

TEST_F(PackageDocPropsTest, AppReadsItsRootOnlyAndJoinsTheVersionIntoTheApplication)
{
    Write(L"a.xml", std::string(kAppHead) + "<Application>Prog</Application><AppVersion>16.0</AppVersion>"
                                            "<Words>x</Words><ScaleCrop>on</ScaleCrop><SharedDoc>no</SharedDoc>"
                                            "</Properties>");
    OOX::CApp app(nullptr, OOX::CPartPath(Path(L"a.xml")));
    EXPECT_EQ(*app.m_sApplication, L"Prog");
    EXPECT_EQ(*app.m_sAppVersion, L"16.0");
    EXPECT_EQ(*app.m_nWords, 0);
    EXPECT_TRUE(*app.m_bScaleCrop);
    EXPECT_FALSE(*app.m_bSharedDoc);
    const std::string written = WriteApp(app);
    EXPECT_NE(written.find("<Application>Prog/16.0</Application>"), std::string::npos);
    EXPECT_EQ(written.find("AppVersion"), std::string::npos);
    // An empty version (as a presentation part read without one holds it)
    // adds no slash.
    app.m_sAppVersion = std::wstring();
    EXPECT_NE(WriteApp(app).find("<Application>Prog</Application>"), std::string::npos);

    Write(L"b.xml", "<ep:Properties xmlns:ep=\"x\"><ep:Words>3</ep:Words></ep:Properties>");
    OOX::CApp other(nullptr, OOX::CPartPath(Path(L"b.xml")));
    EXPECT_FALSE(other.m_nWords.IsSet());
    Write(L"c.xml", "<Properties><Words>3</Words>");
    OOX::CApp broken(nullptr, OOX::CPartPath(Path(L"c.xml")));
    EXPECT_FALSE(broken.m_nWords.IsSet());
}

TEST_F(PackageDocPropsTest, CorePartDatesAndDefaults)
{
    OOX::CCore core(nullptr);
    OOX::CContentTypes types;
    core.SetDefaults();
    core.m_sCreated = std::wstring();
    core.m_sTitle = std::wstring();
    core.m_sModified = std::wstring(L"2024-01-02T03:04:05Z");
    ASSERT_TRUE(core.WritePart(OOX::CPartPath(Path(L"core.xml")), OOX::CPartPath(L"docProps"), types));
    EXPECT_EQ(txtest::ReadFile(Path(L"core.xml")),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?><cp:coreProperties "
              "xmlns:cp=\"http://schemas.openxmlformats.org/package/2006/metadata/core-properties\" "
              "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" xmlns:dcterms=\"http://purl.org/dc/terms/\" "
              "xmlns:dcmitype=\"http://purl.org/dc/dcmitype/\" "
              "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><dc:title></dc:title><cp:lastModifiedBy>"
              "</cp:lastModifiedBy><dcterms:modified xsi:type=\"dcterms:W3CDTF\">2024-01-02T03:04:05Z"
              "</dcterms:modified></cp:coreProperties>");

    OOX::CCore read(nullptr, OOX::CPartPath(Path(L"core.xml")));
    EXPECT_EQ(*read.m_sModified, L"2024-01-02T03:04:05Z");
    EXPECT_EQ(*read.m_sTitle, L"");
    EXPECT_FALSE(read.m_sCreated.IsSet());

    Write(L"other.xml", "<x:coreProperties xmlns:x=\"y\"><dc:title>T</dc:title></x:coreProperties>");
    OOX::CCore other(nullptr, OOX::CPartPath(Path(L"other.xml")));
    EXPECT_FALSE(other.m_sTitle.IsSet());
}

TEST_F(PackageDocPropsTest, AFailedWriteIsReportedAndRegistersNothing)
{
    OOX::CApp app(nullptr);
    app.SetDefaults();
    OOX::CContentTypes types;
    EXPECT_FALSE(app.WritePart(OOX::CPartPath(Path(L"no/such/folder/app.xml")), OOX::CPartPath(L"docProps"), types));
    EXPECT_EQ(types.m_mapOverrides.count(L"docProps/app.xml"), 0u);
    OOX::CCore core(nullptr);
    EXPECT_FALSE(core.WritePart(OOX::CPartPath(Path(L"no/core.xml")), OOX::CPartPath(L"docProps"), types));
}
