// web_modulo_vs_js_1Mi: the page's whole call, motore.traduci (the text written into the
// module, translated by zirbolese.wasm, and read back as a string), against a plain JavaScript
// loop of the same rules, on 1 Mi characters of Italian prose under Node; see bench/modulo.sh.
//   node modulo.js PAGE_FOLDER PROSE_FILE
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const COPPIE = 11; // odd, so that the median is one of them
const LUNGHEZZA = 1 << 20;
const DURATA_MS = 200; // each side of a pair runs for about this long

// The rules in plain JavaScript, as a page without the module would have them: words of the 26
// letters, a vowel word gets "sta", a consonant word has its first letter moved to its end and
// gets "a"; everything else copied, LF as CR LF; one space before and after. Unit by unit into
// an array of units, read back in slices: of the loops tried, the quickest that keeps a lone
// surrogate (joining slices of the text word by word takes several times as long).
let unita = new Uint16Array(0);
const FETTA = 8192;
function traduciJS(testo) {
  const n = testo.length;
  // At most two and a half units for each unit, and the two spaces.
  if (unita.length < 3 * n + 2) unita = new Uint16Array(3 * n + 2);
  let j = 0;
  unita[j++] = 32;
  let iniziale = -1; // the open word's first letter
  for (let i = 0; i <= n; i++) {
    const c = i < n ? testo.charCodeAt(i) : 32; // the closing space ends the last word
    if (((c | 32) - 97) >>> 0 < 26) {
      if (iniziale >= 0) {
        unita[j++] = c;
      } else {
        iniziale = c;
        const v = c | 32;
        if (v === 97 || v === 101 || v === 105 || v === 111 || v === 117) unita[j++] = c;
      }
      continue;
    }
    if (iniziale >= 0) {
      const v = iniziale | 32;
      if (v === 97 || v === 101 || v === 105 || v === 111 || v === 117) {
        unita[j++] = 115;
        unita[j++] = 116;
      } else {
        unita[j++] = iniziale;
      }
      unita[j++] = 97;
      iniziale = -1;
    }
    if (c === 10) unita[j++] = 13;
    unita[j++] = c;
  }
  const pezzi = [];
  for (let i = 0; i < j; i += FETTA) {
    pezzi.push(String.fromCharCode.apply(null, unita.subarray(i, Math.min(j, i + FETTA))));
  }
  return pezzi.join('');
}

// Milliseconds per call of f(testo), over calls for about DURATA_MS.
function misura(f, testo) {
  let volte = 0;
  const inizio = performance.now();
  let trascorso = 0;
  do {
    // Its first unit read: the result made into one flat string, as a page would use it.
    f(testo).charCodeAt(0);
    volte++;
    trascorso = performance.now() - inizio;
  } while (trascorso < DURATA_MS);
  return trascorso / volte;
}

const mediana = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];

async function main() {
  const [pagina, file] = process.argv.slice(2).map((p) => path.resolve(p));
  const cartella = fs.readdirSync(pagina).map((nome) => path.join(pagina, nome))
    .find((p) => fs.existsSync(path.join(p, 'motore.js')));
  const creaZirbolese = require(path.join(cartella, 'zirbolese.js'));
  const [{creaMotore}, modulo] = await Promise.all([
    import('data:text/javascript,' +
      encodeURIComponent(fs.readFileSync(path.join(cartella, 'motore.js'), 'utf8'))),
    creaZirbolese({wasmBinary: fs.readFileSync(path.join(cartella, 'zirbolese.wasm'))}),
  ]);
  const motore = creaMotore(modulo);
  const testo = fs.readFileSync(file, 'utf8');
  const prosa = testo.repeat(Math.ceil(LUNGHEZZA / testo.length)).slice(0, LUNGHEZZA);
  // Both sides give the same text, or the figure compares nothing.
  assert.equal(motore.traduci(prosa), traduciJS(prosa));

  const modulare = (t) => motore.traduci(t);
  const tempi = [[], []];
  const rapporti = [];
  for (let k = 0; k < COPPIE; k++) {
    // The side that goes first alternates from pair to pair.
    let a;
    let b;
    if (k % 2 === 0) {
      a = misura(modulare, prosa);
      b = misura(traduciJS, prosa);
    } else {
      b = misura(traduciJS, prosa);
      a = misura(modulare, prosa);
    }
    tempi[0].push(a);
    tempi[1].push(b);
    rapporti.push(a / b);
  }
  console.log(`# web_modulo_vs_js_1Mi: ${mediana(tempi[0]).toFixed(2)} ms / ` +
    `${mediana(tempi[1]).toFixed(2)} ms`);
  console.log(`@figure web_modulo_vs_js_1Mi ${mediana(rapporti).toFixed(2)} ` +
    `min ${Math.min(...rapporti).toFixed(2)} (1 Mi characters, Node)`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
