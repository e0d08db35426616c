# Every catalogue of translations/ is up to date with the code and finished: scripts/translations
# (lupdate) run over copies of them changes none (no text of the code is missing from one, none
# is left over), and lrelease finds every text translated in each.
#   cmake -DSOURCE=<sources> -DWORK=<folder> -DLRELEASE=<lrelease> -P catalogues.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(GLOB catalogues ${SOURCE}/translations/tarvello_*.ts)
if(NOT catalogues)
  message(FATAL_ERROR "no catalogues in ${SOURCE}/translations")
endif()
set(copies)
foreach(catalogue ${catalogues})
  get_filename_component(name ${catalogue} NAME)
  configure_file(${catalogue} ${WORK}/${name} COPYONLY)
  list(APPEND copies ${WORK}/${name})
endforeach()
execute_process(COMMAND ${SOURCE}/scripts/translations ${copies} RESULT_VARIABLE status
                OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "scripts/translations failed:\n${out}")
endif()
set(faults "")
foreach(catalogue ${catalogues})
  get_filename_component(name ${catalogue} NAME)
  file(READ ${catalogue} kept)
  file(READ ${WORK}/${name} updated)
  if(NOT kept STREQUAL updated)
    string(APPEND faults "${name} is not up to date with the code: run scripts/translations and "
                         "translate what it marks unfinished\n")
  endif()
  execute_process(COMMAND ${LRELEASE} ${catalogue} -qm ${WORK}/${name}.qm
                  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(NOT status EQUAL 0 OR NOT report MATCHES "\\(([0-9]+) finished and 0 unfinished\\)"
     OR report MATCHES "Ignored")
    string(APPEND faults "${name} has texts without a translation:\n${report}\n")
  endif()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message(STATUS "every catalogue is up to date and finished")
