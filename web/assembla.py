#!/usr/bin/env python3
"""Puts the web page together in one folder, every file of it from its own origin.

The page's controls, places, colours, fonts and texts come from the window's own description
(web/form1.json, which the window's test keeps equal to a real Form1), with the site address
of this build put in its place; the static files of web/pagina bring the behaviour, the style
of the controls and the offline cache; the faces are the window's own files, shipped as
subsets where their licence lets a subset keep the face's name.
"""

import argparse
import base64
import hashlib
import html
import json
import shutil
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont

# What the boxes may be typed in: Latin-1, Latin Extended-A and the common punctuation. Other
# characters fall back to the browser's own monospace face.
TESTO_LIBERO = set(range(0x20, 0x7F)) | set(range(0xA0, 0x180)) | set(range(0x2010, 0x2027)) | {
    0x20AC}

# The page around the window, the grey of the desktop behind it: the colour that the browser's
# own bars take too.
INTORNO = "#d4d0c8"

# Generic families after the shipped face, for characters beyond the subset.
GENERICO = {"box": "monospace"}


def attributo(testo):
    return html.escape(testo, quote=True)


# The place of the build's site address in the window's description.
SEGNAPOSTO_SITO = "@indirizzoSito@"


def con_indirizzo(valore, indirizzo):
    """The description with every mention of the site address filled in."""
    if isinstance(valore, str):
        return valore.replace(SEGNAPOSTO_SITO, indirizzo)
    if isinstance(valore, list):
        return [con_indirizzo(v, indirizzo) for v in valore]
    if isinstance(valore, dict):
        return {k: con_indirizzo(v, indirizzo) for k, v in valore.items()}
    return valore


def nome_file(sorgente):
    return Path(sorgente).stem + ".woff2"


def licenza_di(sorgente):
    """The licence text beside a face file: LICENSE-X.txt covers the files whose name begins
    with X."""
    for testo in sorted(sorgente.parent.glob("LICENSE-*.txt")):
        if sorgente.name.startswith(testo.stem.removeprefix("LICENSE-")):
            return testo
    raise SystemExit(f"assembla.py: no licence beside {sorgente}")


def intero(sorgente):
    """Whether a face is shipped whole: the SIL Open Font License keeps a Reserved Font Name
    from any modified version, and a subset is one."""
    return "with Reserved Font Name" in licenza_di(sorgente).read_text(encoding="utf-8")


def crea_font(sorgente, caratteri, destinazione):
    opzioni = subset.Options()
    opzioni.flavor = "woff2"
    opzioni.layout_features = ["kern", "liga"]
    opzioni.name_IDs = ["*"]  # the copyright and the licence travel inside the file
    opzioni.drop_tables += ["FFTM"]  # a font editor's timestamps
    if intero(sorgente):
        font = TTFont(str(sorgente))
        font.flavor = "woff2"
        font.save(str(destinazione))
        return "whole"
    font = subset.load_font(str(sorgente), opzioni)
    sottoinsieme = subset.Subsetter(opzioni)
    sottoinsieme.populate(unicodes=sorted(caratteri))
    sottoinsieme.subset(font)
    subset.save_font(font, str(destinazione), opzioni)
    return "a subset"


def licenze(facce, spedite):
    """Each licence text beside the faces once, after the files made of the faces it covers
    (the text names the face files themselves)."""
    parti = ["Faces shipped with this page, made from the window's own face files:"]
    for testo in sorted(facce.glob("LICENSE-*.txt")):
        coperte = sorted(f for f in spedite if licenza_di(facce / f) == testo)
        if coperte:
            fatte = ", ".join(f"font/{nome_file(f)} ({spedite[f]})" for f in coperte)
            parti.append(fatte + ":\n\n" + testo.read_text(encoding="utf-8").strip())
    return "\n\n\n".join(parti) + "\n"


def testi_di(controllo):
    return controllo.get("testo", "") + "".join(controllo.get("righe", []))


