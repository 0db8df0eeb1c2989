// The parametric sketch of the drafting core: named points and curves on one
// plane, construction marks, ordered constraint records, its key-value form,
// curve geometry, summaries, 3D frame, and the solve through PlaneGCS.
//
// Item maps keep insertion order (the solve's unknowns and write-back follow
// it). Values returned by the queries are copies: changing them does not
// change the sketch.
#pragma once

#include "tesmar_ortak/hata.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace sl::eskiz {

// --- error types ---------------------------------------------------------

// A sketch tool cannot be applied to the picked item.
TESMAR_HATA_SINIFI(EskizAracHatasi);
// A sketch used as a sweep path is not one open, unbranched chain.
TESMAR_HATA_SINIFI(YolHatasi);

// A name or key is missing (the message is the key itself).
class AnahtarHatasi : public std::out_of_range {
public:
    explicit AnahtarHatasi(const std::string& anahtar)
        : std::out_of_range(anahtar), anahtar_(anahtar) {}
    const std::string& anahtar() const noexcept { return anahtar_; }

private:
    std::string anahtar_;
};

// A division by zero that plain floating point would hide as inf/NaN.
class SifiraBolmeHatasi : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// --- insertion-ordered map -----------------------------------------------

template <class T>
class SiraliHarita {
public:
    using Oge = std::pair<std::string, T>;
    using iterator = typename std::vector<Oge>::iterator;
    using const_iterator = typename std::vector<Oge>::const_iterator;

    SiraliHarita() = default;
    SiraliHarita(std::initializer_list<Oge> ogeler) {
        for (const auto& o : ogeler) ata(o.first, o.second);
    }

    bool icerir(const std::string& ad) const { return dizin_.count(ad) != 0; }
    std::size_t size() const { return ogeler_.size(); }
    bool empty() const { return ogeler_.empty(); }

    const T* bul(const std::string& ad) const {
        auto it = dizin_.find(ad);
        return it == dizin_.end() ? nullptr : &ogeler_[it->second].second;
    }
    T* bul(const std::string& ad) {
        auto it = dizin_.find(ad);
        return it == dizin_.end() ? nullptr : &ogeler_[it->second].second;
    }
    const T& at(const std::string& ad) const {
        const T* d = bul(ad);
        if (!d) throw AnahtarHatasi(ad);
        return *d;
    }
    T& at(const std::string& ad) {
        T* d = bul(ad);
        if (!d) throw AnahtarHatasi(ad);
        return *d;
    }
    // Sets the value; a new name goes to the end, an existing one keeps its place.
    void ata(const std::string& ad, T deger) {
        if (T* d = bul(ad)) {
            *d = std::move(deger);
            return;
        }
        dizin_.emplace(ad, ogeler_.size());
        ogeler_.emplace_back(ad, std::move(deger));
    }
    bool sil(const std::string& ad) {
        auto it = dizin_.find(ad);
        if (it == dizin_.end()) return false;
        std::size_t i = it->second;
        dizin_.erase(it);
        ogeler_.erase(ogeler_.begin() + static_cast<std::ptrdiff_t>(i));
        for (std::size_t j = i; j < ogeler_.size(); ++j) dizin_[ogeler_[j].first] = j;
        return true;
    }
    void clear() {
        ogeler_.clear();
        dizin_.clear();
    }
    std::vector<std::string> adlar() const {
        std::vector<std::string> s;
        s.reserve(ogeler_.size());
        for (const auto& o : ogeler_) s.push_back(o.first);
        return s;
    }

    iterator begin() { return ogeler_.begin(); }
    iterator end() { return ogeler_.end(); }
    const_iterator begin() const { return ogeler_.begin(); }
    const_iterator end() const { return ogeler_.end(); }

    bool operator==(const SiraliHarita& o) const { return ogeler_ == o.ogeler_; }

private:
    std::vector<Oge> ogeler_;
    std::unordered_map<std::string, std::size_t> dizin_;
};

// --- records ---------------------------------------------------------------

using Nokta = std::array<double, 2>;
using Cizgi = std::array<std::string, 2>;
struct Cember {
    std::string merkez;
    double r = 0.0;
    bool operator==(const Cember&) const = default;
};
struct Yay {
    std::string merkez, bas, son;
    bool operator==(const Yay&) const = default;
};
struct Elips {
    std::string merkez, odak;
    double b = 0.0;
    bool operator==(const Elips&) const = default;
};
struct Spline {
    std::vector<std::string> kutuplar;
    int derece = 3;
    bool operator==(const Spline&) const = default;
};

