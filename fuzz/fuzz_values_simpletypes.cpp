// Fuzzes attribute-value parsing: the input text (UTF-8) is parsed by every
// simple value type (measures, colours, numbers, percentages, keyword
// classes, VML vectors, polygons and the "style" attribute), read as the
// value of the attribute holders through both XML readers, and read as a cell
// reference and as an R1C1 formula.
#include <cstddef>
#include <cstdint>
#include <string>

#include <boost/lexical_cast.hpp>

#include "ooxml/common/CellReference.h"
#include "ooxml/common/TaskState.h"
#include "ooxml/simpletypes/ComplexTypes_Word.h"
#include "ooxml/simpletypes/SimpleTypes_All.h"
#include "ooxml/simpletypes/SimpleTypes_VmlValueForms.h"
#include "platform/bedrock/Unicode.h"
#include "platform/bedrock/Xml.h"

// Results are summed here so that no call is optimised away.
size_t g_sink = 0;

namespace
{

    template<class T>
    void Touch(const T& v)
    {
        if constexpr (requires { v.ValueToString(); }) g_sink += v.ValueToString().size();
        if constexpr (requires { v.ToString(); }) g_sink += v.ToString().size();
    }

    template<class T>
    void Try(const std::wstring& s)
    {
        if constexpr (requires { T(s); })
        {
            T v(s);
            Touch(v);
        }
        else
        {
            T v;
            v.ParseValueChars(s.c_str());
            Touch(v);
        }
        if constexpr (requires(T & t) { t.ParseValueConst(s); })
        {
            T w;
            w.ParseValueConst(s);
            Touch(w);
        }
    }

