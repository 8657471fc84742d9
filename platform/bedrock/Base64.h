#pragma once
// Standard Base64 (RFC 4648 alphabet "A-Z a-z 0-9 + /", "=" padding).
namespace NSBase64
{
    // Encoding flags.
    constexpr unsigned int B64_BASE64_FLAG_NONE = 0;    // lines of 76 characters joined by CR LF
    constexpr unsigned int B64_BASE64_FLAG_NOPAD = 1;   // no "=" padding
    constexpr unsigned int B64_BASE64_FLAG_NOCRLF = 2;  // one line, no breaks

    // Characters Base64Encode writes for srcLength bytes (no terminating zero).
    int Base64EncodeGetRequiredLength(int srcLength, unsigned int flags = B64_BASE64_FLAG_NONE);
    // Encodes srcLength bytes into dest, which holds *destLength characters;
    // *destLength becomes the count written. False when dest is too small or
    // an argument is invalid.
    [[nodiscard]] bool Base64Encode(const unsigned char* src, int srcLength, unsigned char* dest, int* destLength,
                                    unsigned int flags = B64_BASE64_FLAG_NONE);

    // Upper bound of the bytes Base64Decode gives for srcLength characters.
    int Base64DecodeGetRequiredLength(int srcLength);
    // Decodes srcLength characters into dest, which holds *destLength bytes;
    // *destLength becomes the count written. Blanks (space, tab, CR, LF) are
    // skipped; padding is optional; anything after padding except blanks, or
    // any other character, makes the text invalid: false.
    [[nodiscard]] bool Base64Decode(const char* src, int srcLength, unsigned char* dest, int* destLength);
    [[nodiscard]] bool Base64Decode(const wchar_t* src, int srcLength, unsigned char* dest, int* destLength);
}
