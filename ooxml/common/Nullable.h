#pragma once
// Optional values of the OOXML object models.
//
// Every optional attribute and optional child element is held in a holder of
// this family: unset, or owning exactly one value on the free store. Copies
// are deep; every assignment first drops the value held before, so a holder
// whose new value cannot be built ends unset.
//
//   nullable_base<T>    the common holder (also used directly for a few scalars)
//   nullable<T>         any object type; nullable_int, nullable_uint,
//                       nullable_int64, nullable_sizet, nullable_double,
//                       nullable_bool and nullable_string are nullable<> of the
//                       matching scalar, so both spellings name one type
//   nullable_limit<T>   a presentation enumeration (value kept as its word)
//
// The XML node and reader types are only forward-declared here: the reading
// operations are templates, resolved where the caller has the full types.
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace XmlUtils
{
    class CXmlNode;
    class CXmlLiteReader;
}

namespace NSCommon
{
    // ------------------------------------------------------------------
    // Attribute text rules shared by the holders (C locale, no allocation).
    // ------------------------------------------------------------------

    // Decimal integer as the C runtime's wide text-to-int reads it: leading
    // white space, one optional sign, digits up to the first other character;
    // 0 when there are no digits; values beyond the 32-bit range clamp to it.
    int ParseIntText(std::wstring_view text) noexcept;
    // The same over 64 bits.
    long long ParseInt64Text(std::wstring_view text) noexcept;
    // Floating-point number as a formatted scan with "%lf" reads it: leading
    // white space skipped, the longest number prefix; 0.0 when none.
    double ParseDoubleText(std::wstring_view text) noexcept;
    // ASCII-lower-cased text equal to "true", "1", "t" or "on".
    bool ParseBoolText(std::wstring_view text) noexcept;

    template<class T>
    class nullable_base;
    template<class T>
    class nullable;
    template<class T>
    class nullable_limit;

    namespace detail
    {
        template<class N>
        concept XmlNodeArg = std::same_as<std::remove_cvref_t<N>, XmlUtils::CXmlNode>;
        template<class R>
        concept XmlReaderArg = std::same_as<std::remove_cvref_t<R>, XmlUtils::CXmlLiteReader>;

        // Builds a new T from a DOM node: T's node constructor, else a default
        // T that reads itself through ReadNode. Frees the storage on failure.
        template<class T, class N>
        T* NewFromNode(N& node)
        {
            if constexpr (std::is_constructible_v<T, N&>)
                return new T(node);
            else
            {
                std::unique_ptr<T> p(new T());
                p->ReadNode(node);
                return p.release();
            }
        }

        // Builds a new T from the reader's current element: T's reader
        // constructor, else a default T that reads itself through ReadStream.
        template<class T, class R>
        T* NewFromReader(R& reader)
        {
            if constexpr (std::is_constructible_v<T, R&>)
                return new T(reader);
            else
            {
                std::unique_ptr<T> p(new T());
                p->ReadStream(reader);
                return p.release();
            }
        }
    }

    // ------------------------------------------------------------------
    // nullable_base<T>: one owning pointer; null means unset.
    // ------------------------------------------------------------------
    template<class T>
    class nullable_base
    {
    public:
        using value_type = T;

        nullable_base() noexcept = default;
        nullable_base(const nullable_base& other) : m_pPointer(other.m_pPointer ? new T(*other.m_pPointer) : nullptr) {}
        nullable_base(nullable_base&& other) noexcept : m_pPointer(other.m_pPointer) { other.m_pPointer = nullptr; }
        // Merge: a copy of the overlay's value when set, else of the base's.
        nullable_base(const nullable_base& base, const nullable_base& overlay)
        {
            const T* src = overlay.m_pPointer ? overlay.m_pPointer : base.m_pPointer;
            if (src) m_pPointer = new T(*src);
        }
        virtual ~nullable_base()
        {
            static_assert(sizeof(T) > 0, "nullable<T> needs T complete where it is destroyed");
            delete m_pPointer;
        }

        nullable_base& operator=(const nullable_base& other)
        {
            AssignNullable(other);
            return *this;
        }
        nullable_base& operator=(nullable_base&& other) noexcept
        {
            MoveFrom(other);
            return *this;
        }

        bool IsSet() const noexcept { return m_pPointer != nullptr; }

