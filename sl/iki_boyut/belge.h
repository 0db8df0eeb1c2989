// The 2D drawing document: one DXF drawing in memory with the program's state
// beside it (path, change counters, undo and redo, current layer, lineweight
// and styles, constraints, messages), and the undoable operations that change it.
//
//   Belge b;                                         // new R2018 drawing in mm
//   auto h = b.cizgi({0, 0}, {10, 0});               // one undo step "Çizgi"
//   b.islem("Taşı", [&](Islem&) { b.donustur({h}, Matris44::oteleme(5, 0)); });
//   b.geri_al();
//   b.kaydet("cizim.dxf");                           // atomic
//   auto c = Belge::ac("cizim.dxf");                 // with recovery
//
// Every step holds the live object it changed (shared ownership): undo and
// redo never free an object that a history step can still reach, and a
// deleted entity is unlinked, not destroyed, so its handle stays valid.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sl/dxf/belge.h"
#include "sl/dxf/olcu.h"
#include "sl/dxf/tarama.h"
#include "tesmar_ortak/hata.h"

namespace sl::iki_boyut::belge {

// ---------------------------------------------------------------- error
// Message: the Turkish sentence for the user; ayrinti: the technical cause for the log.
class BelgeHatasi : public tesmar_ortak::hata::Hata {
public:
    explicit BelgeHatasi(const std::string& ileti, std::string ayrinti = {})
        : Hata(ileti, "BelgeHatasi"), ayrinti_(std::move(ayrinti)) {}
    const std::string& ayrinti() const noexcept { return ayrinti_; }

private:
    std::string ayrinti_;
};

// "<kind>: <text>" of any exception (kind: the error class name of our errors).
std::string hata_ayrintisi(const std::exception& e);

// Letters no layer, block or style name may hold.
inline constexpr const char* YASAK_HARFLER = "<>/\\\":;?*|=`";
bool _yasak_harf_var(const std::string& ad);
// A typed name without the white space around it.
std::string _kirp(const std::string& s);

// ---------------------------------------------------------------- constants
inline constexpr const char* YENI_SURUM = "R2018";
inline constexpr const char* YAZI_STILI = "TESMAR";
inline constexpr const char* YAZI_TIPI = "arial.ttf";
inline constexpr const char* OLCU_STILI = "TESMAR-ISO25";
inline constexpr const char* ILISKI_UYGULAMA = "TESMAR_SELVIN";

inline constexpr int KATMANDAN = -1;
inline constexpr int BLOKTAN = -2;
inline constexpr int VARSAYILAN_KALINLIK = -3;
inline constexpr std::array<int, 24> KALINLIKLAR{0,  5,  9,  13, 15, 18,  20,  25,  30,  35,  40,  50,
                                                 53, 60, 70, 80, 90, 100, 106, 120, 140, 158, 200, 211};
// The twelve Turkish letters outside ASCII (UTF-8).
extern const std::array<const char*, 12> TURKCE;
extern const std::array<const char*, 4> YAZI_TURLERI;
// Variables of the program's own dimension style, in order.
extern const std::vector<std::pair<std::string, dxf::Deger>> OLCU_STILI_OZ;

// ---------------------------------------------------------------- lineweights
std::string kalinlik_metni(std::optional<int> lw);
// (nearest standard code, message; empty when mm is standard). BelgeHatasi for NaN, < 0, > 2.11.
std::pair<int, std::string> kalinlik_coz(double mm);
std::optional<int> _kalinlik_gecerli(std::optional<int64_t> lw, std::optional<int> varsayilan);

// ---------------------------------------------------------------- states held by steps
using OzHaritasi = std::vector<std::pair<std::string, std::optional<dxf::Deger>>>;

struct KoseDurumu {
    std::vector<dxf::LwNokta> noktalar;
    bool kapali = false;
};
struct YolKaydi {
    std::vector<dxf::TaramaKosesi> noktalar;
    int64_t bayrak = 0;
    bool operator==(const YolKaydi& o) const;
};
struct IliskiGrubu {
    std::string kip;  // "nokta" or "secim"
    std::optional<std::pair<double, double>> nokta;
    std::vector<std::string> dis;
    std::vector<std::string> ada;
    bool operator==(const IliskiGrubu&) const = default;
};
using Iliski = std::vector<IliskiGrubu>;
// Block content: base point (x, y) and detached entity copies.
struct BlokDurumu {
    double x = 0, y = 0;
    std::vector<dxf::VarlikPtr> kopyalar;
};
struct YaziTipi {
    std::string dosya, aile;
};
// The open in-place block edit (filled by the block-edit operations).
struct BlokOturumu {
    std::string ad;
    dxf::VarlikPtr ekleme;
    dxf::Matris44 matris;
    std::set<std::string> oncesi;       // model-space handles before the opening
    std::vector<std::string> acilan;    // handles of the opened copies
};
using KisitListesi = nlohmann::ordered_json;  // a JSON array of constraint records

// One recorded change. `tur` is the kind; which fields are used depends on it:
//   ekle, sil            varlik
//   donustur             varlik, matris, eski_durum, yeni_durum (undo and redo
//                        write the kept states, so values come back exactly)
//   degistir             varlik, eski_oz, yeni_oz
//   metin                varlik, eski_metin, yeni_metin
//   koseler              varlik, eski_kose, yeni_kose
//   tarama_yollari       varlik, eski_yol, yeni_yol
//   kisit                eski_kisit, yeni_kisit
//   iliski               varlik, eski_iliski, yeni_iliski
//   blok_icerik          ad, eski_blok, yeni_blok
//   olcu_stili           varlik, eski_oz, yeni_oz
//   yazi_tipi            varlik, eski_tip, yeni_tip
//   tablo_ekle           ad (table key), ad2 (entry name), yeni_oz, varlik (the entry object)
//   blok_tanim           ad, yeni_blok
struct Adim {
    std::string tur;
    dxf::VarlikPtr varlik;
    std::string ad, ad2;
    std::optional<dxf::Matris44> matris;
    std::shared_ptr<const dxf::VarlikDurumu> eski_durum, yeni_durum;
    OzHaritasi eski_oz, yeni_oz;
    std::string eski_metin, yeni_metin;
    KoseDurumu eski_kose, yeni_kose;
    std::vector<YolKaydi> eski_yol, yeni_yol;
    std::optional<Iliski> eski_iliski, yeni_iliski;
    KisitListesi eski_kisit, yeni_kisit;
    BlokDurumu eski_blok, yeni_blok;
    YaziTipi eski_tip, yeni_tip;
};

struct Islem {
    explicit Islem(std::string ad_) : ad(std::move(ad_)) {}
    std::string ad;
    std::vector<Adim> adimlar;
    std::shared_ptr<BlokOturumu> oturum_ac;
    std::shared_ptr<BlokOturumu> oturum_kapat;
    bool kisit_cozuldu = false;
};
using IslemPtr = std::shared_ptr<Islem>;

dxf::Matris44 _ters(const dxf::Matris44& m);
void _koseler_yaz(dxf::Varlik& e, const KoseDurumu& durum);
KoseDurumu koseler_oku(const dxf::Varlik& e);
std::vector<YolKaydi> yollari_oku(const dxf::Varlik& e);
void _yollari_yaz(dxf::Varlik& e, const std::vector<YolKaydi>& yollar);
std::optional<Iliski> _iliski_oku(const dxf::Varlik& e);
void _iliski_yaz(dxf::Belge& doc, dxf::Varlik& tarama, const std::optional<Iliski>& iliski);
void _yazi_tipi_yaz(dxf::Varlik& st, const YaziTipi& durum);
bool _ters_duzlem(const dxf::Varlik& e);
// Rewrites an entity of extrusion (0, 0, -1) as the same curve with +Z.
void dik_cevir(dxf::Varlik& e);
dxf::Ozellikler ortak_oznitelik(const dxf::Varlik& e);
int _kacislari_coz(dxf::Belge& doc);
// Block name from a file name: stem with the forbidden characters turned to "_".
std::string dosyadan_blok_adi(const std::string& yol);
// (x, y, z) scale factors of an INSERT, 1.0 when not set.
std::array<double, 3> ekleme_olcekleri(const dxf::Varlik& ekleme);
// Dimension-style variables by the names the family style uses (dimblk,
// dimblk1, dimblk2, dimldrblk, dimtxsty by name; the rest as stored).
std::optional<dxf::Deger> olcu_degiskeni(const dxf::Belge& doc, const dxf::Varlik& st, const std::string& ad);
void olcu_degiskeni_ata(dxf::Belge& doc, dxf::Varlik& st, const std::string& ad, const std::optional<dxf::Deger>& d);

// A point as the creators take it: (x, y) or (x, y, z).
using Nokta = dxf::Vek3;

// Geometry of oge_ekle by kind: LINE start, end; ARC center, radius,
// start_angle, end_angle; CIRCLE center, radius; LWPOLYLINE points (in the
// letters of `bicim`: x, y, s start width, e end width, b bulge), closed.
struct OgeGeometrisi {
    std::optional<Nokta> start, end, center;
    std::optional<double> radius, start_angle, end_angle;
    std::optional<std::vector<std::vector<double>>> points;
    std::string bicim = "xyseb";
    bool closed = false;
};
// Defining points of olcu by kind: "dogrusal" base, p1, p2, aci (direction,
// optional); "hizali" p1, p2, mesafe; "yaricap" and "cap" merkez, r, yer;
// "aci" yer, cizgi1, cizgi2 (each a start and an end point).
struct OlcuGirdisi {
    std::optional<Nokta> base, p1, p2, merkez, yer;
    std::optional<double> aci, mesafe, r;
    std::optional<std::pair<Nokta, Nokta>> cizgi1, cizgi2;
};

class Belge {
public:
    static constexpr size_t GECMIS = 200;
    static const std::vector<std::pair<std::string, std::string>> ANTET_ANAHTARLARI;

