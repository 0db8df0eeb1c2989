// The 2D drawing print: a drawing's render cache on pages of a PDF or any paged
// paint device (a printer), fitted or at a fixed scale, with a footer line or
// beside a drawing sheet's title block, a large area split into overlapping
// tiles; and the paper-space layouts of a document, one page each.
//
//   auto bilgi = yazdir(ob, QString("cizim.pdf"), {.kagit = "A4", .olcek = 1.0, .bol = true});
//   auto d = yazdir_duzenler(belge, QString("duzen.pdf"), {"Layout1", "Layout2"});
//
// Drawing areas are (x0, y0, x1, y1) in drawing mm, y up; boxes on paper are
// (x, y, width, height) in paper mm from the top-left corner, y down. A scale
// factor is paper mm per drawing mm (1:50 is 0.02). A PDF is written whole or
// not at all: a failed print leaves an earlier file in place.
#pragma once

#include <QLocale>
#include <QPainter>
#include <QString>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sl/iki_boyut/cizici.h"
#include "sl/pafta.h"
#include "sl/pafta_qt.h"
#include "tesmar_ortak/hata.h"

class QPagedPaintDevice;
class QPdfWriter;
class QBuffer;

namespace sl::iki_boyut::belge {
class Belge;
}

namespace sl::iki_boyut::yazdir {

TESMAR_HATA_SINIFI(YazdirHatasi);

// The sheet painter, offered here for the application core.
using sl::pafta_qt::pafta_ciz;

inline constexpr double BINDIRME = 10.0;
inline constexpr int SAYFA_SINIRI = 200;
inline constexpr const char* URUN = "TESMAR SELVIN";
inline constexpr const char* DUZENDEKI = "Sayfa düzenindeki";

const std::vector<QString>& OLCEKLER();
const std::vector<double>& KALEMLER();

using Alan = std::array<double, 4>;       // x0 y0 x1 y1, drawing mm
using Kutu = std::array<double, 4>;       // x y width height, paper mm from the top-left
using Bolum = std::array<int64_t, 4>;     // row, column, rows, columns
using Olcu = std::pair<double, double>;   // width, height in mm

// ---------------------------------------------------------------- scale and paper
std::optional<double> olcek_coz(const std::optional<QString>& metin);
QString olcek_metni(double f);
Olcu kagit_boyu(const QString& kagit, bool yatay);
bool kagit_var(const QString& kagit);

// ---------------------------------------------------------------- placement
struct Yerlesim {
    std::array<double, 2> merkez{0, 0};
    double f = 1.0;
    QString uyari;
};
Yerlesim yerlesim(const Alan& alan, Olcu kagit_mm, double kenar_mm, std::optional<double> olcek);

struct AntetliYerlesim {
    Kutu kutu{0, 0, 0, 0};
    std::array<double, 2> merkez{0, 0};
    double f = 1.0;
    QString uyari;
};
AntetliYerlesim antetli_yerlesim(const Alan& alan, Olcu kagit_mm, std::optional<double> olcek, double pay = 5.0,
                                 const sl::pafta::Pafta* pafta = nullptr);

// ---------------------------------------------------------------- page plan
struct PlanSayfasi {
    Alan alan;
    std::optional<Bolum> bolum;
};
std::vector<PlanSayfasi> sayfa_plani(const std::vector<Alan>& alanlar, Olcu kagit_mm, double kenar_mm,
                                     std::optional<double> olcek, bool bol = false, double bindirme = BINDIRME);

void bolum_isaretleri(QPainter& ressam, double px_mm, const Kutu& kutu, const Bolum& bolum,
                      double bindirme = BINDIRME);

// ---------------------------------------------------------------- title block
// Title-block values by key ("ad", "kod", "olcek" …); a missing key is empty.
using AntetBilgisi = std::map<std::string, QString>;
struct AntetAlani {
    const char* etiket;
    const char* anahtar;
};
const std::vector<AntetAlani>& ANTET_ALANLARI();
std::vector<sl::pafta::Oge> antet_ogeleri(const sl::pafta::Pafta& pafta, const AntetBilgisi& bilgi);

// ---------------------------------------------------------------- page painting
struct SayfaAyari {
    std::optional<double> olcek{};
    bool tek_renk = true;
    double kalem_mm = 0.25;
    double kenar_mm = 10.0;
    QString alt_yazi{};
    std::optional<AntetBilgisi> antet{};
    bool kalinlik_dosyadan = false;
    std::optional<Bolum> bolum{};
    std::vector<sl::pafta::RevizyonSatiri> revizyonlar{};
};
struct SayfaBilgisi {
    double olcek = 1.0;
    QString olcek_metni;
    QString uyari;
    cizici::CizSayilari cizilen;
    Kutu kutu{0, 0, 0, 0};
    // Set by the print entry.
    QString alt_yazi;
    std::optional<AntetBilgisi> antet;
    Alan alan{0, 0, 0, 0};
    std::optional<Bolum> bolum;
};
SayfaBilgisi sayfa_ciz(QPainter& ressam, cizici::Onbellek& ob, Olcu sayfa_px, double px_mm, const Alan& alan,
                       Olcu kagit_mm, const SayfaAyari& ayar = {});

// ---------------------------------------------------------------- device and painter guard
// A file path (PDF) or a paged device the caller made (a printer).
using Hedef = std::variant<QString, QPagedPaintDevice*>;

// The device of one print. For a path the PDF goes to memory first and is
// written over the target by `kaydet` only when every page succeeded.
class Aygit {
public:
    Aygit(const Hedef& hedef, int dpi, const QString& baslik);
    ~Aygit();
    Aygit(const Aygit&) = delete;
    Aygit& operator=(const Aygit&) = delete;
    QPagedPaintDevice& aygit() const { return *aygit_; }
    bool pdf() const { return yol_.has_value(); }
    // Atomic write of the finished PDF; nothing for a caller's device.
    void kaydet();

private:
    std::optional<QString> yol_;
    std::unique_ptr<QBuffer> tampon_;
    std::unique_ptr<QPdfWriter> yazici_;
    QPagedPaintDevice* aygit_ = nullptr;
};

void _sayfa_boyu(QPagedPaintDevice& aygit, Olcu kagit_mm, const QString& ad);

// Opens a painter on the device under the C locale; ends it and restores the
// previous default locale on leaving, whatever happened.
class Ressam {
public:
    explicit Ressam(QPagedPaintDevice& aygit);
    ~Ressam();
    Ressam(const Ressam&) = delete;
    Ressam& operator=(const Ressam&) = delete;
    QPainter& ressam() { return ressam_; }

private:
    QLocale eski_;
    QPainter ressam_;
};

// ---------------------------------------------------------------- drawing print
struct YazdirAyari {
    QString kagit = "A3";
    bool yatay = true;
    std::optional<Alan> alan{};
    std::optional<double> olcek{};
    bool tek_renk = true;
    double kalem_mm = 0.25;
    double kenar_mm = 10.0;
    int dpi = 1200;
    QString dosya_adi{};
    std::optional<AntetBilgisi> antet{};
    bool kalinlik_dosyadan = false;
    // Several areas, one page each; an element without value is an empty drawing.
    std::vector<std::optional<Alan>> alanlar{};
    bool bol = false;
    std::vector<sl::pafta::RevizyonSatiri> revizyonlar{};
};
struct YazdirBilgisi {
    SayfaBilgisi ilk;  // the first page's record
    QString kagit;
    bool yatay = true;
    Olcu kagit_mm{0, 0};
    std::vector<SayfaBilgisi> sayfalar;
    int sayfa_sayisi = 0;
    QString uyari;
    std::optional<QString> pdf;
};
YazdirBilgisi yazdir(cizici::Onbellek& ob, const Hedef& hedef, const YazdirAyari& ayar = {});

// ---------------------------------------------------------------- paper-space layouts
struct DuzenAyari {
    QString kagit = DUZENDEKI;
    bool tek_renk = true;
    double kalem_mm = 0.25;
    bool kalinlik_dosyadan = true;
    int dpi = 1200;
    QString dosya_adi{};
};
struct DuzenSayfasi {
    std::string duzen;
    double olcek = 0.0;
    double kucultme = 1.0;
    int pencere = 0;
    cizici::CizSayilari cizilen;
    std::string uyari;
    Olcu kagit_mm{0, 0};
    QString kagit_adi;
    QString olcek_metni;
};
struct DuzenBilgisi {
    DuzenSayfasi ilk;
    QString kagit;
    bool yatay = true;
    std::vector<DuzenSayfasi> sayfalar;
    int sayfa_sayisi = 0;
    QString uyari;
    std::optional<QString> pdf;
};
DuzenBilgisi yazdir_duzenler(belge::Belge& belge, const Hedef& hedef, const std::vector<std::string>& duzenler,
                             const DuzenAyari& ayar = {});

// ---------------------------------------------------------------- reading order
std::vector<Alan> okuma_sirasi(const std::vector<Alan>& kutular);

}  // namespace sl::iki_boyut::yazdir
