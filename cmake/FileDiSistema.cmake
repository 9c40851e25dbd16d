# Where the window finds its faces and Qt's Italian texts. By default it carries them
# (resources/fonts, and Qt's qtbase_it.qm from the Qt it is built with), so that it runs the
# same anywhere. A distribution's package (scripts/package) sets ZIRBOLESE_SYSTEM_FILES: the
# window then reads the very same files where the distribution's own packages install them,
# in place, and the package depends on those packages (Packaging.cmake) rather than carry
# copies of them.
option(ZIRBOLESE_SYSTEM_FILES
       "Read the window's faces and Qt's Italian texts from the system's packages (fonts-dejavu-core, fonts-liberation2, qt6-translations-l10n) rather than carry copies"
       OFF)
set(ZIRBOLESE_DEJAVU_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH
    "The folder of DejaVu Sans (fonts-dejavu-core), for ZIRBOLESE_SYSTEM_FILES")
set(ZIRBOLESE_LIBERATION_DIR "/usr/share/fonts/truetype/liberation2" CACHE PATH
    "The folder of Liberation Mono 2 (fonts-liberation2), for ZIRBOLESE_SYSTEM_FILES")

# Qt's translation of its own texts (context menus, standard buttons), from the Qt
# installation.
if(TARGET Qt6::qmake)
    get_target_property(_qmake Qt6::qmake IMPORTED_LOCATION)
    execute_process(COMMAND "${_qmake}" -query QT_INSTALL_TRANSLATIONS
                    OUTPUT_VARIABLE _qt_translations OUTPUT_STRIP_TRAILING_WHITESPACE)
    find_file(ZIRBOLESE_QTBASE_IT qtbase_it.qm
              HINTS "${_qt_translations}" /usr/share/qt6/translations
              NO_DEFAULT_PATH)
    if(NOT ZIRBOLESE_QTBASE_IT)
        message(FATAL_ERROR "qtbase_it.qm not found: install Qt's translations "
                            "(on Debian, the package qt6-translations-l10n).")
    endif()
endif()

# The paths that the configured header gives the window: in its resources, or the system's.
if(ZIRBOLESE_SYSTEM_FILES)
    set(ZIRBOLESE_FACCIA_LIBERATION_MONO "${ZIRBOLESE_LIBERATION_DIR}/LiberationMono-Regular.ttf")
    set(ZIRBOLESE_FACCIA_DEJAVU_SANS "${ZIRBOLESE_DEJAVU_DIR}/DejaVuSans.ttf")
    set(ZIRBOLESE_FACCIA_DEJAVU_SANS_BOLD "${ZIRBOLESE_DEJAVU_DIR}/DejaVuSans-Bold.ttf")
    set(ZIRBOLESE_TRADUZIONE_QT "${ZIRBOLESE_QTBASE_IT}")
else()
    set(ZIRBOLESE_FACCIA_LIBERATION_MONO ":/fonts/LiberationMono-Regular.ttf")
    set(ZIRBOLESE_FACCIA_DEJAVU_SANS ":/fonts/DejaVuSans.ttf")
    set(ZIRBOLESE_FACCIA_DEJAVU_SANS_BOLD ":/fonts/DejaVuSans-Bold.ttf")
    set(ZIRBOLESE_TRADUZIONE_QT ":/i18n/qtbase_it.qm")
endif()
