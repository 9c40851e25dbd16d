// The engine's entry points for the web page. The page writes the text of a box into the
// buffer that zirbolese_spazio_utf8 gives, as UTF-8 (or, for a text that UTF-8 cannot carry,
// as UTF-16 into zirbolese_spazio's), calls one function, and reads the answer in UTF-16 from
// zirbolese_risultato: the browser encodes and decodes the text natively, and the engine
// translates it in one call.

#include <zirbolese/codicetasto.h>
#include <zirbolese/decifratore.h>
#include <zirbolese/decisioni.h>
#include <zirbolese/guardia.h>
#include <zirbolese/traduttore.h>

#include <emscripten/emscripten.h>
#include <wasm_simd128.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

// The page has no dictionary; it decides as the Italian one does, from the list of decisions
// made from that dictionary and kept with it.
class DizionarioDecisioni final : public zirbolese::Dizionario {
public:
    // What the list stands for: a dictionary that knows exactly its words.
    bool conosce(std::string_view parola) override {
        const auto& elencate = zirbolese::decisioniItaliane;
        return std::find(elencate.begin(), elencate.end(), parola) != elencate.end();
    }
    const zirbolese::Decisioni* decisioni() override { return &elenco; }

private:
    static constexpr zirbolese::Decisioni elenco{zirbolese::decisioniItaliane};
};

// A buffer of units, sized before each call and never cleared: the engine writes its blocks
// straight into the one that holds the result, which grows (by half as much again) only if the
// text needs more than it was sized for.
template <typename C> class Spazio {
public:
    // Empty, with room for n units.
    void prepara(std::size_t n) {
        usati = 0;
        if (n > capacita)
            sostituisci(n);
    }
    C* riserva(std::size_t n) {
        if (n > capacita - usati)
            sostituisci(usati + n + (usati + n) / 2);
        return dati.get() + usati;
    }
    void conferma(std::size_t k) { usati += k; }
    void append(const C* p, std::size_t n) {
        std::copy_n(p, n, riserva(n));
        usati += n;
    }
    void push_back(C c) {
        *riserva(1) = c;
        ++usati;
    }

    C* data() noexcept { return dati.get(); }
    std::size_t size() const noexcept { return usati; }

private:
    void sostituisci(std::size_t n) {
        std::unique_ptr<C[]> nuovi(new C[n]);
        std::copy_n(dati.get(), usati, nuovi.get());
        dati = std::move(nuovi);
        capacita = n;
    }

    std::unique_ptr<C[]> dati;
    std::size_t usati = 0;
    std::size_t capacita = 0;
};

// The text of a box as the page writes it, in UTF-16 units or in UTF-8 bytes; the same as the
// engine reads it; and the result.
Spazio<char16_t> ingresso;
Spazio<char> ingressoUtf8;
Spazio<char16_t> testoCrLf;
Spazio<char16_t> risultato;

// A text box of the page separates lines with LF alone, where the window's text has CR LF: the
// engine reads each line break as CR LF, so that both give the same result text. Here, for the
// first n units of `ingresso`.
std::u16string_view conCrLf(std::size_t n) {
    const char16_t* const inizio = ingresso.data();
    const char16_t* const fine = inizio + n;
    const auto a = static_cast<std::size_t>(std::count(inizio, fine, u'\n'));
    if (a == 0)
        return {inizio, n};
    testoCrLf.prepara(n + a);
    char16_t* q = testoCrLf.data();
    for (const char16_t* p = inizio; p != fine;) {
        const char16_t* const lf = std::find(p, fine, u'\n');
        q = std::copy(p, lf, q);
        if (lf == fine)
            break;
        *q++ = u'\r';
        *q++ = u'\n';
        p = lf + 1;
    }
    return {testoCrLf.data(), n + a};
}

// One character of UTF-8 at p, before `fine`, written at q as UTF-16 (LF as CR LF); returns
// past it. The page's bytes come from TextEncoder, which writes only whole characters; a
// sequence cut short by the end is read as U+FFFD all the same, so that nothing past the
// bytes is read.
const unsigned char* unCarattere(const unsigned char* p, const unsigned char* fine, char16_t*& q) {
    const unsigned b = *p;
    if (b < 0x80) {
        if (b == '\n')
            *q++ = u'\r';
        *q++ = static_cast<char16_t>(b);
        return p + 1;
    }
    const std::size_t lunghezza = b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    if (static_cast<std::size_t>(fine - p) < lunghezza) {
        *q++ = u'\uFFFD';
        return fine;
    }
    char32_t c = b & (0x7F >> lunghezza);
    for (std::size_t i = 1; i < lunghezza; ++i)
        c = (c << 6) | (p[i] & 0x3F);
    if (c < 0x10000) {
        *q++ = static_cast<char16_t>(c);
    } else {
        c -= 0x10000;
        *q++ = static_cast<char16_t>(0xD800 + (c >> 10));
        *q++ = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
    }
    return p + lunghezza;
}