        // The held value; only on a set holder.
        T& operator*() noexcept { return *m_pPointer; }
        const T& operator*() const noexcept { return *m_pPointer; }
        T* operator->() noexcept { return m_pPointer; }
        const T* operator->() const noexcept { return m_pPointer; }
        // The held value or null.
        T* GetPointer() noexcept { return m_pPointer; }
        const T* GetPointer() const noexcept { return m_pPointer; }

        // A copy of the held value when set, else of the default.
        T GetValueOr(const T& defaultValue) const { return m_pPointer ? *m_pPointer : defaultValue; }

        // Drops the held value.
        void Reset() noexcept
        {
            T* old = m_pPointer;
            m_pPointer = nullptr;
            delete old;
        }

        // Unset when the other is unset, else a new copy of its value.
        void AssignNullable(const nullable_base& other)
        {
            if (&other == this) return;
            Reset();
            if (other.m_pPointer) m_pPointer = new T(*other.m_pPointer);
        }
        // A new copy of the value; assigning the held value to itself keeps it.
        void AssignValue(const T& value)
        {
            if (&value == m_pPointer) return;
            Reset();
            m_pPointer = new T(value);
        }
        void AssignValue(T&& value)
        {
            if (&value == m_pPointer) return;
            Reset();
            m_pPointer = new T(std::move(value));
        }
        // Takes ownership of a newly allocated value; null leaves it unset.
        void AttachElement(T* pointer) noexcept
        {
            if (pointer == m_pPointer) return;
            Reset();
            m_pPointer = pointer;
        }
        // Gives up ownership: returns the held value (or null), leaving the
        // holder unset.
        T* DetachElement() noexcept
        {
            T* p = m_pPointer;
            m_pPointer = nullptr;
            return p;
        }
        // A new T read from the node when the node is valid; else unset.
        template<class N>
        requires detail::XmlNodeArg<N>
        void AssignFromNode(N& node)
        {
            Reset();
            if (node.IsValid()) m_pPointer = detail::NewFromNode<T>(node);
        }
        // A new T built from the reader's current element when the reader is
        // valid; else unset.
        template<class R>
        requires detail::XmlReaderArg<R>
        void AssignFromStream(R& reader)
        {
            Reset();
            if (reader.IsValid()) m_pPointer = detail::NewFromReader<T>(reader);
        }
        // A new default value (arithmetic types: 0, strings: empty).
        bool Init()
        {
            Reset();
            m_pPointer = new T();
            return true;
        }

        // Both unset, or both set with equal values.
        bool operator==(const nullable_base& other) const requires std::equality_comparable<T>
        {
            if (!m_pPointer || !other.m_pPointer) return m_pPointer == other.m_pPointer;
            return *m_pPointer == *other.m_pPointer;
        }

    protected:
        void MoveFrom(nullable_base& other) noexcept
        {
            if (&other == this) return;
            Reset();
            m_pPointer = other.m_pPointer;
            other.m_pPointer = nullptr;
        }

        T* m_pPointer = nullptr;
    };

    // ------------------------------------------------------------------
    // nullable<T>
    // ------------------------------------------------------------------
    template<class T>
    class nullable : public nullable_base<T>
    {
        using Base = nullable_base<T>;

    public:
        nullable() noexcept = default;
        nullable(const nullable&) = default;
        nullable(nullable&&) noexcept = default;
        nullable(const nullable& base, const nullable& overlay) : Base(base, overlay) {}
        explicit nullable(const T& value) { this->m_pPointer = new T(value); }
        // Reads a new T from a valid node; unset for an invalid one.
        template<class N>
        requires detail::XmlNodeArg<N>
        explicit nullable(N& node) { this->AssignFromNode(node); }

        nullable& operator=(const nullable& other)
        {
            this->AssignNullable(other);
            return *this;
        }
        nullable& operator=(nullable&& other) noexcept
        {
            this->MoveFrom(other);
            return *this;
        }
        nullable& operator=(const T& value)
        {
            this->AssignValue(value);
            return *this;
        }
        nullable& operator=(T&& value)
        {
            this->AssignValue(std::move(value));
            return *this;
        }

        // ---- attribute text (int, unsigned 64-bit, double, bool) ----

