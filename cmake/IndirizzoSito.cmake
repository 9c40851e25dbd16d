# The check of the site address, indirizzoSito: the caption of the window's link and the page
# that a click opens.
#
# zirbolese_prepara_verifica(<var>) builds the checker that asks Qt's strict URL parser, and
# sets <var> to its path, or to "" where Qt's core library is not at hand.
# zirbolese_verifica_indirizzo(<value> <var> [<checker> [<folder>]]) sets <var> to "" for an
# address that the link opens as it is written, and otherwise to why it cannot be used. The
# value reaches the checker in a file in <folder> (by default the checker's own), which a run
# beside another with the same value needs to be a folder of its own.
# zirbolese_larghezza_indirizzo(<value> <var>) sets <var> to "" for such an address whose
# caption fits the link under the pointer, in bold, and otherwise to why it does not.

include(${CMAKE_CURRENT_LIST_DIR}/LarghezzeSito.cmake)

# Addresses longer than this are refused: a home page's address is far shorter, and a web
# browser or a desktop's opener may cut or reject longer ones.
set(ZIRBOLESE_INDIRIZZO_MASSIMO 2048)

function(zirbolese_prepara_verifica out)
    set(${out} "" PARENT_SCOPE)
    if(NOT TARGET Qt6::Core OR CMAKE_CROSSCOMPILING)
        return()
    endif()
    set(eseguibile "${PROJECT_BINARY_DIR}/verifica_indirizzo/verifica_indirizzo")
    try_compile(compilato "${PROJECT_BINARY_DIR}/verifica_indirizzo/costruzione"
        SOURCES "${PROJECT_SOURCE_DIR}/tools/verifica_indirizzo/main.cpp"
        LINK_LIBRARIES Qt6::Core
        CMAKE_FLAGS -DCMAKE_POSITION_INDEPENDENT_CODE=ON
        CXX_STANDARD 20
        COPY_FILE "${eseguibile}"
        OUTPUT_VARIABLE uscita)
    if(NOT compilato)
        message(FATAL_ERROR "The site address checker did not build:\n${uscita}")
    endif()
    set(${out} "${eseguibile}" PARENT_SCOPE)
endfunction()

function(zirbolese_verifica_indirizzo valore out)
    set(verificatore "${ARGV2}")
    set(cartella "")
    if(ARGC GREATER 3)
        set(cartella "${ARGV3}")
    endif()
    string(LENGTH "${valore}" lunghezza)
    # The address reaches C++, XML, desktop entries and the Windows shell (in the system's
    # ANSI code page): printable ASCII is what all of them carry unchanged. Anything else is
    # written percent-encoded, a host in its xn-- form.
    set(caratteri "]A-Za-z0-9._~:/?#@!$&'()*+,;=%[-")
    if(lunghezza GREATER ZIRBOLESE_INDIRIZZO_MASSIMO)
        set(perche "it is ${lunghezza} bytes long, more than ${ZIRBOLESE_INDIRIZZO_MASSIMO}")
    elseif(NOT valore MATCHES "^https?://")
        set(perche "it does not begin with http:// or https://")
    elseif(NOT valore MATCHES "^[${caratteri}]+$")
        string(CONCAT perche "it holds a character that is not allowed in a web address (only "
               "letters, digits and -._~:/?#[]@!$&'()*+,;=% are; blanks, control characters "
               "and letters outside ASCII are written percent-encoded)")
    elseif(valore MATCHES "%([^0-9A-Fa-f]|.[^0-9A-Fa-f]|.?$)")
        set(perche "a % is not followed by two hexadecimal digits")
    elseif(verificatore)
        # The value goes to the checker in a file: nothing of it is put on a command line.
        if(cartella STREQUAL "")
            get_filename_component(cartella "${verificatore}" DIRECTORY)
        endif()
        string(SHA1 nome "${valore}")
        set(file "${cartella}/${nome}.txt")
        file(WRITE "${file}" "${valore}")
        execute_process(COMMAND "${verificatore}" "${file}"
                        RESULT_VARIABLE esito OUTPUT_VARIABLE perche ERROR_VARIABLE perche)
        file(REMOVE "${file}")
        if(esito EQUAL 0)
            set(perche "")
        elseif(perche STREQUAL "")
            # A checker that fails without a word (it could not read the file, it crashed)
            # has not said yes.
            set(perche "the checker of addresses failed (${esito})")
        endif()
    else()
        # Without Qt at hand, the address's shape by RFC 3986 in the form that Qt keeps as it
        # is: a host of small letters, digits, dots and hyphens or an IP literal in brackets,
        # a port without leading zeros, then the path, query and fragment.
        set(etichetta "[a-z0-9]([a-z0-9-]*[a-z0-9])?")
        set(porta "0|[1-9][0-9]?[0-9]?[0-9]?[0-9]?")
        if(NOT valore MATCHES "^https?://([^/?#@]*@)?(${etichetta}(\\.${etichetta})*\\.?|\\[[0-9a-f:.]+\\])(:(${porta}))?([/?#].*)?$")
            set(perche "it names no valid host and port")
        elseif(CMAKE_MATCH_7 GREATER 65535)
            set(perche "its port is above 65535")
        elseif(valore MATCHES "#.*#")
            set(perche "it holds a second #")
        else()
            set(perche "")
        endif()
    endif()
    set(${out} "${perche}" PARENT_SCOPE)
endfunction()

function(zirbolese_larghezza_indirizzo valore out)
    set(${out} "" PARENT_SCOPE)
    string(LENGTH "${valore}" lunghezza)
    if(lunghezza EQUAL 0)
        return()
    endif()
    math(EXPR massimo "${ZIRBOLESE_LARGHEZZA_LBLSITO} * 64")
    math(EXPR ultimo "${lunghezza} - 1")
    set(somma 0)
    foreach(i RANGE ${ultimo})
        string(SUBSTRING "${valore}" ${i} 1 carattere)
        string(HEX "${carattere}" esadecimale)
        math(EXPR posto "0x${esadecimale} - 32")
        list(GET ZIRBOLESE_AVANZAMENTI_SITO ${posto} avanzamento)
        math(EXPR somma "${somma} + ${avanzamento}")
    endforeach()
    if(somma GREATER massimo)
        math(EXPR pixel "${somma} / 64")
        math(EXPR decimi "${somma} % 64 * 10 / 64")
        string(CONCAT perche "in bold, as the link shows it under the pointer, it is "
               "${pixel}.${decimi} pixels wide, and the link ${ZIRBOLESE_LARGHEZZA_LBLSITO}: the "
               "window would cut it")
        set(${out} "${perche}" PARENT_SCOPE)
    endif()
endfunction()
