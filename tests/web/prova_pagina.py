#!/usr/bin/env python3
"""The web page in real headless Chromium: layout, commands, the length guard, the site link,
decoding, the input box's menu and the offline cache.

    prova_pagina.py [GROUP...]     with ZIRBOLESE_WEB naming the built page's folder and
                                   ZIRBOLESE_DISPOSIZIONE the window's description it was made of
"""

import base64
import hashlib
import html
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import unittest
import urllib.parse
from pathlib import Path

from selenium.common.exceptions import TimeoutException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(Path(__file__).resolve().parent))
import navigatore  # noqa: E402

PAGINA = Path(os.environ["ZIRBOLESE_WEB"]).resolve()
FINESTRA = json.loads(Path(os.environ["ZIRBOLESE_DISPOSIZIONE"]).read_text(encoding="utf-8"))
CONTROLLI = {c["nome"]: c for c in FINESTRA["controlli"]}
LARGHEZZA, ALTEZZA = FINESTRA["larghezza"], FINESTRA["altezza"]
ROSSO, BLU = "rgb(255, 0, 0)", "rgb(0, 0, 255)"
# How long a wait for the page may last: a fresh browser and the engine's start take a second
# or two, and many times that on a machine that builds and tests in parallel. A wait ends as
# soon as its condition holds, so a working page never waits this long.
ATTESA = 30


def rgb(esadecimale):
    r, g, b = (int(esadecimale[i:i + 2], 16) for i in (1, 3, 5))
    return f"rgb({r}, {g}, {b})"


def dimentica_ricordo(driver, server):
    """Nothing of what the boxes hold kept for the tab's next page: the tab keeps them across
    reloads, and the page writes them as it goes or is hidden, so they are cleared after it."""
    if driver.current_url.startswith(server.indirizzo):
        driver.execute_script("""
            const dimentica = () => sessionStorage.clear();
            dimentica();
            addEventListener('pagehide', dimentica);
            document.addEventListener('visibilitychange', dimentica);""")


class Pagina(unittest.TestCase):
    """One browser and one server for a group; the page loaded afresh for every test."""

    @classmethod
    def setUpClass(cls):
        cls.server = navigatore.Server(PAGINA)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.ferma()

    def setUp(self):
        self.nuova_partita()
        self.attendi(lambda: self.js("return document.fonts.status") == "loaded")

    def nuova_partita(self):
        """The page loaded afresh, with empty boxes."""
        dimentica_ricordo(self.driver, self.server)
        self.driver.get(self.server.indirizzo)

    def js(self, codice, *argomenti):
        return self.driver.execute_script(codice, *argomenti)

    def el(self, nome):
        return self.driver.find_element(By.ID, nome)

    def attendi(self, condizione, secondi=ATTESA):
        return WebDriverWait(self.driver, secondi, poll_frequency=0.02).until(lambda _: condizione())

    def valore(self, nome):
        return self.js("return document.getElementById(arguments[0]).value", nome)

    def visibile(self, nome):
        return self.js("return document.getElementById(arguments[0]).checkVisibility()", nome)

    def premi(self, nome):
        self.el(nome).click()

    def fumetto(self):
        """The result box's text once the engine has answered."""
        self.attendi(lambda: self.valore("txtRis") != "")
        return self.valore("txtRis")

    def tasti(self, *sequenza):
        ActionChains(self.driver).send_keys(*sequenza).perform()

    def con_ctrl(self, tasto):
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys(tasto).key_up(
            Keys.CONTROL).perform()

    def scorciatoia(self, tasti):
        # A shortcut as the window's menu writes it, "Ctrl+Shift+Z".
        *modificatori, tasto = tasti.split("+")
        premuti = [{"Ctrl": Keys.CONTROL, "Shift": Keys.SHIFT, "Alt": Keys.ALT}[m]
                   for m in modificatori]
        azioni = ActionChains(self.driver)
        for m in premuti:
            azioni.key_down(m)
        azioni.send_keys(tasto.lower())
        for m in reversed(premuti):
            azioni.key_up(m)
        azioni.perform()

    def avviso_aperto(self):
        return self.js("return document.getElementById('avviso').open")

    def rettangolo(self, nome):
        return self.js("""
            const f = document.getElementById('Form1').getBoundingClientRect();
            const r = document.getElementById(arguments[0]).getBoundingClientRect();
            return [r.left - f.left, r.top - f.top, r.width, r.height];""", nome)

    def stile(self, nome, proprieta):
        return self.js("return getComputedStyle(document.getElementById(arguments[0]))"
                       "[arguments[1]]", nome, proprieta)

    def sopra(self, x, y):
        """The id of the topmost element at a point of the client area."""
        return self.js("""
            const f = document.getElementById('Form1').getBoundingClientRect();
            const e = document.elementFromPoint(f.left + arguments[0], f.top + arguments[1]);
            return e.closest('#Form1 > *, #Form1').id;""", x, y)

    def muovi(self, x, y):
        """The pointer to a point of the client area, as a real mouse moves."""
        origine = self.rettangolo_form1()
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": "mouseMoved", "x": origine[0] + x, "y": origine[1] + y})

    def chiudi_il_sito(self, scheda):
        """The tab that the site link opened: its address checked, then closed. The resolver
        rules keep the site itself unreachable: only the address is read."""
        originale = self.driver.current_window_handle
        self.driver.switch_to.window(scheda)
        try:
            self.attendi(lambda: self.driver.current_url != "about:blank")
            self.assertEqual(self.driver.current_url, FINESTRA["indirizzoSito"])
        finally:
            self.driver.close()
            self.driver.switch_to.window(originale)

    def rettangolo_form1(self):
        return self.js("const f = document.getElementById('Form1').getBoundingClientRect();"
                       "return [f.left, f.top];")


class Disposizione(Pagina):
    def test_every_control_where_the_window_has_it(self):
        self.premi("Command3")  # the help list shown
        self.premi("cmdTraduci")  # the balloon shown
        self.fumetto()
        self.assertEqual(self.rettangolo("Form1")[2:], [LARGHEZZA, ALTEZZA])
        for nome, c in CONTROLLI.items():
            with self.subTest(nome):
                self.assertEqual(self.rettangolo(nome),
                                 [c["x"], c["y"], c["larghezza"], c["altezza"]])

    def test_colours_and_faces(self):
        self.assertEqual(self.stile("Form1", "backgroundColor"), rgb(FINESTRA["sfondo"]))
        for nome, c in CONTROLLI.items():
            with self.subTest(nome):
                self.assertEqual(self.stile(nome, "color"), rgb(c["colore"]))
                if "faccia" in c:
                    self.assertEqual(self.stile(nome, "backgroundColor"), rgb(c["faccia"]))
                if "sfondo" in c:
                    self.assertEqual(self.stile(nome, "backgroundColor"), rgb(c["sfondo"]))
                if c["tipo"] in ("forma", "figura"):
                    continue
                self.assertTrue(self.stile(nome, "fontFamily").startswith(
                    json.dumps(c["font"]["famiglia"])))
                self.assertAlmostEqual(float(self.stile(nome, "fontSize")[:-2]),
                                       c["font"]["punti"] * 96 / 72, places=2)
                self.assertEqual(self.stile(nome, "fontKerning"),
                                 "auto" if c["font"]["crenatura"] else "none")
        # The faces are the page's own files, and they are the ones drawn.
        for famiglia in {c["font"]["famiglia"] for c in CONTROLLI.values()}:
            self.assertTrue(self.js("return document.fonts.check(arguments[0])",
                                    f'12px "{famiglia}"'), famiglia)

    def test_texts_help_rows_and_start_state(self):
        self.assertEqual(self.driver.title, FINESTRA["titolo"])
        for nome, c in CONTROLLI.items():
            with self.subTest(nome):
                self.assertEqual(self.visibile(nome), c["visibile"])
                if c["tipo"] in ("pulsante", "etichetta"):
                    self.assertEqual(self.el(nome).get_attribute("textContent"), c["testo"])
        righe = self.js("return [...document.querySelectorAll('#List1 [role=option]')]"
                        ".map(r => r.textContent)")
        self.assertEqual(righe, CONTROLLI["List1"]["righe"])
        self.assertEqual(self.valore("txtArea"), "")
        self.assertEqual(self.valore("txtRis"), "")
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
        self.assertEqual(self.el("txtArea").tag_name, "textarea")
        self.assertEqual(self.el("txtRis").tag_name, "textarea")
        self.assertIsNotNone(self.el("txtRis").get_attribute("readonly"))

    def test_stacking(self):
        self.premi("Command3")
        self.premi("cmdTraduci")
        self.fumetto()
        casi = [
            ((300, 80), "List1"),  # the help list over the input box
            ((100, 440), "Label2"),  # the thanks over the picture's bottom rows
            ((150, 300), "Form1"),  # the strip between outline and result box: bare window
            ((144, 330), "Form1"),  # the outline itself has no events
            ((140, 289), "Form1"),  # nor has the tail, beyond the picture
            ((60, 300), "Image1"),
        ]
        for (x, y), atteso in casi:
            with self.subTest(punto=(x, y)):
                self.assertEqual(self.sopra(x, y), atteso)

    def test_accessible_names_and_focus_order(self):
        # Hidden controls are out of the accessibility tree: the names are read while shown.
        self.premi("Command3")
        self.premi("cmdTraduci")
        self.fumetto()
        for nome, c in CONTROLLI.items():
            if c["tipo"] in ("box", "pulsante", "lista", "forma") or nome == "Lblsito":
                with self.subTest(nome):
                    atteso = FINESTRA["gioca"]["nome"] if nome == "Command3" else c["nomeAccessibile"]
                    self.assertEqual(self.el(nome).accessible_name, atteso)
        self.assertEqual(self.el("Image1").accessible_name, CONTROLLI["Image1"]["nomeAccessibile"])
        # Tab goes as in the window; the help list only while it is shown.
        def giro():
            self.js("document.getElementById('txtArea').focus()")
            visti = ["txtArea"]
            for _ in range(len(CONTROLLI)):
                self.tasti(Keys.TAB)
                attivo = self.js("return document.activeElement.id")
                if attivo == "txtArea" or attivo == "" or attivo in visti:
                    break
                visti.append(attivo)
            return visti
        atteso = [n for n in FINESTRA["fuoco"] if n in ("txtArea", "cmdTraduci", "Command1",
                                                        "Command2", "Command3", "Lblsito",
                                                        "txtRis")]
        self.assertEqual(giro(), atteso[:4] + ["List1"] + atteso[4:])
        self.premi("Command3")
        self.assertEqual(giro(), atteso)

    def test_scaled_whole_on_a_narrow_screen(self):
        navigatore.vista(self.driver, 360, 640)
        try:
            self.driver.refresh()
            scala = 360 / LARGHEZZA
            r = self.js("return document.getElementById('Form1').getBoundingClientRect().toJSON()")
            self.assertAlmostEqual(r["width"], 360, places=1)
            self.assertAlmostEqual(r["height"], ALTEZZA * scala, places=1)
            self.assertAlmostEqual(r["left"], 0, places=1)
            self.assertAlmostEqual(r["top"], (640 - ALTEZZA * scala) / 2, delta=1)
        finally:
            navigatore.vista(self.driver, LARGHEZZA, ALTEZZA)


class Avvio(Pagina):
    """While the engine is still on its way."""

    @classmethod
    def setUpClass(cls):
        cls.cancello = threading.Event()
        cls.server = navigatore.Server(PAGINA, trattieni=cls.cancello)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA)

    @classmethod
    def tearDownClass(cls):
        cls.cancello.set()
        super().tearDownClass()

    def test_traduci_then_aggiorna_while_loading_leaves_both_boxes_empty(self):
        # Each filling of the balloon, as it ends.
        self.js("window.fumetti = [];"
                "const r = document.getElementById('txtRis');"
                "r.addEventListener('zirbolese-fumetto', () => fumetti.push(r.value))")
        self.tasti("casa")
        self.premi("cmdTraduci")
        self.premi("Command1")
        self.cancello.set()
        # A TRADUCI after the engine has come: only its own result is ever shown, and the
        # balloon stayed closed until then.
        self.el("txtArea").click()
        self.tasti("x")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), " xa ")
        self.assertEqual(self.js("return fumetti"), [" xa "])
        self.assertEqual(self.valore("txtArea"), "x")


