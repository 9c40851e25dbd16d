# Compiles the Windows resource script, reads the result back, and checks the record that
# Explorer shows: the version of the project, and one language named alike in both places.
#   cmake -DWINDRES=... [-DPREPROCESSOR=--preprocessor=...] -DSCRIPT=... -DRESOURCES=...
#         -DOUT=... -DVERSION=... -P windres.cmake
# RESOURCES is the folder that the script names its icon file relative to.

set(_dir "${RESOURCES}")
set(_preprocessor)
if(PREPROCESSOR)
    set(_preprocessor "${PREPROCESSOR}")
endif()
execute_process(
    COMMAND "${WINDRES}" ${_preprocessor} --include-dir "${_dir}" -i "${SCRIPT}" -O res -o "${OUT}"
    WORKING_DIRECTORY "${_dir}"
    RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "windres could not compile the script:\n${_err}")
endif()
execute_process(COMMAND "${WINDRES}" -i "${OUT}" -O rc
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _back ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "windres could not read the compiled resources back:\n${_err}")
endif()

set(_failures "")
macro(expect what regex)
    if(NOT _back MATCHES "${regex}")
        string(APPEND _failures "  ${what}\n")
    endif()
endmacro()

# "1.00" is 1.0.0.0 in the numeric fields, and "1.00" itself in the text ones.
string(REPLACE "." ";" _parts "${VERSION}")
list(APPEND _parts 0 0 0)
list(SUBLIST _parts 0 4 _parts)
set(_numbers "")
foreach(p IN LISTS _parts)
    math(EXPR p "${p}")
    list(APPEND _numbers "${p}")
endforeach()
list(JOIN _numbers ", " _numbers)
string(REPLACE "." "\\." _text "${VERSION}")

expect("FILEVERSION ${_numbers}" "\n FILEVERSION ${_numbers}\n")
expect("PRODUCTVERSION ${_numbers}" "\n PRODUCTVERSION ${_numbers}\n")
expect("FileVersion \"${VERSION}\"" "VALUE \"FileVersion\", \"${_text}\"")
expect("ProductVersion \"${VERSION}\"" "VALUE \"ProductVersion\", \"${_text}\"")
expect("a type of application" "\n FILETYPE 0x1\n")
# Windows looks the strings up by the language and code page that Translation names.
expect("strings in Italian, code page 1252" "BLOCK \"041004E4\"")
expect("Translation 0x410, 1252" "VALUE \"Translation\", 0x410, 1252")
expect("the program's icon" "\"IDI_ICON1\" 14 /\\* RT_GROUP_ICON \\*/")
expect("resources tagged Italian" "LANGUAGE 16, 1")

if(_failures)
    message(FATAL_ERROR "The compiled resources lack:\n${_failures}")
endif()
