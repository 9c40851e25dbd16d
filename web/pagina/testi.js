// The page's own texts, which the window has no need of: what a browser can do to the game
// (fail to load it, bring a new version, keep the tab open after FINE) and sharing.
export const testi = {
  errore: 'Impossibile avviare il gioco: ricarica la pagina',
  novita: 'È arrivata una nuova versione del gioco.',
  ricarica: 'Ricarica',
  piuTardi: 'Più tardi',
  finito: 'Il gioco è finito: puoi chiudere questa scheda.',
  giocaAncora: 'Gioca ancora',
  condividi: 'Condividi',
  // A message passed on as a link.
  copiaLink: 'Copia link',
  condividiLink: 'Condividi link',
  linkCopiato: 'Link copiato',
  troppoLungoCopiato: 'Messaggio troppo lungo per un link: copiato come testo',
  troppoLungoCondiviso: 'Messaggio troppo lungo per un link: condiviso come testo',
  illeggibile: 'Il messaggio del link non si può leggere',
};
