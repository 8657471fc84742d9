#pragma once
// Growing text buffers: NSStringUtils::CStringBuilder (wide) and
// CStringBuilderA (narrow, UTF-8), with XML-escaping writers. The escaping
// writers go through the one escaping layer (XmlEscape.h): characters XML 1.0
// forbids never reach their output.
#include "platform/bedrock/XmlEscape.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace NSStringUtils
{
    class CStringBuilder
    {
    public:
        CStringBuilder() = default;

        // Appends text unchanged.
        void WriteString(const std::wstring& text) { m_data.append(text); }
        void WriteString(std::wstring_view text) { m_data.append(text); }
        void WriteString(const wchar_t* text)
        {
            if (text) m_data.append(text);
        }
        void WriteString(const wchar_t* text, size_t length)
        {
            if (text) m_data.append(text, length);
        }
        // Appends another builder's text.
        void Write(const CStringBuilder& other) { m_data.append(other.m_data); }

        // Appends text with &, <, >, " and ' as entity references; a
        // character XML cannot hold becomes a space.
        void WriteEncodeXmlString(std::wstring_view text);
        void WriteEncodeXmlString(const wchar_t* text, long length = -1);
        // As WriteEncodeXmlString, but characters XML cannot hold are written
        // in the "_xHHHH_" escape form (XmlUtils::XmlEscapeHHHH: a character
        // above U+FFFF as the escapes of its two surrogates), and an "_" that
        // would read as the start of such an escape becomes "_x005F_".
        void WriteEncodeXmlStringHHHH(std::wstring_view text);
        void WriteEncodeXmlStringHHHH(const wchar_t* text, long length = -1);
        // Appends one character escaped as WriteEncodeXmlString does.
        void WriteEncodeXmlChar(wchar_t c);

        // Element writing: "<name", attributes, ">" ... "</name>".
        void StartNode(std::wstring_view name);
        void StartAttributes() {}
        void EndAttributes() { m_data.push_back(L'>'); }
        void EndAttributesAndNode() { m_data.append(L"/>"); }
        void EndNode(std::wstring_view name);
        // ' name="value"' with the value escaped.
        void WriteAttributeEncodeXml(std::wstring_view name, std::wstring_view value);
        // ' name="value"' with the value as given.
        void WriteAttribute(std::wstring_view name, std::wstring_view value);
        void WriteAttribute(std::wstring_view name, const wchar_t* value)
        {
            WriteAttribute(name, std::wstring_view(value ? value : L""));
        }
        void WriteAttribute(std::wstring_view name, int value);
        void WriteAttribute(std::wstring_view name, unsigned int value);
        void WriteAttribute(std::wstring_view name, long long value);
        void WriteAttribute(std::wstring_view name, unsigned long long value);
        void WriteAttribute(std::wstring_view name, double value);
        // "1" or "0".
        void WriteAttribute(std::wstring_view name, bool value);

        // Numbers, C locale.
        void AddInt(int value);
        void AddUInt(unsigned int value);
        void AddInt64(long long value);
        // value / 100 without trailing zeros: 100 -> "1", 50 -> "0.5", -5 -> "-0.05".
        void AddIntDel100(int value);
        // value / 10 without trailing zeros.
        void AddIntDel10(int value);
        // Shortest text that reads back to the same double; with
        // significantDigits > 0, that many significant digits (trailing zeros
        // dropped). NaN and infinities write "0".
        void AddDouble(double value, int significantDigits = 0);
        // "#RRGGBB" of a renderer colour 0x00BBGGRR (red in the low byte).
        void WriteHexColor3(unsigned int colour);
        // Upper-case hexadecimal with at least digits digits.
        void WriteHexInt(unsigned int value, int digits = 0);

        // One character (AddCharSafe and AddCharNoCheck are the same here; the
        // builder grows as needed).
        void AddCharSafe(wchar_t c) { m_data.push_back(c); }
        void AddCharNoCheck(wchar_t c) { m_data.push_back(c); }
        void AddCharNoSafe(wchar_t c) { m_data.push_back(c); }
        void AddSpace() { m_data.push_back(L' '); }
        // Reserves room for n more characters.
        void AddSize(size_t n) { m_data.reserve(m_data.size() + n); }

        // True when the last character is a blank (space, tab, LF or CR).
        bool IsSpace() const;
        // Drops trailing blanks.
        void RemoveLastSpaces();

        const std::wstring& GetData() const { return m_data; }
        std::wstring GetSubData(size_t start, size_t count = std::wstring::npos) const
        {
            return start < m_data.size() ? m_data.substr(start, count) : std::wstring();
        }
        const wchar_t* GetBuffer() const { return m_data.c_str(); }
        size_t GetCurSize() const { return m_data.size(); }
        size_t GetSize() const { return m_data.size(); }
        // Shortens to size characters (never lengthens).
        void SetCurSize(size_t size)
        {
            if (size < m_data.size()) m_data.resize(size);
        }
        // Empties and releases the storage.
        void Clear() { std::wstring().swap(m_data); }
        // Empties and keeps the storage.
        void ClearNoAttack() { m_data.clear(); }
        // Moves the text out and empties the builder.
        std::wstring Detach()
        {
            std::wstring out;
            out.swap(m_data);
            return out;
        }

    private:
        std::wstring m_data;
    };

    // The narrow form: bytes, conventionally UTF-8.
    class CStringBuilderA
    {
    public:
        CStringBuilderA() = default;

        void WriteString(std::string_view text) { m_data.append(text); }
        void WriteString(const char* text)
        {
            if (text) m_data.append(text);
        }
        void WriteString(const char* text, size_t length)
        {
            if (text) m_data.append(text, length);
        }
        // Appends wide text as UTF-8.
        void WriteStringW(std::wstring_view text);
        void Write(const CStringBuilderA& other) { m_data.append(other.m_data); }
        // Appends text with &, <, >, " and ' as entity references; a
        // character XML cannot hold becomes a space (malformed UTF-8 reads as
        // U+FFFD).
        void WriteEncodeXmlString(std::string_view utf8);
        void WriteEncodeXmlString(std::wstring_view text);
        void AddInt(int value);
        void AddUInt(unsigned int value);
        void AddInt64(long long value);
        void AddDouble(double value, int significantDigits = 0);
        void AddCharSafe(char c) { m_data.push_back(c); }
        void AddCharNoCheck(char c) { m_data.push_back(c); }
        void AddSize(size_t n) { m_data.reserve(m_data.size() + n); }

        const std::string& GetData() const { return m_data; }
        const char* GetBuffer() const { return m_data.c_str(); }
        size_t GetCurSize() const { return m_data.size(); }
        void SetCurSize(size_t size)
        {
            if (size < m_data.size()) m_data.resize(size);
        }
        void Clear() { std::string().swap(m_data); }
        void ClearNoAttack() { m_data.clear(); }

    private:
        std::string m_data;
    };

    // True for a character XML 1.0 can hold (tab, LF, CR, U+0020-U+D7FF,
    // U+E000-U+FFFD, U+10000-U+10FFFF).
    inline bool IsXmlChar(uint32_t c) { return XmlUtils::IsXmlChar(c); }

    // Returns text escaped as CStringBuilder::WriteEncodeXmlString writes it.
    std::wstring EncodeXmlString(std::wstring_view text);

    // Replaces every occurrence of from (not empty) by to, left to right, in
    // place; the replaced text is not searched again.
    void string_replace(std::wstring& text, const std::wstring& from, const std::wstring& to);
    void string_replaceA(std::string& text, const std::string& from, const std::string& to);
}
