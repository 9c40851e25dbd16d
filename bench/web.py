"""web_traduci_vs_mostra: TRADUCI on the page for 1 Mi characters of prose, against showing the
same result in the balloon without the engine; see bench/web.sh."""

import statistics
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
import navigatore  # noqa: E402

COPPIE = 11  # odd, so that the median is one of them
LUNGHEZZA = 1 << 20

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


def main():
    pagina, testo = Path(sys.argv[1]), Path(sys.argv[2]).read_text(encoding="utf-8")
    prosa = (testo * (LUNGHEZZA // len(testo) + 1))[:LUNGHEZZA]
    server = navigatore.Server(pagina)
    driver = navigatore.apri(554, 444)
    try:
        driver.set_script_timeout(120)
        driver.get(server.indirizzo)
        # The engine loaded and warm, then the text in the box as a paste would put it.
        driver.execute_async_script(TRADUCI)
        driver.execute_script("document.getElementById('txtArea').value = arguments[0]", prosa)
        driver.execute_async_script(TRADUCI)
        driver.execute_script(
            "window.risultatoBench = document.getElementById('txtRis').value")
        lunghezza = driver.execute_script("return window.risultatoBench.length")
        if lunghezza <= LUNGHEZZA:
            raise SystemExit(f"bench/web.py: the balloon holds {lunghezza} characters")
        tempi, rapporti = ([], []), []
        for k in range(COPPIE):
            # The side that goes first alternates from pair to pair.
            ordine = (TRADUCI, MOSTRA) if k % 2 == 0 else (MOSTRA, TRADUCI)
            misure = {s: driver.execute_async_script(s) for s in ordine}
            tempi[0].append(misure[TRADUCI])
            tempi[1].append(misure[MOSTRA])
            rapporti.append(misure[TRADUCI] / misure[MOSTRA])
    finally:
        driver.quit()
        server.ferma()
    print(f"# web_traduci_vs_mostra: {statistics.median(tempi[0]):.1f} ms / "
          f"{statistics.median(tempi[1]):.1f} ms")
    print(f"@figure web_traduci_vs_mostra {statistics.median(rapporti):.3f} "
          f"min {min(rapporti):.3f} (1 Mi characters, headless Chromium)")


if __name__ == "__main__":
    main()
