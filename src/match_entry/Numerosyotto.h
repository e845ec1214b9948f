#pragma once
// The guided result entry: the number pad's state machine. It walks the positions 0..8 (the two
// final totals, then the three periods of both sides), limits the keys to the goals that remain,
// writes each number into the score arrays and the running result text, and at the end checks
// the periods against the final score, asking about overtime and shootouts. It owns no widget:
// the pad window copies the add-match window's state in before each event and applies the
// result after it.
#include "platform/Seams.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>

namespace match_entry {

// What the entry reads and writes of the add-match window and of the score arrays.
struct Tulossyotto {
    qint16 piSijainti = 0;
    bool pbKotiJatkovoitto = false;
    bool pbVierasJatkovoitto = false;
    bool pbRankkarikisa = false;
    // 0 final, 1..3 periods, 4 extra-time decider; -1 not given.
    std::array<qint16, 5> giKotiTulos{{-1, -1, -1, -1, -1}};
    std::array<qint16, 5> giVierasTulos{{-1, -1, -1, -1, -1}};
    std::array<QString, 2> txtTulos;
    QString lblEraTulokset;
};

// Where the focus goes after an event.
enum class Kohdistus { Ei, cboKotiJoukkue, cboVierasJoukkue, cmdAnnaLopputulos, cmdLisaa, cmdNumero_11 };

// What one event asks of the windows besides the values above. An empty optional leaves that
// control as it is, so the entry never undoes what the add-match window did in between (a
// league change that disabled "Lisää ottelu", say).
struct Toimet {
    std::optional<QString> tila; // panel 1 of the add-match window's status bar
    std::optional<bool> cmdLisaa; // "Lisää ottelu" enabled
    std::optional<bool> valitsimet; // the four pickers enabled
    bool avaaKommentti = false; // the comment box unlocked and white, its text kept
    std::optional<bool> chkJatkoaikavoitto; // true shows it; false unticks and hides both check boxes
    Kohdistus kohdistus = Kohdistus::Ei;
    bool avaa = false; // open the pad modeless (loading it when needed)
    bool eteen = false; // bring the pad to the front
    bool sulje = false; // close the pad
};

// What the entry asks of the user mid-way.
struct Kysyjat {
    platform::MessageBoxes& viestit;
    platform::InputBoxes& syotteet;
    // The large-goal dialog with its limit: the count confirmed, 0 when none was.
    std::function<qint16(qint16 maalejaJaljella)> isoMaali;
    // Shows the entry as it stands before a question or the dialog covers the windows.
    std::function<void()> naytaTilanne;
    QWidget* isanta = nullptr; // parent of the boxes
};

class Numerosyotto {
public:
    static constexpr int kKymmenenPlus = 100;
    static constexpr int kKaksikymmentaYksiPlus = 200;
    static constexpr int kSuurinNumero = 21;
    // The pad's heights in twips: the first two rows, and all four after "10+".
    static constexpr int kMatala = 3100;
    static constexpr int kKorkea = 4600;

    Tulossyotto syotto;

    // The design state of the pad at each load: every key enabled, the low height, no limit.
    void ladattu();
    // "Syötä ottelun lopputulos". Without a home or away team only the focus moves (false).
    bool aloita(qint16 miKotiJoukkue, qint16 miVierasJoukkue);
    // A key of the pad by its index (0..21, 100 "10+", 200 "21+"); a disabled key does nothing.
    bool paina(int indeksi, const Kysyjat& k);
    // A typed character: a digit presses its key when that key is enabled, anything else is
    // dropped. Digits are single numbers: "1" then "0" records 1 and 0.
    bool kirjoitettu(QChar c, const Kysyjat& k);
    // "Sulje" of the pad.
    void sulje();

    // The window actions gathered since they were last taken.
    Toimet otaToimet();
    const Toimet& toimet() const { return m_toimet; }

    bool kaytossa(int indeksi) const;
    int korkeus() const { return m_korkeus; }
    int kehyksenKorkeus() const { return m_korkeus - 650; }
    qint16 maalejaJaljella() const { return miMaalejaJaljella; }
    bool virhe() const { return mbVirhe; }

private:
    void nollaaNappaimet();
    void kirjaa(qint16 n, const Kysyjat& k);
    void RajaaNumerot();
    void TarkistaTulos(const Kysyjat& k);
    void jatkoaikakysymykset(bool koti, const Kysyjat& k);
    void hyvaksy();
    void ristiriita(const Kysyjat& k);
    void nayta(const Kysyjat& k);

    std::array<bool, kSuurinNumero + 1> m_numerot{};
    bool m_kymmenenPlus = true;
    bool m_kaksikymmentaYksiPlus = true;
    int m_korkeus = kMatala;
    bool mbVirhe = false;
    qint16 miMaalejaJaljella = 0;
    Toimet m_toimet;
};

// A typed shootout count: a trimmed number with "," or "." as its decimal separator from 0 to 99,
// rounded half to even; anything else (empty, cancelled, letters, out of range) counts as 0.
qint16 rankkarimaalit(const QString& vastaus);

// The large-goal dialog's count for the text of its box: 0 when empty; capped at the goals that
// remain once both final totals are given (rajattu tells that the box must show the cap).
struct Maalimaara {
    qint16 maara = 0;
    bool rajattu = false;
};
Maalimaara isoMaaliMaara(const QString& teksti, qint16 maalejaJaljella, bool lopputuloksetAnnettu);

} // namespace match_entry
