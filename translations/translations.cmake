# The program's texts in the languages it brings. Each translations/tarvello_LANG.ts is kept with
# the sources (lupdate brings its source texts up to date, a translator fills it), made into a .qm
# catalogue by Qt's lrelease (Debian: qt6-l10n-tools) and built into the program.
set(TARVELLO_LANGUAGES de fr es hi ar)
find_program(TARVELLO_LRELEASE lrelease HINTS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(TARVELLO_LRELEASE lrelease)
find_program(TARVELLO_LUPDATE lupdate HINTS /usr/lib/qt6/bin NO_DEFAULT_PATH)
find_program(TARVELLO_LUPDATE lupdate)
if(NOT TARVELLO_LRELEASE)
  message(FATAL_ERROR "lrelease is missing: run scripts/install-deps (qt6-l10n-tools)")
endif()

# Builds the catalogues into target as the resources :/translations/tarvello_LANG.qm.
function(tarvello_add_translations target)
  set(catalogues)
  foreach(lang ${TARVELLO_LANGUAGES})
    set(ts ${PROJECT_SOURCE_DIR}/translations/tarvello_${lang}.ts)
    set(qm ${CMAKE_CURRENT_BINARY_DIR}/translations/tarvello_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
      COMMAND ${TARVELLO_LRELEASE} -silent ${ts} -qm ${qm}
      DEPENDS ${ts}
      COMMENT "Translations into ${lang}"
      VERBATIM)
    list(APPEND catalogues ${qm})
  endforeach()
  qt_add_resources(${target} translations
    PREFIX /translations
    BASE ${CMAKE_CURRENT_BINARY_DIR}/translations
    FILES ${catalogues})
endfunction()
