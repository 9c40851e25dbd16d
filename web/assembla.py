#!/usr/bin/env python3
"""Puts the web page together in one folder, every file of it from its own origin.

The page's controls, places, colours, fonts and texts come from the window's own description
(disposizione.json, written by zirbolese-disposizione); the static files of web/pagina bring
the behaviour, the style of the controls and the offline cache; the faces the window draws
with are shipped as subsets of the installed fonts.
"""

import argparse
import base64
import hashlib
import html
import json
import shutil
import subprocess
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# What the boxes may be typed in: Latin-1, Latin Extended-A and the common punctuation. Other
# characters fall back to the browser's own monospace face.
TESTO_LIBERO = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180)) | set(range(0x2010, 0x2027)) | {
    0x20AC}

# Generic families after the shipped face, for characters beyond the subset.
GENERICO = {"box": "monospace"}


def attributo(testo):
    return html.escape(testo, quote=True)


def file_font(famiglia, grassetto):
    stile = "weight=bold" if grassetto else "weight=regular"
    uscita = subprocess.run(["fc-match", "--format=%{file}", f"{famiglia}:{stile}"],
                            check=True, capture_output=True, text=True).stdout
    return Path(uscita)


def nome_file(famiglia, grassetto):
    return famiglia.lower().replace(" ", "-") + ("-bold" if grassetto else "") + ".woff2"


def crea_font(sorgente, caratteri, destinazione):
    opzioni = subset.Options()
    opzioni.flavor = "woff2"
    opzioni.layout_features = ["kern", "liga"]
    opzioni.name_IDs = ["*"]  # the copyright and the licence travel inside the file
    opzioni.drop_tables += ["FFTM"]  # a font editor's timestamps
    font = subset.load_font(str(sorgente), opzioni)
    sottoinsieme = subset.Subsetter(opzioni)
    sottoinsieme.populate(unicodes=sorted(caratteri))
    sottoinsieme.subset(font)
    subset.save_font(font, str(destinazione), opzioni)


def licenza(sorgente):
    nomi = TTFont(str(sorgente))["name"]
    righe = [f"{sorgente.name}:"]
    for numero in (0, 13, 14):  # copyright, licence, licence address
        voce = nomi.getDebugName(numero)
        if voce:
            righe.append("  " + voce.strip().replace("\n", "\n  "))
    return "\n".join(righe)


def testi_di(controllo):
    return controllo.get("testo", "") + "".join(controllo.get("righe", []))


def fonts(finestra, uscita):
    """Ships each face that the controls use, cut down to the characters they need."""
    facce = {}
    for c in finestra["controlli"]:
        if c["tipo"] == "forma" or c["tipo"] == "figura":
            continue
        f = c["font"]
        caratteri = TESTO_LIBERO if c["tipo"] == "box" else {ord(x) for x in testi_di(c) + " "}
        pesi = [f["grassetto"]]
        if c["nome"] == "Lblsito":
            pesi = [False, True]  # bold under the pointer
        if c["nome"] == "Command3":
            caratteri |= {ord(x) for x in finestra["gioca"]["testo"]}
        for grassetto in pesi:
            facce.setdefault((f["famiglia"], grassetto), set()).update(caratteri)
    # The input box's context menu, in the face the window's menus have.
    menu = finestra["menu"]
    facce.setdefault((menu["font"]["famiglia"], menu["font"]["grassetto"]), set()).update(
        ord(x) for v in menu["voci"] for x in v.get("testo", "") + v.get("tasti", "") + " ")
    cartella = uscita / "font"
    cartella.mkdir(exist_ok=True)
    regole, licenze = [], []
    for (famiglia, grassetto), caratteri in sorted(facce.items()):
        sorgente = file_font(famiglia, grassetto)
        nome = nome_file(famiglia, grassetto)
        crea_font(sorgente, caratteri, cartella / nome)
        licenze.append(licenza(sorgente))
        regole.append(
            "@font-face{font-family:%s;src:url(font/%s) format('woff2');font-weight:%s;"
            "font-display:block}" % (json.dumps(famiglia), nome, 700 if grassetto else 400))
    (cartella / "LICENZE.txt").write_text(
        "Faces shipped with this page, as subsets of the original files:\n\n" +
        "\n\n".join(licenze) + "\n", encoding="utf-8")
    return regole


def famiglie(c):
    f = c["font"]
    nomi = [json.dumps(f["famiglia"])]
    if f["richiesta"] != f["famiglia"]:
        nomi.append(json.dumps(f["richiesta"]))
    nomi.append(GENERICO.get(c["tipo"], "sans-serif"))
    return ",".join(nomi)