        // int: empty text gives 0; otherwise the leading decimal integer.
        // unsigned 64-bit (nullable_sizet): empty text leaves it unset; else
        // the leading integer taken as an unsigned 32-bit number.
        // double: empty text leaves it unset; else the "%lf" reading.
        // bool: empty text leaves it unset; else true for "true", "1", "t",
        // "on" in any letter case.
        void SetFromString(std::wstring_view text) requires(std::same_as<T, int> || std::same_as<T, double> ||
                                                            std::same_as<T, bool> ||
                                                            std::same_as<T, unsigned long long> ||
                                                            std::same_as<T, unsigned long>)
        {
            this->Reset();
            if constexpr (std::same_as<T, int>)
                this->m_pPointer = new T(ParseIntText(text));
            else
            {
                if (text.empty()) return;
                if constexpr (std::same_as<T, double>)
                    this->m_pPointer = new T(ParseDoubleText(text));
                else if constexpr (std::same_as<T, bool>)
                    this->m_pPointer = new T(ParseBoolText(text));
                else
                    this->m_pPointer = new T(static_cast<uint32_t>(ParseIntText(text)));
            }
        }

        // ---- integers ----
        void ClampToRange(T minimum, T maximum) noexcept requires std::same_as<T, int>
        {
            if (!this->m_pPointer) return;
            if (*this->m_pPointer < minimum)
                *this->m_pPointer = minimum;
            else if (*this->m_pPointer > maximum)
                *this->m_pPointer = maximum;
        }
        void ClampNonNegative() noexcept requires std::same_as<T, int>
        {
            if (this->m_pPointer && *this->m_pPointer < 0) *this->m_pPointer = 0;
        }

        // ---- strings ----
        // A copy of the NUL-terminated text; null leaves the holder unset.
        void AssignCString(const wchar_t* text) requires std::same_as<T, std::wstring>
        {
            this->Reset();
            if (text) this->m_pPointer = new std::wstring(text);
        }
    };

    using nullable_int = nullable<int>;
    using nullable_uint = nullable<unsigned int>;
    using nullable_int64 = nullable<int64_t>;
    using nullable_sizet = nullable<uint64_t>;
    using nullable_double = nullable<double>;
    using nullable_bool = nullable<bool>;
    using nullable_string = nullable<std::wstring>;

    // ------------------------------------------------------------------
    // nullable_limit<T>: T is a presentation enumeration (its value is its
    // XML word). T offers SetFromString(text) (a word it does not accept
    // leaves its value), SetFromByteCode(byte) and access to its word through
    // get() (or GetValue()); SetValue(text) is used where T has it.
    // ------------------------------------------------------------------
    namespace detail
    {
        template<class T>
        std::wstring LimitWord(const T& value)
        {
            if constexpr (requires { value.get(); })
                return std::wstring(value.get());
            else
                return std::wstring(value.GetValue());
        }
        template<class T>
        void LimitSetWord(T& value, const std::wstring& word)
        {
            if constexpr (requires { value.SetValue(word); })
                value.SetValue(word);
            else
                value.SetFromString(word);
        }
    }

    template<class T>
    class nullable_limit : public nullable_base<T>
    {
        using Base = nullable_base<T>;

    public:
        nullable_limit() noexcept = default;
        // The copy keeps the word unchecked (T's copy constructor).
        nullable_limit(const nullable_limit&) = default;
        nullable_limit(nullable_limit&&) noexcept = default;
        template<class N>
        requires detail::XmlNodeArg<N>
        explicit nullable_limit(N& node) { this->AssignFromNode(node); }

        // Assignment re-checks the word: a new default T set from the other's.
        nullable_limit& operator=(const nullable_limit& other)
        {
            AssignNullable(other);
            return *this;
        }
        nullable_limit& operator=(nullable_limit&& other) noexcept
        {
            this->MoveFrom(other);
            return *this;
        }
        nullable_limit& operator=(const T& value)
        {
            AssignValue(value);
            return *this;
        }

        void SetFromString(const std::wstring& text)
        {
            this->Reset();
            std::unique_ptr<T> p(new T());
            detail::LimitSetWord(*p, text);
            this->m_pPointer = p.release();
        }
        void SetFromByteCode(unsigned char code)
        {
            this->Reset();
            std::unique_ptr<T> p(new T());
            const unsigned char c = code;
            p->SetFromByteCode(c);
            this->m_pPointer = p.release();
        }
        void AssignNullable(const nullable_limit& other)
        {
            if (&other == this) return;
            if (!other.IsSet())
            {
                this->Reset();
                return;
            }
            SetFromString(detail::LimitWord(*other));
        }
        void AssignValue(const T& value) { SetFromString(detail::LimitWord(value)); }
        // Drops the held value and takes ownership of the given one.
        void Attach(T* pointer) noexcept { this->AttachElement(pointer); }
    };
}
