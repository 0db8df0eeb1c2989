// Inputs kept in the project: the calculation inputs on device records
// (compressed air, drive sizing, hydraulic unit), the supply data, the length
// take-off settings and the wire materials. Every write checks its whole input
// before it changes anything.

#include "dv/model.h"

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <QRegularExpression>

#include <algorithm>

namespace dv::model {

namespace {

namespace metin = tesmar_ortak::qt::metin;
namespace sayi = tesmar_ortak::sayi;

const char* const SONSUZ_DEGIL = "sayı olmayan bir değer var (NaN ya da sonsuz)";

template <std::size_t N>
bool icinde(const std::array<std::string_view, N>& kume, const std::string& k) {
    return std::find(kume.begin(), kume.end(), k) != kume.end();
}

// Keys of `kayit` outside `kume`, sorted by code point, joined with ", ".
template <std::size_t N>
std::string bilinmeyenler(const Deger& kayit, const std::array<std::string_view, N>& kume) {
    std::vector<std::string> fazla;
    for (auto it = kayit.begin(); it != kayit.end(); ++it)
        if (!icinde(kume, it.key())) fazla.push_back(it.key());
    // UTF-8 byte order is code-point order.
    std::sort(fazla.begin(), fazla.end());
    std::string s;
    for (const std::string& k : fazla) s += (s.empty() ? "" : ", ") + k;
    return s;
}

const HavaAlani* hava_alani(const QString& ad) {
    const std::string a = ad.toStdString();
    for (const HavaAlani& h : HAVA_ALANLARI)
        if (h.anahtar == a) return &h;
    return nullptr;
}

// Input member `anahtar` of a device record, or nullptr.
const Deger* cihaz_uyesi(const Deger& cihazlar, const QString& bmk, const char* anahtar) {
    auto c = cihazlar.find(bmk.toStdString());
    if (c == cihazlar.end() || !c->is_object()) return nullptr;
    auto it = c->find(anahtar);
    return it == c->end() || it->is_null() ? nullptr : &*it;
}

// Number typed into a compressed-air field: blanks removed, decimal comma.
std::optional<double> hava_sayisi(const QString& verilen) {
    static const QRegularExpression bicim(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    QString m = metin::kirp(verilen);
    m.remove(u' ').remove(QChar(0x00A0)).remove(QChar(0x202F));
    m.replace(u',', u'.');
    if (!bicim.match(m).hasMatch()) return std::nullopt;
    return sayi::python_float(m.toStdString());
}

QString g(double x) { return QString::fromStdString(sayi::g(x)); }

}  // namespace

bool Proje::hava_yaz(const QString& bmk, const Alanlar& alanlar) {
    if (bmk.isEmpty()) throw ModelHatasi("Cihazın tanıtması (BMK) boş olamaz");
    const Deger* eski = cihaz_uyesi(cihazlar, bmk, "hava");
    Deger is = eski && eski->is_object() ? *eski : Deger::object();
    for (const auto& [ad_, deger] : alanlar) {
        const HavaAlani* alan = hava_alani(ad_);
        if (!alan) throw ModelHatasi(("Bilinmeyen hava alanı: " + ad_).toStdString());
        const std::string anahtar(alan->anahtar);
        if (deger.is_null() || (deger.is_string() && metin::kirp(metin_bicimi(deger)).isEmpty())) {
            is.erase(anahtar);
            continue;
        }
        const QString verilen = metin_bicimi(deger);
        const std::optional<double> x = hava_sayisi(verilen);
        const QString etiket = qs(alan->etiket);
        if (!x) throw ModelHatasi((etiket + ": sayı değil (" + verilen + ")").toStdString());
        if (!(*x >= alan->en_az && *x <= alan->en_cok)) {
            QString mesaj = etiket + ": " + g(*x) + " — " + g(alan->en_az) + " ile " + g(alan->en_cok) +
                            " arasında olmalı";
            throw ModelHatasi(mesaj.replace(u'.', u',').toStdString());
        }
        is[anahtar] = *x;
    }
    auto cap = is.find("cap"), mil = is.find("mil_capi");
    if (cap != is.end() && mil != is.end() && cap->is_number() && mil->is_number() &&
        mil->get<double>() >= cap->get<double>())
        throw ModelHatasi("Mil çapı silindir çapından küçük olmalı");
    if (esit(is, eski && eski->is_object() ? *eski : Deger::object())) return true;
    const std::string anahtar = bmk.toStdString();
    islem(QStringLiteral("Hava tüketimi"), [&] {
        Deger& kayit = cihaz_kaydi(anahtar);
        if (is.empty()) kayit.erase("hava");
        else kayit["hava"] = is;
    });
    return true;
}

bool Proje::tahrik_yaz(const QString& bmk, const Deger& tahrik) {
    if (bmk.isEmpty()) throw ModelHatasi("Cihazın tanıtması (BMK) boş olamaz");
    Deger yeni;         // null: no drive input
    Deger yeni_kademe;  // null: no stage input
    if (!tahrik.is_null()) {
        auto metin_mi = [&](const char* k) { return tahrik.contains(k) && tahrik[k].is_string(); };
        if (!tahrik.is_object() || !metin_mi("mekanizma") || !metin_mi("profil") ||
            (tahrik.contains("degerler") && !tahrik["degerler"].is_object()))
            throw ModelHatasi("Tahrik girdisi eksik: mekanizma, profil ve değerler gerekir");
        const std::string fazla = bilinmeyenler(tahrik, TAHRIK_ALANLARI);
        if (!fazla.empty()) throw ModelHatasi("Bilinmeyen tahrik alanı: " + fazla);
        if (tahrik.contains("kademe_kapasite") && !tahrik["kademe_kapasite"].is_null()) {
            const Deger& k = tahrik["kademe_kapasite"];
            if (!k.is_object() || !k.contains("tur") || !k["tur"].is_string() ||
                (k.contains("degerler") && !k["degerler"].is_object()))
                throw ModelHatasi("Aktarma kademesi kapasite girdisi eksik: tür ve değerler gerekir");
        }
        if (!sonlu(tahrik)) throw ModelHatasi(std::string("Tahrik girdisi kaydedilemez: ") + SONSUZ_DEGIL);
        yeni = tahrik;
        if (yeni.contains("kademe_kapasite")) {
            yeni_kademe = yeni["kademe_kapasite"];
            yeni.erase("kademe_kapasite");
        }
    }
    const Deger* eski = cihaz_uyesi(cihazlar, bmk, "tahrik");
    const Deger* eski_kademe = cihaz_uyesi(cihazlar, bmk, "kademe_kapasite");
    if (esit(eski ? *eski : Deger(), yeni) && esit(eski_kademe ? *eski_kademe : Deger(), yeni_kademe))
        return true;
    const std::string anahtar = bmk.toStdString();
    islem(QStringLiteral("Tahrik hesabı"), [&] {
        Deger& kayit = cihaz_kaydi(anahtar);
        if (yeni.is_null()) kayit.erase("tahrik");
        else kayit["tahrik"] = yeni;
        if (yeni_kademe.is_null()) kayit.erase("kademe_kapasite");
        else kayit["kademe_kapasite"] = yeni_kademe;
    });
    return true;
}

Deger Proje::tahrik_girdisi(const QString& bmk) const {
    const Deger* t = cihaz_uyesi(cihazlar, bmk, "tahrik");
    if (!t || !dogru_mu(*t)) return Deger();
    Deger kopya = *t;
    const Deger* k = cihaz_uyesi(cihazlar, bmk, "kademe_kapasite");
    if (k && dogru_mu(*k) && kopya.is_object()) kopya["kademe_kapasite"] = *k;
    return kopya;
}

bool Proje::hidrolik_yaz(const QString& bmk, const Deger& girdi) {
    if (bmk.isEmpty()) throw ModelHatasi("Cihazın tanıtması (BMK) boş olamaz");
    if (!girdi.is_null()) {
        bool uygun = girdi.is_object();
        if (uygun && girdi.contains("adimlar")) {
            const Deger& adimlar = girdi["adimlar"];
            uygun = adimlar.is_array() &&
                    std::all_of(adimlar.begin(), adimlar.end(), [](const Deger& a) { return a.is_object(); });
        }
        if (!uygun) throw ModelHatasi("Hidrolik girdisi eksik: adımlar listesi gerekir");
        const std::string fazla = bilinmeyenler(girdi, HIDROLIK_ALANLARI);
        if (!fazla.empty()) throw ModelHatasi("Bilinmeyen hidrolik alanı: " + fazla);
        if (!sonlu(girdi)) throw ModelHatasi(std::string("Hidrolik girdisi kaydedilemez: ") + SONSUZ_DEGIL);
    }
    const Deger* eski = cihaz_uyesi(cihazlar, bmk, "hidrolik");
    if (esit(eski ? *eski : Deger(), girdi)) return true;
    const std::string anahtar = bmk.toStdString();
    islem(QStringLiteral("Hidrolik ünite"), [&] {
        Deger& kayit = cihaz_kaydi(anahtar);
        if (girdi.is_null()) kayit.erase("hidrolik");
        else kayit["hidrolik"] = girdi;
    });
    return true;
}

void Proje::besleme_yaz(const Alanlar& alanlar) {
    std::vector<std::pair<std::string, std::string>> yeni;
    for (const auto& [ad_, deger] : alanlar) {
        const std::string anahtar = ad_.toStdString();
        const AnahtarEtiket* alan = nullptr;
        for (const AnahtarEtiket& a : BESLEME_ALANLARI)
            if (a.anahtar == anahtar) alan = &a;
        if (!alan) throw ModelHatasi(("Bilinmeyen besleme alanı: " + ad_).toStdString());
        const QString m = deger.is_null() ? QString() : metin::kirp(metin_bicimi(deger));
        if (metin::uzunluk(m) > BESLEME_EN_COK)
            throw ModelHatasi(std::string(alan->etiket) + " en çok 200 harf olur");
        yeni.emplace_back(anahtar, m.toStdString());
    }
    const bool ayni = std::all_of(yeni.begin(), yeni.end(), [&](const auto& c) {
        auto it = besleme.find(c.first);
        return it != besleme.end() && it->is_string() && it->template get<std::string>() == c.second;
    });
    if (ayni) return;
    islem(QStringLiteral("Besleme bilgisi"), [&] {
        for (const auto& [k, v] : yeni) besleme[k] = v;
    });
}

void Proje::metraj_ayari(const Alanlar& ayarlar) {
    std::vector<std::pair<std::string, double>> yeni;
    for (const auto& [ad_, deger] : ayarlar) {
        const std::string anahtar = ad_.toStdString();
        const MetrajAyari* ayar = nullptr;
        for (const MetrajAyari& a : METRAJ_AYARLARI)
            if (a.anahtar == anahtar) ayar = &a;
        if (!ayar) throw ModelHatasi(("Bilinmeyen metraj ayarı: " + ad_).toStdString());
        std::optional<double> x;
        if (deger.is_number()) x = deger.get<double>();
        else if (deger.is_boolean()) x = deger.get<bool>() ? 1.0 : 0.0;
        else if (deger.is_string()) x = sayi::python_float(deger.get<std::string>());
        if (!x)
            throw ModelHatasi(("Metraj ayarı sayı olur (" + ad_ + ": " + metin_bicimi(deger) + ")").toStdString());
        // NaN fails here too: it is not within any range.
        if (!(*x >= 0.0 && *x <= ayar->en_cok))
            throw ModelHatasi("Metraj ayarı olağandışı (" + anahtar + ": " + sayi::g(*x) + ")");
        yeni.emplace_back(anahtar, *x);
    }
    islem(QStringLiteral("Metraj ayarları"), [&] {
        for (const auto& [k, v] : yeni) metraj[k] = v;
    });
}

bool Proje::tel_malzemesi_ata(const QString& anahtar, const Deger& kayit) {
    if (anahtar.isEmpty()) throw ModelHatasi("Kesiti / çapı olmayan tel eşlenemez");
    Deger giris;
    if (!kayit.is_null()) {
        if (!kayit.is_object()) throw ModelHatasi("Katalog kaydı bir eşleme olmalı");
        giris = Deger::object();
        for (std::string_view k : MALZEME_KOPYASI) {
            const std::string a(k);
            if (a == "degerler") {
                const bool var = kayit.contains(a) && dogru_mu(kayit[a]);
                if (var && !kayit[a].is_object()) throw ModelHatasi("Katalog kaydının değerleri bir eşleme olmalı");
                giris[a] = var ? kayit[a] : Deger::object();
            } else {
                giris[a] = kayit.contains(a) ? kayit[a] : Deger("");
            }
        }
        if (!sonlu(giris)) throw ModelHatasi(std::string("Tel malzemesi kaydedilemez: ") + SONSUZ_DEGIL);
    }
    const std::string a = anahtar.toStdString();
    islem(QStringLiteral("Tel malzemesi"), [&] {
        if (giris.is_null()) tel_malzemesi.erase(a);
        else tel_malzemesi[a] = giris;
    });
    return true;
}

}  // namespace dv::model
