# Turns a colour-matching CSV (wavelength,xbar,ybar,zbar; header line first) into a C++ source
# that defines one constant array of rows. Run as: cmake -DIN=... -DOUT=... -DSYMBOL=... -P EmbedCmf.cmake
file(STRINGS "${IN}" lines)
list(POP_FRONT lines)
list(LENGTH lines count)
set(body "")
foreach(line IN LISTS lines)
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REPLACE "," ", " row "${line}")
  string(APPEND body "    {${row}},\n")
endforeach()
file(WRITE "${OUT}.tmp"
"// Generated from ${IN}; do not edit.\n#include \"data/CmfTables.h\"\n\nnamespace Brisol::data {\nconst CmfRow ${SYMBOL}[${count}] = {\n${body}};\n}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
