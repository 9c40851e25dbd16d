# The Debian packages, made by CPack from what `cmake --install` puts in place (scripts/package):
# one package for each install component, from the one build.
#   window  zirbolese: the window, in section games, its binary in /usr/games
#   cli     zirbolese-cli: the command-line tool, in section text, without Qt or fonts

set(ZIRBOLESE_MAINTAINER "Velmira Orvandi <autori@zirbo.example>" CACHE STRING
    "Maintainer of the Debian packages: one name and an e-mail address")

# The values that go into the packages' control fields, each one line.
zirbolese_campo_deb(_maintainer "${ZIRBOLESE_MAINTAINER}")
zirbolese_campo_deb(_homepage "${indirizzoSito}")

set(_debian "${PROJECT_SOURCE_DIR}/resources/debian")

# The changelog's latest entry is the version being packaged.
file(STRINGS "${_debian}/changelog" _prima LIMIT_COUNT 1)
if(NOT _prima MATCHES "^zirbolese \\(([^)]+)\\) ")
    message(FATAL_ERROR "resources/debian/changelog does not begin with a Debian changelog entry.")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL ZIRBOLESE_VERSIONE)
    message(FATAL_ERROR "resources/debian/changelog ends at version ${CMAKE_MATCH_1}, the project "
                        "is at ${ZIRBOLESE_VERSIONE}: add an entry for ${ZIRBOLESE_VERSIONE}.")
endif()

# Each package carries the copyright file and the changelog, compressed as Debian wants them
# (gzip -9, without the name and time of the file). These, and lintian's overrides below, are
# the Debian package's own: only its component's install puts them in place (CPack's), never
# a plain `cmake --install`, where they would clash with a distribution's own tools.
zirbolese_scrivi_copyright("${PROJECT_BINARY_DIR}/debian/copyright")
find_program(GZIP gzip REQUIRED)
add_custom_command(
    OUTPUT "${PROJECT_BINARY_DIR}/debian/changelog.gz"
    COMMAND "${CMAKE_COMMAND}" "-DGZIP=${GZIP}" "-DINPUT=${_debian}/changelog"
            "-DOUTPUT=${PROJECT_BINARY_DIR}/debian/changelog.gz"
            -P "${CMAKE_CURRENT_LIST_DIR}/Comprimi.cmake"
    DEPENDS "${_debian}/changelog" "${CMAKE_CURRENT_LIST_DIR}/Comprimi.cmake"
    VERBATIM)
add_custom_target(zirbolese_changelog ALL DEPENDS "${PROJECT_BINARY_DIR}/debian/changelog.gz")

set(_pacchetto_window zirbolese)
set(_pacchetto_cli zirbolese-cli)
set(_componenti cli)
if(TARGET zirbolese)
    list(PREPEND _componenti window)
endif()
foreach(_componente IN LISTS _componenti)
    install(FILES "${PROJECT_BINARY_DIR}/debian/copyright"
                  "${PROJECT_BINARY_DIR}/debian/changelog.gz"
            DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/${_pacchetto_${_componente}}"
            COMPONENT ${_componente} EXCLUDE_FROM_ALL)
endforeach()

# A stripped program still has the toolchain's .comment section, which Debian's own packages
# go without (dh_strip removes it too).
set(_programma_window "${ZIRBOLESE_INSTALL_GAMESDIR}/$<TARGET_FILE_NAME:zirbolese>")
set(_programma_cli "${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zirbolese-cli>")
if(CMAKE_STRIP)
    foreach(_componente IN LISTS _componenti)
        install(CODE "
            if(CMAKE_INSTALL_DO_STRIP)
                execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${_programma_${_componente}}\"
                    COMMAND_ERROR_IS_FATAL ANY)
            endif()"
            COMPONENT ${_componente})
    endforeach()
endif()

# lintian's overrides, each with the reason why the tag is wrong for this package.
foreach(_componente IN LISTS _componenti)
    set(_overrides "${_debian}/${_pacchetto_${_componente}}.lintian-overrides")
    if(EXISTS "${_overrides}")
        install(FILES "${_overrides}"
                DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides"
                RENAME "${_pacchetto_${_componente}}"
                COMPONENT ${_componente} EXCLUDE_FROM_ALL)
    endif()
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME zirbolese)
set(CPACK_PACKAGE_VERSION "${ZIRBOLESE_VERSIONE}")
set(CPACK_PACKAGE_VENDOR "Velmira Orvandi e Galvino Sarpolenti")
set(CPACK_PACKAGE_CONTACT "${_maintainer}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${_homepage}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)
# Every folder in the packages is rwxr-xr-x, whatever the umask of whoever builds them.
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/CartellePacchetto.cmake")
# Each package's description has its own summary line; CPack would put the project's before it.
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_CURRENT_LIST_DIR}/PackagingCPack.cmake")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${_componenti})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${_maintainer}")
set(CPACK_DEBIAN_PACKAGE_SOURCE zirbolese)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The data compressed as dpkg-deb compresses Debian's own packages.
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# The libraries the programs link, with their versions, are read from the binaries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

# Descriptions: a summary line, then paragraphs in English, lines of at most 80 columns, which
# Debian shows as they are.
foreach(_componente IN LISTS _componenti)
    string(TOUPPER "${_componente}" _COMPONENTE)
    set(CPACK_DEBIAN_${_COMPONENTE}_PACKAGE_NAME "${_pacchetto_${_componente}}")
    file(READ "${_debian}/${_pacchetto_${_componente}}.description"
         CPACK_DEBIAN_${_COMPONENTE}_DESCRIPTION)
endforeach()

set(CPACK_DEBIAN_WINDOW_PACKAGE_SECTION games)
# Qt's platform plugins for X11 and for no display (xcb, offscreen) are in libqt6gui6, which
# the program links: the shared-library dependencies name it. Qt's Wayland plugin is apart, so
# that the window runs natively on a Wayland desktop rather than through XWayland; then the
# Italian dictionary that Ctrl+D settles ambiguous words with (libhunspell alone recommends an
# English one).
set(CPACK_DEBIAN_WINDOW_PACKAGE_RECOMMENDS "qt6-wayland, hunspell-it")
# Built to read its faces and Qt's Italian texts from the system's packages, the window
# depends on them: the faces of the versions it was drawn with (resources/fonts carries the
# same files), and Qt's translations, without which its menus would be English. Otherwise it
# carries them, and for a character that its faces lack Qt falls back on fontconfig's faces,
# which fontconfig-config depends on.
if(ZIRBOLESE_SYSTEM_FILES)
    set(CPACK_DEBIAN_WINDOW_PACKAGE_DEPENDS
        "fonts-dejavu-core (>= 2.37), fonts-liberation2 (>= 2.1.5), qt6-translations-l10n")
endif()
# The command-line tool.
set(CPACK_DEBIAN_WINDOW_PACKAGE_SUGGESTS "zirbolese-cli")

set(CPACK_DEBIAN_CLI_PACKAGE_SECTION text)
# The Italian dictionary that zirbolese-cli --decode settles ambiguous words with; without it
# libhunspell's own Recommends brings an English one, and decoding runs without Italian.
set(CPACK_DEBIAN_CLI_PACKAGE_RECOMMENDS "hunspell-it")

include(CPack)
