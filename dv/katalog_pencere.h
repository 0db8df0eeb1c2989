// The catalogue windows: the catalogue window (browse, search, import, edit,
// pick a material), the record dialog, the maker register window, and the
// readable value lines of a record.
#pragma once

#include "dv/katalog.h"

#include <QDialog>
#include <QStringList>

#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace dv::katalog_pencere {

using katalog::Anahtar;
using katalog::Deger;

// Column headers of the catalogue table and of the maker register table.
extern const QStringList SUTUNLAR;
extern const QStringList SICIL_SUTUNLARI;

// Read-only list of the maker register, domestic makers first.
class SicilPenceresi : public QDialog {
public:
    explicit SicilPenceresi(QWidget* ust = nullptr);
    QTableWidget* tablo = nullptr;
};

// Readable lines of a record's values: "name: value unit", the type's fields
// first, then the values the type has no field for.
QStringList ozet_satirlari(const QString& tur, const Deger& degerler);
// The values whose key is no field of the type, in the map's order.
Deger ek_degerler(const QString& tur, const Deger& degerler);

// Entering a record by hand or correcting one of the user's records.
class KayitPenceresi : public QDialog {
public:
    explicit KayitPenceresi(QWidget* ust, const std::optional<Deger>& kayit = std::nullopt);

    // Rebuilds the value rows for the selected type, keeping typed texts.
    void _alanlari_kur();
    // Stored values that neither the stored type nor `tur` has a field for.
    Deger _ek(const QString& tur) const;
    // The fields as a record, and the errors found on the way.
    std::pair<Deger, QStringList> topla() const;
    // "Kaydet": collect, show errors or accept.
    void kabul();

    Deger kayit;
    QLineEdit* uretici = nullptr;
    QLineEdit* siparis = nullptr;
    QComboBox* tur = nullptr;
    QLineEdit* tanim = nullptr;
    QLineEdit* seri = nullptr;
    QLineEdit* fiyat = nullptr;
    QLineEdit* para = nullptr;
    QLineEdit* notlar = nullptr;
    QWidget* deger_kutu = nullptr;
    QFormLayout* deger_form = nullptr;
    std::vector<std::pair<QString, QLineEdit*>> deger_alanlari;
    QLabel* ek_yazisi = nullptr;
    QLabel* uyari = nullptr;
};

class KatalogPenceresi : public QDialog {
public:
    KatalogPenceresi(QWidget* ust, katalog::Katalog katalog_, bool sec = false, bool sessiz = false,
                     const std::optional<QString>& tur = std::nullopt);

    // Refills the path line, the table and the detail pane; the row count.
    int yenile();
    std::optional<Anahtar> secili() const;
    void _ayrinti();
    void _ileti(const QString& metin, bool uyari = false);
    bool _kaydet();
    void dosya_sec();
    bool dosyaya_gec(const QString& yol);
    void pdf_sec();
    std::tuple<int, int, int> pdf_ice_aktar(const QStringList& yollar, bool uzerine = true);
    void tablo_sec();
    std::pair<int, int> tablo_ice_aktar(const QString& yol, const QString& uretici = {},
                                        const QString& tur = QStringLiteral("genel"));
    void katalog_sec_birlestir();
    std::optional<std::map<QString, int>> katalog_birlestir(const QString& yol, std::optional<bool> uzerine = std::nullopt);
    void yeni();
    void duzenle();
    bool _salt_okunur_mu(const Anahtar& a, const QString& ne);
    std::optional<Anahtar> kopyala();
    void _kayit_penceresi(const std::optional<Deger>& kayit);
    Anahtar kayit_yaz(const Deger& kayit, const std::optional<Deger>& eski = std::nullopt);
    void sil(bool sor = true);
    void sec_ve_kapat();

    katalog::Katalog katalog;
    bool sec = false;
    bool sessiz = false;
    std::optional<Deger> secilen;
    QString son_ileti;
    std::vector<Anahtar> _anahtarlar;
    QLabel* yol_yazisi = nullptr;
    QLineEdit* ara = nullptr;
    QComboBox* tur_suzgeci = nullptr;
    QCheckBox* yerli = nullptr;
    QTableWidget* tablo = nullptr;
    QLabel* ayrinti = nullptr;
    QPushButton* sec_dugmesi = nullptr;
    QLabel* durum = nullptr;
};

}  // namespace dv::katalog_pencere
