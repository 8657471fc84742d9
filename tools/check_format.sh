#!/usr/bin/env bash
# Fails when a tracked C++ file differs from the tree's .clang-format style.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' '*.inc' | xargs -0 -r clang-format --dry-run -Werror
echo "clang-format: clean"
