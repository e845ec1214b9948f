/*
 * Tests, under Qt Test, how match_entry turns a transfer file into items and items into matches.
 * siirtorivit decodes the bytes as UTF-8, or else as Windows-1252. It joins each match line to the
 * date text of the day header above it as "date :  line", and keeps each item's line number, its
 * shown text and a readable form for the save. lueSiirtorivi then reads one item into a
 * Siirtorivi, asking a lookup callback for each team, and siirtovirheenTeksti words the box of a
 * failed one. Most checks compare a text built whole with the same text built through a buffer
 * kept between calls.
 */
#include "match_entry/Ottelusiirto.h"

#include <QTest>

using match_entry::Siirtorivi;
using V = Siirtorivi::Virhe;

// Lets the error kind travel in a data table column and through QFETCH in badLines.
Q_DECLARE_METATYPE(Siirtorivi::Virhe)

namespace {

// The league of the tests: three teams, found without regard to case.
qint16 hae(const QString& nimi)
{
    // Lower-casing first lets "kärpät" and "ÄSSÄT" in the cases find their teams.
    const QString n = nimi.toLower();
    if (n == QStringLiteral("kärpät"))
        return 1;
    if (n == QStringLiteral("ässät"))
        return 2;
    if (n == QStringLiteral("hpk"))
        return 3;
    // Any other name gives 0, which the reader takes as a team not in the league: "Lukko" as home
    // fails with V::Kotijoukkue.
    return 0;
}

// Every item's text, and every item's shown text beside the shortened text: the two are made
// apart and must agree.
QStringList tekstit(const match_entry::Siirtorivit& r)
{
    // On the first item whose shown texts disagree, a one-element list naming that item is
    // returned instead, so the caller's QCOMPARE fails and prints which item and what it showed.
    QStringList t;
    match_entry::Siirtorivit::Puskuri puskuri;
    for (qsizetype i = 0; i < r.size(); ++i) {
        t << r.teksti(i);
        const QString lyhyt = match_entry::lyhennetty(t.last());
        // The call without a buffer is checked first; the buffered call follows for the same item,
        // so by item i the buffer has seen every item before it.
        if (r.naytettava(i) != lyhyt)
            return {QStringLiteral("item %1 shows '%2'").arg(i).arg(r.naytettava(i))};
        // One buffer through every item, as the list measures them.
        if (r.naytettava(i, puskuri) != lyhyt)
            return {QStringLiteral("item %1 shows '%2' in the buffer").arg(i).arg(r.naytettava(i, puskuri))};
    }
    return t;
}

// The file line numbers of the items, counted from 1 with blank and header lines included.
QList<int> rivit(const match_entry::Siirtorivit& r)
{
    QList<int> n;
    for (qsizetype i = 0; i < r.size(); ++i)
        n << r.rivi(i);
    return n;
}

} // namespace

// Each name_data slot fills the rows that Qt Test runs its namesake slot over, once a row.
class TestOttelusiirto : public QObject {
    Q_OBJECT
private slots:
    void decoding_data();
    void decoding();
    void itemsFromLines_data();
    void itemsFromLines();
    void progressOfALargeFile();
    void longHeaderIsHeldOnce();
    void manyTinyLinesAreHeldInFewBytesEach();
    void shownTextIsTheShortenedItem_data();
    void shownTextIsTheShortenedItem();
    void oneBufferServesEveryLine();
    void shortened_data();
    void shortened();
    void longLineIsReadWhole();
    void goodLines_data();
    void goodLines();
    void badLines_data();
    void badLines();
    void homeTeamIsLookedUpBeforeAwayIsRead();
    void saveReadsWhatTheItemHolds_data();
    void saveReadsWhatTheItemHolds();
    void paddedHeaderIsReadOnce();
};

