#pragma once
// Colour values: DrawingML preset colour names (CPresetColorVal), the
// hexadecimal colours of WordprocessingML (CHexColor), the VML colour texts
// (CColorType) and the text highlight colours (CHighlightColor). They stay
// together: the hexadecimal colour also reads preset names, and the VML
// colour prints its components as the hexadecimal colour does.

#include "ooxml/simpletypes/SimpleTypes_Base.h"

namespace SimpleTypes
{
// X(identifier, value, name, lower-case name, red, green, blue)
// clang-format off
#define ST_LIST_PRESET_COLORS(X)                                                                                       \
    X(presetcolorAliceBlue, 0, L"aliceBlue", L"aliceblue", 0xF0, 0xF8, 0xFF)                                           \
    X(presetcolorAntiqueWhite, 1, L"antiqueWhite", L"antiquewhite", 0xFA, 0xEB, 0xD7)                                  \
    X(presetcolorAqua, 2, L"aqua", L"aqua", 0x00, 0xFF, 0xFF)                                                          \
    X(presetcolorAquamarine, 3, L"aquamarine", L"aquamarine", 0x7F, 0xFF, 0xD4)                                        \
    X(presetcolorAzure, 4, L"azure", L"azure", 0xF0, 0xFF, 0xFF)                                                       \
    X(presetcolorBeige, 5, L"beige", L"beige", 0xF5, 0xF5, 0xDC)                                                       \
    X(presetcolorBisque, 6, L"bisque", L"bisque", 0xFF, 0xE4, 0xC4)                                                    \
    X(presetcolorBlack, 7, L"black", L"black", 0x00, 0x00, 0x00)                                                       \
    X(presetcolorBlanchedAlmond, 8, L"blanchedAlmond", L"blanchedalmond", 0xFF, 0xEB, 0xCD)                            \
    X(presetcolorBlue, 9, L"blue", L"blue", 0x00, 0x00, 0xFF)                                                          \
    X(presetcolorBlueViolet, 10, L"blueViolet", L"blueviolet", 0x8A, 0x2B, 0xE2)                                       \
    X(presetcolorBrown, 11, L"brown", L"brown", 0xA5, 0x2A, 0x2A)                                                      \
    X(presetcolorBurlyWood, 12, L"burlyWood", L"burlywood", 0xDE, 0xB8, 0x87)                                          \
    X(presetcolorCadetBlue, 13, L"cadetBlue", L"cadetblue", 0x5F, 0x9E, 0xA0)                                          \
    X(presetcolorChartreuse, 14, L"chartreuse", L"chartreuse", 0x7F, 0xFF, 0x00)                                       \
    X(presetcolorChocolate, 15, L"chocolate", L"chocolate", 0xD2, 0x69, 0x1E)                                          \
    X(presetcolorCoral, 16, L"coral", L"coral", 0xFF, 0x7F, 0x50)                                                      \
    X(presetcolorCornflowerBlue, 17, L"cornflowerBlue", L"cornflowerblue", 0x64, 0x95, 0xED)                           \
    X(presetcolorCornsilk, 18, L"cornsilk", L"cornsilk", 0xFF, 0xF8, 0xDC)                                             \
    X(presetcolorCrimson, 19, L"crimson", L"crimson", 0xDC, 0x14, 0x3C)                                                \
    X(presetcolorCyan, 20, L"cyan", L"cyan", 0x00, 0xFF, 0xFF)                                                         \
    X(presetcolorDarkBlue, 21, L"darkBlue", L"darkblue", 0x00, 0x00, 0x8B)                                             \
    X(presetcolorDarkCyan, 22, L"darkCyan", L"darkcyan", 0x00, 0x8B, 0x8B)                                             \
    X(presetcolorDarkGoldenrod, 23, L"darkGoldenrod", L"darkgoldenrod", 0xB8, 0x86, 0x0B)                              \
    X(presetcolorDarkGray, 24, L"darkGray", L"darkgray", 0xA9, 0xA9, 0xA9)                                             \
    X(presetcolorDarkGreen, 25, L"darkGreen", L"darkgreen", 0x00, 0x64, 0x00)                                          \
    X(presetcolorDarkGrey, 26, L"darkGrey", L"darkgrey", 0xA9, 0xA9, 0xA9)                                             \
    X(presetcolorDarkKhaki, 27, L"darkKhaki", L"darkkhaki", 0xBD, 0xB7, 0x6B)                                          \
    X(presetcolorDarkMagenta, 28, L"darkMagenta", L"darkmagenta", 0x8B, 0x00, 0x8B)                                    \
    X(presetcolorDarkOliveGreen, 29, L"darkOliveGreen", L"darkolivegreen", 0x55, 0x6B, 0x2F)                           \
    X(presetcolorDarkOrange, 30, L"darkOrange", L"darkorange", 0xFF, 0x8C, 0x00)                                       \
    X(presetcolorDarkOrchid, 31, L"darkOrchid", L"darkorchid", 0x99, 0x32, 0xCC)                                       \
    X(presetcolorDarkRed, 32, L"darkRed", L"darkred", 0x8B, 0x00, 0x00)                                                \
    X(presetcolorDarkSalmon, 33, L"darkSalmon", L"darksalmon", 0xE9, 0x96, 0x7A)                                       \
    X(presetcolorDarkSeaGreen, 34, L"darkSeaGreen", L"darkseagreen", 0x8F, 0xBC, 0x8F)                                 \
    X(presetcolorDarkSlateBlue, 35, L"darkSlateBlue", L"darkslateblue", 0x48, 0x3D, 0x8B)                              \
    X(presetcolorDarkSlateGray, 36, L"darkSlateGray", L"darkslategray", 0x2F, 0x4F, 0x4F)                              \
    X(presetcolorDarkSlateGrey, 37, L"darkSlateGrey", L"darkslategrey", 0x2F, 0x4F, 0x4F)                              \
    X(presetcolorDarkTurquoise, 38, L"darkTurquoise", L"darkturquoise", 0x00, 0xCE, 0xD1)                              \
    X(presetcolorDarkViolet, 39, L"darkViolet", L"darkviolet", 0x94, 0x00, 0xD3)                                       \
    X(presetcolorDeepPink, 40, L"deepPink", L"deeppink", 0xFF, 0x14, 0x93)                                             \
    X(presetcolorDeepSkyBlue, 41, L"deepSkyBlue", L"deepskyblue", 0x00, 0xBF, 0xFF)                                    \
    X(presetcolorDimGray, 42, L"dimGray", L"dimgray", 0x69, 0x69, 0x69)                                                \
    X(presetcolorDimGrey, 43, L"dimGrey", L"dimgrey", 0x69, 0x69, 0x69)                                                \
    X(presetcolorDkBlue, 44, L"dkBlue", L"dkblue", 0x00, 0x00, 0x8B)                                                   \
    X(presetcolorDkCyan, 45, L"dkCyan", L"dkcyan", 0x00, 0x8B, 0x8B)                                                   \
    X(presetcolorDkGoldenrod, 46, L"dkGoldenrod", L"dkgoldenrod", 0xB8, 0x86, 0x0B)                                    \
    X(presetcolorDkGray, 47, L"dkGray", L"dkgray", 0xA9, 0xA9, 0xA9)                                                   \
    X(presetcolorDkGreen, 48, L"dkGreen", L"dkgreen", 0x00, 0x64, 0x00)                                                \
    X(presetcolorDkGrey, 49, L"dkGrey", L"dkgrey", 0xA9, 0xA9, 0xA9)                                                   \
    X(presetcolorDkKhaki, 50, L"dkKhaki", L"dkkhaki", 0xBD, 0xB7, 0x6B)                                                \
    X(presetcolorDkMagenta, 51, L"dkMagenta", L"dkmagenta", 0x8B, 0x00, 0x8B)                                          \
    X(presetcolorDkOliveGreen, 52, L"dkOliveGreen", L"dkolivegreen", 0x55, 0x6B, 0x2F)                                 \
    X(presetcolorDkOrange, 53, L"dkOrange", L"dkorange", 0xFF, 0x8C, 0x00)                                             \
    X(presetcolorDkOrchid, 54, L"dkOrchid", L"dkorchid", 0x99, 0x32, 0xCC)                                             \
    X(presetcolorDkRed, 55, L"dkRed", L"dkred", 0x8B, 0x00, 0x00)                                                      \
    X(presetcolorDkSalmon, 56, L"dkSalmon", L"dksalmon", 0xE9, 0x96, 0x7A)                                             \
    X(presetcolorDkSeaGreen, 57, L"dkSeaGreen", L"dkseagreen", 0x8F, 0xBC, 0x8B)                                       \
    X(presetcolorDkSlateBlue, 58, L"dkSlateBlue", L"dkslateblue", 0x48, 0x3D, 0x8B)                                    \
    X(presetcolorDkSlateGray, 59, L"dkSlateGray", L"dkslategray", 0x2F, 0x4F, 0x4F)                                    \
    X(presetcolorDkSlateGrey, 60, L"dkSlateGrey", L"dkslategrey", 0x2F, 0x4F, 0x4F)                                    \
    X(presetcolorDkTurquoise, 61, L"dkTurquoise", L"dkturquoise", 0x00, 0xCE, 0xD1)                                    \
    X(presetcolorDkViolet, 62, L"dkViolet", L"dkviolet", 0x94, 0x00, 0xD3)                                             \
    X(presetcolorDodgerBlue, 63, L"dodgerBlue", L"dodgerblue", 0x1E, 0x90, 0xFF)                                       \
    X(presetcolorFirebrick, 64, L"firebrick", L"firebrick", 0xB2, 0x22, 0x22)                                          \
    X(presetcolorFloralWhite, 65, L"floralWhite", L"floralwhite", 0xFF, 0xFA, 0xF0)                                    \
    X(presetcolorForestGreen, 66, L"forestGreen", L"forestgreen", 0x22, 0x8B, 0x22)                                    \
    X(presetcolorFuchsia, 67, L"fuchsia", L"fuchsia", 0xFF, 0x00, 0xFF)                                                \
    X(presetcolorGainsboro, 68, L"gainsboro", L"gainsboro", 0xDC, 0xDC, 0xDC)                                          \
    X(presetcolorGhostWhite, 69, L"ghostWhite", L"ghostwhite", 0xF8, 0xF8, 0xFF)                                       \
    X(presetcolorGold, 70, L"gold", L"gold", 0xFF, 0xD7, 0x00)                                                         \
    X(presetcolorGoldenrod, 71, L"goldenrod", L"goldenrod", 0xDA, 0xA5, 0x20)                                          \
    X(presetcolorGray, 72, L"gray", L"gray", 0x80, 0x80, 0x80)                                                         \
    X(presetcolorGreen, 73, L"green", L"green", 0x00, 0x80, 0x00)                                                      \
    X(presetcolorGreenYellow, 74, L"greenYellow", L"greenyellow", 0xAD, 0xFF, 0x2F)                                    \
    X(presetcolorGrey, 75, L"grey", L"grey", 0x80, 0x80, 0x80)                                                         \
    X(presetcolorHoneydew, 76, L"honeydew", L"honeydew", 0xF0, 0xFF, 0xF0)                                             \
    X(presetcolorHotPink, 77, L"hotPink", L"hotpink", 0xFF, 0x69, 0xB4)                                                \
    X(presetcolorIndianRed, 78, L"indianRed", L"indianred", 0xCD, 0x5C, 0x5C)                                          \
    X(presetcolorIndigo, 79, L"indigo", L"indigo", 0x4B, 0x00, 0x82)                                                   \
    X(presetcolorIvory, 80, L"ivory", L"ivory", 0xFF, 0xFF, 0xF0)                                                      \
    X(presetcolorKhaki, 81, L"khaki", L"khaki", 0xF0, 0xE6, 0x8C)                                                      \
    X(presetcolorLavender, 82, L"lavender", L"lavender", 0xE6, 0xE6, 0xFA)                                             \
    X(presetcolorLavenderBlush, 83, L"lavenderBlush", L"lavenderblush", 0xFF, 0xF0, 0xF5)                              \
    X(presetcolorLawnGreen, 84, L"lawnGreen", L"lawngreen", 0x7C, 0xFC, 0x00)                                          \
    X(presetcolorLemonChiffon, 85, L"lemonChiffon", L"lemonchiffon", 0xFF, 0xFA, 0xCD)                                 \
    X(presetcolorLightBlue, 86, L"lightBlue", L"lightblue", 0xAD, 0xD8, 0xE6)                                          \
    X(presetcolorLightCoral, 87, L"lightCoral", L"lightcoral", 0xF0, 0x80, 0x80)                                       \
    X(presetcolorLightCyan, 88, L"lightCyan", L"lightcyan", 0xE0, 0xFF, 0xFF)                                          \
    X(presetcolorLightGoldenrodYellow, 89, L"lightGoldenrodYellow", L"lightgoldenrodyellow", 0xFA, 0xFA, 0xD2)         \
    X(presetcolorLightGray, 90, L"lightGray", L"lightgray", 0xD3, 0xD3, 0xD3)                                          \
    X(presetcolorLightGreen, 91, L"lightGreen", L"lightgreen", 0x90, 0xEE, 0x90)                                       \
    X(presetcolorLightGrey, 92, L"lightGrey", L"lightgrey", 0xD3, 0xD3, 0xD3)                                          \
    X(presetcolorLightPink, 93, L"lightPink", L"lightpink", 0xFF, 0xB6, 0xC1)                                          \
    X(presetcolorLightSalmon, 94, L"lightSalmon", L"lightsalmon", 0xFF, 0xA0, 0x7A)                                    \
    X(presetcolorLightSeaGreen, 95, L"lightSeaGreen", L"lightseagreen", 0x20, 0xB2, 0xAA)                              \
    X(presetcolorLightSkyBlue, 96, L"lightSkyBlue", L"lightskyblue", 0x87, 0xCE, 0xFA)                                 \
    X(presetcolorLightSlateGray, 97, L"lightSlateGray", L"lightslategray", 0x77, 0x88, 0x99)                           \
    X(presetcolorLightSlateGrey, 98, L"lightSlateGrey", L"lightslategrey", 0x77, 0x88, 0x99)                           \
    X(presetcolorLightSteelBlue, 99, L"lightSteelBlue", L"lightsteelblue", 0xB0, 0xC4, 0xDE)                           \
    X(presetcolorLightYellow, 100, L"lightYellow", L"lightyellow", 0xFF, 0xFF, 0xE0)                                   \
    X(presetcolorLime, 101, L"lime", L"lime", 0x00, 0xFF, 0x00)                                                        \
    X(presetcolorLimeGreen, 102, L"limeGreen", L"limegreen", 0x32, 0xCD, 0x32)                                         \
    X(presetcolorLinen, 103, L"linen", L"linen", 0xFA, 0xF0, 0xE6)                                                     \
    X(presetcolorLtBlue, 104, L"ltBlue", L"ltblue", 0xAD, 0xD8, 0xE6)                                                  \
    X(presetcolorLtCoral, 105, L"ltCoral", L"ltcoral", 0xF0, 0x80, 0x80)                                               \
    X(presetcolorLtCyan, 106, L"ltCyan", L"ltcyan", 0xE0, 0xFF, 0xFF)                                                  \
    X(presetcolorLtGoldenrodYellow, 107, L"ltGoldenrodYellow", L"ltgoldenrodyellow", 0xFA, 0xFA, 0x78)                 \
    X(presetcolorLtGray, 108, L"ltGray", L"ltgray", 0xD3, 0xD3, 0xD3)                                                  \
    X(presetcolorLtGreen, 109, L"ltGreen", L"ltgreen", 0x90, 0xEE, 0x90)                                               \
    X(presetcolorLtGrey, 110, L"ltGrey", L"ltgrey", 0xD3, 0xD3, 0xD3)                                                  \
    X(presetcolorLtPink, 111, L"ltPink", L"ltpink", 0xFF, 0xB6, 0xC1)                                                  \
    X(presetcolorLtSalmon, 112, L"ltSalmon", L"ltsalmon", 0xFF, 0xA0, 0x7A)                                            \
    X(presetcolorLtSeaGreen, 113, L"ltSeaGreen", L"ltseagreen", 0x20, 0xB2, 0xAA)                                      \
    X(presetcolorLtSkyBlue, 114, L"ltSkyBlue", L"ltskyblue", 0x87, 0xCE, 0xFA)                                         \
    X(presetcolorLtSlateGray, 115, L"ltSlateGray", L"ltslategray", 0x77, 0x88, 0x99)                                   \
    X(presetcolorLtSlateGrey, 116, L"ltSlateGrey", L"ltslategrey", 0x77, 0x88, 0x99)                                   \
    X(presetcolorLtSteelBlue, 117, L"ltSteelBlue", L"ltsteelblue", 0xB0, 0xC4, 0xDE)                                   \
    X(presetcolorLtYellow, 118, L"ltYellow", L"ltyellow", 0xFF, 0xFF, 0xE0)                                            \
    X(presetcolorMagenta, 119, L"magenta", L"magenta", 0xFF, 0x00, 0xFF)                                               \
    X(presetcolorMaroon, 120, L"maroon", L"maroon", 0x80, 0x00, 0x00)                                                  \
    X(presetcolorMedAquamarine, 121, L"medAquamarine", L"medaquamarine", 0x66, 0xCD, 0xAA)                             \
    X(presetcolorMedBlue, 122, L"medBlue", L"medblue", 0x00, 0x00, 0xCD)                                               \
    X(presetcolorMediumAquamarine, 123, L"mediumAquamarine", L"mediumaquamarine", 0x66, 0xCD, 0xAA)                    \
    X(presetcolorMediumBlue, 124, L"mediumBlue", L"mediumblue", 0x00, 0x00, 0xCD)                                      \
    X(presetcolorMediumOrchid, 125, L"mediumOrchid", L"mediumorchid", 0xBA, 0x55, 0xD3)                                \
    X(presetcolorMediumPurple, 126, L"mediumPurple", L"mediumpurple", 0x93, 0x70, 0xDB)                                \
    X(presetcolorMediumSeaGreen, 127, L"mediumSeaGreen", L"mediumseagreen", 0x3C, 0xB3, 0x71)                          \
    X(presetcolorMediumSlateBlue, 128, L"mediumSlateBlue", L"mediumslateblue", 0x7B, 0x68, 0xEE)                       \
    X(presetcolorMediumSpringGreen, 129, L"mediumSpringGreen", L"mediumspringgreen", 0x00, 0xFA, 0x9A)                 \
    X(presetcolorMediumTurquoise, 130, L"mediumTurquoise", L"mediumturquoise", 0x48, 0xD1, 0xCC)                       \
    X(presetcolorMediumVioletRed, 131, L"mediumVioletRed", L"mediumvioletred", 0xC7, 0x15, 0x85)                       \
    X(presetcolorMedOrchid, 132, L"medOrchid", L"medorchid", 0xBA, 0x55, 0xD3)                                         \
    X(presetcolorMedPurple, 133, L"medPurple", L"medpurple", 0x93, 0x70, 0xDB)                                         \
    X(presetcolorMedSeaGreen, 134, L"medSeaGreen", L"medseagreen", 0x3C, 0xB3, 0x71)                                   \
    X(presetcolorMedSlateBlue, 135, L"medSlateBlue", L"medslateblue", 0x7B, 0x68, 0xEE)                                \
    X(presetcolorMedSpringGreen, 136, L"medSpringGreen", L"medspringgreen", 0x00, 0xFA, 0x9A)                          \
    X(presetcolorMedTurquoise, 137, L"medTurquoise", L"medturquoise", 0x48, 0xD1, 0xCC)                                \
    X(presetcolorMedVioletRed, 138, L"medVioletRed", L"medvioletred", 0xC7, 0x15, 0x85)                                \
    X(presetcolorMidnightBlue, 139, L"midnightBlue", L"midnightblue", 0x19, 0x19, 0x70)                                \
    X(presetcolorMintCream, 140, L"mintCream", L"mintcream", 0xF5, 0xFF, 0xFA)                                         \
    X(presetcolorMistyRose, 141, L"mistyRose", L"mistyrose", 0xFF, 0xE4, 0xE1)                                         \
    X(presetcolorMoccasin, 142, L"moccasin", L"moccasin", 0xFF, 0xE4, 0xB5)                                            \
    X(presetcolorNavajoWhite, 143, L"navajoWhite", L"navajowhite", 0xFF, 0xDE, 0xAD)                                   \
    X(presetcolorNavy, 144, L"navy", L"navy", 0x00, 0x00, 0x80)                                                        \
    X(presetcolorOldLace, 145, L"oldLace", L"oldlace", 0xFD, 0xF5, 0xE6)                                               \
    X(presetcolorOlive, 146, L"olive", L"olive", 0x80, 0x80, 0x00)                                                     \
    X(presetcolorOliveDrab, 147, L"oliveDrab", L"olivedrab", 0x6B, 0x8E, 0x23)                                         \
    X(presetcolorOrange, 148, L"orange", L"orange", 0xFF, 0xA5, 0x00)                                                  \
    X(presetcolorOrangeRed, 149, L"orangeRed", L"orangered", 0xFF, 0x45, 0x00)                                         \
    X(presetcolorOrchid, 150, L"orchid", L"orchid", 0xDA, 0x70, 0xD6)                                                  \
    X(presetcolorPaleGoldenrod, 151, L"paleGoldenrod", L"palegoldenrod", 0xEE, 0xE8, 0xAA)                             \
    X(presetcolorPaleGreen, 152, L"paleGreen", L"palegreen", 0x98, 0xFB, 0x98)                                         \
    X(presetcolorPaleTurquoise, 153, L"paleTurquoise", L"paleturquoise", 0xAF, 0xEE, 0xEE)                             \
    X(presetcolorPaleVioletRed, 154, L"paleVioletRed", L"palevioletred", 0xDB, 0x70, 0x93)                             \
    X(presetcolorPapayaWhip, 155, L"papayaWhip", L"papayawhip", 0xFF, 0xEF, 0xD5)                                      \
    X(presetcolorPeachPuff, 156, L"peachPuff", L"peachpuff", 0xFF, 0xDA, 0xB9)                                         \
    X(presetcolorPeru, 157, L"peru", L"peru", 0xCD, 0x85, 0x3F)                                                        \
    X(presetcolorPink, 158, L"pink", L"pink", 0xFF, 0xC0, 0xCB)                                                        \
    X(presetcolorPlum, 159, L"plum", L"plum", 0xDD, 0xA0, 0xDD)                                                        \
    X(presetcolorPowderBlue, 160, L"powderBlue", L"powderblue", 0xB0, 0xE0, 0xE6)                                      \
    X(presetcolorPurple, 161, L"purple", L"purple", 0x80, 0x00, 0x80)                                                  \
    X(presetcolorRed, 162, L"red", L"red", 0xFF, 0x00, 0x00)                                                           \
    X(presetcolorRosyBrown, 163, L"rosyBrown", L"rosybrown", 0xBC, 0x8F, 0x8F)                                         \
    X(presetcolorRoyalBlue, 164, L"royalBlue", L"royalblue", 0x41, 0x69, 0xE1)                                         \
    X(presetcolorSaddleBrown, 165, L"saddleBrown", L"saddlebrown", 0x8B, 0x45, 0x13)                                   \
    X(presetcolorSalmon, 166, L"salmon", L"salmon", 0xFA, 0x80, 0x72)                                                  \
    X(presetcolorSandyBrown, 167, L"sandyBrown", L"sandybrown", 0xF4, 0xA4, 0x60)                                      \
    X(presetcolorSeaGreen, 168, L"seaGreen", L"seagreen", 0x2E, 0x8B, 0x57)                                            \
    X(presetcolorSeaShell, 169, L"seaShell", L"seashell", 0xFF, 0xF5, 0xEE)                                            \
    X(presetcolorSienna, 170, L"sienna", L"sienna", 0xA0, 0x52, 0x2D)                                                  \
    X(presetcolorSilver, 171, L"silver", L"silver", 0xC0, 0xC0, 0xC0)                                                  \
    X(presetcolorSkyBlue, 172, L"skyBlue", L"skyblue", 0x87, 0xCE, 0xEB)                                               \
    X(presetcolorSlateBlue, 173, L"slateBlue", L"slateblue", 0x6A, 0x5A, 0xCD)                                         \
    X(presetcolorSlateGray, 174, L"slateGray", L"slategray", 0x70, 0x80, 0x90)                                         \
    X(presetcolorSlateGrey, 175, L"slateGrey", L"slategrey", 0x70, 0x80, 0x90)                                         \
    X(presetcolorSnow, 176, L"snow", L"snow", 0xFF, 0xFA, 0xFA)                                                        \
    X(presetcolorSpringGreen, 177, L"springGreen", L"springgreen", 0x00, 0xFF, 0x7F)                                   \
    X(presetcolorSteelBlue, 178, L"steelBlue", L"steelblue", 0x46, 0x82, 0xB4)                                         \
    X(presetcolorTan, 179, L"tan", L"tan", 0xD2, 0xB4, 0x8C)                                                           \
    X(presetcolorTeal, 180, L"teal", L"teal", 0x00, 0x80, 0x80)                                                        \
    X(presetcolorThistle, 181, L"thistle", L"thistle", 0xD8, 0xBF, 0xD8)                                               \
    X(presetcolorTomato, 182, L"tomato", L"tomato", 0xFF, 0x63, 0x47)                                                  \
    X(presetcolorTurquoise, 183, L"turquoise", L"turquoise", 0x40, 0xE0, 0xD0)                                         \
    X(presetcolorViolet, 184, L"violet", L"violet", 0xEE, 0x82, 0xEE)                                                  \
    X(presetcolorWheat, 185, L"wheat", L"wheat", 0xF5, 0xDE, 0xB3)                                                     \
    X(presetcolorWhite, 186, L"white", L"white", 0xFF, 0xFF, 0xFF)                                                     \
    X(presetcolorWhiteSmoke, 187, L"whiteSmoke", L"whitesmoke", 0xF5, 0xF5, 0xF5)                                      \
    X(presetcolorYellow, 188, L"yellow", L"yellow", 0xFF, 0xFF, 0x00)                                                  \
    X(presetcolorYellowGreen, 189, L"yellowGreen", L"yellowgreen", 0x9A, 0xCD, 0x32)
    // clang-format on

#define SIMPLETYPES_PRESET_ENUMERATOR(id, value, name, lower, r, g, b) id = value,
    enum EPresetColorVal : int
    {
        ST_LIST_PRESET_COLORS(SIMPLETYPES_PRESET_ENUMERATOR)
    };
#undef SIMPLETYPES_PRESET_ENUMERATOR

