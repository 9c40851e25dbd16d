// zirbolese-decisioni AFF DIC FILE: the Italian dictionary's decisions on ambiguous Zirbolese
// words, for the web page, which has no dictionary. The answers come from the programs' own
// DizionarioItaliano, which loads the dictionary that DICPATH names; AFF and DIC are the same
// files, read here only for the list of their stems and affix rules.
//
// A Zirbolese word V + "sta" that begins with a vowel comes from V by the vowel rule or from
// "t" + V + "s" by the consonant rule; the dictionary picks the consonant origin when it knows
// that word and not V, and the fixed rule takes V otherwise. So the decisions that differ from
// the fixed rule are exactly the dictionary's words "t" + V + "s" (V a word of letters that
// begins with a vowel) for which V is unknown: a handful, since Italian words seldom end in s.
// This lists every form that the dictionary's stems and affix rules can make, keeps those of
// that shape, asks the dictionary itself about each, and writes the winners as C++ string
// literals, one a line, sorted.
#include <zirbolese/dizionario.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One affix rule: strip this from the word's end (start, for a prefix), add that, if the word
// ends (starts) with what the condition describes; the added part may carry further flags.
struct Regola {
    std::string togli;
    std::string aggiungi;
    std::string flagSeguenti;
    std::vector<std::string> condizione; // one entry per character: a set, "." or "^set"
};

struct Classe {
    bool prefisso = false;
    bool combinabile = false;
    std::vector<Regola> regole;
};

// A condition such as "[^aeiou]o" as one entry per character it tests. Sets are compared by
// bytes, which is exact for the ASCII letters that matter here.
std::vector<std::string> condizione(std::string_view c) {
    std::vector<std::string> parti;
    if (c == ".")
        return parti;
    for (std::size_t i = 0; i < c.size();) {
        if (c[i] == '[') {
            const std::size_t fine = c.find(']', i);
            parti.emplace_back(c.substr(i + 1, fine - i - 1));
            i = fine + 1;
        } else {
            // A character of UTF-8 is its lead byte and the continuation bytes after it.
            std::size_t n = 1;
            while (i + n < c.size() && (static_cast<unsigned char>(c[i + n]) & 0xc0) == 0x80)
                ++n;
            parti.emplace_back(c.substr(i, n));
            i += n;
        }
    }
    return parti;
}

bool nelInsieme(const std::string& insieme, char c) {
    if (insieme == ".")
        return true;
    if (!insieme.empty() && insieme[0] == '^')
        return insieme.find(c, 1) == std::string::npos;
    return insieme.find(c) != std::string::npos;
}

bool soddisfa(const std::vector<std::string>& cond, std::string_view parola, bool prefisso) {
    if (cond.size() > parola.size())
        return false;
    for (std::size_t k = 0; k < cond.size(); ++k) {
        const char c = prefisso ? parola[k] : parola[parola.size() - cond.size() + k];
        // A set of one multi-byte character compares as a whole.
        if (cond[k].size() > 1 && cond[k][0] != '^' &&
            (static_cast<unsigned char>(cond[k][0]) & 0x80)) {
            const std::string_view pezzo =
                prefisso ? parola.substr(k) : parola.substr(parola.size() - cond.size() + k);
            if (!pezzo.starts_with(cond[k]))
                return false;
            continue;
        }
        if (!nelInsieme(cond[k], c))
            return false;
    }
    return true;
}

std::map<char, Classe> leggiAffissi(const char* file) {
    std::map<char, Classe> classi;
    std::ifstream in(file);
    std::string riga;
    while (std::getline(in, riga)) {
        std::istringstream campi(riga);
        std::string tipo, flag, a, b, c;
        campi >> tipo >> flag >> a >> b;
        if ((tipo != "PFX" && tipo != "SFX") || flag.size() != 1)
            continue;
        Classe& classe = classi[flag[0]];
        classe.prefisso = tipo == "PFX";
        if (!(campi >> c)) { // the header: PFX flag Y|N count
            classe.combinabile = a == "Y";
            continue;
        }
        Regola r;
        r.togli = a == "0" ? "" : a;
        const std::size_t barra = b.find('/');
        r.aggiungi = b.substr(0, barra);
        if (r.aggiungi == "0")
            r.aggiungi.clear();
        if (barra != std::string::npos)
            r.flagSeguenti = b.substr(barra + 1);
        r.condizione = condizione(c);
        classe.regole.push_back(std::move(r));
    }
    return classi;
}

