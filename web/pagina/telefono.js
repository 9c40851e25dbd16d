// The window's controls arranged for a phone's screen. The arrangements are grids written into
// form1.css from web/telefono.json, each named by the client area's data-disposizione; here
// the client area is laid over the visible part of the screen, and the two drawings that have
// a size of their own in the window, the balloon's outline and its tail, are drawn again for
// the places that the grid gave the balloon and the pig.

// The box scrolled, if need be, so that its caret is in view: a box that shrinks does not do
// that by itself. The caret's line is found in a copy of the box's text laid out as the box
// lays it out.
export function cursoreInVista(box) {
  const s = getComputedStyle(box);
  const copia = document.createElement('div');
  for (const p of ['fontFamily', 'fontSize', 'fontWeight', 'fontVariantLigatures', 'lineHeight',
    'letterSpacing', 'whiteSpace', 'overflowWrap', 'wordBreak', 'tabSize', 'paddingTop',
    'paddingRight', 'paddingBottom', 'paddingLeft']) {
    copia.style[p] = s[p];
  }
  copia.style.position = 'fixed';
  copia.style.visibility = 'hidden';
  copia.style.boxSizing = 'border-box';
  copia.style.width = `${box.clientWidth}px`;
  const segno = document.createElement('span');
  segno.textContent = '\u200b';
  copia.append(box.value.slice(0, box.selectionEnd), segno);
  document.body.append(copia);
  const alto = segno.offsetTop;
  const basso = alto + segno.offsetHeight + parseFloat(s.paddingBottom);
  copia.remove();
  if (alto - parseFloat(s.paddingTop) < box.scrollTop) {
    box.scrollTop = alto - parseFloat(s.paddingTop);
  } else if (basso > box.scrollTop + box.clientHeight) {
    box.scrollTop = basso - box.clientHeight;
  }
}

export function creaTelefono(Form1, {coda}) {
  const contorno = document.getElementById(coda.a);
  const linea = document.getElementById(coda.forma);
  const maialino = document.getElementById(coda.da);
  const rettangolo = contorno.querySelector('rect');
  const segmento = linea.querySelector('line');
  // The drawings as the window has them, for the way back.
  const come = (e, nomi) => Object.fromEntries(nomi.map((n) => [n, e.getAttribute(n)]));
  const finestra = new Map([
    [contorno, come(contorno, ['viewBox', 'width', 'height'])],
    [rettangolo, come(rettangolo, ['width', 'height'])],
    [linea, come(linea, ['viewBox', 'width', 'height'])],
    [segmento, come(segmento, ['x1', 'y1', 'x2', 'y2'])],
  ]);

  function imposta(elemento, attributi) {
    for (const [nome, valore] of Object.entries(attributi)) {
      if (valore === null) elemento.removeAttribute(nome);
      else elemento.setAttributeNS(null, nome, String(valore));
    }
  }

  // The outline fills its area; the tail goes from the pig's mouth, where the picture is drawn
  // in its area, to the balloon's left edge, rising as in the window.
  function ridisegna() {
    const f = Form1.getBoundingClientRect();
    const b = contorno.getBoundingClientRect();
    imposta(contorno, {viewBox: `0 0 ${b.width} ${b.height}`, width: b.width, height: b.height});
    imposta(rettangolo, {width: Math.max(0, b.width - 1), height: Math.max(0, b.height - 1)});
    const m = maialino.getBoundingClientRect();
    if (!m.width || getComputedStyle(linea).display === 'none') return;
    const scala = Math.min(m.width / maialino.naturalWidth, m.height / maialino.naturalHeight);
    const alto = m.bottom - maialino.naturalHeight * scala;
    const x1 = m.left + coda.bocca[0] * maialino.naturalWidth * scala;
    const y1 = alto + coda.bocca[1] * maialino.naturalHeight * scala;
    const x2 = b.left;
    const y2 = Math.max(b.top + coda.raggio, Math.min(b.bottom - coda.raggio, y1 - coda.salita));
    const sinistra = Math.min(x1, x2);
    const sopra = Math.min(y1, y2);
    const larghezza = Math.max(1, Math.abs(x2 - x1));
    const altezza = Math.max(1, Math.abs(y2 - y1));
    linea.style.left = `${sinistra - f.left}px`;
    linea.style.top = `${sopra - f.top}px`;
    linea.style.width = `${larghezza}px`;
    linea.style.height = `${altezza}px`;
    imposta(linea, {viewBox: `0 0 ${larghezza} ${altezza}`, width: larghezza, height: altezza});
    imposta(segmento, {x1: x1 - sinistra, y1: y1 - sopra, x2: x2 - sinistra, y2: y2 - sopra});
  }

  // The balloon comes and goes (TRADUCI, AGGIORNA), and the faces arrive late: drawn again
  // whenever its outline or the picture changes size.
  const osservatore = new ResizeObserver(() => {
    if ('disposizione' in Form1.dataset) ridisegna();
  });
  osservatore.observe(contorno);
  osservatore.observe(maialino);

  return {
    // The arrangement of that name over the visible part v of the screen.
    disponi(nome, v) {
      Form1.dataset.disposizione = nome;
      Form1.style.width = `${v.larghezza}px`;
      Form1.style.height = `${v.altezza}px`;
      Form1.style.transform = `translate(${v.x}px, ${v.y}px)`;
      ridisegna();
    },
    // Back to the window's own places.
    lascia() {
      if (!('disposizione' in Form1.dataset)) return;
      delete Form1.dataset.disposizione;
      for (const p of ['width', 'height']) Form1.style.removeProperty(p);
      for (const p of ['left', 'top', 'width', 'height']) linea.style.removeProperty(p);
      for (const [elemento, attributi] of finestra) imposta(elemento, attributi);
    },
    ridisegna,
    attivo: () => 'disposizione' in Form1.dataset,
  };
}
