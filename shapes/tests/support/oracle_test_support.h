#pragma once
// Reading the outlines LibreOffice drew (written by oracle/make_oracle.py into
// the build folder) and the box the shapes were drawn in.
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "shapes/tests/support/outline_test_support.h"

namespace oracle_test
{
    constexpr double kBoxWidth = 288.0;
    constexpr double kBoxHeight = 216.0;
    // Legacy shape types are drawn square.
    constexpr double kLegacyBox = 216.0;
    // 1% of the box's larger side.
    constexpr double kTolerance = 2.88;

    inline std::string OracleDir()
    {
        if (const char* d = std::getenv("TX_SHAPES_ORACLE_DIR")) return d;
        return std::string(TX_BINARY_DIR) + "/shapes_oracle";
    }

    // page key -> its figures; empty when the file is missing.
    inline std::map<std::string, std::vector<outline_test::Polyline>> ReadOracle(const std::string& name)
    {
        std::map<std::string, std::vector<outline_test::Polyline>> out;
        std::ifstream in(OracleDir() + "/" + name);
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream head(line);
            std::string word, key;
            int count = 0;
            head >> word >> key >> count;
            if (word != "page") continue;
            std::vector<outline_test::Polyline>& figs = out[key];
            for (int i = 0; i < count && std::getline(in, line); ++i)
            {
                std::istringstream pts(line);
                outline_test::Polyline f;
                double x, y;
                while (pts >> x >> y)
                    f.push_back({x, y});
                figs.push_back(std::move(f));
            }
        }
        return out;
    }
}
