# orvalis_add_tests(<folder-name> LIBS <libs...>)
# Every tests/*_test.cpp of the calling folder becomes one GoogleTest program
# and one CTest test named <folder-name>.<file stem>. Files in tests/ that do
# not end in _test.cpp are shared fixtures linked into each of them.
function(orvalis_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  file(GLOB helper_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  list(REMOVE_ITEM helper_sources ${test_sources} "")
  foreach(src ${test_sources})
    get_filename_component(stem ${src} NAME_WE)
    set(target ${prefix}_${stem})
    add_executable(${target} ${src} ${helper_sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVALIS_TEST_BIN_DIR})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE
      ORVALIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      ORVALIS_BINARY_DIR="${CMAKE_BINARY_DIR}"
      ORVALIS_BIN_DIR="${ORVALIS_BIN_DIR}"
      ORVALIS_EPHE_DIR="${ORVALIS_EPHE_DIR}")
    # Windows under test load the glyph font: build it with the test.
    if(TARGET glyph_font)
      add_dependencies(${target} glyph_font)
    endif()
    add_test(NAME ${prefix}.${stem} COMMAND ${target})
    set_tests_properties(${prefix}.${stem} PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
      TIMEOUT 600)
  endforeach()
endfunction()

# orvalis_add_program(<name> SOURCES <files...> LIBS <libs...>)
# A chart program: one executable named as the system knows it.
function(orvalis_add_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
endfunction()
