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

  function scrivi(testo) {
    const n = testo.length;
    const p = modulo._zirbolese_spazio(n) >>> 1;
    const memoria = modulo.HEAPU16; // after the call, which may have grown the memory
    for (let i = 0; i < n; i++) memoria[p + i] = testo.charCodeAt(i);
    return n;
  }

  function chiama(funzione, testo) {
    const lunghezza = funzione(scrivi(testo));
    return leggi(modulo._zirbolese_risultato() >>> 1, lunghezza);
  }

  return {
    // "TRADUCI": the result text for the text of the input box.
    traduci: (testo) => chiama(modulo._zirbolese_traduci, testo),
    // Ctrl+D: the input box's text read back from Zirbolese.
    decifra: (testo) => chiama(modulo._zirbolese_decifra, testo),
    // The code that a key stroke yields in the input box, as the window's gives it, or null:
    // from the key's name (KeyboardEvent.key) and whether Ctrl and Alt were held.
    codiceTasto: (nome, ctrl, alt) => {
      const codice = modulo._zirbolese_codice_tasto(scrivi(nome), ctrl, alt);
      return codice < 0 ? null : codice;
    },
    // The input length guard: one key press of that code counted; true when the warning is
    // due.
    contaTasto: (codice) => Boolean(modulo._zirbolese_conta_tasto(codice)),
    // "AGGIORNA": the guard's counters back to zero.
    azzeraContatori: () => modulo._zirbolese_azzera_contatori(),
  };
}