// The page's text from n bytes of UTF-8, in UTF-16 with each LF as CR LF. Sixteen bytes at a
// time: those before the first that is LF or not ASCII are widened in one step, and that one
// is read alone.
std::u16string_view daUtf8(std::size_t n) {
    constexpr std::size_t passo = 16;
    const auto* p = reinterpret_cast<const unsigned char*>(ingressoUtf8.data());
    const auto* const fine = p + n;
    // Every byte gives at most one unit, but LF gives two.
    testoCrLf.prepara(n + static_cast<std::size_t>(std::count(p, fine, '\n')) + passo);
    char16_t* q = testoCrLf.data();
    const v128_t lf = wasm_i8x16_splat('\n');
    while (static_cast<std::size_t>(fine - p) >= passo) {
        const v128_t v = wasm_v128_load(p);
        // The top bit of each byte: set for a byte of 0x80 or more, and for LF.
        const auto speciali =
            static_cast<unsigned>(wasm_i8x16_bitmask(wasm_v128_or(v, wasm_i8x16_eq(v, lf))));
        wasm_v128_store(q, wasm_u16x8_extend_low_u8x16(v));
        wasm_v128_store(q + 8, wasm_u16x8_extend_high_u8x16(v));
        if (speciali == 0) {
            p += passo;
            q += passo;
            continue;
        }
        const auto ascii = static_cast<std::size_t>(std::countr_zero(speciali));
        p += ascii;
        q += ascii;
        p = unCarattere(p, fine, q);
    }
    while (p != fine)
        p = unCarattere(p, fine, q);
    return {testoCrLf.data(), static_cast<std::size_t>(q - testoCrLf.data())};
}

// "TRADUCI" and Ctrl+D on a text as the engine reads it: the result in `risultato`, and its
// length.
std::size_t traduci(std::u16string_view testo) {
    risultato.prepara(zirbolese::spazioStimato(testo.size()) +
                      zirbolese::Scansione<char16_t>::spazioBlocco);
    zirbolese::trovaParole<char16_t>(testo, risultato);
    return risultato.size();
}

std::size_t decifra(std::u16string_view testo) {
    using Nucleo = zirbolese::detail::NucleoDecifrazione<char16_t>;
    static DizionarioDecisioni dizionario;
    // Decoding never lengthens a text.
    risultato.prepara(testo.size() + Nucleo::blocco + Nucleo::margine);
    zirbolese::Decifratore<char16_t> decifratore(&dizionario);
    decifratore.decifra(testo, risultato);
    decifratore.chiudi(risultato);
    return risultato.size();
}

// The input length guard's two counters, as the window keeps them.
std::int16_t caratteri = 0;
std::int16_t righe = 0;

} // namespace

extern "C" {

// Room for n UTF-16 units of input, valid until the next call.
EMSCRIPTEN_KEEPALIVE char16_t* zirbolese_spazio(std::size_t n) {
    ingresso.prepara(n);
    return ingresso.data();
}

// Room for n bytes of input in UTF-8, valid until the next call.
EMSCRIPTEN_KEEPALIVE char* zirbolese_spazio_utf8(std::size_t n) {
    ingressoUtf8.prepara(n);
    return ingressoUtf8.data();
}

// The result of the last call, in UTF-16.
EMSCRIPTEN_KEEPALIVE const char16_t* zirbolese_risultato() {
    return risultato.data();
}

// "TRADUCI" on the first n units of the buffer; returns the length of the result.
EMSCRIPTEN_KEEPALIVE std::size_t zirbolese_traduci(std::size_t n) {
    return traduci(conCrLf(n));
}

// Ctrl+D on the first n units of the buffer: the text read back from Zirbolese.
EMSCRIPTEN_KEEPALIVE std::size_t zirbolese_decifra(std::size_t n) {
    return decifra(conCrLf(n));
}

// The same two on the first n bytes of the UTF-8 buffer, with the result in UTF-16 all the
// same.
EMSCRIPTEN_KEEPALIVE std::size_t zirbolese_traduci_utf8(std::size_t n) {
    return traduci(daUtf8(n));
}

EMSCRIPTEN_KEEPALIVE std::size_t zirbolese_decifra_utf8(std::size_t n) {
    return decifra(daUtf8(n));
}

// The code that a key stroke yields in the input box, as the window's gives it, or -1 for
// none: the browser's name for the key (KeyboardEvent.key, the first n units of the buffer)
// and its modifiers.
EMSCRIPTEN_KEEPALIVE std::int32_t zirbolese_codice_tasto(std::size_t n, bool ctrl, bool alt) {
    using zirbolese::codicetasto::Tasto;
    const std::u16string_view nome(ingresso.data(), n);
    Tasto tasto = Tasto::altro;
    char32_t carattere = 0;
    if (nome == u"Enter") {
        tasto = Tasto::invio;
    } else if (nome == u"Backspace") {
        tasto = Tasto::cancellaIndietro;
    } else if (nome == u"Escape") {
        tasto = Tasto::esc;
    } else if (nome == u"Tab") {
        tasto = Tasto::tab;
    } else if (n == 1 && (nome[0] < 0xD800 || nome[0] > 0xDFFF)) {
        // A name of one character is the character the key types; other names are keys.
        tasto = Tasto::carattere;
        carattere = nome[0];
    } else if (n == 2 && nome[0] >= 0xD800 && nome[0] < 0xDC00 && nome[1] >= 0xDC00 &&
               nome[1] <= 0xDFFF) {
        tasto = Tasto::carattere;
        carattere = 0x10000 + ((char32_t(nome[0]) - 0xD800) << 10) + (char32_t(nome[1]) - 0xDC00);
    }
    const auto codice = zirbolese::codicetasto::codiceTasto(tasto, carattere, ctrl, alt);
    return codice ? static_cast<std::int32_t>(*codice) : -1;
}

// One key press in the input box, of that code, counted as the window counts it; true when
// the warning is due.
EMSCRIPTEN_KEEPALIVE bool zirbolese_conta_tasto(std::int32_t codice) {
    return zirbolese::guardia::contaTasto(
        caratteri, righe, codice == static_cast<std::int32_t>(zirbolese::codicetasto::invio));
}

// "AGGIORNA": the counters back to zero.
EMSCRIPTEN_KEEPALIVE void zirbolese_azzera_contatori() {
    caratteri = 0;
    righe = 0;
}

} // extern "C"
