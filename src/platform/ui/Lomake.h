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
    void show();
    // Loads when needed and runs the window as a modal dialog until it closes.
    void showModal();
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

    Ikkunarekisteri& m_rekisteri;
    QString m_luokka;
    QPointer<QWidget> m_widget;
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
    // Raises the activation of the window unless it is the active one already (an opener showed it).
    void aktivoitui(Lomake* l);
    // Closes every loaded window but the given one, the most recently loaded first.
    void suljeMuut(Lomake* paitsi);

    // Runs before every window's activation handler: true means the program is busy (a read is in
    // progress), the check has shown what it needs (the progress window), and the handler is left
    // out.
    void asetaKiireTarkistus(std::function<bool(Lomake*)> kiireinen) { m_kiireinen = std::move(kiireinen); }
    bool kiireinen(Lomake* l) const { return m_kiireinen && m_kiireinen(l); }

private:
    friend class Lomake;
    bool eventFilter(QObject* o, QEvent* e) override;
    void lisaa(Lomake* l);
    void poista(Lomake* l);
    Lomake* omistaja(QObject* widget) const;

    QList<Lomake*> m_ladatut;
    Lomake* m_aktiivinen = nullptr;
    // A window that an opener has just shown: the window system's activation of it is still on
    // its way, and late activations of windows shown before it must not run their handlers again.
    // The wait ends with that activation, or with the user's next input, after which an
    // activation of another window is the user's own switch.
    Lomake* m_odotettu = nullptr;
    std::function<bool(Lomake*)> m_kiireinen;
};