void TestOttelusiirto::decoding_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("items");
    // "ma 12.1." is a header: its first three characters go and the rest is the date text of the
    // items below; the file is valid UTF-8, so "Kärpät" keeps its two ä's.
    QTest::newRow("utf-8") << QByteArray("ma 12.1.\nK\xc3\xa4rp\xc3\xa4t")
                           << QStringList{QStringLiteral("12.1. :  Kärpät")};
    // The mark at the very start is dropped before the first line is looked at, so "ma 12.1."
    // still opens as a header.
    QTest::newRow("utf-8 with bom: the header is still one")
        << QByteArray("\xef\xbb\xbfma 12.1.\nA") << QStringList{QStringLiteral("12.1. :  A")};
    // Only one mark is the file's: a second one is a character of the first line, which then is
    // no header, and so is a mark at the start of a later line.
    QTest::newRow("utf-8 with two marks: the second is a character")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfla 24.1.\nK\xc3\xa4rp\xc3\xa4t")
        << QStringList{QStringLiteral(" :  \uFEFFla 24.1."), QStringLiteral(" :  Kärpät")};
    QTest::newRow("utf-8: a mark before a later header")
        << QByteArray("ma 12.1.\n\xef\xbb\xbfti 13.1.\nA")
        << QStringList{QStringLiteral("12.1. :  \uFEFFti 13.1."), QStringLiteral("12.1. :  A")};
    // These bytes aren't valid UTF-8, so each is read as one Windows-1252 character; with no
    // header the date text is empty and the item starts " :  ".
    QTest::newRow("windows-1252") << QByteArray("\xc4ss\xe4t \x80") << QStringList{QStringLiteral(" :  Ässät €")};
    // Windows-1252 has no mark: its bytes are the characters they stand for there.
    QTest::newRow("windows-1252 with a mark")
        << QByteArray("\xef\xbb\xbfla 24.1.\n\xe4")
        << QStringList{QStringLiteral(" :  ï»¿la 24.1."), QStringLiteral(" :  ä")};
    // Both marks stay, as six characters, and the line that starts with them isn't a header.
    QTest::newRow("windows-1252 with two marks")
        << QByteArray("\xef\xbb\xbf\xef\xbb\xbfla 24.1.\n\xe4")
        << QStringList{QStringLiteral(" :  ï»¿ï»¿la 24.1."), QStringLiteral(" :  ä")};
    // Line one alone is valid UTF-8, yet the lone byte on line two isn't, so the whole file falls
    // back and each ä of line one becomes two characters.
    QTest::newRow("one byte that is no utf-8 makes the whole file windows-1252")
        << QByteArray("K\xc3\xa4rp\xc3\xa4t\n\xe4")
        << QStringList{QStringLiteral(" :  KÃ¤rpÃ¤t"), QStringLiteral(" :  ä")};
    // The header test lower-cases, so a first letter outside ASCII whose lower case is an ASCII
    // letter still makes a header, and dropping three characters leaves the date text "5.5.".
    QTest::newRow("a header of letters that lower-case to ascii") << QByteArray("\xe2\x84\xaa"
                                                                                "e 5.5.\nA")
                                                                  << QStringList{QStringLiteral("5.5. :  A")};
}

void TestOttelusiirto::decoding()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, items);
    // tekstit also holds every shown text to the shortened item, so each decoding case checks
    // those too.
    QCOMPARE(tekstit(match_entry::siirtorivit(bytes)), items);
}

void TestOttelusiirto::itemsFromLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("crlf, header, blank lines")
        << QStringLiteral(
               "ma 12.1.\r\n\r\nKärpät - Ässät 3-2 (1-0, 0-1, 2-1)\r\n   \r\nti 13.1\r\nHPK - Ässät 1-0 (1-0, 0-0, 0-0)\r\n")
        << QStringList{QStringLiteral("12.1. :  Kärpät - Ässät 3-2 (1-0, 0-1, 2-1)"),
                       QStringLiteral("13.1 :  HPK - Ässät 1-0 (1-0, 0-0, 0-0)")}
        << QList<int>{3, 6};
    QTest::newRow("lf and cr, last line without end")
        << QStringLiteral("MA 12.1.\nA B\rC D")
        << QStringList{QStringLiteral("12.1. :  A B"), QStringLiteral("12.1. :  C D")} << QList<int>{2, 3};
    QTest::newRow("cr cr lf is two line ends")
        << QStringLiteral("A\r\r\nB\n") << QStringList{QStringLiteral(" :  A"), QStringLiteral(" :  B")}
        << QList<int>{1, 3};
    // Dropping the three characters "su " leaves " 5.2. " with its blanks, and that exact text
    // goes before " :  ".
    QTest::newRow("header text kept untrimmed")
        << QStringLiteral("su  5.2. \nA B") << QStringList{QStringLiteral(" 5.2.  :  A B")} << QList<int>{2};
    QTest::newRow("line before any header")
        << QStringLiteral("A B") << QStringList{QStringLiteral(" :  A B")} << QList<int>{1};
    // "ma" alone is too short to be a header, so it is a match line under no date.
    QTest::newRow("short line is no header")
        << QStringLiteral("ma") << QStringList{QStringLiteral(" :  ma")} << QList<int>{1};
    QTest::newRow("a tab is no blank") << QStringLiteral("\n\t\nma\t12.1.")
                                       << QStringList{QStringLiteral(" :  \t"), QStringLiteral(" :  ma\t12.1.")}
                                       << QList<int>{2, 3};
    // A header and blank lines alone give no item at all.
    QTest::newRow("no match lines") << QStringLiteral("ke 1.1.\n\n") << QStringList{} << QList<int>{};
    QTest::newRow("two marks: line 1 is a match line")
        << QStringLiteral("\uFEFF\uFEFFla 24.1.\nKärpät - Ässät 3-2 (1-0, 0-1, 2-1)")
        << QStringList{QStringLiteral(" :  \uFEFFla 24.1."), QStringLiteral(" :  Kärpät - Ässät 3-2 (1-0, 0-1, 2-1)")}
        << QList<int>{1, 2};
}

void TestOttelusiirto::itemsFromLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, items);
    QFETCH(QList<int>, lines);
    // The text goes in as UTF-8 bytes, so every row here is read on the UTF-8 path.
    const match_entry::Siirtorivit r = match_entry::siirtorivit(text.toUtf8());
    QCOMPARE(tekstit(r), items);
    QCOMPARE(rivit(r), lines);
}

