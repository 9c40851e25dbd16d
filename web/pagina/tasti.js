// The keys of the input box and the length guard. Each key stroke is handed to the engine by
// the browser's name for the key and its modifiers; the engine says what code the stroke
// yields, as the window's input box does, and counts it with the window's own counting. The
// key always takes effect in the box, and the warning comes right after it. The box's
// shortcuts are those that the window's menu shows.

// Whether a stroke is a shortcut as a menu writes it: "Ctrl+D", "Ctrl+Shift+Z"...
function premuta(e, tasti) {
  const parti = tasti.split('+');
  const tasto = parti.pop();
  return Boolean(tasti) && e.key.toLowerCase() === tasto.toLowerCase() &&
    e.ctrlKey === parti.includes('Ctrl') && e.shiftKey === parti.includes('Shift') &&
    e.altKey === parti.includes('Alt');
}

export function avviaTasti({box, motore, menu, avviso, modifica, decifra}) {
  let caricato = null;
  let tastiInAttesa = [];
  let avvisoDovuto = false;
  let daContare = false; // a stroke that the keyboard did not name, counted by its input

  // Strokes typed while the engine loads are counted as soon as it is there.
  motore.then((m) => {
    caricato = m;
    for (const tasto of tastiInAttesa.splice(0)) contaInMotore(tasto);
    mostraAvvisoDovuto();
  }, () => (tastiInAttesa = null));

  function conta(nome, ctrl = false, alt = false) {
    const tasto = {nome, ctrl, alt};
    if (caricato) contaInMotore(tasto);
    else if (tastiInAttesa) tastiInAttesa.push(tasto);
  }

  function contaInMotore({nome, ctrl, alt}) {
    const codice = caricato.codiceTasto(nome, ctrl, alt);
    if (codice !== null && caricato.contaTasto(codice)) avvisoDovuto = true;
  }

  function mostraAvvisoDovuto() {
    if (!avvisoDovuto || avviso.aperto()) return;
    avvisoDovuto = false;
    avviso.mostra();
  }

  const scorciatoie = Object.fromEntries(menu.filter((v) => v.tasti).map((v) => [v.nome, v.tasti]));
  box.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    if (e.key === 'Unidentified' || e.key === 'Process') {
      daContare = true;
      return;
    }
    conta(e.key, e.ctrlKey, e.altKey);
    if (e.key === 'Enter' && e.ctrlKey) {
      // Ctrl+Enter breaks the line as Enter does, as on the program's home desktop.
      e.preventDefault();
      modifica.inserisci('\n');
    } else if (premuta(e, scorciatoie.azioneDecifra)) { // in place of the browser's bookmark
      e.preventDefault();
      decifra();
    } else if (premuta(e, scorciatoie['edit-undo'])) { // the page's history, as the menu's
      e.preventDefault();
      modifica.annulla();
    } else if (premuta(e, scorciatoie['edit-redo'])) {
      e.preventDefault();
      modifica.ripeti();
    }
  });

  // Characters from an input method or a dead key arrive as a composition.
  box.addEventListener('compositionend', (e) => {
    for (const c of e.data || '') conta(c);
    mostraAvvisoDovuto();
  });
  box.addEventListener('input', (e) => {
    if (daContare) {
      daContare = false;
      if (e.inputType === 'insertLineBreak') conta('Enter');
      else if (e.inputType === 'deleteContentBackward') conta('Backspace');
      else for (const c of e.data || '') conta(c);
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
