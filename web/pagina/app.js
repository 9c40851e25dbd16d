// The window's behaviour on the page: the four buttons, the help list, the site link's
// colours and the balloon, with the jobs around them in modules of their own. The rules of
// Zirbolese are the engine's, in zirbolese.wasm; the page only moves texts in and out of it.
import {creaMessaggio} from './avviso.js';
import {avviaAggiornamenti} from './aggiornamenti.js';
import {caricaMotore} from './caricamento.js';
import {creaMenu} from './menu.js';
import {apriLink, vociLink} from './condivisione.js';
import {creaModifica} from './modifica.js';
import {creaRicordo} from './ricordo.js';
import {adattaSchermo} from './schermo.js';
import {scorriAPagine} from './scorrimento.js';
import {avviaTasti} from './tasti.js';
import {testi} from './testi.js';

const $ = (id) => document.getElementById(id);
const dati = JSON.parse($('dati').textContent);
const Form1 = $('Form1');
const txtArea = $('txtArea');
const txtRis = $('txtRis');
const List1 = $('List1');
const Command3 = $('Command3');
const Lblsito = $('Lblsito');

// Every face now, so that this page never asks the server for one later, when a newer
// version may be there.
for (const faccia of document.fonts) faccia.load().catch(() => {});

const motore = caricaMotore(dati.integrita);
const avviso = creaMessaggio($('avviso'), $('avviso-ok'), () => txtArea.focus());
const errore = creaMessaggio($('errore'), $('errore-ok'), () => txtArea.focus());
$('errore-testo').textContent = testi.errore;
const illeggibile = creaMessaggio($('illeggibile'), $('illeggibile-ok'), () => txtArea.focus());
$('illeggibile-testo').textContent = testi.illeggibile;
$('errore-ricarica').textContent = testi.ricarica;
$('errore-ricarica').addEventListener('click', () => location.reload());
// An engine that cannot start says so, at once and at every command that needs it.
motore.catch(() => errore.mostra());

// The balloon's outline and tail are drawings, which have no `hidden` property of their own.
function mostraFumetto(mostra) {
  $('Shape1').toggleAttribute('hidden', !mostra);
  $('Line1').toggleAttribute('hidden', !mostra);
}

// The balloon's message in Zirbolese, which a link carries: after TRADUCI the translation,
// after Ctrl+D the text that was decoded.
let decifrato = null;

// "TRADUCI", and Ctrl+D: the balloon opens, then the result box gets the engine's text, which
// a screen reader reads out. One asked for while the engine loads, and followed by AGGIORNA,
// is given up.
let azzeramenti = 0;
async function riempiFumetto(azione) {
  const prima = azzeramenti;
  let m;
  try {
    m = await motore;
  } catch (_) {
    errore.mostra();
    return;
  }
  if (azzeramenti !== prima) return;
  txtRis.value = '';
  mostraFumetto(true);
  decifrato = azione === 'decifra' ? txtArea.value : null;
  txtRis.value = m[azione](txtArea.value);
  // Says when the balloon holds the result: the browser benchmark times up to here.
  txtRis.dispatchEvent(new Event('zirbolese-fumetto'));
  // Read out once the balloon is drawn: the announcement lays the whole text out once more,
  // which would hold back the balloon's frame on a long text.
  requestAnimationFrame(() => setTimeout(() => {
    $('annuncio').textContent = txtRis.value;
  }, 0));
}

const modifica = creaModifica(txtArea);
const ricordo = creaRicordo(txtArea, txtRis);
if (ricordo.ripristina()) mostraFumetto(true);
function decifra() {
  riempiFumetto('decifra').then(() => tasti.mostraAvvisoDovuto());
}
const tasti = avviaTasti({box: txtArea, motore, menu: dati.menu, avviso, modifica, decifra});

$('cmdTraduci').addEventListener('click', () => riempiFumetto('traduci'));