void TestOttelusiirto::progressOfALargeFile()
{
    // Four steps of lines of 64 bytes: the reading tells each step's end, the last at the end.
    const QByteArray rivi = QByteArray("HPK - Kärpät 1-0 (1-0, 0-0, 0-0)").leftJustified(63, ' ') + '\n';
    // The line is 34 bytes, each ä taking two, padded to 63 plus LF, so 16384 lines make exactly 1
    // MiB.
    QCOMPARE(rivi.size(), 64);
    // 65536 lines, 4,194,304 bytes in all.
    const QByteArray tiedosto = rivi.repeated(4 * 16384);
    QList<qsizetype> kohdat;
    const auto kohteet = match_entry::siirtorivit(tiedosto, [&](qsizetype luettu, qsizetype koko) {
        // The second argument is the whole file's size on each call, 4,194,304 here.
        QCOMPARE(koko, tiedosto.size());
        kohdat << luettu;
    });
    // Every one of the 65536 lines is an item under no header.
    QCOMPARE(kohteet.size(), 4 * 16384);
    // One call at each MiB boundary: 1048576, 2097152, 3145728, and the last at 4194304, the
    // file's end.
    QCOMPARE(kohdat, (QList<qsizetype>{1 << 20, 2 << 20, 3 << 20, 4 << 20}));
    // A small file is read in one step and tells nothing.
    kohdat.clear();
    // 100 lines are 6400 bytes, under one step, so the callback is never called.
    match_entry::siirtorivit(rivi.repeated(100), [&](qsizetype luettu, qsizetype) { kohdat << luettu; });
    QCOMPARE(kohdat, QList<qsizetype>{});
}

void TestOttelusiirto::longHeaderIsHeldOnce()
{
    // A day header of 10,000 characters over 10,000 lines of one: the header is held once, not
    // once a line; beside the file's bytes an item costs a few bytes.
    const QString otsikko = QStringLiteral("12.1.") + QString(9995, QLatin1Char('a'));
    // 3 + 10000 + 1 header bytes and 10000 lines of "x\n" make 30004 bytes.
    const QByteArray tiedosto = "ma " + otsikko.toUtf8() + "\n" + QByteArray("x\n").repeated(10000);
    const match_entry::Siirtorivit r = match_entry::siirtorivit(tiedosto);
    QCOMPARE(r.size(), qsizetype(10000));
    // The bound is the file's bytes plus 8 an item, 30004 + 80000; a copy of the 10000-character
    // header in each item would need about 200 MB of UTF-16.
    QVERIFY2(r.varattu() <= tiedosto.size() + 8 * r.size(), qPrintable(QString::number(r.varattu())));
    QCOMPARE(r.teksti(0), otsikko + QStringLiteral(" :  x"));
    QCOMPARE(r.teksti(9999), otsikko + QStringLiteral(" :  x"));
    // The item is 10005 characters, far over 200, so the shown text is the header's first 200 and
    // an ellipsis, with the line itself cut away.
    QCOMPARE(r.naytettava(9999), otsikko.left(200) + QStringLiteral("…"));
    QCOMPARE(r.rivi(0), 2);
    QCOMPARE(r.rivi(9999), 10001);
}

void TestOttelusiirto::manyTinyLinesAreHeldInFewBytesEach()
{
    // 200,000 lines of one character, under two headers and among blank lines: each item costs a
    // few bytes beside its own two, never a text of its own.
    QByteArray tiedosto = "ti 13.1.\r\n" + QByteArray("x\r\n").repeated(100000) + "\r\nke 14.1.\r\n";
    // Header, 100000 "x" lines ending CR LF, a blank line and a second header, then 100000 "y"
    // lines ending LF only.
    tiedosto += QByteArray("y\n").repeated(100000);
    tiedosto.squeeze();
    const match_entry::Siirtorivit r = match_entry::siirtorivit(tiedosto);
    QCOMPARE(r.size(), qsizetype(200000));
    // The same bound as above: 500022 bytes plus 1,600,000.
    QVERIFY2(r.varattu() <= tiedosto.size() + 8 * r.size(), qPrintable(QString::number(r.varattu())));
    QCOMPARE(r.teksti(0), QStringLiteral("13.1. :  x"));
    QCOMPARE(r.teksti(99999), QStringLiteral("13.1. :  x"));
    QCOMPARE(r.teksti(100000), QStringLiteral("14.1. :  y"));
    QCOMPARE(r.naytettava(199999), QStringLiteral("14.1. :  y"));
    QCOMPARE(r.rivi(99999), 100001);
    QCOMPARE(r.rivi(100000), 100004);
    QCOMPARE(r.rivi(199999), 200003);
}

