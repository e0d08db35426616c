# The C library's locales the tests may run in, generated into the build folder
# (tests/support/CMakeLists.txt) as a shop's machine has them generated; the tests find them
# through LOCPATH.
set(TARVELLO_LOCALE_DIR ${CMAKE_BINARY_DIR}/locale)
set(TARVELLO_TEST_ENVIRONMENT
  "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;LOCPATH=${TARVELLO_LOCALE_DIR};QT_LOGGING_RULES=qt.qpa.*=false")

# add_unit_test(NAME SOURCES src... LIBS lib...)
# Makes a Qt Test executable and registers it with CTest, headless and in a fixed locale.
function(add_unit_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "${TARVELLO_TEST_ENVIRONMENT}"
    TIMEOUT 600)
endfunction()

# add_server_run(NAME...): each test once more with its shops on a PostgreSQL server that the
# run starts for them (tests/support/testserver.h), as NAME_server; the kill test kills fewer
# times there. Nothing when PostgreSQL 15 is not installed.
function(add_server_run)
  if(NOT TARVELLO_TEST_SERVER_DIR)
    return()
  endif()
  foreach(name ${ARGN})
    if(NOT TARGET ${name})
      continue()
    endif()
    add_test(NAME ${name}_server COMMAND ${name})
    set_tests_properties(${name}_server PROPERTIES
      ENVIRONMENT "${TARVELLO_TEST_ENVIRONMENT};TARVELLO_TEST_SERVER=${TARVELLO_TEST_SERVER_DIR};TARVELLO_KILLS=60"
      FIXTURES_REQUIRED testserver
      TIMEOUT 600)
  endforeach()
endfunction()

# add_pair_run(NAME...): each test once more with its shops on a replicated pair of servers (a
# primary and its synchronous standby) that the test makes for itself in the build folder
# (testsupport::sharedPair), as NAME_pair. Nothing when there is no server run.
function(add_pair_run)
  if(NOT TARVELLO_TEST_SERVER_DIR)
    return()
  endif()
  foreach(name ${ARGN})
    if(NOT TARGET ${name})
      continue()
    endif()
    add_test(NAME ${name}_pair COMMAND ${name})
    set_tests_properties(${name}_pair PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8;LANG=C.UTF-8;QT_LOGGING_RULES=qt.qpa.*=false;TARVELLO_TEST_PAIR=${CMAKE_BINARY_DIR}/testpairs/${name}"
      TIMEOUT 600)
  endforeach()
endfunction()
