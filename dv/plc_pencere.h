// The PLC window: variable names, step tables and reset conditions of the
// project's PLCs and the project's address layout. It never changes the open
// project: its check runs on a copy, and `uygula` is called by the main window.
#pragma once

#include "dv/ag.h"
#include "dv/model.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTableWidgetItem;

namespace dv::plc_pencere {

using model::Deger;
using model::Proje;

const QStringList& D_SUTUN();
const QStringList& A_SUTUN();
const QString& YARDIM();

// One PLC as the window holds it. Loaded from the project the step values
// are numbers; read back from the tables every value is the cell text.
struct PlcKaydi {
    Deger adlar = Deger::object();   // address → manual name
    Deger adimlar = Deger::array();  // step maps: no, ad, kosul, sonraki, cikislar, sure
    QString sifirlama;
    friend bool operator==(const PlcKaydi&, const PlcKaydi&) = default;
};

// The window's result: the chosen address layout and every PLC shown, in the
// order each was first shown.
struct PlcDegerleri {
    std::optional<QString> adres_duzeni;
    std::vector<std::pair<QString, PlcKaydi>> plc;
    friend bool operator==(const PlcDegerleri&, const PlcDegerleri&) = default;
};

// A new cell item with the text form of `metin`; read-only unless `duzenlenir`.
QTableWidgetItem* _hucre(const Deger& metin, bool duzenlenir = true);

// Writes the values into `proje` as one undo step "PLC adım tablosu"; a
// ModelHatasi leaves the project unchanged and passes on.
void uygula(Proje& proje, const PlcDegerleri& degerler);

class PlcPenceresi : public QDialog {
public:
    explicit PlcPenceresi(const Proje& proje, const std::optional<QString>& bmk = std::nullopt,
                          QWidget* ust = nullptr);

    void sec(const QString& bmk);
    PlcKaydi _modelden(const QString& bmk) const;
    int _satir(const Deger& x);
    QString _metin(QTableWidget* tablo, int i, int j) const;
    PlcKaydi _oku() const;
    PlcDegerleri degerler();
    void adim_ekle();
    void adim_sil();
    void adim_tasi(int d);
    ag::Bulgular denetle();

    const Proje& proje;
    QStringList plcler;
    std::vector<std::pair<QString, PlcKaydi>> duzenlenen;
    std::optional<QString> bmk;
    QComboBox* secici = nullptr;
    QComboBox* duzen = nullptr;
    QTabWidget* sekmeler = nullptr;
    QTableWidget* dtablo = nullptr;
    QTableWidget* atablo = nullptr;
    QLineEdit* sifirlama = nullptr;
    QLabel* sonuc = nullptr;

private:
    void sakla(const QString& bmk, PlcKaydi kayit);
};

}  // namespace dv::plc_pencere
