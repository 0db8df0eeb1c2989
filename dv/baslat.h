// Program start-up: the command line, Qt's Turkish translation and the start-up
// sequence that ends in the event loop. The process entry (tesmar_dravon/main.cpp)
// only routes the self-test and calls `main` here.
#pragma once

#include <QApplication>
#include <QString>
#include <QStringList>

#include <optional>

namespace dv::baslat {

// ---- command line ----------------------------------------------------------

// The options of the program, after parsing.
struct Secenekler {
    std::optional<QString> dosya;            // project file (positional, at most one)
    bool ornek = false;                      // --ornek
    std::optional<QString> proje;            // --proje KLASOR
    bool ekran_disi = false;                 // --ekran-disi
    std::optional<QString> ekran_goruntusu;  // --ekran-goruntusu PATH
    qint64 sayfa = 1;                        // --sayfa N (from 1)
    bool cik = false;                        // --cik
    bool operator==(const Secenekler&) const = default;
};

struct Cozum {
    enum class Tur { Calistir, Yardim, Hata };
    Tur tur = Tur::Calistir;
    Secenekler secenekler;
    // Yardim: the help for standard output; Hata: usage and error for
    // standard error.
    QString cikti;
    // 0 for the help, 2 for an error.
    int cikis_kodu = 0;
};

// Reads the arguments after the program name. A long option may be shortened
// to any unambiguous prefix, "--ad=deger" works too, "--" ends the options.
// Unknown options, a second file, an option without its argument and a page
// number that is no integer are errors; Qt's own options are not accepted.
Cozum komut_satiri_coz(const QStringList& argumanlar, const QString& program = {});
QString kullanim(const QString& program = {});
QString yardim(const QString& program = {});

// The off-screen flag: the option, or ZQ_DRAVON_EKRAN_DISI exactly "1".
bool ekran_disi_mi(bool secenek);

// ---- process arguments --------------------------------------------------------

// Remembers the process's own argument vector (for the Qt application, which
// keeps a reference to it). The process entry calls this first.
void surec_argumanlari(int& argc, char** argv);
// The process arguments after the program name (the wide command line on
// Windows, so Turkish paths survive).
QStringList surec_argumanlari();
// The program name for the usage line.
QString program_adi();

// ---- Turkish translation ---------------------------------------------------------

// Installs Qt's own Turkish catalogue ("qtbase_tr.qm" in Qt's translations
// folder) on the application; false when it cannot be loaded, nothing else
// happens then.
bool turkce_kur(QCoreApplication& uygulama);

// ---- start-up ------------------------------------------------------------------

// The program: parses `argv` (no value: the process arguments), makes the Qt
// application, translation, log and exception hook, opens the project, shows
// the main window, applies the start-up options and runs the event loop.
// Returns the exit code.
int main(std::optional<QStringList> argv = std::nullopt);

}  // namespace dv::baslat