void TestOttelusiirto::shownTextIsTheShortenedItem_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray sata(100, 'a');
    QTest::newRow("short") << QByteArray("ma 12.1.\nHPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)");
    // The date text is 200 a's, so the item "date :  x" is 205 characters and shows just the date
    // and an ellipsis.
    QTest::newRow("header of exactly 200") << "ma " + sata + sata + "\nx";
    // 196 a's and " :  " make 200 characters, so the cut falls just before the x.
    QTest::newRow("header of 196: the separator ends at 200") << "ma " + sata + sata.left(96) + "\nx";
    // With 197 a's the cut keeps " : " and drops the last blank and the x.
    QTest::newRow("header of 197: the separator is cut") << "ma " + sata + sata.left(97) + "\nx";
    // "12.1. :  " is 9 characters, and 192 more make 201, one over.
    QTest::newRow("item of 201 by its line") << "ma 12.1.\n" + sata + sata.left(92) + "\n";
    QTest::newRow("long header of two-byte letters") << "ma " + QByteArray("\xc3\xa4").repeated(5000) + "\nx";
    QTest::newRow("long header of three-byte letters") << "ma " + QByteArray("\xe2\x82\xac").repeated(500) + "\nx";
    QTest::newRow("long line of four-byte letters") << "ma 1.1.\n" + QByteArray("\xf0\x9f\x98\x80").repeated(300);
    // 199 a's put the surrogate pair at positions 200 and 201, across the cut, so the whole pair
    // goes.
    QTest::newRow("a pair of surrogates at the cut in the header")
        << "ma " + sata + sata.left(99) + "\xf0\x9f\x98\x80x\nx";
    // 9 + 190 = 199 characters come before the pair, so here it crosses the cut inside the match
    // line.
    QTest::newRow("a pair of surrogates at the cut in the line")
        << "ma 12.1.\n" + sata + sata.left(90) + "\xf0\x9f\x98\x80x\n";
    // The bytes aren't valid UTF-8, so this file is read as Windows-1252 and the line becomes 300
    // characters.
    QTest::newRow("windows-1252 long line") << "ma 1.1.\n" + QByteArray("\xe4").repeated(300);
    // With no header and no line end, the single item is " :  " and 300 ä's.
    QTest::newRow("line before any header, long") << QByteArray("\xc3\xa4").repeated(300);
    QTest::newRow("a header of letters that lower-case to ascii") << QByteArray("\xe2\x84\xaa"
                                                                                "e " +
                                                                                sata + sata + "\nx");
}

void TestOttelusiirto::shownTextIsTheShortenedItem()
{
    QFETCH(QByteArray, bytes);
    const match_entry::Siirtorivit r = match_entry::siirtorivit(bytes);
    // Each row has exactly one match line.
    QCOMPARE(r.size(), qsizetype(1));
    QCOMPARE(r.naytettava(0), match_entry::lyhennetty(r.teksti(0)));
    // The buffer kept between calls gives the same, again and again.
    match_entry::Siirtorivit::Puskuri puskuri;
    // Two calls through one buffer must both match the call without one, so what the first leaves
    // in the buffer can't change the second.
    QCOMPARE(r.naytettava(0, puskuri).toString(), r.naytettava(0));
    QCOMPARE(r.naytettava(0, puskuri).toString(), r.naytettava(0));
}

void TestOttelusiirto::oneBufferServesEveryLine()
{
    // Headers of every length about the cut, one holding an ellipsis of its own where the cut
    // puts one, each over lines short and long: the buffer that keeps a header's shown date text
    // gives every line the text it would show alone.
    const QByteArray sata(100, 'a');
    // The first item, "x", sits under no header; each header after it adds three items (y, 200
    // a's, z) and a blank line.
    QByteArray tiedosto = "x\n";
    // Date texts of 5, 196, 200, 201, 300, 4 and 200 UTF-16 units: 196 ends the separator at the
    // cut, the fourth has its own ellipsis at position 200, and the last ends in a surrogate pair
    // at 199 and 200.
    const QByteArray otsikot[] = {"12.1.",
                                  sata + sata.left(96),
                                  sata + sata,
                                  sata + sata.left(99) +
                                      "\xe2\x80\xa6"
                                      "b",
                                  sata + sata + sata,
                                  "1.2.",
                                  sata + sata.left(98) + "\xf0\x9f\x98\x80"};
    for (const QByteArray& o : otsikot)
        tiedosto += "ma " + o + "\n" + "y\n" + sata + sata + "\n" + "z\n" + "\n";
    // The reading tells each item's shown text as it reads it, and whether it is the one before.
    QStringList kuullut;
    QList<bool> samat;
    const match_entry::Siirtorivit r = match_entry::siirtorivit(tiedosto, {}, [&](QStringView teksti, bool sama) {
        // A flag counts only when the text also equals the one heard before, so a flag raised on a
        // different text isn't counted.
        samat << (sama && !kuullut.isEmpty() && kuullut.last() == teksti);
        kuullut << teksti.toString();
    });
    // One item before any header, then 3 under each of 7 headers.
    QCOMPARE(r.size(), qsizetype(1 + 3 * 7));
    const QStringList t = tekstit(r);
    QCOMPARE(t.size(), 22);
    QStringList lyhyet;
    for (const QString& k : t)
        lyhyet << match_entry::lyhennetty(k);
    // The callback heard each item's shortened text, in item order.
    QCOMPARE(kuullut, lyhyet);
    // Only the later lines under the two headers longer than the shown length (201 and 300
    // characters) show its cut text alone.
    QCOMPARE(samat.count(true), 4);
    // The last item's full text keeps the whole surrogate pair; only its shown text is cut.
    QCOMPARE(t.value(21), QString::fromUtf8(sata + sata.left(98) + "\xf0\x9f\x98\x80") + QStringLiteral(" :  z"));
}

void TestOttelusiirto::shortened_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString sata = QString(100, QLatin1Char('a'));
    // At exactly 200 nothing is cut and no ellipsis is added.
    QTest::newRow("200 characters stay whole") << sata + sata << sata + sata;
    QTest::newRow("201 are cut to 200 and an ellipsis")
        << sata + sata + QLatin1Char('b') << sata + sata + QStringLiteral("…");
    // Cutting at 200 would split the pair at 200 and 201, so both halves go: 199 a's and the
    // ellipsis, 200 in all.
    QTest::newRow("a pair of surrogates at the cut goes whole")
        << sata + sata.left(99) + QStringLiteral("😀x") << sata + sata.left(99) + QStringLiteral("…");
}

