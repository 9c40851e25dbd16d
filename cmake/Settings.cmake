# Build-time settings of the program: the only configuration it has.

set(indirizzoSito "https://zirbo.example/" CACHE STRING
    "Address of the authors' web site: the caption of the site link and the page it opens")

# The address is handed to the desktop to open, so it has to be a web page and nothing else.
if(NOT indirizzoSito MATCHES "^https?://[A-Za-z0-9]([A-Za-z0-9.-]*[A-Za-z0-9])?(:[0-9]+)?(/[^ \t\"<>\\\\]*)?$")
    message(FATAL_ERROR
        "indirizzoSito must be an absolute http:// or https:// address, "
        "such as https://zirbo.example/ (it is \"${indirizzoSito}\").")
endif()

# The program's reverse-DNS identity on the desktop (desktop entry, metainfo, Wayland app id).
set(ZIRBOLESE_APP_ID "example.zirbolese.Zirbolese")
