# One address of the game's web page through configure's check and, if it passes, into the
# configured header, by the same functions as the build.
#   cmake -DVALORE=<file holding indirizzoGioco> -DSITO=<file holding indirizzoSito>
#         -DVERIFICATORE=<checker> -DUSCITA=<folder> -DPROJECT_VERSION=<version>
#         -P indirizzo_gioco.cmake
# Writes <folder>/rifiutato with the reason if configure refuses the address; otherwise
# <folder>/zirbolese/configurazione.h.
set(_cmake "${CMAKE_CURRENT_LIST_DIR}/../../cmake")
include(${_cmake}/Formati.cmake)
include(${_cmake}/IndirizzoGioco.cmake)
include(${_cmake}/FileGenerati.cmake)
include(${_cmake}/Valori.cmake)

file(REMOVE_RECURSE "${USCITA}")
file(MAKE_DIRECTORY "${USCITA}")
file(READ "${VALORE}" indirizzoGioco)
file(READ "${SITO}" indirizzoSito)
zirbolese_indirizzo_gioco(_valore)
zirbolese_verifica_indirizzo_gioco("${_valore}" _perche "${VERIFICATORE}" "${USCITA}")
if(NOT _perche STREQUAL "")
    file(WRITE "${USCITA}/rifiutato" "${_perche}")
    return()
endif()
zirbolese_scrivi_configurazione("${USCITA}/zirbolese/configurazione.h")
