// The window's behaviour on the page: the four buttons, the input length guard and its
// warning, the site link's colours, Ctrl+D decoding and the scaling of the client area. The
// rules of Zirbolese are the engine's, in zirbolese.wasm; this file only moves texts in and
// out of it.
'use strict';

(() => {
  const $ = (id) => document.getElementById(id);
  const dati = JSON.parse($('dati').textContent);
  const Form1 = $('Form1');
  const txtArea = $('txtArea');
  const txtRis = $('txtRis');
  const cmdTraduci = $('cmdTraduci');
  const Command1 = $('Command1');
  const Command2 = $('Command2');
  const Command3 = $('Command3');
  const List1 = $('List1');
  const Lblsito = $('Lblsito');
  const Shape1 = $('Shape1');
  const Line1 = $('Line1');
  const avviso = $('avviso');

  // The engine, loaded once; every call waits for it, so nothing is lost while it loads.
  const motore = creaZirbolese({locateFile: (nome) => nome}).then(creaMotore);
  // Key presses are counted at once, by the loaded engine, or as soon as it is loaded.
  let caricato = null;
  const tastiInAttesa = [];
  motore.then((m) => {
    caricato = m;
    for (const invio of tastiInAttesa.splice(0)) contaInMotore(invio);
    mostraAvvisoDovuto();
  });

  // The balloon's outline and tail are drawings, which have no `hidden` property of their own.
  function mostraFumetto(mostra) {
    Shape1.toggleAttribute('hidden', !mostra);
    Line1.toggleAttribute('hidden', !mostra);
  }

  // "TRADUCI", and Ctrl+D: the balloon opens, then the result box gets the engine's text.
  async function riempiFumetto(azione) {
    txtRis.value = '';
    mostraFumetto(true);
    const testo = txtArea.value;
    txtRis.value = (await motore)[azione](testo);
    // Says when the balloon holds the result: the browser benchmark times up to here.
    txtRis.dispatchEvent(new Event('zirbolese-fumetto'));
  }

  cmdTraduci.addEventListener('click', () => riempiFumetto('traduci'));

  // "AGGIORNA": both boxes empty, the balloon hidden, the counters back to zero.
  Command1.addEventListener('click', () => {
    txtArea.value = '';
    txtRis.value = '';
    mostraFumetto(false);
    tastiInAttesa.length = 0;
    if (caricato) caricato.azzeraContatori();
  });

  // "AIUTO" / "GIOCA": the caption names what the next click does.
  Command3.addEventListener('click', () => {
    const mostra = List1.hidden;
    List1.hidden = !mostra;
    const voce = mostra ? dati.gioca : dati.aiuto;
    Command3.textContent = voce.testo;
    Command3.setAttribute('aria-label', voce.nome);
    Command3.setAttribute('aria-description', voce.descrizione);
  });

  // "FINE": the page closes where the browser lets it; otherwise nothing of the game is left
  // to react, until a reload starts it again.
  Command2.addEventListener('click', () => {
    window.close();
    document.body.replaceChildren();
    document.body.className = 'finito';
  });

  // The help list: one row selected at a time, by click or by the arrow keys.
  const righeAiuto = [...List1.children];
  function seleziona(i) {
    righeAiuto.forEach((r, k) => r.setAttribute('aria-selected', String(k === i)));
    List1.setAttribute('aria-activedescendant', righeAiuto[i].id);
    righeAiuto[i].scrollIntoView({block: 'nearest'});
  }
  List1.addEventListener('mousedown', (e) => {
    const i = righeAiuto.indexOf(e.target);
    if (i >= 0) seleziona(i);
  });
  List1.addEventListener('keydown', (e) => {
    const attuale = righeAiuto.findIndex((r) => r.getAttribute('aria-selected') === 'true');
    const passi = {ArrowDown: 1, ArrowUp: -1, PageDown: 10, PageUp: -10,
      Home: -righeAiuto.length, End: righeAiuto.length};
    if (!(e.key in passi)) return;
    e.preventDefault();
    seleziona(Math.max(0, Math.min(righeAiuto.length - 1, attuale + passi[e.key])));
  });

  // The input length guard counts key strokes as the window does, with the window's own
  // counting: each stroke that yields a character code, Enter, Backspace, Esc and Ctrl with a
  // letter included, arrows, Delete and Tab not; a paste by Ctrl+V is one stroke. The key
  // always takes effect in the box, and the warning comes right after it.
  const g = dati.guardia;
  let avvisoDovuto = false;
  let daContare = false; // a stroke that the keyboard did not name, counted by its input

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
    else tastiInAttesa.push(invio);
  }

  function contaInMotore(invio) {
    if (caricato.contaTasto(invio)) avvisoDovuto = true;
  }

  txtArea.addEventListener('keydown', (e) => {
    if (e.isComposing) return;
    if (e.key === 'Unidentified' || e.key === 'Process') {
      daContare = true;
      return;
    }
    const codice = codiceTasto(e);
    if (codice === null) return;
    conta(codice);
    if (codice === g.avanzamentoRiga && e.key === 'Enter') {
      // Ctrl+Enter breaks the line as Enter does, as on the program's home desktop.
      e.preventDefault();
      document.execCommand('insertText', false, '\n');
    }
    if (codice === 4) { // Ctrl+D: decoding, in place of the browser's bookmark
      e.preventDefault();
      decifra();
    }
  });
  // Decoding, from Ctrl+D or from the box's menu.
  function decifra() {
    riempiFumetto('decifra').then(mostraAvvisoDovuto);
  }

  // Characters from an input method or a dead key arrive as a composition.
  txtArea.addEventListener('compositionend', (e) => {
    for (const c of e.data || '') conta(c.codePointAt(0));
    mostraAvvisoDovuto();
  });
  txtArea.addEventListener('input', (e) => {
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

  function mostraAvvisoDovuto() {
    if (!avvisoDovuto || avviso.open) return;
    avvisoDovuto = false;
    avvisa();
  }

  // The only message box: modal, one OK, closed by OK, Enter or Esc.
  function avvisa() {
    avviso.showModal();
    $('avviso-ok').focus();
  }
  avviso.addEventListener('keydown', (e) => {
    if (e.key === 'Enter' || e.key === 'Escape') {
      e.preventDefault();
      avviso.close();
    }
  });
  $('avviso-ok').addEventListener('click', () => avviso.close());
  avviso.addEventListener('close', () => txtArea.focus());

  // The input box's context menu, as the window's: decoding first, then the usual editing
  // items, each usable when the window's would be. It opens on a right click, the menu key,
  // Shift+F10 or a long press. None of this is a key stroke in the box, so nothing in it is
  // counted by the length guard.
  const menu = $('menuTxtArea');
  const selezione = () => txtArea.selectionStart !== txtArea.selectionEnd;
  const azioni = {
    'azioneDecifra': {attiva: () => true, esegui: decifra},
    'edit-undo': {attiva: () => document.queryCommandEnabled('undo'),
      esegui: () => document.execCommand('undo')},
    'edit-redo': {attiva: () => document.queryCommandEnabled('redo'),
      esegui: () => document.execCommand('redo')},
    'edit-cut': {attiva: selezione, esegui: () => document.execCommand('cut')},
    'edit-copy': {attiva: selezione, esegui: () => document.execCommand('copy')},
    // The clipboard is read only where the browser lets the page, and asks the user first.
    'edit-paste': {attiva: () => Boolean(navigator.clipboard && navigator.clipboard.readText),
      esegui: async () => {
        try {
          const testo = await navigator.clipboard.readText();
          txtArea.focus();
          if (testo) document.execCommand('insertText', false, testo);
        } catch (_) { /* refused: nothing is pasted */ }
      }},
    'edit-delete': {attiva: selezione, esegui: () => document.execCommand('delete')},
    'select-all': {attiva: () => txtArea.value !== '', esegui: () => txtArea.select()},
  };
  const voci = [];
  for (const v of dati.menu) {
    if (v.separatore) {
      const linea = document.createElement('div');
      linea.setAttribute('role', 'separator');
      menu.append(linea);
      continue;
    }
    const voce = document.createElement('div');
    voce.id = `menuTxtArea-${v.nome}`;
    voce.setAttribute('role', 'menuitem');
    voce.tabIndex = -1;
    voce.dataset.nome = v.nome;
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
    voci.push(voce);
    menu.append(voce);
  }
  const attive = () => voci.filter((v) => v.getAttribute('aria-disabled') !== 'true');

  function apriMenu(x, y, daTastiera) {
    for (const v of voci) {
      v.setAttribute('aria-disabled', String(!azioni[v.dataset.nome].attiva()));
    }
    menu.hidden = false;
    // Inside the viewport, as the window keeps its menus on the screen.
    const r = menu.getBoundingClientRect();
    menu.style.left = `${Math.max(0, Math.min(x, window.innerWidth - r.width))}px`;
    menu.style.top = `${Math.max(0, Math.min(y, window.innerHeight - r.height))}px`;
    if (daTastiera && attive().length) attive()[0].focus();
    else menu.focus();
  }

  function chiudiMenu(restituisci) {
    if (menu.hidden) return;
    menu.hidden = true;
    if (restituisci) txtArea.focus();
  }

  function scegli(voce) {
    if (voce.getAttribute('aria-disabled') === 'true') return;
    chiudiMenu(true);
    azioni[voce.dataset.nome].esegui();
  }

  let tastoMenu = false; // the menu asked for from the keyboard
  txtArea.addEventListener('keydown', (e) => {
    tastoMenu = e.key === 'ContextMenu' || (e.key === 'F10' && e.shiftKey);
  }, true);
  txtArea.addEventListener('contextmenu', (e) => {
    e.preventDefault();
    let {clientX: x, clientY: y} = e;
    if (tastoMenu) { // at the box, rather than wherever the pointer is
      const r = txtArea.getBoundingClientRect();
      x = r.left + 4;
      y = r.top + 4;
    }
    apriMenu(x, y, tastoMenu);
    tastoMenu = false;
  });
  menu.addEventListener('contextmenu', (e) => e.preventDefault());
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
      chiudiMenu(true);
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
  // A press anywhere else closes it, and goes on to do what it does.
  document.addEventListener('pointerdown', (e) => {
    if (!menu.contains(e.target)) chiudiMenu(false);
  }, true);
  window.addEventListener('blur', () => chiudiMenu(false));

  // The site link: red and bold under the pointer, blue and regular over the bare window,
  // as it was over the other controls. The click opens the address in a new tab by itself.
  function coloraSito(colore, grassetto) {
    Lblsito.style.color = colore;
    Lblsito.style.fontWeight = grassetto ? '700' : '400';
  }
  Lblsito.addEventListener('mousemove', () => coloraSito(dati.sitoSotto, true));
  // The second click of a double click opens nothing more.
  Lblsito.addEventListener('click', (e) => {
    if (e.detail > 1) e.preventDefault();
  });
  Form1.addEventListener('mousemove', (e) => {
    if (e.target === Form1) coloraSito(dati.sitoFuori, false);
  });

  // The client area keeps its size, scaled as a whole to fit a smaller screen, and centred.
  const larghezza = Form1.offsetWidth;
  const altezza = Form1.offsetHeight;
  function adatta() {
    const scala = Math.min(1, window.innerWidth / larghezza, window.innerHeight / altezza);
    Form1.style.transform = scala < 1 ? `scale(${scala})` : '';
    Form1.style.marginTop = `${Math.max(0, (window.innerHeight - altezza * scala) / 2)}px`;
  }
  window.addEventListener('resize', adatta);
  adatta();

  txtArea.focus();

  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
})();
