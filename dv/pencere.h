// The main window of the schematic editor and the module-wide tables it draws
// and edits with. One `AnaPencere` owns the open project and the editing state
// between two user actions; after every change it refreshes itself from the
// model (`degisti`).
//
// The implementation is split by area: pencere.cpp (tables and free functions),
// pencere_kur.cpp (construction, right dock, close), pencere_yenile.cpp
// (refresh, title, status line), pencere_komut.cpp (command table),
// pencere_dok.cpp (left dock, palette, panel tools), pencere_sayfa.cpp (page
// commands), pencere_liste.cpp (list tabs), pencere_duzen.cpp (editing modes),
// pencere_sahne.cpp (page scene and view), pencere_ozellik.cpp (property
// panel), pencere_dosya.cpp (file and output commands), pencere_cikti.cpp
// (project PDF and print-out).
#pragma once

#include "dv/dxf.h"
#include "dv/katalog.h"
#include "dv/listeler.h"
#include "dv/model.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QIcon>
#include <QMainWindow>
#include <QPen>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QTableView>

#include <array>
#include <exception>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QCheckBox;
class QCloseEvent;
class QFormLayout;
class QDockWidget;
class QGraphicsItem;
class QGraphicsScene;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QFocusEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPainter;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace dv::listeler {
class Capraz;
}
namespace dv::tahrik_pencere {
class TahrikPenceresi;
}

namespace dv::hidrolik_pencere {
class HidrolikPenceresi;
}  // namespace dv::hidrolik_pencere

namespace dv::plc_pencere {
class PlcPenceresi;
struct PlcDegerleri;
}  // namespace dv::plc_pencere

namespace dv::katalog_pencere {
class KatalogPenceresi;
}
namespace dv::tel_malzemesi_pencere {
class TelMalzemesiPenceresi;
}
namespace dv::yazdir {
struct Ozet;
struct CiktiSecenekleri;
}
class QPrinter;
class QPagedPaintDevice;

