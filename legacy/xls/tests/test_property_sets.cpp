// OLE property set streams: the stream and set layouts, the property factory
// and values, the code page rules of the spreadsheet and Word readers, and
// the code pages of the corpus against an independent reader (olefile).
#include <set>
#include <sstream>

#include "legacy/xls/propertyset/PropertySet.h"
#include "tests/support/Programs.h"
#include "tests/support/TempFolder.h"
#include "xls_test_support.h"

using namespace xlstest;

namespace
{
    struct Prop
    {
        uint32_t id;
        Bytes value;  // type, padding and value
    };

    Bytes TypedValue(uint16_t type, const Bytes& value)
    {
        Bytes b;
        Put16(b, type);
        Put16(b, 0);
        PutBytes(b, value);
        return b;
    }

    // A property set: size, count, (id, offset) pairs, values.
    Bytes PropertySetBytes(const std::vector<Prop>& props, uint32_t claimedCount = 0xFFFFFFFF)
    {
        Bytes values;
        std::vector<uint32_t> offsets;
        const uint32_t header = 8 + 8 * static_cast<uint32_t>(props.size());
        for (const Prop& p : props)
        {
            offsets.push_back(header + static_cast<uint32_t>(values.size()));
            PutBytes(values, p.value);
        }
        Bytes b;
        Put32(b, header + static_cast<uint32_t>(values.size()));
        Put32(b, claimedCount == 0xFFFFFFFF ? static_cast<uint32_t>(props.size()) : claimedCount);
        for (size_t i = 0; i < props.size(); ++i)
        {
            Put32(b, props[i].id);
            Put32(b, offsets[i]);
        }
        PutBytes(b, values);
        return b;
    }

    Bytes StreamBytes(const std::vector<Bytes>& sets, uint32_t claimedSets = 0)
    {
        Bytes b;
        Put16(b, 0xFFFE);
        Put16(b, 0);
        Put32(b, 0);
        PutBytes(b, Bytes(16, 0));
        Put32(b, claimedSets ? claimedSets : static_cast<uint32_t>(sets.size()));
        uint32_t offset = 28 + 20 * static_cast<uint32_t>(sets.size());
        for (const Bytes& set : sets)
        {
            PutBytes(b, Bytes(16, 1));
            Put32(b, offset);
            offset += static_cast<uint32_t>(set.size());
        }
        for (const Bytes& set : sets)
            PutBytes(b, set);
        return b;
    }

    Bytes Str(const Bytes& s)
    {
        Bytes v;
        Put32(v, static_cast<uint32_t>(s.size()));
        PutBytes(v, s);
        return TypedValue(30, v);
    }
    Bytes I2(uint16_t v)
    {
        Bytes b;
        Put16(b, v);
        PutBytes(b, {0, 0});
        return TypedValue(2, b);
    }

    Bytes Concat(std::initializer_list<Bytes> parts)
    {
        Bytes b;
        for (const Bytes& p : parts)
            PutBytes(b, p);
        return b;
    }

    OLEPS::PropertySetStream Read(const Bytes& bytes)
    {
        XLS::CFStream stream(bytes);
        OLEPS::PropertySetStream sets;
        sets.Read(stream);
        return sets;
    }
}

TEST(PropertySets, StringsTakeTheCodePageInForce)
{
    const Bytes first = PropertySetBytes({{2, Str({0xC0, 0xC1})}, {1, I2(1251)}, {3, Str({0xC0, 0xC1, 0, 0})}});
    const Bytes second = PropertySetBytes({{1, I2(1252)}});
    const auto sets = Read(StreamBytes({first, second}));
    ASSERT_EQ(2u, sets.property_sets.size());
    EXPECT_EQ(1251, sets.GetCodePage());
    const auto& props = sets.property_sets[0]->properties;
    // Before the code page property: code page 0, bytes widened.
    EXPECT_EQ(L"\xC0\xC1", std::static_pointer_cast<OLEPS::PropertyStr>(props.at(2))->value);
    // After it, and with trailing zero bytes dropped.
    EXPECT_EQ(L"\x0410\x0411", std::static_pointer_cast<OLEPS::PropertyStr>(props.at(3))->value);
    EXPECT_EQ(1251, std::static_pointer_cast<OLEPS::PropertyCodePage>(props.at(1))->value);
}

