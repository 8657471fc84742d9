#include <gtest/gtest.h>

#include <cmath>
#include <cwchar>
#include <string>

#include "ooxml/common/Nullable.h"
#include "ooxml/common/CountedPtr.h"

using namespace NSCommon;

namespace
{
    // An element-like value with a virtual destructor that counts live objects.
    struct Probe
    {
        static inline int live = 0;
        int value = 7;
        Probe() { ++live; }
        explicit Probe(int v) : value(v) { ++live; }
        Probe(const Probe& o) : value(o.value) { ++live; }
        virtual ~Probe() { --live; }
        bool operator==(const Probe& o) const { return value == o.value; }
    };
    struct DerivedProbe : Probe
    {
        DerivedProbe() : Probe(9) {}
    };
}

TEST(CommonNullable, CopyIsDeepAndIndependent)
{
    nullable<Probe> a;
    nullable<Probe> unsetCopy(a);
    EXPECT_FALSE(unsetCopy.IsSet());

    a = Probe(3);
    nullable<Probe> b(a);
    ASSERT_TRUE(b.IsSet());
    EXPECT_NE(a.GetPointer(), b.GetPointer());
    b->value = 5;
    EXPECT_EQ(a->value, 3);
    EXPECT_EQ(b->value, 5);

    nullable_string s;
    s = std::wstring(L"x");
    nullable_string t;
    t = s;
    *t += L"y";
    EXPECT_EQ(*s, L"x");
    EXPECT_EQ(*t, L"xy");
}

TEST(CommonNullable, AssignFromUnsetClearsAndLeaksNothing)
{
    const int before = Probe::live;
    {
        nullable<Probe> a(Probe(1));
        nullable<Probe> unset;
        a.AssignNullable(unset);
        EXPECT_FALSE(a.IsSet());
        a.AttachElement(new DerivedProbe());
        EXPECT_EQ(a->value, 9);
        a.Reset();
        EXPECT_FALSE(a.IsSet());
        a.AttachElement(new Probe(2));
        nullable<Probe> moved(std::move(a));
        EXPECT_FALSE(a.IsSet());
        EXPECT_TRUE(moved.IsSet());
        moved = moved;  // self-assignment keeps the value
        EXPECT_TRUE(moved.IsSet());
        moved.AssignValue(*moved);
        EXPECT_EQ(moved->value, 2);
    }
    EXPECT_EQ(Probe::live, before);
}

TEST(CommonNullable, MergeTakesOverlayFirst)
{
    nullable_int none, base(1), overlay(2);
    EXPECT_FALSE(nullable_int(none, none).IsSet());
    EXPECT_EQ(*nullable_int(base, overlay), 2);
    EXPECT_EQ(*nullable_int(base, none), 1);
    EXPECT_EQ(*nullable_int(none, overlay), 2);
}

TEST(CommonNullable, InitReplacesWithDefault)
{
    nullable_int n(42);
    EXPECT_TRUE(n.Init());
    EXPECT_EQ(*n, 0);
    nullable_string s(std::wstring(L"abc"));
    s.Init();
    ASSERT_TRUE(s.IsSet());
    EXPECT_TRUE(s->empty());
}

TEST(CommonNullable, Equality)
{
    nullable_int a, b;
    EXPECT_TRUE(a == b);
    a = 1;
    EXPECT_FALSE(a == b);
    EXPECT_TRUE(a != b);
    b = 1;
    EXPECT_TRUE(a == b);
    b = 2;
    EXPECT_FALSE(a == b);
    nullable_string e1, e2;
    e1 = std::wstring();
    EXPECT_FALSE(e1 == e2) << "set-to-empty differs from unset";
}

TEST(CommonNullable, BoolText)
{
    struct Case
    {
        const wchar_t* text;
        bool set;
        bool value;
    };
    const Case cases[] = {
        {L"TRUE", true, true}, {L"On", true, true},     {L"t", true, true},      {L"T", true, true},
        {L"1", true, true},    {L"yes", true, false},   {L"0", true, false},     {L"false", true, false},
        {L"off", true, false}, {L" true", true, false}, {L"truex", true, false},
    };
    for (const Case& c : cases)
    {
        nullable_bool b;
        b.SetFromString(c.text);
        ASSERT_EQ(b.IsSet(), c.set) << c.text;
        EXPECT_EQ(*b, c.value) << c.text;
    }
    nullable_bool b(true);
    b.SetFromString(L"");
    EXPECT_FALSE(b.IsSet()) << "empty text leaves it unset even when it held true";
}

TEST(CommonNullable, IntText)
{
    struct Case
    {
        const wchar_t* text;
        int value;
    };
    const Case cases[] = {
        {L"", 0},
        {L" -12abc", -12},
        {L"abc", 0},
        {L"12pt", 12},
        {L"-7", -7},
        {L"+5", 5},
        {L"\t\n 8", 8},
        {L"99999999999", 2147483647},
        {L"-99999999999", -2147483647 - 1},
        {L"2147483647", 2147483647},
        {L"-2147483648", -2147483647 - 1},
        {L"2147483648", 2147483647},
        {L"--1", 0},
        {L"- 1", 0},
        {L"0x10", 0},
    };
    for (const Case& c : cases)
    {
        nullable_int n;
        n.SetFromString(c.text);
        ASSERT_TRUE(n.IsSet()) << "'" << std::string(c.text, c.text + wcslen(c.text)) << "'";
        EXPECT_EQ(*n, c.value);
    }
}

