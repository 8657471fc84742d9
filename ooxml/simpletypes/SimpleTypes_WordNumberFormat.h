#pragma once
// Numbering formats of WordprocessingML lists, notes, page numbers and captions.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// clang-format off
#define ST_LIST_SIMPLETYPES_CNUMBERFORMAT(X)                                                                           \
    X(numberformatAiueo, 0, L"aiueo")                                                                                  \
    X(numberformatAiueoFullWidth, 1, L"aiueoFullWidth")                                                                \
    X(numberformatArabicAbjad, 2, L"arabicAbjad")                                                                      \
    X(numberformatArabicAlpha, 3, L"arabicAlpha")                                                                      \
    X(numberformatBahtText, 4, L"bahtText")                                                                            \
    X(numberformatBullet, 5, L"bullet")                                                                                \
    X(numberformatCardinalText, 6, L"cardinalText")                                                                    \
    X(numberformatChicago, 7, L"chicago")                                                                              \
    X(numberformatChineseCounting, 8, L"chineseCounting")                                                              \
    X(numberformatChineseCountingThousand, 9, L"chineseCountingThousand")                                              \
    X(numberformatChineseLegalSimplified, 10, L"chineseLegalSimplified")                                               \
    X(numberformatChosung, 11, L"chosung")                                                                             \
    X(numberformatCustom, 12, L"custom")                                                                               \
    X(numberformatDecimal, 13, L"decimal")                                                                             \
    X(numberformatDecimalEnclosedCircle, 14, L"decimalEnclosedCircle")                                                 \
    X(numberformatDecimalEnclosedCircleChinese, 15, L"decimalEnclosedCircleChinese")                                   \
    X(numberformatDecimalEnclosedFullstop, 16, L"decimalEnclosedFullstop")                                             \
    X(numberformatDecimalEnclosedParen, 17, L"decimalEnclosedParen")                                                   \
    X(numberformatDecimalFullWidth, 18, L"decimalFullWidth")                                                           \
    X(numberformatDecimalFullWidth2, 19, L"decimalFullWidth2")                                                         \
    X(numberformatDecimalHalfWidth, 20, L"decimalHalfWidth")                                                           \
    X(numberformatDecimalZero, 21, L"decimalZero")                                                                     \
    X(numberformatDollarText, 22, L"dollarText")                                                                       \
    X(numberformatGanada, 23, L"ganada")                                                                               \
    X(numberformatHebrew1, 24, L"hebrew1")                                                                             \
    X(numberformatHebrew2, 25, L"hebrew2")                                                                             \
    X(numberformatHex, 26, L"hex")                                                                                     \
    X(numberformatHindiConsonants, 27, L"hindiConsonants")                                                             \
    X(numberformatHindiCounting, 28, L"hindiCounting")                                                                 \
    X(numberformatHindiNumbers, 29, L"hindiNumbers")                                                                   \
    X(numberformatHindiVowels, 30, L"hindiVowels")                                                                     \
    X(numberformatIdeographDigital, 31, L"ideographDigital")                                                           \
    X(numberformatIdeographEnclosedCircle, 32, L"ideographEnclosedCircle")                                             \
    X(numberformatIdeographLegalTraditional, 33, L"ideographLegalTraditional")                                         \
    X(numberformatIdeographTraditional, 34, L"ideographTraditional")                                                   \
    X(numberformatIdeographZodiac, 35, L"ideographZodiac")                                                             \
    X(numberformatIdeographZodiacTraditional, 36, L"ideographZodiacTraditional")                                       \
    X(numberformatIroha, 37, L"iroha")                                                                                 \
    X(numberformatIrohaFullWidth, 38, L"irohaFullWidth")                                                               \
    X(numberformatJapaneseCounting, 39, L"japaneseCounting")                                                           \
    X(numberformatJapaneseDigitalTenThousand, 40, L"japaneseDigitalTenThousand")                                       \
    X(numberformatJapaneseLegal, 41, L"japaneseLegal")                                                                 \
    X(numberformatKoreanCounting, 42, L"koreanCounting")                                                               \
    X(numberformatKoreanDigital, 43, L"koreanDigital")                                                                 \
    X(numberformatKoreanDigital2, 44, L"koreanDigital2")                                                               \
    X(numberformatKoreanLegal, 45, L"koreanLegal")                                                                     \
    X(numberformatLowerLetter, 46, L"lowerLetter")                                                                     \
    X(numberformatLowerRoman, 47, L"lowerRoman")                                                                       \
    X(numberformatNone, 48, L"none")                                                                                   \
    X(numberformatNumberInDash, 49, L"numberInDash")                                                                   \
    X(numberformatOrdinal, 50, L"ordinal")                                                                             \
    X(numberformatOrdinalText, 51, L"ordinalText")                                                                     \
    X(numberformatRussianLower, 52, L"russianLower")                                                                   \
    X(numberformatRussianUpper, 53, L"russianUpper")                                                                   \
    X(numberformatTaiwaneseCounting, 54, L"taiwaneseCounting")                                                         \
    X(numberformatTaiwaneseCountingThousand, 55, L"taiwaneseCountingThousand")                                         \
    X(numberformatTaiwaneseDigital, 56, L"taiwaneseDigital")                                                           \
    X(numberformatThaiCounting, 57, L"thaiCounting")                                                                   \
    X(numberformatThaiLetters, 58, L"thaiLetters")                                                                     \
    X(numberformatThaiNumbers, 59, L"thaiNumbers")                                                                     \
    X(numberformatUpperLetter, 60, L"upperLetter")                                                                     \
    X(numberformatUpperRoman, 61, L"upperRoman")                                                                       \
    X(numberformatVietnameseCounting, 62, L"vietnameseCounting")
    // clang-format on
    enum ENumberFormat : int
    {
        ST_LIST_SIMPLETYPES_CNUMBERFORMAT(SIMPLETYPES_ENUMERATOR)
    };
    extern const ::SimpleTypes::KeywordSpec kCNumberFormatSpec;
    SIMPLETYPES_KEYWORD_CLASS(::SimpleTypes::CSimpleType, CNumberFormat, ENumberFormat, 48, kCNumberFormatSpec)

}
