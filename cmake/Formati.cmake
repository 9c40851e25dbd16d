# Escaping a build-time value for each kind of file that is made from it. Each function sets
# <out> to <value> written so that the file's own reader gives back exactly <value>.

# Inside a C or C++ string literal: backslash and quote escaped. That is all a value can need:
# the values are printable ASCII (the site address is checked for it, the others are fixed),
# and C++20 has no trigraphs.
function(zirbolese_stringa_c out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\\\"" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# In XML character data or an attribute value. XML 1.0 cannot carry control characters other
# than tab, line feed and carriage return at all, so a value with one is refused.
function(zirbolese_testo_xml out value)
    zirbolese_rifiuta_controlli("${value}" "an XML file" 9 10 13 127)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    string(REPLACE "'" "&apos;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A string value of a desktop entry: its own escapes for backslash, blank, tab, line feed and
# carriage return.
function(zirbolese_valore_desktop out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE " " "\\s" value "${value}")
    string(REPLACE "\t" "\\t" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A string of a Windows resource script: a quote is doubled, a backslash starts an escape.
function(zirbolese_stringa_rc out value)
    string(REPLACE "\\" "\\\\" value "${value}")
    string(REPLACE "\"" "\"\"" value "${value}")
    string(REPLACE "\t" "\\t" value "${value}")
    string(REPLACE "\n" "\\n" value "${value}")
    string(REPLACE "\r" "\\r" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Refuses a value that holds a control character (codes 1 to 31, and 127), naming the kind of
# file it was meant for; the codes after that name are those that this file can carry after all.
function(zirbolese_rifiuta_controlli value file)
    set(codici 127)
    foreach(codice RANGE 1 31)
        list(APPEND codici ${codice})
    endforeach()
    if(ARGN)
        list(REMOVE_ITEM codici ${ARGN})
    endif()
    set(controlli "")
    foreach(codice IN LISTS codici)
        string(ASCII ${codice} carattere)
        string(APPEND controlli "${carattere}")
    endforeach()
    if(value MATCHES "[${controlli}]")
        message(FATAL_ERROR "A value for ${file} holds a control character: ${value}")
    endif()
endfunction()

# In the text of an scdoc manual page source: a backslash escapes the characters that would
# otherwise start bold, underline or a literal span. A line break would end the paragraph or,
# in the title line, the page's header, so a value with a control character is refused.
function(zirbolese_testo_scdoc out value)
    zirbolese_rifiuta_controlli("${value}" "a manual page")
    string(REGEX REPLACE "([\\\\*_`])" "\\\\\\1" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A field of a Debian control or copyright file is one line: a line break would begin a field
# of its own, so a value with a control character is refused; the rest is taken as written.
function(zirbolese_campo_deb out value)
    zirbolese_rifiuta_controlli("${value}" "a Debian control field")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()

# A JSON string's content: with no control character, which JSON would need as \u escapes and
# which is refused (the site address is checked for printable ASCII anyway), it is escaped as a
# C string is, backslash and quote.
function(zirbolese_stringa_json out value)
    zirbolese_rifiuta_controlli("${value}" "a JSON file")
    zirbolese_stringa_c(value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
