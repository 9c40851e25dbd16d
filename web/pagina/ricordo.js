// What the boxes hold, kept across a reload of the page (the new version's "Ricarica", or the
// browser's own), in this tab only, and forgotten by AGGIORNA and FINE. Each copy of the game
// on a site keeps its own, by its address.

const CHIAVE = `zirbolese:${location.pathname}`;

export function creaRicordo(txtArea, txtRis) {
  let attivo = true;
  function salva() {
    if (!attivo) return;
    try {
      if (txtArea.value === '' && txtRis.value === '') sessionStorage.removeItem(CHIAVE);
      else sessionStorage.setItem(CHIAVE, JSON.stringify([txtArea.value, txtRis.value]));
    } catch (_) {
      // A browser that keeps nothing for the page (its storage off or full) only loses this.
    }
  }
  // Written as the page goes, or is hidden (a phone may drop a hidden tab without telling it):
  // not at every key, which would write the whole text each time.
  window.addEventListener('pagehide', salva);
  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') salva();
  });
  return {
    // The boxes as they were before the reload; true when the balloon held a text.
    ripristina() {
      let testi = null;
      try {
        testi = JSON.parse(sessionStorage.getItem(CHIAVE));
      } catch (_) {
        return false;
      }
      if (!Array.isArray(testi) || testi.length !== 2) return false;
      [txtArea.value, txtRis.value] = testi.map(String);
      txtArea.setSelectionRange(txtArea.value.length, txtArea.value.length);
      return txtRis.value !== '';
    },
    salva,
    // FINE: nothing is kept from now on.
    dimentica() {
      attivo = false;
      try {
        sessionStorage.removeItem(CHIAVE);
      } catch (_) {
        // Nothing was kept either.
      }
    },
  };
}