// Applies a rule, or gives an empty word when it does not apply.
std::string applica(const Regola& r, const std::string& parola, bool prefisso) {
    if (!soddisfa(r.condizione, parola, prefisso))
        return {};
    if (prefisso) {
        if (!parola.starts_with(r.togli))
            return {};
        return r.aggiungi + parola.substr(r.togli.size());
    }
    if (!parola.ends_with(r.togli))
        return {};
    return parola.substr(0, parola.size() - r.togli.size()) + r.aggiungi;
}

// Every form of one stem: itself, each suffix and prefix, a suffix's own further suffixes,
// and a prefix with a suffix where both allow it.
void forme(const std::string& radice, const std::string& flag, const std::map<char, Classe>& classi,
           std::vector<std::string>& uscita) {
    uscita.push_back(radice);
    std::vector<std::string> conSuffisso;
    for (const char f : flag) {
        const auto c = classi.find(f);
        if (c == classi.end() || c->second.prefisso)
            continue;
        for (const Regola& r : c->second.regole) {
            const std::string s = applica(r, radice, false);
            if (s.empty())
                continue;
            uscita.push_back(s);
            if (c->second.combinabile)
                conSuffisso.push_back(s);
            for (const char g : r.flagSeguenti) {
                const auto d = classi.find(g);
                if (d == classi.end() || d->second.prefisso)
                    continue;
                for (const Regola& q : d->second.regole)
                    if (std::string t = applica(q, s, false); !t.empty())
                        uscita.push_back(std::move(t));
            }
        }
    }
    for (const char f : flag) {
        const auto c = classi.find(f);
        if (c == classi.end() || !c->second.prefisso)
            continue;
        for (const Regola& r : c->second.regole) {
            if (std::string p = applica(r, radice, true); !p.empty())
                uscita.push_back(std::move(p));
            if (!c->second.combinabile)
                continue;
            for (const std::string& s : conSuffisso)
                if (std::string p = applica(r, s, true); !p.empty())
                    uscita.push_back(std::move(p));
        }
    }
}

bool soloLettere(std::string_view s) {
    return std::all_of(s.begin(), s.end(),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

bool vocale(char c) {
    return std::string_view("AEIOUaeiou").find(c) != std::string_view::npos;
}

// "t" + V + "s", V a word of letters that begins with a vowel.
bool formaAmbigua(std::string_view s) {
    return s.size() >= 3 && s.front() == 't' && s.back() == 's' && vocale(s[1]) && soloLettere(s);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "Uso: zirbolese-decisioni AFF DIC FILE\n");
        return 2;
    }
    zirbolese::DizionarioItaliano dizionario;
    std::ifstream dic(argv[2]);
    if (!dizionario.carica() || !dic) {
        std::fprintf(stderr, "zirbolese-decisioni: impossibile leggere il dizionario\n");
        return 1;
    }
    const auto classi = leggiAffissi(argv[1]);
    const auto conosce = [&dizionario](const std::string& parola) {
        return dizionario.conosce(parola);
    };

    std::set<std::string> vincitrici;
    std::string riga;
    std::getline(dic, riga); // the count of stems
    std::vector<std::string> tutte;
    while (std::getline(dic, riga)) {
        const std::size_t fine = riga.find_first_of(" \t");
        const std::string voce = riga.substr(0, fine);
        const std::size_t barra = voce.find('/');
        tutte.clear();
        forme(voce.substr(0, barra), barra == std::string::npos ? "" : voce.substr(barra + 1),
              classi, tutte);
        for (const std::string& s : tutte)
            if (formaAmbigua(s) && conosce(s) && !conosce(s.substr(1, s.size() - 2)))
                vincitrici.insert(s);
    }

    std::ofstream out(argv[3], std::ios::trunc);
    out << "// Made by zirbolese-decisioni from the Italian dictionary: do not edit.\n";
    for (const std::string& s : vincitrici)
        out << '"' << s << "\",\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "zirbolese-decisioni: impossibile scrivere %s\n", argv[3]);
        return 1;
    }
    return 0;
}