// A dimension value: a number (mm, degrees for `aci`) or a parameter name.
using Param = std::variant<double, std::string>;

// One constraint record; absent optional keys are not written.
struct Kisit {
    std::string tur;
    std::vector<std::string> ogeler;
    std::optional<Param> param;
    std::optional<int> yon;
    std::optional<std::vector<double>> konum;
    bool operator==(const Kisit&) const = default;
};

// A converted-edge record: ties a sketch item to a source edge by position.
struct Donusum {
    int sira = 0;
    std::string tur;
    SiraliHarita<std::string> noktalar;  // role ("p0", "p1", "m") -> point name
    std::vector<std::string> ogeler;
    std::optional<std::vector<std::string>> imza;
    nlohmann::ordered_json ek = nlohmann::ordered_json::object();  // other keys, kept as read
    bool operator==(const Donusum&) const = default;
};

// Solve result (stored in `durum` when the solve may write back).
struct CozumSonucu {
    bool basari = false;
    int dof = 0;
    std::vector<int> celisen;
    std::vector<int> fazla;
    double sure_ms = 0.0;
    std::string ileti;
    std::optional<std::vector<std::string>> bilinmeyen;  // only when the solver ran
};

using Vektor3 = std::array<double, 3>;
// (origin, x axis, y axis, normal)
using Cerceve = std::array<Vektor3, 4>;
// A main plane name ("XY", "XZ", "YZ") or a face reference map.
using Duzlem = std::variant<std::string, nlohmann::ordered_json>;

// Parameter values by name (mm; degrees for angles).
using Degerler = std::map<std::string, double>;

// --- tables ----------------------------------------------------------------

inline const std::string ORIJIN = "O";
// Constraint kind -> display name, 28 entries in this order.
const std::vector<std::pair<std::string, std::string>>& KISIT_ADLARI();
// Display name of a kind, nullptr when the table has none.
const std::string* kisit_adi(const std::string& tur);
const std::set<std::string>& OLCULU();
const std::vector<std::string>& OLCULU_KISITLAR();
const std::vector<std::string>& TSPR4_KISITLARI();
const std::vector<std::string>& POZITIF_KISITLAR();
const std::vector<std::string>& ESKIZ_ALANLARI();
inline constexpr double EN_BUYUK_OLCU = 1000000.0;
inline constexpr double EN_BUYUK_KONUM = 10000000.0;

struct DuzlemKaydi {
    std::string ad;
    Vektor3 normal;
    Vektor3 x;
};
// "XY", "XZ", "YZ" in this order.
const std::vector<std::pair<std::string, DuzlemKaydi>>& DUZLEMLER();
const std::vector<std::pair<std::string, std::string>>& YUZ_ADLARI();

// --- curve mathematics (clamped uniform B-splines) ---------------------------

struct Dugumler {
    std::vector<double> degerler;
    std::vector<int> katlar;
};
// Distinct knots and multiplicities for n poles of degree p.
// n == p throws SifiraBolmeHatasi.
Dugumler spline_dugumleri(int n, int p);
// Full knot vector, n + p + 1 values.
std::vector<double> dugum_vektoru(int n, int p);
// Values of the n basis functions at u (Cox-de Boor).
std::vector<double> tabanlar(const std::vector<double>& U, int p, int n, double u);
// Curve point at u (de Boor); u >= 1 gives the last pole.
Nokta bspline_nokta(const std::vector<Nokta>& P, int p, const std::vector<double>& U, double u);
// n + 1 samples, the last one the last pole exactly.
std::vector<Nokta> bspline_noktalari(const std::vector<Nokta>& P, int p, int n = 48);

struct YayBilgisi {
    Nokta merkez;
    double r;
    double a0, a1;
};
struct ElipsBilgisi {
    Nokta merkez;
    double a, b, aci;
};

// --- the sketch ------------------------------------------------------------------

struct KisitSecenek {
    std::optional<Param> param = std::nullopt;
    int yon = 1;
    std::optional<std::vector<double>> konum = std::nullopt;
};

