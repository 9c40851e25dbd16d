// The boxes' page keys, as the window's: PageUp and PageDown scroll the text by a page as well
// as moving the caret (the browser moves only the caret, and scrolls only when the caret
// would leave the box), and Ctrl+Home and Ctrl+End show the very top and bottom, margins
// included.

export function scorriAPagine(box) {
  box.addEventListener('keydown', (e) => {
    const pagina = {PageUp: -1, PageDown: 1}[e.key];
    const estremo = e.ctrlKey && {Home: -1, End: 1}[e.key];
    if (!pagina && !estremo || e.altKey || e.metaKey) return;
    const prima = box.scrollTop;
    const stile = getComputedStyle(box);
    const altezza = box.clientHeight - parseFloat(stile.paddingTop) -
      parseFloat(stile.paddingBottom);
    // After the browser has moved the caret.
    requestAnimationFrame(() => {
      if (estremo) box.scrollTop = estremo < 0 ? 0 : box.scrollHeight;
      else box.scrollTop = prima + pagina * altezza;
    });
  });
}