    explicit Belge(std::unique_ptr<dxf::Belge> doc = nullptr, std::optional<std::string> yol = std::nullopt);
    Belge(const Belge&) = delete;
    Belge& operator=(const Belge&) = delete;

    // ------------------------------------------------ fields
    std::unique_ptr<dxf::Belge> doc;
    std::optional<std::string> yol;
    long surum = 0;
    long katman_surum = 0;
    long blok_surum = 0;
    std::shared_ptr<BlokOturumu> blok_oturumu;
    std::vector<std::string> iletiler;
    long kayitli_surum = 0;
    std::vector<IslemPtr> geri;
    std::vector<IslemPtr> ileri;
    std::vector<std::string> uyarilar;
    std::vector<std::string> teknik;
    std::string katman = "0";
    int kalinlik = KATMANDAN;
    std::string etkin_yazi = YAZI_STILI;
    std::string etkin_olcu = OLCU_STILI;
    KisitListesi kisitlar = KisitListesi::array();

    static std::unique_ptr<dxf::Belge> _yeni_doc();
    dxf::Duzen& msp() const { return doc->model(); }
    bool degisti() const { return surum != kayitli_surum; }
    // The live, linked entity (or table entry, object) of a handle; null otherwise.
    dxf::VarlikPtr kulp(const std::string& h) const;
    // The open outermost operation, or null.
    Islem* acik_islem() const { return islem_.get(); }

