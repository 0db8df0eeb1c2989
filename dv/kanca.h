// The process-wide hook for exceptions that nothing else handled: every one of
// them ends here once, is written to the daily log with its report and, unless
// the program runs off screen, is shown to the user in a message box. The
// hook never ends the program; the event loop goes on after it.
//
// No exception may unwind through Qt's frames: the application class below
// catches at event dispatch, start-up catches around its own steps, and a
// terminate handler is the last resort.
#pragma once

#include <QApplication>
#include <QString>

#include <exception>
#include <functional>

namespace dv::kanca {

// What the report needs of an exception: the class's own name without any
// qualification ("ModelHatasi", "runtime_error") and its message (UTF-8).
struct HataBilgisi {
    QString tur;
    QString mesaj;
};
HataBilgisi tani(std::exception_ptr hata);

// The box text: "Beklenmeyen hata: <message>\n\nAyrıntı günlükte: <folder>".
QString kutu_metni(const QString& mesaj, const QString& gunluk_klasoru);

// Installs the hook for the rest of the run: keeps the off-screen flag and
// sets the terminate handler. A second call only replaces the flag.
void kur(bool ekran_disi);
bool kurulu();

// The hook itself: logs the exception (`beklenmeyen` of the log) and shows the
// critical box titled with the product name unless off screen. An empty
// pointer is ignored.
void hata_yakala(std::exception_ptr hata);

// Shows the box; start-up leaves the default (a modal QMessageBox::critical
// without parent). Tests put a recorder here.
using KutuGosterici = std::function<void(const QString& baslik, const QString& metin)>;
void kutu_gosterici(KutuGosterici gosterici);

// The one Qt application of the program: event dispatch hands any exception
// that escaped a handler to the hook and goes on.
class Uygulama : public QApplication {
    Q_OBJECT
public:
    Uygulama(int& argc, char** argv);
    bool notify(QObject* alici, QEvent* olay) override;
};

}  // namespace dv::kanca
