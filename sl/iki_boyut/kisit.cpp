// Constraint records, references and constraint points, the stored record,
// dimension names and values, measuring, picking and markers.
#include "sl/iki_boyut/kisit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "sl/dxf/geometri.h"
#include "sl/ifade.h"
#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/cizici.h"
#include "sl/iki_boyut/coklu.h"
#include "sl/iki_boyut/girdi.h"
#include "tesmar_ortak/json.h"
#include "tesmar_ortak/sayi.h"

namespace sl::iki_boyut::kisit {

using girdi::mm;

// ---------------------------------------------------------------- tables
const std::vector<std::pair<std::string, std::vector<std::string>>>& IMZA() {
    static const std::vector<std::pair<std::string, std::vector<std::string>>> t = {
        {"simetrik", {"nnc", "ccc", "eec"}},
        {"yatay", {"c"}},
        {"dikey", {"c"}},
        {"yatay_hizali", {"nn"}},
        {"dikey_hizali", {"nn"}},
        {"paralel", {"cc"}},
        {"dik", {"cc"}},
        {"esit", {"cc", "ee"}},
        {"cakisik", {"nn"}},
        {"nokta_cizgide", {"nc"}},
        {"nokta_egride", {"ne"}},
        {"esmerkezli", {"ee"}},
        {"teget", {"ce", "ec", "ee"}},
        {"orta_nokta", {"nc"}},
        {"sabit", {"n"}},
        {"uzunluk", {"c"}},
        {"mesafe", {"nn"}},
        {"yatay_mesafe", {"nn"}},
        {"dikey_mesafe", {"nn"}},
        {"yaricap", {"e"}},
        {"cap", {"e"}},
        {"aci", {"cc"}},
        {"nokta_cizgi", {"nc"}},
    };
    return t;
}

const std::vector<std::string>* imza(const std::string& tur) {
    for (const auto& [k, v] : IMZA())
        if (k == tur) return &v;
    return nullptr;
}

const std::vector<std::pair<std::string, std::string>>& AD() {
    static const std::vector<std::pair<std::string, std::string>> t = [] {
        auto a = eskiz::KISIT_ADLARI();
        const std::map<std::string, std::string> yine = {{"yatay_hizali", "Yatay hizalı"},
                                                         {"dikey_hizali", "Dikey hizalı"},
                                                         {"nokta_cizgide", "Çizgi üstünde"},
                                                         {"nokta_egride", "Eğri üstünde"}};
        for (auto& [k, v] : a)
            if (auto it = yine.find(k); it != yine.end()) v = it->second;
        return a;
    }();
    return t;
}

const std::string* ad(const std::string& tur) {
    for (const auto& [k, v] : AD())
        if (k == tur) return &v;
    return nullptr;
}

const std::map<std::string, std::string>& ISARET() {
    static const std::map<std::string, std::string> t = {
        {"simetrik", "S\u0130"}, {"yatay", "Y"},           {"dikey", "D"},           {"yatay_hizali", "Y\u00B7"},
        {"dikey_hizali", "D\u00B7"}, {"paralel", "\u2225"}, {"dik", "\u22A5"},         {"esit", "="},
        {"cakisik", "\u2022"},   {"nokta_cizgide", "\u00DC"}, {"nokta_egride", "\u00DC"}, {"esmerkezli", "\u25CE"},
        {"teget", "T"},          {"orta_nokta", "O"},       {"sabit", "S"},
    };
    return t;
}

const std::set<std::string>& OLCULU() {
    static const std::set<std::string> t = eskiz::OLCULU();
    return t;
}
const std::set<std::string>& UZUNLUKLU() {
    static const std::set<std::string> t = {"uzunluk", "mesafe", "yatay_mesafe", "dikey_mesafe",
                                            "nokta_cizgi", "yaricap", "cap"};
    return t;
}
const std::set<std::string>& SIFIR_OLABILIR() {
    static const std::set<std::string> t = {"yatay_mesafe", "dikey_mesafe", "nokta_cizgi"};
    return t;
}
const std::map<std::string, std::string>& YONLU() {
    static const std::map<std::string, std::string> t = {
        {"yatay", "dikey"},           {"dikey", "yatay"},           {"yatay_hizali", "dikey_hizali"},
        {"dikey_hizali", "yatay_hizali"}, {"yatay_mesafe", "dikey_mesafe"}, {"dikey_mesafe", "yatay_mesafe"}};
    return t;
}
const std::vector<std::string>& DESTEKLENEN() {
    static const std::vector<std::string> t = {"LINE", "CIRCLE", "ARC", "LWPOLYLINE"};
    return t;
}

namespace {

Nokta xy(const dxf::Vek3& v) { return {v.x, v.y}; }

constexpr double DERECE = 180.0 / std::numbers::pi;

// bulge_to_arc: centre of the arc from p to q with bulge b (a zero chord gives p).
Nokta bombe_merkez(const Nokta& p, const Nokta& q, double b) {
    const double dx = q[0] - p[0], dy = q[1] - p[1];
    const double c = std::hypot(dx, dy);
    if (c == 0.0) return p;
    const double h = c / 2 * (1 - b * b) / (2 * b);
    return {(p[0] + q[0]) / 2 - dy / c * h, (p[1] + q[1]) / 2 + dx / c * h};
}

std::vector<dxf::LwNokta> kose_listesi(const dxf::Varlik& e) { return e.lw_noktalar(); }

bool tum_rakam(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// ---------------------------------------------------------------- references
bool _duz(const dxf::Varlik& e) { return cizici::_duz(e); }

bool destekli(const dxf::Varlik* e) {
    if (!e) return false;
    const auto& d = DESTEKLENEN();
    if (std::find(d.begin(), d.end(), e->tur()) == d.end()) return false;
    return _duz(*e);
}

std::string _desteksiz(const dxf::Varlik* e) {
    const auto& d = DESTEKLENEN();
    if (e && std::find(d.begin(), d.end(), e->tur()) != d.end())
        return "Bu öğenin düzlemi ters (başka programda aynalanmış) — kısıt konamaz; AYNALA ile yeniden aynalayıp ya "
               "da yeniden çizip deneyin";
    return "Kısıt yalnız çizgi, çember, yay ve çoklu çizgiye konur";
}

std::vector<KenarUcu> _kenarlar(const dxf::Varlik& e) {
    const auto v = kose_listesi(e);
    const int n = static_cast<int>(v.size());
    std::vector<KenarUcu> s;
    if (n < 2) return s;
    const int son = e.kapali() ? n : n - 1;
    for (int i = 0; i < son; ++i) s.push_back({i, (i + 1) % n, v[static_cast<size_t>(i)].bombe});
    return s;
}

NoktaHaritasi noktalar(const dxf::Varlik& e) {
    NoktaHaritasi m;
    const std::string& t = e.tur();
    if (t == "LINE") {
        m.emplace_back("bas", xy(e.nokta("start")));
        m.emplace_back("son", xy(e.nokta("end")));
    } else if (t == "CIRCLE") {
        m.emplace_back("merkez", xy(e.nokta("center")));
    } else if (t == "ARC") {
        const Nokta c = xy(e.nokta("center"));
        const double r = e.sayi("radius");
        const double a0 = e.sayi("start_angle") / DERECE, a1 = e.sayi("end_angle") / DERECE;
        m.emplace_back("merkez", c);
        m.emplace_back("bas", Nokta{c[0] + r * std::cos(a0), c[1] + r * std::sin(a0)});
        m.emplace_back("son", Nokta{c[0] + r * std::cos(a1), c[1] + r * std::sin(a1)});
    } else if (t == "LWPOLYLINE") {
        const auto v = kose_listesi(e);
        for (size_t i = 0; i < v.size(); ++i) m.emplace_back("k" + std::to_string(i), Nokta{v[i].x, v[i].y});
        for (const auto& k : _kenarlar(e))
            if (std::fabs(k.b) > 1e-12) {
                const auto& p = v[static_cast<size_t>(k.i)];
                const auto& q = v[static_cast<size_t>(k.j)];
                m.emplace_back("m" + std::to_string(k.i), bombe_merkez({p.x, p.y}, {q.x, q.y}, k.b));
            }
    }
    return m;
}

std::optional<Nokta> nokta_al(const dxf::Varlik& e, const std::string& alt) {
    for (const auto& [k, p] : noktalar(e))
        if (k == alt) return p;
    return std::nullopt;
}

std::optional<KenarUcu> _kenar(const dxf::Varlik& e, const std::string& alt) {
    if (e.tur() != "LWPOLYLINE" || alt.size() < 2 || alt[0] != 's' || !tum_rakam(alt.substr(1))) return std::nullopt;
    const auto k = _kenarlar(e);
    const std::string r = alt.substr(1);
    // Any run of digits: compare by value without overflowing.
    size_t i = 0;
    while (i + 1 < r.size() && r[i] == '0') ++i;
    if (r.size() - i > 9) return std::nullopt;
    const size_t n = static_cast<size_t>(std::stoul(r.substr(i)));
    if (n >= k.size()) return std::nullopt;
    return k[n];
}

std::optional<Ref> ref_oku(const Json& ref) {
    if (!ref.is_array() || ref.size() != 2 || !ref[0].is_string() || !ref[1].is_string()) return std::nullopt;
    return Ref{ref[0].get<std::string>(), ref[1].get<std::string>()};
}

std::vector<Ref> refler(const Json& k) {
    std::vector<Ref> s;
    if (!k.is_object() || !k.contains("ogeler") || !k["ogeler"].is_array()) return s;
    for (const auto& r : k["ogeler"])
        if (auto x = ref_oku(r)) s.push_back(*x);
    return s;
}

Json ref_json(const Ref& r) { return Json::array({r.first, r.second}); }

std::optional<char> tur_bul(const Belge& b, const Ref& r) {
    auto e = b.kulp(r.first);
    if (!destekli(e.get())) return std::nullopt;
    for (const auto& [k, p] : noktalar(*e))
        if (k == r.second) return 'n';
    if (r.second.empty()) {
        if (e->tur() == "LINE") return 'c';
        if (e->tur() == "CIRCLE" || e->tur() == "ARC") return 'e';
        return std::nullopt;
    }
    auto k = _kenar(*e, r.second);
    if (!k) return std::nullopt;
    return std::fabs(k->b) > 1e-12 ? 'e' : 'c';
}

std::optional<char> tur_bul(const Belge& b, const Json& ref) {
    auto r = ref_oku(ref);
    if (!r) return std::nullopt;
    return tur_bul(b, *r);
}

std::pair<Nokta, Nokta> _cizgi_uclari(const Belge& b, const Ref& r) {
    auto e = b.kulp(r.first);
    if (!e) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
    if (e->tur() == "LINE") return {xy(e->nokta("start")), xy(e->nokta("end"))};
    auto k = _kenar(*e, r.second);
    if (!k) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
    const auto v = kose_listesi(*e);
    const auto& p = v[static_cast<size_t>(k->i)];
    const auto& q = v[static_cast<size_t>(k->j)];
    return {Nokta{p.x, p.y}, Nokta{q.x, q.y}};
}

std::pair<Nokta, double> _egri_mr(const Belge& b, const Ref& r) {
    auto e = b.kulp(r.first);
    if (!e) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
    if (e->tur() == "CIRCLE" || e->tur() == "ARC") return {xy(e->nokta("center")), e->sayi("radius")};
    auto k = _kenar(*e, r.second);
    if (!k) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
    const auto v = kose_listesi(*e);
    const auto& p = v[static_cast<size_t>(k->i)];
    const auto& q = v[static_cast<size_t>(k->j)];
    const Nokta m = bombe_merkez({p.x, p.y}, {q.x, q.y}, k->b);
    return {m, std::hypot(p.x - m[0], p.y - m[1])};
}

std::set<std::string> kisitli_kulplar(const Json& kisitlar) {
    std::set<std::string> s;
    for (const auto& k : kisitlar)
        for (const auto& r : refler(k)) s.insert(r.first);
    return s;
}

// ---------------------------------------------------------------- storage
namespace {

const dxf::Varlik* kayit_sozlugu(const dxf::Belge& doc) {
    const auto& nesneler = doc.nesneler();
    if (nesneler.empty() || nesneler.front()->tur() != "DICTIONARY") return nullptr;
    auto k = nesneler.front()->sozluk_bul(UYGULAMA);
    if (!k) return nullptr;
    const dxf::Varlik* s = doc.kulp_ile(*k);
    if (!s || s->tur() != "DICTIONARY") return nullptr;
    return s;
}

// Pieces of PARCA code points, never splitting a UTF-8 sequence.
std::vector<std::string> parcala(const std::string& metin) {
    std::vector<std::string> s;
    size_t i = 0;
    while (i < metin.size()) {
        size_t j = i;
        int n = 0;
        while (j < metin.size() && n < PARCA) {
            const unsigned char c = static_cast<unsigned char>(metin[j]);
            j += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
            ++n;
        }
        j = std::min(j, metin.size());
        s.push_back(metin.substr(i, j - i));
        i = j;
    }
    return s;
}

// A record of a foreign or hand-edited file must have the shape this module
// writes before anything reads its fields.
bool bicim_dogru(const Json& k) {
    if (!k.is_object() || !k.contains("tur") || !k["tur"].is_string()) return false;
    if (!k.contains("ogeler") || !k["ogeler"].is_array()) return false;
    const std::string tur = k["tur"].get<std::string>();
    if (OLCULU().count(tur)) {
        if (!k.contains("ad") || !k["ad"].is_string() || k["ad"].get<std::string>().empty()) return false;
        if (!k.contains("ifade") || !k["ifade"].is_string()) return false;
    }
    if (k.contains("yon") && !(k["yon"].is_number_integer() && (k["yon"] == 1 || k["yon"] == -1))) return false;
    if (tur == "sabit") {
        if (!k.contains("konum") || !k["konum"].is_array() || k["konum"].size() != 2) return false;
        for (const auto& v : k["konum"])
            if (!v.is_number() || !std::isfinite(v.get<double>())) return false;
    }
    return true;
}

}  // namespace

std::pair<Json, std::string> oku(const dxf::Belge& doc) {
    const std::string uyari = "Kısıt kaydı okunamadı, kısıtlar yok sayıldı (";
    try {
        const dxf::Varlik* s = kayit_sozlugu(doc);
        if (!s) return {Json::array(), ""};
        auto k = s->sozluk_bul(KAYIT);
        if (!k) return {Json::array(), ""};
        const dxf::Varlik* x = doc.kulp_ile(*k);
        if (!x || x->tur() != "XRECORD") return {Json::array(), uyari + "kayıt türü yanlış)"};
        std::string metin;
        for (const auto& kd : x->xrecord_icerik())
            if (kd.kod == 1) {
                if (!std::holds_alternative<std::string>(kd.deger)) return {Json::array(), uyari + "etiket bozuk)"};
                metin += std::get<std::string>(kd.deger);
            }
        if (metin.empty()) return {Json::array(), ""};
        Json j;
        try {
            j = tesmar_ortak::json::oku(metin);  // bounded nesting
        } catch (const std::exception&) {
            return {Json::array(), uyari + "JSON sözdizimi)"};
        }
        if (!j.is_array()) return {Json::array(), uyari + "dizi değil)"};
        Json sonuc = Json::array();
        for (const auto& e : j)
            if (e.is_object() && e.contains("tur") && e.contains("ogeler")) sonuc.push_back(e);
        return {sonuc, ""};
    } catch (const std::exception&) {
        return {Json::array(), uyari + "kayıt bozuk)"};
    }
}

void yaz(dxf::Belge& doc, const Json& kisitlar) {
    if (doc.surum() <= std::string(dxf::R12)) return;
    dxf::Varlik& kok = doc.kok_sozluk();
    if (kisitlar.empty()) {
        auto k = kok.sozluk_bul(UYGULAMA);
        if (!k) return;
        dxf::Varlik* s = doc.kulp_ile(*k);
        if (s && s->tur() == "DICTIONARY" && s->sozluk_bul(KAYIT)) doc.sozluk_girdisini_sil(*s, KAYIT);
        return;
    }
    dxf::Varlik* s = nullptr;
    if (auto k = kok.sozluk_bul(UYGULAMA)) {
        s = doc.kulp_ile(*k);
        if (!s || s->tur() != "DICTIONARY")
            throw dxf::DxfDegerHatasi("'" + std::string(UYGULAMA) + "' girdisi bir sözlük değil.");
    } else {
        s = &doc.sozluk_ekle(kok, UYGULAMA);
    }
    const std::string metin = tesmar_ortak::json::yaz(kisitlar, tesmar_ortak::json::Bicim::Siki);
    std::vector<dxf::KodDeger> icerik;
    for (auto& p : parcala(metin)) icerik.push_back({1, std::move(p)});
    if (auto k = s->sozluk_bul(KAYIT)) {
        dxf::Varlik* x = doc.kulp_ile(*k);
        if (x && x->tur() == "XRECORD") {
            x->xrecord_icerik_ata(icerik);
            return;
        }
        // A foreign object under our name: our record takes its place.
        doc.sozluk_girdisini_sil(*s, KAYIT);
    }
    doc.xrecord_ekle(*s, KAYIT, icerik);
}

bool gecerli(const Belge& b, const Json& k) {
    if (!bicim_dogru(k)) return false;
    const auto* im = imza(k["tur"].get<std::string>());
    if (!im) return false;
    std::string s;
    for (const auto& r : k["ogeler"]) {
        auto t = tur_bul(b, r);
        s += t ? *t : '?';
    }
    return std::find(im->begin(), im->end(), s) != im->end();
}

std::pair<Json, int> ayikla(const Belge& b, const Json& kisitlar) {
    Json kalan = Json::array();
    for (const auto& k : kisitlar)
        if (gecerli(b, k)) kalan.push_back(k);
    const int n = static_cast<int>(kisitlar.size() - kalan.size());
    return {_ifadeleri_sabitle(kalan, kisitlar), n};
}

// ---------------------------------------------------------------- dimensions
namespace {

std::optional<std::string> kayit_adi(const Json& k) {
    if (k.is_object() && k.contains("ad") && k["ad"].is_string()) return k["ad"].get<std::string>();
    return std::nullopt;
}

std::string kayit_ifadesi(const Json& k) {
    if (k.contains("ifade")) return deger_metni(k["ifade"]);
    return "";
}

const std::map<std::string, std::string>& OLCU_SOZCUKLERI() {
    static const std::map<std::string, std::string> t = {
        {"uzunluk", "uzunluk"}, {"mesafe", "mesafe"}, {"yatay_mesafe", "yatay mesafe"},
        {"dikey_mesafe", "dikey mesafe"}, {"nokta_cizgi", "çizgiye uzaklık"}, {"yaricap", "yarıçap"},
        {"cap", "çap"}, {"aci", "açı"}};
    return t;
}

}  // namespace

std::string deger_metni(const Json& v) {
    std::string s;
    if (v.is_string()) s = v.get<std::string>();
    else if (v.is_number_float()) s = tesmar_ortak::sayi::repr(v.get<double>());
    else if (v.is_null()) s = "";
    else s = v.dump();
    const auto bosluk = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
    size_t a = 0, z = s.size();
    while (a < z && bosluk(static_cast<unsigned char>(s[a]))) ++a;
    while (z > a && bosluk(static_cast<unsigned char>(s[z - 1]))) --z;
    return s.substr(a, z - a);
}

std::string yeni_ad(const Json& kisitlar) {
    std::set<std::string> var;
    for (const auto& k : kisitlar)
        if (auto a = kayit_adi(k)) var.insert(*a);
    for (int n = 1;; ++n)
        if (!var.count("d" + std::to_string(n))) return "d" + std::to_string(n);
}

std::map<std::string, double> degerler(const Json& kisitlar) {
    std::vector<std::pair<std::string, std::string>> bekleyen;
    for (const auto& k : kisitlar) {
        auto a = kayit_adi(k);
        if (!a) continue;
        const std::string ifade = kayit_ifadesi(k);
        auto it = std::find_if(bekleyen.begin(), bekleyen.end(), [&](const auto& p) { return p.first == *a; });
        if (it != bekleyen.end()) it->second = ifade;
        else bekleyen.emplace_back(*a, ifade);
    }
    std::map<std::string, double> d;
    while (!bekleyen.empty()) {
        const auto tur = bekleyen;
        bool ilerledi = false;
        for (const auto& [ad_, ifade] : tur) {
            bool hazir = true;
            for (const auto& n : ifade::adlar(ifade))
                if (!d.count(n)) hazir = false;
            if (!hazir) continue;
            d[ad_] = ifade::hesapla<KisitHatasi>(ifade, d);
            bekleyen.erase(std::find_if(bekleyen.begin(), bekleyen.end(), [&](const auto& p) { return p.first == ad_; }));
            ilerledi = true;
        }
        if (!ilerledi) {
            auto ilk = std::min_element(bekleyen.begin(), bekleyen.end(),
                                        [](const auto& a, const auto& b) { return a.first < b.first; });
            std::vector<std::string> eksik;
            for (const auto& n : ifade::adlar(ilk->second))
                if (!d.count(n) &&
                    std::none_of(bekleyen.begin(), bekleyen.end(), [&](const auto& p) { return p.first == n; }))
                    eksik.push_back(n);
            std::sort(eksik.begin(), eksik.end());
            std::string m = ilk->first + " = " + ilk->second + " hesaplanamadı: ";
            if (eksik.empty()) {
                m += "denklemler birbirine bağlı (döngü)";
            } else {
                m += "bilinmeyen ad ";
                for (size_t i = 0; i < eksik.size(); ++i) m += (i ? ", " : "") + eksik[i];
            }
            throw KisitHatasi(m);
        }
    }
    for (const auto& k : kisitlar) {
        auto a = kayit_adi(k);
        if (!a) continue;
        const double v = d.at(*a);
        const std::string tur = k.contains("tur") && k["tur"].is_string() ? k["tur"].get<std::string>() : "";
        auto s = OLCU_SOZCUKLERI().find(tur);
        const std::string sozcuk = s != OLCU_SOZCUKLERI().end() ? s->second : tur;
        if (v < 0 || (v == 0 && !SIFIR_OLABILIR().count(tur)))
            throw KisitHatasi(*a + " = " + mm(v) + ": " + sozcuk + " sıfırdan büyük olmalı");
        if (tur == "aci" && v >= 360) throw KisitHatasi(*a + " = " + mm(v) + ": açı 360°'den küçük olmalı");
    }
    return d;
}

Json _ifadeleri_sabitle(const Json& kalan, const Json& onceki) {
    std::set<std::string> adlar_;
    for (const auto& k : kalan)
        if (auto a = kayit_adi(k)) adlar_.insert(*a);
    std::vector<size_t> bozuk;
    for (size_t i = 0; i < kalan.size(); ++i) {
        if (!kayit_adi(kalan[i])) continue;
        for (const auto& n : ifade::adlar(kayit_ifadesi(kalan[i])))
            if (!adlar_.count(n)) {
                bozuk.push_back(i);
                break;
            }
    }
    if (bozuk.empty()) return kalan;
    std::map<std::string, double> eski;
    try {
        eski = degerler(onceki);
    } catch (const KisitHatasi&) {
    }
    Json kopya = kalan;
    for (size_t i : bozuk) {
        auto it = eski.find(*kayit_adi(kopya[i]));
        kopya[i]["ifade"] = mm(it != eski.end() ? it->second : 0.0);
    }
    return kopya;
}

bool _sayi_mi(const std::string& metin) {
    std::string s = metin;
    std::replace(s.begin(), s.end(), ',', '.');
    for (char c : s)
        if (c == 'x' || c == 'X') return false;  // no base prefixes
    return tesmar_ortak::sayi::python_float(s).has_value();
}

// ---------------------------------------------------------------- measuring
std::pair<double, int> olc(const Belge& b, const std::string& tur, const Json& ogeler) {
    std::vector<Ref> r;
    for (const auto& x : ogeler) {
        auto y = ref_oku(x);
        if (!y) throw KisitHatasi("Kısıt öğesi okunamadı");
        r.push_back(*y);
    }
    auto gerek = [&](size_t n) {
        if (r.size() < n) throw KisitHatasi("Kısıt öğesi eksik");
    };
    auto nokta = [&](const Ref& x) {
        auto e = b.kulp(x.first);
        std::optional<Nokta> p = e ? nokta_al(*e, x.second) : std::nullopt;
        if (!p) throw KisitHatasi("Kısıtlı öğe yok ya da desteklenmiyor");
        return *p;
    };
    gerek(1);
    if (tur == "uzunluk") {
        auto [a, c] = _cizgi_uclari(b, r[0]);
        return {std::hypot(c[0] - a[0], c[1] - a[1]), 1};
    }
    if (tur == "yaricap" || tur == "cap") {
        const double rr = _egri_mr(b, r[0]).second;
        return {tur == "cap" ? 2 * rr : rr, 1};
    }
    if (tur == "aci") {
        gerek(2);
        auto [a0, a1] = _cizgi_uclari(b, r[0]);
        auto [b0, b1] = _cizgi_uclari(b, r[1]);
        const double ux = a1[0] - a0[0], uy = a1[1] - a0[1], vx = b1[0] - b0[0], vy = b1[1] - b0[1];
        const double a = std::atan2(ux * vy - uy * vx, ux * vx + uy * vy) * DERECE;
        return {std::fabs(a), a >= 0 ? 1 : -1};
    }
    const Nokta p = nokta(r[0]);
    gerek(2);
    if (tur == "nokta_cizgi") {
        auto [a, c] = _cizgi_uclari(b, r[1]);
        const double L = std::hypot(c[0] - a[0], c[1] - a[1]);
        if (L > 1e-12) return {std::fabs((c[0] - a[0]) * (a[1] - p[1]) - (a[0] - p[0]) * (c[1] - a[1])) / L, 1};
        return {std::hypot(a[0] - p[0], a[1] - p[1]), 1};
    }
    const Nokta q = nokta(r[1]);
    if (tur == "mesafe") return {std::hypot(q[0] - p[0], q[1] - p[1]), 1};
    const double d = tur == "yatay_mesafe" ? q[0] - p[0] : q[1] - p[1];
    return {std::fabs(d), d >= 0 ? 1 : -1};
}

// ---------------------------------------------------------------- picking
namespace {
dxf::VarlikPtr secilen(const Belge& b, const std::string& h) {
    auto e = b.kulp(h);
    if (!destekli(e.get())) throw KisitHatasi(_desteksiz(e.get()));
    return e;
}
}  // namespace

Json nokta_sec(const Belge& b, const std::string& h, const Nokta& p) {
    auto e = secilen(b, h);
    std::optional<std::string> en;
    double d = 0;
    for (const auto& [k, q] : noktalar(*e)) {
        const double u = std::hypot(q[0] - p[0], q[1] - p[1]);
        if (!en || u < d) {
            en = k;
            d = u;
        }
    }
    if (!en) throw KisitHatasi("Çoklu çizginin köşesi yok");
    return Json::array({h, *en});
}

Json egri_sec(const Belge& b, const std::string& h, const Nokta& p) {
    auto e = secilen(b, h);
    if (e->tur() != "LWPOLYLINE") return Json::array({h, ""});
    const auto v = kose_listesi(*e);
    std::optional<size_t> en;
    double d = 0;
    const auto kenarlar = _kenarlar(*e);
    for (size_t n = 0; n < kenarlar.size(); ++n) {
        const auto& k = kenarlar[n];
        const auto& a = v[static_cast<size_t>(k.i)];
        const auto& c = v[static_cast<size_t>(k.j)];
        if (std::hypot(c.x - a.x, c.y - a.y) < 1e-12) continue;
        const double u = coklu::Kenar{{a.x, a.y}, {c.x, c.y}, k.b}.en_yakin(p).second;
        if (!en || u < d) {
            en = n;
            d = u;
        }
    }
    if (!en) throw KisitHatasi("Çoklu çizginin kenarı yok");
    return Json::array({h, "s" + std::to_string(*en)});
}

// ---------------------------------------------------------------- markers
std::vector<Isaret> isaretler(const Belge& b) {
    std::map<std::string, double> d;
    try {
        d = degerler(b.kisitlar);
    } catch (const KisitHatasi&) {
    }
    auto nokta = [&](const Ref& r) { return *nokta_al(*b.kulp(r.first), r.second); };
    auto orta = [&](const Ref& r) -> Nokta {
        const auto t = tur_bul(b, r);
        if (t == 'n') return nokta(r);
        if (t == 'c') {
            auto [p, q] = _cizgi_uclari(b, r);
            return {(p[0] + q[0]) / 2, (p[1] + q[1]) / 2};
        }
        auto [m, rr] = _egri_mr(b, r);
        return {m[0] + 0.7071 * rr, m[1] + 0.7071 * rr};
    };
    std::vector<Isaret> s;
    for (size_t i = 0; i < b.kisitlar.size(); ++i) {
        const Json& k = b.kisitlar[i];
        if (!gecerli(b, k)) continue;
        const std::string tur = k["tur"].get<std::string>();
        const auto r = refler(k);
        if (!OLCULU().count(tur)) {
            for (const auto& x : r) s.push_back({static_cast<int>(i), tur, orta(x), ISARET().at(tur), false, {}});
            continue;
        }
        const std::string a = k["ad"].get<std::string>();
        const std::string ifade = kayit_ifadesi(k);
        const std::string on = tur == "yaricap" ? "R" : tur == "cap" ? "\u00D8" : "";
        const std::string birim = tur == "aci" ? "\u00B0" : "";
        auto it = d.find(a);
        const std::string sayi = on + (it != d.end() ? mm(it->second) : "?") + birim;
        Isaret m;
        m.sira = static_cast<int>(i);
        m.tur = tur;
        m.olcu = true;
        m.metin = _sayi_mi(ifade) ? a + "=" + sayi : a + "=" + ifade + " (" + sayi + ")";
        if (tur == "uzunluk") {
            m.cizgi = _cizgi_uclari(b, r[0]);
        } else if (tur == "mesafe" || tur == "yatay_mesafe" || tur == "dikey_mesafe") {
            const Nokta p = nokta(r[0]), q = nokta(r[1]);
            if (tur == "mesafe") m.cizgi = std::pair{p, q};
            else if (tur == "yatay_mesafe") m.cizgi = std::pair{p, Nokta{q[0], p[1]}};
            else m.cizgi = std::pair{p, Nokta{p[0], q[1]}};
        }
        if (m.cizgi) m.yer = {(m.cizgi->first[0] + m.cizgi->second[0]) / 2, (m.cizgi->first[1] + m.cizgi->second[1]) / 2};
        else m.yer = orta(r[0]);
        s.push_back(m);
    }
    return s;
}

}  // namespace sl::iki_boyut::kisit
