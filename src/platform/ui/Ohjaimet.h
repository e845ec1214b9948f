#pragma once
// Small controls that the windows share: the up-down spinner with its read-only buddy box, a
// window read as a dialog, the status bar with its three panels, and colour helpers.
#include <QColor>
#include <QLineEdit>
#include <QStatusBar>
#include <QToolButton>
#include <QWidget>

class QFocusEvent;
class QKeyEvent;
class QLabel;

// A read-only, centred box beside up and down arrows; the arrows step the value within its
// bounds and write it into the box. The spinner is one control to the keyboard and to assistive
// tools, as a spin box is: it takes the focus itself (its box and arrows take none), Up and Down
// step its value, Page Up and Page Down ten steps, and a tool reads it as a spin box with its
// value, bounds and step, told of every change.
class UpDownBox : public QWidget {
    Q_OBJECT
public:
    explicit UpDownBox(QWidget* parent = nullptr);
    void setRange(int min, int max);
    void setStep(int step) { m_step = step; }
    int value() const { return m_value; }
    void setValue(int v);
    int minimum() const { return m_min; }
    int maximum() const { return m_max; }
    int step() const { return m_step; }
    QLineEdit* buddy() const { return m_box; }
    QToolButton* upButton() const { return m_up; }
    QToolButton* downButton() const { return m_down; }
    void stepUp() { setValue(m_value + m_step); }
    void stepDown() { setValue(m_value - m_step); }

signals:
    void valueChanged(int);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    QLineEdit* m_box;
    QToolButton* m_up;
    QToolButton* m_down;
    int m_min = 0, m_max = 100, m_step = 1, m_value = 0;
};

// A window that stands as a dialog without being a QDialog (the number pad, which is not modal
// and keeps its own keys): assistive tools read it as a dialog, as they read a QDialog.
class DialogWindow : public QWidget {
    Q_OBJECT
public:
    DialogWindow(QWidget* parent, Qt::WindowFlags flags);
};

// The status bar "stb": panel 1 (label "stb_panel1") for what is being done, then the date
// ("stb_paiva") and the time ("stb_aika"), kept current by a timer and always shown whole.
QStatusBar* luoTilarivi(QWidget* parent);

// The colour of a decimal BGR text ("12648447" is pale yellow).
QColor bgrVari(const QString& decimalBgr);
void asetaTaustavari(QWidget* w, const QString& decimalBgr);
