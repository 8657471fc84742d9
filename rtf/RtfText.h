#pragma once
// Text output of the model: RTF text of document text (code-page bytes,
// escapes and Unicode escapes) and the XML escaping of the DOCX writers.
#include <string>
#include <string_view>

class RtfDocument;
class RtfCharProperty;

// The code page the RTF text of a document is written with: the given one
// unless it is -1; else the document's code-page kind; 0 or -1 then become
// the code page of the task's language, or 0.
int ResolveCodePage(const RtfDocument& document, int codePage);
// The code page of the font a run's properties name (-1 when none).
int CodePageOfRunFont(const RtfDocument& document, const RtfCharProperty* properties);

// Document text as RTF of 7-bit characters: characters the code page carries
// as code-page bytes ("\", "{", "}" and bytes below 0x20 or from 0x80 as
// "\'hh"), all others as "\u" escapes with one "*" fallback.
std::wstring EncodeRtfText(std::wstring_view text, RtfDocument& document, int codePage = -1);
// EncodeRtfText with the code page of the run's font.
std::wstring EncodeRunText(std::wstring_view text, RtfDocument& document, const RtfCharProperty* properties);

// Text escaped for XML (the one escaper of the platform layer).
std::wstring EscapeXmlText(std::wstring_view text);
void AppendEscapedXml(std::wstring& out, std::wstring_view text);
