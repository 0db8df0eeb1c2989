// The sketch's key-value form (stored by its owner, e.g. as JSON).
#include "sl/eskiz.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace sl::eskiz {

using Json = nlohmann::ordered_json;

namespace {

[[noreturn]] void bicim_hatasi(const std::string& ne) {
    throw std::invalid_argument("eskiz biçimi bozuk: " + ne);
}

const Json& gerekli(const Json& d, const std::string& anahtar) {
    auto it = d.find(anahtar);
    if (it == d.end()) throw AnahtarHatasi(anahtar);
    return *it;
}

const Json* secimli(const Json& d, const std::string& anahtar) {
    auto it = d.find(anahtar);
    return it == d.end() ? nullptr : &*it;
}

const Json& harita(const Json& j, const std::string& ne) {
    if (!j.is_object()) bicim_hatasi(ne + " bir eşlem değil");
    return j;
}

double sayi_al(const Json& j, const std::string& ne) {
    if (!j.is_number()) bicim_hatasi(ne + " sayı değil");
    return j.get<double>();
}

std::string metin_al(const Json& j, const std::string& ne) {
    if (!j.is_string()) bicim_hatasi(ne + " metin değil");
    return j.get<std::string>();
}

std::vector<std::string> metinler(const Json& j, const std::string& ne) {
    if (!j.is_array()) bicim_hatasi(ne + " liste değil");
    std::vector<std::string> s;
    for (const auto& e : j) s.push_back(metin_al(e, ne));
    return s;
}

// An integer read as 64 bits, then checked against the field's range: a
// value outside it is refused, never wrapped into it.
long long tam64_al(const Json& j, const std::string& ne, long long en_az, long long en_cok) {
    long long n = 0;
    if (j.is_number_unsigned()) {
        const auto u = j.get<unsigned long long>();
        if (u > static_cast<unsigned long long>(en_cok)) bicim_hatasi(ne + " aralık dışında (" + j.dump() + ")");
        n = static_cast<long long>(u);
    } else if (j.is_number_integer()) {
        n = j.get<long long>();
    } else if (j.is_number_float()) {
        const double d = j.get<double>();
        // 2^63 itself is not representable: the bound is exclusive.
        if (!(d >= -9223372036854775808.0 && d < 9223372036854775808.0) || d != std::trunc(d))
            bicim_hatasi(ne + (d == std::trunc(d) ? " aralık dışında (" + j.dump() + ")" : " tam sayı değil"));
        n = static_cast<long long>(d);
    } else {
        bicim_hatasi(ne + " tam sayı değil");
    }
    if (n < en_az || n > en_cok) bicim_hatasi(ne + " aralık dışında (" + j.dump() + ")");
    return n;
}

int tam_al(const Json& j, const std::string& ne) {
    return static_cast<int>(tam64_al(j, ne, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Json kisit_json(const Kisit& k) {
    Json j = Json::object();
    j["tur"] = k.tur;
    j["ogeler"] = k.ogeler;
    if (k.param) {
        if (const double* d = std::get_if<double>(&*k.param))
            j["param"] = *d;
        else
            j["param"] = std::get<std::string>(*k.param);
    }
    if (k.yon) j["yon"] = *k.yon;
    if (k.konum) j["konum"] = *k.konum;
    return j;
}

Kisit kisit_oku(const Json& j) {
    harita(j, "kısıt");
    Kisit k;
    k.tur = metin_al(gerekli(j, "tur"), "tur");
    k.ogeler = metinler(gerekli(j, "ogeler"), "ogeler");
    if (const Json* p = secimli(j, "param")) {
        if (p->is_number())
            k.param = p->get<double>();
        else if (p->is_string())
            k.param = p->get<std::string>();
        else if (!p->is_null())
            bicim_hatasi("param sayı ya da ad değil");
    }
    if (const Json* y = secimli(j, "yon"); y && !y->is_null()) k.yon = tam_al(*y, "yon");
    if (const Json* k2 = secimli(j, "konum"); k2 && !k2->is_null()) {
        if (!k2->is_array()) bicim_hatasi("konum liste değil");
        std::vector<double> v;
        for (const auto& e : *k2) v.push_back(sayi_al(e, "konum"));
        k.konum = std::move(v);
    }
    return k;
}

Json donusum_json(const Donusum& d) {
    Json j = Json::object();
    j["sira"] = d.sira;
    j["tur"] = d.tur;
    Json n = Json::object();
    for (const auto& [rol, p] : d.noktalar) n[rol] = p;
    j["noktalar"] = n;
    j["ogeler"] = d.ogeler;
    if (d.imza) j["imza"] = *d.imza;
    for (const auto& [k, v] : d.ek.items()) j[k] = v;
    return j;
}

Donusum donusum_oku(const Json& j) {
    harita(j, "dönüşüm kaydı");
    Donusum d;
    const Json& n = harita(gerekli(j, "noktalar"), "noktalar");
    d.ogeler = metinler(gerekli(j, "ogeler"), "ogeler");
    for (const auto& [rol, p] : n.items()) d.noktalar.ata(rol, metin_al(p, "nokta adı"));
    d.sira = tam_al(gerekli(j, "sira"), "sira");
    d.tur = metin_al(gerekli(j, "tur"), "tur");
    if (const Json* i = secimli(j, "imza"); i && !i->is_null()) d.imza = metinler(*i, "imza");
    for (const auto& [k, v] : j.items())
        if (k != "sira" && k != "tur" && k != "noktalar" && k != "ogeler" && k != "imza") d.ek[k] = v;
    return d;
}

}  // namespace

Json Eskiz::sozluk() const {
    Json d = Json::object();
    d["tur"] = tur;
    d["ad"] = ad;
    if (const std::string* s = std::get_if<std::string>(&duzlem))
        d["duzlem"] = *s;
    else
        d["duzlem"] = std::get<Json>(duzlem);
    d["kaydirma"] = kaydirma;
    Json n = Json::object();
    for (const auto& [k, p] : noktalar) n[k] = Json::array({p[0], p[1]});
    d["noktalar"] = n;
    Json c = Json::object();
    for (const auto& [k, v] : cizgiler) c[k] = Json::array({v[0], v[1]});
    d["cizgiler"] = c;
    Json m = Json::object();
    for (const auto& [k, v] : cemberler) m[k] = Json{{"merkez", v.merkez}, {"r", v.r}};
    d["cemberler"] = m;
    Json y = Json::object();
    for (const auto& [k, v] : yaylar) y[k] = Json{{"merkez", v.merkez}, {"bas", v.bas}, {"son", v.son}};
    d["yaylar"] = y;
    // std::set orders by bytes, i.e. by code point for UTF-8.
    d["yardimci"] = std::vector<std::string>(yardimci.begin(), yardimci.end());
    Json ks = Json::array();
    for (const auto& k : kisitlar) ks.push_back(kisit_json(k));
    d["kisitlar"] = ks;
    d["bastirildi"] = bastirildi;
    d["sayac"] = sayac;
    if (!donusumler.empty()) {
        Json ds = Json::array();
        for (const auto& r : donusumler) ds.push_back(donusum_json(r));
        d["donusumler"] = ds;
    }
    if (!elipsler.empty()) {
        Json e = Json::object();
        for (const auto& [k, v] : elipsler) e[k] = Json{{"merkez", v.merkez}, {"odak", v.odak}, {"b", v.b}};
        d["elipsler"] = e;
    }
    if (!splinelar.empty()) {
        Json s = Json::object();
        for (const auto& [k, v] : splinelar) s[k] = Json{{"kutuplar", v.kutuplar}, {"derece", v.derece}};
        d["splinelar"] = s;
    }
    return d;
}

Eskiz Eskiz::sozlukten(const Json& d) {
    harita(d, "eskiz");
    const Json& jad = gerekli(d, "ad");
    const Json& jduz = gerekli(d, "duzlem");
    const Json& jkay = gerekli(d, "kaydirma");
    Duzlem duz = jduz.is_string() ? Duzlem(jduz.get<std::string>()) : Duzlem(jduz);
    Eskiz e(metin_al(jad, "ad"), duz, sayi_al(jkay, "kaydirma"));

    e.noktalar.clear();
    for (const auto& [k, v] : harita(gerekli(d, "noktalar"), "noktalar").items()) {
        if (!v.is_array() || v.size() != 2) bicim_hatasi("nokta " + k + " bir çift değil");
        e.noktalar.ata(k, Nokta{sayi_al(v[0], "nokta"), sayi_al(v[1], "nokta")});
    }
    for (const auto& [k, v] : harita(gerekli(d, "cizgiler"), "cizgiler").items()) {
        if (!v.is_array() || v.size() != 2) bicim_hatasi("çizgi " + k + " bir çift değil");
        e.cizgiler.ata(k, Cizgi{metin_al(v[0], "çizgi ucu"), metin_al(v[1], "çizgi ucu")});
    }
    for (const auto& [k, v] : harita(gerekli(d, "cemberler"), "cemberler").items()) {
        harita(v, "çember");
        e.cemberler.ata(k, Cember{metin_al(gerekli(v, "merkez"), "merkez"), sayi_al(gerekli(v, "r"), "r")});
    }
    const Json& kisitlar_j = gerekli(d, "kisitlar");
    if (const Json* y = secimli(d, "yaylar"))
        for (const auto& [k, v] : harita(*y, "yaylar").items()) {
            harita(v, "yay");
            e.yaylar.ata(k, Yay{metin_al(gerekli(v, "merkez"), "merkez"), metin_al(gerekli(v, "bas"), "bas"),
                                metin_al(gerekli(v, "son"), "son")});
        }
    if (const Json* y = secimli(d, "yardimci"))
        for (const auto& s : metinler(*y, "yardimci")) e.yardimci.insert(s);
    if (!kisitlar_j.is_array()) bicim_hatasi("kisitlar liste değil");
    for (const auto& k : kisitlar_j) e.kisitlar.push_back(kisit_oku(k));
    if (const Json* b = secimli(d, "bastirildi")) {
        if (!b->is_boolean()) bicim_hatasi("bastirildi doğru/yanlış değil");
        e.bastirildi = b->get<bool>();
    }
    if (const Json* s = secimli(d, "sayac"))
        e.sayac = tam64_al(*s, "sayac", std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max());
    if (const Json* el = secimli(d, "elipsler"))
        for (const auto& [k, v] : harita(*el, "elipsler").items()) {
            harita(v, "elips");
            e.elipsler.ata(k, Elips{metin_al(gerekli(v, "merkez"), "merkez"),
                                    metin_al(gerekli(v, "odak"), "odak"), sayi_al(gerekli(v, "b"), "b")});
        }
    if (const Json* sp = secimli(d, "splinelar"))
        for (const auto& [k, v] : harita(*sp, "splinelar").items()) {
            harita(v, "spline");
            Spline s;
            s.kutuplar = metinler(gerekli(v, "kutuplar"), "kutuplar");
            s.derece = tam_al(gerekli(v, "derece"), "derece");
            e.splinelar.ata(k, std::move(s));
        }
    if (const Json* ds = secimli(d, "donusumler")) {
        if (!ds->is_array()) bicim_hatasi("donusumler liste değil");
        for (const auto& r : *ds) e.donusumler.push_back(donusum_oku(r));
    }
    const auto& bilinen = ESKIZ_ALANLARI();
    for (const auto& [k, _] : d.items())
        if (std::find(bilinen.begin(), bilinen.end(), k) == bilinen.end()) e.bilinmeyen_alan.push_back(k);
    std::sort(e.bilinmeyen_alan.begin(), e.bilinmeyen_alan.end());
    return e;
}

}  // namespace sl::eskiz