def css(finestra, regole_font):
    """Each control's place, size, stacking, colours and face, as the window has them."""
    righe = list(regole_font)
    righe.append("#Form1{width:%dpx;height:%dpx;background:%s}" %
                 (finestra["larghezza"], finestra["altezza"], finestra["sfondo"]))
    for strato, c in enumerate(finestra["controlli"]):
        proprieta = [
            f"left:{c['x']}px", f"top:{c['y']}px", f"width:{c['larghezza']}px",
            f"height:{c['altezza']}px", f"z-index:{strato}", f"color:{c['colore']}"
        ]
        if c["tipo"] not in ("forma", "figura"):
            proprieta += [f"font-family:{famiglie(c)}", f"font-size:{c['font']['punti']}pt",
                          "font-weight:%d" % (700 if c["font"]["grassetto"] else 400)]
        if c["tipo"] == "box":
            proprieta.append(f"background:{c['sfondo']}")
            proprieta.append(f"border:1px solid {c['bordo']}" if c["bordo"] else "border:0")
        elif c["tipo"] == "lista":
            proprieta += [f"background:{c['sfondo']}", f"border:1px solid {c['bordo']}",
                          f"--selezione:{c['selezione']}",
                          f"--colore-selezione:{c['coloreSelezione']}"]
        elif c["tipo"] == "pulsante":
            b = c["bordo"]
            proprieta += [
                f"background:{c['faccia']}", f"--luce:{b['luce']}", f"--mezza-luce:{b['mezzaLuce']}",
                f"--scuro:{b['scuro']}", f"--ombra:{b['ombra']}"
            ]
        elif c["tipo"] == "etichetta":
            proprieta.append("justify-content:" + {
                "left": "flex-start", "center": "center", "right": "flex-end"}[c["allineamento"]])
            proprieta.append(f"--allinea:{c['allineamento']}")
        righe.append("#%s{%s}" % (c["nome"], ";".join(proprieta)))
    m = finestra["menu"]
    righe.append(
        ".menu{font-family:%s;font-size:%spt;font-weight:%d;background:%s;color:%s;"
        "border-color:%s;--spento:%s;--selezione:%s;--colore-selezione:%s}" %
        (",".join([json.dumps(m["font"]["famiglia"]), "sans-serif"]), m["font"]["punti"],
         700 if m["font"]["grassetto"] else 400, m["sfondo"], m["colore"], m["bordo"],
         m["spento"], m["selezione"], m["coloreSelezione"]))
    return "\n".join(righe) + "\n"


def etichette(c):
    """The accessible name and description as ARIA attributes."""
    parti = []
    if c["nomeAccessibile"]:
        parti.append(f'aria-label="{attributo(c["nomeAccessibile"])}"')
    if c["descrizione"]:
        parti.append(f'aria-description="{attributo(c["descrizione"])}"')
    return " ".join(parti)


def elemento(c, finestra):
    nascosto = "" if c["visibile"] else " hidden"
    nome, a = c["nome"], etichette(c)
    if c["tipo"] == "box":
        sola = " readonly" if c["solaLettura"] else ""
        return (f'<textarea id="{nome}" class="box" {a} spellcheck="false" autocomplete="off" '
                f'autocapitalize="off"{sola}{nascosto}>{html.escape(c["testo"])}</textarea>')
    if c["tipo"] == "pulsante":
        return f'<button type="button" id="{nome}" class="pulsante" {a}{nascosto}>{html.escape(c["testo"])}</button>'
    if c["tipo"] == "lista":
        righe = "".join(
            f'<div role="option" id="{nome}-{i}" aria-selected="false">{html.escape(r)}</div>'
            for i, r in enumerate(c["righe"], 1))
        return f'<div id="{nome}" class="lista" role="listbox" tabindex="0" {a}{nascosto}>{righe}</div>'
    if c["tipo"] == "etichetta":
        if c["testo"] == finestra["indirizzoSito"]:
            return (f'<a id="{nome}" class="etichetta" href="{attributo(c["testo"])}" '
                    f'target="_blank" rel="noopener" {a}{nascosto}><span>{html.escape(c["testo"])}</span></a>')
        return (f'<div id="{nome}" class="etichetta"{nascosto}><span>{html.escape(c["testo"])}'
                '</span></div>')
    if c["tipo"] == "figura":
        return (f'<img id="{nome}" src="{{{{cartella}}}}/pig.png" '
                f'srcset="{{{{cartella}}}}/pig.png 1x, {{{{cartella}}}}/pig@2x.png 2x" '
                f'alt="{attributo(c["nomeAccessibile"])}" '
                f'aria-description="{attributo(c["descrizione"])}"{nascosto}>')
    # The drawn shapes: the balloon's outline, or its tail (the only one with two ends).
    w, h = c["larghezza"], c["altezza"]
    if nome == "Line1":
        x1, y1, x2, y2 = finestra["coda"]
        forma = (f'<line x1="{x1 - c["x"] + .5}" y1="{y1 - c["y"] + .5}" '
                 f'x2="{x2 - c["x"] + .5}" y2="{y2 - c["y"] + .5}"/>')
    else:
        r = finestra["raggio"]
        forma = f'<rect x=".5" y=".5" width="{w - 1}" height="{h - 1}" rx="{r}" ry="{r}"/>'
    return (f'<svg id="{nome}" class="forma" role="img" {a} viewBox="0 0 {w} {h}" '
            f'width="{w}" height="{h}"{nascosto}>{forma}</svg>')


