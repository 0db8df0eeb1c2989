// The catalogue window: the company catalogue's records in a list with a type
// filter and a search field; in choice mode the user picks one record.
//
// It lists the visible records (the user's over the maker layer), domestic
// makers first; editing records and opening another file come with the
// catalogue editor.
#pragma once

#include "dv/katalog.h"

#include <QDialog>
#include <QStringList>

#include <optional>
#include <vector>

class QComboBox;
class QLineEdit;
class QTableWidget;

namespace dv::katalog_pencere {

using katalog::Deger;

// Readable lines of a device's catalogue values: "label: value unit".
QStringList ozet_satirlari(const QString& tur, const Deger& degerler);

class KatalogPenceresi : public QDialog {
public:
    KatalogPenceresi(QWidget* ust, katalog::Katalog katalog_, bool sec = false, bool sessiz = false,
                     const std::optional<QString>& tur = std::nullopt);

    // Filters the list by the type filter and the search text.
    void suz();
    // Copies the selected row's record into `secilen` and accepts; nothing
    // without a selected row.
    void sec_ve_kapat();

    katalog::Katalog katalog;
    bool secim = false;
    bool sessiz = false;
    std::optional<Deger> secilen;
    std::vector<const Deger*> gosterilen;  // the rows' records, in row order
    bool ilk_boyut = false;
    QLineEdit* ara = nullptr;
    QComboBox* tur_suzgeci = nullptr;
    QTableWidget* tablo = nullptr;
};

}  // namespace dv::katalog_pencere
