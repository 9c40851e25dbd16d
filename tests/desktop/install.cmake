# Installs the build into an empty prefix and checks that a desktop would find the program
# there: its entry, its metainfo, its icon at every size, and the program the entry starts; and
# that man, bash-completion and a packager find what is theirs.
#   cmake -DBUILD_DIR=... -DPREFIX=... -DAPP_ID=... -DGAMES_DIR=... -DAPPSTREAMCLI=...
#         -DAPPSTREAM_OPTIONS=... -P install.cmake

file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
                RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${_err}")
endif()

set(_failures "")
macro(fail text)
    string(APPEND _failures "  ${text}\n")
endmacro()

set(_entry "${PREFIX}/share/applications/${APP_ID}.desktop")
set(_metainfo "${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml")
foreach(f "${_entry}" "${_metainfo}" "${PREFIX}/share/icons/hicolor/scalable/apps/${APP_ID}.svg"
          "${PREFIX}/bin/zirbolese-cli"
          "${PREFIX}/share/man/man6/zirbolese.6.gz" "${PREFIX}/share/man/it/man6/zirbolese.6.gz"
          "${PREFIX}/share/man/man1/zirbolese-cli.1.gz"
          "${PREFIX}/share/man/it/man1/zirbolese-cli.1.gz"
          "${PREFIX}/share/bash-completion/completions/zirbolese-cli")
    if(NOT EXISTS "${f}")
        fail("missing: ${f}")
    endif()
endforeach()

# Each PNG has the size of the folder it is in: width and height are the 4-byte big-endian
# numbers at offset 16 of the file.
foreach(side 16 32 48 64 128 256)
    set(_png "${PREFIX}/share/icons/hicolor/${side}x${side}/apps/${APP_ID}.png")
    if(NOT EXISTS "${_png}")
        fail("missing: ${_png}")
        continue()
    endif()
    file(READ "${_png}" _header LIMIT 24 HEX)
    string(SUBSTRING "${_header}" 0 16 _magic)
    string(SUBSTRING "${_header}" 32 8 _w)
    string(SUBSTRING "${_header}" 40 8 _h)
    math(EXPR _w "0x${_w}")
    math(EXPR _h "0x${_h}")
    if(NOT _magic STREQUAL "89504e470d0a1a0a")
        fail("not a PNG file: ${_png}")
    elseif(NOT _w EQUAL side OR NOT _h EQUAL side)
        fail("${side}x${side} icon is ${_w}x${_h}")
    endif()
endforeach()

# What the entry starts and shows is what the install put in place.
if(EXISTS "${_entry}")
    file(STRINGS "${_entry}" _exec REGEX "^Exec=")
    file(STRINGS "${_entry}" _icon REGEX "^Icon=")
    string(REGEX REPLACE "^Exec=([^ ]+).*" "\\1" _program "${_exec}")
    if(NOT EXISTS "${PREFIX}/${GAMES_DIR}/${_program}"
       OR IS_DIRECTORY "${PREFIX}/${GAMES_DIR}/${_program}")
        fail("the entry starts \"${_program}\", which is not in ${GAMES_DIR}/")
    endif()
    if(NOT _icon STREQUAL "Icon=${APP_ID}")
        fail("the entry's icon is \"${_icon}\", not the installed ${APP_ID}")
    endif()
endif()

# Every file belongs to one of the packages' components: a file installed without one would be
# left out of both packages.
set(_senza "${PREFIX}-senza-componente")
file(REMOVE_RECURSE "${_senza}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${_senza}"
                        --component Unspecified
                RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _err)
file(GLOB_RECURSE _sparsi "${_senza}/*")
if(NOT _rc EQUAL 0)
    fail("cmake --install --component Unspecified failed:\n${_err}")
elseif(_sparsi)
    fail("installed without a component, so in no package: ${_sparsi}")
endif()
file(REMOVE_RECURSE "${_senza}")

# The Debian package's own files (its copyright file, its changelog, lintian's overrides) are
# put in place by its component's install alone, as CPack makes each package, and never by a
# plain install, where a distribution's own tools put theirs.
file(GLOB_RECURSE _debian "${PREFIX}/share/doc/*" "${PREFIX}/share/lintian/*")
if(_debian)
    fail("a plain install put the Debian package's own files in place: ${_debian}")
endif()
set(_componente "${PREFIX}-componente")
foreach(pacchetto window:zirbolese cli:zirbolese-cli)
    string(REPLACE ":" ";" pacchetto "${pacchetto}")
    list(GET pacchetto 0 nome)
    list(GET pacchetto 1 pacchetto)
    file(REMOVE_RECURSE "${_componente}")
    execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${_componente}"
                            --component ${nome}
                    RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _err)
    if(NOT _rc EQUAL 0)
        fail("cmake --install --component ${nome} failed:\n${_err}")
    endif()
    foreach(f copyright changelog.gz)
        if(NOT EXISTS "${_componente}/share/doc/${pacchetto}/${f}")
            fail("the component ${nome} has no share/doc/${pacchetto}/${f}")
        endif()
    endforeach()
endforeach()
file(REMOVE_RECURSE "${_componente}")

# The validator over the whole tree also matches the metainfo's launchable to the entry.
execute_process(COMMAND "${APPSTREAMCLI}" validate-tree ${APPSTREAM_OPTIONS} "${PREFIX}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _out)
if(NOT _rc EQUAL 0)
    fail("appstreamcli validate-tree:\n${_out}")
endif()

if(_failures)
    message(FATAL_ERROR "The installed tree is not right:\n${_failures}")
endif()
