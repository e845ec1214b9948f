#pragma once
// The About box: title, versions, description, the processor credit, and the system
// information tool found through the registry stand-in.
#include "platform/ui/Lomake.h"

#include <QString>
#include <QtGlobal>

class Sovellus;

class frmTietoja : public Lomake {
    Q_OBJECT
public:
    explicit frmTietoja(Sovellus& app);

    // The registry's root keys, as GetKeyValue takes them.
    static constexpr quint32 HKEY_CLASSES_ROOT = 0x80000000u;
    static constexpr quint32 HKEY_CURRENT_USER = 0x80000001u;
    static constexpr quint32 HKEY_LOCAL_MACHINE = 0x80000002u;
    static constexpr quint32 HKEY_USERS = 0x80000003u;

    void StartSysInfo();
    // Reads one value, only ever for reading. True when it could be read; KeyVal "" when not.
    bool GetKeyValue(quint32 KeyRoot, const QString& KeyName, const QString& SubKeyRef, QString& KeyVal);

protected:
    QWidget* createWidget() override;
    void onLoad() override;

private:
    Sovellus& m_app;
};
