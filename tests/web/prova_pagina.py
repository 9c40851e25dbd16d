#!/usr/bin/env python3
"""The web page in real headless Chromium: layout, commands, the length guard, the site link,
decoding, the input box's menu and the offline cache.

    prova_pagina.py [GROUP...]     with ZIRBOLESE_WEB naming the built page's folder and
                                   ZIRBOLESE_DISPOSIZIONE the window's description it was made of
"""

import json
import os
import sys
import tempfile
import time
import unittest
from pathlib import Path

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


def rgb(esadecimale):
    r, g, b = (int(esadecimale[i:i + 2], 16) for i in (1, 3, 5))
    return f"rgb({r}, {g}, {b})"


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
        self.driver.get(self.server.indirizzo)
        self.attendi(lambda: self.js("return document.fonts.status") == "loaded")

    def js(self, codice, *argomenti):
        return self.driver.execute_script(codice, *argomenti)

    def el(self, nome):
        return self.driver.find_element(By.ID, nome)

    def attendi(self, condizione, secondi=5):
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

    def test_fine_leaves_nothing_that_reacts(self):
        self.tasti("casa")
        self.premi("Command2")
        self.assertEqual(self.js("return document.body.children.length"), 0)
        self.assertEqual(self.js("return document.body.textContent"), "")
        self.tasti("abc", Keys.ENTER)
        self.assertEqual(self.js("return document.body.children.length"), 0)
        self.driver.refresh()
        self.assertEqual(self.valore("txtArea"), "")
        self.assertTrue(self.visibile("cmdTraduci"))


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
                self.driver.refresh()
                self.manda(prima + ultimo[:-1])
                self.assertFalse(self.avviso_aperto())
                self.manda(ultimo[-1:])
                self.chiudi("OK")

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

    def test_click_opens_the_address_in_a_new_tab(self):
        prima = set(self.driver.window_handles)
        ActionChains(self.driver).double_click(self.el("Lblsito")).perform()
        self.attendi(lambda: len(self.driver.window_handles) > len(prima))
        time.sleep(0.2)  # room for a second tab, which must not come
        nuove = set(self.driver.window_handles) - prima
        self.assertEqual(len(nuove), 1)
        nuova = nuove.pop()
        originale = self.driver.current_window_handle
        self.driver.switch_to.window(nuova)
        try:
            # The resolver rules keep the site itself unreachable: only the address is read.
            self.attendi(lambda: self.driver.current_url != "about:blank")
            self.assertEqual(self.driver.current_url, FINESTRA["indirizzoSito"])
        finally:
            self.driver.close()
            self.driver.switch_to.window(originale)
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


class Offline(Pagina):
    @classmethod
    def setUpClass(cls):
        cls.profilo = tempfile.TemporaryDirectory()
        cls.server = navigatore.Server(PAGINA)
        cls.driver = navigatore.apri(LARGHEZZA, ALTEZZA, cls.profilo.name)

    @classmethod
    def tearDownClass(cls):
        super().tearDownClass()
        cls.profilo.cleanup()

    def test_works_offline_after_one_visit(self):
        self.attendi(lambda: self.js("return navigator.serviceWorker.controller !== null"), 10)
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


if __name__ == "__main__":
    gruppi = sys.argv[1:] or ["Disposizione", "Comandi", "Guardia", "Sito", "Decifra", "Menu",
                              "Offline"]
    suite = unittest.TestSuite(
        unittest.defaultTestLoader.loadTestsFromTestCase(globals()[g]) for g in gruppi)
    esito = unittest.TextTestRunner(verbosity=2).run(suite)
    sys.exit(0 if esito.wasSuccessful() else 1)
