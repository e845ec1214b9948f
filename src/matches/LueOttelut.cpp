/*
 * Turns the reader's arguments into one set of read conditions and sends them down one of three
 * paths: the report count and query stored on the list window, the shared latest-match lines, or
 * the list window's own table.
 */
#include "LueOttelut.h"

#include "Ottelutekstit.h"
#include "frmOttelut.h"

#include "core/Sovellus.h"
#include "ottelut/OttelunLukija.h"

void LueOttelut(Sovellus& app, qint16 iKotiLiiga, qint16 iVierasLiiga, qint16 iKotiJoukkue, qint16 iVierasJoukkue,
                quint8 bMolemmat, qint32 iLkm, bool bLista, bool bRaportti)
{
    ottelut::LukuEhdot e;
    e.kotiLiiga = iKotiLiiga;
    e.vierasLiiga = iVierasLiiga;
    e.kotiJoukkue = iKotiJoukkue;
    e.vierasJoukkue = iVierasJoukkue;
    e.molemmat = bMolemmat ? 1 : 0;
    e.lkm = iLkm;
    // Report mode wins over list mode: with both flags True, lista is False and the report path
    // runs.
    e.lista = bLista && !bRaportti;
    if (bRaportti) {
        const auto k = ottelut::raporttikysely(app.bas.yhteys(), e);
        auto& f = app.lomake<frmOttelut>();
        f.piOtteluLkm = k.lkm;
        f.psRaporttiSQL = db::Query{k.sql, {}};
        return;
    }
    if (bLista) {
        matches::lueViimeisetOttelut(app.bas.yhteys(), e, app.bas.giLuetutottelutlkm,
                                     {app.bas.gsViimeisetOttelut, app.bas.glViimeisetPeliId});
        return;
    }
    app.lomake<frmOttelut>().lueTauluun(e);
}