    // ------------------------------------------------ operations, undo, redo
    // Runs govde(Islem&) inside the named operation; nested calls join the
    // open one. On any failure every step is reverted and the failure passes on.
    template <class F>
    auto islem(const std::string& ad, F&& govde) -> std::invoke_result_t<F, Islem&>;
    void _uygula(const Islem& i, bool geri_mi);
    std::optional<std::string> geri_al();
    std::optional<std::string> yinele();

    // ------------------------------------------------ open, save
    static std::unique_ptr<Belge> ac(const std::string& yol);
    void kaydet(const std::optional<std::string>& yol = std::nullopt);
    void kopya_yaz(const std::string& yol);
    void _kayda_hazirla();
    bool _turkce_var() const;

    // ------------------------------------------------ lineweights
    double varsayilan_kalinlik() const;
    bool kalinlik_goster() const;
    void kalinlik_goster(bool goster);

    // ------------------------------------------------ text styles
    std::string yazi_stili();
    std::vector<std::string> yazi_stilleri();
    void etkin_yazi_stili_yap(const std::string& ad);
    std::string _stil_adi_denetle(dxf::Tablo& tablo, const std::optional<std::string>& ad);
    std::string yeni_yazi_stili(const std::optional<std::string>& ad,
                                const std::optional<std::string>& kaynak = std::nullopt);
    // Numbers as numbers or as number texts (Python float() rules).
    using SayiGirdisi = std::variant<double, std::string>;
    void yazi_stili_degistir(const std::string& ad, const std::optional<std::string>& yazi_tipi = std::nullopt,
                             const std::optional<SayiGirdisi>& en = std::nullopt,
                             const std::optional<SayiGirdisi>& egik = std::nullopt,
                             const std::optional<SayiGirdisi>& yukseklik = std::nullopt);

