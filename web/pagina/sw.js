// The offline cache: every file of one version of the page, stored whole at the first visit
// and served from the cache from then on, so that the game works with the network off. The
// build writes the version and the files with their digests. A new version is stored beside
// the old one, taken from the server itself rather than from the browser's own cache, and
// takes over only once every one of its files has arrived whole; then the older versions of
// this page, and only they, are deleted. The caches are named by the worker's scope, so that
// two copies of the game on one site (a stable one and a trial one, say) keep their own.
'use strict';

const PREFISSO = `zirbolese ${self.registration.scope} `;
const CACHE = PREFISSO + '{{versione}}';
// The names of the caches from before they were named by scope: this copy's own is the one that
// holds its start page.
const SENZA_AMBITO = /^zirbolese-[0-9a-f]{16}$/;
async function diQuestaCopia(nome) {
  if (nome.startsWith(PREFISSO)) return true;
  return SENZA_AMBITO.test(nome) &&
    Boolean(await (await caches.open(nome)).match(self.registration.scope));
}
const FILE = {{file}};

self.addEventListener('install', (evento) => {
  evento.waitUntil((async () => {
    // All of them first: one missing or cut short, and nothing of this version is stored.
    const risposte = await Promise.all(FILE.map(async ([nome, impronta]) => {
      const risposta = await fetch(nome, {cache: 'reload', integrity: impronta});
      if (!risposta.ok) throw new Error(`${nome}: ${risposta.status}`);
      return [nome, risposta];
    }));
    const cache = await caches.open(CACHE);
    await Promise.all(risposte.map(([nome, risposta]) => cache.put(nome, risposta)));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil((async () => {
    for (const nome of await caches.keys()) {
      if (nome !== CACHE && await diQuestaCopia(nome)) await caches.delete(nome);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (evento) => {
  const richiesta = evento.request;
  const indirizzo = new URL(richiesta.url);
  if (richiesta.method !== 'GET' || indirizzo.origin !== location.origin) return;
  // Any page of the game's own address is its start page.
  const chiave = richiesta.mode === 'navigate' ? './' : richiesta;
  evento.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(chiave, {ignoreSearch: true}))
      .then((trovato) => trovato || fetch(richiesta)));
});
