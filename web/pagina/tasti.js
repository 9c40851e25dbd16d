// The keys of the input box and the length guard. The guard counts key strokes as the window
// does, with the window's own counting in the engine: each stroke that yields a character
// code, Enter, Backspace, Esc and Ctrl with a letter included, arrows, Delete and Tab not; a
// paste by Ctrl+V is one stroke. The key always takes effect in the box, and the warning
// comes right after it.

export function avviaTasti({box, motore, guardia: g, avviso, modifica, decifra}) {
  let caricato = null;
  let tastiInAttesa = [];
  let avvisoDovuto = false;
  let daContare = false; // a stroke that the keyboard did not name, counted by its input

  // Strokes typed while the engine loads are counted as soon as it is there.
  motore.then((m) => {
    caricato = m;
    for (const invio of tastiInAttesa.splice(0)) contaInMotore(invio);
    mostraAvvisoDovuto();
  }, () => (tastiInAttesa = null));

  function codiceTasto(e) {
    switch (e.key) {
      case 'Enter': return e.ctrlKey ? g.avanzamentoRiga : g.invio;
      case 'Backspace': return g.cancellaIndietro;
      case 'Escape': return g.esc;
      case 'Tab': return null;
    }
    // Ctrl+Alt is AltGr on some keyboards, and types a printable character.
    if (e.ctrlKey && !e.altKey && /^[a-z]$/i.test(e.key)) {
      return e.key.toUpperCase().charCodeAt(0) - 64;
    }
    const segni = [...e.key];
    if (segni.length !== 1) return null; // a named key: arrows, Delete, Shift...
    const c = segni[0].codePointAt(0);
    return c < 0x20 || c === 0x7f ? null : c;
  }

  function conta(codice) {
    const invio = codice === g.invio;
    if (caricato) contaInMotore(invio);
    else if (tastiInAttesa) tastiInAttesa.push(invio);
  }

  function contaInMotore(invio) {
    if (caricato.contaTasto(invio)) avvisoDovuto = true;
  }

  function mostraAvvisoDovuto() {
    if (!avvisoDovuto || avviso.aperto()) return;
    avvisoDovuto = false;
    avviso.mostra();
  }

  // The box's own undo keys go through the page's history, which the menu shares.
  const storia = {z: 'annulla', y: 'ripeti'};

  box.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    if (e.key === 'Unidentified' || e.key === 'Process') {
      daContare = true;
      return;
    }
    const codice = codiceTasto(e);
    if (codice === null) return;
    conta(codice);
    const lettera = e.ctrlKey && !e.altKey ? e.key.toLowerCase() : '';
    if (codice === g.avanzamentoRiga && e.key === 'Enter') {
      // Ctrl+Enter breaks the line as Enter does, as on the program's home desktop.
      e.preventDefault();
      modifica.inserisci('\n');
    } else if (lettera === 'd') { // decoding, in place of the browser's bookmark
      e.preventDefault();
      decifra();
    } else if (lettera in storia) {
      e.preventDefault();
      modifica[lettera === 'z' && e.shiftKey ? 'ripeti' : storia[lettera]]();
    }
  });

  // Characters from an input method or a dead key arrive as a composition.
  box.addEventListener('compositionend', (e) => {
    for (const c of e.data || '') conta(c.codePointAt(0));
    mostraAvvisoDovuto();
  });
  box.addEventListener('input', (e) => {
    if (daContare) {
      daContare = false;
      if (e.inputType === 'insertLineBreak') conta(g.invio);
      else if (e.inputType === 'deleteContentBackward') conta(g.cancellaIndietro);
      else for (const c of e.data || '') conta(c.codePointAt(0));
    }
    mostraAvvisoDovuto();
  });
  // Keys that change no text (Esc, Ctrl+A...) bring the warning when they are let go.
  document.addEventListener('keyup', mostraAvvisoDovuto);

  return {
    // "AGGIORNA": the counters back to zero.
    azzera() {
      if (tastiInAttesa) tastiInAttesa.length = 0;
      avvisoDovuto = false;
      if (caricato) caricato.azzeraContatori();
    },
    mostraAvvisoDovuto,
  };
}
