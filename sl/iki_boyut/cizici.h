// The render cache of a 2D document: one DXF layout (model space or a paper
// layout) as flat arrays of primitives (segments, circles, arcs, points,
// insertion points, fills, texts), each with a style key (index into the
// cache's key table) and an owner (index of the top-level entity in kulplar),
// with boxes per primitive and per owner. Painting, edit geometry, printing and
// the hatch-boundary search read these arrays and never walk DXF entities.
//
//   Onbellek o(belge);                           // model space
//   Onbellek p(belge, 0.01, &o);                  // after an edit: reuses keys and blocks
//   auto [kg, sg] = p.gizli_maskeleri({"KESIT"}); // layer-keyed caches only
//
// A cache is built in one go by its constructor and is read-only afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <QColor>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <Qt>

class QPainter;

#include "sl/dxf/belge.h"
#include "sl/dxf/yol.h"

namespace sl::iki_boyut::belge {
class Belge;
}

namespace sl::iki_boyut::cizici {

// ---------------------------------------------------------------- constants
inline constexpr int64_t MIRAS = -1;       // by-block: from the parent key
inline constexpr int64_t KATMAN0 = -2;     // by-layer on layer "0" inside a block
inline constexpr int64_t VARSAYILAN = -3;  // default lineweight
inline constexpr int64_t ACI7 = -7;        // colour number 7 (foreground)
inline constexpr int DERINLIK_SINIRI = 16;
inline constexpr size_t HATCH_DESEN_SINIRI = 200000;
// Caps that keep a crafted drawing from exhausting memory: cells of one MINSERT,
// and rows one placement may add to a conversion (nested fan-out). What is not
// placed is counted as not shown.
inline constexpr int64_t MINSERT_HUCRE_SINIRI = 10000;
inline constexpr size_t YERLESTIRME_SATIR_SINIRI = 20'000'000;
inline constexpr const char* DERIN_BLOK = "16 kattan derin iç içe blok";
inline constexpr const char* YERLESMEYEN_BLOK = "yerleştirilmeyen blok kopyası";

// Line-style class -> pen style.
const std::map<int, Qt::PenStyle>& STILLER();
// DXF types that are not shown -> display label (9 entries).
const std::vector<std::pair<std::string, std::string>>& GOSTERILMEYEN_ADLAR();

// ---------------------------------------------------------------- style keys
struct Anahtar {
    int64_t renk = ACI7, stil = 0, kalinlik = VARSAYILAN;
    bool katmanli = false;  // a fourth field (layer) is present
    bool katman0 = false;   // the layer field holds KATMAN0
    std::string katman;     // upper-cased layer name
    bool operator==(const Anahtar&) const = default;
};
struct AnahtarKarmasi {
    size_t operator()(const Anahtar& a) const noexcept;
};
struct AnahtarTablosu {
    std::vector<Anahtar> anahtarlar;
    std::unordered_map<Anahtar, int, AnahtarKarmasi> no;
};

int64_t _argb(int r, int g, int b);
int cizgi_stili(const std::optional<std::string>& ad);
// Screen font family of a text style entry.
std::string yazi_ailesi(const dxf::Varlik& stil);
// Locale-independent Unicode upper case of a layer name.
std::string buyuk(const std::string& ad);
// Attribute readers that give the default for a missing value and for types
// kept verbatim (no attribute table).
std::optional<std::string> oz_metin(const dxf::Varlik& e, std::string_view ad);
int64_t oz_tam(const dxf::Varlik& e, std::string_view ad, int64_t varsayilan);
double oz_sayi(const dxf::Varlik& e, std::string_view ad, double varsayilan);
// True when the entity lies in the XY plane with its normal along +Z.
bool _duz(const dxf::Varlik& e);

// ---------------------------------------------------------------- collected rows
using Nokta = std::array<double, 2>;
// A filled polygon. A hatch with islands is one record of several rings,
// painted with the odd-even rule so that islands stay holes: `halkalar` holds
// the index in `nokta` where each ring after the first begins.
struct Dolgu {
    std::vector<Nokta> nokta;
    int64_t anahtar = 0;
    int64_t sahip = 0;
    std::vector<size_t> halkalar;
};
struct Yazi {
    double x = 0, y = 0, h = 0, aci = 0;
    std::vector<std::string> satirlar;
    int hy = 0, hd = 0;
    int64_t anahtar = 0, sahip = 0;
    std::optional<std::string> yt;
    std::optional<double> en, eg;
};
// Collecting lists of one conversion; a converted block is kept in this form.
struct Parcalar {
    std::vector<std::array<double, 6>> cizgi;  // x0 y0 x1 y1 key owner
    std::vector<std::array<double, 5>> cember;  // cx cy r key owner
    std::vector<std::array<double, 7>> yay;     // cx cy r a0 a1 key owner
    std::vector<std::array<double, 4>> nokta;   // x y key owner
    std::vector<std::array<double, 3>> ekleme;  // x y owner
    std::vector<Dolgu> dolgu;
    std::vector<Yazi> yazi;
    size_t satir_sayisi() const {
        return cizgi.size() + cember.size() + yay.size() + nokta.size() + ekleme.size() + dolgu.size() + yazi.size();
    }
};
using BlokDizileri = std::shared_ptr<const Parcalar>;  // null: nothing to place
// A block in the memo: its arrays, what its own conversion counted as not
// shown and the blocks it referenced, so that a cache reusing the memo still
// reports what the block cannot show. `bitti` is false while it is converted.
struct BlokKaydi {
    BlokDizileri dizi;
    std::vector<std::pair<std::string, int64_t>> sayim;
    std::vector<std::string> icindekiler;
    bool bitti = false;
};
using BlokHaritasi = std::map<std::string, BlokKaydi>;

// Box x0 y0 x1 y1 of a text record's approximate rectangle.
std::array<double, 4> yazi_kutusu(const Yazi& y);
// Boxes of arcs (cx cy r a0 a1, degrees counter-clockwise).
std::vector<std::array<double, 4>> yay_kutusu(const std::vector<std::array<double, 5>>& Y);

struct KatmanKaydi {
    int64_t renk = ACI7;
    int stil = 0;
    int64_t kalinlik = VARSAYILAN;
    bool gizli = false;
};

// Main viewport of a paper layout (handle), or none without viewports.
std::optional<std::string> ana_pencere(const dxf::Duzen& kagit);
bool durumlu(const dxf::Duzen& kagit);
bool pencere_acik(const dxf::Varlik& vp, bool durum_tutuluyor = true);

// ---------------------------------------------------------------- the cache
class Onbellek {
public:
    explicit Onbellek(const belge::Belge& belge, double sapma = 0.01, const Onbellek* onceki = nullptr,
                      const dxf::Duzen* alan = nullptr, const std::vector<std::string>& gizli = {},
                      bool cikti = false, bool katmanli = false);
    Onbellek(const Onbellek&) = delete;
    Onbellek& operator=(const Onbellek&) = delete;