class Comandi(Pagina):
    def test_typing_and_translating(self):
        self.tasti("Ciao, amico mio", Keys.ENTER, "Anna")
        self.assertEqual(self.valore("txtArea"), "Ciao, amico mio\nAnna")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), " iaoCa, amicosta ioma\nAnnasta ")
        self.assertTrue(self.visibile("Shape1") and self.visibile("Line1"))
        # Again, the same result: the box is rewritten, not appended to.
        self.premi("cmdTraduci")
        self.attendi(lambda: self.valore("txtRis") == " iaoCa, amicosta ioma\nAnnasta ")
        self.assertEqual(self.valore("txtArea"), "Ciao, amico mio\nAnna")

    def test_the_result_is_read_out(self):
        self.tasti("Ciao")
        self.premi("cmdTraduci")
        self.fumetto()
        self.assertEqual(self.el("annuncio").get_attribute("role"), "status")
        self.assertEqual(self.el("annuncio").get_attribute("aria-live"), "polite")
        # Once the balloon is drawn.
        self.attendi(lambda: self.js(
            "return document.getElementById('annuncio').textContent") == " iaoCa ")

    def test_emoji_and_lone_surrogates_kept(self):
        # A text that UTF-8 can carry, and one with lone surrogates, which crosses another way.
        for testo, atteso in (("ciao 😀 amico\n", " iaoca 😀 amicosta\n "),
                              ("ciao\uD800mondo\uDC00", " iaoca\uD800ondoma\uDC00 ")):
            with self.subTest(testo=testo.encode("unicode_escape")):
                self.js("document.getElementById('txtArea').value = JSON.parse(arguments[0])",
                        json.dumps(testo))
                self.js("document.getElementById('txtRis').value = ''")
                self.premi("cmdTraduci")
                # Compared in the page: a lone surrogate does not cross to Python.
                self.attendi(lambda: self.js(
                    "return document.getElementById('txtRis').value !== ''"))
                self.assertTrue(self.js(
                    "return document.getElementById('txtRis').value === JSON.parse(arguments[0])",
                    json.dumps(atteso)))

    def test_translating_nothing_shows_two_spaces(self):
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), "  ")

    def test_aggiorna(self):
        self.tasti("casa")
        self.premi("cmdTraduci")
        self.fumetto()
        self.premi("Command3")
        self.premi("Command1")
        self.assertEqual(self.valore("txtArea"), "")
        self.assertEqual(self.valore("txtRis"), "")
        self.assertFalse(self.visibile("Shape1") or self.visibile("Line1"))
        # The help and its caption are not AGGIORNA's business.
        self.assertTrue(self.visibile("List1"))
        self.assertEqual(self.el("Command3").text, FINESTRA["gioca"]["testo"])

    def test_aiuto_and_gioca(self):
        for mostra, voce in ((True, "gioca"), (False, "aiuto")):
            self.premi("Command3")
            self.assertEqual(self.visibile("List1"), mostra)
            self.assertEqual(self.el("Command3").text, FINESTRA[voce]["testo"])
            self.assertEqual(self.el("Command3").accessible_name, FINESTRA[voce]["nome"])
            self.assertEqual(self.el("Command3").get_attribute("aria-description"),
                             FINESTRA[voce]["descrizione"])

    def test_fine_leaves_one_line_and_nothing_that_reacts(self):
        self.tasti("casa")
        self.premi("Command2")
        # The browser keeps a tab that it did not open: one line says why it is still there.
        riga = self.js("return [...document.body.children].map(e => e.tagName + ':' + e.textContent)")
        self.assertEqual(len(riga), 1)
        self.assertRegex(riga[0], r"^P:.*finito.*chiudere")
        self.tasti("abc", Keys.ENTER)
        self.assertEqual(self.js("return document.body.textContent"), riga[0][2:])
        self.driver.refresh()
        self.assertEqual(self.valore("txtArea"), "")
        self.assertTrue(self.visibile("cmdTraduci"))

    def test_fine_leaves_a_way_to_play_again(self):
        self.tasti("casa")
        self.premi("Command2")
        self.premi_testo("Gioca ancora")
        self.attendi(lambda: self.js("return document.body.className") != "finito"
                     and self.js("return document.readyState") == "complete")
        self.assertTrue(self.visibile("cmdTraduci"))
        # The game starts again from the beginning: FINE forgot the box.
        self.assertEqual(self.valore("txtArea"), "")

    def premi_testo(self, testo):
        self.driver.find_element(By.XPATH, f"//button[normalize-space()='{testo}']").click()


class Guardia(Pagina):
    def chiudi(self, come):
        self.assertTrue(self.avviso_aperto())
        dialogo = self.el("avviso")
        self.assertEqual(dialogo.get_attribute("role"), "alertdialog")
        self.assertEqual(self.el("avviso-titolo").text, FINESTRA["avviso"]["titolo"])
        self.assertEqual(self.el("avviso-testo").text, FINESTRA["avviso"]["testo"])
        self.assertEqual(self.js("return document.activeElement.id"), "avviso-ok")
        if come == "OK":
            self.premi("avviso-ok")
        else:
            self.tasti(come)
        self.assertFalse(self.avviso_aperto())
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")

    def test_seventh_line_by_enter(self):
        self.tasti(Keys.ENTER * 6)
        self.assertFalse(self.avviso_aperto())
        self.tasti(Keys.ENTER)
        self.chiudi(Keys.ENTER)
        self.assertEqual(self.valore("txtArea"), "\n" * 7)
        # From now on every key brings it, Backspace and Esc too, until AGGIORNA.
        for tasto, come, testo in (("x", Keys.ESCAPE, "\n" * 7 + "x"),
                                   (Keys.BACKSPACE, "OK", "\n" * 7),
                                   (Keys.ESCAPE, Keys.ENTER, "\n" * 7)):
            with self.subTest(tasto=tasto):
                self.tasti(tasto)
                self.chiudi(come)
                self.assertEqual(self.valore("txtArea"), testo)
        self.premi("Command1")
        self.el("txtArea").click()
        self.tasti("a")
        self.assertFalse(self.avviso_aperto())

    def test_the_warning_looks_as_the_window_s(self):
        self.tasti(Keys.ENTER * 7)
        self.assertTrue(self.avviso_aperto())
        a = FINESTRA["avviso"]
        self.assertEqual(self.stile("avviso", "backgroundColor"), rgb(a["sfondo"]))
        self.assertEqual(self.stile("avviso", "color"), rgb(a["colore"]))
        self.assertTrue(self.stile("avviso", "fontFamily").startswith(
            json.dumps(a["font"]["famiglia"])))
        self.assertEqual(self.el("avviso-ok").text, a["pulsante"]["testo"])
        self.assertEqual(self.stile("avviso-ok", "backgroundColor"), rgb(a["pulsante"]["faccia"]))
        b = a["pulsante"]["bordo"]
        self.assertEqual([self.stile("avviso-ok", f"border{lato}Color") for lato in
                          ("Top", "Left", "Bottom", "Right")],
                         [rgb(b["luce"])] * 2 + [rgb(b["ombra"])] * 2)

    def test_seventh_line_by_key_presses(self):
        self.tasti("a" * 321)
        self.assertFalse(self.avviso_aperto())
        self.tasti("b")
        self.chiudi(Keys.ESCAPE)
        self.assertEqual(self.valore("txtArea"), "a" * 321 + "b")

    def test_what_counts(self):
        # 45 keys, then Enter as the 46th: both rules count a line (2); five more Enters (7).
        casi = [
            ("enter as the 46th key", ["a" * 45, Keys.ENTER, Keys.ENTER * 4], [Keys.ENTER]),
            # Deleting lowers nothing; arrows and Delete are no key presses at all.
            ("backspace counts", ["a" * 45, Keys.BACKSPACE * 230, Keys.ARROW_LEFT * 50,
                                  Keys.DELETE * 10, "a" * 46], ["a"]),
            ("only 13 is a new line", [(Keys.CONTROL, Keys.ENTER)] * 6 + ["a" * 300],
             ["b" * 15, "c"]),
            ("a paste is one key", ["tutto", (Keys.CONTROL, "a"), (Keys.CONTROL, "c")] +
             [(Keys.CONTROL, "v")] * 314, [(Keys.CONTROL, "v")]),
        ]
        for nome, prima, ultimo in casi:
            with self.subTest(nome):
                self.nuova_partita()
                self.manda(prima + ultimo[:-1])
                self.assertFalse(self.avviso_aperto())
                self.manda(ultimo[-1:])
                self.chiudi("OK")

    def test_altgr_types_a_character_not_a_control_code(self):
        # Ctrl+Alt is AltGr, which types the character itself: with Ctrl alone, M would be
        # the code of Enter, a seventh line here.
        self.tasti(Keys.ENTER * 6)
        for tipo in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": tipo, "key": "m", "code": "KeyM", "windowsVirtualKeyCode": 77,
                "modifiers": 3, **({"text": "m"} if tipo == "keyDown" else {})})
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
        self.tasti("a")
        self.assertFalse(self.avviso_aperto())
        self.tasti(Keys.ENTER)
        self.assertTrue(self.avviso_aperto())

    def manda(self, pezzi):
        """Keys in one go: texts, and (Keys.CONTROL, key) for a key with Ctrl."""
        catena = ActionChains(self.driver)
        for pezzo in pezzi:
            if isinstance(pezzo, tuple):
                catena.key_down(Keys.CONTROL).send_keys(pezzo[1]).key_up(Keys.CONTROL)
            else:
                catena.send_keys(pezzo)
        catena.perform()

    def test_ctrl_enter_breaks_the_line(self):
        self.tasti("uno")
        self.con_ctrl(Keys.ENTER)
        self.tasti("due")
        self.assertEqual(self.valore("txtArea"), "uno\ndue")


class Sito(Pagina):
    def test_hover_table(self):
        sito = CONTROLLI["Lblsito"]
        su_sito = (sito["x"] + 10, sito["y"] + 8)
        label1 = CONTROLLI["Label1"]
        striscia = (label1["x"] + label1["larghezza"] + 3, label1["y"] + 8)
        self.assertEqual(self.sopra(*striscia), "Form1")
        self.assertEqual(self.stile("Lblsito", "color"), rgb(sito["colore"]))
        self.premi("cmdTraduci")
        self.fumetto()
        passi = [
            (su_sito, ROSSO, "700"),
            ((300, 250), BLU, "400"),  # the bare window
            (su_sito, ROSSO, "700"),
            (striscia, BLU, "400"),  # across the strip between the labels
            (su_sito, ROSSO, "700"),
            ((label1["x"] + 100, label1["y"] + 8), ROSSO, "700"),  # Label1: no change
            ((148, 330), BLU, "400"),  # the balloon's margin
            (su_sito, ROSSO, "700"),
            ((300, 80), ROSSO, "700"),  # the input box, a button, the picture
            ((300, 190), ROSSO, "700"),
            ((60, 300), ROSSO, "700"),
        ]
        for (x, y), colore, peso in passi:
            with self.subTest(punto=(x, y)):
                self.muovi(x, y)
                self.assertEqual(self.stile("Lblsito", "color"), colore)
                self.assertEqual(self.stile("Lblsito", "fontWeight"), peso)
                # In bold too, the address fits its label whole, as configure made sure.
                self.assertLessEqual(self.js(
                    "const l = document.getElementById('Lblsito');"
                    "return l.firstChild.getBoundingClientRect().right"
                    " - l.getBoundingClientRect().right"), 0)

    def test_click_opens_the_address_in_a_new_tab(self):
        prima = set(self.driver.window_handles)
        ActionChains(self.driver).double_click(self.el("Lblsito")).perform()
        self.attendi(lambda: len(self.driver.window_handles) > len(prima))
        time.sleep(0.2)  # room for a second tab, which must not come
        nuove = set(self.driver.window_handles) - prima
        self.assertEqual(len(nuove), 1)
        self.chiudi_il_sito(nuove.pop())
        self.assertEqual(self.valore("txtArea"), "")
        self.assertFalse(self.avviso_aperto())


