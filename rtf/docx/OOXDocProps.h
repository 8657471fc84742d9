#pragma once
// ADAPTER: the text of the two document-properties parts of the written
// package, until the package model's OOX::CApp and OOX::CCore serve them.
#include "rtf/docx/OOXWriter.h"

#include <string>

std::wstring BuildAppXml(const OOXPackageWriter::AppProperties& app);
std::wstring BuildCoreXml(const OOXPackageWriter::CoreProperties& core);
