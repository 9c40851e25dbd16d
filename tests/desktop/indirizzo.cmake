# One site address through configure's check and, if it passes, into the files made from it,
# by the same functions as the build.
#   cmake -DVALORE=<file holding the address> -DVERIFICATORE=<checker> -DUSCITA=<folder>
#         -DPROJECT_VERSION=<version> -P indirizzo.cmake
# Writes <folder>/rifiutato with the reason if configure refuses the address; otherwise
# <folder>/zirbolese/configurazione.h, <folder>/zirbolese.desktop and
# <folder>/zirbolese.metainfo.xml, and <folder>/troppo-largo with the reason if its caption
# does not fit the site link (configure refuses that too; the files are still made, to check
# them with long addresses).
set(_cmake "${CMAKE_CURRENT_LIST_DIR}/../../cmake")
include(${_cmake}/Formati.cmake)
include(${_cmake}/IndirizzoSito.cmake)
include(${_cmake}/FileGenerati.cmake)
include(${_cmake}/Valori.cmake)

file(REMOVE_RECURSE "${USCITA}")
file(MAKE_DIRECTORY "${USCITA}")
file(READ "${VALORE}" indirizzoSito)
zirbolese_verifica_indirizzo("${indirizzoSito}" _perche "${VERIFICATORE}" "${USCITA}")
if(NOT _perche STREQUAL "")
    file(WRITE "${USCITA}/rifiutato" "${_perche}")
    return()
endif()
zirbolese_larghezza_indirizzo("${indirizzoSito}" _troppo_largo)
if(NOT _troppo_largo STREQUAL "")
    file(WRITE "${USCITA}/troppo-largo" "${_troppo_largo}")
endif()
zirbolese_scrivi_configurazione("${USCITA}/zirbolese/configurazione.h")
zirbolese_scrivi_desktop("${USCITA}/zirbolese.desktop")
zirbolese_scrivi_metainfo("${USCITA}/zirbolese.metainfo.xml")
