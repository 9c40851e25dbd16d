# The program's build-time settings: the values of Valori.cmake and the site address, checked.
# Every file that carries one (the configured header, the desktop entry, the metainfo, the
# Windows resource script, the package) is made from these, each escaping them for its own
# format (FileGenerati.cmake).

include(${CMAKE_CURRENT_LIST_DIR}/Formati.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/IndirizzoSito.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/IndirizzoGioco.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/FileGenerati.cmake)

set(indirizzoSito "https://zirbo.example/" CACHE STRING
    "Address of the authors' web site: the caption of the site link and the page it opens")
set(indirizzoGioco "" CACHE STRING
    "Address of the game's web page, which the links to a message copied from the window open (empty: the site's gioco/)")

include(${CMAKE_CURRENT_LIST_DIR}/Valori.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/FileDiSistema.cmake)

if(NOT ZIRBOLESE_DATA_RILASCIO MATCHES "^[0-9][0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]$")
    message(FATAL_ERROR "ZIRBOLESE_DATA_RILASCIO must be a date YYYY-MM-DD.")
endif()
if(NOT ZIRBOLESE_APP_ID MATCHES "^[A-Za-z][A-Za-z0-9_]*(\\.[A-Za-z][A-Za-z0-9_]*)+$")
    message(FATAL_ERROR "ZIRBOLESE_APP_ID must be a reverse-DNS name such as org.example.App.")
endif()

# A value as a refusal shows it: its control characters made visible, and cut if long.
function(zirbolese_mostra_valore valore out)
    string(REGEX REPLACE "[^ -~]" "?" mostrato "${valore}")
    string(LENGTH "${mostrato}" lunghezza)
    if(lunghezza GREATER 200)
        string(SUBSTRING "${mostrato}" 0 200 mostrato)
        string(APPEND mostrato "...")
    endif()
    set(${out} "${mostrato}" PARENT_SCOPE)
endfunction()

# The address is checked by Qt's own parser where Qt is at hand: what configure accepts is what
# the link can open. Each value is checked once per build folder.
function(zirbolese_verifica_indirizzo_sito)
    if(TARGET Qt6::Core AND NOT CMAKE_CROSSCOMPILING)
        set(verificato "Qt:${indirizzoSito}")
    else()
        set(verificato "forma:${indirizzoSito}")
    endif()
    if("${_ZIRBOLESE_INDIRIZZO_VERIFICATO}" STREQUAL "${verificato}"
       AND DEFINED CACHE{ZIRBOLESE_VERIFICATORE_INDIRIZZO})
        return()
    endif()
    zirbolese_prepara_verifica(verificatore)
    # The tests check more addresses with the same checker.
    set(ZIRBOLESE_VERIFICATORE_INDIRIZZO "${verificatore}" CACHE INTERNAL "")
    zirbolese_verifica_indirizzo("${indirizzoSito}" perche "${verificatore}")
    if(perche STREQUAL "")
        zirbolese_larghezza_indirizzo("${indirizzoSito}" troppoLargo)
        if(NOT troppoLargo STREQUAL "")
            message(FATAL_ERROR "indirizzoSito does not fit the site link: ${troppoLargo}.\n"
                                "Choose a shorter address; it is \"${indirizzoSito}\".")
        endif()
    endif()
    if(NOT perche STREQUAL "")
        zirbolese_mostra_valore("${indirizzoSito}" mostrato)
        message(FATAL_ERROR "indirizzoSito is not a web address that the site link can open: "
                            "${perche}.\nIt must be an absolute http:// or https:// address "
                            "such as https://zirbo.example/; it is \"${mostrato}\".")
    endif()
    if(NOT verificatore)
        message(STATUS "indirizzoSito checked by its shape only: Qt is not at hand")
    endif()
    set(_ZIRBOLESE_INDIRIZZO_VERIFICATO "${verificato}" CACHE INTERNAL "")
endfunction()

# The web page's address, checked as the site's is, and as a plain https address.
function(zirbolese_verifica_indirizzo_gioco_configurato)
    zirbolese_indirizzo_gioco(valore)
    zirbolese_verifica_indirizzo_gioco("${valore}" perche "${ZIRBOLESE_VERIFICATORE_INDIRIZZO}")
    if(NOT perche STREQUAL "")
        zirbolese_mostra_valore("${valore}" mostrato)
        if("${indirizzoGioco}" STREQUAL "")
            set(da "made from indirizzoSito; set indirizzoGioco to the page's address")
        else()
            set(da "indirizzoGioco")
        endif()
        message(FATAL_ERROR "The web page's address (${da}) is not one that links can open: "
                            "${perche}.\nIt must be a plain https:// address such as "
                            "https://zirbo.example/gioco/; it is \"${mostrato}\".")
    endif()
endfunction()