    void SimpleValues(const std::wstring& s)
    {
        using namespace SimpleTypes;
        using namespace SimpleTypes::Vml;
        Try<CEmu>(s);
        Try<CCoordinate>(s);
        Try<CHpsMeasure>(s);
        Try<CSignedHpsMeasure>(s);
        Try<CTwipsMeasure>(s);
        Try<CSignedTwipsMeasure>(s);
        Try<CInch>(s);
        Try<CUniversalMeasureOrPercent>(s);
        Try<CPoint>(s);
        Try<CDouble>(s);
        Try<CFixedPercentage>(s);
        Try<CPositiveFixedPercentage>(s);
        Try<CPercentage>(s);
        Try<CDecimalNumberOrPercent>(s);
        Try<CPanose>(s);
        Try<CGuid>(s);
        Try<CMChar>(s);
        Try<CDateTime>(s);
        Try<CLang>(s);
        Try<CFFHelpTextVal>(s);
        Try<CFFName>(s);
        Try<CPresetColorVal<>>(s);
        Try<CHexColor<>>(s);
        Try<CColorType<>>(s);
        Try<CHighlightColor<>>(s);
        Try<CDecimalNumber<>>(s);
        Try<CUnsignedDecimalNumber<>>(s);
        Try<CUnSignedInteger<>>(s);
        Try<CEighthPointMeasure<>>(s);
        Try<CPointMeasure<>>(s);
        Try<CPixelsMeasure<>>(s);
        Try<CInteger255<>>(s);
        Try<CInteger2<>>(s);
        Try<CSpacingRule<>>(s);
        Try<CTextScale<>>(s);
        Try<CLongHexNumber<>>(s);
        Try<CShortHexNumber<>>(s);
        Try<CUcharHexNumber<>>(s);
        Try<CPositionOffset<>>(s);
        Try<CPositiveCoordinate<>>(s);
        Try<CWrapDistance<>>(s);
        Try<CCnf<>>(s);
        Try<COnOff<>>(s);
        Try<CTrueFalse<>>(s);
        Try<CXmlSpace<>>(s);
        Try<CStyleSort<>>(s);
        Try<CFillType<>>(s);
        Try<CFillType<7, 1>>(s);
        Try<CVml_TableProperties<>>(s);
        Try<CVml_1_65536>(s);
        Try<CVml_Vector2D>(s);
        Try<CVml_Vector2D_F>(s);
        Try<CVml_Vector2D_Units>(s);
        Try<CVml_Vector2D_1_65536>(s);
        Try<CVml_Vector2D_Percentage>(s);
        Try<CVml_Vector2D_Units_Or_Percentage>(s);
        Try<CVml_Vector3D>(s);
        Try<CVml_Vector3D_65536>(s);
        Try<CVml_Matrix>(s);
        Try<CVml_Polygon2D>(s);
        Try<CVml_Polygon2D_Units>(s);
        Try<CVml_TableLimits>(s);
        Try<CVml_TextBoxInset>(s);
        Try<CVml_Vector2D_Position>(s);
        Try<CVmlPath>(s);
        Try<CCssStyle>(s);
        CCssProperty property(s);
        g_sink += static_cast<size_t>(property.GetType());
        g_sink += StripBlanksAndInvalidChars(s).size();
        g_sink += static_cast<size_t>(Num::ReadInt32(s)) + static_cast<size_t>(Num::ReadInt64(s)) +
                  Num::DoubleToString(Num::ReadDouble(s)).size();
        Try<SimpleTypes::CAlignH<>>(s);
        Try<SimpleTypes::CAlignV<>>(s);
        Try<SimpleTypes::CAlternateMathContentType<>>(s);
        Try<SimpleTypes::CAnnotationVMerge<>>(s);
        Try<SimpleTypes::CBWMode<>>(s);
        Try<SimpleTypes::CBorder<>>(s);
        Try<SimpleTypes::CBorderShadow<>>(s);
        Try<SimpleTypes::CBorderType<>>(s);
        Try<SimpleTypes::CBrClear<>>(s);
        Try<SimpleTypes::CBrType<>>(s);
        Try<SimpleTypes::CBreakBin<>>(s);
        Try<SimpleTypes::CBreakBinSub<>>(s);
        Try<SimpleTypes::CCalendarType<>>(s);
        Try<SimpleTypes::CCaptionPos<>>(s);
        Try<SimpleTypes::CChapterSep<>>(s);
        Try<SimpleTypes::CCharacterSpacing<>>(s);
        Try<SimpleTypes::CColorMode<>>(s);
        Try<SimpleTypes::CCombineBrackets<>>(s);
        Try<SimpleTypes::CConformanceClass<>>(s);
        Try<SimpleTypes::CConnectType<>>(s);
        Try<SimpleTypes::CConnectorType<>>(s);
        Try<SimpleTypes::CCryptAlgoritmName<>>(s);
        Try<SimpleTypes::CDiagramLayout<>>(s);
        Try<SimpleTypes::CDirVal<>>(s);
        Try<SimpleTypes::CDirection<>>(s);
        Try<SimpleTypes::CDisplacedByCustomXml<>>(s);
        Try<SimpleTypes::CDocGrid<>>(s);
        Try<SimpleTypes::CDocProtect<>>(s);
        Try<SimpleTypes::CDocType<>>(s);
        Try<SimpleTypes::CDropCap<>>(s);
        Try<SimpleTypes::CEdGrp<>>(s);
        Try<SimpleTypes::CEditAs<>>(s);
        Try<SimpleTypes::CEdnPos<>>(s);
        Try<SimpleTypes::CEm<>>(s);
        Try<SimpleTypes::CExt<>>(s);
        Try<SimpleTypes::CExtrusionPlane<>>(s);
        Try<SimpleTypes::CExtrusionRender<>>(s);
        Try<SimpleTypes::CExtrusionType<>>(s);
        Try<SimpleTypes::CFFTextType<>>(s);
        Try<SimpleTypes::CFType<>>(s);
        Try<SimpleTypes::CFillMethod<>>(s);
        Try<SimpleTypes::CFldCharType<>>(s);
        Try<SimpleTypes::CFontCharset<>>(s);
        Try<SimpleTypes::CFontFamily<>>(s);
        Try<SimpleTypes::CFtnEdn<>>(s);
        Try<SimpleTypes::CFtnPos<>>(s);
        Try<SimpleTypes::CHAnchor<>>(s);
        Try<SimpleTypes::CHdrFtr<>>(s);
        Try<SimpleTypes::CHeightRule<>>(s);
        Try<SimpleTypes::CHint<>>(s);
        Try<SimpleTypes::CHorizontalAnchor<>>(s);
        Try<SimpleTypes::CHow<>>(s);
        Try<SimpleTypes::CHrAlign<>>(s);
        Try<SimpleTypes::CImageAspect<>>(s);
        Try<SimpleTypes::CInsetMode<>>(s);
        Try<SimpleTypes::CJc<>>(s);
        Try<SimpleTypes::CJcTable<>>(s);
        Try<SimpleTypes::CLevelSuffix<>>(s);
        Try<SimpleTypes::CLimLoc<>>(s);
        Try<SimpleTypes::CLineNumberRestart<>>(s);
        Try<SimpleTypes::CLineSpacingRule<>>(s);
        Try<SimpleTypes::CLock<>>(s);
        Try<SimpleTypes::CMJc<>>(s);
        Try<SimpleTypes::CMerge<>>(s);
        Try<SimpleTypes::CMultiLevelType<>>(s);
        Try<SimpleTypes::CNumberFormat<>>(s);
        Try<SimpleTypes::COLEDrawAspect<>>(s);
        Try<SimpleTypes::COLELinkType<>>(s);
        Try<SimpleTypes::COLEType<>>(s);
        Try<SimpleTypes::COLEUpdateMode<>>(s);
        Try<SimpleTypes::COptimizeForBrowserTarget<>>(s);
        Try<SimpleTypes::CPTabAlignment<>>(s);
        Try<SimpleTypes::CPTabLeader<>>(s);
        Try<SimpleTypes::CPTabRelativeTo<>>(s);
        Try<SimpleTypes::CPageBorderDisplay<>>(s);
        Try<SimpleTypes::CPageBorderOffset<>>(s);
        Try<SimpleTypes::CPageBorderZOrder<>>(s);
        Try<SimpleTypes::CPageOrientation<>>(s);
        Try<SimpleTypes::CPitch<>>(s);
        Try<SimpleTypes::CProof<>>(s);
        Try<SimpleTypes::CProofErr<>>(s);
        Try<SimpleTypes::CRType<>>(s);
        Try<SimpleTypes::CRelFromH<>>(s);
        Try<SimpleTypes::CRelFromV<>>(s);
        Try<SimpleTypes::CRestartNumber<>>(s);
        Try<SimpleTypes::CScreenSize<>>(s);
        Try<SimpleTypes::CScript<>>(s);
        Try<SimpleTypes::CSdtAppearance<>>(s);
        Try<SimpleTypes::CSdtDateMappingType<>>(s);
        Try<SimpleTypes::CSectionMark<>>(s);
        Try<SimpleTypes::CShadowType<>>(s);
        Try<SimpleTypes::CShapeType<>>(s);
        Try<SimpleTypes::CShd<>>(s);
        Try<SimpleTypes::CShp<>>(s);
        Try<SimpleTypes::CStrokeArrowLength<>>(s);
        Try<SimpleTypes::CStrokeArrowType<>>(s);
        Try<SimpleTypes::CStrokeArrowWidth<>>(s);
        Try<SimpleTypes::CStrokeEndCap<>>(s);
        Try<SimpleTypes::CStrokeJoinStyle<>>(s);
        Try<SimpleTypes::CStrokeLineStyle<>>(s);
        Try<SimpleTypes::CStyle<>>(s);
        Try<SimpleTypes::CStyleType<>>(s);
        Try<SimpleTypes::CTabJc<>>(s);
        Try<SimpleTypes::CTabTlc<>>(s);
        Try<SimpleTypes::CTblLayoutType<>>(s);
        Try<SimpleTypes::CTblOverlap<>>(s);
        Try<SimpleTypes::CTblStyleOverrideType<>>(s);
        Try<SimpleTypes::CTblWidth<>>(s);
        Try<SimpleTypes::CTextAlignment<>>(s);
        Try<SimpleTypes::CTextDirection<>>(s);
        Try<SimpleTypes::CTextEffect<>>(s);
        Try<SimpleTypes::CTextShapeType<>>(s);
        Try<SimpleTypes::CTextboxTightWrap<>>(s);
        Try<SimpleTypes::CTheme<>>(s);
        Try<SimpleTypes::CThemeColor<>>(s);
        Try<SimpleTypes::CTopBot<>>(s);
        Try<SimpleTypes::CUnderline<>>(s);
        Try<SimpleTypes::CVAnchor<>>(s);
        Try<SimpleTypes::CVerticalAlignRun<>>(s);
        Try<SimpleTypes::CVerticalAnchor<>>(s);
        Try<SimpleTypes::CVerticalJc<>>(s);
        Try<SimpleTypes::CView<>>(s);
        Try<SimpleTypes::CVmlAngle<>>(s);
        Try<SimpleTypes::CWrap<>>(s);
        Try<SimpleTypes::CWrapSide<>>(s);
        Try<SimpleTypes::CWrapText<>>(s);
        Try<SimpleTypes::CWrapType<>>(s);
        Try<SimpleTypes::CXAlign<>>(s);
        Try<SimpleTypes::CYAlign<>>(s);
        Try<SimpleTypes::CZoom<>>(s);
    }

