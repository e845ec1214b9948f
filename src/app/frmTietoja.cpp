/*
 * The About box: it shows the product name, the program and database versions and a description,
 * and has a button that starts a system information tool found through the registry. createWidget
 * only lays out the controls; onLoad fills the window title and the version texts on each load.
 * GetKeyValue reads a registry value through the platform's registry service and turns text or a
 * number into the caller's string. StartSysInfo tries two registry places in order and tells the
 * user when nothing started.
 */
#include "frmTietoja.h"

#include "core/AppIcon.h"
#include "core/Sovellus.h"
#include "platform/ui/Sijoitus.h"
#include "platform/Twips.h"

#include <QDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using platform::Icon;

namespace {

// Maps the class's root constants to registry root names; any other value gives an empty name,
// which GetKeyValue treats as failure.
QString juurenNimi(quint32 juuri)
{
    switch (juuri) {
    case frmTietoja::HKEY_CLASSES_ROOT:
        return QStringLiteral("HKEY_CLASSES_ROOT");
    case frmTietoja::HKEY_CURRENT_USER:
        return QStringLiteral("HKEY_CURRENT_USER");
    case frmTietoja::HKEY_LOCAL_MACHINE:
        return QStringLiteral("HKEY_LOCAL_MACHINE");
    case frmTietoja::HKEY_USERS:
        return QStringLiteral("HKEY_USERS");
    default:
        return {};
    }
}

QLabel* teksti(QWidget* parent, const char* nimi, const QString& sisalto = {})
{
    auto* l = new QLabel(sisalto, parent);
    l->setObjectName(QString::fromLatin1(nimi));
    l->setWordWrap(true);
    return l;
}

} // namespace

frmTietoja::frmTietoja(Sovellus& app) : Lomake(app.ikkunat(), QStringLiteral("frmTietoja")), m_app(app) { }

QWidget* frmTietoja::createWidget()
{
    // Owned by the main window, so the box has no task-bar entry of its own.
    auto* d = new QDialog(m_app.paaikkunanWidget(),
                          Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                              Qt::MSWindowsFixedSizeDialogHint);
    d->setObjectName(QStringLiteral("frmTietoja"));
    const double dpi = d->logicalDpiY();
    // Fixed size of 5715 x 4740 twips; the layout below divides this space.
    d->setFixedSize(twips::toPx(5715, dpi), twips::toPx(4740, dpi));

    auto* ikoni = new QLabel(d);
    ikoni->setObjectName(QStringLiteral("picIcon"));
    // A 32 x 32 icon rendered at the screen's device pixel ratio.
    ikoni->setPixmap(appIcon().pixmap(QSize(32, 32), d->devicePixelRatioF()));
    ikoni->setFixedSize(32, 32);

    QLabel* otsikko = teksti(d, "lblTitle");
    QFont f = otsikko->font();
    // The title is one and a half times the default size, in bold.
    f.setPointSizeF(f.pointSizeF() * 1.5);
    f.setBold(true);
    otsikko->setFont(f);
    QLabel* versio = teksti(d, "lblVersion");
    QLabel* kantaversio = teksti(d, "lblKantaversio");
    QLabel* kuvaus =
        teksti(d, "lblDescription",
               QStringLiteral("Jääkiekon tilastointiin tehty apuohjelma, josta voi katsoa ja tutkia joukkueen "
                              "tilastoja, pelattuja otteluita, sarjataulukkoja sekä lisätä uusia pelattuja "
                              "otteluita. Esim. SM-Liigaan, Elitserieniin, NHL:ään ym."));
    QLabel* saxon = teksti(d, "lblSaxon",
                           QStringLiteral("Ohjelman käyttämä XML + XSL --> HTML muunnin: The SAXON XSLT Processor") +
                               QStringLiteral("; tässä asennuksessa muuntaa libxslt:n xsltproc (Daniel Veillard),\n"
                                              "http://xmlsoft.org/libxslt/"));
    auto* viiva = new QFrame(d);
    viiva->setObjectName(QStringLiteral("Line1"));
    viiva->setFrameShape(QFrame::HLine);
    viiva->setFrameShadow(QFrame::Sunken);
    QLabel* vastuu = teksti(d, "lblDisclaimer",
                            QStringLiteral("Tämä ohjelma on yhden henkilön ohjelmoima, joten kaikkien osa-alueiden "
                                           "osaamista ei voine vaatia.  Esim. ohjelman graafinen puoli on melko "
                                           "pelkistettyä. Ohjelmassa on panostettu pääasiassa helppokäyttöisyyteen ja "
                                           "toimivuuteen."));

    auto* ok = new QPushButton(QStringLiteral("OK"), d);
    ok->setObjectName(QStringLiteral("cmdOK"));
    // OK is the default button, so Enter closes the box.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { close(); });
    // Escape rejects the dialog, which closes it like OK.
    auto* sysinfo = new QPushButton(QStringLiteral("&System Info..."), d);
    sysinfo->setObjectName(QStringLiteral("cmdSysInfo"));
    // Not auto-default, so keyboard focus on it does not make Enter start the tool.
    sysinfo->setAutoDefault(false);
    connect(sysinfo, &QPushButton::clicked, this, &frmTietoja::StartSysInfo);

    auto* ylaosa = new QHBoxLayout;
    ylaosa->addWidget(ikoni, 0, Qt::AlignTop);
    // The texts fill the box's fixed height: close rows keep every wrapped line whole.
    auto* tekstit = new QVBoxLayout;
    tekstit->setSpacing(3);
    tekstit->addWidget(otsikko);
    tekstit->addWidget(versio);
    tekstit->addWidget(kantaversio);
    tekstit->addWidget(kuvaus);
    tekstit->addWidget(saxon);
    tekstit->addStretch(1);
    ylaosa->addLayout(tekstit, 1);

    auto* napit = new QVBoxLayout;
    napit->addWidget(ok);
    napit->addWidget(sysinfo);
    napit->addStretch(1);
    auto* alaosa = new QHBoxLayout;
    alaosa->addWidget(vastuu, 1);
    alaosa->addLayout(napit);

    auto* lay = new QVBoxLayout(d);
    lay->setContentsMargins(9, 6, 9, 9);
    lay->setSpacing(5);
    lay->addLayout(ylaosa, 1);
    lay->addWidget(viiva);
    lay->addLayout(alaosa);
    return d;
}