namespace dv::pencere {

using model::Deger;
using model::ModelHatasi;
using model::Proje;

// ---- Scene transform -----------------------------------------------------------

// Page height: model y (up, from the bottom edge) ↔ scene y (down).
inline constexpr double H = model::SAYFA_BOY;
QPointF sahne(double x, double y);
std::pair<double, double> modele(const QPointF& p);

// ---- Colours (plain values: need no running application) -------------------------

inline const QColor SIYAH{25, 25, 25};
inline const QColor TURUNCU{230, 120, 0};
inline const QColor KIRMIZI{200, 0, 0};
inline const QColor GRI{150, 150, 150};
inline const QColor KAPAK_RENGI{236, 236, 231};
inline const QColor ETIKET_RENGI{252, 250, 226};
inline const QColor DELIK_RENGI{30, 60, 190};
// Line colour of a wire ("kablo") or hose ("hortum").
QColor TEL_RENGI(QStringView tur);
// Fill and outline of a panel item kind ("ray", "kanal", "cihaz").
std::pair<QColor, QColor> PANO_RENK(QStringView tur);

// ---- Editing modes ---------------------------------------------------------------

struct Kip {
    QStringView anahtar;
    QStringView ad;
};
inline constexpr std::array<Kip, 7> KIPLER{{
    {u"sec", u"Seç"},
    {u"yerlestir", u"Yerleştir"},
    {u"tel", u"Tel çek"},
    {u"pano_cihaz", u"Cihaz yerleştir"},
    {u"pano_ray", u"Ray çiz"},
    {u"pano_kanal", u"Kanal çiz"},
    {u"pano_kapak", u"Kapak cihazı yerleştir"},
}};
// Display name of a mode key; a key that is not in KIPLER is a programming error
// and gives the key itself.
QString kip_adi(QStringView anahtar);

// Modes allowed on the layout page kinds besides "sec". A page is a layout page
// exactly when its kind is a key here.
struct SayfaKipleri {
    QStringView tur;
    std::array<QStringView, 3> kipler;
    int sayi;
};
inline constexpr std::array<SayfaKipleri, 2> SAYFA_KIPLERI{{
    {u"pano", {u"pano_cihaz", u"pano_ray", u"pano_kanal"}, 3},
    {u"kapak", {u"pano_kapak", {}, {}}, 1},
}};
// The entry of a page kind, or none for a schematic kind.
const SayfaKipleri* sayfa_kipleri(QStringView tur);
// Whether mode `kip` may stay on a page of kind `tur` ("sec" always; a kind
// without an entry allows "yerlestir" and "tel").
bool kip_izinli(QStringView kip, QStringView tur);

// ---- Clipboard (in memory only, shared by every window) ----------------------------

struct Kopya {
    std::optional<Deger> kopya;  // last record of Copy or Cut ("tdvs-parca-1")
    bool kes = false;            // it came from Cut and was not pasted yet
};
inline Kopya KOPYA;

// ---- Form rows and help texts ------------------------------------------------------

inline constexpr std::array<QStringView, 7> PROJE_ALANLARI{
    u"Makine", u"Firma", u"Çizen", u"Kontrol", u"Proje kodu", u"Montaj kodu", u"Revizyon"};
struct HavaSatiri {
    QStringView etiket;
    QStringView anahtar;
};
inline constexpr std::array<HavaSatiri, 5> HAVA_SATIRLARI{{
    {u"Çevrim / dk", u"cevrim_dk"},
    {u"Çalışma basıncı (bar)", u"basinc"},
    {u"Silindir çapı (mm)", u"cap"},
    {u"Mil çapı (mm)", u"mil_capi"},
    {u"Strok (mm)", u"strok"},
}};
inline constexpr QStringView PANO_BILGISI =
    u"<small>Sürükleyin: cihaz raya ve komşusuna yapışır. Kesik çizgi: ölçü varsayılan "
    u"(katalogdan malzeme seçin). Kırmızı: üst üste / plaka dışı. Plaka ölçüsü: hiçbir şey "
    u"seçili değilken özelliklerde.</small>";
inline constexpr QStringView KAPAK_BILGISI =
    u"<small>Kapağı önden (dışarıdan) görürsünüz. Sürükleyin: 5 mm ızgara, komşunun delik "
    u"merkezine hizalanır. Kesik çizgi: delik ölçüsü varsayılan (katalogdan Kapak cihazı seçin). "
    u"Kırmızı: üst üste / kapak dışı / kenara yakın. Kapak ölçüsü: hiçbir şey seçili değilken "
    u"özelliklerde.</small>";

// Filter of the Open dialog: "TESMAR DRAVON (*.tdpr *.tdvs)".
const QString& DOSYA_SUZGECI();

// ---- Free functions ------------------------------------------------------------------

// Text made safe for a rich-text label; line feeds become "<br>".
QString _html(const QString& metin);
// Length field text: none → "", else %.6g with a decimal comma (12.5 → "12,5").
QString _m_metni(std::optional<double> m);
// Font "Arial" of `px` pixels and its metrics, made once per size.
struct YaziOlcusu {
    QFont font;
    QFontMetricsF olcu;
};
const YaziOlcusu& _olcu(int px);
// Round-capped pen `mm` wide; dashed 6, 4 when asked.
QPen kalem(const QColor& renk, double mm = 0.3, bool kesik = false);
// Palette icon: the symbol centred on a transparent square of `boyut` pixels.
QIcon sembol_simgesi(QStringView tur, int boyut = 28);
// Turkish lower-case fold: "I" → "ı", "İ" → "i", then lower case.
QString _kucuk(const QString& metin);
// Window title on `proje`: "AD SURUM — <file name>|Adsız[ *]".
QString pencere_basligi(const Proje& proje);

// ---- Property forms ------------------------------------------------------------------

// Field map of one property form: row label → its line edit, in row order; a
// label given again keeps its first place and takes the new edit.
class AlanHaritasi {
public:
    void koy(const QString& ad, QLineEdit* alan);
    QLineEdit* bul(QStringView ad) const;
    bool icerir(QStringView ad) const { return bul(ad) != nullptr; }
    // Current text of the row; empty when the form has no such row.
    QString metin(QStringView ad) const;
    bool empty() const { return ogeler.empty(); }
    std::size_t size() const { return ogeler.size(); }
    auto begin() const { return ogeler.begin(); }
    auto end() const { return ogeler.end(); }

