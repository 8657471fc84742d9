#pragma once
// The one streaming XML tag writer of the converters' text-built XML: an
// open_tag writes "<name" when it is made and closes the element when it
// ends ("/>" when nothing was written inside, else "</name>"); opening a
// child or writing content first closes the parent's start tag with ">".
// Attribute values and text are escaped by the one escaping layer; numbers
// are written in the C locale. No declaration, line breaks or indentation.
//
// Each writing function makes its own tag_writer over the shared output; a
// parent calls ClosePendingStartTag before its children write themselves.
#include <charconv>
#include <cstdint>
#include <deque>
#include <iosfwd>
#include <string>
#include <string_view>
#include <type_traits>

namespace lattix::xml
{
    class open_tag;

    class tag_writer
    {
    public:
        // Writes to a wide stream, or appends to a text.
        explicit tag_writer(std::wostream& stream) : m_stream(&stream) {}
        explicit tag_writer(std::wstring& text) : m_text(&text) {}
        tag_writer(const tag_writer&) = delete;
        tag_writer& operator=(const tag_writer&) = delete;

        // Writes ">" for the innermost open element when its start tag is
        // still open.
        void ClosePendingStartTag();
        // Writes already well-formed XML unchanged (no start tag is closed).
        void WriteRaw(std::wstring_view xml);
        unsigned depth() const noexcept { return m_depth; }

    private:
        friend class open_tag;
        void Put(std::wstring_view text);
        void Put(wchar_t c);
        void PutEscaped(std::wstring_view value);

        std::wostream* m_stream = nullptr;
        std::wstring* m_text = nullptr;
        std::deque<open_tag*> m_open;
        unsigned m_depth = 0;
        std::wstring m_scratch;
    };

    class open_tag
    {
    public:
        open_tag(tag_writer& writer, std::wstring_view name);
        ~open_tag();
        open_tag(const open_tag&) = delete;
        open_tag& operator=(const open_tag&) = delete;

        // A space, the name, "=", and the escaped value in double quotes.
        open_tag& WriteAttribute(std::wstring_view name, std::wstring_view value);
        open_tag& WriteAttribute(std::wstring_view name, const wchar_t* value)
        {
            return WriteAttribute(name, std::wstring_view(value ? value : L""));
        }
        open_tag& WriteAttribute(std::wstring_view name, const std::wstring& value)
        {
            return WriteAttribute(name, std::wstring_view(value));
        }
        // Booleans as "1" or "0"; integers in decimal (8-bit ones as numbers);
        // doubles with at most 6 significant digits as C's "%g".
        open_tag& WriteAttribute(std::wstring_view name, bool value)
        {
            return WriteAttribute(name, std::wstring_view(value ? L"1" : L"0"));
        }
        template<class T>
        requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) open_tag& WriteAttribute(std::wstring_view name,
                                                                                             T value)
        {
            char digits[24];
            const auto end =
                std::to_chars(digits, digits + sizeof(digits),
                              static_cast<std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>>(value))
                    .ptr;
            return WriteNumber(name, digits, end);
        }
        open_tag& WriteAttribute(std::wstring_view name, double value);
        open_tag& WriteAttribute(std::wstring_view name, float value) { return WriteAttribute(name, double(value)); }

        // Text content, escaped like an attribute value (closes the start tag).
        open_tag& WriteText(std::wstring_view text);
        // Well-formed XML content written unchanged (closes the start tag).
        open_tag& WriteRaw(std::wstring_view xml);

        const std::wstring& name() const noexcept { return m_name; }

    private:
        friend class tag_writer;
        open_tag& WriteNumber(std::wstring_view name, const char* begin, const char* end);

        tag_writer* m_writer;
        std::wstring m_name;
        bool m_startOpen = true;
    };
}

// The XLS to XLSX converter's name for the same writer.
namespace oox::xml
{
    using lattix::xml::open_tag;
    using lattix::xml::tag_writer;
}