    const belge::Belge* belge;
    dxf::Belge* doc;
    long surum = 0, katman_surum = 0, blok_surum = 0;
    bool katmanli = false;
    double _sapma = 0.01;
    struct GizliImza {
        std::set<std::string> adlar;
        bool cikti = false, katmanli = false;
        bool operator==(const GizliImza&) const = default;
    } _gizli_imza;
    const dxf::Duzen* alan = nullptr;
    bool _kagit = false;
    std::optional<std::string> _ana_pencere;
    bool _durumlu = true;
    std::unordered_map<std::string, KatmanKaydi> _katman;
    std::shared_ptr<AnahtarTablosu> tablo;  // shared with caches that reuse it
    const std::vector<Anahtar>& anahtarlar() const { return tablo->anahtarlar; }
    std::vector<std::string> kulplar;
    std::unordered_map<std::string, int64_t> sahip_no;
    std::vector<std::string> _sahip_katman;

    std::vector<std::array<double, 4>> cizgiler;
    std::vector<int32_t> cizgi_anahtar;
    std::vector<int64_t> cizgi_sahip;
    std::vector<std::array<double, 3>> cemberler;
    std::vector<int32_t> cember_anahtar;
    std::vector<int64_t> cember_sahip;
    std::vector<std::array<double, 5>> yaylar;
    std::vector<int32_t> yay_anahtar;
    std::vector<int64_t> yay_sahip;
    std::vector<std::array<double, 2>> noktalar;
    std::vector<int32_t> nokta_anahtar;
    std::vector<int64_t> nokta_sahip;
    std::vector<std::array<double, 2>> eklemeler;
    std::vector<int64_t> ekleme_sahip;
    std::vector<Dolgu> dolgular;
    std::vector<Yazi> yazilar;