void TestOttelusiirto::shortened()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(match_entry::lyhennetty(text), shown);
}

void TestOttelusiirto::longLineIsReadWhole()
{
    // The marker stands after megabytes of text the format ignores.
    const QString item = QStringLiteral("12.1. :  Kärpät - Ässät 3-2 (1-0, 0-1, 1-1) ") +
        QString(4 * 1024 * 1024, QLatin1Char('x')) + QStringLiteral(" rL.");
    // The marker is matched in either case after 4 Mi x's, and teams are looked up through hae.
    const Siirtorivi r = match_entry::lueSiirtorivi(item, hae);
    QCOMPARE(r.virhe, V::Ei);
    QCOMPARE(r.miKotiJoukkue, qint16(1));
    // Index 3 is the third period: the home side's 1 in "1-1".
    QCOMPARE(r.kotiTulos[3], qint16(1));
    QCOMPARE(r.rankkari, true);
    QCOMPARE(r.jatkoaika, false);
}

void TestOttelusiirto::goodLines_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<qint16>("koti");
    QTest::addColumn<qint16>("vieras");
    QTest::addColumn<QString>("goals"); // H A h1 a1 h2 a2 h3 a3
    QTest::addColumn<bool>("jatkoaika");
    QTest::addColumn<bool>("rankkari");
    // Headers give day and month only; the year read is 2004, and "ja." sets jatkoaika.
    QTest::newRow("example") << QStringLiteral("12.1. :  Kärpät - Ässät 3-2 ja. (1-0, 0-1, 1-1)") << QDate(2004, 1, 12)
                             << qint16(1) << qint16(2) << QStringLiteral("3 2 1 0 0 1 1 1") << true << false;
    // "12.1" without its dot still reads as 12 January.
    QTest::newRow("date without its dot")
        << QStringLiteral("12.1 :  Kärpät - Ässät 2-0 (1-0, 0-0, 1-0)") << QDate(2004, 1, 12) << qint16(1) << qint16(2)
        << QStringLiteral("2 0 1 0 0 0 1 0") << false << false;
    // "kärpät" finds team 1 through hae's lower-casing, "3-2(" needs no blank, and "RL." in
    // capitals sets rankkari.
    QTest::newRow("no blank before periods")
        << QStringLiteral("3.4. :  HPK - kärpät 3-2(1-0, 0-1, 1-1) RL.") << QDate(2004, 4, 3) << qint16(3) << qint16(1)
        << QStringLiteral("3 2 1 0 0 1 1 1") << false << true;
    // Teams split at the dash even with no blanks around it, and a blank may stand between the
    // home goals and the dash.
    QTest::newRow("blank after home goals")
        << QStringLiteral("3.4. :  ÄSSÄT-HPK 3 -2 (1-0, 0-1, 1-1)") << QDate(2004, 4, 3) << qint16(2) << qint16(3)
        << QStringLiteral("3 2 1 0 0 1 1 1") << false << false;
    // A two-digit final score reads whole, and "Ja.rl." sets both flags at once.
    QTest::newRow("two-digit final, marker in a name")
        << QStringLiteral("1.2. :  Kärpät - Ässät 12-10 (4-3,4-3,4-4) Ja.rl.") << QDate(2004, 2, 1) << qint16(1)
        << qint16(2) << QStringLiteral("12 10 4 3 4 3 4 4") << true << true;
}

void TestOttelusiirto::goodLines()
{
    QFETCH(QString, item);
    QFETCH(QDate, date);
    QFETCH(qint16, koti);
    QFETCH(qint16, vieras);
    QFETCH(QString, goals);
    QFETCH(bool, jatkoaika);
    QFETCH(bool, rankkari);
    const Siirtorivi r = match_entry::lueSiirtorivi(item, hae);
    QCOMPARE(r.virhe, V::Ei);
    // Each date is read at midnight.
    QCOMPARE(r.aika, QDateTime(date, QTime(0, 0)));
    QCOMPARE(r.miKotiJoukkue, koti);
    QCOMPARE(r.miVierasJoukkue, vieras);
    QStringList luvut;
    luvut << QString::number(r.kotiTulos[0]) << QString::number(r.vierasTulos[0]);
    for (int e = 1; e <= 3; ++e)
        luvut << QString::number(r.kotiTulos[std::size_t(e)]) << QString::number(r.vierasTulos[std::size_t(e)]);
    // Final score first, then each period, home before away: "3 2 1 0 0 1 1 1" for "3-2 (1-0, 0-1,
    // 1-1)".
    QCOMPARE(luvut.join(QLatin1Char(' ')), goals);
    QCOMPARE(r.jatkoaika, jatkoaika);
    QCOMPARE(r.rankkari, rankkari);
}

