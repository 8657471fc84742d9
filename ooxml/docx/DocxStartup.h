#pragma once
// The start-up registration of the word-processing model: gives the package
// layer's general part factory the creators of the main document, headers,
// footers, notes, comments (with their extended data and ids), people, custom
// XML and bibliography parts. Called once by the program's start-up
// registration (and the tests' mains); a second call changes nothing.
namespace OOX
{
    void RegisterDocxPartCreators();
}
