# Helpers that give every folder the same shape:
#   <folder>/*.cpp (recursively, tests/ excluded)  -> one library target
#   <folder>/tests/*.cpp                          -> one GoogleTest program
#
# tx_library(NAME [SHARED] [DEPS targets...] [PRIVATE_DEPS targets...])
#   A folder without sources yields an INTERFACE target of that name, so
#   dependants can already link it.
function(tx_library NAME)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE _srcs CONFIGURE_DEPENDS
       "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp" "${CMAKE_CURRENT_SOURCE_DIR}/*.c")
  list(FILTER _srcs EXCLUDE REGEX "/tests/")
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(FILTER _srcs EXCLUDE REGEX "${_ex}")
  endforeach()
  if(NOT _srcs)
    add_library(${NAME} INTERFACE)
    target_include_directories(${NAME} INTERFACE "${CMAKE_SOURCE_DIR}")
    target_link_libraries(${NAME} INTERFACE ${ARG_DEPS} ${ARG_PRIVATE_DEPS})
    return()
  endif()
  if(ARG_SHARED)
    add_library(${NAME} SHARED ${_srcs})
    set_target_properties(${NAME} PROPERTIES
      CXX_VISIBILITY_PRESET hidden C_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
  else()
    add_library(${NAME} STATIC ${_srcs})
  endif()
  target_include_directories(${NAME} PUBLIC "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${NAME} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# tx_tests(NAME [OWN_MAIN] [DEPS targets...]) builds <folder>/tests/*.cpp into
# NAME_tests. DEPS names what the tests use besides NAME itself: only libraries
# of NAME's own layer or below (tools/layers.txt), never the code above it.
# Every test program links the shared helpers of tests/support (temporary
# folders, files, the corpus); tests find their own small fixtures through
# TX_TEST_DATA_DIR (<folder>/tests/data).
# OWN_MAIN: the folder's tests have a main of their own (tests/main.cpp), which
# makes the start-up registrations before running the tests.
function(tx_tests NAME)
  if(NOT BUILD_TESTING)
    return()
  endif()
  cmake_parse_arguments(ARG "OWN_MAIN" "" "DEPS" ${ARGN})
  file(GLOB _tsrcs CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp")
  if(NOT _tsrcs)
    return()
  endif()
  add_executable(${NAME}_tests ${_tsrcs})
  if(ARG_OWN_MAIN)
    target_link_libraries(${NAME}_tests PRIVATE ${NAME} ${ARG_DEPS} test_support GTest::gtest GTest::gmock)
  else()
    target_link_libraries(${NAME}_tests PRIVATE ${NAME} ${ARG_DEPS} test_support
      GTest::gtest GTest::gtest_main GTest::gmock)
  endif()
  target_compile_definitions(${NAME}_tests PRIVATE
    TX_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests/data"
    TX_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${NAME}_tests DISCOVERY_TIMEOUT 60)
endfunction()

# tx_library_soname(VAR NAME [DIRS...]) sets VAR to the run-time name (ELF
# SONAME) of the shared library NAME (as given to find_library), looked for in
# DIRS first: the name that code opening the library on first use passes to
# dlopen (platform/bedrock/LazyLibrary.h).
find_program(TX_OBJDUMP NAMES objdump llvm-objdump REQUIRED)
function(tx_library_soname VAR NAME)
  find_library(TX_SONAME_LIB_${NAME} NAMES ${NAME} HINTS ${ARGN} REQUIRED)
  execute_process(COMMAND "${TX_OBJDUMP}" -p "${TX_SONAME_LIB_${NAME}}"
                  OUTPUT_VARIABLE _dump RESULT_VARIABLE _rc ERROR_QUIET)
  string(REGEX MATCH "SONAME +([^ \n]+)" _match "${_dump}")
  if(NOT _rc EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "cannot read the run-time name of ${TX_SONAME_LIB_${NAME}}")
  endif()
  set(${VAR} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()
