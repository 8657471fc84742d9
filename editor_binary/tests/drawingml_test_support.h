#pragma once
// The round trip of DrawingML elements through both XML readers, the XML
// writer and the editor binary, as the corpus test and the rebuilt-document
// test run it.
//
// For every element of a kind the model holds (preset and custom geometry,
// transforms of any prefix, 3-D scene and shape properties, colour elements,
// colour maps and their overrides, the word-processing colour mapping):
//   1. it is read through the DOM reader and through the streaming reader,
//      and both give the same XML (up to the differences the readers are
//      specified to have);
//   2. its XML (WriteXmlTo) is well-formed and equal to the source after
//      canonical normalisation (attribute order, number and boolean forms,
//      defaults the writers add, scrgbClr written as srgbClr, extension
//      lists the model does not keep);
//   3. its editor-binary record, read into a fresh element named as its
//      owner names it, writes the same XML again.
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
        // By kind ("prstGeom", "xfrm", "colour" ...).
        std::map<std::string, DrawingMLCounts> kinds;
        size_t parts = 0;
        size_t packages = 0;
        // The first problems found, for the failure message.
        std::vector<std::string> problems;

        void Merge(const DrawingMLReport& other);
        DrawingMLCounts Total() const;
        std::string Summary() const;
    };

    // The kind of an element of that qualified name, or empty when the
    // round trip does not cover it.
    std::string DrawingMLKind(const std::string& qualifiedName);

    // Runs the round trip on every covered element of one XML part.
    void RoundTripPart(const std::string& xml, const std::string& where, DrawingMLReport& report);
    // The same on every XML part of a package (a ZIP file).
    void RoundTripPackage(const std::string& zipPath, DrawingMLReport& report);
    // On many packages, in parallel.
    DrawingMLReport RoundTripPackages(const std::vector<std::string>& zipPaths);

    // The part's XML with every outermost covered element replaced by the
    // XML its record gives back (the rebuilt-document test); what was found
    // on the way is added to the report when one is given.
    std::string RebuildPart(const std::string& xml, DrawingMLReport* pReport = nullptr);

    // The "--files" mode of the test program: prints the report; 0 when no
    // problem was found.
    int RunDrawingMLRoundTripOnFiles(const std::vector<std::string>& files);
}
