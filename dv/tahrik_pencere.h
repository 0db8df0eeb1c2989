// The drive sizing window of one motor device and its transmission-stage
// dialog. The window edits a private copy of the drive input, recalculates
// after every change and hands the input to the main window to store.
#pragma once

#include "dv/model.h"
#include "dv/tahrik.h"

#include <QDialog>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;

namespace dv::pencere {
class AnaPencere;
}

namespace dv::tahrik_pencere {

using Deger = tesmar_ortak::json::Deger;

inline const QStringList SONUC_SUTUNLARI{QStringLiteral("Denetim"), QStringLiteral("Değer"),
                                         QStringLiteral("Sınır"),   QStringLiteral("Birim"),
                                         QStringLiteral("Durum"),   QStringLiteral("Açıklama")};
inline const QStringList IPUCU_SORULARI{QStringLiteral("hareket"), QStringLiteral("hiz"), QStringLiteral("strok"),
                                        QStringLiteral("enerji")};

// A stored drive value as shown: a real by `metin` with 6 digits, anything
// else as its plain text.
QString _sayi_metni(const Deger& x);
// A stored stage value as shown: %g-like with a decimal comma; lists " / ".
QString _alan_metni(const Deger& v);

// One idea-folder suggestion (field key and value in that field's unit).
struct Oneri {
    QString alan;
    double deger = 0;
};

class KademePenceresi : public QDialog {
public:
    KademePenceresi(QWidget* ust, const Deger& kk);
    // The entered input, or null after "Kapasiteyi kaldır".
    Deger girdi() const;
    void alan_yaz(const QString& anahtar, const QString& metin);
    void _formu_kur();
    void _kaldir();

    Deger kk;
    bool kaldir = false;
    QComboBox* tur = nullptr;
    QWidget* form_kutusu = nullptr;
    QFormLayout* form = nullptr;
    std::vector<std::pair<QString, QWidget*>> alanlar;
};

class TahrikPenceresi : public QDialog {
public:
    TahrikPenceresi(pencere::AnaPencere* ana, const QString& bmk, bool sessiz = false);

    bool kaydet();
    bool sil();

    // Input form.
    void _profilleri_kur();
    void _mekanizma_degisti();
    void _profil_degisti();
    void _dahil_degisti(bool var);
    void _formu_kur();
    void _formdan_al();
    // Sets a field's text and recalculates; throws std::out_of_range for a
    // key without a field on the form.
    std::optional<tahrik::Sonuc> alan_yaz(const QString& anahtar, const QString& metin);

    // Live result.
    std::optional<tahrik::Sonuc> hesapla();
    void _hareket_yazisi();

    // Gearbox: without argument asks the catalogue window (never in silent
    // mode); with nullopt back to manual entry; with a record takes it.
    bool reduktor_sec();
    bool reduktor_sec(const std::optional<Deger>& kayit);
    void _reduktor_yazisi();

    // Motion import; silent without `yol` does nothing.
    bool hareket_al(const std::optional<QString>& yol = std::nullopt, const std::optional<Deger>& no = std::nullopt);

    // Stage capacity: without argument asks the stage dialog; nullopt removes.
    void _kapasite_yazisi();
    bool kapasite_sec();
    bool kapasite_sec(const std::optional<Deger>& kk);

    // Idea-folder hints and suggestions.
    QString _ipucu() const;
    std::vector<Oneri> oneriler() const;
    QStringList fikirden_oner();

    pencere::AnaPencere* ana = nullptr;
    QString bmk;
    bool sessiz = false;
    model::Proje* proje = nullptr;
    QString son_ileti;
    std::optional<tahrik::Sonuc> sonuc;
    Deger girdi;
    std::vector<std::pair<QString, QLineEdit*>> alanlar;
    bool _kur = false;

    QPushButton* oneri_dugmesi = nullptr;
    QComboBox* mekanizma = nullptr;
    QComboBox* profil = nullptr;
    QWidget* hareket_satiri = nullptr;
    QLabel* hareket_yazisi = nullptr;
    QWidget* form_kutusu = nullptr;
    QFormLayout* form = nullptr;
    QLabel* reduktor_yazisi = nullptr;
    QPushButton* reduktor_sec_dugmesi = nullptr;
    QPushButton* reduktor_kaldir_dugmesi = nullptr;
    QCheckBox* dahil = nullptr;
    QLabel* kapasite_yazisi = nullptr;
    QPushButton* kapasite_dugmesi = nullptr;
    QLabel* ozet = nullptr;
    QTableWidget* tablo = nullptr;
    QPushButton* kaydet_dugmesi = nullptr;
    QPushButton* sil_dugmesi = nullptr;

private:
    const Deger* _cihaz() const;
    void _kapasite_uygula(const Deger& yeni);
    void _hata_goster(const QString& ileti);
};

}  // namespace dv::tahrik_pencere
