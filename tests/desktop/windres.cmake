# Makes the Windows resource script for each version of a table, with the function that makes
# the build's own (cmake/FileGenerati.cmake), compiles it, reads the result back, and checks the
# record that Explorer shows: the numeric version of four parts, the version as written, and one
# language named alike in both places.
#   cmake -DWINDRES=... [-DPREPROCESSOR=--preprocessor=...] -DRESOURCES=... -DOUT=... -P windres.cmake
# RESOURCES is the folder that the script names its icon file relative to; OUT a folder to work in.

set(_cmake "${CMAKE_CURRENT_LIST_DIR}/../../cmake")
include(${_cmake}/Formati.cmake)
include(${_cmake}/FileGenerati.cmake)
set(PROJECT_VERSION 0)
include(${_cmake}/Valori.cmake)

set(_dir "${RESOURCES}")
set(_preprocessor)
if(PREPROCESSOR)
    set(_preprocessor "${PREPROCESSOR}")
endif()
file(REMOVE_RECURSE "${OUT}")
file(MAKE_DIRECTORY "${OUT}")

set(_failures "")
macro(expect what regex)
    if(NOT _back MATCHES "${regex}")
        string(APPEND _failures "  ${ZIRBOLESE_VERSIONE}: ${what}\n")
    endif()
endmacro()

# A version and the numeric fields that Windows shows for it: missing parts are 0, and leading
# zeros do not make a number octal.
foreach(_case IN ITEMS "1.00=1, 0, 0, 0" "2.10.3=2, 10, 3, 0" "1.2.3.4=1, 2, 3, 4"
                       "3.010=3, 10, 0, 0" "7=7, 0, 0, 0")
    string(REGEX MATCH "^([^=]*)=(.*)$" _ "${_case}")
    set(ZIRBOLESE_VERSIONE "${CMAKE_MATCH_1}")
    set(_numbers "${CMAKE_MATCH_2}")
    set(SCRIPT "${OUT}/${ZIRBOLESE_VERSIONE}.rc")
    set(_res "${OUT}/${ZIRBOLESE_VERSIONE}.res")
    zirbolese_scrivi_rc("${SCRIPT}")
    execute_process(
        COMMAND "${WINDRES}" ${_preprocessor} --include-dir "${_dir}" -i "${SCRIPT}" -O res -o "${_res}"
        WORKING_DIRECTORY "${_dir}"
        RESULT_VARIABLE _rc ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "windres could not compile the script of ${ZIRBOLESE_VERSIONE}:\n${_err}")
    endif()
    execute_process(COMMAND "${WINDRES}" -i "${_res}" -O rc
                    RESULT_VARIABLE _rc OUTPUT_VARIABLE _back ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
        message(FATAL_ERROR "windres could not read the compiled resources back:\n${_err}")
    endif()

    string(REPLACE "." "\\." _text "${ZIRBOLESE_VERSIONE}")

    expect("FILEVERSION ${_numbers}" "\n FILEVERSION ${_numbers}\n")
    expect("PRODUCTVERSION ${_numbers}" "\n PRODUCTVERSION ${_numbers}\n")
    expect("FileVersion \"${ZIRBOLESE_VERSIONE}\"" "VALUE \"FileVersion\", \"${_text}\"")
    expect("ProductVersion \"${ZIRBOLESE_VERSIONE}\"" "VALUE \"ProductVersion\", \"${_text}\"")
    expect("a type of application" "\n FILETYPE 0x1\n")
    # Windows looks the strings up by the language and code page that Translation names.
    expect("strings in Italian, code page 1252" "BLOCK \"041004E4\"")
    expect("Translation 0x410, 1252" "VALUE \"Translation\", 0x410, 1252")
    expect("the program's icon" "\"IDI_ICON1\" 14 /\\* RT_GROUP_ICON \\*/")
    expect("resources tagged Italian" "LANGUAGE 16, 1")
endforeach()

if(_failures)
    message(FATAL_ERROR "The compiled resources lack:\n${_failures}")
endif()
