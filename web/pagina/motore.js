// The engine's functions for the page: each text is written into the module's memory, run
// through zirbolese.wasm and read back, one copy each way; and the window's own counting of
// key presses. Used by the page and by the module's tests under Node.

// Whether a text holds no lone surrogate: such a text crosses as UTF-8, which the browser
// writes and reads natively, where a lone surrogate has no form (TextEncoder and TextDecoder
// put U+FFFD in its place). A surrogate at all is rare, and only then is the exact test asked
// where the string has none of its own.
const intero = String.prototype.isWellFormed
  ? (testo) => testo.isWellFormed()
  : (testo) => !/[\uD800-\uDFFF]/.test(testo) || !/\p{Cs}/u.test(testo);

// Slices of this many units read back by String.fromCharCode, which takes them as arguments.
const FETTA = 8192;

export function creaMotore(modulo) {
  const codifica = new TextEncoder();
  // A result that begins with U+FEFF keeps it.
  const decodifica = new TextDecoder('utf-16le', {ignoreBOM: true});

  function scriviUtf16(testo) {
    const n = testo.length;
    const p = modulo._zirbolese_spazio(n) >>> 1;
    const memoria = modulo.HEAPU16; // after the call, which may have grown the memory
    for (let i = 0; i < n; i++) memoria[p + i] = testo.charCodeAt(i);
    return n;
  }

  // UTF-8 takes at most three bytes for each UTF-16 unit.
  function scriviUtf8(testo) {
    const spazio = 3 * testo.length;
    const p = modulo._zirbolese_spazio_utf8(spazio);
    return codifica.encodeInto(testo, modulo.HEAPU8.subarray(p, p + spazio)).written;
  }

  // The result of the last call, of that many units; unit by unit where it may hold a lone
  // surrogate, which the engine copies unchanged like any other character.
  function leggi(lunghezza, intera) {
    const inizio = modulo._zirbolese_risultato() >>> 1;
    const risultato = modulo.HEAPU16.subarray(inizio, inizio + lunghezza);
    if (intera) return decodifica.decode(risultato);
    const pezzi = [];
    for (let i = 0; i < lunghezza; i += FETTA) {
      pezzi.push(String.fromCharCode.apply(null, risultato.subarray(i, i + FETTA)));
    }
    return pezzi.join('');
  }

  // The engine's result holds a lone surrogate exactly where its input does.
  function chiama(utf16, utf8, testo) {
    if (intero(testo)) return leggi(utf8(scriviUtf8(testo)), true);
    return leggi(utf16(scriviUtf16(testo)), false);
  }

  return {
    // "TRADUCI": the result text for the text of the input box.
    traduci: (testo) => chiama(modulo._zirbolese_traduci, modulo._zirbolese_traduci_utf8, testo),
    // Ctrl+D: the input box's text read back from Zirbolese.
    decifra: (testo) => chiama(modulo._zirbolese_decifra, modulo._zirbolese_decifra_utf8, testo),
    // The code that a key stroke yields in the input box, as the window's gives it, or null:
    // from the key's name (KeyboardEvent.key) and whether Ctrl and Alt were held.
    codiceTasto: (nome, ctrl, alt) => {
      const codice = modulo._zirbolese_codice_tasto(scriviUtf16(nome), ctrl, alt);
      return codice < 0 ? null : codice;
    },
    // The input length guard: one key press of that code counted; true when the warning is
    // due.
    contaTasto: (codice) => Boolean(modulo._zirbolese_conta_tasto(codice)),
    // "AGGIORNA": the guard's counters back to zero.
    azzeraContatori: () => modulo._zirbolese_azzera_contatori(),
  };
}
