#pragma once
// Font classification (character set, family) and the hash algorithm names of document protection.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CFONTCHARSET(X)                                                                            \
    X(fontcharset00, 0, L"00")                                                                                         \
    X(fontcharset01, 1, L"01")                                                                                         \
    X(fontcharset02, 2, L"02")                                                                                         \
    X(fontcharset4D, 77, L"4D")                                                                                        \
    X(fontcharset80, 128, L"80")                                                                                       \
    X(fontcharset81, 129, L"81")                                                                                       \
    X(fontcharset82, 130, L"82")                                                                                       \
    X(fontcharset86, 134, L"86")                                                                                       \
    X(fontcharset88, 136, L"88")                                                                                       \
    X(fontcharsetA1, 161, L"A1")                                                                                       \
    X(fontcharsetA2, 162, L"A2")                                                                                       \
    X(fontcharsetA3, 163, L"A3")                                                                                       \
    X(fontcharsetB1, 177, L"B1")                                                                                       \
    X(fontcharsetB2, 178, L"B2")                                                                                       \
    X(fontcharsetBA, 186, L"BA")                                                                                       \
    X(fontcharsetCC, 204, L"CC")                                                                                       \
    X(fontcharsetDE, 222, L"DE")                                                                                       \
    X(fontcharsetEE, 238, L"EE")                                                                                       \
    X(fontcharsetFF, 255, L"FF")
    // clang-format on
    enum EFontCharset : int
    {
        ST_LIST_SIMPLETYPES_CFONTCHARSET(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFontCharsetSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFontCharset, EFontCharset, 0, kCFontCharsetSpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CFONTFAMILY(X)                                                                             \
    X(fontfamilyAuto, 0, L"auto")                                                                                      \
    X(fontfamilyDecorative, 1, L"decorative")                                                                          \
    X(fontfamilyModern, 2, L"modern")                                                                                  \
    X(fontfamilyRoman, 3, L"roman")                                                                                    \
    X(fontfamilyScript, 4, L"script")                                                                                  \
    X(fontfamilySwiss, 5, L"swiss")
    // clang-format on
    enum EFontFamily : int
    {
        ST_LIST_SIMPLETYPES_CFONTFAMILY(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCFontFamilySpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CFontFamily, EFontFamily, 0, kCFontFamilySpec)

// clang-format off
#define ST_LIST_SIMPLETYPES_CCRYPTALGORITMNAME(X)                                                                      \
    X(cryptalgoritmnameMD2, 1, L"MD2")                                                                                 \
    X(cryptalgoritmnameMD4, 2, L"MD4")                                                                                 \
    X(cryptalgoritmnameMD5, 3, L"MD5")                                                                                 \
    X(cryptalgoritmnameRIPEMD128, 4, L"RIPEMD-128")                                                                    \
    X(cryptalgoritmnameRIPEMD160, 5, L"RIPEMD-160")                                                                    \
    X(cryptalgoritmnameSHA1, 6, L"SHA-1")                                                                              \
    X(cryptalgoritmnameSHA256, 7, L"SHA-256")                                                                          \
    X(cryptalgoritmnameSHA384, 8, L"SHA-384")                                                                          \
    X(cryptalgoritmnameSHA512, 9, L"SHA-512")                                                                          \
    X(cryptalgoritmnameWHIRLPOOL, 10, L"WHIRLPOOL")
    // clang-format on
    enum ECryptAlgoritmName : int
    {
        ST_LIST_SIMPLETYPES_CCRYPTALGORITMNAME(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCCryptAlgoritmNameSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CCryptAlgoritmName, ECryptAlgoritmName, 0,
                              kCCryptAlgoritmNameSpec)

}