// "AGGIORNA": both boxes empty, the balloon hidden, the counters back to zero.
$('Command1').addEventListener('click', () => {
  azzeramenti++;
  txtArea.value = '';
  txtRis.value = '';
  ricordo.salva();
  modifica.dimentica();
  mostraFumetto(false);
  tasti.azzera();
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

// "FINE": the page closes where the browser lets it; otherwise one line is left, and nothing
// of the game reacts until its button, or a reload, starts it again.
$('Command2').addEventListener('click', () => {
  ricordo.dimentica();
  window.close();
  const riga = document.createElement('p');
  const ancora = document.createElement('button');
  ancora.type = 'button';
  ancora.className = 'pulsante';
  ancora.textContent = testi.giocaAncora;
  ancora.addEventListener('click', () => location.reload());
  riga.append(testi.finito, ' ', ancora);
  document.body.replaceChildren(riga);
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

// The input box's menu, as the window's: decoding first, then the usual editing items, each
// usable when the window's would be.
const selezione = () => txtArea.selectionStart !== txtArea.selectionEnd;
const appunti = navigator.clipboard || {};
const azioni = {
  'azioneDecifra': {attiva: () => true, esegui: decifra},
  'edit-undo': {attiva: modifica.puoAnnullare, esegui: modifica.annulla},
  'edit-redo': {attiva: modifica.puoRipetere, esegui: modifica.ripeti},
  'edit-cut': {attiva: selezione, esegui: () => {
    appunti.writeText(modifica.selezionato()).then(() => modifica.inserisci(''), () => {});
  }},
  'edit-copy': {attiva: selezione,
    esegui: () => appunti.writeText(modifica.selezionato()).catch(() => {})},
  // The clipboard is read only where the browser lets the page, and asks the player first.
  'edit-paste': {attiva: () => Boolean(appunti.readText), esegui: () => {
    appunti.readText().then((testo) => testo && modifica.inserisci(testo), () => {});
  }},
  'edit-delete': {attiva: selezione, esegui: () => modifica.inserisci('')},
  'select-all': {attiva: () => txtArea.value !== '', esegui: () => txtArea.select()},
};
creaMenu($('menuTxtArea'), txtArea,
    dati.menu.map((v) => (v.separatore ? v : {...v, ...azioni[v.nome]})));

// The balloon's menu, for a phone: its text copied (the selection, or all of it) or handed to
// the system's sharing.
const copia = dati.menu.find((v) => v.nome === 'edit-copy');
const testoFumetto = () => (txtRis.selectionStart !== txtRis.selectionEnd
  ? txtRis.value.slice(txtRis.selectionStart, txtRis.selectionEnd) : txtRis.value);
const vociFumetto = [{...copia, attiva: () => txtRis.value !== '' && Boolean(appunti.writeText),
  esegui: () => appunti.writeText(testoFumetto()).catch(() => {})}];
if (navigator.share) {
  vociFumetto.push({nome: 'condividi', testo: testi.condividi, mnemonico: -1, tasti: '',
    attiva: () => txtRis.value !== '',
    esegui: () => navigator.share({text: testoFumetto()}).catch(() => {})});
}
// "Copia link" and "Condividi link", each after the item that passes the text on the same way.
const link = vociLink({fumetto: txtRis, messaggio: () => decifrato ?? txtRis.value, appunti,
  conferma: $('conferma')});
creaMenu($('menuTxtRis'), txtRis,
    [vociFumetto[0], link.copia, ...vociFumetto.slice(1), link.condividi].filter(Boolean));

// The site link: red and bold under the pointer, blue and regular over the bare window, as it
// was over the other controls. The click opens the address in a new tab by itself.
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
// A finger leaves no pointer over the window to take the colours back: the link is blue
// again when the player comes back from the page that it opened.
let sitoToccato = false;
Lblsito.addEventListener('pointerdown', (e) => (sitoToccato = e.pointerType !== 'mouse'));
function ritornoDalSito() {
  if (!sitoToccato || document.visibilityState !== 'visible') return;
  sitoToccato = false;
  coloraSito(dati.sitoFuori, false);
}
document.addEventListener('visibilitychange', ritornoDalSito);
window.addEventListener('focus', ritornoDalSito);

adattaSchermo(Form1, dati.telefono, txtArea);
scorriAPagine(txtArea);
scorriAPagine(txtRis);
txtArea.focus();
// A link's message, as Ctrl+D shows it: the Zirbolese in the input box as a paste puts it
// there, its Italian in the balloon. No key was pressed, so the guard counts nothing.
apriLink({illeggibile, attiva: () => Form1.isConnected, apri: (messaggio) => {
  if (!List1.hidden) Command3.click();
  txtArea.select();
  modifica.inserisci(messaggio);
  riempiFumetto('decifra');
}});
avviaAggiornamenti($('novita'), txtArea);
