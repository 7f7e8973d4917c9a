# Programs of the system. Every executable lands in ${ORVALIS_BIN_DIR}, which
# tools/layout.sh copies whole into <main>/System: a program added here needs
# nothing else to be laid out.
#
# A chart program is a folder with main.cpp (a few lines, see
# shared_ui/program_start.h), its own windows and data in the other *.cpp/*.h
# of the folder, and its tests in tests/*_test.cpp. To add one:
#   1. the folder's CMakeLists.txt:
#        # Sabu: the progressed chart program.
#        orvalis_add_chart_program(Sabu LIBS natal_common)
#   2. the folder in the list of the top-level CMakeLists.txt;
#   3. main.cpp:
#        #include "program_start.h"
#        #include "sabu_window.h"
#        int main(int argc, char** argv) { return Run_Chart_Program<TSabuForm>(argc, argv, "Sabu"); }
# The windows become the library sabu_lib (the tests and a start-up benchmark
# bench/sabu_start_bench.cpp link it), the tests are named sabu.<file stem>.

# orvalis_add_program(<name> SOURCES <files...> LIBS <libs...>)
# One executable named as the system knows it.
function(orvalis_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()

# The *.cpp and *.h of the calling folder except main.cpp.
function(_orvalis_program_sources out)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(REMOVE_ITEM sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# The library <lib> of the folder's windows (when the folder has more than
# main.cpp) and its tests <prefix>.<stem>.
function(_orvalis_program_library lib prefix)
  cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS;TIMEOUTS" ${ARGN})
  if(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: a chart program needs its main.cpp")
  endif()
  _orvalis_program_sources(sources)
  if(sources)
    add_library(${lib} STATIC ${sources})
    target_include_directories(${lib} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${lib} PUBLIC ${ARG_LIBS})
  else()
    add_library(${lib} INTERFACE)
    target_link_libraries(${lib} INTERFACE ${ARG_LIBS})
  endif()
  orvalis_add_tests(${prefix} LIBS ${lib} Qt6::Test ${ARG_TEST_LIBS} TIMEOUTS ${ARG_TIMEOUTS})
endfunction()

# orvalis_add_chart_program(<Name> LIBS <kits...> [TEST_LIBS <libs...>]
#                           [TIMEOUTS <test stem> <seconds> ...])
# The program <Name> from the calling folder: the library <name>_lib (the
# name in lower case) of every *.cpp/*.h but main.cpp, linked with LIBS; the
# executable <Name> of main.cpp; the tests <name>.<stem> of tests/.
function(orvalis_add_chart_program name)
  cmake_parse_arguments(ARG "" "" "LIBS;TEST_LIBS;TIMEOUTS" ${ARGN})
  string(TOLOWER ${name} prefix)
  _orvalis_program_library(${prefix}_lib ${prefix} LIBS ${ARG_LIBS} TEST_LIBS ${ARG_TEST_LIBS}
                           TIMEOUTS ${ARG_TIMEOUTS})
  orvalis_add_program(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp LIBS ${prefix}_lib)
  target_compile_definitions(${name} PRIVATE ORVALIS_PROGRAM_NAME="${name}")
endfunction()

# orvalis_add_chart_family(<family> PROGRAMS <Name>... [TYPES <type>...]
#                          LIBS <kits...> [TEST_LIBS <libs...>]
#                          [TIMEOUTS <test stem> <seconds> ...])
# Several programs from one tree that differ only in the chart type they
# show, e.g. in relationship/composite:
#   orvalis_add_chart_family(composite
#     PROGRAMS Sov_UU Sov_DP Sov_NP Sov_RR Sov_MF Sov_MC
#     TYPES    kUU    kDP    kNP    kRR    kMF    kMC
#     LIBS natal_common)
# builds the library composite_lib once from the folder's *.cpp/*.h but
# main.cpp, its tests composite.<stem>, and one executable per name from
# main.cpp, compiled with ORVALIS_PROGRAM_NAME="<Name>" and
# ORVALIS_PROGRAM_TYPE=<type> (the type in the same place of TYPES, or the
# place itself, 0, 1, ..., without TYPES). main.cpp then reads
#   return Run_Chart_Program<TCompositeForm>(argc, argv, ORVALIS_PROGRAM_NAME, ORVALIS_PROGRAM_TYPE);
function(orvalis_add_chart_family family)
  cmake_parse_arguments(ARG "" "" "PROGRAMS;TYPES;LIBS;TEST_LIBS;TIMEOUTS" ${ARGN})
  if(NOT ARG_PROGRAMS)
    message(FATAL_ERROR "orvalis_add_chart_family(${family}): no PROGRAMS")
  endif()
  list(LENGTH ARG_PROGRAMS count)
  if(ARG_TYPES)
    list(LENGTH ARG_TYPES type_count)
    if(NOT type_count EQUAL count)
      message(FATAL_ERROR "orvalis_add_chart_family(${family}): ${count} PROGRAMS but ${type_count} TYPES")
    endif()
  endif()
  _orvalis_program_library(${family}_lib ${family} LIBS ${ARG_LIBS} TEST_LIBS ${ARG_TEST_LIBS}
                           TIMEOUTS ${ARG_TIMEOUTS})
  set(index 0)
  foreach(name ${ARG_PROGRAMS})
    if(ARG_TYPES)
      list(GET ARG_TYPES ${index} type)
    else()
      set(type ${index})
    endif()
    orvalis_add_program(${name} SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp LIBS ${family}_lib)
    target_compile_definitions(${name} PRIVATE ORVALIS_PROGRAM_NAME="${name}" ORVALIS_PROGRAM_TYPE=${type})
    math(EXPR index "${index} + 1")
  endforeach()
endfunction()
