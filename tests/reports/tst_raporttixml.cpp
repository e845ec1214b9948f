/*
 * Checks the lowest layer of the report XML writer. koodaaRivi turns one line of text into
 * ISO-8859-1 bytes ending in CR LF, and xmlTeksti and xmlAttribuutti escape text and attribute
 * values. XmlOut and the envelope helpers write whole lines to a QIODevice. The envelope test
 * writes into a QBuffer so the exact bytes can be compared. The last test shows that XmlOut keeps
 * a failed write in ok() rather than stopping at it.
 */
#include "reports/RaporttiXml.h"

#include <QBuffer>
#include <QTest>

class TestRaporttiXml : public QObject {
    Q_OBJECT
private slots:
    void linesAreIso88591WithCrLf_data();
    void linesAreIso88591WithCrLf();
    void textAndAttributeEscaping();
    void envelopeLines();
    void writeFailureIsRemembered();
};

// Each row pairs one input line with the exact bytes expected, line ending included.
void TestRaporttiXml::linesAreIso88591WithCrLf_data()
{
    QTest::addColumn<QString>("rivi");
    QTest::addColumn<QByteArray>("tavut");
    QTest::newRow("ascii") << QStringLiteral("<liiga>SM</liiga>") << QByteArray("<liiga>SM</liiga>\r\n");
    QTest::newRow("finnish letters") << QStringLiteral("Ässät Ärrä ö") << QByteArray("\xC4ss\xE4t \xC4rr\xE4 \xF6\r\n");
    // Characters above Latin-1 are expected as decimal character references, so the file stays
    // valid in the encoding it declares.
    QTest::newRow("outside latin-1") << QStringLiteral("Škoda €") << QByteArray("&#352;koda &#8364;\r\n");
    // QString holds this character as two UTF-16 units, but one reference for the whole code point
    // is expected, so the pair must be joined before encoding.
    QTest::newRow("outside the basic plane") << QString::fromUtf8("a\xF0\x9F\x8F\x92") << QByteArray("a&#127954;\r\n");
    // The literal is split so that the hex escape \x1F does not swallow the following b as another
    // hex digit. Controls other than tab, including 0x0B and 0x0C, are expected to vanish.
    QTest::newRow("forbidden controls dropped") << QStringLiteral("a\x01\x08\x0B\x0C\x1F"
                                                                  "b")
                                                << QByteArray("ab\r\n");
    QTest::newRow("tab kept") << QStringLiteral("a\tb") << QByteArray("a\tb\r\n");
    // A high surrogate with no low half cannot be encoded, and the expected bytes show it is
    // dropped rather than written as a reference.
    QTest::newRow("lone surrogate dropped")
        << (QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")) << QByteArray("ab\r\n");
    // A null QString still yields a line ending.
    QTest::newRow("empty") << QString() << QByteArray("\r\n");
}

void TestRaporttiXml::linesAreIso88591WithCrLf()
{
    QFETCH(QString, rivi);
    QFETCH(QByteArray, tavut);
    QCOMPARE(raportti::koodaaRivi(rivi), tavut);
}

void TestRaporttiXml::textAndAttributeEscaping()
{
    // Text escaping changes only &, < and >, and leaves both kinds of quote as they are.
    QCOMPARE(raportti::xmlTeksti(QStringLiteral("A&B <C> \"D\" 'E'")), QStringLiteral("A&amp;B &lt;C&gt; \"D\" 'E'"));
    // Attribute escaping also turns the double quote into &quot;, and keeps slashes and blanks.
    QCOMPARE(raportti::xmlAttribuutti(QStringLiteral("/a b/\"x\"&<y>")),
             QStringLiteral("/a b/&quot;x&quot;&amp;&lt;y&gt;"));
}

void TestRaporttiXml::envelopeLines()
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    raportti::XmlOut out(b);
    raportti::kirjoitaKuorenAlku(out, QStringLiteral("Versalo_sarjataulukot"), QStringLiteral(" -sarjataulukot"),
                                 QStringLiteral("Sarjataulukko"));
    // luontiaikaRivi only builds the text, adding the fixed prefix and keeping the two blanks of
    // the time. The line is written through out.rivi like any other line.
    out.rivi(raportti::luontiaikaRivi(QStringLiteral("14.12.2026  15:30:05")));
    raportti::kirjoitaKuorenLoppu(out, QStringLiteral("Versalo_sarjataulukot"));
    QCOMPARE(out.ok(), true);
    // The header puts the stylesheet and DTD paths under the xml folder, takes the root from the
    // first argument and builds the title from the fixed program name and the second argument.
    QCOMPARE(b.data(),
             QByteArray("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n"
                        "<?xml-stylesheet type=\"text/xsl\" href=\"..\\xml\\Versalo.xsl\"?>\r\n"
                        "<!DOCTYPE Versalo_sarjataulukot SYSTEM \"..\\xml\\Versalo.dtd\">\r\n"
                        "<Versalo_sarjataulukot>\r\n"
                        "<title>Tarvanti -sarjataulukot</title>\r\n"
                        "<version>Tarvanti, versio: 0.98</version>\r\n"
                        "<otsikko>Sarjataulukko</otsikko>\r\n"
                        "<luontiaika>Raportti luotu: 14.12.2026  15:30:05</luontiaika>\r\n"
                        "</Versalo_sarjataulukot>\r\n"));
}

void TestRaporttiXml::writeFailureIsRemembered()
{
    QBuffer b;
    // A read-only buffer makes every write fail. ignoreMessage also fails the test if the write is
    // never tried, because then no warning is printed.
    b.open(QIODevice::ReadOnly);
    raportti::XmlOut out(b);
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): ReadOnly device");
    out.rivi(QStringLiteral("<a/>"));
    QCOMPARE(out.ok(), false);
}

QTEST_GUILESS_MAIN(TestRaporttiXml)
#include "tst_raporttixml.moc"
