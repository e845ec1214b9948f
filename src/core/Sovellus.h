#pragma once
// One run of the program's windows: the shared module, the window registry, the shared window
// objects (made on first use and kept for the whole run) and navigation between the views.
#include "basVersalo.h"
#include "platform/ui/Lomake.h"
#include "platform/ui/Virheraja.h"

#include <QList>

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

class Sovellus {
public:
    explicit Sovellus(basVersalo& bas);
    ~Sovellus();
    Sovellus(const Sovellus&) = delete;
    Sovellus& operator=(const Sovellus&) = delete;

    basVersalo& bas;
    Ikkunarekisteri& ikkunat() { return *m_rekisteri; }
    platform::MessageBoxes& viestit() { return *bas.palvelut.messages; }
    const platform::Services& palvelut() const { return bas.palvelut; }

    // The one shared instance of a window class (or of a neighbour's members), made on first use.
    template <class T> T& lomake()
    {
        auto& slot = m_jaetut[std::type_index(typeid(T))];
        if (!slot) {
            T* p = new T(*this);
            slot = std::shared_ptr<void>(p, [](void* q) { delete static_cast<T*>(q); });
        }
        return *static_cast<T*>(slot.get());
    }
    template <class T> T* onkoLomake() const
    {
        auto it = m_jaetut.find(std::type_index(typeid(T)));
        return it == m_jaetut.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    // A further instance of a window that can be open several times (the team window).
    template <class T> T& uusiLomake()
    {
        T* p = new T(*this);
        m_muut.push_back(std::shared_ptr<void>(p, [](void* q) { delete static_cast<T*>(q); }));
        m_muutTyypit.push_back(std::type_index(typeid(T)));
        return *p;
    }
    template <class T> QList<T*> lomakkeet() const
    {
        QList<T*> l;
        for (size_t i = 0; i < m_muut.size(); ++i)
            if (m_muutTyypit[i] == std::type_index(typeid(T)))
                l.append(static_cast<T*>(m_muut[i].get()));
        return l;
    }

    // Navigation. Each view registers once (Nakymat.cpp) with the caller's status text while it
    // opens and its opener; a view without an opener shows "Valittua näkymää ei löydy!".
    // valmisPerassa: the caller's status reads "Valmis." once the opener returns (a modal view's
    // opener writes it itself before it runs the window).
    using Avaaja = std::function<void(Sovellus&, Lomake* kutsuja)>;
    using Tilateksti = std::function<QString(const basVersalo&)>;
    void rekisteroiNakyma(int nakyma, Tilateksti tila, Avaaja avaaja, bool valmisPerassa = true)
    {
        m_nakymat[nakyma] = {std::move(tila), std::move(avaaja), valmisPerassa};
    }
    // Puts an opener in place of the view's own, keeping its status text.
    void asetaNakyma(int nakyma, Avaaja avaaja) { m_nakymat[nakyma].avaaja = std::move(avaaja); }
    bool onNakyma(int nakyma) const
    {
        const auto it = m_nakymat.find(nakyma);
        return it != m_nakymat.end() && it->second.avaaja;
    }
    void SiirryNakymaan(int iNakyma, Lomake* frmLomake);

    // The start of a window handler that reaches the database: a failure is shown in the named
    // box (by default the two boxes of start-up) and the handler ends there.
    template <class F> bool rajalla(QWidget* parent, F&& runko, ui::FailureBox laatikko = ui::FailureBox::Error)
    {
        return ui::guard(viestit(), parent, laatikko, std::forward<F>(runko));
    }

    // The busy flag of match reading, and bringing the progress window forward.
    bool lukuKesken();
    void naytaEdistysikkuna();

    // The main window hides while some messages of the other windows show, and comes back
    // behind the window that showed them, which keeps the front and the focus.
    void piilotaPaaikkuna();
    void naytaPaaikkuna();
    QWidget* paaikkunanWidget();

    bool gbOhjelmaSulkeutuu = false;

private:
    std::unique_ptr<Ikkunarekisteri> m_rekisteri;
    std::map<std::type_index, std::shared_ptr<void>> m_jaetut;
    std::vector<std::shared_ptr<void>> m_muut;
    std::vector<std::type_index> m_muutTyypit;
    struct Nakyma {
        Tilateksti tila;
        Avaaja avaaja;
        bool valmisPerassa = true;
    };
    std::map<int, Nakyma> m_nakymat;
};
