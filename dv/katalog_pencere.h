// The catalogue window: the company catalogue's records in a list with a type
// filter and a search field; in choice mode the user picks one record.
//
// For now the window lists and chooses; editing records, opening another
// catalogue file and the maker layer come with the catalogue editor.
#pragma once

#include "dv/katalog.h"

#include <QDialog>
#include <QStringList>

#include <optional>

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
    QLineEdit* ara = nullptr;
    QComboBox* tur_suzgeci = nullptr;
    QTableWidget* tablo = nullptr;
};

}  // namespace dv::katalog_pencere
