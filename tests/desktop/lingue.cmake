# The desktop entry and the metainfo, read as a desktop and a software centre read them: each
# says the program's name and summary untranslated in English and in Italian under [it] and
# xml:lang="it", and both say the same.
#   cmake -DENTRY=<desktop entry> -DMETAINFO=<metainfo> -P lingue.cmake

file(STRINGS "${ENTRY}" _entry)
file(READ "${METAINFO}" _metainfo)

set(_failures "")
# chiave(<out> <key>): the value of the entry's key, exactly as written.
function(chiave out key)
    set(valore "")
    foreach(riga IN LISTS _entry)
        string(FIND "${riga}" "${key}=" posizione)
        if(posizione EQUAL 0)
            string(LENGTH "${key}=" lunghezza)
            string(SUBSTRING "${riga}" ${lunghezza} -1 valore)
            break()
        endif()
    endforeach()
    set(${out} "${valore}" PARENT_SCOPE)
endfunction()
# elemento(<out> <tag> <attributes>): the metainfo's first <tag> with exactly these attributes.
function(elemento out tag attributi)
    if(_metainfo MATCHES "<${tag}${attributi}>([^<]*)</${tag}>")
        set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

foreach(coppia IN ITEMS "Name=name" "Comment=summary")
    string(REPLACE "=" ";" coppia "${coppia}")
    list(GET coppia 0 key)
    list(GET coppia 1 tag)
    chiave(inglese "${key}")
    chiave(italiano "${key}[it]")
    elemento(xml_inglese "${tag}" "")
    elemento(xml_italiano "${tag}" " xml:lang=\"it\"")
    if(inglese STREQUAL "" OR italiano STREQUAL "")
        string(APPEND _failures "  the entry lacks ${key} or ${key}[it]\n")
    endif()
    if(NOT inglese STREQUAL xml_inglese)
        string(APPEND _failures "  ${key}=${inglese}, but the metainfo's ${tag} is ${xml_inglese}\n")
    endif()
    if(NOT italiano STREQUAL xml_italiano)
        string(APPEND _failures
               "  ${key}[it]=${italiano}, but the metainfo's Italian ${tag} is ${xml_italiano}\n")
    endif()
endforeach()
# Keys that are words, not a name, are English untranslated: never the Italian copied.
foreach(key GenericName Comment Keywords)
    chiave(inglese "${key}")
    chiave(italiano "${key}[it]")
    if(inglese STREQUAL italiano)
        string(APPEND _failures "  ${key} is the Italian ${key}[it] again: ${inglese}\n")
    endif()
endforeach()

if(_failures)
    message(FATAL_ERROR "The desktop entry and the metainfo disagree:\n${_failures}")
endif()