def impronta(percorso):
    """The file's digest as the browser checks it (subresource integrity)."""
    return "sha256-" + base64.b64encode(hashlib.sha256(percorso.read_bytes()).digest()).decode()


def pagina(finestra, modello, integrita):
    per_nome = {c["nome"]: c for c in finestra["controlli"]}
    # In the focus order, so that Tab moves as in the window; the rest after them.
    ordine = finestra["fuoco"] + [c["nome"] for c in finestra["controlli"]
                                   if c["nome"] not in finestra["fuoco"]]
    controlli = "\n".join("  " + elemento(per_nome[n], finestra) for n in ordine)
    dati = {k: finestra[k] for k in ("aiuto", "gioca", "avviso", "guardia", "sitoSotto",
                                     "sitoFuori")}
    dati["menu"] = finestra["menu"]["voci"]
    dati["integrita"] = integrita
    # Inside <script>, only "</" could end the block early.
    dati_json = json.dumps(dati, ensure_ascii=False).replace("</", "<\\/")
    return (modello.replace("{{titolo}}", html.escape(finestra["titolo"]))
            .replace("{{controlli}}", controlli)
            .replace("{{avviso.titolo}}", html.escape(finestra["avviso"]["titolo"]))
            .replace("{{avviso.testo}}", html.escape(finestra["avviso"]["testo"]))
            .replace("{{sfondo}}", finestra["sfondo"])
            .replace("{{dati}}", dati_json))


def main():
    a = argparse.ArgumentParser(description=__doc__)
    for nome in ("disposizione", "wasm", "pagina", "arte", "uscita"):
        a.add_argument("--" + nome, type=Path, required=True)
    argomenti = a.parse_args()
    finestra = json.loads(argomenti.disposizione.read_text(encoding="utf-8"))
    uscita = argomenti.uscita
    # The folder is written afresh; one that holds anything but an earlier page stays alone.
    if uscita.exists() and any(uscita.iterdir()):
        if not (uscita / "sw.js").is_file():
            raise SystemExit(f"assembla.py: {uscita} is not empty and holds no page")
        shutil.rmtree(uscita)
    uscita.mkdir(parents=True)

    # Every file that the page loads lies in a folder named after the version, so that a page
    # of one version never gets a file of another, from the offline cache or from the server.
    # The folder is named once everything is written; its files refer to each other by
    # relative addresses.
    pagina_dir = argomenti.pagina
    cartella = uscita / "versione"
    cartella.mkdir()
    (cartella / "form1.css").write_text(css(finestra, fonts(finestra, cartella)),
                                        encoding="utf-8")
    for sorgente in sorted(pagina_dir.glob("*.js")):
        if sorgente.name != "sw.js":
            shutil.copy(sorgente, cartella / sorgente.name)
    shutil.copy(pagina_dir / "stile.css", cartella / "stile.css")
    for nome in ("zirbolese.js", "zirbolese.wasm"):
        shutil.copy(argomenti.wasm / nome, cartella / nome)
    for nome in ("pig.png", "pig@2x.png"):
        shutil.copy(argomenti.arte / nome, cartella / nome)
    # The start page, the manifest and the icons, which the browser asks for by their names.
    (uscita / "manifest.webmanifest").write_text(
        (pagina_dir / "manifest.webmanifest").read_text(encoding="utf-8").replace(
            "{{sfondo}}", finestra["sfondo"]), encoding="utf-8")
    for nome in ("icon.svg", "icon-32.png", "icon-128.png", "icon-256.png"):
        shutil.copy(argomenti.arte / nome, uscita / nome)
    integrita = {"js": impronta(cartella / "zirbolese.js"),
                 "wasm": impronta(cartella / "zirbolese.wasm")}
    indice = pagina(finestra, (pagina_dir / "index.html").read_text(encoding="utf-8"), integrita)

    # The version changes with the content of every file.
    file = sorted(p.relative_to(uscita).as_posix() for p in uscita.rglob("*") if p.is_file())
    digest = hashlib.sha256(indice.encode())
    for f in file:
        digest.update(b"\0" + f.encode() + b"\0" + (uscita / f).read_bytes())
    versione = digest.hexdigest()[:16]
    cartella = cartella.rename(uscita / versione)
    (uscita / "index.html").write_text(indice.replace("{{cartella}}", versione),
                                       encoding="utf-8")

    # The offline cache: the start page under the folder's own address, then every other file,
    # each with its digest, so that the worker keeps a version only when all of it arrived whole.
    voci = [["./", impronta(uscita / "index.html")]]
    for p in sorted(uscita.rglob("*")):
        if p.is_file() and p.name != "index.html":
            voci.append([p.relative_to(uscita).as_posix(), impronta(p)])
    lavoratore = (pagina_dir / "sw.js").read_text(encoding="utf-8")
    lavoratore = (lavoratore.replace("{{versione}}", versione)
                  .replace("{{file}}", "[\n  " + ",\n  ".join(map(json.dumps, voci)) + ",\n]"))
    (uscita / "sw.js").write_text(lavoratore, encoding="utf-8")


if __name__ == "__main__":
    main()
