#include "percorso_chiesto.h"

#include <zirbolese/decifratore.h>
#include <zirbolese/traduttore.h>

#include <QRandomGenerator>
#include <QTest>

#include <set>
#include <string>
#include <string_view>

using namespace Qt::StringLiterals;

namespace {

// A dictionary of a few words, which counts the questions it is asked.
class DizionarioProva final : public zirbolese::Dizionario {
public:
    explicit DizionarioProva(std::set<std::string, std::less<>> parole)
        : parole(std::move(parole)) {}
    bool conosce(std::string_view parola) override {
        ++domande;
        return parole.find(parola) != parole.end();
    }
    int domande = 0;

private:
    std::set<std::string, std::less<>> parole;
};

// The same dictionary's choices as a list made in advance: the consonant origins that it
// knows without their vowel origin. Any question asked of it is counted as a fault.
class DizionarioDecisioni final : public zirbolese::Dizionario {
public:
    bool conosce(std::string_view) override {
        ++domande;
        return false;
    }
    const zirbolese::Decisioni* decisioni() override {
        ++richieste;
        return &elenco;
    }
    int domande = 0;
    int richieste = 0;

private:
    static constexpr std::string_view origini[] = {"tas", "tennis"};
    static constexpr zirbolese::Decisioni elenco{origini};
};

std::u16string_view u16(const QString& s) {
    return {QStringView(s).utf16(), static_cast<std::size_t>(s.size())};
}

// Decodes in pieces of the sizes given, cycling through them; 0 means the whole text.
template <zirbolese::CodeUnit C>
std::basic_string<C> decifraAPezzi(std::basic_string_view<C> testo, std::size_t pezzo,
                                   zirbolese::Dizionario* dizionario) {
    zirbolese::Decifratore<C> decifratore(dizionario);
    std::basic_string<C> risultato;
    if (pezzo == 0)
        pezzo = testo.size() + 1;
    for (std::size_t i = 0; i < testo.size(); i += pezzo)
        decifratore.decifra(testo.substr(i, pezzo), risultato);
    decifratore.chiudi(risultato);
    return risultato;
}

QString decifra16(const QString& testo, std::size_t pezzo, zirbolese::Dizionario* d) {
    const std::u16string r = decifraAPezzi<char16_t>(u16(testo), pezzo, d);
    return QString::fromUtf16(r.data(), static_cast<qsizetype>(r.size()));
}

QString decifra8(const QString& testo, std::size_t pezzo, zirbolese::Dizionario* d) {
    const QByteArray utf8 = testo.toUtf8();
    const std::string r = decifraAPezzi<char>(
        std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())), pezzo, d);
    return QString::fromUtf8(r.data(), static_cast<qsizetype>(r.size()));
}

// Knows both origins of "apista" ("api", "tapis"), only the consonant one of "ennista" and
// "asta" ("tennis", "tas"), and "e" but not "tes".
std::set<std::string, std::less<>> paroleProva() {
    return {"api", "tapis", "tennis", "tas", "e"};
}

} // namespace

class TestDecifratore : public QObject {
    Q_OBJECT

private slots:
    void decifra_data();
    void decifra();
    void paroleLunghe();
    void dizionarioSoloPerLeParoleAmbigue();
    void giroCompleto();
};