class Eskiz {
public:
    static constexpr const char* tur = "eskiz";

    explicit Eskiz(std::string ad, Duzlem duzlem = std::string("XY"), double kaydirma = 0.0);

    std::string ad;
    Duzlem duzlem;
    double kaydirma = 0.0;
    SiraliHarita<Nokta> noktalar;
    SiraliHarita<Cizgi> cizgiler;
    SiraliHarita<Cember> cemberler;
    SiraliHarita<Yay> yaylar;
    std::set<std::string> yardimci;
    std::vector<Kisit> kisitlar;
    bool bastirildi = false;
    long long sayac = 0;
    std::optional<CozumSonucu> durum;
    std::optional<Cerceve> cerceve;
    std::vector<Donusum> donusumler;
    std::vector<std::string> bilinmeyen_alan;
    SiraliHarita<Elips> elipsler;
    SiraliHarita<Spline> splinelar;
    // Free for a builder that solves sketches on behalf of other records (the
    // 2D constraint solving keeps, per sketch constraint, the index of the
    // record it came from). Not part of the key-value form.
    std::vector<int> kaynak;

    // Next free item name with the given prefix (N, C, M, Y, E, S).
    std::string id(const std::string& onek);

    std::string nokta_ekle(double x, double y);
    std::string cizgi_ekle(const std::string& p1, const std::string& p2);
    std::string cember_ekle(const std::string& merkez, double r);
    std::string yay_ekle(const std::string& merkez, const std::string& bas, const std::string& son);
    std::string elips_ekle(const std::string& merkez, const std::string& odak, double b);
    // Throws std::invalid_argument with fewer than derece + 1 poles.
    std::string spline_ekle(const std::vector<std::string>& kutuplar, int derece = 3);
    // acik: true marks, false clears, nullopt toggles. Returns the state set.
    bool yardimci_yap(const std::string& oge, std::optional<bool> acik = std::nullopt);
    // Appends a constraint record and returns its index.
    int kisit_ekle(const std::string& tur, std::vector<std::string> ogeler,
                   const KisitSecenek& secenek = {});
    std::pair<std::vector<std::string>, std::vector<std::string>> dikdortgen(double x0, double y0,
                                                                             double x1, double y1);

    // Deleting and merging.
    void sil(const std::string& oge);
    bool kullaniliyor(const std::string& p) const;
    void birlestir(const std::string& eski, const std::string& yeni);

    // Curve geometry.
    YayBilgisi yay_bilgisi(const std::string& k) const;
    std::vector<Nokta> yay_noktalari(const std::string& k, int n = 24) const;
    ElipsBilgisi elips_bilgisi(const std::string& k) const;
    std::vector<Nokta> elips_noktalari(const std::string& k, int n = 64) const;
    Dugumler spline_dugumleri(const std::string& k) const;
    std::vector<Nokta> spline_noktalari(const std::string& k, int n = 48) const;

    // Summaries.
    std::vector<std::string> serbest_noktalar() const;
    std::vector<std::pair<std::string, std::optional<double>>> delik_merkezleri() const;
    std::vector<std::pair<int, Kisit>> olculer() const;

    // Plane and 3D frame.
    Cerceve eksenler(double kaydirma_mm) const;
    Vektor3 uc_boyut(const Nokta& p, double kaydirma_mm) const;

    // Key-value form.
    nlohmann::ordered_json sozluk() const;
    static Eskiz sozlukten(const nlohmann::ordered_json& d);
};

Vektor3 capraz(const Vektor3& a, const Vektor3& b);
std::string duzlem_adi(const Eskiz& eskiz);
std::string yuz_adi(const nlohmann::ordered_json& yuz);

// --- solving ---------------------------------------------------------------------

// nullopt when every dimension value passes, else (index, message).
std::optional<std::pair<int, std::string>> olcu_denetle(const Eskiz& eskiz, const Degerler* degerler,
                                                        const std::vector<Kisit>& ek_kisitlar = {});

struct CozSecenek {
    bool yaz = true;
    bool hizli = false;
};
CozumSonucu coz(Eskiz& eskiz, const Degerler& degerler, const std::vector<Kisit>& ek_kisitlar = {},
                const CozSecenek& secenek = {});

// --- converted edges -------------------------------------------------------------

