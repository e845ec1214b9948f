#pragma once
// The report XML: one item a line, each ended by CR LF, written as the ISO-8859-1 bytes that the
// first line declares. A character outside ISO-8859-1 goes out as a character reference, and the
// control characters that XML 1.0 does not allow are left out, so every report stays well-formed.
#include <QByteArray>
#include <QString>

class QIODevice;

namespace raportti {

// A text value for element content: & < > as the predefined entities.
QString xmlTeksti(const QString& s);
// A text value inside a double-quoted attribute: also " as its entity.
QString xmlAttribuutti(const QString& s);
// The bytes of one line, CR LF included.
QByteArray koodaaRivi(const QString& rivi);

// Writes lines to an open device and remembers the first failure.
class XmlOut {
public:
    explicit XmlOut(QIODevice& laite) : m_laite(laite) { }
    // Writes the line as it stands: markup with its values already escaped.
    void rivi(const QString& rivi);
    bool ok() const { return m_ok; }

private:
    QIODevice& m_laite;
    bool m_ok = true;
};

// Lines 1 to 7 of the envelope: declaration, stylesheet, document type, root, title, version and
// heading.
void kirjoitaKuorenAlku(XmlOut& out, const QString& juuri, const QString& otsikonLoppu, const QString& otsikko);
// The root's end tag.
void kirjoitaKuorenLoppu(XmlOut& out, const QString& juuri);
// "<luontiaika>Raportti luotu: ...</luontiaika>"
QString luontiaikaRivi(const QString& aikateksti);

} // namespace raportti
