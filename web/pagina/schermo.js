// Fitting the screen. The client area keeps its size and is drawn as one picture, scaled to
// the part of the screen that the player sees (the visual viewport: on a phone the layout
// viewport is wider than the screen, and the on-screen keyboard covers part of it) and
// centred there. Menus and messages are kept inside that same visible part.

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

// Keeps Form1 fitted from now on: at every change of the visible part, by a rotation, the
// keyboard or a resized window. Only a pinch zoom is left alone, which is the player looking
// closer at the picture.
export function adattaSchermo(Form1) {
  const larghezza = Form1.offsetWidth;
  const altezza = Form1.offsetHeight;
  let scalaAttuale = 0;
  function adatta() {
    if (vista && vista.scale > 1.001) return;
    const v = visibile();
    const scala = Math.min(1, v.larghezza / larghezza, v.altezza / altezza);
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
  // Faces arrive after the first layout, and change the labels' width.
  document.fonts.ready.then(() => adattaEtichette(Form1));
  adatta();
}
