// The engine as the page runs it: zirbolese.wasm through motore.js, under Node.
//   node --test prova_modulo.js     with ZIRBOLESE_WEB set to the built page's folder
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {test} = require('node:test');

// The page's files lie in the folder of its version, the only folder beside index.html that
// holds the engine.
const pagina = path.resolve(process.env.ZIRBOLESE_WEB);
const cartella = fs.readdirSync(pagina).map((nome) => path.join(pagina, nome))
  .find((p) => fs.existsSync(path.join(p, 'motore.js')));
// motore.js is an ES module, as the page loads it: imported as one from its text, since Node reads
// a .js file outside a package of "type": "module" as CommonJS (and require() takes ES modules
// only on releases newer than Debian's). emscripten's loader is CommonJS.
const creaZirbolese = require(path.join(cartella, 'zirbolese.js'));

// Node has a global fetch, with which emscripten's loader would try to read a file path: the
// module gets its bytes instead.
const motore = Promise.all([
  import('data:text/javascript,' +
    encodeURIComponent(fs.readFileSync(path.join(cartella, 'motore.js'), 'utf8'))),
  creaZirbolese({wasmBinary: fs.readFileSync(path.join(cartella, 'zirbolese.wasm'))}),
]).then(([{creaMotore}, modulo]) => creaMotore(modulo));

// The box of the page breaks lines with LF; the engine reads each as CR LF, as the window's.
const traduzioni = [
  ['empty', '', '  '],
  ['three blanks', '   ', '     '],
  ['sentence', 'Ciao, amico mio', ' iaoCa, amicosta ioma '],
  ['names', 'Anna e Marco', ' Annasta esta arcoMa '],
  ['consonant rule, capital kept', 'Roma strada Yogurt zz b', ' omaRa tradasa ogurtYa zza ba '],
  ['apostrophe', "l'uovo", " la'uovosta "],
  ['accented letter ends a word', 'perché È Èra', ' erchpaé È Èara '],
  ['digits and brackets', 'x1y (uno) anno 2003!', ' xa1ya (unosta) annosta 2003! '],
  ['line break as CR LF', 'ciao\nmondo', ' iaoca\r\nondoma '],
  ['line starts with a break', '\nuno\n', ' \r\nunosta\r\n '],
  ['emoji between words', 'ciao😀mondo', ' iaoca😀ondoma '],
  ['lone surrogates', 'a\uD800b\uDC00', ' asta\uD800ba\uDC00 '],
  ['NUL and controls', 'a\0b\tc', ' asta\0ba\tca '],
  ['letters next to ASCII neighbours', '@A[Z`a{z', ' @Asta[Za`asta{za '],
];

test('TRADUCI gives the engine\'s result text', async (t) => {
  const m = await motore;
  for (const [nome, testo, atteso] of traduzioni) {
    await t.test(nome, () => assert.equal(m.traduci(testo), atteso));
  }
});

test('a text of 1 Mi characters between two short ones', async () => {
  const m = await motore;
  const riga = 'Oggi andiamo al mare con Elena e Marco, perché il sole è bello!\n';
  const tradotta = 'Oggista andiamosta alsta arema onca Elenasta esta arcoMa, erchpaé ilsta olesa è elloba!\r\n';
  const volte = Math.ceil((1 << 20) / riga.length);
  assert.equal(m.traduci(riga), ' ' + tradotta + ' ');
  assert.equal(m.traduci('casa'), ' asaca ');
  assert.equal(m.traduci(riga.repeat(volte)), ' ' + tradotta.repeat(volte) + ' ');
  assert.equal(m.traduci('mio'), ' ioma ');
});

// A text crosses into the module as UTF-8, sixteen bytes a step, and comes back whole; one
// that holds a lone surrogate, which UTF-8 cannot carry, crosses unit by unit and comes back in
// slices of 8192 units. A lone surrogate after a text sends it the second way, and must come
// out after the first way's result.
const soli = '\uDC00';
const traduciSoli = (m, testo) => {
  const risultato = m.traduci(testo);
  assert.equal(m.traduci(testo + soli), risultato.slice(0, -1) + soli + ' ');
  return risultato;
};
const decifraSoli = (m, testo) => {
  const risultato = m.decifra(testo);
  assert.equal(m.decifra(testo + soli), risultato + soli);
  return risultato;
};

