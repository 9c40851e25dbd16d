#!/usr/bin/env python3
"""The built page as files: at most 1.5 MB in all, every file in the offline cache's list, and
no address of another origin in any of them but the site link's own; beside them, the window's
picture that the metainfo names, for the site to serve.

    prova_file.py    with ZIRBOLESE_WEB naming the built page's folder,
                     ZIRBOLESE_DISPOSIZIONE the window's description it was made of and
                     ZIRBOLESE_SCHERMATA the picture (docs/screenshot.png)
"""

import base64
import hashlib
import html
import json
import os
import re
import sys
from pathlib import Path

from fontTools.ttLib import TTFont

MASSIMO = 1536 * 1024

pagina = Path(os.environ["ZIRBOLESE_WEB"])
sito = json.loads(Path(os.environ["ZIRBOLESE_DISPOSIZIONE"]).read_text())["indirizzoSito"]
errori = []

# The metainfo's screenshot is screenshot.png beside the site's page: published with the page
# as it is, and not part of the page (not cached offline, not counted).
schermata = pagina / "screenshot.png"
if not schermata.is_file():
    errori.append("the page's build does not publish screenshot.png")
elif schermata.read_bytes() != Path(os.environ["ZIRBOLESE_SCHERMATA"]).read_bytes():
    errori.append("screenshot.png is not docs/screenshot.png")
file = sorted(p for p in pagina.rglob("*") if p.is_file() and p != schermata)

totale = sum(p.stat().st_size for p in file)
if totale > MASSIMO:
    errori.append(f"the page is {totale} bytes, more than {MASSIMO}")

# The offline cache's list: every file with its digest, the start page under the folder's
# address; the digests are those of the files.
lavoratore = (pagina / "sw.js").read_text(encoding="utf-8")
elenco = dict(json.loads(re.search(r"const FILE = (\[.*?\]);", lavoratore, re.S).group(1)
                         .replace(",\n]", "]")))
for p in file:
    nome = p.relative_to(pagina).as_posix()
    chiave = "./" if nome == "index.html" else nome
    impronta = "sha256-" + base64.b64encode(hashlib.sha256(p.read_bytes()).digest()).decode()
    if nome != "sw.js" and elenco.get(chiave) != impronta:
        errori.append(f"{nome} is not in the offline cache as it is")

# Addresses in the page's own texts (the fonts' licence notes name their authors' sites).
for p in file:
    if p.suffix not in (".html", ".css", ".js", ".webmanifest", ".svg"):
        continue
    # The files' digests are no addresses, though base64 may hold "//".
    testo = re.sub(r"sha256-[A-Za-z0-9+/=]+", "", p.read_text(encoding="utf-8"))
    # In the page the address is written as HTML, which a delimiter of the search cannot cut.
    if p.suffix in (".html", ".svg"):
        testo = html.unescape(testo.replace(html.escape(sito, quote=True), " SITO "))
    for indirizzo in re.findall(r"""(?:https?:)?//[^\s"'<>)]+""", testo):
        if indirizzo != sito and not indirizzo.startswith("http://www.w3.org/"):
            errori.append(f"{p.name} refers to {indirizzo}")

# The faces are the window's: each shipped face has the family, style and version of one of
# the window's face files, and the licence list names each of those files once.
facce = Path(os.environ["ZIRBOLESE_FACCE"])


def nomi(font):
    return tuple(font["name"].getDebugName(i) for i in (1, 2, 5))


originali = {nomi(TTFont(str(p))): p.name for p in facce.glob("*.ttf")}
spedite = sorted(pagina.rglob("*.woff2"))
if not spedite:
    errori.append("no face is shipped")
licenze = next(pagina.rglob("LICENZE.txt")).read_text(encoding="utf-8")
for p in spedite:
    originale = originali.get(nomi(TTFont(str(p))))
    if originale is None:
        errori.append(f"{p.name} is {nomi(TTFont(str(p)))}, none of the window's faces")
    elif licenze.count(originale) != 1:
        errori.append(f"LICENZE.txt names {originale} {licenze.count(originale)} times")
for testo in facce.glob("LICENSE-*.txt"):
    prima = testo.read_text(encoding="utf-8").strip().splitlines()[0]
    if licenze.count(prima) != 1:
        errori.append(f"LICENZE.txt holds {testo.name} {licenze.count(prima)} times")

for e in errori:
    print(e)
print(f"{len(file)} files, {totale} bytes")
sys.exit(1 if errori else 0)
