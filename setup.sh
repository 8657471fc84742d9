#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, then configures
# and builds the whole tree into ./build (Release; pass -DSANITIZE=ON through
# CMAKE_ARGS for an AddressSanitizer/UBSan Debug build).
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  # toolchain
  build-essential cmake ninja-build pkg-config ccache git clang-format python3
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # libraries
  libpugixml-dev libzip-dev zlib1g-dev libdeflate-dev libicu-dev libcurl4-openssl-dev
  libboost-dev libboost-regex-dev libcrypto++-dev
  libfreetype-dev libfontconfig1-dev libpng-dev libjpeg-dev libtiff-dev
  libmng-dev libopenjp2-7-dev libgif-dev libraw-dev libleptonica-dev libagg-dev
  # tools used by tests and benchmarks
  zip unzip file libgsf-bin python3-msoffcrypto-tool python3-olefile python3-lxml
  libimage-exiftool-perl libarchive-zip-perl poppler-utils libxml2-utils pandoc python3-uno
  libreoffice-writer-nogui libreoffice-calc-nogui libreoffice-impress-nogui libreoffice-draw-nogui
  # fonts used by the font tests (never the system-wide list)
  fonts-dejavu-core fonts-liberation2 fonts-crosextra-carlito
)

SUDO=""
if [ "$(id -u)" != "0" ]; then SUDO="sudo"; fi
if [ "${SKIP_APT:-0}" != "1" ]; then
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update
  $SUDO apt-get install -y --no-install-recommends "${PACKAGES[@]}"
fi

BUILD_DIR="${BUILD_DIR:-build}"
BUILD_TYPE="${BUILD_TYPE:-Release}"
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE="$BUILD_TYPE" ${CMAKE_ARGS:-}
cmake --build "$BUILD_DIR" -j "$(nproc)"
