// Drive sizing of one motor device: the stored drive input, its field tables
// and validation, the motion profile or the imported motion copy, the load at
// the load shaft, reflection through an extra stage and the gearbox to the
// motor shaft, checks against catalogue values, the capacity of the extra
// stage, and the project-level drive check. No window code here.
#pragma once

#include "tesmar_ortak/hata.h"
#include "tesmar_ortak/hesap/temel.h"
#include "tesmar_ortak/json.h"

#include <QByteArray>
#include <QString>

#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace dv::model {
class Proje;
}

namespace dv::tahrik {

using Deger = tesmar_ortak::json::Deger;

// Wrong or unusable drive input; one complete Turkish sentence.
TESMAR_HATA_SINIFI(TahrikHatasi);

// ---- Tables ---------------------------------------------------------------------

struct Ad {
    std::string anahtar;
    std::string ad;
};

// Field row: key, label, unit ("yol"/"hiz" are placeholders), range, default
// (none: required).
struct Alan {
    std::string anahtar;
    std::string ad;
    std::string birim;
    double en_kucuk = 0;
    double en_buyuk = 0;
    std::optional<double> varsayilan;
};

const std::vector<Ad>& MEKANIZMALAR();
const std::vector<Ad>& PROFILLER();
const std::vector<Ad>& DURUMLAR();
const std::vector<Ad>& KADEME_TURLERI();
// Rows of one mechanism / profile; empty for an unknown key.
const std::vector<Alan>& ALANLAR(const std::string& mekanizma);
const std::vector<Alan>& PROFIL_ALANLARI(const std::string& profil);
const std::vector<Alan>& ORTAK_ALANLAR();
// Label of a key in one of the tables above, or the key itself.
std::string ad_bul(const std::vector<Ad>& tablo, const std::string& anahtar);

inline constexpr double G = 9.80665;
inline constexpr double RHO_CELIK = 7850.0;
inline constexpr int NOKTA = 2000;
inline constexpr char HAREKET_BICIMI[] = "vn-hareket-1";
inline constexpr char HAREKET_EKI[] = "_hareket.json";
inline constexpr int ADIM_ALT = 180;
inline const std::vector<std::string> MOTOR_TURLERI{"servo_motor", "asenkron_motor"};
inline const std::vector<std::string> SATIN_ALMA_ALANLARI{"uretici", "siparis_no", "siparis_no1", "siparis_no2",
                                                          "genislik"};
inline const std::vector<std::string> _SESSIZ_UYARILAR{"sfmin_yok", "shmin_yok", "smin_yok"};
// Caption of the window's import button, named in the no-copy message.
inline constexpr char HAREKET_DUGMESI[] = "VANDOR hareketini al\u2026";

// ---- Input ------------------------------------------------------------------------

using Degerler = std::map<std::string, double>;

bool dogrusal_mi(const Deger& mekanizma);
bool dogrusal_mi(const std::string& mekanizma);
std::string birim(const std::string& mekanizma, const std::string& birim_);
// Tolerant reading of one stored value (decimal comma, blanks inside).
std::optional<double> _sayi(const Deger& x);
// A whole text as a decimal number (sign, one point, exponent) or the words
// inf / infinity / nan in any case; nullopt when it does not read in full.
std::optional<double> _ondalik(const std::string& s);
// Literal form of a stored value in messages: 'text', True, None, 2, 2.5.
std::string literal(const Deger& x);
std::vector<Alan> alanlar(const Deger& tahrik);
Degerler degerler(const Deger& tahrik);

// Turkish number text: decimal comma, fixed digit count, "—" when missing.
std::string metin(std::optional<double> x, int basamak = 4);
inline std::string _metin(std::optional<double> x, int basamak = 4) { return metin(x, basamak); }
QString qmetin(std::optional<double> x, int basamak = 4);

// ---- Motion and load ----------------------------------------------------------------

struct Profil {
    std::vector<double> t, x, v, a, yon;
    double rms_t0 = 0;
};
std::vector<double> _parca(double t0, double t1, double n);
Profil profil(const Deger& tahrik, const Degerler& d);

// Load at the load shaft. J2 has one element or one per sample (NaN: missing).
struct Yuk {
    std::vector<double> t, w2, a2, tau2, J2;
    double rms_t0 = 0;
    std::optional<double> r;
    std::vector<double> yon;
};
Yuk yuk_tarafi(const Deger& tahrik, const Degerler& d);
Yuk _vandor_yuku(const Deger& tahrik, const Degerler& d);

// ---- Gearbox, result, checks ----------------------------------------------------------

struct Reduktor {
    double oran = 1, verim = 1, J = 0;
    std::optional<double> M2_anma, M2_maks, n1_maks;
    std::string kaynak;  // "elle" or "katalog"
};
Reduktor reduktor(const Deger& tahrik, const Degerler& d);
std::optional<double> _motor_degeri(const Deger* motor, const std::string& anahtar);

struct Denetim {
    std::string ad;
    std::optional<double> deger;
    std::optional<double> sinir;
    std::string birim;
    std::string durum;  // uygun, asildi, deger_yok, bilgi
    std::string aciklama;
    bool kademe = false;
    bool kucuk_esit = true;  // at-most form (false: the value must reach the limit)
};
Denetim _denetim(const std::string& ad, std::optional<double> deger, std::optional<double> sinir,
                 const std::string& birim_, bool kucuk_esit = true, const std::string& aciklama = "");
Denetim _bilgi(const std::string& ad, std::optional<double> deger, const std::string& birim_ = "",
               const std::string& aciklama = "");

struct Mil {
    double tork_rms = 0, tork_tepe = 0, devir_tepe = 0;
};
struct MotorMili {
    double tork_rms = 0, tork_tepe = 0, devir_tepe = 0, devir_ortalama = 0, guc_tepe = 0;
    std::optional<double> J;
};
struct Kademe {
    double oran = 1, verim = 1, J = 0;
};
struct Atalet {
    std::optional<double> yuk_en_kucuk, yuk_en_buyuk, yansiyan_en_kucuk, yansiyan_en_buyuk, oran_en_kucuk,
        oran_en_buyuk;
    bool yuk_var = false;
};
struct Ayarlar {
    double emniyet = 1.5, tepe_katsayisi = 1.5, atalet_siniri = 10;
};
struct Dizi {
    std::vector<double> t, n_motor, tork_motor, tork_yuk;
};
struct Sonuc {
    Mil yuk;
    Mil reduktor_cikisi;
    Kademe kademe;
    MotorMili motor;
    Atalet atalet;
    Reduktor reduktor;
    Ayarlar ayarlar;
    Dizi dizi;
    std::vector<std::string> uyarilar;
    std::vector<Denetim> denetimler;
};

double rms(const std::vector<double>& x, const std::vector<double>& t, double t0);
// `motor` is the motor device record, or nullptr.
Sonuc hesapla(const Deger& tahrik, const Deger* motor);
std::vector<Denetim> denetimler(const Sonuc& sonuc, const Deger* motor);
std::string genel_durum(const Sonuc& sonuc);
std::string genel_durum(const std::vector<Denetim>& satirlar);

// ---- Motion summary file and motion copy ---------------------------------------------

std::vector<double> _dizi(const Deger* x, const std::string& ad, std::optional<size_t> n = std::nullopt,
                          bool bos_olabilir = false);
// The file's top-level object. `baytlar`, when given, receives the bytes read.
Deger hareket_oku(const QString& yol, QByteArray* baytlar = nullptr);
// The chosen motor record of `veri` (a reference into it).
const Deger& hareket_motoru(const Deger& veri, const std::optional<QString>& bmk = std::nullopt,
                            const Deger* no = nullptr);
// `baytlar`: the file's bytes as read by `hareket_oku`; the digest is of them.
// With a path but no bytes the file is read once here.
Deger hareket_kopyasi(const Deger& veri, const Deger& motor, const std::optional<QString>& yol = std::nullopt,
                      const QByteArray* baytlar = nullptr);
std::vector<std::string> hareket_uyarilari(const Deger& h);

// ---- Extra transmission stage ------------------------------------------------------

struct KademeAlani {
    std::string anahtar;
    std::string ad;
    std::string birim;
    std::optional<std::vector<Ad>> secenekler;  // stored key, shown text
};
std::vector<KademeAlani> kademe_alanlari(const std::string& tur);
std::vector<KademeAlani> _kademe_hesap_alanlari(const std::string& tur, const KademeAlani& P, const KademeAlani& c2);
tesmar_ortak::hesap::temel::Deger _kk_degeri(const Deger& v);
int _sira(const Deger& d);
std::vector<Denetim> _zincir_satirlari(const tesmar_ortak::hesap::temel::Sonuc& s,
                                       const tesmar_ortak::hesap::temel::Argumanlar& d, const Mil& ro);
struct KademeKapasitesi {
    std::vector<Denetim> satirlar;
    std::vector<std::string> uyarilar;
    tesmar_ortak::hesap::temel::Sonuc s;
};
KademeKapasitesi kademe_kapasitesi(const Sonuc& sonuc, const Deger& kk);
std::string kademe_ozeti(const Sonuc& sonuc, const Deger& kk);

// ---- Project ------------------------------------------------------------------------

bool motor_mu(const model::Proje& proje, const QString& bmk);
std::optional<Sonuc> proje_hesabi(const model::Proje& proje, const QString& bmk);
// Project check entries: (severity "uyarı"/"bilgi", text).
std::vector<std::pair<QString, QString>> denetim(const model::Proje& proje);

}  // namespace dv::tahrik