TEST(CommonNullable, DoubleText)
{
    nullable_double d;
    d.SetFromString(L"");
    EXPECT_FALSE(d.IsSet());
    struct Case
    {
        const wchar_t* text;
        double value;
    };
    const Case cases[] = {
        {L"2.5", 2.5}, {L"abc", 0.0},        {L"  -1.5e2xyz", -150.0}, {L"+.5", 0.5},
        {L"7%", 7.0},  {L"1e400", HUGE_VAL}, {L"1e-400", 0.0},         {L"-", 0.0},
    };
    for (const Case& c : cases)
    {
        d.SetFromString(c.text);
        ASSERT_TRUE(d.IsSet());
        EXPECT_EQ(*d, c.value);
    }
    // A number too small for a double, written without an exponent, is 0,
    // not infinity.
    d.SetFromString(L"0." + std::wstring(400, L'0') + L"1");
    EXPECT_EQ(*d, 0.0);
    d.SetFromString(L"-1" + std::wstring(400, L'0'));
    EXPECT_EQ(*d, -HUGE_VAL);
}

TEST(CommonNullable, SizeText)
{
    nullable_sizet n;
    n.SetFromString(L"");
    EXPECT_FALSE(n.IsSet());
    n.SetFromString(L"42");
    EXPECT_EQ(*n, 42u);
    n.SetFromString(L"-1");
    EXPECT_EQ(*n, 4294967295u);
}

TEST(CommonNullable, ClampAndStrings)
{
    nullable_int n(-5);
    n.ClampToRange(0, 100);
    EXPECT_EQ(*n, 0);
    n = 250;
    n.ClampToRange(0, 100);
    EXPECT_EQ(*n, 100);
    nullable_int unset;
    unset.ClampToRange(0, 100);
    unset.ClampNonNegative();
    EXPECT_FALSE(unset.IsSet());
    n = -3;
    n.ClampNonNegative();
    EXPECT_EQ(*n, 0);

    nullable_string s(std::wstring(L"old"));
    s.AssignCString(nullptr);
    EXPECT_FALSE(s.IsSet());
    s.AssignCString(L"");
    ASSERT_TRUE(s.IsSet());
    EXPECT_EQ(*s, L"");
    EXPECT_EQ(s.GetValueOr(L"d"), L"");
    nullable_string u;
    EXPECT_EQ(u.GetValueOr(L"d"), L"d");
}

namespace
{
    // A presentation-style enumeration: keeps its word, accepts only its
    // own words.
    struct Orient
    {
        std::wstring word = L"vert";
        virtual ~Orient() = default;
        const std::wstring& get() const { return word; }
        void SetFromString(const std::wstring& t)
        {
            if (t == L"vert" || t == L"horz") word = t;
        }
        void SetValue(const std::wstring& t) { SetFromString(t); }
        void SetFromByteCode(const unsigned char& c) { word = c == 1 ? L"horz" : L"vert"; }
    };
}

TEST(CommonNullable, LimitHolder)
{
    nullable_limit<Orient> o;
    o.SetFromString(L"Horz");
    ASSERT_TRUE(o.IsSet());
    EXPECT_EQ(o->word, L"vert");
    o.SetFromString(L"horz");
    EXPECT_EQ(o->word, L"horz");
    o.SetFromString(L"");
    EXPECT_EQ(o->word, L"vert");
    o.SetFromByteCode(1);
    EXPECT_EQ(o->word, L"horz");

    // Copy construction keeps the word unchecked; assignment re-checks it.
    o->word = L"odd";
    nullable_limit<Orient> copy(o);
    EXPECT_EQ(copy->word, L"odd");
    nullable_limit<Orient> assigned;
    assigned = o;
    EXPECT_EQ(assigned->word, L"vert");
    nullable_limit<Orient> unset;
    assigned = unset;
    EXPECT_FALSE(assigned.IsSet());
}

TEST(CommonCountedPtr, SharesAndReleases)
{
    const int before = Probe::live;
    {
        counted_ptr<Probe> a(new Probe(1));
        EXPECT_EQ(a.UseCount(), 1);
        counted_ptr<Probe> b(a);
        EXPECT_EQ(a.UseCount(), 2);
        EXPECT_EQ(a.GetPointer(), b.GetPointer());
        counted_ptr<Probe> empty;
        b.Assign(empty);
        EXPECT_FALSE(b.IsSet());
        EXPECT_EQ(a.UseCount(), 1);
        a.Reset(new DerivedProbe());
        EXPECT_EQ(Probe::live, before + 1);
        counted_ptr<DerivedProbe> d = a.DynamicCast<DerivedProbe>();
        ASSERT_TRUE(d.IsSet());
        EXPECT_EQ(a.UseCount(), 2);
        counted_ptr<Probe> back(d);
        EXPECT_EQ(a.UseCount(), 3);
        a = a;
        EXPECT_EQ(a.UseCount(), 3);
    }
    EXPECT_EQ(Probe::live, before);
}
