"""web_traduci_1Mi_ms: TRADUCI on the page, for 1 Mi characters of prose; see bench/web.sh."""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "web"))
import navigatore  # noqa: E402

RIPETIZIONI = 7
LUNGHEZZA = 1 << 20

# From the click to the frame after the result is in the balloon: the engine's answer, the
# box's text set and laid out, and the frame drawn.
MISURA = """
const fatto = arguments[arguments.length - 1];
const txtRis = document.getElementById('txtRis');
txtRis.addEventListener('zirbolese-fumetto', () => {
  requestAnimationFrame(() => setTimeout(() => fatto(performance.now() - inizio), 0));
}, {once: true});
const inizio = performance.now();
document.getElementById('cmdTraduci').click();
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
        driver.execute_async_script(MISURA)
        driver.execute_script("document.getElementById('txtArea').value = arguments[0]", prosa)
        tempi = []
        for _ in range(RIPETIZIONI):
            tempi.append(driver.execute_async_script(MISURA))
        lunghezza = driver.execute_script("return document.getElementById('txtRis').value.length")
        if lunghezza <= LUNGHEZZA:
            raise SystemExit(f"bench/web.py: the balloon holds {lunghezza} characters")
    finally:
        driver.quit()
        server.ferma()
    print("runs (ms): " + " ".join(f"{t:.1f}" for t in tempi))
    print(f"@figure web_traduci_1Mi_ms {min(tempi):.1f}")


if __name__ == "__main__":
    main()