    // ------------------------------------------------ dimension styles
    std::string olcu_stili();
    std::vector<std::string> olcu_stilleri();
    void etkin_olcu_stili_yap(const std::string& ad);
    std::string yeni_olcu_stili(const std::optional<std::string>& ad,
                                const std::optional<std::string>& kaynak = std::nullopt);
    int olcu_stili_degistir(const std::string& ad, const OzHaritasi& oz);
    int _olcu_stili_uygula(dxf::Varlik& st, const OzHaritasi& oz);
    // Renders the dimension again; false while no dimension renderer is at hand.
    bool _olcu_yeniden_ciz(dxf::Varlik& d);

    // ------------------------------------------------ layers
    std::string katman_ekle(const std::string& ad, int renk = 7, const std::string& cizgi_tipi = "CONTINUOUS",
                            int kalinlik = VARSAYILAN_KALINLIK);
    void katman_sec(const std::string& ad);
    void katman_degistir(const std::string& ad, std::optional<int> renk = std::nullopt,
                         std::optional<bool> acik = std::nullopt,
                         const std::optional<std::string>& cizgi_tipi = std::nullopt,
                         std::optional<int> kalinlik = std::nullopt);

    // ------------------------------------------------ title block, revisions
    std::map<std::string, std::string> antet_bilgisi() const;
    bool antet_yaz(const std::map<std::string, std::optional<std::string>>& bilgi);
    // Rows as maps with the keys "no", "tarih", "aciklama", "yapan".
    std::vector<std::map<std::string, std::string>> revizyonlar() const;
    bool revizyon_yaz(const std::vector<std::map<std::string, std::string>>& revizyonlar);

    // ------------------------------------------------ constraint bridge
    std::pair<nlohmann::ordered_json, nlohmann::ordered_json> kisit_ekle(
        const std::string& tur, const nlohmann::ordered_json& ogeler,
        const std::optional<std::string>& ifade = std::nullopt);
    int kisit_sil(const std::optional<std::vector<std::string>>& kulplar = std::nullopt,
                  const std::optional<std::vector<int>>& siralar = std::nullopt);
    nlohmann::ordered_json kisit_ifadeleri(const nlohmann::ordered_json& yeni);
    // Inferred constraints by kind, in order of first occurrence.
    std::vector<std::pair<std::string, int>> otomatik_kisit(const std::vector<std::string>& kulplar);
    nlohmann::ordered_json kisit_durumu(const std::optional<std::vector<std::string>>& kulplar = std::nullopt);
    template <class F>
    auto _kisit(F&& islev) -> std::invoke_result_t<F>;

    // ------------------------------------------------ creating entities
    dxf::Ozellikler _oznitelik(const dxf::Ozellikler& ek = {}) const;
    std::string _yeni(const dxf::VarlikPtr& e);
    std::string cizgi(const Nokta& p1, const Nokta& p2);
    // Each vertex in "xyseb" order: x, y, then optionally start width, end width, bulge (missing: 0).
    std::string coklu_cizgi(const std::vector<std::vector<double>>& noktalar, bool kapali = false);
    std::string cember(const Nokta& merkez, double r);
    std::string yay(const Nokta& merkez, double r, double a0, double a1);
    std::string yazi(const std::string& metin, const Nokta& nokta, double boy, double aci = 0.0);
    std::string cok_satirli_yazi(const std::vector<std::string>& satirlar, const Nokta& nokta, double boy,
                                 double en = 0.0);

