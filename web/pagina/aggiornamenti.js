// Offline and updates. The service worker (sw.js) keeps every file of one version and serves
// the page from it, with the network off too. When a new version has taken this page over,
// a notice says so and offers to reload: the player decides when, and what the boxes hold
// comes back after it (ricordo.js). The notice never covers the input box.
import {visibile} from './schermo.js';
import {testi} from './testi.js';

const MARGINE_PX = 4;

// At the top of the visible part of the screen; where the input box is there, just under
// the box, or else at the bottom. Where the screen has no room beside the box (a small phone
// with its keyboard up), it waits out of sight until there is.
function posiziona(riquadro, box) {
  if (riquadro.hidden) return;
  const v = visibile();
  const b = box.getBoundingClientRect();
  const altezza = riquadro.offsetHeight;
  const libero = (y) => (y + altezza <= b.top || y >= b.bottom) && y >= v.y &&
    y + altezza <= v.y + v.altezza;
  const y = [v.y + MARGINE_PX, b.bottom + MARGINE_PX, v.y + v.altezza - altezza - MARGINE_PX,
    b.top - altezza - MARGINE_PX].find(libero);
  riquadro.style.visibility = y === undefined ? 'hidden' : '';
  riquadro.style.top = `${y ?? v.y}px`;
  riquadro.style.left = `${v.x + v.larghezza / 2}px`;
}

function mostraNovita(riquadro, box) {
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
  posiziona(riquadro, box);
}

export function avviaAggiornamenti(riquadro, box) {
  if (!('serviceWorker' in navigator)) return;
  const lavoratori = navigator.serviceWorker;
  // The first worker to take over a page loaded from the network brings the same version.
  let precedente = lavoratori.controller;
  // The screen turned, the keyboard came or went, the controls were arranged anew.
  const segui = () => requestAnimationFrame(() => posiziona(riquadro, box));
  window.addEventListener('resize', segui);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', segui);
  lavoratori.addEventListener('controllerchange', () => {
    if (precedente) mostraNovita(riquadro, box);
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
