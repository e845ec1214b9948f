// A caption fitted to a button face: whole when it fits, wrapped at blanks where the face is high
// enough, its start kept and cut with "…" otherwise. The faces are measured from the expected
// lines themselves, so the cases hold for any font.
#include "platform/ui/FittedButton.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPushButton>
#include <QTest>

namespace {

// A bold 9.75 pt form font. If "Liberation Sans" is missing, Qt substitutes another face, and the
// cases still hold because every room is measured with this same font.
QFont lomakefontti()
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPointSizeF(9.75);
    f.setBold(true);
    return f;
}

} // namespace

class TestFittedCaption : public QObject {
    Q_OBJECT
private slots:
    void fitted_data();
    void fitted();
    void secondLineIsCutWhenTheRestIsTooLong();
    void buttonShowsTheFittedCaption();
    void faceIsPaintedWithTheShownText();
};

void TestFittedCaption::fitted_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("widest"); // the face is as wide as this text
    QTest::addColumn<int>("lines"); // and this many lines high
    QTest::addColumn<QString>("shown");

    const QString kaarpat = QStringLiteral("Siirry Oulun Kärpät:n kotisivulle");
    QTest::newRow("fits") << kaarpat << kaarpat << 1 << kaarpat;
    QTest::newRow("fits, higher face") << kaarpat << kaarpat << 2 << kaarpat;
    QTest::newRow("cut within a word") << kaarpat << QStringLiteral("Siirry Oulun K…") << 1
                                       << QStringLiteral("Siirry Oulun K…");
    QTest::newRow("cut after a word drops the blank")
        << kaarpat << QStringLiteral("Siirry Oulun…") << 1 << QStringLiteral("Siirry Oulun…");
    QTest::newRow("two lines") << kaarpat << QStringLiteral("Siirry Oulun Kärpät:n") << 2
                               << QStringLiteral("Siirry Oulun Kärpät:n\nkotisivulle");
    QTest::newRow("two lines, more room than words") << kaarpat << QStringLiteral("Siirry Oulun Kärpät:n") << 3
                                                     << QStringLiteral("Siirry Oulun Kärpät:n\nkotisivulle");
    QTest::newRow("first word wider than the face")
        << QStringLiteral("Kotisivulle siirtyminen") << QStringLiteral("Ko…") << 2 << QStringLiteral("Ko…");
    QTest::newRow("no room") << kaarpat << QString() << 1 << QStringLiteral("…");
}

// The room is as wide as `widest` and `lines` line spacings high. For "two lines", the face is
// exactly as wide as "Siirry Oulun Kärpät:n", so "kotisivulle" goes to line two. For "no room", an
// empty `widest` gives width 0, which leaves only "…".
void TestFittedCaption::fitted()
{
    QFETCH(QString, caption);
    QFETCH(QString, widest);
    QFETCH(int, lines);
    QFETCH(QString, shown);
    const QFontMetrics fm(lomakefontti());
    const QSize room(fm.horizontalAdvance(widest), lines * fm.lineSpacing());
    QCOMPARE(fitCaption(caption, fm, room), shown);
}

// The face fits "Siirry Porin Ässät" and two lines. The rest, "Juniorit ry:n kotisivulle", is too
// wide for line two, so the last line keeps its start and is cut with "…". Its exact cut depends
// on the font, so only its ends and width are checked.
void TestFittedCaption::secondLineIsCutWhenTheRestIsTooLong()
{
    const QFontMetrics fm(lomakefontti());
    const QSize room(fm.horizontalAdvance(QStringLiteral("Siirry Porin Ässät")), 2 * fm.lineSpacing());
    const QStringList shown =
        fitCaption(QStringLiteral("Siirry Porin Ässät Juniorit ry:n kotisivulle"), fm, room).split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0], QStringLiteral("Siirry Porin Ässät"));
    QVERIFY2(shown[1].startsWith(QStringLiteral("Juniorit")), qPrintable(shown[1]));
    QVERIFY2(shown[1].endsWith(QStringLiteral("…")), qPrintable(shown[1]));
    QVERIFY(fm.horizontalAdvance(shown[1]) <= room.width());
}

// `text()` and the tooltip keep the whole caption while `shownText()` is fitted to
// `captionRoom()`. At 169×25 the caption does not fit, so it ends with "…".
void TestFittedCaption::buttonShowsTheFittedCaption()
{
    FittedButton b;
    b.setFont(lomakefontti());
    b.resize(169, 25);
    b.setCaption(QStringLiteral("Siirry Kalevan Pallo Kuopio:n kotisivulle"));
    QCOMPARE(b.text(), QStringLiteral("Siirry Kalevan Pallo Kuopio:n kotisivulle"));
    QCOMPARE(b.toolTip(), QStringLiteral("Siirry Kalevan Pallo Kuopio:n kotisivulle"));
    QCOMPARE(b.shownText(), fitCaption(b.text(), b.fontMetrics(), b.captionRoom()));
    QVERIFY2(b.shownText().endsWith(QStringLiteral("…")), qPrintable(b.shownText()));
    // A wider face shows more of it, and at last all of it.
    b.resize(2000, 25);
    QCOMPARE(b.shownText(), QStringLiteral("Siirry Kalevan Pallo Kuopio:n kotisivulle"));
}

// Compares pixels under one style and font. The face must equal a plain button carrying the shown
// text, and differ from one carrying the whole caption. This proves painting uses `shownText()`,
// not `text()`.
void TestFittedCaption::faceIsPaintedWithTheShownText()
{
    FittedButton fitted;
    fitted.setFont(lomakefontti());
    fitted.resize(169, 25);
    fitted.setCaption(QStringLiteral("Siirry Kalevan Pallo Kuopio:n kotisivulle"));
    QPushButton plain(fitted.shownText());
    plain.setFont(lomakefontti());
    plain.resize(169, 25);
    QPushButton whole(fitted.text());
    whole.setFont(lomakefontti());
    whole.resize(169, 25);
    const QImage face = fitted.grab().toImage();
    QCOMPARE(face, plain.grab().toImage());
    QVERIFY(face != whole.grab().toImage());
}

QTEST_MAIN(TestFittedCaption)
#include "tst_fitted_caption.moc"