    // ------------------------------------------------ changing and deleting
    void degistir(const std::string& h, const dxf::Ozellikler& oz, const std::optional<std::string>& ad = std::nullopt);
    void metin_degistir(const std::string& h, const std::string& yeni);
    void koseler_degistir(const std::string& h, const std::vector<std::array<double, 3>>& noktalar,
                          std::optional<bool> kapali = std::nullopt,
                          const std::optional<std::string>& ad = std::nullopt,
                          const std::optional<std::vector<std::pair<double, double>>>& genislikler = std::nullopt);
    int sil(const std::vector<std::string>& kulplar);
    std::vector<std::string> sanal_ekle(const std::vector<dxf::VarlikPtr>& ogeler, const std::string& ad = "Ekle");
    int kalinlik_degistir(const std::vector<std::string>& kulplar, int64_t lw);

    // ------------------------------------------------ move, copy
    struct DonusumHatasi {
        std::string kulp, tur, neden;
    };
    std::pair<std::vector<std::string>, std::vector<DonusumHatasi>> donustur(
        const std::vector<std::string>& kulplar, const dxf::Matris44& matris, bool kopya = false,
        const std::optional<std::string>& ad = std::nullopt);
    static void _duzlemine_cevir(Islem& i, const dxf::VarlikPtr& e);
    void olcu_kopyala_(Islem& i, const dxf::VarlikPtr& e, const dxf::VarlikPtr& c, const dxf::Matris44& matris);

    // ------------------------------------------------ blocks
    std::vector<std::string> bloklar() const;
    std::string blok_adi_oner(const std::string& kok = "BLOK") const;
    std::string blok_adi_denetle(const std::optional<std::string>& ad) const;
    std::vector<dxf::VarlikPtr> eklemeler(const std::string& ad) const;
    bool _icinde_blok(const std::vector<dxf::VarlikPtr>& varliklar, const std::string& ad, int derinlik = 0) const;
    dxf::Duzen& _blok_kur(const std::string& ad, std::pair<double, double> taban,
                          const std::vector<dxf::VarlikPtr>& kopyalar);
    BlokDurumu _blok_kopyalari(const std::string& ad) const;
    void _blok_icerik_yaz(const std::string& ad, const BlokDurumu& durum);
    // Insert of an existing block (one undo step "Blok ekle").
    std::string blok_ekle(const std::string& ad, const Nokta& nokta, double olcek = 1.0, double aci = 0.0,
                          const std::optional<std::map<std::string, std::optional<std::string>>>& oznitelikler =
                              std::nullopt);

    // Selected entities become a new block (or the new content of block `ad`)
    // and one insert at `taban` takes their place. Returns the insert's handle
    // and the kinds that could not be copied (and of the redefinition, the
    // number of other model-space inserts).
    std::pair<std::string, std::vector<std::string>> blok_olustur(const std::optional<std::string>& ad,
                                                                  std::pair<double, double> taban,
                                                                  const std::vector<std::string>& kulplar);
    std::tuple<std::string, std::vector<std::string>, int> blok_yeniden_tanimla(
        const std::string& ad, std::pair<double, double> taban, const std::vector<std::string>& kulplar);
    // The model space of another drawing as a new block named after the file.
    std::string blok_dosyadan(const std::string& yol);
    // In-place editing of a block at one of its inserts; refused inside an open operation.
    std::vector<std::string> blok_duzenle_ac(const std::string& h);
    int blok_duzenle_bitir(bool kaydet = true);

    // ------------------------------------------------ block attributes
    std::string oznitelik_tanimi(const std::optional<std::string>& etiket, const std::optional<std::string>& soru,
                                 const std::optional<std::string>& varsayilan, const Nokta& nokta, double boy);
    struct OznitelikSatiri {
        std::string etiket, soru, varsayilan;
        bool operator==(const OznitelikSatiri&) const = default;
    };
    std::vector<OznitelikSatiri> blok_oznitelikleri(const std::string& ad) const;
    void _oznitelik_ekle(dxf::Varlik& ekleme, const std::map<std::string, std::optional<std::string>>& degerler);
    int oznitelik_degistir(const std::string& h, const std::map<std::string, std::optional<std::string>>& degerler);

