// The engine's entry points for the web page. The page writes the text of a box as UTF-16
// into the buffer that zirbolese_spazio gives, calls one function, and reads the answer from
// zirbolese_risultato: a text of 1 Mi characters crosses in one copy each way.

#include <zirbolese/codicetasto.h>
#include <zirbolese/decifratore.h>
#include <zirbolese/decisioni.h>
#include <zirbolese/guardia.h>
#include <zirbolese/traduttore.h>

#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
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

std::u16string ingresso;
std::u16string risultato;

// The input length guard's two counters, as the window keeps them.
std::int16_t caratteri = 0;
std::int16_t righe = 0;

// A text box of the page separates lines with LF alone, where the window's text has CR LF: each
// line break is handed to the engine as CR LF, so that both give the same result text.
template <typename Leggi> void perRighe(std::u16string_view testo, Leggi&& leggi) {
    std::size_t inizio = 0;
    for (std::size_t fine = testo.find(u'\n'); fine != std::u16string_view::npos;
         fine = testo.find(u'\n', inizio)) {
        leggi(testo.substr(inizio, fine - inizio));
        leggi(std::u16string_view(u"\r\n"));
        inizio = fine + 1;
    }
    leggi(testo.substr(inizio));
}

} // namespace

extern "C" {

// Room for n UTF-16 units of input, valid until the next call.
EMSCRIPTEN_KEEPALIVE char16_t* zirbolese_spazio(std::size_t n) {
    ingresso.resize(n);
    return ingresso.data();
}

EMSCRIPTEN_KEEPALIVE const char16_t* zirbolese_risultato() {
    return risultato.data();
}

// "TRADUCI" on the first n units of the buffer; returns the length of the result.
EMSCRIPTEN_KEEPALIVE std::size_t zirbolese_traduci(std::size_t n) {
    const std::u16string_view testo(ingresso.data(), n);
    risultato.clear();
    risultato.reserve(zirbolese::spazioStimato(n + n / 8));
    zirbolese::trovaParoleAPezzi<char16_t>([testo](auto&& leggi) { perRighe(testo, leggi); },
                                           risultato);
    return risultato.size();
}

// Ctrl+D on the first n units of the buffer: the text read back from Zirbolese.
EMSCRIPTEN_KEEPALIVE std::size_t zirbolese_decifra(std::size_t n) {
    static DizionarioDecisioni dizionario;
    const std::u16string_view testo(ingresso.data(), n);
    risultato.clear();
    risultato.reserve(n + 2);
    zirbolese::Decifratore<char16_t> decifratore(&dizionario);
    perRighe(testo, [&](std::u16string_view pezzo) { decifratore.decifra(pezzo, risultato); });
    decifratore.chiudi(risultato);
    return risultato.size();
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
