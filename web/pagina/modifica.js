// Editing the input box by the page's own hand (its menu, Ctrl+Enter), without the browser's
// deprecated editing commands: a text put in place of the selection, and an undo history of
// the page's own, which the box's undo keys use too, so that the menu and the keys undo the
// same steps.

const PASSI = 1000;

export function creaModifica(box) {
  const indietro = []; // the box as it was before each step
  const avanti = [];
  let ultimo = null; // the kind of the last step, and where it left the caret

  const stato = () => ({testo: box.value, inizio: box.selectionStart, fine: box.selectionEnd});

  function ricorda(tipo) {
    const s = stato();
    // Keys typed one after the other, or deleted, are one step, as in the window.
    const continua = ultimo && ultimo.tipo === tipo && tipo !== 'pagina' &&
      s.inizio === s.fine && s.inizio === ultimo.dove;
    if (!continua) {
      indietro.push(s);
      if (indietro.length > PASSI) indietro.shift();
    }
    avanti.length = 0;
    ultimo = {tipo, dove: null};
  }

  function applica(s) {
    box.value = s.testo;
    box.setSelectionRange(s.inizio, s.fine);
    ultimo = null;
  }

  const modifica = {
    annulla() {
      if (!indietro.length) return;
      avanti.push(stato());
      applica(indietro.pop());
    },
    ripeti() {
      if (!avanti.length) return;
      indietro.push(stato());
      applica(avanti.pop());
    },
    puoAnnullare: () => indietro.length > 0,
    puoRipetere: () => avanti.length > 0,
    selezionato: () => box.value.slice(box.selectionStart, box.selectionEnd),
    // The text in place of the selection, the caret after it: one step of the history.
    inserisci(testo) {
      ricorda('pagina');
      box.setRangeText(testo, box.selectionStart, box.selectionEnd, 'end');
      box.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data: testo}));
    },
    // A box set anew (AGGIORNA) has nothing to undo, as the window's.
    dimentica() {
      indietro.length = 0;
      avanti.length = 0;
      ultimo = null;
    },
  };

  box.addEventListener('beforeinput', (e) => {
    if (e.inputType === 'historyUndo' || e.inputType === 'historyRedo') {
      e.preventDefault();
      if (e.inputType === 'historyUndo') modifica.annulla();
      else modifica.ripeti();
      return;
    }
    ricorda(e.inputType);
  });
  box.addEventListener('input', () => {
    if (ultimo) ultimo.dove = box.selectionEnd;
  });
  return modifica;
}