class Decifra(Pagina):
    def test_ctrl_d_decodes_into_the_balloon(self):
        self.tasti(" iaoCa, amicosta ioma ", Keys.ENTER, "ennista apista")
        self.con_ctrl("d")
        self.assertEqual(self.fumetto(), " Ciao, amico mio \ntennis api")
        self.assertTrue(self.visibile("Shape1") and self.visibile("Line1"))
        self.assertEqual(self.valore("txtArea"), " iaoCa, amicosta ioma \nennista apista")
        # TRADUCI on the same box writes the balloon afresh.
        self.premi("cmdTraduci")
        self.attendi(lambda: self.valore("txtRis").startswith("  iaoCasta,"))

    def test_ctrl_d_is_a_counted_key(self):
        self.tasti("a" * 320)
        self.con_ctrl("d")
        self.assertFalse(self.avviso_aperto())
        self.tasti("b")
        self.assertTrue(self.avviso_aperto())
        self.tasti(Keys.ENTER)
        self.assertEqual(self.valore("txtArea"), "a" * 320 + "b")


class Menu(Pagina):
    """The input box's context menu, as the window opens it."""

    def apri_menu(self):
        ActionChains(self.driver).context_click(self.el("txtArea")).perform()
        self.assertTrue(self.visibile("menuTxtArea"))

    def voci(self):
        return self.js("""
            return [...document.querySelectorAll('#menuTxtArea > *')].map(v => {
              const [testo, tasti] = [...v.children].map(p => p.textContent);
              return v.getAttribute('role') === 'separator' ? null
                : [testo, tasti || '', v.getAttribute('aria-disabled') !== 'true'];
            });""")

    def scegli(self, testo):
        voce = self.driver.find_element(
            By.XPATH, f"//*[@id='menuTxtArea']/*[@role='menuitem'][span[1]='{testo}']")
        voce.click()
        self.assertFalse(self.visibile("menuTxtArea"))

    def test_items_in_the_window_s_order(self):
        self.apri_menu()
        voci = self.voci()
        self.assertEqual(voci[0], ["Decifra dallo Zirbolese", "Ctrl+D", True])
        self.assertIsNone(voci[1])
        finestra = [None if v.get("separatore") else [v["testo"], v["tasti"]]
                    for v in FINESTRA["menu"]["voci"]]
        self.assertEqual([v and v[:2] for v in voci], finestra)
        # An empty box: nothing to cut, copy, delete or select.
        spente = {v[0] for v in voci if v and not v[2]}
        self.assertTrue({"Taglia", "Copia", "Elimina", "Seleziona tutto"} <= spente, spente)
        self.assertEqual(self.el("menuTxtArea").get_attribute("role"), "menu")
        # The shortcut at the item's right, in the window's menu face.
        prima = self.js("const v = document.querySelector('#menuTxtArea [role=menuitem]');"
                        "const [t, k] = [...v.children].map(p => p.getBoundingClientRect());"
                        "return [t.right < k.left, v.getBoundingClientRect().right - k.right];")
        self.assertTrue(prima[0])
        self.assertLess(prima[1], 12)
        self.assertTrue(self.stile("menuTxtArea", "fontFamily").startswith(
            json.dumps(FINESTRA["menu"]["font"]["famiglia"])))
        self.assertTrue(self.js("return document.fonts.check(arguments[0])",
                                f'12px "{FINESTRA["menu"]["font"]["famiglia"]}"'))

    def test_decifra_from_the_menu_is_no_key_stroke(self):
        self.tasti(" iaoCa, amicosta ioma ", "x" * 298)  # 320 keys
        # Esc and a click outside close it, and count nothing either.
        self.apri_menu()
        self.tasti(Keys.ESCAPE)
        self.assertFalse(self.visibile("menuTxtArea"))
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
        self.apri_menu()
        ActionChains(self.driver).move_to_element_with_offset(self.el("Form1"), 0, 200).click(
        ).perform()
        self.assertFalse(self.visibile("menuTxtArea"))
        self.apri_menu()
        self.scegli("Decifra dallo Zirbolese")
        self.assertEqual(self.fumetto(), " Ciao, amico mio " + "x" * 298)
        self.assertTrue(self.visibile("Shape1") and self.visibile("Line1"))
        # From the keyboard: Shift+F10 opens it on its first item, Enter chooses it.
        self.el("txtArea").click()
        # As the keyboard sends it: chromedriver's own keys bring no context menu.
        for tipo in ("rawKeyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": tipo, "key": "F10", "code": "F10", "windowsVirtualKeyCode": 121,
                "modifiers": 8})
        self.assertEqual(self.js("return document.activeElement.textContent"),
                         "Decifra dallo ZirboleseCtrl+D")
        self.js("document.getElementById('txtRis').value = ''")
        self.tasti(Keys.ENTER)
        self.assertEqual(self.fumetto(), " Ciao, amico mio " + "x" * 298)
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
        # The box's text and the guard's count are as 320 keys left them.
        self.tasti(Keys.END, "b")
        self.assertFalse(self.avviso_aperto())
        self.tasti("c")
        self.assertTrue(self.avviso_aperto())

    def test_annulla_and_ripeti_by_menu_and_keys(self):
        # One history for the menu and the keys: the typed word is one step. Redo's key is
        # the one that the window's menu names.
        rifai = next(v["tasti"] for v in FINESTRA["menu"]["voci"] if v.get("nome") == "edit-redo")
        self.tasti("ciao")
        self.con_ctrl(Keys.ENTER)
        self.tasti("amico")
        passi = [(lambda: self.con_ctrl("z"), "ciao\n"),
                 (lambda: (self.apri_menu(), self.scegli("Annulla")), "ciao"),
                 (lambda: self.con_ctrl("z"), ""),
                 (lambda: (self.apri_menu(), self.scegli("Rifai")), "ciao"),
                 (lambda: self.scorciatoia(rifai), "ciao\n"),
                 (lambda: self.scorciatoia(rifai), "ciao\namico")]
        for passo, testo in passi:
            passo()
            self.assertEqual(self.valore("txtArea"), testo)
        self.apri_menu()
        voci = {v[0]: v[2] for v in self.voci() if v}
        self.assertEqual((voci["Annulla"], voci["Rifai"]), (True, False))
        self.tasti(Keys.ESCAPE)
        # AGGIORNA leaves nothing to undo.
        self.premi("Command1")
        self.apri_menu()
        self.assertFalse({v[0]: v[2] for v in self.voci() if v}["Annulla"])

    def test_seleziona_tutto_copia_and_incolla(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.indirizzo.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.tasti("ciao amico")
        self.apri_menu()
        self.scegli("Seleziona tutto")
        self.assertEqual(self.js("const t = document.getElementById('txtArea');"
                                 "return [t.selectionStart, t.selectionEnd]"), [0, 10])
        self.apri_menu()
        attive = {v[0] for v in self.voci() if v and v[2]}
        self.assertTrue({"Taglia", "Copia", "Elimina", "Seleziona tutto"} <= attive, attive)
        # Copia by its underlined letter, as in the window.
        self.assertEqual(self.js("return [...document.querySelectorAll('#menuTxtArea u')]"
                                 ".map(u => u.textContent)"),
                         [v["testo"][v["mnemonico"]] for v in FINESTRA["menu"]["voci"]
                          if v.get("mnemonico", -1) >= 0])
        self.tasti("c")
        self.assertFalse(self.visibile("menuTxtArea"))
        self.tasti(Keys.END)
        self.apri_menu()
        self.scegli("Incolla")
        self.attendi(lambda: self.valore("txtArea") == "ciao amicociao amico")


class ConProfilo:
    """A browser with a profile of its own, which keeps the service worker and its caches from
    one page load to the next, as a player's browser does."""

    @classmethod
    def setUpClass(cls):
        cls.profilo = tempfile.TemporaryDirectory()
        cls.server = navigatore.Server(PAGINA)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA, cls.profilo.name)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.profilo.cleanup()


class Offline(ConProfilo, Pagina):

    def test_works_offline_after_one_visit(self):
        self.attendi(lambda: self.js("return navigator.serviceWorker.controller !== null"))
        # Everything came from the page's own origin.
        origine = self.server.indirizzo.rstrip("/")
        risorse = self.js("return performance.getEntriesByType('resource').map(r => r.name)")
        self.assertTrue(risorse)
        for r in risorse:
            self.assertTrue(r.startswith(origine + "/"), r)
        errori = self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
        self.assertEqual(errori.get("installabilityErrors"), [])

        self.server.ferma()
        self.driver.refresh()
        self.attendi(lambda: self.js("return document.readyState") == "complete")
        self.assertEqual(self.driver.title, FINESTRA["titolo"])
        self.tasti("Ciao, amico mio")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), " iaoCa, amicosta ioma ")
        self.assertTrue(self.js("return document.fonts.check('12px \"DejaVu Sans\"')"))
        self.assertTrue(self.js("return document.getElementById('Image1').naturalWidth > 0"))

    def setUp(self):
        if not hasattr(self, "_visitata"):
            self.driver.get(self.server.indirizzo)

    def test_icons_and_colours_for_a_home_screen(self):
        manifesto = self.driver.execute_async_script("""
            const fatto = arguments[arguments.length - 1];
            fetch(document.querySelector('link[rel=manifest]').href).then((r) => r.json())
              .then(fatto);""")
        icone = {(i["sizes"], i.get("purpose", "any")): i["src"] for i in manifesto["icons"]}
        self.assertIn(("512x512", "any"), icone)
        self.assertIn(("512x512", "maskable"), icone)
        # The browser's bars take the colour of the page around the window.
        intorno = self.js("return getComputedStyle(document.body).backgroundColor")
        meta = self.driver.find_element(By.XPATH, "//meta[@name='theme-color']")
        for colore in (manifesto["theme_color"], meta.get_attribute("content")):
            self.assertEqual(rgb(colore), intorno)
        # Each image's pixels: how many are not opaque, and, for the maskable one, how many
        # of the art's lie outside the circle that a mask keeps (80 % of the side).
        pixel = """
            const [indirizzo, fatto] = arguments;
            const img = new Image();
            img.onload = () => {
              const c = document.createElement('canvas');
              c.width = img.naturalWidth;
              c.height = img.naturalHeight;
              const g = c.getContext('2d');
              g.drawImage(img, 0, 0);
              const d = g.getImageData(0, 0, c.width, c.height).data;
              const fondo = d.slice(0, 4).join();
              let trasparenti = 0, fuori = 0;
              for (let y = 0; y < c.height; y++) {
                for (let x = 0; x < c.width; x++) {
                  const i = 4 * (y * c.width + x);
                  if (d[i + 3] < 255) trasparenti++;
                  const r = Math.hypot(x + .5 - c.width / 2, y + .5 - c.height / 2);
                  if (r > .4 * c.width && d.slice(i, i + 4).join() !== fondo) fuori++;
                }
              }
              fatto([c.width, trasparenti, fuori]);
            };
            img.src = indirizzo;"""
        maschera = self.driver.execute_async_script(pixel, icone[("512x512", "maskable")])
        self.assertEqual(maschera, [512, 0, 0])
        apple = self.driver.find_element(
            By.XPATH, "//link[@rel='apple-touch-icon']").get_attribute("href")
        self.assertEqual(self.driver.execute_async_script(pixel, apple)[:2], [180, 0])