    std::vector<std::array<double, 4>> k_cizgi, k_cember, k_yay, k_nokta, k_dolgu, k_yazi;
    std::vector<int64_t> dolgu_sahip, dolgu_anahtar, yazi_sahip, yazi_anahtar;
    std::vector<std::array<double, 4>> sahip_kutusu;

    std::shared_ptr<BlokHaritasi> _bloklar;  // shared with caches that reuse it
    std::map<std::string, std::tuple<std::string, double, double>> _stiller;
    // Label -> count, in the order labels were first counted.
    std::vector<std::pair<std::string, int64_t>> gosterilemeyen;

    std::optional<std::array<double, 4>> kapsam() const;
    std::string gosterilemeyen_metni() const;

    // Style keys.
    int _anahtar(int64_t renk, int64_t stil, int64_t kalinlik = VARSAYILAN, const std::optional<std::string>& katman = {},
                 bool katman0 = false);
    int _miras_coz(int k, std::optional<int> ust, const std::optional<std::string>& ust_katman = std::nullopt);
    bool _gizli(const dxf::Varlik& e, bool blokta);
    // (per key, per owner) visibility with the given (upper-case) layers hidden.
    const std::pair<std::vector<bool>, std::vector<bool>>& gizli_maskeleri(const std::set<std::string>& gizli);

    // Conversion (used by the constructor and by block conversion).
    void _oge(const dxf::Varlik& e, Parcalar& p, int64_t sahip, bool blokta, std::optional<int> ust, int derinlik);
    int _ozellik(const dxf::Varlik& e, bool blokta, std::optional<int> ust);
    BlokDizileri _blok(const std::string& ad, int derinlik);
    void _yerlestir(const Parcalar& d, const dxf::Matris44& m, Parcalar& p, int ust,
                    const std::optional<std::string>& ust_katman, int64_t sahip);
    static void _genislik(Parcalar& p, const Nokta& p0, const Nokta& p1, double b, double w0, double w1, int64_t a,
                          int64_t sahip);
    void _yol(const dxf::Yol& yol, Parcalar& p, int64_t a, int64_t sahip);
    void _say(const std::string& etiket, int64_t n = 1);
    // Layer, colour, line type and lineweight of an entity, read in one pass.
    struct OrtakOz;

private:
    void katmanlari_oku_(bool cikti);
    bool gizli_katman_(const std::string& katman, bool blokta);
    int ozellik_(const OrtakOz& oz, bool blokta, std::optional<int> ust);
    const std::string& buyuk_(const std::string& ad);
    void _coklu(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip);
    void _metin(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip);
    void _cok_satir(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip);
    void _cerceve(Parcalar& p, const std::array<double, 4>& kutu, int64_t a, int64_t sahip, const std::string& etiket);
    void _tarama(const dxf::Varlik& e, Parcalar& p, int64_t a, int64_t sahip);
    void _ekleme(const dxf::Varlik& e, Parcalar& p, int a, int64_t sahip, bool blokta, int derinlik);
    const std::tuple<std::string, double, double>& _stil(const std::string& ad);
    void _kutular();

    void blok_say_(const std::string& ad);

    std::map<std::set<std::string>, std::pair<std::vector<bool>, std::vector<bool>>> _maskeler;
    std::unordered_map<std::string, std::string> buyuk_bellek_;
    // Blocks being converted, innermost last; their records collect the counts.
    std::vector<BlokKaydi*> kayit_yigini_;
    // Blocks whose counts this cache has reported.
    std::set<std::string> sayilan_bloklar_;
    // Entities refused for depth so far: a block cut short is not memoised.
    int64_t derin_kesim_ = 0;
};

// ================================================================ painting
// A view: world millimetres (y up) to device pixels (y down). `merkez` is shown
// at the middle of the device area, `olcek` is pixels per millimetre.
struct Gorunum {
    std::array<double, 2> merkez{0.0, 0.0};
    double olcek = 1.0;
    double en = 800, boy = 600;