    std::vector<std::pair<QString, QLineEdit*>> ogeler;
};
// Row maker of one form rebuild: adds (label, line edit with the text) and
// records the edit in the field map; returns the edit.
using AlanYapici = std::function<QLineEdit*(const QString& ad, const QString& deger)>;
// Apply operation of a form; empty when the form has nothing to apply.
using Uygulama = std::function<void()>;
// Text of a value in a form field: a text as it is, an integer in digits,
// a real with a decimal point (1.5).
QString alan_metni(const Deger& d);

// ---- List tabs ----------------------------------------------------------------------

class ListeModeli : public QAbstractTableModel {
public:
    explicit ListeModeli(QObject* ust = nullptr);
    void doldur(const QStringList& baslik, std::vector<listeler::Satir> satirlar, bool denetim = false);
    int rowCount(const QModelIndex& ust = QModelIndex()) const override;
    int columnCount(const QModelIndex& ust = QModelIndex()) const override;
    QVariant data(const QModelIndex& i, int rol = Qt::DisplayRole) const override;
    QVariant headerData(int b, Qt::Orientation yon, int rol = Qt::DisplayRole) const override;

    QStringList baslik;
    std::vector<listeler::Satir> satirlar;
    bool denetim = false;
};

class ListeTablosu : public QTableView {
public:
    static constexpr int OLCULEN = 200;
    static constexpr int EN_GENIS = 600;

    explicit ListeTablosu(QWidget* ust = nullptr);
    void doldur(const QStringList& baslik, std::vector<listeler::Satir> satirlar, bool denetim = false);
    void genislikleri_ayarla();
    int rowCount() const;
    QString metin(int satir, int sutun) const;
    ListeModeli* modeli() const { return model_; }

private:
    ListeModeli* model_;
};

// ---- Drawing view ---------------------------------------------------------------------

class AnaPencere;

// The object that built a page scene: its items ask it for project data and
// report drags to it. The main window and the print context serve as host.
class OgeSahibi {
public:
    virtual ~OgeSahibi() = default;
    virtual Proje& sahip_proje() = 0;
    // Key of the editing mode; the print context always answers "sec".
    virtual QString sahip_kip() const { return QStringLiteral("sec"); }
    // Monochrome output.
    virtual bool sahip_tek_renk() const { return false; }
    // Cross-reference computed once for a whole output, or none.
    virtual const ::dv::listeler::Capraz* sahip_capraz() const { return nullptr; }
    // A symbol or junction-point item changed its position.
    virtual void surukleniyor(QGraphicsItem*) {}
};

// A running drag of one wire segment: wire, segment, press point, and whether
// the segment is horizontal.
struct TelSuruk {
    std::int64_t tel = 0;
    int parca = 0;
    double x = 0;
    double y = 0;
    bool yatay = false;
};

// Named values of the multi-core cable command; missing ones take the
// model's defaults.
struct KabloDegerleri {
    std::optional<QString> bmk;
    std::optional<QString> tip;
    std::optional<int> damar;
    std::optional<QString> kesit;
};

// The drawing view of the current page.
class Gorunum : public QGraphicsView {
public:
    explicit Gorunum(AnaPencere* pen);
    // Fits the A3 sheet with 5 mm around it into the view.
    void sigdir();

    AnaPencere* pen;
    // Last mouse position while a middle-button pan runs.
    std::optional<QPoint> _kaydir;

protected:
    void keyPressEvent(QKeyEvent* olay) override;
    void mousePressEvent(QMouseEvent* olay) override;
    void mouseMoveEvent(QMouseEvent* olay) override;
    void mouseReleaseEvent(QMouseEvent* olay) override;
    void wheelEvent(QWheelEvent* olay) override;
    void focusOutEvent(QFocusEvent* olay) override;
    bool event(QEvent* olay) override;
};

// ---- Main window ------------------------------------------------------------------------

class AnaPencere : public QMainWindow, public OgeSahibi {
public:
    explicit AnaPencere(std::optional<Proje> proje = std::nullopt, bool ekran_disi = false);
    ~AnaPencere() override;

