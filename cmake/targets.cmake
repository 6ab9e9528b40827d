# How a folder becomes a target. Sources are globbed, so adding a file needs no change here.

include(GoogleTest)

function(quorvane_sources target folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "GAMEPLAY" "" "PUBLIC;PRIVATE")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${target} PRIVATE <engine/core/precompiled.h>)
  if(arg_GAMEPLAY)
    target_precompile_headers(${target} PRIVATE <game/precompiled.h>)
    target_compile_options(${target} PRIVATE $<$<BOOL:${QUORVANE_QUICK}>:-O0>)
  endif()
endfunction()

# quorvane_library(NAME FOLDER [GAMEPLAY] [PUBLIC targets...] [PRIVATE targets...])
# Holds every source below FOLDER but main.cpp. GAMEPLAY code is what QUORVANE_QUICK leaves unoptimised.
function(quorvane_library name folder)
  add_library(${name} STATIC)
  quorvane_sources(${name} ${folder} ${ARGN})
endfunction()

# quorvane_tests(NAME FOLDER targets...): one test program, each of whose cases is a CTest test.
function(quorvane_tests name folder)
  add_executable(${name})
  quorvane_sources(${name} ${folder} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  target_include_directories(${name} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_precompile_headers(${name} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
  target_compile_options(${name} PRIVATE -O0)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