    namespace Detail
    {
        // Exact (case-sensitive) lookup; false when the name is unknown.
        bool PresetColorFind(std::wstring_view name, int& value);
        // Lookup ignoring case (the text is folded to lower case first).
        bool PresetColorFindAnyCase(std::wstring_view name, int& value);
        // 0xRRGGBB of a preset value (black for values outside the table).
        unsigned int PresetColorRgb(int value);
        std::wstring_view PresetColorName(int value);
    }

    // One of the 190 DrawingML preset colours with its components.
    template<int D = 7>
    class CPresetColorVal : public CSimpleType<EPresetColorVal, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CPresetColorVal)

        EPresetColorVal ParseValue(std::wstring& s) override
        {
            int v;
            Set(Detail::PresetColorFind(s, v) ? v : int(presetcolorBlack));
            return this->m_eValue;
        }
        std::wstring ValueToString() const override { return std::wstring(Detail::PresetColorName(this->m_eValue)); }

        // The same lookup with case ignored; true when the text names a colour.
        bool ParseValueAnyCase(const std::wstring& s)
        {
            int v;
            const bool found = Detail::PresetColorFindAnyCase(s, v);
            Set(found ? v : int(presetcolorBlack));
            return found;
        }

        unsigned char Get_R() const { return (unsigned char)(m_unRgba & 0xFF); }
        unsigned char Get_G() const { return (unsigned char)((m_unRgba >> 8) & 0xFF); }
        unsigned char Get_B() const { return (unsigned char)((m_unRgba >> 16) & 0xFF); }
        unsigned char Get_A() const { return (unsigned char)((m_unRgba >> 24) & 0xFF); }

        // Bytes in memory order red, green, blue, alpha.
        unsigned int m_unRgba = 0xFF000000u;

    private:
        void Set(int v)
        {
            this->m_eValue = EPresetColorVal(v);
            const unsigned int rgb = Detail::PresetColorRgb(v);
            m_unRgba = ((rgb >> 16) & 0xFF) | (rgb & 0xFF00) | ((rgb & 0xFF) << 16) | 0xFF000000u;
        }
    };

    enum EHexColor : int
    {
        hexcolorAuto = 0,
        hexcolorRGB = 1
    };

    // "auto"/"none", a preset colour name (any case), or RRGGBB / RGB digits.
    template<int D = 0>
    class CHexColor : public CSimpleType<EHexColor, D>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CHexColor)

        EHexColor ParseValue(std::wstring& s) override;
        // "00" followed by rrggbb in lower case; "auto" when automatic.
        std::wstring ValueToString() const override;
        // rrggbb in lower case; "auto" when automatic.
        virtual std::wstring ValueToHexString() const;

        void DecodeRgb6();
        void DecodeRgb3();

        unsigned char Get_R() const { return m_unR; }
        unsigned char Get_G() const { return m_unG; }
        unsigned char Get_B() const { return m_unB; }
        const std::wstring& GetText() const { return m_sText; }
        // A colour given by its components (value 1).
        void SetRgb(unsigned char r, unsigned char g, unsigned char b)
        {
            this->m_eValue = hexcolorRGB;
            m_unR = r, m_unG = g, m_unB = b;
        }

    protected:
        std::wstring m_sText;
        unsigned char m_unR = 0;
        unsigned char m_unG = 0;
        unsigned char m_unB = 0;
    };

    namespace Detail
    {
        // The shared reader of CHexColor; returns the kind.
        int ParseHexColor(std::wstring& s, std::wstring& text, unsigned char& r, unsigned char& g, unsigned char& b);
        std::wstring HexRgb(unsigned char r, unsigned char g, unsigned char b);
    }

    template<int D>
    EHexColor CHexColor<D>::ParseValue(std::wstring& s)
    {
        this->m_eValue = EHexColor(Detail::ParseHexColor(s, m_sText, m_unR, m_unG, m_unB));
        return this->m_eValue;
    }
    template<int D>
    std::wstring CHexColor<D>::ValueToString() const
    {
        return this->m_eValue == hexcolorRGB ? L"00" + Detail::HexRgb(m_unR, m_unG, m_unB) : std::wstring(L"auto");
    }
    template<int D>
    std::wstring CHexColor<D>::ValueToHexString() const
    {
        return this->m_eValue == hexcolorRGB ? Detail::HexRgb(m_unR, m_unG, m_unB) : std::wstring(L"auto");
    }
    template<int D>
    void CHexColor<D>::DecodeRgb6()
    {
        if (m_sText.size() < 6) return;
        auto pair = [this](std::size_t i)
        {
            const int h = Num::HexDigit(m_sText[i]), l = Num::HexDigit(m_sText[i + 1]);
            return (unsigned char)((h < 0 ? 0 : h) * 16 + (l < 0 ? 0 : l));
        };
        m_unR = pair(0), m_unG = pair(2), m_unB = pair(4);
    }
    template<int D>
    void CHexColor<D>::DecodeRgb3()
    {
        if (m_sText.size() < 3) return;
        auto one = [this](std::size_t i)
        {
            const int d = Num::HexDigit(m_sText[i]);
            return (unsigned char)((d < 0 ? 0 : d) * 17);
        };
        m_unR = one(0), m_unG = one(1), m_unB = one(2);
    }

    // VML colour kinds.
    enum EColorType : int
    {
        colortypeNone = 0,
        colortypeRGB = 1,
        colortypeAqua = 2,
        colortypeBlack = 3,
        colortypeBlue = 4,
        colortypeFuchsia = 5,
        colortypeGray = 6,
        colortypeGreen = 7,
        colortypeLime = 8,
        colortypeMaroon = 9,
        colortypeNavy = 10,
        colortypeOlive = 11,
        colortypePurple = 12,
        colortypeRed = 13,
        colortypeSilver = 14,
        colortypeTeal = 15,
        colortypeWhite = 16,
        colortypeYellow = 17
    };

    namespace Detail
    {
        // Parses a VML colour text into kind and components.
        int ParseVmlColor(std::wstring_view s, unsigned char& r, unsigned char& g, unsigned char& b);
        // Components of a named kind (kind 1 keeps them, others give black).
        void VmlColorComponents(int kind, unsigned char& r, unsigned char& g, unsigned char& b);
    }

    // A VML colour: a name, "#" and hex digits, or a text with a palette index
    // in brackets; the text prints back unchanged.
    template<int D = 0>
    class CColorType : public CSimpleType<EColorType, D>
    {
    public:
        CColorType()
        {
            Detail::VmlColorComponents(D, m_unR, m_unG, m_unB);
            m_sValue = Detail::HexRgb(m_unR, m_unG, m_unB);
        }
        CColorType(const CColorType&) = default;
        CColorType& operator=(const CColorType&) = default;
        explicit CColorType(const std::wstring& s)
        {
            this->m_eValue = colortypeNone;
            this->ParseValueChars(s.c_str());
        }
        CColorType& operator=(const std::wstring& s)
        {
            this->ParseValueChars(s.c_str());
            return *this;
        }

        EColorType ParseValue(std::wstring& s) override
        {
            m_sValue = s;
            this->m_eValue = EColorType(Detail::ParseVmlColor(s, m_unR, m_unG, m_unB));
            return this->m_eValue;
        }
        std::wstring ValueToString() const override { return m_sValue; }

        unsigned char Get_R() const { return m_unR; }
        unsigned char Get_G() const { return m_unG; }
        unsigned char Get_B() const { return m_unB; }

        // An RGB colour; its text is the three bytes as lower-case hex pairs.
        void SetRGB(unsigned char r, unsigned char g, unsigned char b)
        {
            this->m_eValue = colortypeRGB;
            m_unR = r, m_unG = g, m_unB = b;
            m_sValue = Detail::HexRgb(r, g, b);
        }

    protected:
        std::wstring m_sValue;
        unsigned char m_unR = 0;
        unsigned char m_unG = 0;
        unsigned char m_unB = 0;
    };

    enum EHighlightColor : int
    {
        highlightcolorBlack = 0,
        highlightcolorBlue = 1,
        highlightcolorCyan = 2,
        highlightcolorDarkBlue = 3,
        highlightcolorDarkCyan = 4,
        highlightcolorDarkGray = 5,
        highlightcolorDarkGreen = 6,
        highlightcolorDarkMagenta = 7,
        highlightcolorDarkRed = 8,
        highlightcolorDarkYellow = 9,
        highlightcolorGreen = 10,
        highlightcolorLightGray = 11,
        highlightcolorMagenta = 12,
        highlightcolorNone = 13,
        highlightcolorRed = 14,
        highlightcolorWhite = 15,
        highlightcolorYellow = 16
    };
    extern const KeywordSpec kCHighlightColorSpec;
    namespace Detail
    {
        // 0xRRGGBBAA of a highlight value (values outside 0..16: all zero).
        unsigned int HighlightRgba(int value);
    }

    // Text highlight colour names with their red, green, blue and alpha.
    template<int D = 13>
    class CHighlightColor
        : public CKeywordValue<CSimpleType<EHighlightColor, D>, kCHighlightColorSpec, highlightcolorNone>
    {
    public:
        SIMPLETYPES_VALUE_CTORS(CHighlightColor)
        EHighlightColor ParseValue(std::wstring& s) override
        {
            int v;
            this->m_eValue = KeywordFind(kCHighlightColorSpec, s, v) ? EHighlightColor(v) : highlightcolorNone;
            const unsigned int c = Detail::HighlightRgba(this->m_eValue);
            m_unR = (unsigned char)(c >> 24), m_unG = (unsigned char)(c >> 16), m_unB = (unsigned char)(c >> 8),
            m_unA = (unsigned char)c;
            return this->m_eValue;
        }
        unsigned char Get_R() const { return m_unR; }
        unsigned char Get_G() const { return m_unG; }
        unsigned char Get_B() const { return m_unB; }
        unsigned char Get_A() const { return m_unA; }

    protected:
        unsigned char m_unR = 0;
        unsigned char m_unG = 0;
        unsigned char m_unB = 0;
        unsigned char m_unA = 0;
    };
}
