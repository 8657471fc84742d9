# Third-party libraries, all from Debian packages (see setup.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(pugixml REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(ZLIB REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(Boost 1.74 REQUIRED COMPONENTS regex)