void TestOttelusiirto::badLines_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<V>("error");
    QTest::addColumn<QString>("message");
    // With no date text, the message quotes ".2004", and the date fails before any team is looked
    // up.
    QTest::newRow("no header: date fails before the teams")
        << QStringLiteral(" :  Tuntematon - Ässät 3-2 (1-0, 0-1, 1-1)") << V::Paivamaara
        << QStringLiteral("Virheellinen päivämäärä: '.2004'");
    QTest::newRow("a line of a second mark and a header fails at its date")
        << QStringLiteral(" :  \uFEFFla 24.1.") << V::Paivamaara << QStringLiteral("Virheellinen päivämäärä: '.2004'");
    // A date ending in a dot gets "2004" alone: "31.2." becomes "31.2.2004", a day that doesn't
    // exist.
    QTest::newRow("no such day") << QStringLiteral("31.2. :  Kärpät - Ässät 3-2 (1-0, 0-1, 1-1)") << V::Paivamaara
                                 << QStringLiteral("Virheellinen päivämäärä: '31.2.2004'");
    // A date not ending in a dot gets ".2004", so "12.1.2005" becomes "12.1.2005.2004".
    QTest::newRow("year in the header") << QStringLiteral("12.1.2005 :  Kärpät - Ässät 3-2 (1-0, 0-1, 1-1)")
                                        << V::Paivamaara << QStringLiteral("Virheellinen päivämäärä: '12.1.2005.2004'");
    QTest::newRow("home not in league") << QStringLiteral("12.1. :  Lukko - Tuntematon 3-2 (1-0, 0-1, 1-1)")
                                        << V::Kotijoukkue
                                        << QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : Lukko");
    // The home name ends at the first blank, so "HPK" is found and "Hämeenlinna" is what the away
    // lookup gets and fails on.
    QTest::newRow("name with a blank is cut")
        << QStringLiteral("12.1. :  HPK Hämeenlinna - Ässät 3-2 (1-0, 0-1, 1-1)") << V::Vierasjoukkue
        << QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : Hämeenlinna");
    // A third blank after the colon leaves the home name empty, and the empty name is quoted.
    QTest::newRow("leading blank gives an empty home")
        << QStringLiteral("12.1. :   Kärpät - Ässät 3-2 (1-0, 0-1, 1-1)") << V::Kotijoukkue
        << QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : ");
    QTest::newRow("away not in league") << QStringLiteral("12.1. :  Kärpät - Lukko 3-2 (1-0, 0-1, 1-1)")
                                        << V::Vierasjoukkue
                                        << QStringLiteral("Liigasta ei löytynyt vierasjoukkuetta : Lukko");
    QTest::newRow("no final score") << QStringLiteral("12.1. :  Kärpät - Ässät (1-0, 0-1, 1-1)") << V::EiLopputulosta
                                    << QStringLiteral("Ei lopputulosta?\r\nLisääminen keskeytetty.");
    // With a blank after the dash, the away goals read as an empty number.
    QTest::newRow("blank after the dash") << QStringLiteral("12.1. :  Kärpät - Ässät 3 - 2 (1-0, 0-1, 1-1)") << V::Luku
                                          << QStringLiteral("Virheellinen luku: ''");
    QTest::newRow("marker glued to the score") << QStringLiteral("12.1. :  Kärpät - Ässät 3-2ja. (1-0, 0-1, 1-1)")
                                               << V::Luku << QStringLiteral("Virheellinen luku: '2ja.'");
    // Numbers are quoted as read: "-2" here, and "40000" below, over qint16's 32767.
    QTest::newRow("negative score") << QStringLiteral("12.1. :  Kärpät - Ässät 3--2 (1-0, 0-1, 1-1)") << V::Luku
                                    << QStringLiteral("Virheellinen luku: '-2'");
    QTest::newRow("score over 32767") << QStringLiteral("12.1. :  Kärpät - Ässät 40000-2 (1-0, 0-1, 1-1)") << V::Luku
                                      << QStringLiteral("Virheellinen luku: '40000'");
    // The final may have two digits, but a period's two digits fail; the passing "(4-3,4-3,4-4)"
    // has only single digits.
    QTest::newRow("two-digit period") << QStringLiteral("12.1. :  Kärpät - Ässät 12-2 (10-2, 1-0, 1-0)") << V::Luku
                                      << QStringLiteral("Virheellinen luku: '-'");
    // The blank after the parenthesis is quoted as the first period's number.
    QTest::newRow("blank inside the period list") << QStringLiteral("12.1. :  Kärpät - Ässät 3-2 ( 1-0, 0-1, 1-1)")
                                                  << V::Luku << QStringLiteral("Virheellinen luku: ' '");
    // V::Vajaa quotes the whole line after "Ottelurivi on vajaa:" and a CR LF.
    QTest::newRow("nothing after the away team") << QStringLiteral("12.1. :  Kärpät - Ässät") << V::Vajaa
                                                 << QStringLiteral("Ottelurivi on vajaa:\r\n12.1. :  Kärpät - Ässät");
    QTest::newRow("no period list") << QStringLiteral("12.1. :  Kärpät - Ässät 3-2") << V::Vajaa
                                    << QStringLiteral("Ottelurivi on vajaa:\r\n12.1. :  Kärpät - Ässät 3-2");
    QTest::newRow("two periods only") << QStringLiteral("12.1. :  Kärpät - Ässät 3-2 (1-0, 0-1") << V::Vajaa
                                      << QStringLiteral(
                                             "Ottelurivi on vajaa:\r\n12.1. :  Kärpät - Ässät 3-2 (1-0, 0-1");
    // A box shows a long line or a long name from it as the list does.
    const QString pitka = QString(300, QLatin1Char('x'));
    // "12.1. :  Kärpät - Ässät " is 24 characters, so 176 x's fill the 200 before the ellipsis.
    QTest::newRow("long incomplete line") << QStringLiteral("12.1. :  Kärpät - Ässät ") + pitka << V::Vajaa
                                          << QStringLiteral("Ottelurivi on vajaa:\r\n12.1. :  Kärpät - Ässät ") +
            pitka.left(200 - 24) + QStringLiteral("…");
    // A quoted name is cut the same way: 200 x's and an ellipsis.
    QTest::newRow("long home team") << QStringLiteral("12.1. :  ") + pitka +
            QStringLiteral(" - Ässät 3-2 (1-0, 0-1, 1-1)")
                                    << V::Kotijoukkue
                                    << QStringLiteral("Liigasta ei löytynyt kotijoukkuetta : ") + pitka.left(200) +
            QStringLiteral("…");
}

