// The boxes' context menus, drawn as the window's: each item's text with its underlined
// letter, its shortcut in a column of its own, greyed while it cannot be used. A menu opens on
// a right click, the menu key, Shift+F10, or a finger held still on its box for the long-press
// time (iOS sends no context menu event for that). Nothing done in a menu is a key stroke in
// the box, so the length guard counts none of it.
import {dentroLoSchermo, tocco, visibile} from './schermo.js';

// The long-press time of the phones' own systems, and how far a held finger may wander.
const PRESSIONE_LUNGA_MS = 500;
const SCOSTAMENTO_PX = 10;

// voci: {nome, testo, mnemonico, tasti, attiva(), esegui()} or {separatore: true}.
export function creaMenu(menu, box, voci) {
  const elementi = [];
  for (const v of voci) {
    if (v.separatore) {
      const linea = document.createElement('div');
      linea.setAttribute('role', 'separator');
      menu.append(linea);
      continue;
    }
    const voce = document.createElement('div');
    voce.id = `${menu.id}-${v.nome}`;
    voce.setAttribute('role', 'menuitem');
    voce.tabIndex = -1;
    const testo = document.createElement('span');
    if (v.mnemonico >= 0) { // its letter underlined, as the window draws it
      const lettera = document.createElement('u');
      lettera.textContent = v.testo[v.mnemonico];
      testo.append(v.testo.slice(0, v.mnemonico), lettera, v.testo.slice(v.mnemonico + 1));
      voce.dataset.lettera = lettera.textContent.toLocaleLowerCase('it');
    } else {
      testo.textContent = v.testo;
    }
    voce.append(testo);
    if (v.tasti) {
      const tasti = document.createElement('span');
      tasti.textContent = v.tasti;
      voce.append(tasti);
      voce.setAttribute('aria-keyshortcuts', v.tasti.replace(/Ctrl/g, 'Control'));
    }
    elementi.push({elemento: voce, ...v});
    menu.append(voce);
  }
  const attive = () => elementi.filter((v) => v.elemento.getAttribute('aria-disabled') !== 'true')
    .map((v) => v.elemento);

  function apri(x, y, {daTastiera = false, conFuoco = true} = {}) {
    for (const v of elementi) v.elemento.setAttribute('aria-disabled', String(!v.attiva()));
    menu.hidden = false;
    // A finger's rows keep their height: a menu higher than the screen scrolls instead.
    menu.style.maxHeight = tocco.matches ? `${visibile().altezza}px` : '';
    dentroLoSchermo(menu, x, y);
    if (daTastiera && attive().length) attive()[0].focus();
    else if (conFuoco) menu.focus();
  }

  function chiudi(restituisci) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (restituisci) box.focus();
  }

  function scegli(elemento) {
    if (elemento.getAttribute('aria-disabled') === 'true') return;
    chiudi(true);
    elementi.find((v) => v.elemento === elemento).esegui();
  }

  let tastoMenu = false; // the menu asked for from the keyboard
  box.addEventListener('keydown', (e) => {
    tastoMenu = e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey);
  }, true);
  box.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    let {clientX: x, clientY: y} = e;
    if (tastoMenu) { // at the box, rather than wherever the pointer is
      const r = box.getBoundingClientRect();
      x = r.left + 4;
      y = r.top + 4;
    }
    // A long press that the browser reports too opens the menu only once.
    if (menu.hidden) apri(x, y, {daTastiera: tastoMenu, conFuoco: !tenuto});
    tastoMenu = false;
  });

  // A finger held still: the menu opens under it, and the box keeps the focus, so that the
  // on-screen keyboard stays where it was.
  let timer = null;
  let tenuto = false;
  let inizio = null;
  const lascia = () => {
    clearTimeout(timer);
    timer = null;
  };
  box.addEventListener('touchstart', (e) => {
    lascia();
    tenuto = false;
    if (e.touches.length !== 1) return;
    inizio = {x: e.touches[0].clientX, y: e.touches[0].clientY};
    timer = setTimeout(() => {
      timer = null;
      tenuto = true;
      if (menu.hidden) apri(inizio.x, inizio.y, {conFuoco: false});
    }, PRESSIONE_LUNGA_MS);
  }, {passive: true});
  box.addEventListener('touchmove', (e) => {
    const t = e.touches[0];
    if (timer && Math.hypot(t.clientX - inizio.x, t.clientY - inizio.y) > SCOSTAMENTO_PX) lascia();
  }, {passive: true});
  box.addEventListener('touchend', (e) => {
    lascia();
    // The finger lifted from a long press clicks nothing under it.
    if (tenuto && e.cancelable) e.preventDefault();
  });
  box.addEventListener('touchcancel', lascia);

  menu.addEventListener('contextmenu', (e) => e.preventDefault());
  // A press on the menu leaves the focus where it is.
  menu.addEventListener('mousedown', (e) => e.preventDefault());
  menu.addEventListener('click', (e) => {
    const voce = e.target.closest('[role="menuitem"]');
    if (voce) scegli(voce);
  });
  menu.addEventListener('mousemove', (e) => {
    const voce = e.target.closest('[role="menuitem"]');
    if (voce && voce !== document.activeElement) voce.focus();
  });
  menu.addEventListener('keydown', (e) => {
    const elenco = attive();
    const i = elenco.indexOf(document.activeElement);
    const passi = {ArrowDown: 1, ArrowUp: -1, Tab: e.shiftKey ? -1 : 1};
    if (e.key in passi && elenco.length) {
      const n = elenco.length;
      elenco[i < 0 ? (passi[e.key] > 0 ? 0 : n - 1) : (i + passi[e.key] + n) % n].focus();
    } else if (e.key === 'Home' || e.key === 'End') {
      if (elenco.length) elenco[e.key === 'Home' ? 0 : elenco.length - 1].focus();
    } else if (e.key === 'Enter' || e.key === ' ') {
      if (i >= 0) scegli(elenco[i]);
    } else if (e.key === 'Escape') {
      chiudi(true);
    } else if (!e.ctrlKey && !e.altKey && !e.metaKey && [...e.key].length === 1) {
      // An item's letter chooses it; a letter that several items share goes from one to the next.
      const stesse = elenco.filter((v) => v.dataset.lettera === e.key.toLocaleLowerCase('it'));
      if (stesse.length === 1) scegli(stesse[0]);
      else if (stesse.length) {
        stesse[(stesse.indexOf(document.activeElement) + 1) % stesse.length].focus();
      }
    } else {
      return;
    }
    e.preventDefault();
    e.stopPropagation();
  });
  // A phone turned, or its keyboard gone: an open menu is moved back inside the screen.
  const rientra = () => {
    if (!menu.hidden) {
      dentroLoSchermo(menu, parseFloat(menu.style.left), parseFloat(menu.style.top));
    }
  };
  window.addEventListener('resize', rientra);
  if (window.visualViewport) window.visualViewport.addEventListener('resize', rientra);
  // A press anywhere else closes it, and goes on to do what it does.
  document.addEventListener('pointerdown', (e) => {
    if (!menu.contains(e.target)) chiudi(false);
  }, true);
  window.addEventListener('blur', () => chiudi(false));
}
