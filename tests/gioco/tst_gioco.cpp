// The game's own rules, as the window and the web page both count with them: the code that a
// key stroke yields, and the length guard's counting up to the limits of its 16-bit counters.
#include <zirbolese/codicetasto.h>
#include <zirbolese/guardia.h>

#include <QTest>

#include <cstdint>
#include <optional>

using zirbolese::codicetasto::Tasto;

// QTest types its columns through Qt's metatype system, so Tasto is declared to it here, at global
// scope and ahead of the first addColumn<Tasto>() and QFETCH that use it.
Q_DECLARE_METATYPE(Tasto)

class TestGioco : public QObject {
    Q_OBJECT

private slots:
    void codiceTasto_data();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row, so renaming one without the other leaves the test without its table.
    void codiceTasto();
    void contaTasto_data();
    void contaTasto();
};

void TestGioco::codiceTasto_data() {
    QTest::addColumn<Tasto>("tasto");
    QTest::addColumn<uint>("carattere");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<bool>("alt");
    QTest::addColumn<int>("codice"); // -1: none

    QTest::newRow("letter") << Tasto::carattere << uint('a') << false << false << int('a');
    QTest::newRow("accented") << Tasto::carattere << 0xe8u << false << false << 0xe8;
    // 0x1f437 needs more than 16 bits: cut to a single UTF-16 unit it would come back as 0xf437.
    QTest::newRow("beyond 16 bits") << Tasto::carattere << 0x1f437u << false << false << 0x1f437;
    QTest::newRow("AltGr euro") << Tasto::carattere << 0x20acu << true << true << 0x20ac;
    // Ctrl and Alt held together leave the character as typed. Counted as Ctrl alone, 'q' (113)
    // would follow the rows below and give 17, its place in the alphabet.
    QTest::newRow("AltGr letter") << Tasto::carattere << uint('q') << true << true << int('q');
    QTest::newRow("Enter") << Tasto::invio << 0u << false << false << 13;
    QTest::newRow("Ctrl+Enter") << Tasto::invio << 0u << true << false << 10;
    QTest::newRow("Backspace") << Tasto::cancellaIndietro << 0u << false << false << 8;
    QTest::newRow("Esc") << Tasto::esc << 0u << false << false << 27;
    // With Ctrl alone the expected code is the character's low five bits: 'v' is 0x76 and gives
    // 0x16, 22. Upper and lower case agree, since they differ only in a higher bit: 'A' is 0x41
    // and gives 1.
    QTest::newRow("Ctrl+V") << Tasto::carattere << uint('v') << true << false << 22;
    QTest::newRow("Ctrl+Shift+A") << Tasto::carattere << uint('A') << true << false << 1;
    QTest::newRow("Ctrl+D") << Tasto::carattere << uint('d') << true << false << 4;
    QTest::newRow("Ctrl+Z") << Tasto::carattere << uint('z') << true << false << 26;
    QTest::newRow("Ctrl+[") << Tasto::carattere << uint('[') << true << false << 27;
    QTest::newRow("Ctrl+\\") << Tasto::carattere << uint('\\') << true << false << 28;
    QTest::newRow("Ctrl+]") << Tasto::carattere << uint(']') << true << false << 29;
    QTest::newRow("[ alone") << Tasto::carattere << uint('[') << false << false << int('[');
    // Outside the letters and the brackets Ctrl changes nothing: '1' stays 49, where its low five
    // bits would give 17.
    QTest::newRow("Ctrl+1") << Tasto::carattere << uint('1') << true << false << int('1');
    QTest::newRow("Ctrl+accented") << Tasto::carattere << 0xe8u << true << false << 0xe8;
    // The kind of key decides before the character does: Tab brings a '\t' and still yields no
    // code.
    QTest::newRow("Tab") << Tasto::tab << uint('\t') << false << false << -1;
    QTest::newRow("arrow") << Tasto::altro << 0u << false << false << -1;
    QTest::newRow("Ctrl with nothing typed") << Tasto::carattere << 0u << true << false << -1;
    // The same 27 that the Esc key yields is refused when it comes as a typed character.
    QTest::newRow("control character") << Tasto::carattere << 0x1bu << false << false << -1;
    QTest::newRow("DEL") << Tasto::carattere << 0x7fu << false << false << -1;
}

void TestGioco::codiceTasto() {
    QFETCH(Tasto, tasto);
    QFETCH(uint, carattere);
    QFETCH(bool, ctrl);
    QFETCH(bool, alt);
    QFETCH(int, codice);
    const std::optional<char32_t> c =
        zirbolese::codicetasto::codiceTasto(tasto, char32_t(carattere), ctrl, alt);
    // No code is folded into -1, which no character can equal, so one comparison covers both
    // outcomes.
    QCOMPARE(c ? int(*c) : -1, codice);
}

void TestGioco::contaTasto_data() {
    QTest::addColumn<int>("caratteri");
    QTest::addColumn<int>("righe");
    QTest::addColumn<bool>("invio");
    QTest::addColumn<int>("caratteriDopo");
    QTest::addColumn<int>("righeDopo");
    QTest::addColumn<bool>("avviso");

    QTest::newRow("first key") << 0 << 0 << false << 1 << 0 << false;
    QTest::newRow("first Enter") << 0 << 0 << true << 1 << 1 << false;
    // A line is full at 46 characters: 45 + 1 empties the character count and adds a line.
    QTest::newRow("the 46th key makes a line") << 45 << 0 << false << 0 << 1 << false;
    // The full line counts once and Enter once more, so the lines go from 0 to 2.
    QTest::newRow("Enter as the 46th key adds two") << 45 << 0 << true << 0 << 2 << false;
    QTest::newRow("six lines, no warning") << 0 << 5 << true << 1 << 6 << false;
    QTest::newRow("the seventh line warns") << 0 << 6 << true << 1 << 7 << true;
    QTest::newRow("and any key after it") << 3 << 7 << false << 4 << 7 << true;
    // Far more lines than 16 bits hold: the count stops at its largest value and does not
    // wrap round to negative, which would silence the warning.
    QTest::newRow("Enter reaches the largest count") << 0 << 32766 << true << 1 << 32767 << true;
    QTest::newRow("Enter at the largest count") << 0 << 32767 << true << 1 << 32767 << true;
    // Two lines are due and only one fits: 32766 + 2 would be 32768, one past the 16-bit maximum.
    QTest::newRow("46th key and Enter at it") << 45 << 32766 << true << 0 << 32767 << true;
    QTest::newRow("a key at the largest count") << 10 << 32767 << false << 11 << 32767 << true;
}

void TestGioco::contaTasto() {
    QFETCH(int, caratteri);
    QFETCH(int, righe);
    QFETCH(bool, invio);
    QFETCH(int, caratteriDopo);
    QFETCH(int, righeDopo);
    QFETCH(bool, avviso);
    // The casts lose nothing, as no row goes above 32767. The call below advances both variables
    // in place, so it has to come before the comparisons of their new values.
    auto c = static_cast<std::int16_t>(caratteri);
    auto r = static_cast<std::int16_t>(righe);
    QCOMPARE(zirbolese::guardia::contaTasto(c, r, invio), avviso);
    QCOMPARE(int(c), caratteriDopo);
    QCOMPARE(int(r), righeDopo);
}

QTEST_GUILESS_MAIN(TestGioco)
#include "tst_gioco.moc"
