#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <thread>
#include <vector>

#include "platform/bedrock/CriticalSection.h"
#include "platform/bedrock/Log.h"
#include "platform/bedrock/MemoryUtils.h"
#include "platform/bedrock/Random.h"
#include "platform/bedrock/SystemUtils.h"

namespace
{
    TEST(CoreRandom, SeedFixesTheSequence)
    {
        NSRandom::SetSeed(1234);
        const uint64_t a = NSRandom::NextUInt64();
        const std::wstring g1 = NSRandom::CreateGuidString();
        NSRandom::SetSeed(1234);
        EXPECT_EQ(NSRandom::NextUInt64(), a);
        EXPECT_EQ(NSRandom::CreateGuidString(), g1);
        NSRandom::SetSeed(1235);
        EXPECT_NE(NSRandom::NextUInt64(), a);

        struct Fixed : NSRandom::IRandomSource
        {
            uint64_t Next() override { return 0; }
        } zero;
        NSRandom::SetSource(&zero);
        EXPECT_EQ(NSRandom::CreateGuidString(), L"{00000000-0000-4000-8000-000000000000}");
        EXPECT_EQ(NSRandom::NextBelow(10), 0u);
        NSRandom::Reset();
        for (int i = 0; i < 1000; ++i)
            EXPECT_LT(NSRandom::NextBelow(7), 7u);
        EXPECT_EQ(NSRandom::NextBelow(0), 0u);
    }

    TEST(CoreRandom, GuidForm)
    {
        NSRandom::Reset();
        std::set<std::wstring> seen;
        for (int i = 0; i < 100; ++i)
        {
            const std::wstring g = NSRandom::CreateGuidString();
            ASSERT_EQ(g.size(), 38u);
            EXPECT_EQ(g.front(), L'{');
            EXPECT_EQ(g.back(), L'}');
            for (size_t k = 1; k < 37; ++k)
            {
                if (k == 9 || k == 14 || k == 19 || k == 24)
                    EXPECT_EQ(g[k], L'-');
                else
                    EXPECT_TRUE((g[k] >= L'0' && g[k] <= L'9') || (g[k] >= L'A' && g[k] <= L'F')) << g;
            }
            EXPECT_EQ(g[15], L'4');
            EXPECT_TRUE(seen.insert(g).second);
        }
        const std::string plain = NSRandom::CreateGuidStringA(false, false);
        EXPECT_EQ(plain.size(), 36u);
        EXPECT_EQ(plain.find_first_of("ABCDEF{}"), std::string::npos);
    }

    TEST(CoreCriticalSection, ReentrantAndExclusive)
    {
        NSCriticalSection::CRITICAL_SECTION_SMART cs;
        cs.Enter();
        cs.Enter();  // the holder may enter again
        cs.Leave();
        cs.Leave();

        long counter = 0;
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t)
            threads.emplace_back(
                [&]
                {
                    for (int i = 0; i < 10000; ++i)
                    {
                        CTemporaryCS lock(&cs);
                        ++counter;
                    }
                });
        for (std::thread& t : threads)
            t.join();
        EXPECT_EQ(counter, 40000);
        CTemporaryCS none(nullptr);
        none.LeaveCS();
    }

    struct Captured
    {
        std::vector<std::pair<NSLog::ELevel, std::string>> lines;
    };

    void Capture(NSLog::ELevel level, std::string_view message, void* user)
    {
        static_cast<Captured*>(user)->lines.emplace_back(level, std::string(message));
    }

    TEST(CoreLog, LevelsAndUtf8)
    {
        Captured captured;
        NSLog::SetSink(&Capture, &captured);
        const NSLog::ELevel old = NSLog::GetLevel();
        NSLog::SetLevel(NSLog::ELevel::Warning);
        NSLog::Info("hidden");
        NSLog::Warning(L"caf\u00E9 \U0001F600");
        NSLog::Error("bad");
        NSLog::Print("always");
        NSLog::SetLevel(NSLog::ELevel::Debug);
        EXPECT_TRUE(NSLog::IsEnabled(NSLog::ELevel::Debug));
        NSLog::Debug("shown");
        NSLog::SetLevel(old);
        NSLog::SetSink(nullptr);
        ASSERT_EQ(captured.lines.size(), 4u);
        EXPECT_EQ(captured.lines[0].second, "caf\xC3\xA9 \xF0\x9F\x98\x80");
        EXPECT_EQ(captured.lines[0].first, NSLog::ELevel::Warning);
        EXPECT_EQ(captured.lines[1].second, "bad");
        EXPECT_EQ(captured.lines[2].second, "always");
        EXPECT_EQ(captured.lines[3].second, "shown");
    }

    TEST(CoreSystemUtils, Environment)
    {
        ::setenv("CORE_TEST_ENV", "caf\xC3\xA9", 1);
        EXPECT_EQ(NSSystemUtils::GetEnvVariable(L"CORE_TEST_ENV"), L"caf\u00E9");
        ::unsetenv("CORE_TEST_ENV");
        EXPECT_EQ(NSSystemUtils::GetEnvVariable(L"CORE_TEST_ENV"), L"");
        EXPECT_EQ(NSSystemUtils::GetEnvVariable(L""), L"");
        EXPECT_TRUE(NSSystemUtils::SetEnvVariable(L"CORE_TEST_ENV", L"x"));
        EXPECT_EQ(NSSystemUtils::GetEnvVariableA("CORE_TEST_ENV"), "x");
        EXPECT_FALSE(NSSystemUtils::SetEnvVariable(L"A=B", L"x"));
        ::unsetenv("CORE_TEST_ENV");
        EXPECT_GE(NSSystemUtils::GetProcessorsCount(), 1);
    }

    TEST(CoreMemoryUtils, BuilderAndReader)
    {
        NSMemoryUtils::CByteBuilder b;
        b.WriteInt(-2);
        b.WriteStringUTF8(L"Arial \u00E9");
        b.WriteDouble(1.5);
        b.WriteByte(9);
        ASSERT_EQ(b.GetCurSize(), 4u + 4u + 8u + 8u + 1u);
        EXPECT_EQ(b.GetData()[0], 0xFE);
        NSMemoryUtils::CByteReader r(b.GetData(), b.GetCurSize());
        EXPECT_EQ(r.GetInt(), -2);
        EXPECT_EQ(r.GetStringUTF8(), L"Arial \u00E9");
        EXPECT_EQ(r.GetDouble(), 1.5);
        EXPECT_EQ(r.GetByte(), 9);
        EXPECT_FALSE(r.IsFailed());
        EXPECT_EQ(r.GetInt(), 0);
        EXPECT_TRUE(r.IsFailed());

        // A string count larger than the data fails instead of reading past it.
        NSMemoryUtils::CByteBuilder lie;
        lie.WriteInt(1000);
        lie.WriteByte('a');
        NSMemoryUtils::CByteReader r2(lie.GetData(), lie.GetCurSize());
        EXPECT_EQ(r2.GetStringUTF8(), L"");
        EXPECT_TRUE(r2.IsFailed());
        NSMemoryUtils::CByteBuilder negative;
        negative.WriteInt(-1);
        NSMemoryUtils::CByteReader r3(negative.GetData(), negative.GetCurSize());
        EXPECT_EQ(r3.GetStringUTF8(), L"");
        EXPECT_TRUE(r3.IsFailed());
        b.SetCurSize(4);
        EXPECT_EQ(b.GetCurSize(), 4u);
    }
}
