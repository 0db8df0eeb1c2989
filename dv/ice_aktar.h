// Catalogue import: one record from a maker's data-sheet PDF (recognised by a
// built-in layout template) and records from a material or price list (first
// worksheet of an XLSX/XLSM workbook, or a CSV text), with the warnings met on
// the way. The import only reads; the catalogue window adds the records.
#pragma once

#include "dv/katalog.h"
#include "tesmar_ortak/hata.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace dv::ice_aktar {

using katalog::Deger;

// An import that can produce nothing usable; the message is for the user.
TESMAR_HATA_SINIFI(IceAktarmaHatasi);
// A list file that could not be read; the message is the system's reason alone.
TESMAR_HATA_SINIFI(OkumaHatasi);

// ---- Units --------------------------------------------------------------------------------

// The unit written at the start of a text, in the catalogue's form where known.
QString _birim(const std::optional<QString>& metin);
// A value from the unit on the page into the field's unit: (value, warning).
std::pair<double, std::optional<QString>> donustur(double deger, const std::optional<QString>& sayfa_birimi,
                                                   const QString& alan_birimi);

// ---- Data-sheet templates -----------------------------------------------------------------

using Yol = QStringList;  // label patterns, searched one after the other

struct Sablon {
    QString ad, uretici, dil, tur;
    QStringList tanir;
    Yol siparis_no;
    std::optional<std::pair<Yol, QString>> tanim;  // path, end pattern
    std::vector<Yol> seri;
    std::optional<QString> seri_desen;
    QString tarih;
    QStringList ozet;
    std::vector<std::pair<QString, Yol>> alanlar;
    std::vector<std::pair<QString, std::pair<QString, QString>>> tanimdan;  // key → (count, presence)
};

const std::vector<Sablon>& SABLONLAR();
// Month number of an English month name's first three letters; 0 when unknown.
int _ay(const QString& ad);

// A label pattern: every blank stands for any run of white space.
const QRegularExpression& _desen(const QString& d);
// Lines with the iota lines of a dotless i joined back into their words.
QStringList duzelt(const QStringList& satirlar);
// Position of the line after the path's last label, or none.
std::optional<qsizetype> _bul_yer(const QStringList& satirlar, const Yol& yol, qsizetype pencere = 40);
std::optional<QString> _bul(const QStringList& satirlar, const Yol& yol);
const Sablon* sablon_bul(const QStringList& satirlar);

// (record, warnings) of one data-sheet PDF.
std::pair<Deger, QStringList> veri_sayfasi(const QString& yol);
std::pair<Deger, QStringList> veri_sayfasi_satirlardan(const QStringList& satirlar, const QString& dosya = {});

// ---- List rows ----------------------------------------------------------------------------

struct Hucre {
    QString metin;
    bool sayi = false;  // a workbook's plain number cell (decimal point)
    friend bool operator==(const Hucre&, const Hucre&) = default;
};
using Satir = std::vector<Hucre>;

// Windows-1254 bytes as text; none when a byte is one the code page leaves undefined.
std::optional<QString> _cp1254(const QByteArray& b);
// Rows of a delimited text (";", "," or tab, whichever is most frequent at the start).
std::vector<Satir> _csv_metni(const QString& metin);
std::vector<Satir> _csv_satirlari(const QString& yol);
std::vector<Satir> _xlsx_satirlari(const QString& yol);

// ---- Column recognition -------------------------------------------------------------------

QString _bas(const QString& metin);
// Record field key → header normal forms.
const std::vector<std::pair<QString, QStringList>>& _SUTUNLAR();
QStringList _alan_adlari(const katalog::Alan& a);
QString baslik_birimi(const QString& baslik, const katalog::Alan* a = nullptr);
// Column index → (kind "kayit"/"deger", key), ascending.
using Esleme = std::vector<std::pair<int, std::pair<QString, QString>>>;
Esleme _sutun_eslemesi(const QStringList& baslik, const QString& tur = {});

// ---- List import --------------------------------------------------------------------------

std::optional<QString> _tur_bul(const QString& metin);
QString _sayi_dili(const QStringList& degerler);
// (records, warnings) of a list file; rows without a type of their own take `tur`.
std::pair<std::vector<Deger>, QStringList> tablo(const QString& yol, const QString& uretici = {},
                                                 const QString& tur = QStringLiteral("genel"));

}  // namespace dv::ice_aktar
