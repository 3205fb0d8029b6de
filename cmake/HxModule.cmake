# Helpers that give every module the same shape: a static library with a shared precompiled header
# and its own include scope, and one GoogleTest executable registered with CTest as one entry.

set(HX_SOURCE_ROOT ${CMAKE_SOURCE_DIR})

# Test code is compiled without optimisation: it runs the modules' optimised code, and the assertion
# macros of hundreds of tests cost three times as much to optimise as to compile. Its precompiled
# header (hx_testing_main's) is made with the same option.
set(HX_TEST_COMPILE_OPTIONS -O0)

# Precompiled headers shared by the modules, each compiled once (a copy per module would take over a
# hundred megabytes each): hx_pch for the window-free ones, hx_pch_widgets for those that link the
# widgets. They are made where the first module is, with the flags every module has, which a shared
# header needs.
function(hx_shared_pch)
  if(TARGET hx_pch)
    return()
  endif()
  set(src ${CMAKE_BINARY_DIR}/hx_pch/pch.cpp)
  file(CONFIGURE OUTPUT ${src} CONTENT "// The translation unit of the shared precompiled headers.\n")
  add_library(hx_pch OBJECT ${src})
  target_link_libraries(hx_pch PRIVATE Qt6::Core)
  target_precompile_headers(hx_pch PRIVATE ${HX_SOURCE_ROOT}/cmake/hx_pch.h)
  add_library(hx_pch_widgets OBJECT ${src})
  target_link_libraries(hx_pch_widgets PRIVATE Qt6::Widgets)
  hx_pch_sql_xml(hx_pch_widgets)
  target_precompile_headers(hx_pch_widgets PRIVATE ${HX_SOURCE_ROOT}/cmake/hx_pch_widgets.h)
  set_target_properties(hx_pch hx_pch_widgets PROPERTIES AUTOMOC OFF)
endfunction()

# The SQL and XML headers of a shared precompiled header without the definitions that linking their
# libraries brings: a header made with a definition is refused where it is missing, and not every
# module with windows links both.
function(hx_pch_sql_xml target)
  target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:Qt6::Sql,INTERFACE_INCLUDE_DIRECTORIES>
                             $<TARGET_PROPERTY:Qt6::Xml,INTERFACE_INCLUDE_DIRECTORIES>)
endfunction()

# Whether the target links Qt's widgets, itself or through what it links.
function(hx_links_widgets out)
  set(result FALSE)
  foreach(lib IN LISTS ARGN)
    if(lib STREQUAL "Qt6::Widgets")
      set(result TRUE)
    elseif(TARGET ${lib} AND lib MATCHES "^hx_")
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
      if(deps)
        hx_links_widgets(sub ${deps})
        if(sub)
          set(result TRUE)
        endif()
      endif()
    endif()
    if(result)
      break()
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# hx_module(<target> SOURCES ... [PUBLIC ...] [PRIVATE ...])
#   The module's folder is its include root: other modules include "core/data/currency.h" through
#   the src/ root that the module exports only to those that link it.
function(hx_module target)
  cmake_parse_arguments(M "" "" "SOURCES;PUBLIC;PRIVATE" ${ARGN})
  add_library(${target} STATIC ${M_SOURCES})
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${HX_SOURCE_ROOT}/src>)
  target_link_libraries(${target} PUBLIC ${M_PUBLIC} PRIVATE ${M_PRIVATE})
  hx_shared_pch()
  hx_links_widgets(widgets ${M_PUBLIC} ${M_PRIVATE})
  if(widgets)
    target_precompile_headers(${target} REUSE_FROM hx_pch_widgets)
  else()
    target_precompile_headers(${target} REUSE_FROM hx_pch)
  endif()
endfunction()

# Libraries a module calls through entry points of its own that open them with their first call
# (platform/odlozene_knihovny.h, on x86-64): the module needs only their headers and the loader there, so
# that the program does not load them with every start; elsewhere it links them.
function(hx_knihovna_pri_prvnim_pouziti target scope)
  cmake_parse_arguments(K "" "" "INCLUDES;LIBS" ${ARGN})
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    target_include_directories(${target} SYSTEM ${scope} ${K_INCLUDES})
    target_link_libraries(${target} PRIVATE ${CMAKE_DL_LIBS})
  else()
    target_link_libraries(${target} ${scope} ${K_LIBS})
  endif()
endfunction()

# hx_module_tests(<module-target> SOURCES ... [LIBS ...] [DATABASE] [UNITY])
#   One test executable per module and one CTest entry for it: the module's suites share the process
#   (each database suite its own clone of the template), in an order shuffled on every run. The seed
#   is the first line of the output; GTEST_RANDOM_SEED=<seed> repeats an order, GTEST_FILTER='Suite.*'
#   runs one suite (./test.sh -R <module>_tests). DATABASE marks tests that need the throw-away
#   PostgreSQL cluster; CTest then starts it once for the run (fixture hx_pg) unless ./test.sh did.
function(hx_module_tests module)
  if(NOT HX_BUILD_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "DATABASE;UNITY;OWNER_ROLE" "" "SOURCES;LIBS" ${ARGN})
  set(exe ${module}_tests)
  add_executable(${exe} ${T_SOURCES})
  target_link_libraries(${exe} PRIVATE ${module} ${T_LIBS} hx_testing hx_testing_main GTest::gtest GTest::gmock)
  target_precompile_headers(${exe} REUSE_FROM hx_testing_main)
  target_compile_options(${exe} PRIVATE ${HX_TEST_COMPILE_OPTIONS})
  # UNITY: the test sources compile in batches, each as one unit. The test macros' templates are then
  # instantiated once a batch instead of once a file, which halves the tests' compile time; the helpers
  # of one test file need names that no other test file of the module uses.
  if(T_UNITY)
    set_target_properties(${exe} PROPERTIES UNITY_BUILD ON)
  endif()
  # The test main sets the offscreen platform and a private registry file per process.
  add_test(NAME ${exe} COMMAND ${exe} --gtest_shuffle)
  if(T_DATABASE)
    set_tests_properties(${exe} PROPERTIES FIXTURES_REQUIRED hx_pg)
    # OWNER_ROLE: the tests restore archives, which give the cluster-wide owner role a one-time login and
    # take it back; two such modules on one cluster would change that role under each other. Each runs on a
    # cluster of its own instead of waiting for the others.
    if(T_OWNER_ROLE)
      set_tests_properties(${exe} PROPERTIES ENVIRONMENT HX_TEST_VLASTNI_CLUSTER=1)
    endif()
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