    // ------------------------------------------------ source look, dimensions
    // A LINE, ARC, CIRCLE or LWPOLYLINE in the look of entity `kaynak`
    // (its layer, colour, linetype, lineweight), else on the current layer.
    std::string oge_ekle(const std::string& tur, const std::optional<std::string>& kaynak,
                         const std::optional<std::string>& ad, const OgeGeometrisi& g);
    // A dimension of kind `tur` in the active dimension style, drawn at once.
    std::string olcu(const std::string& tur, double olcek, const OlcuGirdisi& g);
    // Text width of the drawing's text styles with the font's real metrics
    // (while a GUI application runs), else the renderer's estimate.
    dxf::YaziOlcer yazi_olcer() const;

    // ------------------------------------------------ hatches
    std::string tarama(const std::vector<std::vector<dxf::TaramaKosesi>>& donguler,
                       const std::optional<std::string>& desen = std::string("ANSI31"), double olcek = 1.0,
                       double aci = 0.0, const std::optional<Iliski>& iliski = std::nullopt);
    std::optional<Iliski> tarama_iliskisi(const std::string& h) const;
    void _xdata_degistir(Islem& i, const dxf::VarlikPtr& e, const std::optional<Iliski>& iliski);
    void _iliski_kaldir(Islem& i, const dxf::VarlikPtr& e, const std::string& neden);
    void _iliskileri_guncelle(Islem& i);
    // Boundary paths of an association recomputed from its boundary entities;
    // no value while the boundary search is not at hand.
    std::optional<std::vector<YolKaydi>> _iliski_yollari(const Iliski& iliski);

private:
    struct Secim {
        std::vector<std::string> kulplar;
        std::vector<dxf::VarlikPtr> kopyalar;
    };
    Secim secim_kopyalari_(const std::vector<std::string>& kulplar, std::vector<std::string>& atlanan) const;
    std::string secimi_ekleme_yap_(const Secim& s, const std::string& ad, std::pair<double, double> taban);
    // Records the step and writes the new content of block `ad`.
    void blok_icerigi_degistir_(Islem& i, const std::string& ad, const BlokDurumu& eski, const BlokDurumu& yeni);
    void islem_sonu_(Islem& i);
    std::optional<std::string> gecmisten_uygula_(std::vector<IslemPtr>& kaynak, std::vector<IslemPtr>& hedef,
                                                 bool geri_mi);
    void islem_kaydet_(const IslemPtr& i);
    void islem_geri_don_(const IslemPtr& i);
    template <class G>
    void islem_calistir_(const IslemPtr& i, G&& govde);
    void uygula_yarim_kalirsa_say_(const Islem& i, bool geri_mi);
    void adim_uygula_(const Adim& a, bool geri_mi);
    dxf::Varlik& stil_tablosu_girdisi_(const std::string& tablo, const std::string& ad) const;
    IslemPtr islem_;
};

// Loop order of boundary search results: by -|area|, stable.
std::vector<size_t> dongu_sirasi(const std::vector<double>& alanlar);

// ---------------------------------------------------------------- templates
template <class F>
auto Belge::islem(const std::string& ad, F&& govde) -> std::invoke_result_t<F, Islem&> {
    using R = std::invoke_result_t<F, Islem&>;
    if (islem_) return govde(*islem_);
    auto i = std::make_shared<Islem>(ad);
    islem_ = i;
    if constexpr (std::is_void_v<R>) {
        islem_calistir_(i, [&] { govde(*i); });
    } else {
        std::optional<R> sonuc;
        islem_calistir_(i, [&] { sonuc.emplace(govde(*i)); });
        return std::move(*sonuc);
    }
}

// Runs the body of a new operation: kept in the history when it ends, undone when it throws.
template <class G>
void Belge::islem_calistir_(const IslemPtr& i, G&& govde) {
    try {
        govde();
        islem_sonu_(*i);
    } catch (...) {
        islem_geri_don_(i);
        throw;
    }
    islem_kaydet_(i);
}

}  // namespace sl::iki_boyut::belge

#include "sl/iki_boyut/kisit.h"

namespace sl::iki_boyut::belge {
template <class F>
auto Belge::_kisit(F&& islev) -> std::invoke_result_t<F> {
    try {
        return islev();
    } catch (const kisit::KisitHatasi& e) {
        throw BelgeHatasi(e.what());
    }
}
}  // namespace sl::iki_boyut::belge