    std::array<double, 4> kutu() const;
    std::array<double, 2> ekrana(double x, double y) const;
    std::array<double, 2> dunyaya(double px, double py) const;
    void sigdir(const std::optional<std::array<double, 4>>& kapsam, double pay = 0.05);
    void yakinlas(double oran, double px, double py);
};

// Rows of a box array that meet the box (inclusive; a NaN row never does).
std::vector<char> gorunur(const std::vector<std::array<double, 4>>& k, double x0, double y0, double x1, double y1);

struct Tema {
    QColor zemin, on;
};
const Tema& KOYU();
const Tema& ACIK();

// Pen width in device pixels of a lineweight field (0 = thinnest pen).
double kalinlik_px(int64_t kal, double px_mm, double varsayilan_mm, double ince_px = 0.0);

// Colours and pens of one paint call.
struct Kalemci {
    const Onbellek* ob = nullptr;
    QColor on;
    std::optional<QColor> tek_renk;
    double kalinlik = 0.0;
    std::optional<std::array<double, 3>> kalinliklar;
    QColor renk(int64_t k) const;
    QPen kalem(int64_t k) const;
};

// Chords of circles or arcs in device pixels, grouped by chord count.
struct EgriKovasi {
    int n = 0;                      // chords per curve
    std::vector<int64_t> satirlar;  // rows of the input
    std::vector<QPointF> noktalar;  // satirlar.size() * n chords as point pairs
};
struct EgriParcalari {
    std::vector<EgriKovasi> kovalar;  // ascending chord count, non-empty only
    std::vector<int64_t> kucuk;       // rows below one pixel of radius
};
// e: centre x, centre y, radius per row; a0, a1: degrees per row.
EgriParcalari egri_parcalari(const std::vector<std::array<double, 3>>& e, const std::vector<double>& a0,
                             const std::vector<double>& a1, double s, double tx, double ty);

QPolygonF poligon(const std::vector<Nokta>& dizi);

// Font pixel size of a text of `px_h` pixels (ties to even, at least 1).
int yazi_piksel(double px_h);
// Largest font pixel size handed to Qt; larger texts are scaled by the painter.
inline constexpr int YAZI_PIKSEL_SINIRI = 8192;

using SuzFn = std::function<bool(int64_t anahtar, int64_t sahip)>;
int64_t _yazilar(QPainter& ressam, const Onbellek& ob, const Gorunum& g, const std::function<QPen(int64_t)>& kalem,
                 double en_az_px = 3.0, std::optional<int64_t> en_cok = 3000, const SuzFn& suz = {});

void vurgula(QPainter& ressam, const Onbellek& ob, const Gorunum& g, const std::vector<int64_t>& secili, double dx = 0.0,
             double dy = 0.0, const std::optional<QColor>& renk = std::nullopt);

struct CizAyar {
    bool koyu = true;
    std::vector<int64_t> secili;
    bool kenar_yumusat = false;
    double kalinlik = 0.0;
    std::optional<QColor> tek_renk;
    std::optional<int64_t> yazi_sinir = 3000;
    bool zemin = true;
    std::optional<std::array<double, 3>> kalinliklar;
    std::set<std::string> gizli_katmanlar;  // upper case; only a layer-keyed cache uses it
};
struct CizSayilari {
    int64_t cizgi = 0, nokta = 0, yazi = 0;
};
CizSayilari ciz(QPainter& ressam, Onbellek& ob, const Gorunum& g, const CizAyar& ayar = {});

// Outline segments (x0 y0 x1 y1) of the owners' primitives after the affine
// transform M (first two rows of a 3x3 matrix), capped at `sinir` rows.
std::vector<std::array<double, 4>> donusum_cizgileri(const Onbellek& ob, const std::vector<int64_t>& sahipler,
                                                     const std::array<std::array<double, 3>, 3>& M, int parca = 48,
                                                     std::optional<size_t> sinir = 200000);

}  // namespace sl::iki_boyut::cizici
