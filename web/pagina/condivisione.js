// Passing the balloon's message on as a link, and opening one: the balloon menu's "Copia link"
// and "Condividi link", with the short line that says what they did, and the message of a link
// that the page is opened with, or that an open tab is given. The link's form is in
// collegamento.js.
import {creaCollegamento, leggiCollegamento} from './collegamento.js';
import {dentroLoSchermo, visibile} from './schermo.js';
import {testi} from './testi.js';

// How long the line stays.
const CONFERMA_MS = 2500;
const senzaFrammento = () => location.href.replace(/#.*$/s, '');

// The menu items for the balloon `fumetto` whose message is `messaggio()`: the link to this
// page, or the text itself when it is too long for a link, with a line in `conferma` that says
// which. "Condividi link" only where the browser can share.
export function vociLink({fumetto, messaggio, appunti, conferma}) {
  let timer = null;
  const di = (testo) => {
    conferma.textContent = testo;
    conferma.hidden = false;
    conferma.style.transform = '';
    const v = visibile();
    const r = conferma.getBoundingClientRect();
    dentroLoSchermo(conferma, v.x + (v.larghezza - r.width) / 2, v.y + v.altezza - r.height - 8);
    clearTimeout(timer);
    timer = setTimeout(() => (conferma.hidden = true), CONFERMA_MS);
  };
  const copia = {nome: 'copia-link', testo: testi.copiaLink, mnemonico: -1, tasti: '',
    attiva: () => fumetto.value !== '' && Boolean(appunti.writeText),
    esegui: () => {
      const link = creaCollegamento(senzaFrammento(), messaggio());
      appunti.writeText(link ?? messaggio())
        .then(() => di(link ? testi.linkCopiato : testi.troppoLungoCopiato), () => {});
    }};
  const condividi = navigator.share && {nome: 'condividi-link', testo: testi.condividiLink,
    mnemonico: -1, tasti: '', attiva: () => fumetto.value !== '',
    esegui: () => {
      const link = creaCollegamento(senzaFrammento(), messaggio());
      if (!link) di(testi.troppoLungoCondiviso);
      navigator.share(link ? {url: link} : {text: messaggio()}).catch(() => {});
    }};
  return {copia, condividi};
}

// Opens the message of the page's link now, and of every link that the open tab is given
// later: `apri(messaggio)` shows it, `illeggibile` is the message box for a link that cannot
// be read, and `attiva()` says whether the game still runs. The fragment then leaves the
// address, without a step in the history, so that a reload or a bookmark does not bring the
// message back and the back button steps through none.
export function apriLink({apri, illeggibile, attiva}) {
  const leggi = () => {
    const letto = leggiCollegamento(location.hash);
    if (!letto || !attiva()) return;
    history.replaceState(history.state, '', senzaFrammento());
    if (letto.illeggibile) illeggibile.mostra();
    else if (letto.messaggio !== '') apri(letto.messaggio);
  };
  window.addEventListener('hashchange', leggi);
  leggi();
}
