# The program's fixed build-time values, stated once. The site address, the one setting, is in
# Settings.cmake.

# The program's name, as its file and as the desktop knows its windows.
set(ZIRBOLESE_NOME "zirbolese")
# The version is project()'s; this is the day it was released.
set(ZIRBOLESE_VERSIONE "${PROJECT_VERSION}")
set(ZIRBOLESE_DATA_RILASCIO "2026-12-22")
# The program's reverse-DNS identity on the desktop (desktop entry, metainfo, Wayland app id).
set(ZIRBOLESE_APP_ID "example.zirbolese.Zirbolese")
