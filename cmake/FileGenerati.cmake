# The files made from the build-time values of Settings.cmake, each with the values escaped for
# its own format. The tests make them again from other values with the same functions.
#   zirbolese_scrivi_configurazione(<file>)   the C++ header zirbolese/configurazione.h
#   zirbolese_scrivi_desktop(<file>)          the desktop entry
#   zirbolese_scrivi_metainfo(<file>)         the AppStream metainfo
#   zirbolese_scrivi_rc(<file>)               the Windows resource script
#   zirbolese_scrivi_manuale(<source> <file>) a manual page's scdoc source, from resources/man
#   zirbolese_scrivi_copyright(<file>)        the Debian packages' copyright file
#   zirbolese_scrivi_sito_web(<file>)         the site address for the web page's build, JSON
include(${CMAKE_CURRENT_LIST_DIR}/IndirizzoGioco.cmake)

set(ZIRBOLESE_MODELLI "${CMAKE_CURRENT_LIST_DIR}/../resources")

function(zirbolese_scrivi_configurazione file)
    foreach(nome NOME VERSIONE DATA_RILASCIO APP_ID)
        zirbolese_stringa_c(C_${nome} "${ZIRBOLESE_${nome}}")
    endforeach()
    zirbolese_stringa_c(C_INDIRIZZO_SITO "${indirizzoSito}")
    zirbolese_indirizzo_gioco(gioco)
    zirbolese_stringa_c(C_INDIRIZZO_GIOCO "${gioco}")
    foreach(nome FACCIA_LIBERATION_MONO FACCIA_DEJAVU_SANS FACCIA_DEJAVU_SANS_BOLD TRADUZIONE_QT)
        zirbolese_stringa_c(C_${nome} "${ZIRBOLESE_${nome}}")
    endforeach()
    configure_file("${ZIRBOLESE_MODELLI}/configurazione.h.in" "${file}" @ONLY)
endfunction()

function(zirbolese_scrivi_desktop file)
    zirbolese_valore_desktop(DESKTOP_NOME "${ZIRBOLESE_NOME}")
    zirbolese_valore_desktop(DESKTOP_APP_ID "${ZIRBOLESE_APP_ID}")
    configure_file("${ZIRBOLESE_MODELLI}/desktop/zirbolese.desktop.in" "${file}" @ONLY)
endfunction()

function(zirbolese_scrivi_metainfo file)
    foreach(nome NOME VERSIONE DATA_RILASCIO APP_ID)
        zirbolese_testo_xml(XML_${nome} "${ZIRBOLESE_${nome}}")
    endforeach()
    zirbolese_testo_xml(XML_INDIRIZZO_SITO "${indirizzoSito}")
    # The picture that software centres show, docs/screenshot.png as the site publishes it:
    # screenshot.png taken relative to the site's page, as a browser resolves it.
    string(REGEX REPLACE "[?#].*$" "" screenshot "${indirizzoSito}")
    if(screenshot MATCHES "^[A-Za-z][A-Za-z0-9+.-]*://[^/]+$")
        string(APPEND screenshot "/")
    endif()
    string(REGEX MATCH "^.*/" screenshot "${screenshot}")
    string(APPEND screenshot "screenshot.png")
    zirbolese_testo_xml(XML_SCREENSHOT "${screenshot}")
    configure_file("${ZIRBOLESE_MODELLI}/desktop/zirbolese.metainfo.xml.in" "${file}" @ONLY)
endfunction()

function(zirbolese_scrivi_rc file)
    # The numeric version has four parts: "1.00" is 1,0,0,0.
    string(REPLACE "." ";" parti "${ZIRBOLESE_VERSIONE}")
    list(APPEND parti 0 0 0)
    list(SUBLIST parti 0 4 parti)
    set(numeri "")
    foreach(p IN LISTS parti)
        math(EXPR p "${p}")
        list(APPEND numeri "${p}")
    endforeach()
    list(JOIN numeri "," RC_NUMERI_VERSIONE)
    zirbolese_stringa_rc(RC_NOME "${ZIRBOLESE_NOME}")
    zirbolese_stringa_rc(RC_VERSIONE "${ZIRBOLESE_VERSIONE}")
    configure_file("${ZIRBOLESE_MODELLI}/zirbolese.rc.in" "${file}" @ONLY)
endfunction()

function(zirbolese_scrivi_manuale sorgente file)
    zirbolese_testo_scdoc(SCD_VERSIONE "${ZIRBOLESE_VERSIONE}")
    zirbolese_testo_scdoc(SCD_INDIRIZZO_SITO "${indirizzoSito}")
    configure_file("${ZIRBOLESE_MODELLI}/man/${sorgente}" "${file}" @ONLY)
endfunction()

function(zirbolese_scrivi_copyright file)
    zirbolese_campo_deb(DEB_CONTATTO "${ZIRBOLESE_MAINTAINER}")
    zirbolese_campo_deb(DEB_INDIRIZZO_SITO "${indirizzoSito}")
    configure_file("${ZIRBOLESE_MODELLI}/debian/copyright.in" "${file}" @ONLY)
endfunction()

function(zirbolese_scrivi_sito_web file)
    zirbolese_stringa_json(JSON_INDIRIZZO_SITO "${indirizzoSito}")
    configure_file("${ZIRBOLESE_MODELLI}/../web/sito.json.in" "${file}" @ONLY)
endfunction()
