/*
 * Escapes report text for XML and encodes each line as ISO-8859-1 bytes ended by CR LF, writing
 * through XmlOut, which stops after the first short write; the envelope functions wrap a report
 * body in the fixed prolog, root, title, version and heading lines and the root's closing tag.
 */
#include "RaporttiXml.h"

#include "platform/Tuote.h"

#include <QIODevice>

namespace raportti {

QString xmlTeksti(const QString& s)
{
    QString r;
    r.reserve(s.size());
    for (const QChar c : s) {
        switch (c.unicode()) {
        case '&':
            r += QLatin1String("&amp;");
            break;
        case '<':
            r += QLatin1String("&lt;");
            break;
        case '>':
            r += QLatin1String("&gt;");
            break;
        default:
            r += c;
        }
    }
    return r;
}

QString xmlAttribuutti(const QString& s)
{
    QString r = xmlTeksti(s);
    // Runs after xmlTeksti, so the ampersand of each new &quot; is not escaped a second time.
    r.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return r;
}

namespace {
// XML 1.0 Char: #x9 | #xA | #xD | [#x20-#xD7FF] | [#xE000-#xFFFD] | [#x10000-#x10FFFF].
bool sallittu(char32_t u)
{
    return u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xD7FF) || (u >= 0xE000 && u <= 0xFFFD) ||
        (u >= 0x10000 && u <= 0x10FFFF);
}
} // namespace

QByteArray koodaaRivi(const QString& rivi)
{
    QByteArray b;
    b.reserve(rivi.size() + 2);
    const qsizetype n = rivi.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t u = rivi.at(i).unicode();
        // A lone surrogate stays a single unit in the surrogate range, which sallittu rejects, so
        // it is dropped.
        if (QChar::isHighSurrogate(u) && i + 1 < n && rivi.at(i + 1).isLowSurrogate()) {
            u = QChar::surrogateToUcs4(rivi.at(i), rivi.at(i + 1));
            ++i;
        }
        if (!sallittu(u))
            continue;
        // Up to 0xFF the code point is its own ISO-8859-1 byte; above it, U+20AC for example
        // becomes the decimal reference &#8364;.
        if (u <= 0xFF)
            b.append(char(u));
        else
            b.append("&#").append(QByteArray::number(quint32(u))).append(';');
    }
    b.append("\r\n");
    return b;
}

void XmlOut::rivi(const QString& rivi)
{
    // After one failed write no later line is written, so ok() reports the first failure and the
    // file gets no lines past a gap.
    if (!m_ok)
        return;
    const QByteArray b = koodaaRivi(rivi);
    if (m_laite.write(b) != b.size())
        m_ok = false;
}

void kirjoitaKuorenAlku(XmlOut& out, const QString& juuri, const QString& otsikonLoppu, const QString& otsikko)
{
    const QString tuotenimi = xmlTeksti(tuote::nimi());
    out.rivi(QStringLiteral("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>"));
    out.rivi(QStringLiteral("<?xml-stylesheet type=\"text/xsl\" href=\"..\\xml\\Versalo.xsl\"?>"));
    // The root name goes into the markup unescaped, so the caller must pass a valid XML name.
    out.rivi(QStringLiteral("<!DOCTYPE ") + juuri + QStringLiteral(" SYSTEM \"..\\xml\\Versalo.dtd\">"));
    out.rivi(QLatin1Char('<') + juuri + QLatin1Char('>'));
    out.rivi(QStringLiteral("<title>") + tuotenimi + xmlTeksti(otsikonLoppu) + QStringLiteral("</title>"));
    out.rivi(QStringLiteral("<version>") + tuotenimi + QStringLiteral(", versio: ") +
             QString::number(tuote::kVersioMajor) + QLatin1Char('.') + QString::number(tuote::kVersioMinor) +
             QStringLiteral("</version>"));
    out.rivi(QStringLiteral("<otsikko>") + xmlTeksti(otsikko) + QStringLiteral("</otsikko>"));
}

void kirjoitaKuorenLoppu(XmlOut& out, const QString& juuri)
{
    out.rivi(QStringLiteral("</") + juuri + QLatin1Char('>'));
}

QString luontiaikaRivi(const QString& aikateksti)
{
    return QStringLiteral("<luontiaika>Raportti luotu: ") + xmlTeksti(aikateksti) + QStringLiteral("</luontiaika>");
}

} // namespace raportti
