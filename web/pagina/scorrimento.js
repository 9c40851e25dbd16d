// The boxes' page keys, as the window's: PageUp and PageDown scroll the text by a page as well
// as moving the caret (the browser moves only the caret, and scrolls only when the caret
// would leave the box), and Ctrl+Home and Ctrl+End show the very top and bottom, margins
// included.

export function scorriAPagine(box) {
  // The scroll that the last of these keys asked for, done at the next frame, after the
  // browser has moved the caret; a key that comes before that frame has it done first, so that
  // this scroll never undoes that key's own, and the key goes on from where it left the text.
  let dovuto = null;
  let frame = 0;
  function scorri() {
    cancelAnimationFrame(frame);
    if (dovuto !== null) box.scrollTop = dovuto;
    dovuto = null;
  }
  box.addEventListener('keydown', (e) => {
    scorri();
    const pagina = {PageUp: -1, PageDown: 1}[e.key];
    const estremo = e.ctrlKey && {Home: -1, End: 1}[e.key];
    if (!pagina && !estremo || e.altKey || e.metaKey) return;
    const stile = getComputedStyle(box);
    const altezza = box.clientHeight - parseFloat(stile.paddingTop) -
      parseFloat(stile.paddingBottom);
    if (estremo) dovuto = estremo < 0 ? 0 : box.scrollHeight;
    else dovuto = box.scrollTop + pagina * altezza;
    frame = requestAnimationFrame(scorri);
  });
}
