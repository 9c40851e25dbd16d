#include <zirbolese/traduttore.h>

#include <QRandomGenerator>
#include <QTest>

#include <string>
#include <string_view>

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

} // namespace

class TestTraduttore : public QObject {
    Q_OBJECT

private slots:
    void traduciParola_data();
    void traduciParola();
    void trovaParole_data();
    void trovaParole();
    void piecesGiveTheSameResult_data();
    void piecesGiveTheSameResult();
    void randomTextsFollowTheRules();
    void hugeInputs();
};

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
    QTest::newRow("sentence") << "Ciao, amico mio"
                              << " iaoCa, amicosta ioma ";
    QTest::newRow("names") << "Anna e Marco"
                           << " Annasta esta arcoMa ";
    QTest::newRow("apostrophe") << "l'uovo"
                                << " la'uovosta ";
    QTest::newRow("accented letter ends a word") << "perché"
                                                 << " erchpaé ";
    QTest::newRow("digit splits a word") << "x1y"
                                         << " xa1ya ";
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

void TestTraduttore::randomTextsFollowTheRules() {
    // Seeded, so that a failure can be reproduced; the seed is printed with it.
    const quint32 seed = 20261222;
    QRandomGenerator rng(seed);
    const QStringList pezzi = {"b",    "c",    "S",  "t",  "Z",  "y",    "Y",    "a",    "e",
                               "i",    "o",    "u",  "A",  "E",  "I",    "O",    "U",    "0",
                               "7",    ".",    ",",  "!",  "'",  "(",    ")",    " ",    " ",
                               " ",    "\t",   crlf, "\n", "\r", u"à"_s, u"é"_s, u"È"_s, u"ç"_s,
                               u"😀"_s, u"𝄞"_s, "@",  "[",  "`",  "{",    "\x7f"};
    for (int caso = 0; caso < 2000; ++caso) {
        QString testo;
        const int n = rng.bounded(60);
        for (int k = 0; k < n; ++k)
            testo += pezzi[rng.bounded(pezzi.size())];

        const QString r = traduci(testo);
        QVERIFY2(
            r == modello(testo),
            qPrintable(QStringLiteral("seed %1, case %2: \"%3\"").arg(seed).arg(caso).arg(testo)));
        QCOMPARE(nonLettere(r), QLatin1Char(' ') + nonLettere(testo) + QLatin1Char(' '));
    }
}

void TestTraduttore::hugeInputs() {
    // Far beyond any 16-bit length: several million characters of prose with line breaks.
    const QString riga = "Ciao, amico mio! Oggi andiamo al mare con Elena e Roberto." + crlf;
    const QString prosa = riga.repeated(80'000);
    QVERIFY(prosa.size() > 4'000'000);
    const QString r = traduci(prosa);
    const QString rigaTradotta =
        "iaoCa, amicosta ioma! Oggista andiamosta alsta arema onca Elenasta esta obertoRa." + crlf;
    QCOMPARE(r.size(), 2 + rigaTradotta.size() * 80'000);
    QVERIFY(r == QLatin1Char(' ') + rigaTradotta.repeated(80'000) + QLatin1Char(' '));

    // One word of 100,000 letters, of each kind.
    const QString consonante = QLatin1Char('B') + QString(99'999, u'x');
    QCOMPARE(traduci(consonante), QLatin1Char(' ') + QString(99'999, u'x') + "Ba ");
    const QString vocale = QString(100'000, u'o');
    QCOMPARE(traduci(vocale), QLatin1Char(' ') + vocale + "sta ");
}

QTEST_GUILESS_MAIN(TestTraduttore)
#include "tst_traduttore.moc"
