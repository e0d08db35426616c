# Installs the build into a fresh prefix and finds the program's folder, the desktop entry and the
# icon in place; the installed set-up tool makes its database in the installed folder.
#   cmake -DBUILD=<build dir> -DPREFIX=<prefix> -DPROGRAM_DIR=<folder under the prefix> -P this
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "install: ${message}")
endfunction()

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  fail("cmake --install failed (${installed})")
endif()

set(folder "${PREFIX}/${PROGRAM_DIR}")
foreach(file tarvello tarvello-admin README.md)
  if(NOT EXISTS "${folder}/${file}")
    fail("${folder}/${file} is missing")
  endif()
endforeach()
foreach(program tarvello tarvello-admin)
  if(NOT IS_SYMLINK "${PREFIX}/bin/${program}")
    fail("no link ${PREFIX}/bin/${program}")
  endif()
  file(REAL_PATH "${PREFIX}/bin/${program}" target)
  file(REAL_PATH "${folder}/${program}" expected)
  if(NOT target STREQUAL expected)
    fail("${PREFIX}/bin/${program} leads to ${target}")
  endif()
endforeach()

set(entry "${PREFIX}/share/applications/tarvello.desktop")
if(NOT EXISTS "${entry}")
  fail("no desktop entry")
endif()
file(STRINGS "${entry}" lines)
list(GET lines 0 first)
if(NOT first STREQUAL "[Desktop Entry]")
  fail("the desktop entry begins with ${first}")
endif()
foreach(key "Type=Application" "Name=Tarvello Automation System" "Icon=tarvello"
            "Terminal=false")
  if(NOT key IN_LIST lines)
    fail("the desktop entry has no ${key}")
  endif()
endforeach()
list(FILTER lines INCLUDE REGEX "^Exec=")
# The prefix of the test holds a blank, so the path stands in quotes.
if(NOT lines STREQUAL "Exec=\"${folder}/tarvello\"")
  fail("the desktop entry runs ${lines}, not ${folder}/tarvello")
endif()

set(icon "${PREFIX}/share/icons/hicolor/scalable/apps/tarvello.svg")
if(NOT EXISTS "${icon}")
  fail("no icon")
endif()
file(READ "${icon}" svg)
if(NOT svg MATCHES "<svg[^>]*viewBox=\"0 0 32 32\"" OR NOT svg MATCHES "#ffcc00")
  fail("the icon is not the yellow key")
endif()

# The installed program's folder is where the database goes: the tool, run through its link
# without a folder, makes and checks it there.
execute_process(COMMAND "${PREFIX}/bin/tarvello-admin" init RESULT_VARIABLE made OUTPUT_QUIET)
if(NOT made EQUAL 0 OR NOT EXISTS "${folder}/database.mdb")
  fail("tarvello-admin init did not make ${folder}/database.mdb")
endif()
execute_process(COMMAND "${PREFIX}/bin/tarvello-admin" check RESULT_VARIABLE checked
                OUTPUT_VARIABLE report)
if(NOT checked EQUAL 0)
  fail("tarvello-admin check failed: ${report}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
