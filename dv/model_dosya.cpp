// The project file: writing the 20-key record and reading it back with the
// defaults and conversions of each record kind.

#include "dv/model.h"
#include "dv/urun.h"

#include "tesmar_ortak/dosya.h"
#include "tesmar_ortak/json.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <filesystem>
#include <new>
#include <string_view>
#include <unordered_map>

namespace dv::model {

namespace {

namespace json = tesmar_ortak::json;


std::filesystem::path yerel_yol(const QString& yol) {
#ifdef _WIN32
    return std::filesystem::path(yol.toStdWString());
#else
    return std::filesystem::path(yol.toStdString());
#endif
}

[[noreturn]] void bozuk(const std::string& mesaj) { throw KayitHatasi(mesaj); }

std::string tirnak(std::string_view ad) { return "“" + std::string(ad) + "”"; }

// Where a member stands, for the message of a damaged file; built only when
// the message is needed.
struct Yer {
    const char* tablo = nullptr;           // none: the top level
    std::size_t sira = 0;                  // record number in an array table
    const std::string* anahtar = nullptr;  // or the key in a text-keyed table
    std::string metin() const {
        if (!tablo) return {};
        if (anahtar) return tirnak(tablo) + " " + *anahtar + ": ";
        return tirnak(tablo) + " " + std::to_string(sira + 1) + ". kayıt: ";
    }
};

// What is wrong: a member by name (quoted) or a kind of record (plain).
struct Ne {
    std::string_view ad;
    bool uye = true;
    std::string metin() const { return uye ? tirnak(ad) : std::string(ad); }
};
Ne kayit_turu(std::string_view ad) { return Ne{ad, false}; }

// Member `anahtar` of `kayit`, or nullptr when absent.
const Deger* uye(const Deger& kayit, const char* anahtar) {
    auto it = kayit.find(anahtar);
    return it == kayit.end() ? nullptr : &*it;
}

const Deger& gerekli(const Deger& kayit, const char* anahtar, const Yer& yer = {}) {
    const Deger* d = uye(kayit, anahtar);
    if (!d) bozuk(yer.metin() + tirnak(anahtar) + " eksik");
    return *d;
}

void nesne_olmali(const Deger& d, const Yer& yer, Ne ne) {
    if (!d.is_object()) bozuk(yer.metin() + ne.metin() + " bir eşleme olmalı");
}

void dizi_olmali(const Deger& d, const Yer& yer, Ne ne) {
    if (!d.is_array()) bozuk(yer.metin() + ne.metin() + " bir dizi olmalı");
}

const Deger& gerekli_dizi(const Deger& kayit, const char* anahtar, const Yer& yer = {}) {
    const Deger& d = gerekli(kayit, anahtar, yer);
    dizi_olmali(d, yer, Ne{anahtar});
    return d;
}

const Deger& gerekli_nesne(const Deger& kayit, const char* anahtar, const Yer& yer = {}) {
    const Deger& d = gerekli(kayit, anahtar, yer);
    nesne_olmali(d, yer, Ne{anahtar});
    return d;
}

// Optional member: absent or null counts as missing.
const Deger* secimli(const Deger& kayit, const char* anahtar) {
    const Deger* d = uye(kayit, anahtar);
    return d && !d->is_null() ? d : nullptr;
}

// JSON kinds a member may have.
enum class Tur { Tamsayi, Sayi, SayiYaDaBos, Metin, Mantik, Nesne, NesneYaDaBos };

struct UyeTuru {
    const char* ad;
    Tur tur;
    bool gerekli = false;
};

bool tam_sayi_mi(const Deger& d) {
    return d.is_number_integer() &&
           (!d.is_number_unsigned() || d.get<std::uint64_t>() <= std::uint64_t(INT64_MAX));
}

// Members of `kayit` by name and kind: a required one missing or any one of
// the wrong kind makes the file unreadable.
void uyeleri_denetle(const Deger& kayit, const Yer& yer, std::initializer_list<UyeTuru> uyeler) {
    for (const UyeTuru& u : uyeler) {
        const Deger* d = uye(kayit, u.ad);
        if (!d) {
            if (u.gerekli) bozuk(yer.metin() + tirnak(u.ad) + " eksik");
            continue;
        }
        const char* olmali = nullptr;
        switch (u.tur) {
        case Tur::Tamsayi: if (!tam_sayi_mi(*d)) olmali = " bir tamsayı olmalı"; break;
        case Tur::Sayi: if (!d->is_number()) olmali = " bir sayı olmalı"; break;
        case Tur::SayiYaDaBos: if (!d->is_number() && !d->is_null()) olmali = " bir sayı ya da boş olmalı"; break;
        case Tur::Metin: if (!d->is_string()) olmali = " bir metin olmalı"; break;
        case Tur::Mantik: if (!d->is_boolean()) olmali = " doğru ya da yanlış (true/false) olmalı"; break;
        case Tur::Nesne: if (!d->is_object()) olmali = " bir eşleme olmalı"; break;
        case Tur::NesneYaDaBos: if (!d->is_object() && !d->is_null()) olmali = " bir eşleme olmalı"; break;
        }
        if (olmali) bozuk(yer.metin() + tirnak(u.ad) + olmali);
    }
}

// Every value of member `ad` (an object) must be a text.
void metin_eslemesi(const Deger& kayit, const char* ad, const Yer& yer) {
    const Deger* d = uye(kayit, ad);
    if (!d || !d->is_object()) return;
    for (auto it = d->begin(); it != d->end(); ++it)
        if (!it.value().is_string())
            bozuk(yer.metin() + tirnak(ad) + " içindeki " + tirnak(it.key()) + " bir metin olmalı");
}

// Member `ad` must be one of `bilinen` when present.
template <class Tablo, class Anahtar>
void bilinen_olmali(const Deger& kayit, const char* ad, const Yer& yer, const Tablo& bilinen, Anahtar anahtar) {
    const Deger* d = uye(kayit, ad);
    if (!d || !d->is_string()) return;
    const std::string& v = d->get_ref<const std::string&>();
    for (const auto& b : bilinen)
        if (anahtar(b) == v) return;
    bozuk(yer.metin() + "bilinmeyen " + tirnak(ad) + ": " + tirnak(v));
}

std::int64_t kimlik_oku(const Deger& kayit, const Yer& yer) {
    const Deger& k = gerekli(kayit, "kimlik", yer);
    if (!tam_sayi_mi(k)) bozuk(yer.metin() + tirnak("kimlik") + " bir tamsayı olmalı");
    const std::int64_t kimlik = k.get<std::int64_t>();
    // Ids are handed out from 1; the highest must leave room for the next.
    if (kimlik < 1 || kimlik == INT64_MAX)
        bozuk(yer.metin() + tirnak("kimlik") + " 1 ya da daha büyük olmalı (" + std::to_string(kimlik) + ")");
    return kimlik;
}

// A wire end: ["S", symbol id, terminal key] or ["N", point id]. What it names
// is not looked up here: the project check reports an end naming nothing.
void ref_denetle(const Deger& ref, const Yer& yer, const char* ad) {
    const bool s = ref.is_array() && ref.size() == 3 && ref[0] == "S" && tam_sayi_mi(ref[1]) && ref[2].is_string();
    const bool n = ref.is_array() && ref.size() == 2 && ref[0] == "N" && tam_sayi_mi(ref[1]);
    if (!s && !n)
        bozuk(yer.metin() + tirnak(ad) + " bir uç olmalı ([\"S\", sembol, uç] ya da [\"N\", nokta])");
}

// Defaults first, every stored member set over them (unknown members stay).
Deger ustune(Deger varsayilan, Deger& kayit) {
    auto& hedef = varsayilan.get_ref<Deger::object_t&>();
    auto& kaynak = kayit.get_ref<Deger::object_t&>();
    hedef.reserve(hedef.size() + kaynak.size());
    for (auto& [k, v] : kaynak) {
        auto it = std::find_if(hedef.begin(), hedef.end(), [&](const auto& c) { return c.first == k; });
        if (it != hedef.end()) it->second = std::move(v);
        else hedef.emplace_back(k, std::move(v));
    }
    return varsayilan;
}

// `degerler` of a cable or a material entry: a copy when present and not
// empty, otherwise an empty map (null included).
Deger degerler_kopyasi(const Deger& kayit, const Yer& yer) {
    const Deger* d = uye(kayit, "degerler");
    if (!d || !dogru_mu(*d)) return Deger::object();
    nesne_olmali(*d, yer, Ne{"degerler"});
    return *d;
}

QString metin_oku(const Deger& d, const char* anahtar, const char* varsayilan) {
    const Deger* v = secimli(d, anahtar);
    if (!v) return QString::fromUtf8(varsayilan);
    if (!v->is_string()) bozuk(tirnak(anahtar) + " bir metin olmalı");
    return QString::fromStdString(v->get<std::string>());
}

Deger sayfalari_oku(Deger& d) {
    Deger& dizi = const_cast<Deger&>(gerekli_dizi(d, "sayfalar"));
    for (std::size_t i = 0; i < dizi.size(); ++i) {
        const Yer yer{"sayfalar", i};
        const Deger& sayfa = dizi[i];
        nesne_olmali(sayfa, yer, kayit_turu("sayfa"));
        uyeleri_denetle(sayfa, yer, {{"no", Tur::Tamsayi, true}, {"ad", Tur::Metin}, {"tur", Tur::Metin, true},
                                     {"plaka", Tur::Nesne}});
        // Pages are known by their number, 1 to the page count in list order.
        if (sayfa["no"].get<std::int64_t>() != std::int64_t(i + 1))
            bozuk(yer.metin() + tirnak("no") + " " + std::to_string(i + 1) + " olmalı (" +
                  std::to_string(sayfa["no"].get<std::int64_t>()) + ")");
        bilinen_olmali(sayfa, "tur", yer, SAYFA_TURLERI, [](const AnahtarEtiket& t) { return t.anahtar; });
        if (yerlesim_sayfasi_mi(sayfa["tur"].get_ref<const std::string&>())) {
            const Deger& plaka = gerekli(sayfa, "plaka", yer);
            const Yer plaka_yeri{"sayfalar", i};
            uyeleri_denetle(plaka, plaka_yeri, {{"en", Tur::Sayi, true}, {"boy", Tur::Sayi, true}});
        }
    }
    return std::move(dizi);
}

Deger cihazlari_oku(Deger& d) {
    Deger& tablo = const_cast<Deger&>(gerekli_nesne(d, "cihazlar"));
    for (auto& [bmk, kayit] : tablo.get_ref<Deger::object_t&>()) {
        const Yer yer{"cihazlar", 0, &bmk};
        nesne_olmali(kayit, yer, kayit_turu("cihaz kaydı"));
        uyeleri_denetle(kayit, yer, {{"malzeme", Tur::Metin}, {"aciklama", Tur::Metin}, {"uretici", Tur::Metin},
                                     {"siparis_no", Tur::Metin}, {"tur", Tur::Metin}, {"tutamak", Tur::Mantik},
                                     {"guvenlik", Tur::Mantik}, {"hava", Tur::NesneYaDaBos},
                                     {"hidrolik", Tur::NesneYaDaBos}, {"tahrik", Tur::NesneYaDaBos},
                                     {"kademe_kapasite", Tur::NesneYaDaBos}});
        const Deger* dg = uye(kayit, "degerler");
        const bool bos = !dg || dg->is_null();
        if (!bos) nesne_olmali(*dg, yer, Ne{"degerler"});
        kayit = ustune(cihaz_varsayilani(), kayit);
        if (bos) kayit["degerler"] = Deger::object();
    }
    return std::move(tablo);
}

// An id table stored as an array of records; `donustur` turns one record into
// the model's record.
// Symbols, points, wires and layout items share one id space: `kullanilan`
// holds the ids read so far with the table that holds each.
using KullanilanKimlikler = std::unordered_map<std::int64_t, const char*>;

template <class F>
KimlikTablosu tablo_oku(const Deger* dizi_, const char* ad, KullanilanKimlikler& kullanilan, F donustur) {
    KimlikTablosu t;
    if (!dizi_) return t;
    Deger* dizi = const_cast<Deger*>(dizi_);
    dizi_olmali(*dizi, {}, Ne{ad});
    for (std::size_t i = 0; i < dizi->size(); ++i) {
        const Yer yer{ad, i};
        Deger& kayit = (*dizi)[i];
        nesne_olmali(kayit, yer, kayit_turu("kayıt"));
        const std::int64_t kimlik = kimlik_oku(kayit, yer);
        // Two records with one id: one would be lost or taken for the other.
        if (auto [it, yeni] = kullanilan.emplace(kimlik, ad); !yeni)
            bozuk(yer.metin() + "kimlik " + std::to_string(kimlik) + " iki kez kullanılmış (" +
                  (it->second == ad ? std::string("aynı tabloda") : tirnak(it->second) + " tablosunda da") + ")");
        t.koy(kimlik, donustur(kayit, yer));
    }
    return t;
}

Deger sembol_oku(Deger& kayit, const Yer& yer) {
    uyeleri_denetle(kayit, yer, {{"tur", Tur::Metin, true}, {"sayfa", Tur::Tamsayi},
                                 {"x", Tur::Sayi}, {"y", Tur::Sayi}, {"don", Tur::Tamsayi},
                                 {"ayna", Tur::Mantik}, {"bmk", Tur::Metin}, {"uclar", Tur::Nesne, true},
                                 {"aciklama", Tur::Metin}, {"oz", Tur::Nesne, true}});
    const std::string& tur = kayit["tur"].get_ref<const std::string&>();
    if (!semboller::SEMBOLLER.contains(QString::fromStdString(tur)))
        bozuk(yer.metin() + "bilinmeyen sembol türü " + tirnak(tur));
    if (const Deger* don = uye(kayit, "don");
        don && std::find(semboller::DONUSLER.begin(), semboller::DONUSLER.end(), don->get<std::int64_t>()) ==
                   semboller::DONUSLER.end())
        bozuk(yer.metin() + tirnak("don") + " 0, 90, 180 ya da 270 olmalı (" + don->dump() + ")");
    metin_eslemesi(kayit, "uclar", yer);
    metin_eslemesi(kayit, "oz", yer);
    Deger v = Deger::object();
    v["don"] = 0;
    v["ayna"] = false;
    return ustune(std::move(v), kayit);
}

Deger tel_oku(Deger& kayit, const Yer& yer) {
    ref_denetle(gerekli(kayit, "a", yer), yer, "a");
    ref_denetle(gerekli(kayit, "b", yer), yer, "b");
    const Deger& ara = gerekli_dizi(kayit, "ara", yer);
    for (const Deger& nokta : ara)
        if (!nokta.is_array() || nokta.size() != 2 || !nokta[0].is_number() || !nokta[1].is_number())
            bozuk(yer.metin() + "“ara” noktası iki sayılık bir dizi olmalı");
    uyeleri_denetle(kayit, yer, {{"sayfa", Tur::Tamsayi}, {"tur", Tur::Metin}, {"no", Tur::Metin},
                                 {"kesit", Tur::Metin}, {"renk", Tur::Metin}, {"cap", Tur::Metin},
                                 {"kablo", Tur::Metin}, {"damar", Tur::Metin}, {"uzunluk", Tur::SayiYaDaBos}});
    if (const Deger* tur = uye(kayit, "tur"); tur && *tur != "kablo" && *tur != "hortum")
        bozuk(yer.metin() + "bilinmeyen tel türü " + tirnak(tur->get<std::string>()));
    Deger v = Deger::object();
    v["kablo"] = "";
    v["damar"] = "";
    v["uzunluk"] = nullptr;
    return ustune(std::move(v), kayit);
}

Deger kablolari_oku(const Deger& d) {
    Deger sonuc = Deger::object();
    const Deger* dizi = uye(d, "kablolar");
    if (!dizi) return sonuc;
    dizi_olmali(*dizi, {}, Ne{"kablolar"});
    for (std::size_t i = 0; i < dizi->size(); ++i) {
        const Yer yer{"kablolar", i};
        Deger& kayit = const_cast<Deger&>((*dizi)[i]);
        nesne_olmali(kayit, yer, kayit_turu("kablo kaydı"));
        uyeleri_denetle(kayit, yer, {{"bmk", Tur::Metin, true}, {"malzeme", Tur::Metin}, {"uretici", Tur::Metin},
                                     {"siparis_no", Tur::Metin}, {"tur", Tur::Metin}, {"tip", Tur::Metin},
                                     {"damar", Tur::Tamsayi}, {"kesit", Tur::Metin}, {"aciklama", Tur::Metin},
                                     {"uzunluk", Tur::SayiYaDaBos}});
        Deger degerler = degerler_kopyasi(kayit, yer);
        const std::string anahtar = kayit["bmk"].get<std::string>();
        // A second cable of one designation would silently replace the first.
        if (sonuc.contains(anahtar)) bozuk(yer.metin() + tirnak(anahtar) + " iki kez kullanılmış");
        Deger v = kablo_malzemesi_varsayilani();
        v["degerler"] = Deger::object();
        v["uzunluk"] = nullptr;
        v = ustune(std::move(v), kayit);
        v["degerler"] = std::move(degerler);
        sonuc[anahtar] = std::move(v);
    }
    return sonuc;
}

Deger tel_malzemesini_oku(const Deger& d) {
    Deger sonuc = Deger::object();
    const Deger* tablo = secimli(d, "tel_malzemesi");
    if (!tablo) return sonuc;
    nesne_olmali(*tablo, {}, Ne{"tel_malzemesi"});
    for (auto it = tablo->begin(); it != tablo->end(); ++it) {
        const std::string& anahtar = it.key();
        const Yer yer{"tel_malzemesi", 0, &anahtar};
        nesne_olmali(it.value(), yer, kayit_turu("malzeme kaydı"));
        Deger kayit = it.value();
        kayit["degerler"] = degerler_kopyasi(it.value(), yer);
        sonuc[anahtar] = std::move(kayit);
    }
    return sonuc;
}

Deger plc_oku(const Deger& d) {
    Deger sonuc = Deger::object();
    const Deger* tablo = secimli(d, "plc");
    if (!tablo) return sonuc;
    nesne_olmali(*tablo, {}, Ne{"plc"});
    for (auto it = tablo->begin(); it != tablo->end(); ++it) {
        const std::string& anahtar = it.key();
        const Yer yer{"plc", 0, &anahtar};
        const Deger& t = it.value();
        nesne_olmali(t, yer, kayit_turu("PLC tablosu"));
        Deger adimlar = Deger::array();
        if (const Deger* dizi = uye(t, "adimlar")) {
            dizi_olmali(*dizi, yer, Ne{"adimlar"});
            for (const Deger& adim : *dizi) {
                nesne_olmali(adim, yer, kayit_turu("adım"));
                Deger kopya = adim;
                if (const Deger* c = uye(adim, "cikislar")) dizi_olmali(*c, yer, Ne{"cikislar"});
                else kopya["cikislar"] = Deger::array();
                adimlar.push_back(std::move(kopya));
            }
        }
        Deger yeni = Deger::object();
        yeni["adimlar"] = std::move(adimlar);
        const Deger* sifirlama = uye(t, "sifirlama");
        yeni["sifirlama"] = sifirlama ? *sifirlama : Deger("");
        Deger adlar = Deger::object();
        if (const Deger* a = uye(t, "adlar")) {
            nesne_olmali(*a, yer, Ne{"adlar"});
            adlar = *a;
        }
        yeni["adlar"] = std::move(adlar);
        sonuc[anahtar] = std::move(yeni);
    }
    return sonuc;
}

// The file text of `yaz(p.sozluk(), Girinti0)`, written piece by piece so the
// tables are not copied first.
std::string dosya_metni(const Proje& p) {
    using json::Bicim;
    std::string o;
    o.reserve(1 << 16);
    bool ilk = true;
    auto anahtar = [&](const char* k) {
        o += ilk ? "{\n\"" : ",\n\"";
        ilk = false;
        o += k;
        o += "\": ";
    };
    auto deger = [&](const char* k, const Deger& d) {
        anahtar(k);
        o += json::yaz(d, Bicim::Girinti0);
    };
    auto metin = [&](const char* k, const QString& m) { deger(k, Deger(m.toStdString())); };
    auto dizi = [&](const char* k, auto&& kayitlar) {
        anahtar(k);
        bool bos = true;
        for (const Deger& kayit : kayitlar) {
            o += bos ? "[\n" : ",\n";
            bos = false;
            o += json::yaz(kayit, Bicim::Girinti0);
        }
        o += bos ? "[]" : "\n]";
    };
    auto degerler = [](const KimlikTablosu& t) {
        std::vector<std::reference_wrapper<const Deger>> v;
        v.reserve(t.size());
        for (const auto& [kimlik, kayit] : t) v.push_back(std::cref(kayit));
        return v;
    };
    auto kablolar = [](const Deger& t) {
        std::vector<std::reference_wrapper<const Deger>> v;
        for (const Deger& k : t) v.push_back(std::cref(k));
        return v;
    };
    deger("bicim", BICIM);
    deger("urun", dv::AD);
    deger("surum", dv::SURUM);
    metin("ad", p.ad);
    deger("antet", p.antet);
    deger("sayfalar", p.sayfalar);
    deger("cihazlar", p.cihazlar);
    dizi("semboller", degerler(p.semboller));
    dizi("noktalar", degerler(p.noktalar));
    dizi("teller", degerler(p.teller));
    dizi("pano", degerler(p.pano));
    dizi("kablolar", kablolar(p.kablolar));
    metin("numara_kurali", p.numara_kurali);
    deger("plc", p.plc);
    metin("plc_adres_duzeni", p.plc_adres_duzeni);
    deger("tel_malzemesi", p.tel_malzemesi);
    deger("metraj", p.metraj);
    deger("besleme", p.besleme);
    metin("belge_kimligi", p.belge_kimligi);
    deger("sonraki", Deger(p._sonraki));
    o += "\n}";
    return o;
}

}  // namespace

Deger Proje::sozluk() const {
    auto dizi = [](const KimlikTablosu& t) {
        Deger d = Deger::array();
        for (const auto& [kimlik, kayit] : t) d.push_back(kayit);
        return d;
    };
    Deger d = Deger::object();
    d["bicim"] = BICIM;
    d["urun"] = dv::AD;
    d["surum"] = dv::SURUM;
    d["ad"] = ad.toStdString();
    d["antet"] = antet;
    d["sayfalar"] = sayfalar;
    d["cihazlar"] = cihazlar;
    d["semboller"] = dizi(semboller);
    d["noktalar"] = dizi(noktalar);
    d["teller"] = dizi(teller);
    d["pano"] = dizi(pano);
    Deger kablo_dizisi = Deger::array();
    for (const Deger& k : kablolar) kablo_dizisi.push_back(k);
    d["kablolar"] = std::move(kablo_dizisi);
    d["numara_kurali"] = numara_kurali.toStdString();
    d["plc"] = plc;
    d["plc_adres_duzeni"] = plc_adres_duzeni.toStdString();
    d["tel_malzemesi"] = tel_malzemesi;
    d["metraj"] = metraj;
    d["besleme"] = besleme;
    d["belge_kimligi"] = belge_kimligi.toStdString();
    d["sonraki"] = _sonraki;
    return d;
}

void Proje::kaydet(const QString& yol_) {
    const QString hedef = !yol_.isEmpty() ? yol_ : yol.value_or(QString());
    if (hedef.isEmpty()) throw ModelHatasi("Kaydetmek için dosya adı gerekli");
    std::string metin;
    try {
        metin = dosya_metni(*this);
    } catch (const json::SayiDegilHatasi&) {
        throw ModelHatasi("Proje kaydedilemez: projede sayı olmayan bir değer var (NaN ya da sonsuz)");
    }
#ifdef _WIN32
    std::string crlf;
    crlf.reserve(metin.size() + metin.size() / 8);
    for (char c : metin) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    metin.swap(crlf);
#endif
    tesmar_ortak::dosya::atomik_yaz(yerel_yol(hedef), metin, tesmar_ortak::dosya::GeciciAd::KayitOnEki);
    yol = hedef;
    kayitli_surum = surum;
}

Proje Proje::ac(const QString& yol_) {
    auto okunamadi = [&](const QString& neden) {
        return ModelHatasi(("Proje okunamadı: " + yol_ + " (" + neden + ")").toStdString());
    };
    // The reason in Turkish: the file system's own text is English.
    auto neden = [&](const QFile& f) {
        const QFileInfo bilgi(yol_);
        if (!bilgi.exists()) return QStringLiteral("dosya yok");
        if (bilgi.isDir()) return QStringLiteral("bu bir klasör");
        if (f.error() == QFileDevice::PermissionsError || !bilgi.isReadable()) return QStringLiteral("okuma izni yok");
        return QStringLiteral("dosya okunamadı: ") + f.errorString();
    };
    QFile dosya(yol_);
    if (!dosya.open(QIODevice::ReadOnly)) throw okunamadi(neden(dosya));
    const QByteArray bayt = dosya.readAll();
    if (dosya.error() != QFileDevice::NoError) throw okunamadi(neden(dosya));
    dosya.close();

    Deger d;
    try {
        d = json::oku(bayt.toStdString());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw okunamadi(QString::fromUtf8(e.what()));
    }

    Proje p;
    try {
        p._yukle(std::move(d));
    } catch (const ModelHatasi&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw okunamadi(QString::fromUtf8(e.what()));
    }
    // The window and every output read the first page: a project without one is unusable.
    if (p.sayfalar.empty()) throw okunamadi(QStringLiteral("projede hiç sayfa yok"));
    p.yol = yol_;
    return p;
}

void Proje::_yukle(const Deger& d) {
    Deger kopya = d;
    _yukle(std::move(kopya));
}

void Proje::_yukle(Deger&& d) {
    const Deger* bicim = d.is_object() ? uye(d, "bicim") : nullptr;
    if (!bicim || !bicim->is_string() || bicim->get<std::string>() != BICIM) {
        const QString deger = bicim ? metin_bicimi(*bicim) : QStringLiteral("None");
        throw ModelHatasi(("Bu dosya TESMAR DRAVON projesi değil ya da biçimi tanınmıyor (" + deger + ")")
                              .toStdString());
    }

    const Deger& ad_degeri = gerekli(d, "ad", {});
    if (!ad_degeri.is_string()) bozuk(tirnak("ad") + " bir metin olmalı");

    Deger y_antet = Deger::object();
    if (const Deger* a = secimli(d, "antet")) {
        nesne_olmali(*a, {}, Ne{"antet"});
        metin_eslemesi(d, "antet", {});
        y_antet = *a;
    }
    Deger y_sayfalar = sayfalari_oku(d);
    Deger y_cihazlar = cihazlari_oku(d);
    KullanilanKimlikler kullanilan;
    KimlikTablosu y_semboller = tablo_oku(&gerekli(d, "semboller", {}), "semboller", kullanilan, sembol_oku);
    auto nokta = [](Deger& kayit, const Yer& yer) {
        uyeleri_denetle(kayit, yer, {{"sayfa", Tur::Tamsayi}, {"x", Tur::Sayi}, {"y", Tur::Sayi}});
        return std::move(kayit);
    };
    auto pano_ogesi = [](Deger& kayit, const Yer& yer) {
        uyeleri_denetle(kayit, yer, {{"sayfa", Tur::Tamsayi}, {"tur", Tur::Metin},
                                     {"x", Tur::Sayi}, {"y", Tur::Sayi}, {"en", Tur::SayiYaDaBos},
                                     {"boy", Tur::SayiYaDaBos}, {"bmk", Tur::Metin}});
        static constexpr std::array<std::string_view, 4> TURLER{"ray", "kanal", "cihaz", "kapak"};
        bilinen_olmali(kayit, "tur", yer, TURLER, [](std::string_view t) { return t; });
        return std::move(kayit);
    };
    KimlikTablosu y_noktalar = tablo_oku(&gerekli(d, "noktalar", {}), "noktalar", kullanilan, nokta);
    KimlikTablosu y_teller = tablo_oku(&gerekli(d, "teller", {}), "teller", kullanilan, tel_oku);
    KimlikTablosu y_pano = tablo_oku(uye(d, "pano"), "pano", kullanilan, pano_ogesi);
    Deger y_kablolar = kablolari_oku(d);
    Deger y_tel_malzemesi = tel_malzemesini_oku(d);

    Deger y_metraj = metraj_varsayilani();
    if (const Deger* m = secimli(d, "metraj")) {
        nesne_olmali(*m, {}, Ne{"metraj"});
        for (const MetrajAyari& a : METRAJ_AYARLARI) {
            const Deger* v = uye(*m, std::string(a.anahtar).c_str());
            if (v && !v->is_number()) bozuk(tirnak("metraj") + " " + tirnak(a.anahtar) + " bir sayı olmalı");
        }
        y_metraj = ustune(std::move(y_metraj), const_cast<Deger&>(*m));
    }
    Deger y_besleme = besleme_varsayilani();
    if (const Deger* b = secimli(d, "besleme"); b && dogru_mu(*b)) {
        nesne_olmali(*b, {}, Ne{"besleme"});
        for (auto it = b->begin(); it != b->end(); ++it)
            y_besleme[it.key()] = metin_bicimi(it.value()).toStdString();
    }
    QString y_kimlik;
    if (const Deger* k = secimli(d, "belge_kimligi")) {
        if (!k->is_string()) bozuk(tirnak("belge_kimligi") + " bir metin olmalı");
        y_kimlik = QString::fromStdString(k->get<std::string>());
    }
    if (y_kimlik.isEmpty()) y_kimlik = yeni_belge_kimligi();
    const QString y_kural = metin_oku(d, "numara_kurali", "sirali");
    Deger y_plc = plc_oku(d);
    const QString y_duzen = metin_oku(d, "plc_adres_duzeni", "sozcuk");
    const Deger& sonraki = gerekli(d, "sonraki", {});
    if (!tam_sayi_mi(sonraki)) bozuk(tirnak("sonraki") + " bir tamsayı olmalı");
    // A damaged file may name ids at or above its counter: new records must
    // never take an id in use.
    std::int64_t y_sonraki = sonraki.get<std::int64_t>();
    for (const KimlikTablosu* t : {&y_semboller, &y_noktalar, &y_teller, &y_pano})
        if (!t->empty()) y_sonraki = std::max(y_sonraki, t->en_buyuk() + 1);

    ad = QString::fromStdString(ad_degeri.get<std::string>());
    antet = std::move(y_antet);
    sayfalar = std::move(y_sayfalar);
    cihazlar = std::move(y_cihazlar);
    semboller = std::move(y_semboller);
    noktalar = std::move(y_noktalar);
    teller = std::move(y_teller);
    pano = std::move(y_pano);
    kablolar = std::move(y_kablolar);
    tel_malzemesi = std::move(y_tel_malzemesi);
    metraj = std::move(y_metraj);
    besleme = std::move(y_besleme);
    belge_kimligi = y_kimlik;
    numara_kurali = y_kural;
    plc = std::move(y_plc);
    plc_adres_duzeni = y_duzen;
    _sonraki = y_sonraki;
}

}  // namespace dv::model
