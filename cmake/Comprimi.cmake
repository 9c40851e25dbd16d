# A file compressed as Debian installs documentation and manual pages: gzip -9, without the
# name and time of the file, so that every build gives the same bytes.
#   cmake -DGZIP=... -DINPUT=file -DOUTPUT=file.gz -P Comprimi.cmake
get_filename_component(_cartella "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${_cartella}")
execute_process(COMMAND "${GZIP}" -9 -n -c "${INPUT}" OUTPUT_FILE "${OUTPUT}" RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
    file(REMOVE "${OUTPUT}")
    message(FATAL_ERROR "gzip could not compress ${INPUT}")
endif()
