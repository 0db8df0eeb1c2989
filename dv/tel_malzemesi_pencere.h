// Wire-material window: a catalogue material for every single-core wire
// combination (section and colour) and hose (diameters) of the project, the
// company defaults, and the project's three length take-off settings.
#pragma once

#include "dv/katalog.h"
#include "dv/model.h"

#include <QDialog>
#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dv::pencere {
class AnaPencere;
}

namespace dv::tel_malzemesi_pencere {

using model::Deger;
using model::Proje;

QStringList SUTUNLAR();
// Take-off setting key → field label, in screen order.
const std::vector<std::pair<QString, QString>>& AYAR_ADLARI();

// Combination key → number of the project's single wires and hoses with it.
std::vector<std::pair<QString, std::int64_t>> birlesimler(const Proje& proje);

class TelMalzemesiPenceresi : public QDialog {
public:
    explicit TelMalzemesiPenceresi(pencere::AnaPencere* ana, bool sessiz = false);

    Proje& proje() const;
    katalog::Katalog& katalog() const;

    int yenile();
    std::optional<QString> secili() const;
    void _ileti(const QString& metin, bool uyari = false);

    // Take-off settings: the fields' texts, or the given values alone.
    std::optional<bool> ayar_uygula(const model::Alanlar& degerler = {});

    std::optional<bool> sec(const std::optional<QString>& anahtar = std::nullopt,
                            const std::optional<Deger>& kayit = std::nullopt);
    std::optional<bool> _ata(const std::vector<std::pair<QString, Deger>>& atamalar, bool firma = true);
    int varsayilanlari_uygula();
    std::optional<bool> kaldir(const std::optional<QString>& anahtar = std::nullopt);

    pencere::AnaPencere* ana;
    bool sessiz = false;
    QString son_ileti;
    QTableWidget* tablo = nullptr;
    std::vector<QPushButton*> degistiren;
    QHash<QString, QLineEdit*> ayar_alanlari;
    QLabel* durum = nullptr;
    QStringList anahtarlar;
};

}  // namespace dv::tel_malzemesi_pencere
