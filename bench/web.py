"""The web page's TRADUCI in headless Chromium; see bench/web.sh.

web_traduci_vs_mostra: for 1 Mi characters of prose, against showing the same result in the
balloon without the engine.
web_traduci_32765_vs_textarea: for 32,765 characters, from a page as a player leaves it before
the click (the text in the box, the balloon empty and hidden), against assigning the same
result to a plain textarea of the balloon box's size and face.
"""

import statistics
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
import navigatore  # noqa: E402

COPPIE = 11  # odd, so that the median is one of them
LUNGHEZZA = 1 << 20
LUNGHEZZA_BOX = 32765

# From the click to the frame after the result is in the balloon: the engine's answer, the
# box's text set and laid out, and the frame drawn.
TRADUCI = """
const fatto = arguments[arguments.length - 1];
const txtRis = document.getElementById('txtRis');
txtRis.addEventListener('zirbolese-fumetto', () => {
  requestAnimationFrame(() => setTimeout(() => fatto(performance.now() - inizio), 0));
}, {once: true});
const inizio = performance.now();
document.getElementById('cmdTraduci').click();
"""

# The same result text put in the balloon, laid out and drawn: what TRADUCI costs beside the
# engine's work.
MOSTRA = """
const fatto = arguments[arguments.length - 1];
const txtRis = document.getElementById('txtRis');
txtRis.value = '';
const inizio = performance.now();
txtRis.value = window.risultatoBench;
txtRis.scrollTop;
requestAnimationFrame(() => setTimeout(() => fatto(performance.now() - inizio), 0));
"""


# The balloon empty and hidden, as AGGIORNA leaves it, and laid out; then TRADUCI.
TRADUCI_DA_VUOTO = """
const fatto = arguments[arguments.length - 1];
const txtRis = document.getElementById('txtRis');
txtRis.value = '';
for (const id of ['Shape1', 'Line1']) document.getElementById(id).setAttribute('hidden', '');
document.body.offsetHeight;
requestAnimationFrame(() => setTimeout(() => {
  txtRis.addEventListener('zirbolese-fumetto', () => {
    requestAnimationFrame(() => setTimeout(() => fatto(performance.now() - inizio), 0));
  }, {once: true});
  const inizio = performance.now();
  document.getElementById('cmdTraduci').click();
}, 0));
"""

# A plain textarea over the balloon's box, of its size and face, empty and laid out; then the
# result assigned to it and the frame after waited for, as TRADUCI_DA_VUOTO waits; then the
# textarea taken away.
TEXTAREA = """
const fatto = arguments[arguments.length - 1];
const txtRis = document.getElementById('txtRis');
const stile = getComputedStyle(txtRis);
const r = txtRis.getBoundingClientRect();
const box = document.createElement('textarea');
for (const p of ['font', 'padding', 'border', 'box-sizing', 'line-height', 'white-space']) {
  box.style.setProperty(p, stile.getPropertyValue(p));
}
Object.assign(box.style, {position: 'fixed', left: `${r.left}px`, top: `${r.top}px`,
  width: `${r.width}px`, height: `${r.height}px`, margin: '0', zIndex: '10'});
document.body.append(box);
document.body.offsetHeight;
requestAnimationFrame(() => setTimeout(() => {
  const inizio = performance.now();
  box.value = window.risultatoBench;
  requestAnimationFrame(() => setTimeout(() => {
    const tempo = performance.now() - inizio;
    box.remove();
    fatto(tempo);
  }, 0));
}, 0));
"""


def coppie(driver, numeratore, denominatore):
    """The two scripts' times, in pairs, the one that goes first alternating: the median of
    each, and the ratios."""
    tempi, rapporti = ([], []), []
    for k in range(COPPIE):
        ordine = (numeratore, denominatore) if k % 2 == 0 else (denominatore, numeratore)
        misure = {s: driver.execute_async_script(s) for s in ordine}
        tempi[0].append(misure[numeratore])
        tempi[1].append(misure[denominatore])
        rapporti.append(misure[numeratore] / misure[denominatore])
    return statistics.median(tempi[0]), statistics.median(tempi[1]), rapporti


def box(driver, prosa):
    """web_traduci_32765_vs_textarea, on a page that has just started."""
    testo = prosa[:LUNGHEZZA_BOX]
    driver.execute_async_script(TRADUCI)
    driver.execute_script("document.getElementById('txtArea').value = arguments[0]", testo)
    driver.execute_async_script(TRADUCI)
    driver.execute_script("window.risultatoBench = document.getElementById('txtRis').value")
    lunghezza = driver.execute_script("return window.risultatoBench.length")
    if lunghezza <= LUNGHEZZA_BOX:
        raise SystemExit(f"bench/web.py: the balloon holds {lunghezza} characters")
    numeratore, denominatore, rapporti = coppie(driver, TRADUCI_DA_VUOTO, TEXTAREA)
    print(f"# web_traduci_32765_vs_textarea: {numeratore:.2f} ms / {denominatore:.2f} ms")
    print(f"@figure web_traduci_32765_vs_textarea {statistics.median(rapporti):.2f} "
          f"min {min(rapporti):.2f} ({LUNGHEZZA_BOX} characters, headless Chromium)")


def main():
    pagina, testo = Path(sys.argv[1]), Path(sys.argv[2]).read_text(encoding="utf-8")
    prosa = (testo * (LUNGHEZZA // len(testo) + 1))[:LUNGHEZZA]
    server = navigatore.Server(pagina)
    profilo = tempfile.TemporaryDirectory()
    # Each frame drawn as soon as it is ready, not at the display's next refresh: a time is then
    # the work's, not the work's rounded up to a refresh.
    driver = navigatore.apri(554, 444, profilo=profilo.name,
                             argomenti=("--disable-frame-rate-limit", "--disable-gpu-vsync"))
    try:
        driver.set_script_timeout(120)
        driver.get(server.indirizzo)
        box(driver, prosa)
        # The engine loaded and warm, then the text in the box as a paste would put it.
        driver.execute_script("document.getElementById('txtArea').value = arguments[0]", prosa)
        driver.execute_async_script(TRADUCI)
        driver.execute_script(
            "window.risultatoBench = document.getElementById('txtRis').value")
        lunghezza = driver.execute_script("return window.risultatoBench.length")
        if lunghezza <= LUNGHEZZA:
            raise SystemExit(f"bench/web.py: the balloon holds {lunghezza} characters")
        numeratore, denominatore, rapporti = coppie(driver, TRADUCI, MOSTRA)
    finally:
        driver.quit()
        server.ferma()
        profilo.cleanup()
    print(f"# web_traduci_vs_mostra: {numeratore:.1f} ms / {denominatore:.1f} ms")
    print(f"@figure web_traduci_vs_mostra {statistics.median(rapporti):.3f} "
          f"min {min(rapporti):.3f} (1 Mi characters, headless Chromium)")


if __name__ == "__main__":
    main()
