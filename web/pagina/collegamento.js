// A message as a link: the page's own address with the Zirbolese text in the fragment,
// "#messaggio=" and the text percent-encoded as UTF-8 (encodeURIComponent: a line break is
// %0A). A browser never sends the fragment to the server, so the message stays between the
// two players. The window makes the same links (window/collegamento.cpp).

// The longest link that is made: about 2,000 characters is the length that links are kept
// under so that browsers, servers, chat programs and their link previews all carry them whole
// (Internet Explorer stopped at 2,083, the sitemap protocol at 2,048). A longer message is
// passed on as text.
export const LUNGHEZZA_MASSIMA = 2000;
// The longest fragment that is read. The game's own links are shorter than
// LUNGHEZZA_MASSIMA; the margin is for links written by other hands, and the bound keeps a
// huge fragment from reaching the boxes.
const FRAMMENTO_MASSIMO = 8 * LUNGHEZZA_MASSIMA;
const CHIAVE = 'messaggio';

// encodeURIComponent refuses a lone surrogate: it travels as U+FFFD, as UTF-8 would carry it.
const solitario = /[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g;

// The link for a message from the page at `indirizzo` (its address without a fragment), or
// null when it would be longer than LUNGHEZZA_MASSIMA.
export function creaCollegamento(indirizzo, messaggio) {
  const collegamento =
    `${indirizzo}#${CHIAVE}=${encodeURIComponent(messaggio.replace(solitario, '\uFFFD'))}`;
  return collegamento.length <= LUNGHEZZA_MASSIMA ? collegamento : null;
}

// What a fragment (location.hash) holds: null when it carries no message, {messaggio} with
// the text, or {illeggibile: true} for a message that cannot be read: percent-encoding that
// is not UTF-8, a message given twice, a fragment too long. Other keys beside it are ignored.
export function leggiCollegamento(frammento) {
  const voci = frammento.replace(/^#/, '').split('&');
  const messaggi = voci.filter((v) => v === CHIAVE || v.startsWith(`${CHIAVE}=`));
  if (messaggi.length === 0) return null;
  if (messaggi.length > 1 || frammento.length > FRAMMENTO_MASSIMO) return {illeggibile: true};
  try {
    return {messaggio: decodeURIComponent(messaggi[0].slice(CHIAVE.length + 1))};
  } catch (_) {
    return {illeggibile: true};
  }
}
