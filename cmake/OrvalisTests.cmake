# orvalis_add_tests(<folder-name> LIBS <libs...>
#                   [TIMEOUT <seconds>] [TIMEOUTS <file stem> <seconds> ...]
#                   [X_SESSION <file stem> ...])
# Every tests/*_test.cpp of the calling folder becomes one GoogleTest program
# and one CTest test named <folder-name>.<file stem>. Files in tests/ that do
# not end in _test.cpp are shared fixtures linked into each of them. Each
# program links the testing library (test application, temporary main
# folder, chart fixtures) and finds its headers by name.
#
# X_SESSION names the test programs (file stems) that measure windows as a
# window system frames them: they run through tools/x_session.sh, on a
# private Xvfb with openbox, instead of offscreen.
#
# A test is stopped after TIMEOUT seconds (120 unless given); TIMEOUTS gives a
# test program that needs more its own limit, e.g.
#   orvalis_add_tests(raziz LIBS raziz_lib TIMEOUTS natal_window_test 180)
# A test that meets a modal window it did not expect fails within seconds
# (the watchdog of testing/qt_test_app.h), so the limit only stops a test
# that is stuck in its own work.
set(ORVALIS_TEST_TIMEOUT 120)

function(orvalis_add_tests prefix)
  cmake_parse_arguments(ARG "" "TIMEOUT" "LIBS;TIMEOUTS;X_SESSION" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT ${ORVALIS_TEST_TIMEOUT})
  endif()
  file(GLOB test_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*_test.cpp)
  file(GLOB helper_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  list(REMOVE_ITEM helper_sources ${test_sources} "")
  set(stems "")
  foreach(src ${test_sources})
    get_filename_component(stem ${src} NAME_WE)
    list(APPEND stems ${stem})
    set(target ${prefix}_${stem})
    add_executable(${target} ${src} ${helper_sources})
    set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${ORVALIS_TEST_BIN_DIR})
    target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests)
    # A hex escape that runs into the letter after it ("\xC0\x80b") changes
    # the bytes a test means; the compiler only warns of it, so tests treat
    # it (and the other constructs outside the standard) as an error.
    target_compile_options(${target} PRIVATE -pedantic-errors)
    target_link_libraries(${target} PRIVATE ${ARG_LIBS} testing GTest::gtest GTest::gtest_main GTest::gmock)
    target_compile_definitions(${target} PRIVATE
      ORVALIS_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
      ORVALIS_BINARY_DIR="${CMAKE_BINARY_DIR}"
      ORVALIS_BIN_DIR="${ORVALIS_BIN_DIR}"
      ORVALIS_EPHE_DIR="${ORVALIS_EPHE_DIR}")
    # Windows under test load the glyph font: build it with the test.
    if(TARGET glyph_font)
      add_dependencies(${target} glyph_font)
    endif()
    if(stem IN_LIST ARG_X_SESSION)
      add_test(NAME ${prefix}.${stem} COMMAND ${CMAKE_SOURCE_DIR}/tools/x_session.sh $<TARGET_FILE:${target}>)
      set_tests_properties(${prefix}.${stem} PROPERTIES TIMEOUT ${ARG_TIMEOUT})
    else()
      add_test(NAME ${prefix}.${stem} COMMAND ${target})
      set_tests_properties(${prefix}.${stem} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
        TIMEOUT ${ARG_TIMEOUT})
    endif()
  endforeach()
  foreach(stem ${ARG_X_SESSION})
    if(NOT stem IN_LIST stems)
      message(FATAL_ERROR "orvalis_add_tests(${prefix}): X_SESSION names ${stem}, which is not a tests/*_test.cpp")
    endif()
  endforeach()
  # Own limits; a stem that names no test program is a mistake, not a no-op.
  set(pairs ${ARG_TIMEOUTS})
  list(LENGTH pairs n)
  while(n GREATER 1)
    list(POP_FRONT pairs stem seconds)
    if(NOT stem IN_LIST stems)
      message(FATAL_ERROR "orvalis_add_tests(${prefix}): TIMEOUTS names ${stem}, which is not a tests/*_test.cpp")
    endif()
    set_tests_properties(${prefix}.${stem} PROPERTIES TIMEOUT ${seconds})
    list(LENGTH pairs n)
  endwhile()
  if(n EQUAL 1)
    message(FATAL_ERROR "orvalis_add_tests(${prefix}): TIMEOUTS takes pairs of a file stem and seconds")
  endif()
endfunction()