void frmTietoja::onLoad()
{
    // Runs on each load, so the versions shown are the record's current ones.
    QWidget* w = widget();
    ui::sijoitaYlos(w);
    const QString tuote = basVersalo::tuotenimi();
    w->setWindowTitle(QStringLiteral("Tietoja ") + tuote + QStringLiteral(":sta"));
    child<QLabel>(QStringLiteral("lblVersion"))
        ->setText(QStringLiteral("Ohjelman versio: ") + m_app.bas.gsOhjelmanVersio);
    child<QLabel>(QStringLiteral("lblKantaversio"))
        ->setText(QStringLiteral("Tietokannan versio: ") + m_app.bas.gsKannanVersio);
    child<QLabel>(QStringLiteral("lblTitle"))->setText(tuote);
}

// Returns false and empties KeyVal when there is no registry service, the root is unknown or the
// value is absent. Otherwise it returns true, even for a value kind it cannot convert.
bool frmTietoja::GetKeyValue(quint32 KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal)
{
    const platform::Registry* rekisteri = m_app.palvelut().registry;
    const QString juuri = juurenNimi(KeyRoot);
    if (!rekisteri || juuri.isEmpty()) {
        KeyVal = QString();
        return false;
    }
    const std::optional<QVariant> arvo = rekisteri->value(juuri, KeyName, SubKeyRef);
    if (!arvo) {
        KeyVal = QString();
        return false;
    }
    switch (arvo->typeId()) {
    case QMetaType::QString:
    case QMetaType::QByteArray: {
        QString s = arvo->toString();
        // One trailing NUL character is removed from text values.
        if (s.endsWith(QChar(u'\0')))
            s.chop(1);
        KeyVal = s;
        break;
    }
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        // A number keeps its low 32 bits and is written as 8 uppercase hex digits after a
        // lowercase "&h"; for example 255 becomes "&h000000FF".
        const quint32 n = quint32(arvo->toLongLong());
        KeyVal = QStringLiteral("&h") + QStringLiteral("%1").arg(n, 8, 16, QLatin1Char('0')).toUpper();
        break;
    }
    default:
        // A value of another kind leaves the caller's text as it was.
        break;
    }
    return true;
}

// The first place gives a complete path. The second gives a folder, to which the file name is
// added, and the file must exist there. The second place is read only when the first value is
// absent, so a first value that is present but empty ends the search.
void frmTietoja::StartSysInfo()
{
    auto* kaynnistin = m_app.palvelut().processes;
    QString polku;
    bool kaynnistyi = false;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools\\MSINFO"),
                    QStringLiteral("PATH"), polku)) {
        kaynnistyi = !polku.isEmpty() && kaynnistin && kaynnistin->startDetached(polku, {});
    } else if (GetKeyValue(HKEY_LOCAL_MACHINE, QStringLiteral("SOFTWARE\\Microsoft\\Shared Tools Location"),
                           QStringLiteral("MSINFO"), polku)) {
        polku += QStringLiteral("/MSINFO32.EXE");
        if (QFileInfo(polku).isFile())
            kaynnistyi = kaynnistin && kaynnistin->startDetached(polku, {});
    }
    // Any failure, whether no path, no file, no process service or a failed start, gives the same
    // message.
    if (!kaynnistyi)
        m_app.viestit().tell(Icon::None, {}, QStringLiteral("System Information Is Unavailable At This Time"),
                             widget());
}
