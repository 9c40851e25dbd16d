// The offline cache: every file of the page, stored at the first visit and served from the
// cache from then on, so the game works with the network off. The build writes the list and
// the version, which changes with the files' content.
'use strict';

const CACHE = 'zirbolese-{{versione}}';
const FILE = {{file}};

self.addEventListener('install', (evento) => {
  evento.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILE)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (evento) => {
  evento.waitUntil(
    caches.keys()
      .then((nomi) => Promise.all(nomi.filter((n) => n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (evento) => {
  if (evento.request.method !== 'GET') return;
  evento.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(evento.request, {ignoreSearch: true}))
      .then((trovato) => trovato || fetch(evento.request)));
});
