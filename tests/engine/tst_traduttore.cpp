#include "esempi.h"
#include "percorso_chiesto.h"

#include <zirbolese/percorso.h>
#include <zirbolese/traduttore.h>

#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using namespace Qt::StringLiterals;
using zirbolese::trovaParole;

namespace {

std::u16string_view u16(const QString& s) {
    return {QStringView(s).utf16(), static_cast<std::size_t>(s.size())};
}

QString fromU16(const std::u16string& s) {
    return QString::fromUtf16(s.data(), static_cast<qsizetype>(s.size()));
}

QString traduci(const QString& testo) {
    return fromU16(trovaParole(u16(testo)));
}

// The rules stated again, independently of the engine's scanner: every maximal run of ASCII
// letters becomes its translation, everything else stays, and one space frames each side.
bool lettera(char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

QString modello(const QString& testo) {
    QString out = QStringLiteral(" ");
    qsizetype i = 0;
    while (i < testo.size()) {
        if (!lettera(testo[i].unicode())) {
            out += testo[i++];
            continue;
        }
        qsizetype j = i;
        while (j < testo.size() && lettera(testo[j].unicode()))
            ++j;
        const QString parola = testo.mid(i, j - i);
        if (QStringLiteral("AEIOUaeiou").contains(parola[0]))
            out += parola + QStringLiteral("sta");
        else
            out += parola.mid(1) + parola[0] + QLatin1Char('a');
        i = j;
    }
    return out + QLatin1Char(' ');
}

QString nonLettere(const QString& s) {
    QString out;
    for (const QChar c : s)
        if (!lettera(c.unicode()))
            out += c;
    return out;
}

const QString crlf = QStringLiteral("\r\n");

// The same rules over raw code units of either encoding, for texts that are not Unicode (any
// byte at all, lone surrogates): every maximal run of ASCII letters becomes its translation.
// Without the framing spaces, as a stream gives it.
template <typename C> bool letteraUnita(C c) {
    const auto u = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<C>>(c));
    return (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

template <typename C> std::basic_string<C> modelloFlusso(std::basic_string_view<C> t) {
    std::basic_string<C> out;
    std::size_t i = 0;
    while (i < t.size()) {
        if (!letteraUnita(t[i])) {
            out += t[i++];
            continue;
        }
        std::size_t j = i;
        while (j < t.size() && letteraUnita(t[j]))
            ++j;
        const C iniziale = t[i];
        if (QByteArrayView("AEIOUaeiou").contains(static_cast<char>(iniziale)) &&
            static_cast<std::make_unsigned_t<C>>(iniziale) < 0x80) {
            out.append(t.substr(i, j - i));
            out += {C('s'), C('t'), C('a')};
        } else {
            out.append(t.substr(i + 1, j - i - 1));
            out += {iniziale, C('a')};
        }
        i = j;
    }
    return out;
}

template <typename C> std::basic_string<C> modelloIntero(std::basic_string_view<C> t) {
    return C(' ') + modelloFlusso(t) + C(' ');
}

// The engine over `testo` in pieces of the lengths given, cycled; then the word left open is
// closed, as at the end of a stream.
template <typename C>
std::basic_string<C> aPezzi(std::basic_string_view<C> testo,
                            const std::vector<std::size_t>& tagli) {
    std::basic_string<C> out;
    zirbolese::Scansione<C> s;
    std::size_t k = 0;
    while (!testo.empty()) {
        const std::size_t n = std::min(testo.size(), tagli[k++ % tagli.size()]);
        s.scandisci(testo.substr(0, n), out);
        testo.remove_prefix(n);
    }
    s.chiudi(out);
    return out;
}

// Names a failing text by its encoding and its first units, in hexadecimal.
template <typename C> QByteArray descrivi(std::basic_string_view<C> t) {
    QByteArray d = sizeof(C) == 1 ? "bytes" : "UTF-16";
    d += QByteArray(" of length ") + QByteArray::number(qsizetype(t.size())) + ":";
    for (std::size_t k = 0; k < std::min<std::size_t>(t.size(), 80); ++k)
        d += ' ' + QByteArray::number(static_cast<std::make_unsigned_t<C>>(t[k]), 16);
    return d;
}

// Every unit of `unita` at each of these places of a text of three full 64-unit windows and a
// partial one, in a background of words that cross the windows' edges: the unit's kind is
// seen by the scan of a full window and of a partial one, at both ends of a window and inside.
template <typename C> void ogniUnitaInOgniPosto(const std::vector<C>& unita) {
    std::basic_string<C> sfondo;
    const std::string_view parole = "Ciao amico, strada E Yogurt!";
    while (sfondo.size() < 3 * 64 + 21)
        for (const char c : parole)
            sfondo += C(c);
    sfondo.resize(3 * 64 + 21);
    for (const std::size_t posto : {0, 1, 15, 16, 62, 63, 64, 65, 127, 128, 191, 192, 200, 212}) {
        for (const C u : unita) {
            std::basic_string<C> testo = sfondo;
            testo[posto] = u;
            const std::basic_string_view<C> t = testo;
            if (zirbolese::trovaParole(t) != modelloIntero(t))
                QFAIL(descrivi(t) + " unit at " + QByteArray::number(qsizetype(posto)));
        }
    }
}

// Random texts of up to `massimo` units drawn from `unita`, through trovaParole and through a
// stream cut in random pieces.
template <typename C>
void casuali(QRandomGenerator& rng, const std::vector<std::basic_string<C>>& pezzi, int casi,
             int massimo) {
    for (int caso = 0; caso < casi; ++caso) {
        std::basic_string<C> testo;
        const int n = rng.bounded(massimo);
        while (static_cast<int>(testo.size()) < n)
            testo += pezzi[rng.bounded(static_cast<quint32>(pezzi.size()))];
        const std::basic_string_view<C> t = testo;
        if (zirbolese::trovaParole(t) != modelloIntero(t))
            QFAIL(descrivi(t));
        std::vector<std::size_t> tagli(1 + rng.bounded(4));
        for (std::size_t& taglio : tagli)
            taglio = 1 + rng.bounded(rng.bounded(2) ? 8 : 200);
        if (aPezzi(t, tagli) != modelloFlusso(t))
            QFAIL(descrivi(t) + " in pieces");
    }
}

} // namespace

class TestTraduttore : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void theEnvironmentChoosesThePath();
    void traduciParola_data();
    void traduciParola();
    void trovaParole_data();
    void trovaParole();
    void piecesGiveTheSameResult_data();
    void piecesGiveTheSameResult();
    void longTextsInPieces_data();
    void longTextsInPieces();
    void everyUnitInEveryPlaceOfAWindow();
    void randomTextsFollowTheRules();
    void randomUnitsFollowTheRules();
    void hugeInputs();
};

void TestTraduttore::initTestCase() {
    qInfo("scanning on the path %s", zirbolese::nomePercorso(zirbolese::percorsoAttivo()).data());
}

void TestTraduttore::theEnvironmentChoosesThePath() {
    // A forced path is the one that scans (a misspelt or ignored variable would run every
    // forced test on the best path alone); a name of no path, such as "sse2", lowers nothing.
    if (qgetenv("ZIRBOLESE_SIMD").isEmpty())
        QSKIP("ZIRBOLESE_SIMD is not set");
    QCOMPARE(zirbolese::percorsoAttivo(),
             percorsoChiesto::chiesto().value_or(percorsoChiesto::migliore()));
}

void TestTraduttore::traduciParola_data() {
    QTest::addColumn<QString>("parola");
    QTest::addColumn<QChar>("separatore");
    QTest::addColumn<QString>("atteso");

    const QChar spazio(u' ');
    QTest::newRow("vowel") << "amico" << spazio << "amicosta ";
    QTest::newRow("capital vowel") << "Elena" << spazio << "Elenasta ";
    QTest::newRow("all capitals") << "IO" << spazio << "IOsta ";
    QTest::newRow("consonant") << "casa" << spazio << "asaca ";
    QTest::newRow("capital moves and stays capital") << "Roma" << spazio << "omaRa ";
    QTest::newRow("only the first consonant moves") << "strada" << spazio << "tradasa ";
    QTest::newRow("Y is a consonant") << "Yogurt" << spazio << "ogurtYa ";
    QTest::newRow("one consonant") << "b" << spazio << "ba ";
    QTest::newRow("one vowel") << "e" << spazio << "esta ";
    QTest::newRow("one capital vowel") << "A" << spazio << "Asta ";
    QTest::newRow("double consonant") << "zz" << spazio << "zza ";
    QTest::newRow("empty word appends nothing") << "" << spazio << "";
    QTest::newRow("comma separator") << "Ciao" << QChar(u',') << "iaoCa,";
    QTest::newRow("CR separator") << "mondo" << QChar(u'\r') << "ondoma\r";
}

void TestTraduttore::traduciParola() {
    QFETCH(QString, parola);
    QFETCH(QChar, separatore);
    QFETCH(QString, atteso);

    // The result is appended to what is already there, never replacing it.
    std::u16string risultato = u"<";
    zirbolese::traduciParola(u16(parola), separatore.unicode(), risultato);
    QCOMPARE(fromU16(risultato), QLatin1Char('<') + atteso);

    std::string utf8 = "<";
    const QByteArray parolaUtf8 = parola.toUtf8();
    zirbolese::traduciParola(std::string_view(parolaUtf8.constData(), parolaUtf8.size()),
                             static_cast<char>(separatore.unicode()), utf8);
    QCOMPARE(QString::fromStdString(utf8), QLatin1Char('<') + atteso);
}

void TestTraduttore::trovaParole_data() {
    QTest::addColumn<QString>("testo");
    QTest::addColumn<QString>("atteso");

    QTest::newRow("empty") << ""
                           << "  ";
    QTest::newRow("three blanks") << "   "
                                  << "     ";
    QTest::newRow("one word") << "ciao"
                              << " iaoca ";
    esempi::traduzioni();
    QTest::newRow("brackets") << "(uno)"
                              << " (unosta) ";
    QTest::newRow("number") << "anno 2003!"
                            << " annosta 2003! ";
    QTest::newRow("double blank") << "ciao  mondo"
                                  << " iaoca  ondoma ";
    QTest::newRow("CR LF") << "ciao" + crlf + "mondo"
                           << " iaoca" + crlf + "ondoma ";
    QTest::newRow("line starts with a break") << crlf + "uno"
                                              << " " + crlf + "unosta ";
    QTest::newRow("accented capital") << "È Èra"
                                      << " È Èara ";
    QTest::newRow("emoji between words") << u"ciao😀mondo"_s << u" iaoca😀ondoma "_s;
    QTest::newRow("lone surrogates") << QString(u"a\xD800"
                                                "b\xDC00"_s)
                                     << QString(u" asta\xD800"
                                                "ba\xDC00 "_s);
    QTest::newRow("NUL and controls") << QString(u"a\0b\tc"_s) << QString(u" asta\0ba\tca "_s);
    QTest::newRow("letters next to ASCII neighbours") << "@A[Z`a{z"
                                                      << " @Asta[Za`asta{za ";
}

void TestTraduttore::trovaParole() {
    QFETCH(QString, testo);
    QFETCH(QString, atteso);

    QCOMPARE(traduci(testo), atteso);
    QCOMPARE(modello(testo), atteso);

    // Letters are ASCII, so the same scan over UTF-8 bytes gives the UTF-8 of the same result.
    const QByteArray utf8 = testo.toUtf8();
    const std::string r = zirbolese::trovaParole(std::string_view(utf8.constData(), utf8.size()));
    QCOMPARE(QByteArray(r.data(), static_cast<qsizetype>(r.size())), atteso.toUtf8());
}

void TestTraduttore::piecesGiveTheSameResult_data() {
    QTest::addColumn<QString>("testo");
    QTest::newRow("sentence") << "Ciao, amico mio! Anna e Marco" + crlf + "x1y (uno) perché";
    QTest::newRow("ends in a letter") << "Questo finisce con una lettera";
    QTest::newRow("one letter words") << "a e i o u b c d";
}

void TestTraduttore::piecesGiveTheSameResult() {
    // A stream reader cuts text wherever its buffer ends: at every pair of cut points,
    // including inside and at the edges of words, the result must not change.
    QFETCH(QString, testo);
    const std::u16string_view t = u16(testo);
    std::u16string intero;
    zirbolese::Scansione<char16_t> una;
    una.scandisci(t, intero);
    una.chiudi(intero);

    for (std::size_t a = 0; a <= t.size(); ++a) {
        for (std::size_t b = a; b <= t.size(); ++b) {
            std::u16string pezzi;
            zirbolese::Scansione<char16_t> s;
            s.scandisci(t.substr(0, a), pezzi);
            s.scandisci(t.substr(a, b - a), pezzi);
            s.scandisci(t.substr(b), pezzi);
            s.chiudi(pezzi);
            if (pezzi != intero)
                QFAIL(qPrintable(QStringLiteral("cut at %1 and %2").arg(a).arg(b)));
        }
    }
    QCOMPARE(QLatin1Char(' ') + fromU16(intero) + QLatin1Char(' '), modello(testo));
}

void TestTraduttore::longTextsInPieces_data() {
    QTest::addColumn<QString>("testo");
    // Words across the edges of the scan's 64-unit windows, of every length from 1 to 70.
    QString parole;
    for (int n = 1; parole.size() < 150; n += 13)
        parole += QString(n, QLatin1Char(n % 2 ? 'a' : 'Z')) + QStringLiteral(". ");
    QTest::newRow("words across windows") << parole;
    QTest::newRow("one word of 150 letters") << QString(150, u'q');
}

void TestTraduttore::longTextsInPieces() {
    // Every pair of cut points again, in both encodings, now with full windows and words that
    // cross them: the state carried from window to window and from piece to piece is the same.
    QFETCH(QString, testo);
    const auto controlla = [](auto t) {
        const auto atteso = modelloFlusso(t);
        for (std::size_t a = 0; a <= t.size(); ++a)
            for (std::size_t b = a; b <= t.size(); ++b)
                if (aPezzi(t, {a, b - a, t.size()}) != atteso)
                    QFAIL(descrivi(t) + " cut at " + QByteArray::number(qsizetype(a)) + " and " +
                          QByteArray::number(qsizetype(b)));
    };
    controlla(u16(testo));
    const QByteArray utf8 = testo.toUtf8();
    controlla(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

void TestTraduttore::everyUnitInEveryPlaceOfAWindow() {
    // Every byte; in UTF-16, every unit up to U+017F, and the letters and their neighbours as
    // low bytes after high bytes that would mislead a scan which looked at one byte of a unit.
    std::vector<char> byte;
    for (int b = 0; b < 256; ++b)
        byte.push_back(static_cast<char>(b));
    ogniUnitaInOgniPosto(byte);

    std::vector<char16_t> utf16;
    for (char16_t u = 0; u < 0x180; ++u)
        utf16.push_back(u);
    for (const char16_t alto : {0x20, 0x41, 0x61, 0x7F, 0x80, 0xD8, 0xDC, 0xFE, 0xFF})
        for (char16_t basso = '@'; basso <= '{'; ++basso)
            utf16.push_back(static_cast<char16_t>(alto << 8 | basso));
    ogniUnitaInOgniPosto(utf16);
}

void TestTraduttore::randomTextsFollowTheRules() {
    // Seeded, so that a failure can be reproduced. Texts of up to 400 characters, which fill
    // several of the scan's windows, in both encodings.
    QRandomGenerator rng(20261222);
    const QStringList pezzi = {"b",    "c",    "S",    "t",  "Z",  "z",  "y",    "Y",    "a",
                               "e",    "i",    "o",    "u",  "A",  "E",  "I",    "O",    "U",
                               "0",    "7",    ".",    ",",  "!",  "'",  "(",    ")",    " ",
                               " ",    " ",    "\t",   crlf, "\n", "\r", u"à"_s, u"é"_s, u"È"_s,
                               u"ç"_s, u"😀"_s, u"𝄞"_s, "@",  "[",  "`",  "{",    "\x7f"};
    std::vector<std::u16string> pezzi16;
    std::vector<std::string> pezzi8;
    for (const QString& p : pezzi) {
        pezzi16.emplace_back(u16(p));
        pezzi8.push_back(p.toStdString());
    }
    casuali(rng, pezzi16, 2000, 400);
    casuali(rng, pezzi8, 2000, 400);

    // The non-letters of the result are those of the text, in order, framed by two spaces.
    for (int caso = 0; caso < 200; ++caso) {
        QString testo;
        for (int k = rng.bounded(200); k > 0; --k)
            testo += pezzi[rng.bounded(pezzi.size())];
        QCOMPARE(nonLettere(traduci(testo)),
                 QLatin1Char(' ') + nonLettere(testo) + QLatin1Char(' '));
    }
}

void TestTraduttore::randomUnitsFollowTheRules() {
    // Any units at all: bytes that are not UTF-8, lone surrogates, units whose low byte is a
    // letter. Mostly letters and blanks, so that words of every length occur.
    QRandomGenerator rng(20261223);
    std::vector<std::string> byte;
    std::vector<std::u16string> utf16;
    for (int b = 0; b < 256; ++b)
        byte.emplace_back(1, static_cast<char>(b));
    for (const char16_t u : {0x00, 0x20, 0x0141, 0x017A, 0xD800, 0xDC7A, 0xFF41, 0x2029})
        utf16.emplace_back(1, u);
    for (const char c : std::string_view("aeiouAEIOUbcdzZyY      ")) {
        byte.emplace_back(4, c);
        utf16.emplace_back(4, char16_t(c));
    }
    casuali(rng, byte, 2000, 500);
    casuali(rng, utf16, 2000, 500);
}

void TestTraduttore::hugeInputs() {
    // Far beyond any 16-bit length and across many of the engine's blocks: several million
    // characters of prose with line breaks, in both encodings.
    const QString riga = "Ciao, amico mio! Oggi andiamo al mare con Elena e Roberto." + crlf;
    const QString prosa = riga.repeated(80'000);
    QVERIFY(prosa.size() > 4'000'000);
    const QString r = traduci(prosa);
    const QString rigaTradotta =
        "iaoCa, amicosta ioma! Oggista andiamosta alsta arema onca Elenasta esta obertoRa." + crlf;
    QCOMPARE(r.size(), 2 + rigaTradotta.size() * 80'000);
    QVERIFY(r == QLatin1Char(' ') + rigaTradotta.repeated(80'000) + QLatin1Char(' '));
    const std::string prosa8 = prosa.toStdString();
    QVERIFY(zirbolese::trovaParole(std::string_view(prosa8)) ==
            (QLatin1Char(' ') + rigaTradotta.repeated(80'000) + QLatin1Char(' ')).toStdString());

    // One word of 100,000 letters, of each kind, in both encodings.
    const QString consonante = QLatin1Char('B') + QString(99'999, u'x');
    QCOMPARE(traduci(consonante), QLatin1Char(' ') + QString(99'999, u'x') + "Ba ");
    const QString vocale = QString(100'000, u'o');
    QCOMPARE(traduci(vocale), QLatin1Char(' ') + vocale + "sta ");
    QVERIFY(zirbolese::trovaParole(std::string_view(consonante.toStdString())) ==
            " " + std::string(99'999, 'x') + "Ba ");
    QVERIFY(zirbolese::trovaParole(std::string_view(vocale.toStdString())) ==
            " " + vocale.toStdString() + "sta ");
}

int main(int argc, char** argv) {
    return percorsoChiesto::esegui<TestTraduttore>(argc, argv);
}
#include "tst_traduttore.moc"
