// Geometric and dimensional constraints on the entities of a 2D document:
// records and their tables, entity references and constraint points, the
// stored record (XRECORD "KISITLAR" under the root-dictionary entry
// "TESMAR_SELVIN"), dimension names and values, measuring, adding, removing
// and changing, markers and picking for an editor, and the solving side:
// clusters, the cluster sketch, write-back with least motion, the update at
// the end of every document operation, carrying to copies and inference.
//
// The operations take the document first and keep no state between calls;
// the list lives in Belge::kisitlar and is replaced only through _veri_yaz.
//
//   b.kisit_ekle("yatay", J::array({J::array({h, ""})}));      // one undo step
//   b.kisit_ekle("uzunluk", J::array({J::array({h, ""})}), "50");
//   b.donustur({h}, Matris44::oteleme(5, 0));                 // stays solved
#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "sl/dxf/belge.h"
#include "sl/eskiz.h"
#include "tesmar_ortak/hata.h"

namespace sl::iki_boyut::belge {
class Belge;
struct Islem;
}  // namespace sl::iki_boyut::belge

namespace sl::iki_boyut::kisit {

TESMAR_HATA_SINIFI(KisitHatasi);

using Json = nlohmann::ordered_json;
using belge::Belge;
using belge::Islem;

// ---------------------------------------------------------------- tables
inline constexpr const char* UYGULAMA = "TESMAR_SELVIN";
inline constexpr const char* KAYIT = "KISITLAR";
inline constexpr int PARCA = 250;
inline constexpr std::size_t OBEK_HALKA = 40;

// Kind -> signatures, in table order (23 kinds).
const std::vector<std::pair<std::string, std::vector<std::string>>>& IMZA();
const std::vector<std::string>* imza(const std::string& tur);
// Kind -> display name (28 entries, the sketch table's order).
const std::vector<std::pair<std::string, std::string>>& AD();
const std::string* ad(const std::string& tur);
// Marker glyphs of the 15 geometric kinds.
const std::map<std::string, std::string>& ISARET();
const std::set<std::string>& OLCULU();
const std::set<std::string>& UZUNLUKLU();
const std::set<std::string>& SIFIR_OLABILIR();
const std::map<std::string, std::string>& YONLU();
const std::vector<std::string>& DESTEKLENEN();

// ---------------------------------------------------------------- references
using Nokta = std::array<double, 2>;
using Ref = std::pair<std::string, std::string>;  // (handle, sub-reference)
using NoktaHaritasi = std::vector<std::pair<std::string, Nokta>>;  // in the entity's order
struct KenarUcu {
    int i = 0, j = 0;
    double b = 0.0;
};

bool _duz(const dxf::Varlik& e);
bool destekli(const dxf::Varlik* e);
std::string _desteksiz(const dxf::Varlik* e);
NoktaHaritasi noktalar(const dxf::Varlik& e);
std::optional<Nokta> nokta_al(const dxf::Varlik& e, const std::string& alt);
std::vector<KenarUcu> _kenarlar(const dxf::Varlik& e);
std::optional<KenarUcu> _kenar(const dxf::Varlik& e, const std::string& alt);
// "n", "c", "e" or nothing.
std::optional<char> tur_bul(const Belge& b, const Ref& r);
std::optional<char> tur_bul(const Belge& b, const Json& ref);
std::pair<Nokta, Nokta> _cizgi_uclari(const Belge& b, const Ref& r);
std::pair<Nokta, double> _egri_mr(const Belge& b, const Ref& r);
std::set<std::string> kisitli_kulplar(const Json& kisitlar);
// A stored reference as a pair; nothing for anything but two texts.
std::optional<Ref> ref_oku(const Json& ref);
// The references of a record (malformed ones left out).
std::vector<Ref> refler(const Json& k);
Json ref_json(const Ref& r);

// ---------------------------------------------------------------- storage
// (constraint list, warning); never fails.
std::pair<Json, std::string> oku(const dxf::Belge& doc);
// Writes the list (nothing for R12 and older; an empty list unlinks the record).
void yaz(dxf::Belge& doc, const Json& kisitlar);
bool gecerli(const Belge& b, const Json& k);
// (kept list, number removed).
std::pair<Json, int> ayikla(const Belge& b, const Json& kisitlar);

// ---------------------------------------------------------------- dimensions
std::string yeni_ad(const Json& kisitlar);
std::map<std::string, double> degerler(const Json& kisitlar);
Json _ifadeleri_sabitle(const Json& kalan, const Json& onceki);
bool _sayi_mi(const std::string& metin);
// Text form of a given value or expression ("50" for the number 50).
std::string deger_metni(const Json& v);
// (value, direction +1/-1).
std::pair<double, int> olc(const Belge& b, const std::string& tur, const Json& ogeler);

// ---------------------------------------------------------------- editor interface
Json nokta_sec(const Belge& b, const std::string& h, const Nokta& p);
Json egri_sec(const Belge& b, const std::string& h, const Nokta& p);
struct Isaret {
    int sira = 0;
    std::string tur;
    Nokta yer{};
    std::string metin;
    bool olcu = false;
    std::optional<std::pair<Nokta, Nokta>> cizgi;
};
std::vector<Isaret> isaretler(const Belge& b);

// ---------------------------------------------------------------- clusters and sketch
struct Obek {
    std::set<std::string> kulplar;
    std::vector<int> siralar;
};
std::vector<Obek> obekler(const Json& kisitlar);
std::map<std::string, std::set<std::string>> _komsular(const Json& kisitlar);
std::string _pid(const std::string& h, const std::string& alt);
Ref _merkez_ref(const Belge& b, const Ref& r);
struct Uc {
    Ref ref;
    Nokta p;
    Nokta yon;
};
std::vector<Uc> _uclar(const Belge& b, const Ref& r);
using CakisikCiftler = std::set<std::pair<Ref, Ref>>;  // each pair stored in both orders
std::optional<std::pair<Ref, double>> _ortak_uc(const Belge& b, const Ref& r1, const Ref& r2,
                                                const CakisikCiftler& cakisik);
std::vector<eskiz::Kisit> _simetrik(const Belge& b, const Json& k, const std::vector<std::string>& ids);
eskiz::Eskiz _eskiz(const Belge& b, const Json& kisitlar, const std::set<std::string>& kulplar);
void _geometri_yaz(Belge& b, eskiz::Eskiz& es, const std::set<std::string>& kulplar);

// Held points: (handle, sub-reference) -> (x, y), in insertion order.
using Surukle = std::vector<std::pair<Ref, Nokta>>;
void surukle_ata(Surukle& s, const Ref& r, const Nokta& p);

Json _coz_ve_yaz(Belge& b, const std::optional<std::set<std::string>>& kulplar = std::nullopt,
                 const Surukle& surukle = {}, bool hizli = false);
std::pair<Json, bool> _kademeli_coz(Belge& b, const std::set<std::string>& kulplar,
                                    const std::set<std::string>& hareketli, const Surukle& capa);
std::pair<std::set<std::string>, Surukle> _hareket(const Belge& b, const Json& k);

// ---------------------------------------------------------------- operations
void _veri_yaz(Belge& b, Islem& i, const Json& yeni);
std::pair<Json, Json> ekle(Belge& b, const std::string& tur, const Json& ogeler,
                           const std::optional<std::string>& ifade = std::nullopt);
int sil(Belge& b, const std::optional<std::vector<std::string>>& kulplar = std::nullopt,
        const std::optional<std::vector<int>>& siralar = std::nullopt);
Json ifadeleri_degistir(Belge& b, const Json& yeni);
Json durum(const Belge& b, const std::optional<std::vector<std::string>>& kulplar = std::nullopt);
// End-of-operation update.
void guncelle(Belge& b, Islem& i);
// Constraints onto copies: (placed, not placed).
std::pair<int, int> kopyala(Belge& b, Islem& i, const std::map<std::string, std::string>& harita,
                            const dxf::Matris44& matris);
// Inferred constraints by kind, in order of first occurrence.
std::vector<std::pair<std::string, int>> otomatik(Belge& b, const std::vector<std::string>& kulplar,
                                                  double aci_tol = 1.0);

}  // namespace sl::iki_boyut::kisit