// One edge of the caller's list: kind word and its points/radius.
struct Kenar {
    std::string tur;                   // "cizgi", "yay", "cember", "diger", ...
    std::vector<Nokta> noktalar;       // cizgi: start, end; yay: centre, start, end; cember: centre
    double r = 0.0;                    // cember: radius
};
std::vector<std::string> kenar_donustur(Eskiz& eskiz, const std::vector<Kenar>& kenarlar,
                                        const std::vector<int>& siralar);
std::vector<std::string> donusum_tazele(Eskiz& eskiz, const std::vector<Kenar>& kenarlar,
                                        const Degerler* degerler = nullptr, int adim = 8);

// --- curve mathematics: region primitives, parameters, intersections -------------

// Sample list: (u, point) pairs in rising u, both ends included.
using Ornek = std::vector<std::pair<double, Nokta>>;

// One region primitive: a whole non-construction line ("c"), arc ("y"),
// circle ("m"), ellipse ("e") or spline ("s") with its geometry copied out of
// the sketch. A curve over u in [0, 1]; "m" and "e" are closed.
struct Ilkel {
    std::string tur;
    std::string ad;
    Nokta a{}, b{};           // "c"
    Nokta m{};                // "y", "m", "e"
    double r = 0.0;           // "y", "m"
    double a0 = 0.0, a1 = 0.0;
    double ea = 0.0, eb = 0.0, ec = 1.0, es = 0.0;  // "e"
    std::vector<Nokta> P;     // "s"
    int d = 0;
    std::vector<double> U;
    std::shared_ptr<const Ornek> orn;  // "e", "s": shared, never copied
};

std::vector<Ilkel> b_ilkeller(const Eskiz& eskiz);
Nokta b_nokta(const Ilkel& p, double u);
std::shared_ptr<const Ornek> b_orn(const Ilkel& p);
// Parameter of X on a spline record within pay, or nullopt.
std::optional<double> s_param(const Ilkel& p, const Nokta& X, double pay = 1e-6);
// Parameter of X on any record, or nullopt.
std::optional<double> b_param(const Ilkel& p, const Nokta& X);
// Candidate crossing points of two records (carriers for lines and circles).
std::vector<Nokta> b_kesisim(const Ilkel& p, const Ilkel& q);
std::vector<Nokta> b_kesisim_sayisal(const Ilkel& p, const Ilkel& q);
// Points common to two full circles: none or exactly two.
std::vector<Nokta> cember_cember(const Nokta& m1, double r1, const Nokta& m2, double r2);
// Poles of the clamped uniform spline through Q at the Greville abscissae;
// the first and last poles are the first and last points bit for bit.
std::vector<Nokta> gecen_kutuplar(const std::vector<Nokta>& Q, int p = 3);

// --- sketch tools: fillet, chamfer, trim, extend ---------------------------------

inline constexpr double TP = 1e-9;

struct Kose {
    std::string L1, P1, A, L2, P2, B;
};
struct KoseOlcusu {
    Nokta p, u1, u2;
    double d1, d2, th;
};
// A cutter: a line ("c": a, b) or a circle/arc ("e": m, r, a0, a1).
struct Kesen {
    std::string ad, tur;
    Nokta a{}, b{};
    double r = 0.0, a0 = 0.0, a1 = 0.0;
};
// (position or angle, cutter name, point); sorted as whole records.
using Kesisim = std::tuple<double, std::string, double, double>;

Kose kose(const Eskiz& eskiz, const std::string& P);
KoseOlcusu kose_olculeri(const Eskiz& eskiz, const std::string& P1, const std::string& A, const std::string& B);
std::vector<std::string> kose_kisalt(Eskiz& eskiz, const std::string& L, const std::string& Pi, const std::string& T,
                                     const std::string& uzak, const std::string& sanal);
void sanal_kose(Eskiz& eskiz, const std::string& P1, const std::string& P2, const std::string& L1,
                const std::string& L2);

struct RadyusSonucu {
    std::string yay, sanal_kose;
    std::vector<std::string> bildirim;
};
RadyusSonucu radyus_ekle(Eskiz& eskiz, const std::string& P, const std::optional<Param>& yaricap, double R_mm);