    template<class T>
    void Holder(XmlUtils::CXmlNode& node, const std::string& xml)
    {
        T fromNode(node);
        g_sink += fromNode.ToXmlText().size();
        XmlUtils::CXmlLiteReader reader;
        if (reader.FromStringA(xml) && reader.ReadNextNode())
        {
            T fromReader(reader);
            g_sink += fromReader.ToXmlText().size();
            T copy(fromReader);
            g_sink += copy.ToXmlText().size();
        }
    }

    // The text as the value of every attribute the holders read.
    void Holders(const std::string& utf8)
    {
        std::string escaped;
        for (char c : utf8)
        {
            switch (c)
            {
                case '<': escaped += "&lt;"; break;
                case '&': escaped += "&amp;"; break;
                case '"': escaped += "&quot;"; break;
                case 0: escaped += "&#xFFFD;"; break;
                default: escaped += c;
            }
        }
        std::string xml = "<w:x";
        for (const char* name :
             {"val", "w:val", "w:color", "w:frame", "w:shadow", "w:space", "w:sz", "w:themeColor", "w:themeShade",
              "w:themeTint", "w:bidi", "w:eastAsia", "w:type", "w:w", "w:firstRow", "w:oddHBand", "x:val"})
            xml += std::string(" ") + name + "=\"" + escaped + "\"";
        xml += "/>";
        XmlUtils::CXmlNode node;
        if (!node.FromXmlStringA(xml)) return;
        using namespace ComplexTypes;
        Holder<CDecimalNumber>(node, xml);
        Holder<Word::CDecimalNumber>(node, xml);
        Holder<Word::CBorder>(node, xml);
        Holder<Word::CColor>(node, xml);
        Holder<Word::CCnf>(node, xml);
        Holder<Word::CLanguage>(node, xml);
        Holder<Word::CLock>(node, xml);
        Holder<Word::CEdnPos>(node, xml);
        Holder<Word::CJc>(node, xml);
        Holder<Word::CLongHexNumber>(node, xml);
        Holder<Word::CHpsMeasure>(node, xml);
        Holder<Word::CSignedTwipsMeasure>(node, xml);
        Holder<Word::CTblLayoutType>(node, xml);
        Holder<Word::CTblWidth>(node, xml);
        Holder<Spreadsheet::CDouble>(node, xml);
    }

