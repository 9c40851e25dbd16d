// The engine's functions for the page: each text is written into the module's memory as
// UTF-16, run through zirbolese.wasm and read back, one copy each way; and the window's own
// counting of key presses. Used by the page and by the module's tests under Node.
export function creaMotore(modulo) {
  // Read back unit by unit, in slices: a TextDecoder would replace a lone surrogate, which
  // the engine copies unchanged like any other character.
  function leggi(inizio, lunghezza) {
    const memoria = modulo.HEAPU16;
    const pezzi = [];
    for (let i = 0; i < lunghezza; i += 8192) {
      pezzi.push(String.fromCharCode.apply(
        null, memoria.subarray(inizio + i, inizio + Math.min(lunghezza, i + 8192))));
    }
    return pezzi.join('');
  }

  function chiama(funzione, testo) {
    const n = testo.length;
    const p = modulo._zirbolese_spazio(n) >>> 1;
    const memoria = modulo.HEAPU16; // after the call, which may have grown the memory
    for (let i = 0; i < n; i++) memoria[p + i] = testo.charCodeAt(i);
    const lunghezza = funzione(n);
    return leggi(modulo._zirbolese_risultato() >>> 1, lunghezza);
  }

  return {
    // "TRADUCI": the result text for the text of the input box.
    traduci: (testo) => chiama(modulo._zirbolese_traduci, testo),
    // Ctrl+D: the input box's text read back from Zirbolese.
    decifra: (testo) => chiama(modulo._zirbolese_decifra, testo),
    // The input length guard: one key press counted (`invio` for Enter); true when the
    // warning is due.
    contaTasto: (invio) => Boolean(modulo._zirbolese_conta_tasto(invio)),
    // "AGGIORNA": the guard's counters back to zero.
    azzeraContatori: () => modulo._zirbolese_azzera_contatori(),
  };
}
