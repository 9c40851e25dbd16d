// Offline and updates. The service worker (sw.js) keeps every file of one version and serves
// the page from it, with the network off too. When a new version has taken this page over,
// a notice says so and offers to reload: the player decides when, so that nothing typed is
// lost.
import {testi} from './testi.js';

function mostraNovita(riquadro) {
  if (!riquadro.hidden) return;
  const testo = document.createElement('p');
  testo.textContent = testi.novita;
  const ricarica = document.createElement('button');
  ricarica.type = 'button';
  ricarica.className = 'pulsante';
  ricarica.textContent = testi.ricarica;
  ricarica.addEventListener('click', () => location.reload());
  const dopo = document.createElement('button');
  dopo.type = 'button';
  dopo.className = 'pulsante';
  dopo.textContent = testi.piuTardi;
  dopo.addEventListener('click', () => (riquadro.hidden = true));
  riquadro.replaceChildren(testo, ricarica, dopo);
  riquadro.hidden = false;
}

export function avviaAggiornamenti(riquadro) {
  if (!('serviceWorker' in navigator)) return;
  const lavoratori = navigator.serviceWorker;
  // The first worker to take over a page loaded from the network brings the same version.
  let precedente = lavoratori.controller;
  lavoratori.addEventListener('controllerchange', () => {
    if (precedente) mostraNovita(riquadro);
    precedente = lavoratori.controller;
  });
  // The worker's own script is always asked of the server, whatever the host's cache headers.
  lavoratori.register('sw.js', {updateViaCache: 'none'}).then((registrazione) => {
    // A phone keeps a page open for days: it looks for a new version when it comes back.
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'visible') registrazione.update().catch(() => {});
    });
  }, () => {});
}