class Telefono(Pagina):
    """On a phone's screen: the window's controls arranged for it, upright, on its side and
    with the keyboard up, at a phone's sizes; its menus and messages on the visible part;
    zoomed in. A tablet shows the window scaled up."""

    SCHERMI = [(320, 640), (360, 740), (390, 844), (412, 915), (640, 360), (844, 390)]

    def tearDown(self):
        navigatore.scrivania(self.driver, LARGHEZZA, ALTEZZA)

    def visibile_ora(self):
        return self.js("const v = visualViewport;"
                       "return [v.offsetLeft, v.offsetTop, v.width, v.height, v.scale];")

    def dentro(self, nome, vista):
        r = self.js("return document.getElementById(arguments[0]).getBoundingClientRect()"
                    ".toJSON()", nome)
        x, y, larghezza, altezza = vista[:4]
        self.assertGreaterEqual(r["left"], x - 0.5, nome)
        self.assertGreaterEqual(r["top"], y - 0.5, nome)
        self.assertLessEqual(r["right"], x + larghezza + 0.5, nome)
        self.assertLessEqual(r["bottom"], y + altezza + 0.5, nome)
        return r

    def tocca(self, nome, tenuto=None, menu=None):
        """A finger on the middle of a control, held for that long, or until that menu has
        opened: a busy browser may run the long press's timer late, after a finger lifted
        at a fixed time."""
        r = self.js("return document.getElementById(arguments[0]).getBoundingClientRect()"
                    ".toJSON()", nome)
        punto = {"x": r["left"] + r["width"] / 2, "y": r["top"] + r["height"] / 2}
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchStart", "touchPoints": [punto]})
        if menu:
            self.attendi(lambda: self.visibile(menu))
        else:
            time.sleep(tenuto)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent",
                                    {"type": "touchEnd", "touchPoints": []})

    # What a player sees of each control: whether it is shown, where (CSS pixels of the
    # screen), its text's size as drawn (transforms included), a box's line and inner height,
    # and how far its content reaches past its sides.
    MISURE = """
        const f = document.getElementById('Form1');
        const scala = f.getBoundingClientRect().width / f.offsetWidth;
        const q = f.getBoundingClientRect();
        const misure = {Form1: {rettangolo: [q.left, q.top, q.width, q.height]}};
        for (const e of f.children) {
          const r = e.getBoundingClientRect();
          const s = getComputedStyle(e);
          const m = {visto: e.checkVisibility(), rettangolo: [r.left, r.top, r.width, r.height],
                     carattere: parseFloat(s.fontSize) * scala, famiglia: s.fontFamily,
                     largo: e.scrollWidth - e.clientWidth};
          if (e.tagName === 'TEXTAREA') {
            const p = document.createElement('span');
            p.style.font = s.font;
            p.textContent = 'x';
            document.body.append(p);
            m.riga = p.getBoundingClientRect().height * scala;
            p.remove();
            m.interno = (e.clientHeight - parseFloat(s.paddingTop) - parseFloat(s.paddingBottom))
              * scala;
          }
          if (e.classList.contains('etichetta')) {
            const t = e.firstChild.getBoundingClientRect();
            m.fuori = Math.max(r.left - t.left, t.right - r.right, r.top - t.top,
                               t.bottom - r.bottom);
          }
          misure[e.id] = m;
        }
        return misure;"""

    def misure(self):
        return self.js(self.MISURE)

    def misure_da_telefono(self, larghezza, altezza, tastiera):
        """The figures that a phone's player needs, checked on the screen as it is now."""
        self.assertEqual(self.js("const e = document.scrollingElement;"
                                 "return [innerWidth, e.scrollWidth]"), [larghezza, larghezza])
        m = self.misure()
        def dentro(nome, x, y, w, h):
            l, t, lw, lh = m[nome]["rettangolo"]
            self.assertTrue(x - 0.5 <= l and y - 0.5 <= t and l + lw <= x + w + 0.5
                            and t + lh <= y + h + 0.5, (nome, m[nome]["rettangolo"]))
        dentro("Form1", 0, 0, larghezza, altezza)
        sempre = ["txtArea", "cmdTraduci"] if tastiera else [
            "txtArea", "txtRis", "Shape1", "Image1", "cmdTraduci", "Command3", "Command1",
            "Command2", "Label1", "Lblsito", "Label2"]
        for nome in sempre:
            self.assertTrue(m[nome]["visto"], nome)
        visti = [n for n in CONTROLLI if m[n]["visto"]]
        for nome in visti:
            dentro(nome, 0, 0, larghezza, altezza)
            c = CONTROLLI[nome]
            if c["tipo"] == "box":
                self.assertGreaterEqual(m[nome]["carattere"], 16 - 0.01, nome)
                self.assertTrue(m[nome]["famiglia"].startswith(json.dumps(c["font"]["famiglia"])))
            elif c["tipo"] in ("pulsante", "etichetta"):
                self.assertGreaterEqual(m[nome]["carattere"], 14 - 0.01, nome)
                self.assertLessEqual(m[nome]["largo"], 0, nome)
            if c["tipo"] == "pulsante":
                self.assertGreaterEqual(min(m[nome]["rettangolo"][2:]), 44, nome)
            if c["tipo"] == "etichetta":
                self.assertLessEqual(m[nome]["fuori"], 0.5, nome)
        # The balloon's text inside its outline; no other control on top of another, and
        # room between the buttons.
        if m["Shape1"]["visto"]:
            dentro("txtRis", *m["Shape1"]["rettangolo"])
        solidi = [n for n in visti if CONTROLLI[n]["tipo"] != "forma" and n not in (
            "txtRis", "List1")] + (["Shape1"] if "Shape1" in visti else [])
        for i, a in enumerate(solidi):
            for b in solidi[i + 1:]:
                margine = 4 if {CONTROLLI[a]["tipo"], CONTROLLI[b]["tipo"]} == {"pulsante"} else 0
                la, ta, wa, ha = m[a]["rettangolo"]
                lb, tb, wb, hb = m[b]["rettangolo"]
                sopra = (min(la + wa, lb + wb) - max(la, lb) + margine > 0.5 and
                         min(ta + ha, tb + hb) - max(ta, tb) + margine > 0.5)
                self.assertFalse(sopra, (a, b, m[a]["rettangolo"], m[b]["rettangolo"]))
        return m

    def test_every_phone_screen_arranged_for_it(self):
        for larghezza, altezza in self.SCHERMI:
            with self.subTest(schermo=(larghezza, altezza)):
                navigatore.telefono(self.driver, larghezza, altezza)
                self.nuova_partita()
                self.attendi(lambda: self.js("return document.fonts.status") == "loaded")
                self.assertEqual(self.visibile_ora(), [0, 0, larghezza, altezza, 1])
                self.premi("cmdTraduci")  # the balloon shown
                self.fumetto()
                self.misure_da_telefono(larghezza, altezza, tastiera=False)
                # The help list where the input box was, its rows read whole.
                self.premi("Command3")
                m = self.misure()
                self.assertTrue(m["List1"]["visto"])
                self.assertEqual(m["List1"]["rettangolo"], m["txtArea"]["rettangolo"])
                self.assertGreaterEqual(m["List1"]["carattere"], 14 - 0.01)
                self.assertLessEqual(m["List1"]["largo"], 0)
                self.premi("Command3")
                self.assertFalse(self.visibile("List1"))

    def test_with_the_keyboard_up_the_input_box_and_traduci_stay(self):
        righe = "\n".join(f"riga {i}" for i in range(1, 21))
        for larghezza, altezza in self.SCHERMI:
            with self.subTest(schermo=(larghezza, altezza)):
                navigatore.telefono(self.driver, larghezza, altezza)
                self.nuova_partita()
                self.attendi(lambda: self.js("return document.fonts.status") == "loaded")
                self.js("document.getElementById('txtArea').value = arguments[0]", righe)
                self.el("txtArea").click()
                self.con_ctrl(Keys.END)
                self.tasti("!")
                navigatore.telefono(self.driver, larghezza, altezza, visibile=0.45)
                alta = round(altezza * 0.45)
                self.attendi(lambda: self.visibile_ora()[3] == alta)
                self.attendi(lambda: self.js(
                    "return document.getElementById('Form1').getBoundingClientRect().height")
                    == alta)
                m = self.misure_da_telefono(larghezza, alta, tastiera=True)
                # At least two lines of the box's text, and the caret, at the end, in view.
                self.assertGreaterEqual(m["txtArea"]["interno"], 2 * m["txtArea"]["riga"])
                self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
                self.attendi(lambda: self.js(
                    "const b = document.getElementById('txtArea');"
                    "return b.scrollTop + b.clientHeight >= b.scrollHeight - 1"))
                self.tasti("?")
                self.assertTrue(self.valore("txtArea").endswith("!?"))
                # TRADUCI, tapped above the keyboard, fills the balloon that is on screen.
                self.tocca("cmdTraduci", 0.05)
                self.assertEqual(self.fumetto().split("\n")[-1], "igara 20!? ")
                self.assertTrue(self.misure()["txtRis"]["visto"])
                # The keyboard gone, everything is back.
                navigatore.telefono(self.driver, larghezza, altezza)
                self.attendi(lambda: self.visibile_ora()[3] == altezza)
                self.attendi(lambda: self.misure()["Command2"]["visto"])
                self.misure_da_telefono(larghezza, altezza, tastiera=False)

    def test_a_game_played_on_every_screen(self):
        for larghezza, altezza in self.SCHERMI:
            with self.subTest(schermo=(larghezza, altezza)):
                navigatore.telefono(self.driver, larghezza, altezza)
                self.nuova_partita()
                vista = self.visibile_ora()
                self.tocca("txtArea", 0.05)
                self.tasti("Ciao amico")
                self.tocca("cmdTraduci", 0.05)
                self.assertEqual(self.fumetto(), " iaoCa amicosta ")
                # The balloon's text read back from Zirbolese, from the box's long-press menu:
                # rows for a finger, no shortcut column, all of it on the screen.
                self.js("document.getElementById('txtArea').value = arguments[0];"
                        "document.getElementById('txtRis').value = ''", " iaoCa amicosta ")
                self.tocca("txtArea", menu="menuTxtArea")
                self.dentro("menuTxtArea", vista)
                righe = self.js("""
                    return [...document.querySelectorAll('#menuTxtArea [role=menuitem]')].map(
                      (v) => [v.getBoundingClientRect().height,
                              [...v.children].filter((p) => p.checkVisibility()).length]);""")
                self.assertEqual(len(righe), len([v for v in FINESTRA["menu"]["voci"]
                                                  if not v.get("separatore")]))
                for altezza_riga, parti in righe:
                    self.assertGreaterEqual(altezza_riga, 44)
                    self.assertEqual(parti, 1)
                self.assertGreaterEqual(float(self.stile("menuTxtArea", "fontSize")[:-2]), 14)
                self.tocca("menuTxtArea-azioneDecifra", 0.05)
                self.assertEqual(self.fumetto(), " Ciao amico ")
                # The help and back.
                self.tocca("Command3", 0.05)
                self.assertTrue(self.visibile("List1"))
                self.assertEqual(self.el("Command3").text, FINESTRA["gioca"]["testo"])
                self.tocca("Command3", 0.05)
                self.assertFalse(self.visibile("List1"))
                # AGGIORNA, then the warning at the seventh line: on the screen, closed by a
                # finger on OK.
                self.tocca("Command1", 0.05)
                self.assertEqual((self.valore("txtArea"), self.valore("txtRis")), ("", ""))
                self.tocca("txtArea", 0.05)
                self.tasti(Keys.ENTER * 7)
                self.assertTrue(self.avviso_aperto())
                self.dentro("avviso", self.visibile_ora())
                ok = self.js("return document.getElementById('avviso-ok')"
                             ".getBoundingClientRect().toJSON()")
                self.assertGreaterEqual(min(ok["width"], ok["height"]), 44)
                self.tocca("avviso-ok", 0.05)
                self.assertFalse(self.avviso_aperto())
                self.assertEqual(self.js("return document.activeElement.id"), "txtArea")

    def test_the_guard_counts_key_strokes_not_the_box_s_lines(self):
        # The box wraps at its own width, a line of some thirty characters here; the guard
        # still counts 46 keys to a line.
        navigatore.telefono(self.driver, 320, 640)
        self.nuova_partita()
        self.tocca("txtArea", 0.05)
        self.tasti("a" * 321)
        self.assertGreater(self.js("const b = document.getElementById('txtArea');"
                                   "return b.scrollHeight / parseFloat(getComputedStyle(b)"
                                   ".fontSize)"), 7 * 1.5)
        self.assertFalse(self.avviso_aperto())
        self.tasti("b")
        self.assertTrue(self.avviso_aperto())

    def test_an_open_menu_stays_on_the_screen_when_the_phone_turns(self):
        navigatore.telefono(self.driver, 390, 844)
        self.nuova_partita()
        # The input box's menu, low on the upright screen, then the phone on its side: the
        # menu is moved back onto the screen.
        self.tocca("txtArea", menu="menuTxtArea")
        self.assertGreater(self.js(
            "return document.getElementById('menuTxtArea').getBoundingClientRect().top"), 390)
        navigatore.telefono(self.driver, 844, 390)
        self.attendi(lambda: self.visibile_ora()[2:4] == [844, 390])
        self.assertTrue(self.visibile("menuTxtArea"))
        self.attendi(lambda: self.js(
            "return document.getElementById('menuTxtArea').getBoundingClientRect().bottom")
            <= 390.5)
        self.dentro("menuTxtArea", self.visibile_ora())

    def test_the_link_is_blue_again_after_a_tap(self):
        navigatore.telefono(self.driver, 360, 740)
        self.nuova_partita()
        prima = set(self.driver.window_handles)
        self.tocca("Lblsito", 0.05)
        self.attendi(lambda: len(self.driver.window_handles) > len(prima))
        self.chiudi_il_sito((set(self.driver.window_handles) - prima).pop())
        # Back on the game, the tapped link is as over the bare window.
        self.attendi(lambda: self.stile("Lblsito", "color") == BLU)
        self.assertEqual(self.stile("Lblsito", "fontWeight"), "400")

    def test_a_tablet_shows_the_window_scaled_up(self):
        navigatore.telefono(self.driver, 768, 1024)
        self.nuova_partita()
        self.attendi(lambda: self.js("return document.fonts.status") == "loaded")
        r = self.js("return document.getElementById('Form1').getBoundingClientRect().toJSON()")
        scala = min(768 / LARGHEZZA, 1024 / ALTEZZA)
        self.assertAlmostEqual(r["width"], LARGHEZZA * scala, delta=0.5)
        self.assertAlmostEqual(r["height"], ALTEZZA * scala, delta=0.5)
        self.assertAlmostEqual(r["top"], 1024 - r["bottom"], delta=1)
        # Scaled up as one picture, every text is as large as a phone's.
        m = self.misure()
        self.assertGreaterEqual(m["txtArea"]["carattere"], 16)
        for nome in ("cmdTraduci", "Label1", "Label2", "Lblsito", "List1"):
            self.assertGreaterEqual(m[nome]["carattere"], 14, nome)
        c = CONTROLLI["txtArea"]
        for misura, attesa in zip(self.rettangolo("txtArea"), (c["x"], c["y"], c["larghezza"],
                                                              c["altezza"])):
            self.assertAlmostEqual(misura, attesa * scala, delta=0.5)

    def test_pinch_zoom_enlarges_the_picture(self):
        navigatore.telefono(self.driver, 360, 640)
        self.nuova_partita()
        prima = self.js("return document.getElementById('Form1').getBoundingClientRect().width")
        self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 2})
        try:
            # Zoomed in, the visible part is half as wide, and the picture stays as it was.
            self.attendi(lambda: self.visibile_ora()[4] == 2
                         and abs(self.visibile_ora()[2] - 180) <= 0.5)
            self.assertAlmostEqual(self.js(
                "return document.getElementById('Form1').getBoundingClientRect().width"),
                prima, delta=0.5)
            # The menu opens on the part that is seen.
            self.tocca("txtArea", menu="menuTxtArea")
            self.dentro("menuTxtArea", self.visibile_ora())
        finally:
            self.driver.execute_cdp_cmd("Emulation.setPageScaleFactor", {"pageScaleFactor": 1})

    def test_long_press_opens_the_menus(self):
        navigatore.telefono(self.driver, 360, 640)
        self.nuova_partita()
        # A tap is no long press.
        self.tocca("txtArea", 0.05)
        time.sleep(0.7)
        self.assertFalse(self.visibile("menuTxtArea"))
        self.tocca("txtArea", menu="menuTxtArea")
        # The box keeps the focus, and the phone its keyboard; a tap elsewhere closes it.
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
        self.tocca("Image1", 0.05)
        self.js("document.getElementById('txtArea').value = 'Ciao'")
        self.premi("cmdTraduci")
        self.fumetto()
        self.assertFalse(self.visibile("menuTxtArea"))
        self.tocca("txtRis", menu="menuTxtRis")
        voci = self.js("return [...document.querySelectorAll('#menuTxtRis [role=menuitem]')]"
                       ".map(v => v.firstChild.textContent)")
        condividi = self.js("return 'share' in navigator")
        self.assertEqual(voci, ["Copia", "Copia link"] + (
            ["Condividi", "Condividi link"] if condividi else []))
        # Copia, tapped, takes the whole balloon, as nothing of it is selected.
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.indirizzo.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.tocca("menuTxtRis-edit-copy", 0.05)
        self.attendi(lambda: not self.visibile("menuTxtRis"))
        self.assertEqual(self.driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null))"),
            self.valore("txtRis"))

    def test_condividi_hands_the_balloon_to_the_system(self):
        # A phone's sharing, which headless Chromium on Linux has not: what it is handed.
        finto = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            navigator.share = (dati) => { window.condiviso = dati; return Promise.resolve(); };"""})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        finto)
        navigatore.telefono(self.driver, 360, 640)
        self.nuova_partita()
        self.js("document.getElementById('txtArea').value = 'Ciao amico'")
        self.premi("cmdTraduci")
        self.fumetto()
        self.tocca("txtRis", menu="menuTxtRis")
        self.tocca("menuTxtRis-condividi", 0.05)
        self.attendi(lambda: self.js("return window.condiviso") is not None)
        self.assertEqual(self.js("return window.condiviso"), {"text": self.valore("txtRis")})


class Scorrimento(Pagina):
    """The boxes scroll as the window's do, and show no scroll bar where the window has none;
    scroll bars are drawn here, as a desktop draws them."""

    @classmethod
    def setUpClass(cls):
        cls.server = navigatore.Server(PAGINA)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA, barre=True)

    def posizione(self, nome):
        return self.js("const b = document.getElementById(arguments[0]);"
                       "return [b.scrollTop, b.scrollHeight - b.clientHeight];", nome)

    def rotella(self, nome, passi):
        """The wheel turned over a box, with the pointer moved there first, as a hand does,
        until the box has moved: on a busy machine Chromium once let a lone wheel event pass
        without scrolling at all. A box that the wheel cannot scroll still never moves."""
        r = self.rettangolo(nome)
        origine = self.rettangolo_form1()
        punto = {"x": origine[0] + r[0] + 50, "y": origine[1] + r[1] + 50}
        prima = self.posizione(nome)[0]
        scadenza = time.monotonic() + ATTESA
        while time.monotonic() < scadenza:
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent",
                                        {"type": "mouseMoved", **punto})
            self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                "type": "mouseWheel", **punto, "deltaX": 0, "deltaY": passi})
            try:
                WebDriverWait(self.driver, 2, poll_frequency=0.02).until(
                    lambda _: self.posizione(nome)[0] != prima)
                return
            except TimeoutException:
                pass

    def trenta_righe(self):
        """Thirty lines in the input box, and their translation in the balloon."""
        righe = "\n".join(f"riga numero {i}" for i in range(1, 31))
        self.js("document.getElementById('txtArea').value = arguments[0]", righe)
        self.premi("cmdTraduci")
        self.fumetto()

    def test_thirty_lines_by_wheel_and_keys(self):
        self.trenta_righe()
        for nome in ("txtArea", "txtRis"):
            with self.subTest(nome):
                self.js("document.getElementById(arguments[0]).scrollTop = 0", nome)
                self.assertGreater(self.posizione(nome)[1], 300)
                self.rotella(nome, 120)
                self.attendi(lambda: self.posizione(nome)[0] > 0)
                self.el(nome).click()
                self.con_ctrl(Keys.HOME)
                self.attendi(lambda: self.posizione(nome)[0] == 0)
                self.con_ctrl(Keys.END)
                fondo = self.posizione(nome)[1]
                self.attendi(lambda: self.posizione(nome)[0] == fondo)
                # A page up: the text moves by almost the box's height.
                self.tasti(Keys.PAGE_UP)
                self.attendi(lambda: fondo - 129 < self.posizione(nome)[0] < fondo - 90)
                self.con_ctrl(Keys.HOME)
                self.tasti(Keys.PAGE_DOWN)
                self.attendi(lambda: self.posizione(nome)[0] > 0)
                self.con_ctrl(Keys.HOME)
                self.tasti(Keys.ARROW_DOWN * 12)
                self.attendi(lambda: self.posizione(nome)[0] > 0)

    def test_keys_before_the_next_frame(self):
        # A busy machine draws its next frame only after several keys: Ctrl+Home's scroll to
        # the top must not undo the arrows' that came after it.
        self.trenta_righe()
        for nome in ("txtArea", "txtRis"):
            with self.subTest(nome):
                self.el(nome).click()
                self.con_ctrl(Keys.END)
                fondo = self.posizione(nome)[1]
                self.attendi(lambda: self.posizione(nome)[0] == fondo)
                # The page's frame callbacks held back until the keys have been handled.
                self.js("""
                    const fermati = new Map();
                    const [chiedi, annulla] = [requestAnimationFrame, cancelAnimationFrame];
                    let ultimo = 0; // held ones are numbered below zero, apart from the real ones
                    window.requestAnimationFrame = (f) => {
                      fermati.set(--ultimo, f);
                      return ultimo;
                    };
                    window.cancelAnimationFrame = (i) => (i < 0 ? fermati.delete(i) : annulla(i));
                    window.disegna = () => {
                      window.requestAnimationFrame = chiedi;
                      window.cancelAnimationFrame = annulla;
                      for (const f of fermati.values()) f(performance.now());
                    };""")
                self.con_ctrl(Keys.HOME)
                self.tasti(Keys.ARROW_DOWN * 12)
                self.js("window.disegna()")
                self.attendi(lambda: self.posizione(nome)[0] > 0)

    def test_no_scroll_bars(self):
        self.premi("Command3")
        self.premi("cmdTraduci")
        self.fumetto()
        self.js("document.getElementById('txtArea').value = arguments[0]", "x\n" * 40)
        for nome in ("txtArea", "txtRis", "List1"):
            with self.subTest(nome):
                # Borders aside, the box is all text: no room is taken by a bar.
                larghezza = self.js("const b = document.getElementById(arguments[0]);"
                                    "const s = getComputedStyle(b);"
                                    "return [b.clientWidth, b.offsetWidth"
                                    " - parseFloat(s.borderLeftWidth)"
                                    " - parseFloat(s.borderRightWidth)];", nome)
                self.assertEqual(larghezza[0], larghezza[1])
        # The help rows fill the list, which has nothing to scroll.
        self.assertEqual(self.posizione("List1")[1], 0)


class Caratteri(Pagina):
    """With a minimum font size set in the browser, the help rows and the link are read whole."""

    @classmethod
    def setUpClass(cls):
        cls.server = navigatore.Server(PAGINA)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA, preferenze={
            "webkit.webprefs.minimum_font_size": 16})

    def test_help_rows_and_link_whole(self):
        self.premi("Command3")
        self.assertGreaterEqual(float(self.stile("List1", "fontSize")[:-2]), 16)
        self.assertEqual(self.js("const l = document.getElementById('List1');"
                                 "return l.scrollWidth <= l.clientWidth"), True)
        for nome in ("Lblsito", "Label1", "Label2"):
            with self.subTest(nome):
                fuori = self.js("""
                    const e = document.getElementById(arguments[0]);
                    const a = e.getBoundingClientRect(), t = e.firstChild.getBoundingClientRect();
                    return [t.left - a.left, a.right - t.right, t.top - a.top, a.bottom - t.bottom];
                    """, nome)
                for margine in fuori:
                    self.assertGreaterEqual(margine, -0.5, fuori)


class Sicurezza(Pagina):
    """The page runs only what comes from its own origin."""

    def setUp(self):
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.violazioni = [];
            document.addEventListener('securitypolicyviolation',
                (e) => violazioni.push(e.effectiveDirective));"""})
        super().setUp()

    def test_only_its_own_origin(self):
        self.tasti("Ciao")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), " iaoCa ")
        self.assertEqual(self.js("return violazioni"), [])
        # An inline script, a style attribute and another origin are all refused.
        self.js("""
            const s = document.createElement('script');
            s.textContent = 'window.eseguito = true';
            document.body.append(s);
            fetch('http://127.0.0.2:9/x').catch(() => {});
            const d = document.createElement('div');
            d.setAttribute('style', 'color: red');""")
        self.attendi(lambda: len(self.js("return violazioni")) >= 2)
        self.assertIsNone(self.js("return window.eseguito"))
        self.assertTrue({"script-src-elem", "connect-src"} <= set(self.js("return violazioni")))


