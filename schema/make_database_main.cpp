// tarvanti-make-database [program folder]
// Makes Data/Versalo.mdb in the program folder (default: this tool's folder, or
// TARVANTI_PROGRAM_DIR) and the key file when it is missing. An existing database is left alone.
#include "TietokannanLuonti.h"
#include "platform/os/KeyFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString folder =
        app.arguments().size() > 1 ? QDir(app.arguments().at(1)).absolutePath() : platform::programFolder();
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (QFileInfo::exists(folder + QStringLiteral("/Data/Versalo.mdb"))) {
        out << "Tietokanta on jo olemassa: " << folder << "/Data/Versalo.mdb\n";
        return 0;
    }
    const auto result = schema::luoTietokanta(folder, platform::keyFilePath());
    if (!result.ok) {
        err << result.viesti << "\n";
        return 1;
    }
    out << "Tietokanta luotu: " << folder << "/Data/Versalo.mdb\n";
    return 0;
}