def fonts(finestra, facce, uscita):
    """Ships each face file that the controls use, with the characters they need."""
    usate = {}
    def usa(font, caratteri):
        voce = usate.setdefault(font["file"], (font, set()))
        voce[1].update(caratteri)
    for c in finestra["controlli"]:
        if c["tipo"] == "forma" or c["tipo"] == "figura":
            continue
        caratteri = TESTO_LIBERO if c["tipo"] == "box" else {ord(x) for x in testi_di(c) + " "}
        if c["nome"] == "Command3":
            caratteri |= {ord(x) for x in finestra["gioca"]["testo"]}
        usa(c["font"], caratteri)
        if c["nome"] == "Lblsito":  # bold under the pointer
            usa(finestra["fontSitoSotto"], caratteri)
    # The message boxes, with the page's own texts in them too.
    usa(finestra["avviso"]["font"], TESTO_LIBERO)
    # The boxes' context menus, in the face the window's menus have.
    menu = finestra["menu"]
    usa(menu["font"], {ord(x) for v in menu["voci"] for x in v.get("testo", "") + v.get("tasti", "") + " "})
    cartella = uscita / "font"
    cartella.mkdir(exist_ok=True)
    regole, spedite = [], {}
    for file, (f, caratteri) in sorted(usate.items()):
        nome = nome_file(file)
        spedite[file] = crea_font(facce / file, caratteri, cartella / nome)
        regole.append(
            "@font-face{font-family:%s;src:url(font/%s) format('woff2');font-weight:%s;"
            "font-display:block}" % (json.dumps(f["famiglia"]), nome, 700 if f["grassetto"] else 400))
    (cartella / "LICENZE.txt").write_text(licenze(facce, spedite), encoding="utf-8")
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
    righe.append(f"body{{background:{INTORNO}}}")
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
            # A face that the window lays out letter by letter, its width known in advance.
            if not c["font"].get("crenatura", True):
                proprieta += ["font-kerning:none", "font-variant-ligatures:none"]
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
    # The message boxes, and the line that FINE leaves with its button, as the window's warning.
    a = finestra["avviso"]
    p = a["pulsante"]
    righe.append(".messaggio,body.finito p{font-family:%s;font-size:%spt;font-weight:%d}" % (
        ",".join([json.dumps(a["font"]["famiglia"]), "sans-serif"]), a["font"]["punti"],
        700 if a["font"]["grassetto"] else 400))
    righe.append(f".messaggio{{background:{a['sfondo']};color:{a['colore']}}}")
    righe.append(
        f".messaggio .pulsante,body.finito .pulsante{{"
        f"background:{p['faccia']};color:{p['colore']};"
        f"--luce:{p['bordo']['luce']};--mezza-luce:{p['bordo']['mezzaLuce']};"
        f"--scuro:{p['bordo']['scuro']};--ombra:{p['bordo']['ombra']}}}")
    return "\n".join(righe) + "\n"


def px(font):
    return font["punti"] * 96 / 72


def scala_minima(finestra, telefono):
    """The smallest scale at which the whole window reads on a touch screen: every box's text,
    every other text and every button as large as a phone's minimum sizes."""
    m = telefono["minimi"]
    scale = []
    for c in finestra["controlli"]:
        if c["tipo"] == "box":
            scale.append(m["box"] / px(c["font"]))
        elif c["tipo"] in ("pulsante", "etichetta", "lista"):
            scale.append(m["testo"] / px(c["font"]))
        if c["tipo"] == "pulsante":
            scale += [m["dito"] / c["larghezza"], m["dito"] / c["altezza"]]
    return max(scale)


def aree(disposizione, nomi, nome):
    """The arrangement's cells by row, each area a rectangle of one control."""
    righe = [r[1].split() for r in disposizione["righe"]]
    celle = {}
    for i, riga in enumerate(righe):
        if len(riga) != disposizione["colonne"]:
            raise SystemExit(f"assembla.py: {nome}, row {i + 1}: not {disposizione['colonne']} cells")
        for j, n in enumerate(riga):
            if n != ".":
                celle.setdefault(n, []).append((i, j))
    for n, posti in celle.items():
        if n not in nomi:
            raise SystemExit(f"assembla.py: {nome} places {n}, which the window has not")
        i0, j0 = min(posti)
        i1, j1 = max(posti)
        if len(posti) != (i1 - i0 + 1) * (j1 - j0 + 1):
            raise SystemExit(f"assembla.py: {nome}: the cells of {n} are no rectangle")
    return righe, set(celle)


def css_telefono(finestra, telefono):
    """The phone's arrangements: each a grid whose areas are the window's own controls, the
    control's text at a phone's size. The arrangement in use is the client area's
    data-disposizione (telefono.js)."""
    per_nome = {c["nome"]: c for c in finestra["controlli"]}
    tutte = '#Form1[data-disposizione]'
    righe = ["%s{padding:%dpx;gap:%dpx}" % (tutte, telefono["margine"], telefono["spazio"])]
    # Each kind of control has the class of its kind's name.
    for tipo, dimensione in telefono["caratteri"].items():
        righe.append("%s>.%s{font-size:%gpx}" % (tutte, tipo, dimensione))
    # A control drawn inside another's area keeps the window's margins to it.
    for dentro, fuori in telefono["condivise"].items():
        a, b = per_nome[dentro], per_nome[fuori]
        margini = (a["y"] - b["y"], b["x"] + b["larghezza"] - a["x"] - a["larghezza"],
                   b["y"] + b["altezza"] - a["y"] - a["altezza"], a["x"] - b["x"])
        righe.append("%s>#%s{margin:%s}" % (tutte, dentro,
                                            " ".join(f"{max(0, m)}px" for m in margini)))
    coda = telefono["coda"]
    for nome, d in telefono["disposizioni"].items():
        celle, poste = aree(d, per_nome, nome)
        sel = f'#Form1[data-disposizione="{nome}"]'
        righe.append("%s{display:grid;grid-template-columns:repeat(%d,minmax(0,1fr));"
                     "grid-template-rows:%s;grid-template-areas:%s}" % (
                         sel, d["colonne"], " ".join(r[0] for r in d["righe"]),
                         " ".join(json.dumps(" ".join(r)) for r in celle)))
        for c in finestra["controlli"]:
            n = c["nome"]
            area = telefono["condivise"].get(n, n)
            if n == coda["forma"]:
                if not {coda["da"], coda["a"]} <= poste:
                    righe.append(f"{sel}>#{n}{{display:none}}")
            elif area in poste:
                righe.append(f"{sel}>#{n}{{grid-area:{area}}}")
            else:
                righe.append(f"{sel}>#{n}{{display:none}}")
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


