# Third-party libraries, all from Debian packages (see setup.sh).
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(pugixml REQUIRED)
pkg_check_modules(LIBZIP REQUIRED IMPORTED_TARGET libzip)
find_package(ZLIB REQUIRED)
# Downloads of pictures that documents name by URL, where the task allows them.
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
find_package(ICU REQUIRED COMPONENTS uc i18n data)
find_package(Boost 1.74 REQUIRED COMPONENTS regex)