void TestDecifratore::decifra_data() {
    QTest::addColumn<QString>("zirbolese");
    QTest::addColumn<QString>("italiano");
    QTest::addColumn<bool>("conDizionario");

    // The inverse of each rule.
    QTest::newRow("consonant rule") << u"omaRa"_s << u"Roma"_s << true;
    QTest::newRow("two consonants") << u"tradasa"_s << u"strada"_s << true;
    QTest::newRow("vowel rule") << u"amicosta"_s << u"amico"_s << true;
    QTest::newRow("the window's example")
        << u" iaoCa, amicosta ioma "_s << u" Ciao, amico mio "_s << true;
    QTest::newRow("ends in a consonant") << u"attast"_s << u"attast"_s << true;
    // Capitals: the suffixes are small letters, as the encoder writes them.
    QTest::newRow("capital vowel word") << u"IOsta"_s << u"IO"_s << true;
    QTest::newRow("capital consonant moved") << u"iaoCa"_s << u"Ciao"_s << true;
    QTest::newRow("suffix in capitals") << u"ASTA OMARA"_s << u"ASTA OMARA"_s << true;
    QTest::newRow("capital vowel, two origins") << u"Asta"_s << u"A"_s << true;
    // One-letter words and their translations.
    QTest::newRow("b") << u"ba"_s << u"b"_s << true;
    QTest::newRow("e, known, over tes") << u"esta"_s << u"e"_s << true;
    QTest::newRow("a alone has no origin") << u"a"_s << u"a"_s << true;
    QTest::newRow("z alone") << u"z"_s << u"z"_s << true;
    QTest::newRow("sta") << u"sta"_s << u"ts"_s << true;
    // Words no rule could have produced stay as they are.
    QTest::newRow("vowel before the final a") << u"idea"_s << u"idea"_s << true;
    QTest::newRow("no suffix") << u"xyz mondo"_s << u"xyz mondo"_s << true;
    QTest::newRow("vowel word without sta") << u"ausa"_s << u"sau"_s << true;
    // Two origins: the dictionary decides as the tie rule says.
    QTest::newRow("only the consonant origin known") << u"ennista"_s << u"tennis"_s << true;
    QTest::newRow("both known: the vowel") << u"apista"_s << u"api"_s << true;
    QTest::newRow("neither known: the vowel") << u"ustasta"_s << u"usta"_s << true;
    QTest::newRow("asta: only tas known") << u"asta"_s << u"tas"_s << true;
    QTest::newRow("fixed rule without dictionary") << u"ennista asta"_s << u"enni a"_s << false;
    // Every non-letter stays, accented letters, digits, blanks and line breaks included.
    QTest::newRow("accents end words") << u"erchpaè ittcaà"_s << u"perchè città"_s << true;
    QTest::newRow("digits and brackets")
        << u"(annosta 2003!) [] {}"_s << u"(anno 2003!) [] {}"_s << true;
    QTest::newRow("CR LF") << u"iaoCa\r\nondoma\r\n"_s << u"Ciao\r\nmondo\r\n"_s << true;
    QTest::newRow("framing blanks") << u"  \t  "_s << u"  \t  "_s << true;
    QTest::newRow("empty") << QString() << QString() << true;
    QTest::newRow("outside the BMP") << u"😀omaRa😀"_s << u"😀Roma😀"_s << true;
}

void TestDecifratore::decifra() {
    QFETCH(QString, zirbolese);
    QFETCH(QString, italiano);
    QFETCH(bool, conDizionario);
    DizionarioProva dizionario(paroleProva());
    zirbolese::Dizionario* const d = conDizionario ? &dizionario : nullptr;
    DizionarioDecisioni decisioni;
    zirbolese::Dizionario* const e = conDizionario ? &decisioni : nullptr;
    // Whole, and in every split into pieces of one size: a word may cross any piece. The list
    // of decisions decides as the questions do, and is fetched once per decoder at most.
    for (std::size_t pezzo = 0; pezzo <= static_cast<std::size_t>(zirbolese.size()); ++pezzo) {
        QCOMPARE(decifra16(zirbolese, pezzo, d), italiano);
        QCOMPARE(decifra8(zirbolese, pezzo, d), italiano);
        const int prima = decisioni.richieste;
        QCOMPARE(decifra16(zirbolese, pezzo, e), italiano);
        QVERIFY(decisioni.richieste - prima <= 1);
        QCOMPARE(decifra8(zirbolese, pezzo, e), italiano);
    }
    QCOMPARE(decisioni.domande, 0);
}

void TestDecifratore::paroleLunghe() {
    // Words far past the decoder's word buffer, across many pieces and blocks, and words
    // just around the size of a block: the beginning is stored and comes back in order.
    const std::size_t massima = zirbolese::Decifratore<char>::parolaMassima;
    for (const std::size_t lettere : {std::size_t{4095}, std::size_t{4097}, massima - 1, massima,
                                      massima + 1, 3 * massima + 7}) {
        std::string corpo(lettere, 'b');
        for (std::size_t k = 0; k < lettere; k += 7)
            corpo[k] = static_cast<char>('c' + k % 20);
        const std::string testo = "x " + corpo + "za, e" + corpo + "sta.";
        const std::string atteso = "x z" + corpo + ", e" + corpo + ".";
        for (const std::size_t pezzo : {std::size_t{0}, std::size_t{1000}, massima - 2}) {
            DizionarioProva dizionario(paroleProva());
            QCOMPARE(decifraAPezzi<char>(testo, pezzo, &dizionario), atteso);
            const QString testo16 = QString::fromLatin1(testo);
            QCOMPARE(decifra16(testo16, pezzo, &dizionario), QString::fromLatin1(atteso));
        }
    }
}