struct PahSonucu {
    std::string cizgi, sanal_kose;
    std::vector<std::string> bildirim;
};
// Without mesafe2 both sides take mesafe1 and d1_mm (a d2_mm given then is ignored).
PahSonucu pah_ekle(Eskiz& eskiz, const std::string& P, const std::optional<Param>& mesafe1, double d1_mm,
                   const std::optional<Param>& mesafe2 = std::nullopt,
                   double d2_mm = std::numeric_limits<double>::quiet_NaN());

std::optional<std::string> uc_noktasi(const Eskiz& eskiz, const std::string& kesen, const Nokta& X,
                                      double pay = 1e-7);
std::string kesende_nokta(Eskiz& eskiz, const Kesisim& kesisim);
int gereksiz_kisitlari_sil(Eskiz& eskiz);
void yetim_nokta_sil(Eskiz& eskiz, const std::string& p);
std::vector<std::string> olcu_dusur(Eskiz& eskiz, const std::string& oge, const std::set<std::string>& turler);
bool uc_serbest_mi(const Eskiz& eskiz, const std::string& oge, const std::string& uc);
void egri_desteklenmez(const Eskiz& eskiz, const std::string& oge, const std::string& islem);

std::vector<Kesen> egriler(const Eskiz& eskiz, const std::string& haric);
std::vector<double> dogru_cember_t(const Nokta& a, const Nokta& b, const Nokta& m, double r);
bool acida(double a, double a0, double a1);
std::vector<Kesisim> cizgide_kesisimler(const Eskiz& eskiz, const std::string& L, bool sonsuz = false);
struct EgriKesisimleri {
    std::vector<Kesisim> liste;
    Nokta merkez;
    double r;
};
EgriKesisimleri egride_kesisimler(const Eskiz& eskiz, const std::string& k);

struct BudamaSonucu {
    std::string sonuc;                 // "silindi", "kisaldi", "bolundu", "yay"
    std::optional<std::string> yeni;   // with "bolundu" only
    std::vector<std::string> bildirim;
};
BudamaSonucu budama(Eskiz& eskiz, const std::string& oge, const Nokta& tik);

struct UzatmaSonucu {
    std::string sinir;
    std::vector<std::string> bildirim;
};
UzatmaSonucu uzatma(Eskiz& eskiz, const std::string& oge, const Nokta& tik);

// --- sketch tools: chains, offset, shapes --------------------------------------------

// Item run forward (false) or from its second node to its first (true).
struct YonluKenar {
    std::string ad;
    bool ters = false;
    bool operator==(const YonluKenar&) const = default;
};
struct Zincir {
    std::vector<YonluKenar> sira;
    bool kapali = false;
};
Zincir zincir(const Eskiz& eskiz, const std::string& oge);
std::pair<std::string, std::string> yon_uclari(const Eskiz& eskiz, const std::string& k, bool ters);
Nokta sol_normal(const Eskiz& eskiz, const std::string& k, bool ters, const Nokta& q);
std::vector<Nokta> zincir_noktalari(const Eskiz& eskiz, const std::vector<YonluKenar>& sira);

struct OfsetSonucu {
    std::vector<std::string> ogeler;
    std::vector<std::string> bildirim;
};
// Makes all its checks before its first change.
OfsetSonucu ofset(Eskiz& eskiz, const std::string& oge, const std::optional<Param>& mesafe, double d_mm,
                  const Nokta& yan);

struct KanalSonucu {
    std::string eksen;
    std::vector<std::string> yaylar, cizgiler;
};
KanalSonucu kanal_ekle(Eskiz& eskiz, const std::string& m1, const std::string& m2,
                       const std::optional<Param>& genislik, double gen_mm);

struct CokgenSonucu {
    std::string cember;
    std::vector<std::string> koseler, cizgiler;
};
CokgenSonucu cokgen_ekle(Eskiz& eskiz, const std::string& merkez, const Nokta& kose_, int n,
                         const std::optional<Param>& cap = std::nullopt);

std::string elips_ciz(Eskiz& eskiz, const std::string& merkez, const Nokta& eksen_ucu, const Nokta& uc);

std::string spline_gecen(Eskiz& eskiz, const std::vector<Nokta>& noktalar,
                         const std::pair<std::optional<std::string>, std::optional<std::string>>& uclar = {},
                         int derece = 3);

}  // namespace sl::eskiz