void TestOttelusiirto::badLines()
{
    QFETCH(QString, item);
    QFETCH(V, error);
    QFETCH(QString, message);
    const Siirtorivi r = match_entry::lueSiirtorivi(item, hae);
    QCOMPARE(r.virhe, error);
    // The box names the line's number in the file after its own text.
    QCOMPARE(match_entry::siirtovirheenTeksti(r, item, 7), message + QStringLiteral("\r\nTiedoston rivi 7."));
}

void TestOttelusiirto::homeTeamIsLookedUpBeforeAwayIsRead()
{
    QStringList kysytyt;
    const auto kirjaa = [&kysytyt](const QString& nimi) {
        kysytyt << nimi;
        return qint16(0);
    };
    // kirjaa gives 0 for Lukko, so the reading stops at the home team.
    match_entry::lueSiirtorivi(QStringLiteral("12.1. :  Lukko - Ilves 3-2 (1-0, 0-1, 1-1)"), kirjaa);
    // Only the home name was asked for; "Ilves" never reached the callback.
    QCOMPARE(kysytyt, QStringList{QStringLiteral("Lukko")});
}

namespace {

// All that the save takes from a read item, and the box of a failed one with the text it quotes.
QString luettu(const Siirtorivi& r, const QString& naytetty)
{
    // Error kind, quoted part, date, both names and ids, both flags, then four home and away score
    // pairs and the box text, joined by '|', so one string compare covers every field; the quoted
    // part goes through lyhennetty, so only its shown part has to agree.
    QStringList t{QString::number(int(r.virhe)),
                  match_entry::lyhennetty(r.virheenKohde),
                  r.aika.toString(Qt::ISODate),
                  r.kotijoukkue,
                  r.vierasjoukkue,
                  QString::number(r.miKotiJoukkue),
                  QString::number(r.miVierasJoukkue),
                  QString::number(r.jatkoaika),
                  QString::number(r.rankkari)};
    for (std::size_t e = 0; e < 4; ++e)
        t << QString::number(r.kotiTulos[e]) << QString::number(r.vierasTulos[e]);
    // naytetty is the text the box quotes; siirtovirheenTeksti cuts long texts itself, as badLines
    // shows, so a whole text and its shown form must give the same box.
    t << match_entry::siirtovirheenTeksti(r, naytetty, 7);
    return t.join(QLatin1Char('|'));
}

} // namespace

