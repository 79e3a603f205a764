# Writes OUTPUT, a C++ source holding every file of INPUTS as a byte array, named by the file's
# base name without extension. Run as: cmake -DOUTPUT=... -DINPUTS="a.bmp;b.bmp" -P this-file
set(body "")
set(table "")
foreach(input IN LISTS INPUTS)
    get_filename_component(name "${input}" NAME_WE)
    string(MAKE_C_IDENTIFIER "${name}" ident)
    file(READ "${input}" hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    string(APPEND body "const unsigned char k_${ident}[] = {${bytes}};\n")
    string(APPEND table "    {\"${name}\", k_${ident}, sizeof(k_${ident})},\n")
endforeach()
if(table STREQUAL "")
    set(table_decl "")
    set(table_use "{}")
else()
    set(table_decl "const EmbeddedResource kTable[] = {\n${table}};\n")
    set(table_use "kTable")
endif()
file(WRITE "${OUTPUT}.tmp"
"// Generated from resources/ at build time; do not edit.
#include \"host/gfx/embedded_resources.h\"

namespace host {
namespace {
${body}${table_decl}}  // namespace

std::span<const EmbeddedResource> EmbeddedResources() { return ${table_use}; }
}  // namespace host
")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
