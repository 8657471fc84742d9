#include "ooxml/simpletypes/SimpleTypes_KeywordsGtoQ.h"

#include "ooxml/simpletypes/SimpleTypes_Tables.h"

namespace SimpleTypes
{
    SIMPLETYPES_SPEC(kCHorizontalAnchorSpec, ST_LIST_SIMPLETYPES_CHORIZONTALANCHOR, , 0, L"char")
    SIMPLETYPES_SPEC(kCLimLocSpec, ST_LIST_SIMPLETYPES_CLIMLOC, , 1, L"subSup")
    SIMPLETYPES_SPEC(kCOptimizeForBrowserTargetSpec, ST_LIST_SIMPLETYPES_COPTIMIZEFORBROWSERTARGET, , 3,
                     L"W3C HTML4+CSS2")
    SIMPLETYPES_SPEC(kCPTabLeaderSpec, ST_LIST_SIMPLETYPES_CPTABLEADER, , 3, L"none")
    SIMPLETYPES_SPEC(kCPTabRelativeToSpec, ST_LIST_SIMPLETYPES_CPTABRELATIVETO, , 0, L"indent")
    SIMPLETYPES_SPEC(kCProofSpec, ST_LIST_SIMPLETYPES_CPROOF, , 1, L"dirty")
    SIMPLETYPES_SPEC(kCPitchSpec, ST_LIST_SIMPLETYPES_CPITCH, , 0, L"default")
}