def copia_pagina(destinazione, vecchia=True):
    """A copy of the built page to serve, its files dated a month ago, as a host that sends no
    Cache-Control leaves them for the browser to keep."""
    shutil.copytree(PAGINA, destinazione, dirs_exist_ok=True)
    datato(destinazione)


def datato(cartella):
    un_mese_fa = time.time() - 30 * 86400
    for p in Path(cartella).rglob("*"):
        os.utime(p, (un_mese_fa, un_mese_fa))


class SitoProprio(Pagina):
    """A copy of the page on a server of its own, for a browser with a profile of its own."""

    @classmethod
    def setUpClass(cls):
        cls.cartella = tempfile.TemporaryDirectory()
        cls.profilo = tempfile.TemporaryDirectory()
        cls.sito = Path(cls.cartella.name)
        copia_pagina(cls.sito)
        cls.server = navigatore.Server(cls.sito)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA, cls.profilo.name)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.profilo.cleanup()
        cls.cartella.cleanup()

    def setUp(self):
        pass

    def carica(self):
        self.attendi(lambda: self.js("return document.readyState") == "complete")

    def cache(self):
        return self.js("return caches.keys()") or []


class Versioni(SitoProprio):
    def test_a_new_version_shows_within_two_reloads(self):
        self.driver.get(self.server.indirizzo)
        self.attendi(lambda: self.js("return navigator.serviceWorker.controller !== null"))
        self.js("return caches.open('altra-app').then(c => c.put('altra', new Response('x')))")
        # The page's caches are named by its scope.
        ambito = f"zirbolese {self.server.indirizzo} "
        versione_a = [n for n in self.cache() if n.startswith("zirbolese")]
        self.assertEqual(len(versione_a), 1)
        self.assertTrue(versione_a[0].startswith(ambito), versione_a)

        # Version B: another start page, and a worker that names it.
        indice = self.sito / "index.html"
        nuovo_indice = indice.read_text(encoding="utf-8").replace(
            "<body>", "<body data-versione=\"B\">")
        indice.write_text(nuovo_indice, encoding="utf-8")
        impronta = "sha256-" + base64.b64encode(hashlib.sha256(
            nuovo_indice.encode()).digest()).decode()
        lavoratore = self.sito / "sw.js"
        testo = lavoratore.read_text(encoding="utf-8")
        testo = re.sub(r'\["\./", "[^"]*"\]', f'["./", "{impronta}"]', testo)
        testo = testo.replace(versione_a[0].removeprefix(ambito) + "'", "B'")
        lavoratore.write_text(testo, encoding="utf-8")
        datato(self.sito)

        inizio = time.monotonic()
        self.driver.refresh()
        self.carica()
        caricata = time.monotonic()
        versione = lambda: self.js("return document.body.dataset.versione || 'A'")
        if versione() != "B":
            # The first reload finds the new version: it takes over, and the page says so
            # without reloading under the player's typing.
            self.tasti("ciao")
            self.attendi(lambda: self.visibile("novita"))
            avvisata = time.monotonic()
            self.assertEqual(self.valore("txtArea"), "ciao")
            self.assertIn("nuova versione", self.el("novita").text)
            print(f"\nreload 1 loaded in {caricata - inizio:.2f} s, new version's notice "
                  f"after {avvisata - inizio:.2f} s", file=sys.stderr)
            # Its Ricarica brings the new version, and what the box held.
            inizio = time.monotonic()
            self.driver.find_element(By.XPATH, "//*[@id='novita']/button[1]").click()
            self.attendi(lambda: versione() == "B")
            self.carica()
            print(f"reload 2 loaded in {time.monotonic() - inizio:.2f} s", file=sys.stderr)
            self.assertEqual(self.valore("txtArea"), "ciao")
            self.premi("Command1")
            self.el("txtArea").click()
        self.assertEqual(versione(), "B")
        # Exactly one cache of the page's scope is left, and the others' are untouched.
        self.assertEqual(sorted(self.cache()), ["altra-app", ambito + "B"])
        self.tasti("Ciao")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), " iaoCa ")

    def test_the_notice_leaves_the_input_box_free_and_ricarica_keeps_the_message(self):
        self.driver.get(self.server.indirizzo)
        self.attendi(lambda: self.js("return navigator.serviceWorker.controller !== null"))
        # On the narrowest phone, upright and with the keyboard up, and on a desktop.
        for larghezza, altezza, visibile in ((320, 640, 1), (320, 640, 0.45), (844, 390, 0.45),
                                             (LARGHEZZA, ALTEZZA, None)):
            with self.subTest(schermo=(larghezza, altezza, visibile)):
                if visibile is None:
                    navigatore.scrivania(self.driver, larghezza, altezza)
                else:
                    navigatore.telefono(self.driver, larghezza, altezza)
                self.driver.get(self.server.indirizzo)
                self.carica()
                self.attendi(lambda: self.js("return navigator.serviceWorker.controller !== null"))
                self.el("txtArea").click()
                self.premi("Command1")
                self.el("txtArea").click()
                self.tasti("Ciao amico")
                self.premi("cmdTraduci")
                self.assertEqual(self.fumetto(), " iaoCa amicosta ")
                if visibile is not None and visibile < 1:
                    self.el("txtArea").click()
                    navigatore.telefono(self.driver, larghezza, altezza, visibile)
                    self.attendi(lambda: self.js("return visualViewport.height")
                                 == round(altezza * visibile))
                # As a new version taking the page over says it.
                self.js("navigator.serviceWorker.dispatchEvent(new Event('controllerchange'))")
                self.attendi(lambda: self.visibile("novita"))
                # Beside the input box, or, where there is no room for it, out of sight until
                # the keyboard goes.
                libero = """
                    const n = document.getElementById('novita');
                    const a = n.getBoundingClientRect();
                    const b = document.getElementById('txtArea').getBoundingClientRect();
                    if (!n.checkVisibility({visibilityProperty: true})) return 'nascosto';
                    return a.bottom <= b.top || a.top >= b.bottom || a.right <= b.left
                      || a.left >= b.right;"""
                self.attendi(lambda: self.js(libero))
                if self.js(libero) == "nascosto":
                    navigatore.telefono(self.driver, larghezza, altezza)
                    self.attendi(lambda: self.js(libero) is True)
                v = self.js("const v = visualViewport;"
                            "return [v.offsetLeft, v.offsetTop, v.width, v.height];")
                r = self.js("return document.getElementById('novita').getBoundingClientRect()"
                            ".toJSON()")
                self.assertTrue(v[0] - 0.5 <= r["left"] and r["right"] <= v[0] + v[2] + 0.5
                                and v[1] - 0.5 <= r["top"] and r["bottom"] <= v[1] + v[3] + 0.5, r)
                # Each caption on one line, and the text's words not one to a line.
                righe = self.js("""
                    const righe = (e) => {
                      const r = document.createRange();
                      r.selectNodeContents(e);
                      return new Set([...r.getClientRects()].map((q) => Math.round(q.top))).size;
                    };
                    return [...document.querySelectorAll('#novita > *')].map(righe);""")
                self.assertEqual(righe[1:], [1, 1])
                parole = len(self.el("novita").find_element(By.TAG_NAME, "p").text.split())
                self.assertLess(righe[0], parole / 2)
                # Ricarica: the page again, its boxes as they were.
                self.driver.find_element(By.XPATH, "//*[@id='novita']/button[1]").click()
                self.attendi(lambda: self.js("return document.readyState") == "complete"
                             and not self.visibile("novita"))
                self.attendi(lambda: self.valore("txtRis") == " iaoCa amicosta ")
                self.assertEqual(self.valore("txtArea"), "Ciao amico")
                self.assertTrue(self.visibile("Shape1"))
                # AGGIORNA, and then FINE, forget them.
                if visibile is not None:
                    navigatore.telefono(self.driver, larghezza, altezza)
                    self.attendi(lambda: self.visibile("Command1"))
                self.premi("Command1")
                self.driver.refresh()
                self.carica()
                self.assertEqual((self.valore("txtArea"), self.valore("txtRis")), ("", ""))
                self.el("txtArea").click()
                self.tasti("casa")
                self.driver.refresh()
                self.carica()
                self.assertEqual(self.valore("txtArea"), "casa")
                self.premi("Command2")
                self.driver.refresh()
                self.carica()
                self.assertEqual(self.valore("txtArea"), "")
        navigatore.scrivania(self.driver, LARGHEZZA, ALTEZZA)

    def test_two_copies_on_one_site_keep_their_own_caches(self):
        copie = {nome: self.sito / "giochi" / nome for nome in ("stabile", "prova")}
        for cartella in copie.values():
            copia_pagina(cartella)
        indirizzi = {nome: f"{self.server.indirizzo}giochi/{nome}/" for nome in copie}
        for nome in ("stabile", "prova"):
            self.driver.get(indirizzi[nome])
            # The page's own worker, not the one of the copy at the top of the site.
            self.attendi(lambda: self.js("const c = navigator.serviceWorker.controller;"
                                         "return c && c.scriptURL") == indirizzi[nome] + "sw.js")
        nomi = [n for n in self.cache() if n.startswith("zirbolese")]
        for indirizzo in indirizzi.values():
            self.assertEqual(len([n for n in nomi if n.startswith(f"zirbolese {indirizzo} ")]), 1)
        # The stable copy offline, after the trial one was visited: it still translates.
        shutil.rmtree(copie["stabile"])
        try:
            self.driver.get(indirizzi["stabile"])
            self.carica()
            self.js("document.getElementById('txtArea').value = 'Ciao'")
            self.premi("cmdTraduci")
            self.assertEqual(self.fumetto(), " iaoCa ")
        finally:
            shutil.rmtree(copie["prova"], ignore_errors=True)


