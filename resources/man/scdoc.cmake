# One manual page from its scdoc source, dated by SOURCE_DATE_EPOCH when EPOCH gives one.
#   cmake -DSCDOC=... [-DEPOCH=...] -DINPUT=page.scd -DOUTPUT=page -P scdoc.cmake
get_filename_component(_cartella "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${_cartella}")
if(EPOCH)
    set(ENV{SOURCE_DATE_EPOCH} "${EPOCH}")
else()
    unset(ENV{SOURCE_DATE_EPOCH})
endif()
execute_process(COMMAND "${SCDOC}" INPUT_FILE "${INPUT}" OUTPUT_FILE "${OUTPUT}"
                RESULT_VARIABLE _rc ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "scdoc could not convert ${INPUT}:\n${_err}")
endif()
