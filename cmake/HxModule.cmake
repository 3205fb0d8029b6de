# Helpers that give every module the same shape: a static library with the shared precompiled header
# and include scope, and one GoogleTest executable registered with CTest as one entry.

set(HX_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

# hx_module(<target> SOURCES ... [PUBLIC ...] [PRIVATE ...])
#   The module's folder is its include root: other modules include "core/data/currency.h" through
#   the src/ root that the module exports only to those that link it.
function(hx_module target)
  cmake_parse_arguments(M "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${target} STATIC ${M_SOURCES})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${HX_SOURCE_ROOT}/src>)
  target_link_libraries(${target} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  # One precompiled header for every module: a copy per module would take over a hundred megabytes each.
  if(NOT TARGET hx_pch)
    file(WRITE ${CMAKE_BINARY_DIR}/hx_pch.cpp "// The shared precompiled header's own target.\n")
    set_source_files_properties(${CMAKE_BINARY_DIR}/hx_pch.cpp PROPERTIES SKIP_AUTOMOC ON)
    add_library(hx_pch STATIC ${CMAKE_BINARY_DIR}/hx_pch.cpp)
    target_link_libraries(hx_pch PRIVATE Qt6::Core)
    target_precompile_headers(hx_pch PRIVATE ${HX_SOURCE_ROOT}/cmake/hx_pch.h)
  endif()
  target_precompile_headers(${target} REUSE_FROM hx_pch)
endfunction()

# hx_module_tests(<module-target> SOURCES ... [LIBS ...] [DATABASE])
#   One test executable per module and one CTest entry for it: the module's suites share the process
#   (each database suite its own clone of the template), in an order shuffled on every run. The seed
#   is the first line of the output; GTEST_RANDOM_SEED=<seed> repeats an order, GTEST_FILTER='Suite.*'
#   runs one suite (./test.sh -R <module>_tests). DATABASE marks tests that need the throw-away
#   PostgreSQL cluster; CTest then starts it once for the run (fixture hx_pg) unless ./test.sh did.
function(hx_module_tests module)
  if(NOT HX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DATABASE" "" "SOURCES;LIBS" ${ARGN})
  set(exe ${module}_tests)
  add_executable(${exe} ${T_SOURCES})
  target_link_libraries(${exe} PRIVATE ${module} ${T_LIBS} hx_testing hx_testing_main GTest::gtest GTest::gmock)
  target_precompile_headers(${exe} REUSE_FROM hx_testing_main)
  # The test main sets the offscreen platform and a private registry file per process.
  add_test(NAME ${exe} COMMAND ${exe} --gtest_shuffle)
  if(T_DATABASE)
    set_tests_properties(${exe} PROPERTIES FIXTURES_REQUIRED hx_pg)
    # The cluster fixture builds the template database with the upgrade runner.
    if(HX_TEMPLATE_TOOL)
      add_dependencies(${exe} ${HX_TEMPLATE_TOOL})
    endif()
  endif()
endfunction()

# hx_write_target_graph(<file> <module folders...>)
#   Every target's folder, sources and links as the configure step left them, one tab-separated line
#   each, and the module order: ./test.sh checks the includes of the sources against it.
function(hx_collect_targets dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(s IN LISTS subdirs)
    hx_collect_targets(${s} sub)
    list(APPEND targets ${sub})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(hx_write_target_graph file)
  hx_collect_targets(${CMAKE_SOURCE_DIR} targets)
  list(JOIN ARGN "|" modules)
  set(text "#source\t${CMAKE_SOURCE_DIR}\n#modules\t${modules}\n")
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    set(row "${t}\t${type}")
    foreach(p SOURCE_DIR SOURCES LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
      get_target_property(v ${t} ${p})
      if(NOT v)
        set(v "")
      endif()
      list(JOIN v "|" v)
      string(APPEND row "\t${v}")
    endforeach()
    string(APPEND text "${row}\n")
  endforeach()
  file(CONFIGURE OUTPUT ${file} CONTENT "${text}" @ONLY)
endfunction()
