// Fitting the screen. The client area is drawn on the part of the screen that the player
// sees (the visual viewport: on a phone the layout viewport may be wider than the screen, and
// the on-screen keyboard covers part of it): as one picture, scaled and centred there, or on a
// phone with its controls arranged for it. Menus and messages are kept inside that same
// visible part.

import {creaTelefono, cursoreInVista} from './telefono.js';

const vista = window.visualViewport;

// The visible part of the page, in the page's CSS pixels.
export function visibile() {
  if (!vista) {
    const r = document.documentElement;
    return {x: 0, y: 0, larghezza: r.clientWidth, altezza: r.clientHeight};
  }
  return {x: vista.offsetLeft, y: vista.offsetTop, larghezza: vista.width, altezza: vista.height};
}

// Puts an element of fixed position at (x, y), moved and if need be shrunk so that all of it
// lies on the visible part of the screen.
export function dentroLoSchermo(elemento, x, y) {
  elemento.style.transform = '';
  const v = visibile();
  const r = elemento.getBoundingClientRect();
  const scala = Math.min(1, v.larghezza / r.width, v.altezza / r.height);
  const larghezza = r.width * scala;
  const altezza = r.height * scala;
  const sinistra = Math.max(v.x, Math.min(x, v.x + v.larghezza - larghezza));
  const alto = Math.max(v.y, Math.min(y, v.y + v.altezza - altezza));
  elemento.style.left = `${sinistra}px`;
  elemento.style.top = `${alto}px`;
  if (scala < 1) elemento.style.transform = `scale(${scala})`;
}

// The same, centred on the visible part.
export function alCentro(elemento) {
  const v = visibile();
  elemento.style.transform = '';
  const r = elemento.getBoundingClientRect();
  dentroLoSchermo(elemento, v.x + (v.larghezza - r.width) / 2, v.y + (v.altezza - r.height) / 2);
}

// A label's text larger than its box (a minimum font size set in the browser makes it so) is
// shrunk to fit it, so that it is read whole.
function adattaEtichette(Form1) {
  for (const etichetta of Form1.querySelectorAll('.etichetta > span')) {
    etichetta.style.transform = '';
    const box = etichetta.parentElement;
    const scala = Math.min(1, box.clientWidth / etichetta.offsetWidth,
        box.clientHeight / etichetta.offsetHeight);
    if (scala < 1) etichetta.style.transform = `scale(${scala})`;
  }
}

// How the page tells a touch screen: its main pointer is a finger.
export const tocco = window.matchMedia('(pointer: coarse)');
// Without the keyboard, a phone's browser leaves at least this share of the screen's height to
// the page (its own bars take the rest).
const VISIBILE_SENZA_TASTIERA = 0.8;

// The height of the whole screen when a phone is held as it is now: the dimension of the
// screen that is not the visible width (some browsers turn screen.width and screen.height
// with the phone, others never do).
function altezzaSchermo(larghezza) {
  const {width: a, height: b} = window.screen;
  return Math.abs(a - larghezza) <= Math.abs(b - larghezza) ? b : a;
}

// Keeps Form1 fitted from now on: at every change of the visible part, by a rotation, the
// keyboard or a resized window. Only a pinch zoom is left alone, which is the player looking
// closer at the picture.
// - A desktop's browser shows the window at its own size, shrunk only where the browser is
//   narrower or lower than it.
// - A touch screen large enough to show the window as large as a phone's texts and fingers
//   need (telefono.scalaMinima) shows it scaled up to fill the screen, as one picture.
// - A smaller touch screen, a phone, shows the controls arranged for it (telefono.js): one
//   column upright, two on its side, and only the input box, TRADUCI and the balloon while
//   the on-screen keyboard takes part of the screen away from the input box.
export function adattaSchermo(Form1, telefono, box) {
  const larghezza = Form1.offsetWidth;
  const altezza = Form1.offsetHeight;
  const disposizione = creaTelefono(Form1, telefono);
  let scalaAttuale = 0;
  // The visible part at its tallest at this width: what is left without the keyboard.
  let piena = {larghezza: 0, altezza: 0};
  function adatta() {
    if (vista && vista.scale > 1.001) return;
    const v = visibile();
    if (Math.abs(v.larghezza - piena.larghezza) > 1) {
      piena = {larghezza: v.larghezza, altezza: 0};
    }
    piena.altezza = Math.max(piena.altezza, v.altezza,
        altezzaSchermo(v.larghezza) * VISIBILE_SENZA_TASTIERA);
    const scalaPiena = Math.min(piena.larghezza / larghezza, piena.altezza / altezza);
    if (tocco.matches && scalaPiena < telefono.scalaMinima) {
      // The keyboard comes up for the input box; the arrangement for it stays until the
      // screen is whole again, so that a tap on TRADUCI, which takes the focus, lands on it.
      const tastiera = v.altezza < piena.altezza * telefono.tastiera &&
        (document.activeElement === box || Form1.dataset.disposizione?.startsWith('tastiera'));
      const verso = piena.larghezza > piena.altezza ? 'orizzontale' : 'verticale';
      const nome = tastiera ? `tastiera${verso[0].toUpperCase()}${verso.slice(1)}` : verso;
      const prima = Form1.dataset.disposizione;
      disposizione.disponi(nome, v);
      if (prima !== nome) {
        scalaAttuale = 0;
        adattaEtichette(Form1);
        // The caret stays in view in a box that has just shrunk under the keyboard.
        if (tastiera) cursoreInVista(box);
      }
      return;
    }
    if (disposizione.attivo()) {
      disposizione.lascia();
      scalaAttuale = 0;
    }
    const scala = Math.min(tocco.matches ? Infinity : 1, v.larghezza / larghezza,
        v.altezza / altezza);
    const x = v.x + (v.larghezza - larghezza * scala) / 2;
    const y = v.y + (v.altezza - altezza * scala) / 2;
    Form1.style.transform = `translate(${x}px, ${y}px) scale(${scala})`;
    if (scala !== scalaAttuale) {
      scalaAttuale = scala;
      adattaEtichette(Form1);
    }
  }
  window.addEventListener('resize', adatta);
  window.addEventListener('orientationchange', adatta);
  if (vista) {
    vista.addEventListener('resize', adatta);
    vista.addEventListener('scroll', adatta);
  }
  tocco.addEventListener('change', adatta);
  // The keyboard is up only for the input box.
  box.addEventListener('focus', adatta);
  // Faces arrive after the first layout, and change the labels' width.
  document.fonts.ready.then(() => {
    adattaEtichette(Form1);
    if (disposizione.attivo()) disposizione.ridisegna();
  });
  adatta();
}
