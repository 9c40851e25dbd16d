// The page's message boxes, as the window's: modal, one OK, closed by OK, Enter or Esc, and
// kept in the middle of the visible part of the screen. The length guard's warning is one;
// the other says that the game could not start.
import {alCentro} from './schermo.js';

export function creaMessaggio(dialogo, ok, chiuso) {
  // The focus moves on at once, not at the dialog's close event, which comes later: a key
  // typed right after Esc or Enter belongs to the box, not to the control that opened it.
  const chiudi = () => {
    dialogo.close();
    chiuso();
  };
  dialogo.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' || e.key === 'Escape') {
      e.preventDefault();
      chiudi();
    }
  });
  ok.addEventListener('click', chiudi);
  // A close by the browser itself (a phone's back gesture) gives the box the focus too.
  dialogo.addEventListener('close', chiuso);
  const centra = () => {
    if (dialogo.open) alCentro(dialogo);
  };
  window.addEventListener('resize', centra);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', centra);
  return {
    mostra() {
      if (dialogo.open) return;
      dialogo.showModal();
      alCentro(dialogo);
      ok.focus();
    },
    aperto: () => dialogo.open,
  };
}
