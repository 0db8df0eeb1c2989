// The hydraulic unit dialog of one pump device: motion plan, dwell, pump
// motor and settings, with the sizing shown below. It works on a copy of the
// stored input; the project changes only through save and delete.
#pragma once

#include "dv/hidrolik.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dv::pencere {
class AnaPencere;
}

namespace dv::hidrolik_pencere {

using model::Deger;
using model::Proje;

const QStringList& SUTUNLAR();
QString _html(const QString& m);

class HidrolikPenceresi : public QDialog {
public:
    HidrolikPenceresi(pencere::AnaPencere* ana, const QString& bmk, bool sessiz = false);

    int adim_ekle(const Deger& bmk = Deger(), const Deger& yon = Deger("ileri"), const Deger& sure = Deger(""),
                  const Deger& kuvvet = Deger(""), bool hesapla_ = true);
    void adim_sil();
    Deger girdiyi_topla();
    std::optional<hidrolik::Sonuc> hesapla();
    bool kaydet();
    bool sil();

    pencere::AnaPencere* ana = nullptr;
    QString bmk;
    bool sessiz = false;
    const Proje& proje;
    QString son_ileti;
    std::optional<hidrolik::Sonuc> sonuc;
    Deger girdi;
    QStringList silindirler;
    QTableWidget* tablo = nullptr;
    QLineEdit* bekleme = nullptr;
    QLineEdit* motor = nullptr;
    std::vector<std::pair<std::string, QLineEdit*>> ayar;
    QLabel* ozet = nullptr;
    QPushButton* sil_dugmesi = nullptr;
    QPushButton* kaydet_dugmesi = nullptr;
};

}  // namespace dv::hidrolik_pencere