def pagina(finestra, telefono, modello, integrita):
    per_nome = {c["nome"]: c for c in finestra["controlli"]}
    # In the focus order, so that Tab moves as in the window; the rest after them.
    ordine = finestra["fuoco"] + [c["nome"] for c in finestra["controlli"]
                                   if c["nome"] not in finestra["fuoco"]]
    controlli = "\n".join("  " + elemento(per_nome[n], finestra) for n in ordine)
    dati = {k: finestra[k] for k in ("aiuto", "gioca", "avviso", "sitoSotto", "sitoFuori")}
    dati["menu"] = finestra["menu"]["voci"]
    dati["integrita"] = integrita
    # The tail leaves the pig's mouth and rises to the balloon as in the window.
    x1, y1, x2, y2 = finestra["coda"]
    maialino = per_nome[telefono["coda"]["da"]]
    coda = dict(telefono["coda"], bocca=[(x1 - maialino["x"]) / maialino["larghezza"],
                                         (y1 - maialino["y"]) / maialino["altezza"]],
                salita=y1 - y2, raggio=finestra["raggio"])
    dati["telefono"] = {"scalaMinima": scala_minima(finestra, telefono),
                        "tastiera": telefono["tastiera"], "coda": coda}
    # Inside <script>, only "</" could end the block early.
    dati_json = json.dumps(dati, ensure_ascii=False).replace("</", "<\\/")
    return (modello.replace("{{titolo}}", html.escape(finestra["titolo"]))
            .replace("{{controlli}}", controlli)
            .replace("{{avviso.titolo}}", html.escape(finestra["avviso"]["titolo"]))
            .replace("{{avviso.testo}}", html.escape(finestra["avviso"]["testo"]))
            .replace("{{avviso.ok}}", html.escape(finestra["avviso"]["pulsante"]["testo"]))
            .replace("{{intorno}}", INTORNO)
            .replace("{{dati}}", dati_json))


def main():
    a = argparse.ArgumentParser(description=__doc__)
    for nome in ("finestra", "telefono", "sito", "facce", "wasm", "pagina", "arte", "schermata",
                 "uscita", "usata"):
        a.add_argument("--" + nome, type=Path, required=True)
    argomenti = a.parse_args()
    indirizzo = json.loads(argomenti.sito.read_text(encoding="utf-8"))["indirizzoSito"]
    finestra = con_indirizzo(json.loads(argomenti.finestra.read_text(encoding="utf-8")),
                             indirizzo)
    telefono = json.loads(argomenti.telefono.read_text(encoding="utf-8"))
    uscita = argomenti.uscita
    # The folder is written afresh; one that holds anything but an earlier page stays alone.
    if uscita.exists() and any(uscita.iterdir()):
        if not (uscita / "sw.js").is_file():
            raise SystemExit(f"assembla.py: {uscita} is not empty and holds no page")
        shutil.rmtree(uscita)
    uscita.mkdir(parents=True, exist_ok=True)

    # Every file that the page loads lies in a folder named after the version, so that a page
    # of one version never gets a file of another, from the offline cache or from the server.
    # The folder is named once everything is written; its files refer to each other by
    # relative addresses.
    pagina_dir = argomenti.pagina
    cartella = uscita / "versione"
    cartella.mkdir()
    (cartella / "form1.css").write_text(
        css(finestra, fonts(finestra, argomenti.facce, cartella)) + css_telefono(finestra, telefono),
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
        (pagina_dir / "manifest.webmanifest").read_text(encoding="utf-8")
        .replace("{{sfondo}}", finestra["sfondo"]).replace("{{intorno}}", INTORNO),
        encoding="utf-8")
    for nome in ("icon.svg", "icon-32.png", "icon-128.png", "icon-256.png", "icon-512.png",
                 "icon-maskable-512.png", "apple-touch-icon.png"):
        shutil.copy(argomenti.arte / nome, uscita / nome)
    integrita = {"js": impronta(cartella / "zirbolese.js"),
                 "wasm": impronta(cartella / "zirbolese.wasm")}
    indice = pagina(finestra, telefono, (pagina_dir / "index.html").read_text(encoding="utf-8"),
                    integrita)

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
    # The window's picture that the metainfo names (screenshot.png beside the site's page), so
    # that a site made from the page serves it to software centres. It is none of the page's
    # files: the offline cache and the version leave it out.
    shutil.copy(argomenti.schermata, uscita / "screenshot.png")
    # What the page was made of, for its tests.
    argomenti.usata.parent.mkdir(parents=True, exist_ok=True)
    argomenti.usata.write_text(json.dumps(finestra, ensure_ascii=False, indent=1),
                               encoding="utf-8")


if __name__ == "__main__":
    main()