    // The open project; assigning only stores it (the caller refreshes).
    Proje& proje() { return _proje; }
    const Proje& proje() const { return _proje; }
    void proje(Proje yeni) { _proje = std::move(yeni); }

    // A new project with one page "Güç devresi", nothing to undo, saved.
    static Proje _bos_proje();

    // ---- construction and docks
    void _sol_panel();
    void palet_suz(const QString& metin);
    void _sag_panel();
    void _alt_panel();
    void _menuler();

    // ---- refresh, lists, status
    void yenile();
    void liste_yenile();
    void degisti();
    void _durum_yaz(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);

    // ---- page commands and page kind. `ad` and `olcu` given: no dialog opens.
    void sayfa_ekle(const QString& tur, const std::optional<QString>& ad = std::nullopt,
                    const std::optional<QString>& olcu = std::nullopt);
    bool sayfa_adlandir(const std::optional<QString>& ad = std::nullopt);
    std::optional<std::int64_t> sayfa_kopyala();
    void sayfa_tasi(int d);
    std::optional<model::Numaralama> sayfa_sil(bool sor = true);
    void _sayfa_menusu(const QPoint& konum);
    void _sayfa_secildi(int i);
    void _sayfa_kaydir(int d);
    const Deger& _sayfa() const;
    bool _pano_mu() const;
    bool _kapak_mu() const;
    bool _yerlesim_mu() const;
    void _pano_paneli();

    // ---- page scene, editing modes
    void sayfa_ciz();
    void _kip(const QString& kip, const QString& ileti = {});
    void kip_sec();
    void kip_tel();
    void _palet_tiklandi(QTreeWidgetItem* oge, int sutun);
    void fare(double x, double y);
    // Runs a model operation; a ModelHatasi becomes "Yapılamadı: …" in the status
    // bar (8 s) with a beep, and the result is empty (false for a void operation).
    template <class F>
    auto _dene(F&& islev);
    void geri_al();
    void yinele();
    bool kes();
    bool kopyala(bool kes = false);
    void yapistir(std::optional<double> x = std::nullopt, std::optional<double> y = std::nullopt);
    void tumunu_sec();
    void sil();
    void dondur();
    void aynala();
    // Named values given (or a silent window): no dialog opens.
    std::optional<QString> kablo_yap(const std::optional<KabloDegerleri>& degerler = std::nullopt);
    void kablodan_cikar();
    void yolu_duzle();
    // With a rule key no dialog opens; the number of changed wire numbers.
    std::optional<int> tel_numaralari(const std::optional<QString>& kural = std::nullopt);
    void _pano_cihaz_secildi(QListWidgetItem* satir);
    void pano_sec(const QString& bmk);
    void kip_pano_ray();
    void kip_pano_kanal();
    std::optional<QStringList> pano_diz();

    // ---- drawing view: clicks, drags and the commands on the selection
    Proje& sahip_proje() override { return _proje; }
    QString sahip_kip() const override { return kip; }
    void surukleniyor(QGraphicsItem* o) override;
    std::optional<Deger> tel_tikla(double x, double y);
    // `ad`: the potential name of a crossing symbol, asked when not given.
    std::optional<std::int64_t> yerlestir(double x, double y, const std::optional<QString>& ad = std::nullopt);
    std::optional<std::int64_t> pano_tikla(double x, double y);
    std::optional<std::array<double, 4>> _pano_dikdortgen(double x, double y) const;
    void _pano_cizgi(const QString& tur);
    void pano_tasi(std::int64_t kimlik, double x, double y);
    void _onizlemeyi_tazele();
    double _tel_suruk_kaymasi(double x, double y) const;
    void tel_surukle_basla(std::int64_t tel, double x, double y);
    void tel_surukle(double x, double y);
    void tel_surukle_bitir(double x, double y);
    void tel_parcasi_surukle(std::int64_t tel, std::pair<double, double> bas, std::pair<double, double> son);
    void tasi(std::int64_t kimlik, double x, double y);
    void tasima_bitir();
    // A drag whose release never came (grab or focus lost): dragged positions
    // go back to where the press found them and the page is drawn again.
    void suruklemeyi_birak();
    std::vector<std::int64_t> _secili_semboller() const;
    std::vector<std::int64_t> _secili_teller() const;
    std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> _secili_kimlikler() const;

