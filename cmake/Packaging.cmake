# The Debian package, made by CPack from what `cmake --install` puts in place (scripts/package).

set(ZIRBOLESE_MAINTAINER "Velmira Orvandi e Galvino Sarpolenti <autori@zirbo.example>" CACHE STRING
    "Maintainer of the Debian package: a name and an e-mail address")

install(FILES "${PROJECT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/zirbolese" RENAME copyright)

set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME zirbolese)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Velmira Orvandi e Galvino Sarpolenti")
set(CPACK_PACKAGE_CONTACT "${ZIRBOLESE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
# Debian shows each line of the long description as it is: lines of at most 80 columns.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "Un gioco di parole: scrivi una frase italiana, premi TRADUCI e il maialino"
    "la ripete in Zirbolese nel suo fumetto. Una parola che inizia con una vocale"
    "riceve in fondo \"sta\"; una che inizia con una consonante sposta quella"
    "lettera in fondo e riceve una \"a\"."
    "."
    "Comprende zirbolese-cli, che traduce e decodifica testi dalla riga di comando.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${indirizzoSito}")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_SOURCE_DIR}/LICENSE")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZIRBOLESE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link, with their versions, are read from the binaries; Qt's
# platform plugins are loaded at run time, so the window needs them named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
# The faces the window is drawn with: Courier and Verdana resolve to these.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation, fonts-dejavu-core")
# The Italian dictionary that zirbolese-cli --decode settles ambiguous words with.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "hunspell-it")

include(CPack)
