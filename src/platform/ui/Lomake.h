#pragma once
// A window of the program as a long-lived object: it holds its members (they keep their values
// while the window is closed) and owns a widget that is built at load and destroyed at unload.
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>

class Ikkunarekisteri;

class Lomake : public QObject {
    Q_OBJECT
public:
    Lomake(Ikkunarekisteri& rekisteri, QString luokka);
    ~Lomake() override;

    const QString& luokka() const { return m_luokka; }
    bool isLoaded() const { return !m_widget.isNull(); }
    QWidget* widget() const { return m_widget.data(); }

    // Builds the widget and runs the load handler, unless the window is loaded already.
    void load();
    // Loads when needed, shows the window modeless and brings it forward; raises its activation.
    // A dialog (a dialog or tool window, or one modal while shown) that is not showing yet is
    // owned by `avaaja`, or by the program window in front at the call when none is given.
    void show(Lomake* avaaja = nullptr);
    // Loads when needed and runs the window as a modal dialog until it closes, owned as show()
    // says.
    void showModal(Lomake* avaaja = nullptr);
    // The window that owns this dialog while it is loaded; when the dialog closes, that window
    // comes to the front again and its activation follows.
    Lomake* avaaja() const { return m_avaaja.data(); }
    // Asks the window to close (its query-unload may refuse). True when it closed.
    bool close();
    bool isModalOpen() const { return m_modal; }

    // Sets the first status panel (the label named "stb_panel1") and paints it at once, or, when
    // not heti, leaves the paint to the next pass of the event loop (a long loop that pumps events).
    void asetaTila(const QString& teksti, bool heti = true);
    QString tila() const;

    // The activation handler, as the activation tracker raises it; the registry's busy check
    // comes first.
    void aktivoi();

    template <class T> T* child(const QString& name) const
    {
        return m_widget ? m_widget->findChild<T*>(name) : nullptr;
    }

protected:
    virtual QWidget* createWidget() = 0;
    virtual void onLoad() { }
    virtual void onActivate() { }
    // False keeps the window open.
    virtual bool onQueryUnload() { return true; }
    virtual void onUnload() { }

    Ikkunarekisteri& rekisteri() const { return m_rekisteri; }

private:
    friend class Ikkunarekisteri;
    bool eventFilter(QObject* o, QEvent* e) override;
    void finishUnload();
    bool onDialogi() const;
    void kiinnitaAvaajaan(Lomake* avaaja);

    Ikkunarekisteri& m_rekisteri;
    QString m_luokka;
    QPointer<QWidget> m_widget;
    QPointer<Lomake> m_avaaja;
    bool m_modal = false;
    bool m_closing = false;
};

// The loaded windows in load order, and the activation tracker: a window's activation handler runs
// when the active window changes to it from another of the program's windows (or from none), or
// when an opener shows it, never when a message box closes or the user comes back from another
// program.
class Ikkunarekisteri : public QObject {
    Q_OBJECT
public:
    Ikkunarekisteri();
    ~Ikkunarekisteri() override;

    const QList<Lomake*>& ladatut() const { return m_ladatut; }
    Lomake* aktiivinen() const { return m_aktiivinen; }
    // The program window in front: the one an opener has just shown (its activation on its way),
    // else the one that holds the active window (a message box counts as its parent's), else the
    // last one activated. Never `paitsi`; null when no shown window qualifies.
    Lomake* edessa(const Lomake* paitsi = nullptr) const;
    // Raises the activation of the window unless it is the active one already (an opener showed it).
    void aktivoitui(Lomake* l);
    // Closes every loaded window but the given one, the most recently loaded first.
    void suljeMuut(Lomake* paitsi);
    // Shows a hidden window behind the program window in front, which keeps the front and the
    // focus: a window hidden around a box comes back without taking them from the window that
    // showed the box. With no other window in front it shows as any window does.
    void naytaTaakse(QWidget* ikkuna);

    // Runs before every window's activation handler: true means the program is busy (a read is in
    // progress), the check has shown what it needs (the progress window), and the handler is left
    // out.
    void asetaKiireTarkistus(std::function<bool(Lomake*)> kiireinen) { m_kiireinen = std::move(kiireinen); }
    bool kiireinen(Lomake* l) const { return m_kiireinen && m_kiireinen(l); }
    // The same state asked without showing anything: a dialog that closes while the program is
    // busy (the progress window, among the reading's last events) hands its owner's activation
    // back once the program is no longer busy, so the busy check does not swallow it.
    void asetaKiireTila(std::function<bool()> kiireessa) { m_kiireessa = std::move(kiireessa); }

signals:
    // A window's activation handler is about to run (the busy check let it through).
    void aktivoidaan(Lomake* l);

private:
    friend class Lomake;
    bool eventFilter(QObject* o, QEvent* e) override;
    void lisaa(Lomake* l);
    void poista(Lomake* l);
    Lomake* omistaja(QObject* widget) const;
    // A dialog of `avaaja` has closed: the window comes to the front, and the handback, posted by
    // jatkaPalautusta(), runs its activation.
    void palauta(Lomake* avaaja);
    void jatkaPalautusta(int viive = 0);
    bool kiireessa() const { return m_kiireessa && m_kiireessa(); }

    QList<Lomake*> m_ladatut;
    Lomake* m_aktiivinen = nullptr;
    // A window that an opener has just shown: the window system's activation of it is still on
    // its way, and late activations of windows shown before it must not run their handlers again.
    // The wait ends with that activation, or with the user's next input, after which an
    // activation of another window is the user's own switch.
    Lomake* m_odotettu = nullptr;
    std::function<bool(Lomake*)> m_kiireinen;
    std::function<bool()> m_kiireessa;
    // The owner of a dialog that has closed, until its activation has run.
    QPointer<Lomake> m_palautus;
    // The others are closing: a dialog closing among them hands nothing back.
    bool m_suljetaanMuut = false;
};
