# Run by cmake --install: writes the desktop entry with the path of the installed program.
set(program "${CMAKE_INSTALL_PREFIX}/${TARVELLO_INSTALL_DIR}/tarvello")
# The Exec rules of a desktop entry: the path in double quotes with \ " ` $ escaped, % doubled;
# then the entry's rules for strings double every backslash once more.
string(REPLACE "\\" "\\\\" program "${program}")
string(REPLACE "\"" "\\\"" program "${program}")
string(REPLACE "`" "\\`" program "${program}")
string(REPLACE "$" "\\$" program "${program}")
string(REPLACE "%" "%%" program "${program}")
string(REPLACE "\\" "\\\\" program "${program}")
set(TARVELLO_EXEC "\"${program}\"")
configure_file("${TARVELLO_ENTRY_IN}" "${TARVELLO_ENTRY}" @ONLY)
