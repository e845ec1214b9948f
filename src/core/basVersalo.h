#pragma once
// The program's shared module: its variables, the lookups and the settings record. One object
// holds what the rest of the program shares, so each test can start from a fresh one.
#include "../ottelut/Pisteet.h"
#include "../platform/Seams.h"
#include "../platform/Tuote.h"
#include "../platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <array>
#include <memory>

class basVersalo {
public:
    static constexpr const char* kTuotenimi = tuote::kNimi;
    static constexpr int kVersioMajor = tuote::kVersioMajor, kVersioMinor = tuote::kVersioMinor,
                         kVersioRevision = tuote::kVersioRevision;

    // --- start-up (set once) ---
    bool gbKaytaODBC = true;
    QString gsOhjelmanVersio;
    std::unique_ptr<db::Connection> goYhteys;
    QString gsTaustaKeltainen;
    QString gsTaustaValkoinen;
    QString gsKannanVersio;
    QString gsOhjelmanKansio; // the program folder, no trailing slash

    // --- the settings record ---
    qint16 giVoittopisteet = 2;
    qint16 giTasapelipisteet = 1;
    qint16 giHaviopisteet = 0;
    qint16 giJatkoaikavoittopisteet = 2;
    qint16 giJatkoaikahaviopisteet = 1;
    qint16 giJatkoaikahavioilmanmaalivahtia = 0;
    qint16 giLuetutottelutlkm = 4;
    qint16 giOttelulistausvali = 0;
    QString gsOletusliiga;
    bool gbAutoread = true;
    bool gbEkaKaynnistys = false;
    qint16 giLuettujenotteluidenlkm = 30;
    bool gbNaytaSartaValiviiva = true;
    bool gbOttelulistausviiva = false;
    bool gbNaytaSartaValiviiva2 = true;

    // --- match reading ---
    // The progress and stop of the played-match reader; the reader steps it and the progress
    // window shows it. The three variables after it are its view, kept up to date on every change;
    // the counts are 32-bit, as a read can take more rows than a 16-bit count holds.
    db::Progress lukuEdistys;
    bool gbLukuJatkuu = false;
    qint32 giLukuEdistys = 0;
    qint32 giLukuJaljella = 0;
    QStringList gsViimeisetOttelut;
    QVector<qint32> glViimeisetPeliId;

    // --- the match being entered: 0 final, 1..3 periods, 4 extra-time decider; -1 not given ---
    std::array<qint16, 5> giKotiTulos{{-1, -1, -1, -1, -1}};
    std::array<qint16, 5> giVierasTulos{{-1, -1, -1, -1, -1}};

    // --- the rename dialog's answer ---
    QString gsUusiNimi;

    platform::Services palvelut;

    basVersalo();
    basVersalo(const basVersalo&) = delete;
    basVersalo& operator=(const basVersalo&) = delete;

    db::Connection& yhteys();
    Pisteet pisteet() const;
    static QString ohjelmanVersio(); // "0.98.0100"
    static QString tuotenimi() { return tuote::nimi(); }

    // --- lookups; 0 or "" when none ---
    qint16 HaeJoukkueId(const QString& sJoukkue, qint16 iLiiga);
    QString HaeJoukkueenNimi(qint16 iJoukkue, qint16 iLiiga);
    qint16 HaeLiigaId(const QString& sLiiga);
    QString HaeLiiganNimi(qint16 iLiiga);

    // --- the settings record ---
    void LueAsetukset();
    void LuoOletusasetukset();
    void TallennaAsetukset();
    void asetaOttelulistausvali(qint16 k);

    // Colours are kept as the decimal texts of BGR numbers; this gives the colour as #RRGGBB.
    static QString bgrTekstiRgb(const QString& decimalBgr);

    platform::MessageBoxes& viestit() { return *palvelut.messages; }
};
