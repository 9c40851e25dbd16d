// The engine's loading: zirbolese.js (emscripten's loader) and zirbolese.wasm, each checked
// against the digest that the build wrote, so that a file cut short or replaced is refused
// instead of run. A refused file may still sit in the browser's cache; a second try fetches
// both afresh from the server, so that a reload after the server is fixed works at once.
import {creaMotore} from './motore.js';

function caricaScript(indirizzo, impronta) {
  return new Promise((fatto, fallito) => {
    const script = document.createElement('script');
    script.src = indirizzo;
    script.integrity = impronta;
    script.onload = () => (typeof creaZirbolese === 'function' ? fatto() : fallito());
    script.onerror = () => fallito(new Error(`${indirizzo} not loaded`));
    document.head.append(script);
  });
}

async function prova(integrita, afresco) {
  const base = new URL('.', import.meta.url);
  const script = new URL('zirbolese.js', base);
  // Another address: the first answer is in the page's own cache of scripts too.
  if (afresco) script.search = `?${Date.now()}`;
  await caricaScript(script.href, integrita.js);
  // emscripten would fetch the module itself, unchecked: the page hands it over instead.
  let rifiutato;
  const rifiuto = new Promise((_, fallito) => (rifiutato = fallito));
  const modulo = creaZirbolese({
    instantiateWasm(importazioni, pronto) {
      const risposta = fetch(new URL('zirbolese.wasm', base), {
        integrity: integrita.wasm, cache: afresco ? 'reload' : 'default'});
      risposta.then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(new Error(r.statusText))))
        .then((byte) => WebAssembly.instantiate(byte, importazioni))
        .then((r) => pronto(r.instance, r.module), rifiutato);
      return {};
    },
  });
  return creaMotore(await Promise.race([modulo, rifiuto]));
}

// The engine's functions once loaded; rejected when it cannot be, after both tries.
export function caricaMotore(integrita) {
  return prova(integrita, false).catch(() => prova(integrita, true));
}