test('both ways into the module give the same text at every edge', async (t) => {
  const m = await motore;
  await t.test('characters of one to four bytes and LF at each place of a step', () => {
    for (const c of ['!', '\0', '\n', 'é', '\uFEFF', '€', '\uFFFD', '😀']) {
      for (let k = 0; k <= 17; k++) {
        const testo = '1'.repeat(k) + c + '2'.repeat(20) + c;
        const atteso = ' ' + testo.replace(/\n/g, '\r\n') + ' ';
        assert.equal(traduciSoli(m, testo), atteso, `${JSON.stringify(c)} after ${k}`);
        assert.equal(decifraSoli(m, testo), testo.replace(/\n/g, '\r\n'));
      }
    }
  });
  await t.test('words across steps and slices', () => {
    const testo = 'Però l’amico 😀 va\na Roma€ e\n\nOttavio'.repeat(400);
    const tradotto = traduciSoli(m, testo);
    assert.ok(tradotto.length > 2 * 8192);
    assert.equal(tradotto.slice(0, 27), ' erPaò la’amicosta 😀 ava\r\n');
    // Read back, each CR LF's LF once more as CR LF.
    assert.equal(decifraSoli(m, tradotto), ' ' + testo.replace(/\n/g, '\r\r\n') + ' ');
  });
  await t.test('a result longer than the room that prose needs', () => {
    for (const [riga, tradotta] of [['a ', 'asta '], ['e\n', 'esta\r\n'], ['i\n\n', 'ista\r\n\r\n']]) {
      assert.equal(traduciSoli(m, riga.repeat(50000)), ' ' + tradotta.repeat(50000) + ' ');
    }
  });
  await t.test('lone surrogates and a pair at the edges of slices', () => {
    // The result's first unit is its space: the text's unit i is the result's i + 1.
    for (const [k, coda] of [[8190, '\uD800'], [8191, '\uDFFF'], [8190, '😀\uDC00'], [8189, '\uDBFF\uDBFF']]) {
      const testo = '1'.repeat(k) + coda + '2'.repeat(8192) + coda;
      assert.equal(m.traduci(testo), ' ' + testo + ' ', `${k}`);
      assert.equal(m.decifra(testo), testo, `${k}`);
    }
  });
  await t.test('a leading U+FEFF kept', () => {
    assert.equal(decifraSoli(m, '\uFEFFiaoca'), '\uFEFFciao');
    assert.equal(decifraSoli(m, '\uFEFF'), '\uFEFF');
  });
});

// Ctrl+D: the inverse rules; a word with two origins (V + "sta") by the dictionary's
// decisions, made at build time. The page's tests send the same sentences through links.
const decifrazioni = JSON.parse(fs.readFileSync(path.join(__dirname, 'decifrazioni.json'), 'utf8'));

test('Ctrl+D reads Zirbolese back', async (t) => {
  const m = await motore;
  for (const [nome, testo, atteso] of decifrazioni) {
    await t.test(nome, () => assert.equal(m.decifra(testo), atteso));
  }
});

test('decoding decides every word as zirbolese-cli does with the Italian dictionary', async () => {
  const m = await motore;
  // The build's decisions, and the round-trip text; lines joined, as the tool keeps LF.
  const vincitrici = fs.readFileSync(process.env.ZIRBOLESE_DECISIONI, 'utf8')
    .split('\n').filter((r) => r.startsWith('"')).map((r) => r.slice(1, r.lastIndexOf('"')));
  assert.ok(vincitrici.includes('tennis'));
  const testo = fs.readFileSync(path.join(__dirname, '../cli/testo.txt'), 'utf8').replace(/\n/g, ' ');
  // Each winning word, and its vowel origin in capitals and with a capital: the dictionary
  // sees the consonant origin "t" + V + "s" with those letters.
  const varianti = vincitrici.flatMap((p) => {
    const v = p.slice(1, -1);
    return [v.toUpperCase(), v[0].toUpperCase() + v.slice(1)].map((x) => x + 'sta');
  });
  const zirbolese = m.traduci(vincitrici.join(' ') + ' ' + testo) + varianti.join(' ');
  const {execFileSync} = require('node:child_process');
  const cli = execFileSync(process.env.ZIRBOLESE_CLI, ['--decode'], {input: zirbolese}).toString();
  const web = m.decifra(zirbolese);
  assert.equal(web, cli);
  assert.ok(web.startsWith(' ' + vincitrici.join(' ') + ' '));
});

// The code of each key stroke, which the page asks of the module by the key's name.
test('a key stroke yields the code that the window\'s box gives it', async (t) => {
  const m = await motore;
  const casi = [
    ['Enter', false, false, 13], ['Enter', true, false, 10], ['Backspace', false, false, 8],
    ['Escape', false, false, 27], ['Tab', false, false, null], ['a', false, false, 97],
    ['V', false, false, 86], ['v', true, false, 22], ['D', true, false, 4],
    ['[', true, false, 27], ['\\', true, false, 28], [']', true, false, 29],
    // Ctrl+Alt is AltGr, which types the character itself.
    ['v', true, true, 118], ['è', false, false, 0xe8], ['😀', false, false, 0x1f600],
    ['ArrowLeft', false, false, null], ['Delete', false, false, null], ['Shift', false, false, null],
    ['F10', false, false, null], ['\x7f', false, false, null], ['\x01', false, false, null],
  ];
  for (const [nome, ctrl, alt, codice] of casi) {
    await t.test(`${ctrl ? 'Ctrl+' : ''}${alt ? 'Alt+' : ''}${nome}`,
        () => assert.equal(m.codiceTasto(nome, ctrl, alt), codice));
  }
});

// The window's counting of key presses, which the page asks of the module.
test('the length guard counts as the window does', async (t) => {
  const m = await motore;
  // Each case: key presses (true for Enter) after AGGIORNA; the warning is due at the last
  // one only.
  const casi = [
    ['the 322nd key press without Enter', Array(322).fill(false)],
    ['the seventh Enter', Array(7).fill(true)],
    ['Enter as the 46th key press counts two lines', [...Array(45).fill(false), true, true, true, true, true, true]],
    ['Enter as the 45th counts one, and the 46th two', [...Array(44).fill(false), true, ...Array(4).fill(true), true]],
  ];
  for (const [nome, tasti] of casi) {
    await t.test(nome, () => {
      m.azzeraContatori();
      const avvisi = tasti.map((invio) => m.contaTasto(invio ? 13 : 97));
      assert.deepEqual(avvisi.indexOf(true), tasti.length - 1);
      // From then on every key brings it, until AGGIORNA; a line feed is no Enter.
      assert.equal(m.contaTasto(10), true);
      m.azzeraContatori();
      assert.equal(m.contaTasto(10), false);
    });
  }
});