void TestDecifratore::dizionarioSoloPerLeParoleAmbigue() {
    // Only a word with two origins within the length limit is asked about; the longest
    // one asked is the limit itself.
    DizionarioProva dizionario(paroleProva());
    const std::string limite(zirbolese::origineMassima - 3, 'e');
    decifraAPezzi<char>("omaRa idea ba ASTA ennis", 0, &dizionario);
    QCOMPARE(dizionario.domande, 0);
    decifraAPezzi<char>("ee" + limite + "sta", 0, &dizionario);
    QCOMPARE(dizionario.domande, 0);
    decifraAPezzi<char>("e" + limite + "sta", 0, &dizionario);
    QCOMPARE(dizionario.domande, 1);
}

namespace {

// Encodes `testo`, then decodes it in random pieces of up to `pezzoMassimo` units.
template <typename C>
std::basic_string<C> andataERitorno(std::basic_string_view<C> testo, QRandomGenerator& caso,
                                    int pezzoMassimo) {
    std::basic_string<C> tradotto;
    zirbolese::Scansione<C> scansione;
    scansione.scandisci(testo, tradotto);
    scansione.chiudi(tradotto);
    zirbolese::Decifratore<C> decifratore;
    std::basic_string<C> decifrato;
    for (std::size_t i = 0; i < tradotto.size();) {
        const auto pezzo = 1 + static_cast<std::size_t>(caso.bounded(pezzoMassimo));
        decifratore.decifra(std::basic_string_view<C>(tradotto).substr(i, pezzo), decifrato);
        i += pezzo;
    }
    decifratore.chiudi(decifrato);
    return decifrato;
}

} // namespace

void TestDecifratore::giroCompleto() {
    // Random texts of letters and other units, encoded, then decoded in random pieces, with
    // no dictionary, in both encodings: every word comes back but "t" + X + "s" with X
    // beginning with a vowel, whose translation X + "sta" also comes from X, the fixed rule's
    // choice. Texts of up to 700 characters, and some past the decoder's block of 4096 units;
    // half of them with no unit past U+00FF.
    QRandomGenerator caso(20260101);
    const std::u16string_view alfabeto = u"aeiouAEIOUtsbTSzZ .,'\r\nàé😀";
    for (int prova = 0; prova < 600; ++prova) {
        std::u16string testo;
        const int n = caso.bounded(prova % 50 == 0 ? 9000 : 700);
        const int unita = int(alfabeto.size()) - (prova % 2 == 0 ? 0 : 2); // without the emoji
        for (int k = 0; k < n; ++k)
            testo += alfabeto[static_cast<std::size_t>(caso.bounded(unita))];

        // The expected text, word by word.
        std::u16string atteso;
        for (std::size_t i = 0; i < testo.size();) {
            std::size_t j = i;
            while (j < testo.size() && zirbolese::isLettera(testo[j]))
                ++j;
            if (j == i) {
                atteso += testo[i++];
                continue;
            }
            const std::u16string_view parola = std::u16string_view(testo).substr(i, j - i);
            const bool ambigua = parola.size() >= 3 && parola.front() == u't' &&
                                 parola.back() == u's' && zirbolese::isVocale(parola[1]);
            atteso += ambigua ? parola.substr(1, parola.size() - 2) : parola;
            i = j;
        }
        const int pezzoMassimo = caso.bounded(2) ? 40 : 5000;
        QCOMPARE(QString::fromStdU16String(
                     andataERitorno(std::u16string_view(testo), caso, pezzoMassimo)),
                 QString::fromStdU16String(atteso));
        // In UTF-8 a lone surrogate becomes U+FFFD, in the text and the expected text alike.
        const std::string utf8 = QString::fromStdU16String(testo).toStdString();
        QCOMPARE(
            QByteArray::fromStdString(andataERitorno(std::string_view(utf8), caso, pezzoMassimo)),
            QString::fromStdU16String(atteso).toUtf8());
    }
}

int main(int argc, char** argv) {
    return percorsoChiesto::esegui<TestDecifratore>(argc, argv);
}
#include "tst_decifratore.moc"
