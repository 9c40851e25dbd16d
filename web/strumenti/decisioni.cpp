// zirbolese-decisioni FILE DEPFILE: the Italian dictionary's decisions on ambiguous Zirbolese
// words, for the web page, which has no dictionary. The answers come from the programs' own
// DizionarioItaliano, which finds the dictionary as the window and zirbolese-cli do; the same
// files are read here for the list of their stems and affix rules, and named in DEPFILE so
// that the build makes FILE again when they change.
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
#include <zirbolese/traduttore.h>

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

// A path as a depfile's rule writes it: a blank, '#' or '$' would end or change the name.
std::string perDipendenze(std::string_view percorso) {
    std::string scritto;
    for (const char c : percorso) {
        if (c == '$')
            scritto += '$';
        else if (c == ' ' || c == '#' || c == '\\')
            scritto += '\\';
        scritto += c;
    }
    return scritto;
}

// Whether the engine's translation of s is a vowel word ending in "sta", which decoding reads
// as coming from s or from its vowel origin; if so, `origine` is left holding that origin.
bool ambigua(std::string_view s, std::string& origine) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), zirbolese::isLettera<char>) ||
        zirbolese::isVocale(s.front()))
        return false;
    origine.clear();
    zirbolese::traduciParola(s, ' ', origine);
    origine.pop_back(); // the separator
    if (!zirbolese::isVocale(origine.front()) || !origine.ends_with(zirbolese::suffissoVocale))
        return false;
    origine.resize(origine.size() - zirbolese::suffissoVocale.size());
    return true;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "Uso: zirbolese-decisioni FILE DEPFILE\n");
        return 2;
    }
    zirbolese::DizionarioItaliano dizionario;
    if (!dizionario.carica()) {
        std::fprintf(stderr, "zirbolese-decisioni: impossibile leggere il dizionario italiano "
                             "(su Debian, il pacchetto hunspell-it)\n");
        return 1;
    }
    const auto& [aff, dicFile] = dizionario.file();
    std::ifstream dic(dicFile);
    if (!dic) {
        std::fprintf(stderr, "zirbolese-decisioni: impossibile leggere %s\n", dicFile.c_str());
        return 1;
    }
    const auto classi = leggiAffissi(aff.c_str());
    const auto conosce = [&dizionario](const std::string& parola) {
        return dizionario.conosce(parola);
    };

    std::set<std::string> vincitrici;
    std::string riga;
    std::getline(dic, riga); // the count of stems
    std::vector<std::string> tutte;
    std::string origine;
    while (std::getline(dic, riga)) {
        const std::size_t fine = riga.find_first_of(" \t");
        const std::string voce = riga.substr(0, fine);
        const std::size_t barra = voce.find('/');
        tutte.clear();
        forme(voce.substr(0, barra), barra == std::string::npos ? "" : voce.substr(barra + 1),
              classi, tutte);
        for (const std::string& s : tutte)
            if (ambigua(s, origine) && conosce(s) && !conosce(origine))
                vincitrici.insert(s);
    }

    std::ofstream out(argv[1], std::ios::trunc);
    out << "// Made by zirbolese-decisioni from the Italian dictionary: do not edit.\n";
    for (const std::string& s : vincitrici)
        out << '"' << s << "\",\n";
    out.close();
    if (!out) {
        std::fprintf(stderr, "zirbolese-decisioni: impossibile scrivere %s\n", argv[1]);
        return 1;
    }
    std::ofstream dipendenze(argv[2], std::ios::trunc);
    dipendenze << perDipendenze(argv[1]) << ": " << perDipendenze(aff) << ' '
               << perDipendenze(dicFile) << '\n';
    dipendenze.close();
    if (!dipendenze) {
        std::fprintf(stderr, "zirbolese-decisioni: impossibile scrivere %s\n", argv[2]);
        return 1;
    }
    return 0;
}