TEST(PropertySets, FactoryKindsAndValues)
{
    XLS::CFStream stream(
        Concat({TypedValue(0x101E, {0, 0, 0, 0}), TypedValue(5, Bytes(8, 0)), TypedValue(11, {1, 0, 0, 0}),
                TypedValue(3, {1, 0, 0, 0}), TypedValue(64, {1, 0, 0, 0, 2, 0, 0, 0})}));
    uint16_t codePage = 0;
    EXPECT_TRUE(std::dynamic_pointer_cast<OLEPS::PropertyStr>(OLEPS::ReadProperty(codePage, 4, stream, 0)));
    EXPECT_FALSE(OLEPS::ReadProperty(codePage, 5, stream, 8));
    auto flag = std::dynamic_pointer_cast<OLEPS::PropertyBool>(OLEPS::ReadProperty(codePage, 6, stream, 20));
    ASSERT_TRUE(flag);
    EXPECT_TRUE(flag->value);
    // A Boolean property stored as VT_I4 keeps false and reads nothing.
    auto wrongType = std::make_shared<OLEPS::PropertyBool>(7, 3);
    stream.Seek(32);
    wrongType->Read(stream);
    EXPECT_FALSE(wrongType->value);
    auto time = std::dynamic_pointer_cast<OLEPS::PropertyDTM>(OLEPS::ReadProperty(codePage, 12, stream, 36));
    ASSERT_TRUE(time);
    EXPECT_EQ(1u, time->dwLowDateTime);
    EXPECT_EQ(2u, time->dwHighDateTime);
    EXPECT_FALSE(OLEPS::ReadProperty(codePage, 4, stream, stream.Size() - 1));
    EXPECT_EQ(0, codePage);
}

TEST(PropertySets, DamagedStreamsAndSets)
{
    // Wrong byte order mark or version: no sets.
    Bytes bad = StreamBytes({PropertySetBytes({{1, I2(1251)}})});
    bad[0] = 0;
    EXPECT_TRUE(Read(bad).property_sets.empty());
    // NumPropertySets 5 is read as 1.
    EXPECT_EQ(1u, Read(StreamBytes({PropertySetBytes({{1, I2(1251)}})}, 5)).property_sets.size());
    // A count larger than the table: only the pairs that fit.
    const auto sets = Read(StreamBytes({PropertySetBytes({{1, I2(1251)}}, 0x7FFFFFFF)}));
    ASSERT_EQ(1u, sets.property_sets.size());
    EXPECT_EQ(1251, sets.GetCodePage());
    // A set without a code page property has code page 0.
    EXPECT_EQ(0, Read(StreamBytes({PropertySetBytes({{2, Str({'a'})}})})).GetCodePage());
    // A string whose count runs past the stream reads what is there.
    Bytes longString;
    Put32(longString, 0xFFFFFF00);
    longString.push_back('x');
    const auto cut = Read(StreamBytes({PropertySetBytes({{2, TypedValue(30, longString)}})}));
    EXPECT_EQ(L"x", std::static_pointer_cast<OLEPS::PropertyStr>(cut.property_sets[0]->properties.at(2))->value);
    EXPECT_EQ(0, Read({}).GetCodePage());
}