    // ---- property panel
    void secim_degisti();
    Uygulama _sembol_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, std::int64_t kimlik);
    Uygulama _kablo_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, const QString& bmk);
    Uygulama _tel_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, std::int64_t kimlik);
    Uygulama _proje_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar);
    Uygulama _pano_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, std::int64_t kimlik);
    Uygulama _kapak_formu(QFormLayout* f, const AlanYapici& alan, AlanHaritasi& alanlar, std::int64_t kimlik);
    void _devir_notlari(QFormLayout* f);
    void _sembol_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar);
    std::optional<bool> tutamak_yaz(const QString& bmk, bool var);
    std::optional<bool> guvenlik_yaz(const QString& bmk, bool var);
    void _tel_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar);
    void _kablo_uygula(const QString& bmk, const AlanHaritasi& alanlar);
    void _proje_uygula(const AlanHaritasi& alanlar);
    void _pano_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar);
    void _kapak_uygula(std::int64_t kimlik, const AlanHaritasi& alanlar);
    // Catalogue choice; with `kayit` given no window opens.
    bool katalogdan_sec(const QString& bmk, const std::optional<Deger>& kayit = std::nullopt);
    bool kablo_katalogdan_sec(const QString& bmk, const std::optional<Deger>& kayit = std::nullopt);

    // ---- catalogue and calculation windows
    // The company catalogue, loaded on first use.
    katalog::Katalog& _katalog();
    // A catalogue window on the main window's catalogue, not shown yet.
    katalog_pencere::KatalogPenceresi* katalog_penceresi(bool sec = false, const std::optional<QString>& tur = std::nullopt);
    // The drive window of `bmk`: modal unless silent; the window is returned
    // either way (its `sonuc` and `son_ileti` stay readable).
    tahrik_pencere::TahrikPenceresi* tahrik_ac(const QString& bmk);
    // Stores (or with null deletes) the drive input in one undo step; none
    // when the project refused it.
    std::optional<bool> tahrik_yaz(const QString& bmk, const Deger& girdi);
    // The hydraulic unit dialog of a pump device, run modally unless silent.
    hidrolik_pencere::HidrolikPenceresi* hidrolik_ac(const QString& bmk);
    // Stores (or with none removes) a pump's hydraulic input as one undo step;
    // true on success, none when the model refused it.
    std::optional<bool> hidrolik_yaz(const QString& bmk, const std::optional<Deger>& girdi);

    // ---- file, output and tool windows
    std::optional<std::int64_t> delik_plani_aktar(const std::optional<QString>& yol = std::nullopt,
                                                  std::optional<std::int64_t> sayfa = std::nullopt,
                                                  bool iceriden = false);
    // Panel page as a STEP assembly; the summary record, or none when cancelled or refused.
    std::optional<Deger> pano_3b_aktar(const std::optional<QString>& yol = std::nullopt,
                                       std::optional<std::int64_t> sayfa = std::nullopt);
    std::optional<QString> _step_adi(const QString& yol);
    // Page of a one-page output of kind `tur`: the given one, else the shown one
    // when of that kind, else the first; none (and `yoksa` in the status bar) when there is none.
    std::optional<std::int64_t> _cikti_sayfasi(const char* tur, std::optional<std::int64_t> sayfa, const QString& yoksa);
    std::optional<QString> _step_adi_sor(const QString& ad, const QString& ascii_ad);
    void katalog_ac();
    void sicil_ac();
    // Builds the wire-material window and runs it unless silent; the window
    // is returned for silent callers to drive.
    tel_malzemesi_pencere::TelMalzemesiPenceresi* tel_malzemesi_ac();
    // ---- project file commands and the idea folder (pencere_proje.cpp)
    bool _kaydetsin_mi();
    // A warning: its first line in the status bar, the whole text in a box unless silent.
    void _uyar(const QString& baslik, const QString& ileti);
    // "“name” zaten var. Üzerine yazılsın mı?"; a silent window answers no.
    bool _uzerine_yazilsin_mi(const QString& yol);
    void yeni();
    // The idea folder of the open project (given, or found from its path), its
    // need notes and the suggested file of a project without path.
    void _fikri_bul(const std::optional<QString>& klasor = std::nullopt);
    // "acildi", "yeni", "vazgecildi" or "yok".
    QString fikir_ac(const QString& klasor,
                     std::function<std::optional<QString>(const QStringList&)> sec = {});
    std::optional<QString> _proje_sec(const QStringList& liste);
    void ac(const std::optional<QString>& yol = std::nullopt);
    // Write errors leave the save commands as exceptions (after their clean-up);
    // `_kaydedilemedi` reports one (log, status bar, message box unless silent).
    bool kaydet(const std::optional<QString>& yol = std::nullopt);
    void _kaydedilemedi(const std::exception& e);
    bool farkli_kaydet(const std::optional<QString>& yol = std::nullopt);
    bool yeni_proje_olarak_kaydet(const std::optional<QString>& yol = std::nullopt);
    // The folder of a suggested file, created when missing (the created folder, or none).
    static std::optional<QString> _oneri_klasoru(const QString& yol);
    static void _bos_klasoru_sil(const std::optional<QString>& klasor);
    // Parts-list file; its summary, or none when cancelled or refused.
    std::optional<Deger> tml_aktar(const std::optional<QString>& yol = std::nullopt);
    Deger _tml_yaz(const QString& yol);
    // Test-objects file; its summary, or none when cancelled or refused.
    std::optional<Deger> ttn_aktar(const std::optional<QString>& yol = std::nullopt);
    Deger _ttn_yaz(const QString& yol);
    // Project PDF and print-out (callers include dv/yazdir_pencere.h).
    // Options (null: none) and path or printer given: no dialog. A
    // silent window opens none at all: missing options are the defaults, a
    // missing path or printer is reported in the status bar. None when a
    // dialog was cancelled or the writer refused.
    std::optional<::dv::yazdir::Ozet> pdf_aktar(const std::optional<QString>& yol = std::nullopt,
                                              const ::dv::yazdir::CiktiSecenekleri* secenekler = nullptr);
    std::optional<::dv::yazdir::Ozet> yazdir(const ::dv::yazdir::CiktiSecenekleri* secenekler = nullptr,
                                           QPrinter* yazici = nullptr);
    std::optional<::dv::yazdir::CiktiSecenekleri> _cikti_secenekleri(bool yazici);
    std::optional<::dv::yazdir::Ozet> _cikti(const std::variant<QString, QPagedPaintDevice*>& hedef,
                                           const ::dv::yazdir::CiktiSecenekleri& secenekler);
    static QString _atlanan_metni(const ::dv::yazdir::Ozet& bilgi);
    // Opens the PLC window on the selected PLC and, when accepted, applies its
    // values. A silent window builds it and returns it without running it.
    plc_pencere::PlcPenceresi* plc_ac();
    plc_pencere::PlcPenceresi* plc_penceresi(const std::optional<QString>& bmk = std::nullopt);
    // Writes the PLC window's values as one undo step; none when the model refused one.
    std::optional<bool> plc_uygula(const plc_pencere::PlcDegerleri& degerler);
    // Designation of the first selected PLC channel symbol, or none.
    std::optional<QString> _secili_plc() const;
    // One PLC's program as PLCopen XML ("xml") or Structured Text (any other
    // format): the record {yol, plc, degisken, adim}, or none when refused or
    // cancelled. With `yol` no dialog opens; a silent window asks nothing.
    std::optional<Deger> plc_aktar(const std::optional<QString>& yol = std::nullopt,
                                   const std::optional<QString>& bmk = std::nullopt,
                                   const QString& bicim = QStringLiteral("xml"));
    // Without `yol` asks for the target; none when the dialog is cancelled.
    std::optional<dxf::Sayilar> dxf_aktar(const std::optional<QString>& yol = std::nullopt);
    // Workbook of all lists: list name → rows written, or none when cancelled
    // or refused. `yol` given: no dialog; ".xlsx" is added when missing.
    std::optional<std::vector<std::pair<QString, std::int64_t>>> xlsx_aktar(const std::optional<QString>& yol = std::nullopt);
    std::vector<std::pair<QString, std::int64_t>> _xlsx_yaz(const QString& yol);
    // One CSV file per list into a folder; `klasor` given: no dialog.
    void csv_aktar(const std::optional<QString>& klasor = std::nullopt);

    // "Yapılamadı: <neden>" in the status bar for 8 s: a command whose part of
    // the program is not built yet.
    void _yapilamadi(const QString& neden);

    // ---- state record
    bool sessiz = false;
    std::optional<katalog::Katalog> katalog;
    // The form on show: its field map, apply operation and check boxes and
    // buttons (null when the form has none).
    AlanHaritasi ozellik_alanlari;
    Uygulama ozellik_uygula;
    QCheckBox* tutamak_kutusu = nullptr;
    QCheckBox* guvenlik_kutusu = nullptr;
    QPushButton* tahrik_dugmesi = nullptr;
    QPushButton* hidrolik_dugmesi = nullptr;
    std::optional<QString> fikir_klasoru;
    std::optional<Deger> devir;
    std::optional<QString> onerilen_yol;
    std::int64_t sayfa_no = 1;
    QString kip = QStringLiteral("sec");
    std::optional<QString> yerlestirilecek;
    std::optional<Deger> tel_bas;
    std::optional<QString> pano_bmk;
    std::optional<QPointF> pano_bas;
    std::map<std::int64_t, QGraphicsItem*> pano_ogeleri;
    int yer_don = 0;
    bool yer_ayna = false;
    std::map<std::int64_t, QGraphicsItem*> sembol_ogeleri;
    std::map<std::int64_t, QGraphicsItem*> tel_ogeleri;
    QGraphicsItem* _lastik = nullptr;
    QGraphicsItem* _isaret = nullptr;
    QGraphicsItem* _onizleme = nullptr;
    std::int64_t _cizilen_surum = -1;
    std::optional<TelSuruk> tel_suruk;
    std::optional<std::pair<double, double>> _fare;

    QGraphicsScene* sahne = nullptr;
    Gorunum* gorunum = nullptr;
    QWidget* ozellik = nullptr;
    QVBoxLayout* ozellik_lay = nullptr;
    QToolBar* arac = nullptr;
    QLabel* durum = nullptr;

    QListWidget* sayfa_listesi = nullptr;
    QLabel* palet_baslik = nullptr;
    QLineEdit* palet_ara = nullptr;
    QTreeWidget* palet = nullptr;
    std::array<QWidget*, 3> _palet_ogeleri{};
    QWidget* pano_kutu = nullptr;
    QLabel* pano_baslik = nullptr;
    QListWidget* pano_liste = nullptr;
    std::vector<std::pair<QString, QPushButton*>> pano_dugmeleri;  // in creation order
    QLabel* pano_bilgi = nullptr;

    QTabWidget* sekmeler = nullptr;
    std::vector<std::pair<QString, ListeTablosu*>> tablolar;  // in tab order

protected:
    void closeEvent(QCloseEvent* olay) override;

private:
    // Makes sure the project has a page to show: a project without pages gets
    // the page of the empty project, without an undo step.
    void _sayfa_sagla();
    void _reddedildi(const ModelHatasi& e);

    Proje _proje;
};

template <class F>
auto AnaPencere::_dene(F&& islev) {
    using R = std::invoke_result_t<F&>;
    if constexpr (std::is_void_v<R>) {
        try {
            std::invoke(islev);
            return true;
        } catch (const ModelHatasi& e) {
            _reddedildi(e);
            return false;
        }
    } else {
        try {
            return std::optional<R>(std::invoke(islev));
        } catch (const ModelHatasi& e) {
            _reddedildi(e);
            return std::optional<R>();
        }
    }
}

}  // namespace dv::pencere