void TestOttelusiirto::saveReadsWhatTheItemHolds_data()
{
    QTest::addColumn<QByteArray>("file");
    // A thousand blanks, far longer than the 200 shown characters, to pad dates and fields.
    const QByteArray tyhjat(1000, ' ');
    // Six match lines: under a plain header two that read and four that fail, so each padding
    // below is tried against both outcomes.
    const QByteArray rivit = "K\xc3\xa4rp\xc3\xa4t - \xc3\x84ss\xc3\xa4t 3-2 ja. (1-0, 0-1, 1-1)\n"
                             "HPK - K\xc3\xa4rp\xc3\xa4t 1-0 rl. (1-0, 0-0, 0-0)\n"
                             "-2 (1-0, 0-1, 1-1)\n"
                             "HPK - Lukko 1-0 (1-0, 0-0, 0-0)\n"
                             "x\n"
                             "HPK - K\xc3\xa4rp\xc3\xa4t 3-2\n";
    // The start of a match line, put after a colon in a header so that the header's own text
    // carries the fields.
    const QByteArray hpk = "HPK - K\xc3\xa4rp\xc3\xa4t ";
    QTest::newRow("plain header") << "ma 12.1.\n" + rivit;
    QTest::newRow("no header") << rivit;
    QTest::newRow("a few blanks about the date") << "su  5.2. \n" + rivit;
    // The date text becomes 1000 blanks, "12.1." and 1000 blanks, so each item is far over the
    // shown length.
    QTest::newRow("blanks about the date") << "ma " + tyhjat + "12.1." + tyhjat + "\n" + rivit;
    QTest::newRow("blanks inside the date") << "ma 12." + tyhjat + "1.\n" + rivit;
    QTest::newRow("two headers, one padded") << "ma 12.1.\n" + rivit + "ti " + tyhjat + "13.1." + tyhjat + "\n" + rivit;
    QTest::newRow("windows-1252 under blanks about the date")
        << "ma " + tyhjat + "12.1." + tyhjat + "\nHPK - K\xe4rp\xe4t 1-0 (1-0, 0-0, 0-0)\nHPK - K\xe4rp\xe4t 3-2\n";
    // The date ends at the first colon, and the fields the line is read by start after it.
    QTest::newRow("blanks after a colon") << "ma 12.1.:" + tyhjat + "\n" + rivit;
    // The date text before the colon is only blanks, and the match fields after it are the
    // header's.
    QTest::newRow("a colon right after blanks") << "ma " + tyhjat + ":  " + hpk + "3-2 (1-0, 0-1, 1-1)\n" + rivit;
    QTest::newRow("blanks inside the date before a colon")
        << "ma " + tyhjat + "12." + tyhjat + "1.:  " + hpk + "3-2 (1-0, 0-1, 1-1)\n" + rivit;
    QTest::newRow("fields after a colon, then blanks")
        << "ma 12.1.:  " + hpk + "3-2 (1-0, 0-1, 1-1)" + tyhjat + "\n" + rivit;
    QTest::newRow("a marker after a colon") << "ma 12.1.:  " + hpk + "3-2 (1-0, 0-1, 1-1) RL." + tyhjat + "\n" + rivit;
    QTest::newRow("blanks between the fields after a colon") << "ma 12.1.:  HPK" + tyhjat + "-" + tyhjat +
            "K\xc3\xa4rp\xc3\xa4t" + tyhjat + "3-2" + tyhjat + "(1-0," + tyhjat + "0-1," + tyhjat + "1-1)" + tyhjat +
            "\n" + rivit;
    QTest::newRow("home goals into blanks after a colon")
        << "ma " + tyhjat + "12.1.:  " + hpk + "3" + tyhjat + "\n" + rivit;
    QTest::newRow("a period into blanks after a colon") << "ma 12.1.:  " + hpk + "3-2 (1" + tyhjat + "\n" + rivit;
    // Runs of 201 and 202 blanks, and of 199 followed by an x, after the home goals, each header
    // with the six lines below it.
    QTest::newRow("a run about the shown length after a colon") << "ma 12.1.:  " + hpk + "3" + tyhjat.left(201) + "\n" +
            rivit + "ma 12.1.:  " + hpk + "3" + tyhjat.left(202) + "\n" + rivit + "ma 12.1.:  " + hpk + "3" +
            tyhjat.left(199) + "x\n" + rivit;
}

void TestOttelusiirto::saveReadsWhatTheItemHolds()
{
    QFETCH(QByteArray, file);
    const match_entry::Siirtorivit r = match_entry::siirtorivit(file);
    QStringList kokonaan, luettava;
    // One Luettava kept across every item.
    match_entry::Siirtorivit::Luettava muisti;
    for (qsizetype i = 0; i < r.size(); ++i) {
        // The reference: the item's whole text, read and quoted.
        kokonaan << luettu(match_entry::lueSiirtorivi(r.teksti(i), hae), r.teksti(i));
        // The same through luettava, with the box quoting the item's shown text taken from
        // kohta(i).
        luettava << luettu(match_entry::lueSiirtorivi(r.luettava(i, muisti), hae), r.kohta(i).naytettava());
    }
    // Every field and every message must agree, item by item.
    QCOMPARE(luettava, kokonaan);
}

void TestOttelusiirto::paddedHeaderIsReadOnce()
{
    // 8 MB of blanks about the date over a thousand lines: the save's text of each line is the
    // plain header's, and the header is decoded for it once.
    const QByteArray nelja(4 * 1024 * 1024, ' ');
    const QByteArray rivit = QByteArray("HPK - K\xc3\xa4rp\xc3\xa4t 1-0 (1-0, 0-0, 0-0)\n").repeated(1000);
    // 4 MiB of blanks on each side of "12.1.", so the header line is over 8 MB.
    const match_entry::Siirtorivit pehmustettu =
        match_entry::siirtorivit("ma " + nelja + "12.1." + nelja + "\n" + rivit);
    const match_entry::Siirtorivit tavallinen = match_entry::siirtorivit("ma 12.1.\n" + rivit);
    QStringList tekstit, odotetut;
    match_entry::Siirtorivit::Luettava a, b;
    for (qsizetype i = 0; i < 1000; ++i) {
        // A separate Luettava for each Siirtorivit.
        tekstit << pehmustettu.luettava(i, a);
        odotetut << tavallinen.luettava(i, b);
    }
    QCOMPARE(tekstit, odotetut);
    // The blanks around the date are gone from the readable text: it equals the plain header's.
    QCOMPARE(tekstit.value(999), QStringLiteral("12.1. :  HPK - Kärpät 1-0 (1-0, 0-0, 0-0)"));
    // 5 is "12.1." decoded once, plus 1000 lines of 32 characters each ("Kärpät" counts six); the
    // 8 MiB of blanks add nothing.
    QCOMPARE(pehmustettu.purettu(), qsizetype(5 + 1000 * 32));
    QCOMPARE(pehmustettu.purettu(), tavallinen.purettu());
}

QTEST_GUILESS_MAIN(TestOttelusiirto)
#include "tst_ottelusiirto.moc"
