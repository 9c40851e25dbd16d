# The address of the game's web page, indirizzoGioco: the links to a message that the window
# copies open it, with the message in their fragment.
#
# zirbolese_indirizzo_gioco(<var>) sets <var> to the address in use: indirizzoGioco, or when
# that is empty the site address's folder with gioco/ after it.
# zirbolese_verifica_indirizzo_gioco(<value> <var> [<checker> [<folder>]]) sets <var> to ""
# for an address that links can be made of, and otherwise to why it cannot be used: the site
# address's checks, and a plain https address (a page that can work offline and share), with
# no user name, query or fragment of its own, short enough to leave a link room for its
# message.

include(${CMAKE_CURRENT_LIST_DIR}/IndirizzoSito.cmake)

# A link is at most 2,000 characters (web/pagina/collegamento.js says why); an address of at
# most 400 leaves at least 1,589 of them to the message.
set(ZIRBOLESE_INDIRIZZO_GIOCO_MASSIMO 400)

function(zirbolese_indirizzo_gioco out)
    if(NOT "${indirizzoGioco}" STREQUAL "")
        set(${out} "${indirizzoGioco}" PARENT_SCOPE)
        return()
    endif()
    # The folder of the site's page, as a browser resolves "gioco/" against it.
    string(REGEX REPLACE "[?#].*$" "" base "${indirizzoSito}")
    if(base MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://[^/]+$")
        string(APPEND base "/")
    endif()
    string(REGEX MATCH "^.*/" base "${base}")
    set(${out} "${base}gioco/" PARENT_SCOPE)
endfunction()

function(zirbolese_verifica_indirizzo_gioco valore out)
    string(LENGTH "${valore}" lunghezza)
    if(NOT valore MATCHES "^https://")
        set(perche "it does not begin with https://")
    elseif(lunghezza GREATER ZIRBOLESE_INDIRIZZO_GIOCO_MASSIMO)
        string(CONCAT perche "it is ${lunghezza} bytes long, more than "
               "${ZIRBOLESE_INDIRIZZO_GIOCO_MASSIMO}: a link would have little room left for "
               "its message")
    elseif(valore MATCHES "#")
        set(perche "it has a fragment (#), where a link puts its message")
    elseif(valore MATCHES "[?]")
        set(perche "it has a query (?)")
    elseif(valore MATCHES "^https://[^/]*@")
        set(perche "it names a user, whom every shared link would name too")
    else()
        zirbolese_verifica_indirizzo("${valore}" perche ${ARGN})
    endif()
    set(${out} "${perche}" PARENT_SCOPE)
endfunction()