    void Cells(const std::wstring& s)
    {
        int column = 0, row = 0;
        g_sink += OOX::Spreadsheet::ParseCellReference(s, column, row) ? 1 : 0;
        g_sink += static_cast<size_t>(column) + static_cast<size_t>(row);
        NSCommon::TaskState().R1C1BaseRow = static_cast<int64_t>(s.size()) * 1000 - 7;
        NSCommon::TaskState().R1C1BaseColumn = static_cast<int64_t>(s.size()) % 20000;
        try
        {
            g_sink += OOX::Spreadsheet::ConvertR1C1ToA1(s).size();
        }
        catch (const boost::bad_lexical_cast&)
        {
        }
        const size_t half = s.size() / 2;
        try
        {
            g_sink += OOX::Spreadsheet::FormatR1C1Reference(std::wstring_view(s).substr(0, half),
                                                            std::wstring_view(s).substr(half))
                          .size();
        }
        catch (const boost::bad_lexical_cast&)
        {
        }
        NSCommon::ResetTaskState();
    }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size > 4096) return 0;
    const std::string utf8(reinterpret_cast<const char*>(data), size);
    const std::wstring text = NSUnicode::Utf8ToWide(utf8);
    SimpleValues(text);
    Holders(utf8);
    Cells(text);
    return 0;
}