class Guasto(SitoProprio):
    def test_a_broken_module_says_so_and_a_good_one_works_at_once(self):
        motore = next(self.sito.glob("*/zirbolese.wasm"))
        buono = motore.read_bytes()
        motore.write_bytes(buono[:len(buono) // 2])
        datato(self.sito)
        self.driver.get(self.server.indirizzo)
        self.carica()
        self.attendi(lambda: self.js("return document.getElementById('errore').open"))
        self.assertEqual(self.el("errore-testo").text,
                         "Impossibile avviare il gioco: ricarica la pagina")
        self.assertEqual([b.text for b in self.el("errore").find_elements(By.TAG_NAME, "button")],
                         ["Ricarica", "OK"])
        self.tasti(Keys.ENTER)
        # TRADUCI and Ctrl+D open no empty balloon: they say it again. Each close gives the
        # input box the focus at once, so that the next keys are the box's.
        for azione in (lambda: self.premi("cmdTraduci"), lambda: self.con_ctrl("d")):
            self.assertFalse(self.js("return document.getElementById('errore').open"))
            self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
            azione()
            self.attendi(lambda: self.js("return document.getElementById('errore').open"))
            self.assertFalse(self.visibile("Shape1"))
            self.tasti(Keys.ESCAPE)
        self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
        # Nothing of the broken version was kept.
        self.assertEqual([n for n in self.cache() if n.startswith("zirbolese-")], [])

        motore.write_bytes(buono)
        datato(self.sito)
        # The box's Ricarica starts the game again, now that the module is whole.
        self.premi("cmdTraduci")
        self.attendi(lambda: self.js("return document.getElementById('errore').open"))
        self.js("window.vecchia = true")
        self.premi("errore-ricarica")
        self.attendi(lambda: self.js("return document.readyState") == "complete"
                     and self.js("return window.vecchia") is None)
        self.tasti("Ciao")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), " iaoCa ")
        self.assertFalse(self.js("return document.getElementById('errore').open"))

    def test_the_worker_refuses_a_version_with_a_file_that_fails_its_digest(self):
        self.driver.get(self.server.indirizzo)
        self.carica()
        prima = sorted(n for n in self.cache() if n.startswith("zirbolese "))
        # A new version whose icon is one byte off what the build wrote: same size, other bytes.
        icona = self.sito / "icon-512.png"
        buona = icona.read_bytes()
        guasta = bytearray(buona)
        guasta[len(guasta) // 2] ^= 0xFF
        icona.write_bytes(bytes(guasta))
        lavoratore = self.sito / "sw.js"
        testo = lavoratore.read_text(encoding="utf-8")
        lavoratore.write_text(re.sub(r"PREFISSO \+ '[0-9a-f]+'", "PREFISSO + 'C'", testo),
                              encoding="utf-8")
        try:
            stato = self.driver.execute_async_script("""
                const fatto = arguments[arguments.length - 1];
                navigator.serviceWorker.getRegistration().then(async (r) => {
                  await r.update().catch(() => {});
                  const w = r.installing;
                  if (!w) return fatto(r.waiting ? 'waiting' : 'none');
                  const fine = () => ['redundant', 'installed', 'activated'].includes(w.state);
                  if (fine()) return fatto(w.state);
                  w.addEventListener('statechange', () => fine() && fatto(w.state));
                });""")
            self.assertEqual(stato, "redundant")
            self.assertEqual(sorted(n for n in self.cache() if n.startswith("zirbolese ")), prima)
        finally:
            icona.write_bytes(buona)
            lavoratore.write_text(testo, encoding="utf-8")
            datato(self.sito)


# The sentences of the decoding tests (the module's under Node too): name, Zirbolese, Italian.
DECIFRAZIONI = json.loads((Path(__file__).resolve().parent / "decifrazioni.json").read_text(
    encoding="utf-8"))
# A lone surrogate travels in a link as U+FFFD, as UTF-8 carries it.
SOLITARIO = re.compile("[\ud800-\udbff](?![\udc00-\udfff])|(?<![\ud800-\udbff])[\udc00-\udfff]")
ILLEGGIBILE = "Il messaggio del link non si può leggere"
LUNGHEZZA_LINK = 2000


def codificato(testo):
    """The text percent-encoded as encodeURIComponent does."""
    return urllib.parse.quote(testo, safe="!*'()")


def nel_link(testo):
    """A text as it comes out of a link into a page's box: lone surrogates as U+FFFD, line
    breaks as the box keeps them."""
    return SOLITARIO.sub("\ufffd", testo).replace("\r\n", "\n")


class PerLink(Pagina):
    """What the tests of links share."""

    def setUp(self):
        # What a link could make the page do: an alert, a script or a style of its own.
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.violazioni = [];
            window.alert = (t) => violazioni.push('alert ' + t);
            document.addEventListener('securitypolicyviolation',
                (e) => violazioni.push(e.effectiveDirective));"""})
        super().setUp()
        self.permetti_appunti(self.driver)

    def permetti_appunti(self, driver):
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.indirizzo.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def apri_link(self, driver, link):
        """A link opened as a first visit, from another page: nothing kept of this tab's last
        visit (the page keeps its boxes across a reload, in the tab)."""
        dimentica_ricordo(driver, self.server)
        driver.get("about:blank")
        driver.get(link)
        WebDriverWait(driver, ATTESA).until(
            lambda d: d.execute_script("return document.readyState") == "complete")

    def scrivi(self, driver, testo):
        # As JSON: chromedriver carries no lone surrogate.
        driver.execute_script("const t = document.getElementById('txtArea');"
                              "t.value = JSON.parse(arguments[0]); t.focus();", json.dumps(testo))

    def copia_link(self, driver):
        """The balloon's "Copia link", chosen from its menu as a mouse does; what it put on
        the clipboard, and the line that it showed."""
        driver.execute_script("navigator.clipboard.writeText('')")
        ActionChains(driver).context_click(driver.find_element(By.ID, "txtRis")).perform()
        driver.find_element(By.ID, "menuTxtRis-copia-link").click()
        WebDriverWait(driver, ATTESA).until(lambda d: d.execute_script(
            "return !document.getElementById('conferma').hidden"))
        return (driver.execute_async_script(
            "navigator.clipboard.readText().then(arguments[0], () => arguments[0](null))"),
            driver.execute_script("return document.getElementById('conferma').textContent"))

    def fumetto_di(self, driver):
        WebDriverWait(driver, ATTESA, poll_frequency=0.02).until(lambda d: d.execute_script(
            "return document.getElementById('txtRis').value !== ''"))
        return json.loads(driver.execute_script(
            "return JSON.stringify([document.getElementById('txtArea').value,"
            " document.getElementById('txtRis').value])"))

    def prefisso(self):
        return self.server.indirizzo + "#messaggio="

    def decifra_di_nuovo(self):
        """What Ctrl+D makes of the input box as it is now."""
        self.js("document.getElementById('txtRis').value = '';"
                "document.getElementById('txtArea').focus()")
        self.con_ctrl("d")
        return self.fumetto()


class Collegamento(PerLink):
    """A message passed on as a link, "#messaggio=" and the text percent-encoded: made from the
    balloon's menu, and opened by another page as Ctrl+D opens it."""

    def test_hostile_links_give_plain_text_or_one_line(self):
        vuoto = self.js("return document.querySelectorAll('*').length")
        casi = [
            # name, fragment, what the input box then holds (ILLEGGIBILE: the line instead;
            # None: nothing happens)
            ("other keys beside it", "#da=Anna&messaggio=iaoca%20ondoma&x", "iaoca ondoma"),
            ("HTML and script", "#messaggio=" + "%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E"
             "%3Cscript%3Ealert(2)%3C%2Fscript%3E%3Cb%3Eiaoca%3C%2Fb%3E",
             "<img src=x onerror=alert(1)><script>alert(2)</script><b>iaoca</b>"),
            ("a javascript: address as the text", "#messaggio=javascript%3Aalert(3)",
             "javascript:alert(3)"),
            ("NUL and control characters", "#messaggio=a%00b%01c%1B%5B2J%7F", "a\0b\x01c\x1b[2J\x7f"),
            ("CR LF as the box's line break", "#messaggio=uno%0D%0Adue", "uno\ndue"),
            ("seven lines: no key pressed, no warning", "#messaggio=" + "%0A" * 7 + "x",
             "\n" * 7 + "x"),
            ("a plus is a plus", "#messaggio=a+b", "a+b"),
            ("a percent sign alone", "#messaggio=100%", ILLEGGIBILE),
            ("a percent sign and no hexadecimal", "#messaggio=%ZZ", ILLEGGIBILE),
            ("a sequence cut short", "#messaggio=%E0%A4%A", ILLEGGIBILE),
            ("bytes that are no UTF-8", "#messaggio=%FF%FE", ILLEGGIBILE),
            ("an overlong form", "#messaggio=%C0%AF", ILLEGGIBILE),
            ("a lone surrogate", "#messaggio=%ED%A0%80", ILLEGGIBILE),
            ("messaggio given twice", "#messaggio=iaoca&messaggio=iaoca", ILLEGGIBILE),
            ("a fragment longer than any link", "#messaggio=" + "a" * 20000, ILLEGGIBILE),
            ("an empty message", "#messaggio=", None),
            ("the key alone", "#messaggio", None),
        ]
        for nome, frammento, atteso in casi:
            with self.subTest(nome):
                self.apri_link(self.driver, self.server.indirizzo + frammento)
                if atteso is ILLEGGIBILE:
                    self.attendi(lambda: self.js("return document.getElementById('illeggibile').open"))
                    self.assertEqual(self.el("illeggibile-testo").text, ILLEGGIBILE)
                    self.assertEqual(self.el("illeggibile-titolo").text, FINESTRA["avviso"]["titolo"])
                    self.tasti(Keys.ENTER)
                    self.assertEqual(self.js("return document.activeElement.id"), "txtArea")
                    self.assertEqual(self.valore("txtArea"), "")
                elif atteso is None:
                    self.premi("cmdTraduci")
                    self.assertEqual(self.fumetto(), "  ")
                else:
                    fumetto = self.fumetto()
                    self.assertEqual(self.valore("txtArea"), atteso)
                    self.assertEqual(fumetto, self.decifra_di_nuovo())
                self.assertFalse(self.avviso_aperto())
                # The fragment is gone, the page still works, and nothing of the link became
                # markup.
                self.assertEqual(self.driver.current_url, self.server.indirizzo)
                self.assertEqual(self.js("return document.querySelectorAll('*').length"), vuoto)
                self.assertEqual(self.js("return violazioni"), [])
                self.js("document.getElementById('txtArea').value = 'Ciao'")
                self.premi("cmdTraduci")
                self.attendi(lambda: self.valore("txtRis") == " iaoCa ")

    def test_a_fragment_of_10_mb_in_an_open_tab(self):
        # No browser opens an address that long: a page can still set its own fragment.
        self.tasti("ciao")
        self.js("location.hash = 'messaggio=' + 'a'.repeat(10 * 1024 * 1024)")
        self.attendi(lambda: self.js("return document.getElementById('illeggibile').open"))
        self.tasti(Keys.ESCAPE)
        self.assertEqual(self.valore("txtArea"), "ciao")
        self.assertEqual(self.js("return location.hash"), "")

    def test_another_fragment_is_left_alone(self):
        self.apri_link(self.driver, self.server.indirizzo + "#altro=1")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), "  ")
        self.assertEqual(self.driver.current_url, self.server.indirizzo + "#altro=1")

    def test_every_decoding_sentence_through_a_link_and_back(self):
        profilo = tempfile.TemporaryDirectory()
        self.addCleanup(profilo.cleanup)
        amico = navigatore.apri(LARGHEZZA, ALTEZZA, profilo.name)
        self.addCleanup(amico.quit)
        self.apri_link(amico, self.server.indirizzo)
        self.permetti_appunti(amico)
        for nome, zirbolese, italiano in DECIFRAZIONI:
            with self.subTest(nome):
                # Decoded here, passed on as the Zirbolese that was decoded.
                self.apri_link(self.driver, self.server.indirizzo)
                self.scrivi(self.driver, zirbolese)
                self.con_ctrl("d")
                self.assertEqual(self.fumetto_di(self.driver)[1], italiano.replace("\r\n", "\n"))
                link, riga = self.copia_link(self.driver)
                self.assertEqual(riga, "Link copiato")
                self.assertEqual(link, self.prefisso() + codificato(nel_link(zirbolese)))
                self.apri_link(amico, link)
                self.assertEqual(self.fumetto_di(amico), [nel_link(zirbolese), nel_link(italiano)])
                self.assertEqual(amico.current_url, self.server.indirizzo)
                # And back: the friend's balloon passes the same message on.
                ritorno, _ = self.copia_link(amico)
                self.assertEqual(ritorno, link)
                self.apri_link(self.driver, ritorno)
                self.assertEqual(self.fumetto_di(self.driver),
                                 [nel_link(zirbolese), nel_link(italiano)])
                # Translated here: the translation travels, and comes back to the Italian.
                self.apri_link(self.driver, self.server.indirizzo)
                self.scrivi(self.driver, italiano)
                self.premi("cmdTraduci")
                tradotto = self.fumetto_di(self.driver)[1]
                link, _ = self.copia_link(self.driver)
                self.apri_link(amico, link)
                self.assertEqual(self.fumetto_di(amico),
                                 [nel_link(tradotto), " " + nel_link(italiano) + " "])

    def test_a_message_too_long_for_a_link_goes_as_text(self):
        spazio = LUNGHEZZA_LINK - len(self.prefisso())
        # "è" takes six characters of link, %C3%A8.
        for messaggio, link in (("a" * spazio, True), ("a" * (spazio + 1), False),
                                ("è" * (spazio // 6), True), ("è" * (spazio // 6 + 1), False)):
            with self.subTest(lunghezza=len(messaggio), link=link):
                self.apri_link(self.driver, self.server.indirizzo)
                self.scrivi(self.driver, messaggio)
                self.con_ctrl("d")
                self.fumetto()
                copiato, riga = self.copia_link(self.driver)
                if link:
                    self.assertEqual(riga, "Link copiato")
                    self.assertLessEqual(len(copiato), LUNGHEZZA_LINK)
                    self.assertEqual(copiato, self.prefisso() + codificato(messaggio))
                else:
                    self.assertEqual(riga, "Messaggio troppo lungo per un link: copiato come testo")
                    self.assertEqual(copiato, messaggio)
                # The line goes by itself.
                self.attendi(lambda: not self.visibile("conferma"), 10)

    def test_condividi_link_hands_the_link_or_the_text_to_the_system(self):
        finto = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            navigator.share = (dati) => { window.condiviso = dati; return Promise.resolve(); };"""})
        self.addCleanup(self.driver.execute_cdp_cmd, "Page.removeScriptToEvaluateOnNewDocument",
                        finto)
        spazio = LUNGHEZZA_LINK - len(self.prefisso())
        for messaggio, atteso in (("iaoca", {"url": self.prefisso() + "iaoca"}),
                                  ("a" * (spazio + 1), {"text": "a" * (spazio + 1)})):
            with self.subTest(lunghezza=len(messaggio)):
                self.apri_link(self.driver, self.server.indirizzo)
                self.scrivi(self.driver, messaggio)
                self.con_ctrl("d")
                self.fumetto()
                voci = self.js("return [...document.querySelectorAll('#menuTxtRis [role=menuitem]')]"
                               ".map(v => v.firstChild.textContent)")
                self.assertEqual(voci, ["Copia", "Copia link", "Condividi", "Condividi link"])
                ActionChains(self.driver).context_click(self.el("txtRis")).perform()
                self.el("menuTxtRis-condividi-link").click()
                self.attendi(lambda: self.js("return window.condiviso") is not None)
                self.assertEqual(self.js("return window.condiviso"), atteso)
                if "text" in atteso:
                    self.assertEqual(self.el("conferma").text,
                                     "Messaggio troppo lungo per un link: condiviso come testo")

    def test_the_fragment_leaves_the_address_and_the_history(self):
        # A tab of its own, whose history is short enough to count.
        self.driver.switch_to.new_window("tab")
        self.addCleanup(lambda: (self.driver.close(), self.driver.switch_to.window(
            self.driver.window_handles[0])))
        self.driver.get("about:blank")
        voci = self.js("return history.length")
        self.driver.get(self.prefisso() + "iaoca")
        self.assertEqual(self.fumetto_di(self.driver), ["iaoca", "ciao"])
        self.assertEqual(self.driver.current_url, self.server.indirizzo)
        self.assertEqual(self.js("return history.length"), voci + 1)
        # Once the boxes are cleared, a reload does not bring it back: the page keeps the boxes
        # across a reload, never the link.
        self.premi("Command1")
        self.driver.refresh()
        self.attendi(lambda: self.js("return document.readyState") == "complete")
        self.premi("cmdTraduci")
        self.assertEqual(self.fumetto(), "  ")
        self.assertEqual(self.valore("txtArea"), "")
        # A tab already open: the fragment changes, the message replaces what was typed, as
        # a paste does, one step to undo.
        self.el("txtArea").click()
        self.tasti("ciao")
        self.js("location.hash = 'messaggio=omaRa'")
        self.attendi(lambda: self.valore("txtRis") == "Roma")
        self.assertEqual(self.valore("txtArea"), "omaRa")
        self.assertEqual(self.driver.current_url, self.server.indirizzo)
        self.con_ctrl("z")
        self.assertEqual(self.valore("txtArea"), "ciao")
        # Back steps through no messages.
        self.js("history.back()")
        self.attendi(lambda: self.js("return document.readyState") == "complete")
        time.sleep(0.3)
        self.assertEqual(self.valore("txtArea"), "ciao")
        self.assertEqual(self.valore("txtRis"), "Roma")
        self.assertFalse(self.js("return document.getElementById('illeggibile').open"))


class CollegamentoOffline(ConProfilo, PerLink):
    """A link opened with the network off, by a browser that visited the game once."""

    def setUp(self):
        pass

    def test_opens_offline(self):
        self.apri_link(self.driver, self.server.indirizzo)
        self.attendi(lambda: self.js("return navigator.serviceWorker.controller !== null"))
        self.server.ferma()
        self.apri_link(self.driver, self.prefisso() + "ennista%0Aiaoca%20ondoma")
        self.assertEqual(self.fumetto_di(self.driver), ["ennista\niaoca ondoma", "tennis\nciao mondo"])
        self.assertEqual(self.driver.current_url, self.server.indirizzo)
        self.assertEqual(self.driver.title, FINESTRA["titolo"])


class CollegamentoFinestra(PerLink):
    """The links that the window's "Copia link" makes (ZIRBOLESE_LINK_FINESTRA, a program that
    copies them from a real window) open the same message in the page."""

    def test_every_decoding_sentence_from_the_window(self):
        uscita = subprocess.run(
            [os.environ["ZIRBOLESE_LINK_FINESTRA"], str(Path(__file__).resolve().parent /
                                                        "decifrazioni.json")],
            env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}, capture_output=True, check=True,
            text=True, timeout=ATTESA * 4)
        finestra = json.loads(uscita.stdout)
        indirizzo = finestra["indirizzo"]
        self.assertEqual(len(finestra["decifrati"]), len(DECIFRAZIONI))
        for (nome, zirbolese, italiano), decifrato, tradotto in zip(
                DECIFRAZIONI, finestra["decifrati"], finestra["tradotti"]):
            with self.subTest(nome):
                # The window's link is the one that the page makes, for the page's address.
                self.assertEqual(decifrato, indirizzo + "#messaggio=" +
                                 codificato(nel_link(zirbolese)))
                self.apri_link(self.driver, self.server.indirizzo + decifrato[len(indirizzo):])
                self.assertEqual(self.fumetto_di(self.driver),
                                 [nel_link(zirbolese), nel_link(italiano)])
                self.assertEqual(self.driver.current_url, self.server.indirizzo)
                # A translation from the window comes back to the Italian.
                self.assertTrue(tradotto.startswith(indirizzo + "#messaggio="), tradotto)
                self.apri_link(self.driver, self.server.indirizzo + tradotto[len(indirizzo):])
                self.assertEqual(self.fumetto_di(self.driver)[1], " " + nel_link(italiano) + " ")


def fontconfig_ostile(cartella):
    """A fontconfig that reads the system's own and then makes every family asked for a serif
    face: a page that asked fontconfig for its faces would change under it."""
    sistema = os.environ.get("FONTCONFIG_FILE", "/etc/fonts/fonts.conf")
    conf = Path(cartella) / "ostile.conf"
    conf.write_text(f"""<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="no">{html.escape(sistema)}</include>
  <match target="pattern">
    <edit name="family" mode="assign_replace" binding="strong"><string>DejaVu Serif</string></edit>
  </match>
</fontconfig>
""", encoding="utf-8")
    return conf


class Facce(Pagina):
    """The page draws with the window's faces, whatever the machine's fontconfig makes of a
    family name."""

    def test_the_boxes_face_is_the_window_s_and_fixed_pitch(self):
        self.tasti("iiiiiiii", Keys.ENTER, "MMMMMMMM")
        self.premi("cmdTraduci")
        self.fumetto()
        larghezze = self.js("""
            const m = document.createElement('span');
            const s = getComputedStyle(document.getElementById('txtArea'));
            m.style.fontFamily = s.fontFamily;
            m.style.fontSize = s.fontSize;
            m.style.whiteSpace = 'pre';
            document.body.append(m);
            return arguments[0].map((t) => {
              m.textContent = t;
              return m.getBoundingClientRect().width;
            });""", ["iiiiiiii", "MMMMMMMM", "........", "WWWWWWWW"])
        self.assertGreater(larghezze[0], 50)
        for l in larghezze[1:]:
            self.assertAlmostEqual(l, larghezze[0], places=3)
        # What each box's style draws with is the shipped face, by the window's name for it.
        self.driver.execute_cdp_cmd("DOM.enable", {})
        self.driver.execute_cdp_cmd("CSS.enable", {})
        for nome in ("txtArea", "txtRis"):
            with self.subTest(nome):
                self.js("""
                    const m = document.createElement('div');
                    m.id = 'misura-' + arguments[0];
                    const s = getComputedStyle(document.getElementById(arguments[0]));
                    m.style.fontFamily = s.fontFamily;
                    m.textContent = 'iiii MMMM (0123) àèìòù';
                    document.body.append(m);""", nome)
                # The fonts of a node are known once it has been laid out with its text,
                # which a busy browser may not have done yet: asked again until then.
                def facce_del_nodo():
                    cdp = self.driver.execute_cdp_cmd
                    radice = cdp("DOM.getDocument", {})["root"]["nodeId"]
                    nodo = cdp("DOM.querySelector", {
                        "nodeId": radice, "selector": f"#misura-{nome}"})["nodeId"]
                    return cdp("CSS.getPlatformFontsForNode", {"nodeId": nodo})["fonts"]
                facce = self.attendi(facce_del_nodo)
                self.assertEqual([(f["familyName"], f["isCustomFont"]) for f in facce],
                                 [(CONTROLLI[nome]["font"]["famiglia"], True)])

    def scatto(self, driver):
        driver.get(self.server.indirizzo)
        WebDriverWait(driver, ATTESA).until(lambda d: d.execute_script(
            "return document.fonts.status") == "loaded")
        driver.execute_script("""
            document.getElementById('txtArea').value = arguments[0];
            document.getElementById('cmdTraduci').click();""",
            "Ciao, amico mio! Àè ìòù 0123\nLe parentesi (e i numeri)")
        WebDriverWait(driver, ATTESA).until(lambda d: d.execute_script(
            "return document.getElementById('txtRis').value") != "")
        driver.execute_script("document.getElementById('Lblsito').style.fontWeight = '700';"
                              "document.activeElement.blur()")
        # The bold face in use and drawn: no time to guess on a busy machine.
        driver.execute_async_script("""
            const fatto = arguments[arguments.length - 1];
            document.fonts.ready.then(
                () => requestAnimationFrame(() => requestAnimationFrame(() => fatto())));""")
        return driver.get_screenshot_as_png()

    def test_the_same_under_a_hostile_fontconfig(self):
        normale = self.scatto(self.driver)
        with tempfile.TemporaryDirectory() as cartella:
            prima = os.environ.get("FONTCONFIG_FILE")
            os.environ["FONTCONFIG_FILE"] = str(fontconfig_ostile(cartella))
            try:
                ostile = navigatore.apri(LARGHEZZA, ALTEZZA)
            finally:
                if prima is None:
                    del os.environ["FONTCONFIG_FILE"]
                else:
                    os.environ["FONTCONFIG_FILE"] = prima
            try:
                # The configuration is hostile indeed: a face asked for by name is the serif.
                ostile.get(self.server.indirizzo)
                self.assertEqual(ostile.execute_script("""
                    const m = document.createElement('span');
                    m.style.font = '40px monospace';
                    m.textContent = 'iiii';
                    document.body.append(m);
                    const serif = m.getBoundingClientRect().width;
                    m.style.font = '40px serif';
                    return serif === m.getBoundingClientRect().width;"""), True)
                sotto = self.scatto(ostile)
            finally:
                ostile.quit()
        # Not one pixel of the page differs.
        self.assertEqual(hashlib.sha256(sotto).hexdigest(), hashlib.sha256(normale).hexdigest())


if __name__ == "__main__":
    gruppi = sys.argv[1:] or ["Disposizione", "Avvio", "Comandi", "Guardia", "Sito", "Decifra", "Menu",
                              "Offline", "Telefono", "Scorrimento", "Caratteri", "Sicurezza",
                              "Versioni", "Guasto", "Facce", "Collegamento",
                              "CollegamentoOffline"]
    suite = unittest.TestSuite(
        unittest.defaultTestLoader.loadTestsFromTestCase(globals()[g]) for g in gruppi)
    esito = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if esito.wasSuccessful() else 1)
