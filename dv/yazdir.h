// Project PDF and printing: the whole project as one PDF or one print-out.
//
// Every output page is painted in millimetres of the 420 × 297 mm A3 landscape
// sheet (origin top-left, y down, as in the editor scene); the writer maps the
// sheet onto the device with one uniform scale. The page plan orders cover,
// contents, sheets and list tables; `ciz` paints one planned page; `yaz` drives
// the PDF writer or a printer page by page. The output dialog lives in
// yazdir_pencere.h.
#pragma once

#include "dv/listeler.h"
#include "dv/listeler_capraz.h"
#include "dv/pencere_ogeler.h"

#include "tesmar_ortak/hata.h"

#include <QColor>
#include <QImage>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

class QPagedPaintDevice;
class QPainter;

namespace dv::yazdir {

using model::Deger;
using model::Proje;

// An output that cannot be made; the message is a complete Turkish sentence
// shown to the user unchanged. Distinct from the drawing print's error.
TESMAR_HATA_SINIFI(YazdirHatasi);

// ---- Paper, list names, table geometry ---------------------------------------------

// Paper key → label of the output dialog, in dialog order; "A3" is the default.
const std::vector<std::pair<QString, QString>>& KAGITLAR();
// Page layout of a paper key: its page size, landscape, zero margins, mm.
QPageLayout sayfa_duzeni(const QString& kagit);

// Every printable list in print order: the registry's names, then "Denetim".
const QStringList& LISTE_ADLARI();
// Lists chosen when none are named: all but "Çapraz başvuru" and "Denetim".
const QStringList& VARSAYILAN_LISTELER();
// Page title of a list: the special titles, else the name + " listesi".
QString liste_basligi(const QString& ad);
// Display name of a page record's kind ("Elektrik", "Pano kapağı" …).
QString sayfa_turu_adi(const Deger& sayfa);
// Header of the contents table.
const QStringList& ICINDEKILER_SUTUNLARI();

inline constexpr double YAZI = 2.5;      // text height of table cells
inline constexpr double SATIR = 5.0;     // row height
inline constexpr double PAY = 1.2;       // inner margin of a cell, each side
inline constexpr double EN_AZ = 8.0;     // narrowest column
inline constexpr double TABLO_X0 = model::CERCEVE[0] + 3;
inline constexpr double TABLO_X1 = model::CERCEVE[2] - 3;
inline constexpr double TABLO_EN = TABLO_X1 - TABLO_X0;
inline constexpr double BASLIK_Y = 18.5;
inline constexpr int TABLO_UST = 24;
inline constexpr double TABLO_ALT = model::SAYFA_BOY - 10 - model::ANTET_BOY - 3;
// Data rows of one table page; the first row of the area is the header.
inline constexpr int SATIR_SAYISI = static_cast<int>((TABLO_ALT - TABLO_UST) / SATIR) - 1;

inline const QColor ZEBRA{244, 244, 244};
inline const QColor BASLIK_DOLGU{222, 222, 222};

// Whether a whole cell text is a number or a range of two numbers (12, -3,
// 12,5, 7–8, 10 - 12).
bool sayi_mi(const QString& metin);

// ---- Paper texts and pens ---------------------------------------------------------

// Font and metrics of capital height `boy` mm (font pixels are 0.1 mm).
const pencere::YaziOlcusu& _yazi_tipi(double boy);
// Width in mm of a text at height `boy`.
double yazi_eni(const QString& metin, double boy = YAZI);
// The text, cut at its right end with "…" when wider than `en` mm.
QString kisalt(const QString& metin, double en, double boy = YAZI);
// `boy`, or a smaller height (never below 1 mm) at which the text fits `en`.
double sigan_boy(const QString& metin, double boy, double en);
// Solid flat-capped pen of `en` mm.
void _cizgi(QPainter& r, const QColor& renk, double en);

// ---- List tables ------------------------------------------------------------------

using listeler::Hucre;
using listeler::Satir;

struct Tablo {
    QStringList baslik;
    std::vector<Satir> satirlar;
};
// List name → table, in the order asked for.
using Tablolar = std::vector<std::pair<QString, Tablo>>;
const Tablo* tablo_bul(const Tablolar& t, const QString& ad);

// Tables of the named lists ("Denetim": the project check as "Önem", "İleti"),
// all computed over one set of nets. Errors of a list pass on.
Tablolar liste_tablolari(const Proje& proje, const QStringList& adlar = LISTE_ADLARI());

// ---- Print context -----------------------------------------------------------------

// Host of the items of an output page: select mode, the monochrome choice and
// one cross-reference for the whole output; drags are ignored.
class Baski : public pencere::OgeSahibi {
public:
    explicit Baski(model::Proje& proje, bool tek_renk = false);
    model::Proje& sahip_proje() override { return proje; }
    QString sahip_kip() const override { return kip; }
    bool sahip_tek_renk() const override { return tek_renk; }
    const listeler::Capraz* sahip_capraz() const override { return &capraz_onbellegi; }
    void surukleniyor(QGraphicsItem*) override {}

