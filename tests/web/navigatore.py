"""Debian's headless Chromium through chromedriver, and a local server for the page.

Chromium is kept off every outside address: its background services are off and every host
name but 127.0.0.1 resolves to nothing, so a link is checked by the address of the tab it
opens, never by loading the site.
"""

import functools
import http.server
import os
import shutil
import socketserver
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = shutil.which("chromium") or "/usr/bin/chromium"
CHROMEDRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"


class _Gestore(http.server.SimpleHTTPRequestHandler):
    trattieni = None

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json",
                      ".js": "text/javascript", ".woff2": "font/woff2"}

    def log_message(self, *argomenti):
        pass

    def do_GET(self):
        if self.trattieni is not None and self.path.split("?")[0].endswith(".wasm"):
            self.trattieni.wait()
        super().do_GET()


class Server:
    """Serves a folder on 127.0.0.1, on a free port, until fermato; with `trattieni` (a
    threading.Event), the engine's module only once it is set, as a slow network brings it."""

    def __init__(self, cartella, trattieni=None):
        gestore = functools.partial(type("Gestore", (_Gestore,), {"trattieni": trattieni}),
                                    directory=str(cartella))
        socketserver.TCPServer.allow_reuse_address = True
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), gestore)
        self.indirizzo = f"http://127.0.0.1:{self.server.server_address[1]}/"
        self.filo = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.filo.start()

    def ferma(self):
        self.server.shutdown()
        self.server.server_close()


def apri(larghezza=800, altezza=600, profilo=None, barre=False, preferenze=None, argomenti=()):
    """A browser showing the page at this size; `barre` draws scroll bars as a desktop does,
    `preferenze` are the browser's settings (a minimum font size...), `argomenti` more of its
    command-line switches."""
    opzioni = webdriver.ChromeOptions()
    opzioni.binary_location = CHROMIUM
    for a in ("--headless=new", "--disable-background-networking", "--disable-component-update",
              "--no-first-run", "--no-default-browser-check", "--disable-sync",
              "--disable-dev-shm-usage",
              "--disable-features=Translate,MediaRouter,OptimizationHints",
              "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
              "--force-device-scale-factor=1", "--mute-audio",
              # A scroll has arrived when the event has been handled.
              "--disable-smooth-scrolling",
              f"--window-size={larghezza},{altezza}", *argomenti):
        opzioni.add_argument(a)
    if not barre:
        opzioni.add_argument("--hide-scrollbars")
    if preferenze:
        opzioni.add_experimental_option("prefs", preferenze)
    if profilo:
        opzioni.add_argument(f"--user-data-dir={profilo}")
    # Chromium's sandbox refuses to start as root: only then is it turned off.
    if os.geteuid() == 0:
        opzioni.add_argument("--no-sandbox")
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=opzioni)
    vista(driver, larghezza, altezza)
    return driver


def vista(driver, larghezza, altezza):
    """The page's viewport exactly this size in CSS pixels, at one device pixel each."""
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": larghezza, "height": altezza, "deviceScaleFactor": 1, "mobile": False})


def telefono(driver, larghezza, altezza, visibile=1):
    """A phone's screen: a mobile viewport of this size in CSS pixels, three device pixels to
    each, and touch; with the on-screen keyboard up, only that share of its height is left to
    the page."""
    verticale = altezza > larghezza
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": larghezza, "height": round(altezza * visibile), "deviceScaleFactor": 3,
        "mobile": True, "screenWidth": larghezza, "screenHeight": altezza,
        "screenOrientation": {"type": "portraitPrimary" if verticale else "landscapePrimary",
                              "angle": 0 if verticale else 90}})
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                           {"enabled": True, "maxTouchPoints": 5})


def scrivania(driver, larghezza, altezza):
    """Back from a phone to a desktop's viewport."""
    driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": False})
    vista(driver, larghezza, altezza)
