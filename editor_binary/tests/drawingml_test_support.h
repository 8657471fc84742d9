#pragma once
// The round trip of DrawingML elements through both XML readers, the XML
// writer and the editor binary, as the corpus test and the rebuilt-document
// test run it.
//
// For every element of a kind the model holds (preset and custom geometry,
// transforms, 3-D scene and shape properties, colours, colour maps and their
// overrides, the word-processing colour mapping; text bodies and their body
// properties, list styles, master text styles, header/footer flags and
// hyperlinks; the six fills, lines, effect lists and containers, shape
// styles (also the theme's object defaults and the diagram styles), the
// borders and fills of table styles, backgrounds and theme font
// collections):
//   1. it is read through the DOM reader and through the streaming reader,
//      and both give the same XML (table-style borders and fills have the
//      DOM reader only);
//   2. its XML (WriteXmlTo) is well-formed and equal to the source as a tree
//      of names, attribute values and run text, up to the normalisation list
//      below; with the package, every part's written elements also pass
//      xmllint --noout under the part's namespace declarations;
//   3. its editor-binary record, read into a fresh element named as its
//      owner names it, writes the same XML again (hyperlink ids compared by
//      their targets).
//
// Normalisation of step 2 (each entry a rule of the model):
//   - attribute order; the number forms of integers and the "1"/"0" form of
//     booleans; hexadecimal colours in any letter case;
//   - values the XML readers clamp to their ranges (run sizes, kerning and
//     spacing; column counts; outline levels, margins and indents; spacing
//     points; bullet sizes and start numbers; angles, radii, distances,
//     skews and alpha values of fills and effects; miter limits);
//   - percentages read in thousandths of a percent (alpha, autofit scales);
//   - enumeration texts outside their lists, read as the list's default;
//   - attributes the writers always write (a field's id, a font's
//     typeface, a stop's position, a preset shadow's preset, the blend
//     modes, a numbering scheme's type, a bullet's character, a sound's id,
//     a supplemental font's script and typeface) and defaults they add
//     (geometry, 3-D, colours: as before);
//   - children the writers add: the points of a spacing that had no value,
//     the black colour of a preset shadow without colour, the fonts of a
//     collection that were never read;
//   - scrgbClr written as srgbClr;
//   - what the model does not keep: extension lists (extLst, mc:Ignorable
//     attributes), equations (mc:AlternateContent in a paragraph), custom
//     dashes (custDash), underline lines (uLn, uLnTx), children of a
//     picture that are no effect, elements whose name has no local part.
// Normalisation of step 3: picture fills are not in the records yet (a
// picture fill is not compared; one inside an element is left out, and a
// picture bullet comes back as the character bullet); sounds keep no file in
// the record (their ids are not compared); a text body read from a record
// always has body properties.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

namespace txtest
{
    struct DrawingMLCounts
    {
        size_t elements = 0;
        size_t readerMismatches = 0;
        size_t xmlMismatches = 0;
        size_t notWellFormed = 0;
        size_t recordMismatches = 0;
        size_t recordErrors = 0;
        size_t droppedExtensions = 0;
    };

    struct DrawingMLReport
    {
        // By kind ("prstGeom", "xfrm", "colour", "txBody", "solidFill" ...);
        // "xmllint" counts the parts xmllint rejected.
        std::map<std::string, DrawingMLCounts> kinds;
        size_t parts = 0;
        size_t packages = 0;
        // The first problems found, for the failure message.
        std::vector<std::string> problems;

        void Merge(const DrawingMLReport& other);
        DrawingMLCounts Total() const;
        std::string Summary() const;
    };

    // One relationship of a part.
    struct PartRelationship
    {
        std::string type;
        std::string target;
        bool external = false;
    };
    // What the round trip knows of the part an element lies in: its
    // relationships by id.
    struct PartContext
    {
        std::map<std::string, PartRelationship> relationships;
    };
    // The relationships of a relationships part's XML.
    PartContext ReadPartContext(const std::string& relsXml);

    // The kind of an element of that qualified name, or empty when the
    // round trip does not cover it.
    std::string DrawingMLKind(const std::string& qualifiedName);

    // Runs the round trip on every covered element of one XML part. With
    // lint, the written XML of the outermost covered elements is appended to
    // it as one element carrying the part's namespace declarations.
    void RoundTripPart(const std::string& xml, const std::string& where, DrawingMLReport& report,
                       const PartContext* pContext = nullptr, std::string* pLint = nullptr);
    // The same on every XML part of a package (a ZIP file); with lint, the
    // parts' written XML is checked by xmllint.
    void RoundTripPackage(const std::string& zipPath, DrawingMLReport& report, bool lint = false);
    // On many packages, in parallel.
    DrawingMLReport RoundTripPackages(const std::vector<std::string>& zipPaths, bool lint = false);

    // The part's XML with every outermost covered element replaced by the
    // XML its record gives back (the rebuilt-document test); what was found
    // on the way is added to the report when one is given.
    std::string RebuildPart(const std::string& xml, DrawingMLReport* pReport = nullptr,
                            const PartContext* pContext = nullptr);

    // The "--files" mode of the test program: prints the report; 0 when no
    // problem was found.
    int RunDrawingMLRoundTripOnFiles(const std::vector<std::string>& files);
}