namespace
{
    // A compound file holding the named streams.
    class CompoundFile
    {
    public:
        explicit CompoundFile(const std::vector<std::pair<std::wstring, Bytes>>& streams)
        {
            m_path = m_folder.Path(L"file.xls");
            auto storage = OpenCompoundStorage(m_path);
            EXPECT_TRUE(storage->Open(true, true));
            for (const auto& [name, bytes] : streams)
            {
                auto stream = OpenStorageStream(storage.get(), name, true, bytes.size());
                EXPECT_EQ(bytes.size(), WriteStorageStream(stream.get(), bytes.data(), bytes.size()));
                stream->Flush();
            }
            storage->Close();
            m_storage = OpenCompoundStorage(m_path);
            EXPECT_TRUE(m_storage->Open(false, false));
        }
        CompoundStorage& storage() { return *m_storage; }

    private:
        txtest::TempFolder m_folder{"legacy_xls"};
        std::wstring m_path;
        std::unique_ptr<CompoundStorage> m_storage;
    };

    Bytes WithCodePage(uint16_t codePage) { return StreamBytes({PropertySetBytes({{1, I2(codePage)}})}); }
}

TEST(PropertySets, CodePageRulesOfTheReaders)
{
    {
        CompoundFile both(
            {{L"SummaryInformation", WithCodePage(1251)}, {L"DocumentSummaryInformation", WithCodePage(1253)}});
        EXPECT_EQ(1253, OLEPS::SummaryCodePageXlsRule(both.storage()));
        EXPECT_EQ(1253, OLEPS::SummaryCodePageDocRule(both.storage()));
    }
    {
        CompoundFile zeroDsi(
            {{L"SummaryInformation", WithCodePage(1251)}, {L"DocumentSummaryInformation", WithCodePage(0)}});
        // The spreadsheet rule takes the document stream when it exists.
        EXPECT_EQ(1250, OLEPS::SummaryCodePageXlsRule(zeroDsi.storage()));
        EXPECT_EQ(1251, OLEPS::SummaryCodePageDocRule(zeroDsi.storage()));
    }
    {
        CompoundFile onlySi({{L"SummaryInformation", WithCodePage(1251)}});
        EXPECT_EQ(1251, OLEPS::SummaryCodePageXlsRule(onlySi.storage()));
    }
    {
        CompoundFile none({{L"Workbook", Bytes(8, 0)}});
        EXPECT_EQ(1250, OLEPS::SummaryCodePageXlsRule(none.storage()));
        EXPECT_EQ(0, OLEPS::SummaryCodePageDocRule(none.storage()));
    }
}

TEST(PropertySets, CorpusCodePagesEqualAnIndependentReader)
{
    TX_SKIP_WITHOUT_CORPUS();
    // The setup installs olefile for the system's python3: without it the
    // script fails, and so does the test.
    const std::string script = std::string(TX_TEST_DATA_DIR) + "/olefile_codepages.py";
    int exitCode = -1;
    std::stringstream text(txtest::RunProgram({"/usr/bin/python3", script, txtest::CorpusDir()}, &exitCode));
    ASSERT_EQ(0, exitCode) << "python3 " << script << " failed (is python3-olefile installed?)";
    ASSERT_FALSE(text.str().empty());

    // 42726.xls states a property set size of 72 bytes and puts the code page
    // property at offset 72: the set layout reads it, olefile drops the set.
    const std::set<std::string> differing = {"poi/xls/42726.xls"};
    size_t compared = 0;
    std::string line;
    while (std::getline(text, line))
    {
        std::istringstream fields(line);
        std::string relative, stream;
        int codePage = 0;
        std::getline(fields, relative, '\t');
        std::getline(fields, stream, '\t');
        fields >> codePage;
        auto storage = OpenCompoundStorage(txtest::CorpusPath(relative));
        if (!storage->Open(false, false)) continue;  // a file our storage refuses: nothing to compare
        bool exists = false;
        const uint16_t ours = OLEPS::StreamCodePage(*storage, std::wstring(stream.begin(), stream.end()), &exists);
        if (!exists || differing.count(relative)) continue;
        ++compared;
        EXPECT_EQ(codePage, ours) << relative << " " << stream;
    }
    EXPECT_GT(compared, 500u);
}