    model::Proje& proje;
    QString kip = QStringLiteral("sec");
    bool tek_renk = false;
    listeler::Capraz capraz_onbellegi;
};

// ---- Page plan --------------------------------------------------------------------

// One output page. Kinds: "kapak" (cover), "icindekiler" (contents page),
// "sayfa" (a project sheet), "liste" (a part of a list table).
struct PlanOgesi {
    QString tur;
    QString baslik;
    int pdf_no = 0;
    const Deger* sayfa = nullptr;  // sheets: the project's page record
    QString ad;                    // lists: the list name
    QStringList sutunlar;          // tables: header row
    std::span<const Satir> satirlar;  // tables: this part's rows
    std::pair<int, int> parca{0, 0};  // tables: part i of k
    int toplam = 0;                   // tables: rows of the whole table
};

// A plan owns what its items point into: the tables and the contents rows.
// Moving it keeps the items valid (a copy would not, so there is none); the
// project's pages must not change.
struct Plan {
    Plan() = default;
    Plan(Plan&&) = default;
    Plan& operator=(Plan&&) = default;
    Plan(const Plan&) = delete;
    Plan& operator=(const Plan&) = delete;

    std::vector<PlanOgesi> ogeler;
    QStringList atlanan;  // chosen lists without rows, in print order
    std::shared_ptr<const Tablolar> tablolar;
    std::vector<Satir> icindekiler;
};

// `sayfalar` none: every page; empty: none. `tablolar` none: computed for the
// chosen lists.
Plan plan(const Proje& proje, const std::optional<std::vector<std::int64_t>>& sayfalar = std::nullopt,
          bool kapak = true, bool icindekiler = true, const QStringList& listeler_ = VARSAYILAN_LISTELER(),
          std::shared_ptr<const Tablolar> tablolar = nullptr);

// ---- Painting -------------------------------------------------------------------------

// Column layout of a table: widths adding up to the table width, and which
// columns hold numbers (right-aligned).
struct Duzen {
    std::vector<double> w;
    std::vector<bool> sayisal;
};
using Duzenler = std::map<QString, Duzen>;

// The measures of the layout: numeric column (over its filled cells),
// width total with every width capped at `orta`, total of the flexible widths.
bool _sayisal_mi(const QStringList& dolu);
double _kesik_toplam(const std::vector<double>& w, double orta);
double _esnek_toplam(const std::vector<double>& w, const std::vector<std::size_t>& esnek);
Duzen sutun_duzeni(const QStringList& sutunlar, std::span<const Satir> satirlar, double en = TABLO_EN,
                   double boy = YAZI);

// Twelve title-block fields of a cover, contents or list page.
std::vector<sl::pafta::AntetAlani> _antet(const Proje& proje, const PlanOgesi& p);
// Sheet with frame and title block of a page that is no project sheet.
void _pafta(QPainter& r, const Proje& proje, const PlanOgesi& p);
// Content of the cover.
void _kapak(QPainter& r, const Proje& proje, const std::vector<PlanOgesi>& plan_);
// One row of texts across the columns of `duzen`, centred in height on `y`.
void satir_yaz(QPainter& r, const Duzen& duzen, double y, const QStringList& hucreler,
               const QColor& renk = pencere::SIYAH);
// One table page: title, count line, bands, texts, separators, frame.
void _tablo(QPainter& r, const PlanOgesi& p, const Duzen& duzen, bool tek_renk);
// Paints one plan item on a painter in sheet millimetres.
void ciz(QPainter& r, Baski& baski, const PlanOgesi& p, const std::vector<PlanOgesi>& plan_, Duzenler& duzenler);
// One plan item as an image of the whole sheet, `px_mm` pixels a millimetre.
QImage goruntu(Proje& proje, const PlanOgesi& p, const std::vector<PlanOgesi>& plan_, double px_mm = 4.0,
               bool tek_renk = false);

// ---- Writer ------------------------------------------------------------------------------

// Choices of one output; the writer's defaults.
struct Secenekler {
    std::optional<std::vector<std::int64_t>> sayfalar;
    bool kapak = true;
    bool icindekiler = true;
    QStringList listeler_ = VARSAYILAN_LISTELER();
    QString kagit = QStringLiteral("A3");
    bool tek_renk = false;
    std::shared_ptr<const Tablolar> tablolar;
};

// Summary of one run.
struct Ozet {
    int sayfa_sayisi = 0;
    std::vector<std::pair<QString, QString>> plan;  // (kind, title) per page
    QStringList atlanan;
    QString kagit;
    std::optional<QString> pdf;
    std::optional<bool> belge_bilgisi;
    double sure = 0;
};

// PDF file path, or a printer (any paged device) used with its own paper.
using Hedef = std::variant<QString, QPagedPaintDevice*>;
// Called after each page with (pages done, pages in all).
using Ilerleme = std::function<void(int, int)>;

Ozet yaz(Proje& proje, const Hedef& hedef, const Secenekler& secenekler = {}, const Ilerleme& ilerleme = {});

// ---- Document information ------------------------------------------------------------

// "BelgeKimligi" and "Subject" of the project.
std::vector<std::pair<std::string, QString>> belge_bilgisi(const Proje& proje);
// Adds them to the finished PDF at `yol`; false (with a log warning, file
// unchanged) when that cannot be done.
bool belge_bilgisi_yaz(const Proje& proje, const QString& yol);

}  // namespace dv::yazdir
