#include "dv/tml.h"

#include "dv/listeler.h"
#include "dv/metraj.h"
#include "dv/semboller.h"
#include "dv/ttn.h"
#include "tesmar_ortak/dosya.h"

#include <filesystem>
#include <map>
#include <set>

namespace dv::tml {

namespace {

std::string s8(const QString& s) { return s.toStdString(); }

const Deger* uye(const Deger& d, const char* a) {
    if (!d.is_object()) return nullptr;
    auto it = d.find(a);
    return it == d.end() ? nullptr : &*it;
}

// A record's text member as text (numbers in their stored form); empty when absent.
QString metin(const Deger& d, const char* a) {
    const Deger* v = uye(d, a);
    if (!v || v->is_null()) return {};
    return v->is_string() ? QString::fromStdString(v->get<std::string>()) : model::metin_bicimi(*v);
}

bool dolu_degerler(const Deger* d) { return d && d->is_object() && !d->empty(); }

Deger sirali_liste(const QStringList& l) {
    QStringList s = l;
    std::sort(s.begin(), s.end(), model::kod_sirasi);
    Deger d = Deger::array();
    for (const QString& x : s) d.push_back(s8(x));
    return d;
}

}  // namespace

QString _anahtar(const QString& uretici, const QString& siparis_no) {
    return uretici + QString::fromUtf8(AYIRICI) + siparis_no;
}

QString _tip(const QString& uretici) {
    return uretici.startsWith(QStringLiteral("Norm (")) ? QStringLiteral("norm") : QStringLiteral("hazir");
}

QHash<QString, QString> _cihaz_alanlari(const Proje& proje) {
    QHash<QString, QString> alan;
    for (const auto& [k, s] : proje.semboller) {
        const QString bmk = QString::fromStdString(model::metin_uyesi(s, "bmk"));
        const semboller::Sembol* t = semboller::SEMBOLLER.bul(QString::fromStdString(model::metin_uyesi(s, "tur")));
        const bool pnomatik = t && t->alan == semboller::PNOMATIK;
        if (pnomatik) alan[bmk] = QStringLiteral("pnomatik");
        else if (!alan.contains(bmk)) alan[bmk] = QStringLiteral("elektrik");
    }
    return alan;
}

Deger veri(const Proje& proje, const std::optional<QString>& uretildi) {
    const QString proje_kodu = metin(proje.antet, "Proje kodu").trimmed();
    const QString montaj = metin(proje.antet, "Montaj kodu").trimmed();
    const QString kok = montaj.isEmpty() ? QString::fromUtf8(KODSUZ_KOK) : montaj;

    Deger kalemler = Deger::array();
    std::set<QString> anahtarlar;
    {
        Deger r = Deger::object();
        r["anahtar"] = s8(kok);
        r["tip"] = "montaj";
        r["tanim"] = s8(proje.ad.isEmpty() ? QStringLiteral("Elektrik ve pnömatik") : proje.ad);
        r["birim"] = "C62";
        if (!montaj.isEmpty()) r["kod"] = s8(montaj);
        kalemler.push_back(std::move(r));
    }
    std::map<std::pair<QString, QString>, std::int64_t> uyarilar;
    auto uyar = [&](const char* tur, const QString& aciklama, std::int64_t n = 1) {
        uyarilar[{QString::fromUtf8(tur), aciklama}] += n;
    };
    auto kalem = [&](const QString& uretici, const QString& siparis_no, const QString& tip, const QString& tanim,
                     const char* birim, const Deger* ozellikler) {
        const QString a = _anahtar(uretici, siparis_no);
        if (anahtarlar.insert(a).second) {
            Deger k = Deger::object();
            k["anahtar"] = s8(a);
            k["tip"] = s8(tip);
            k["uretici"] = s8(uretici);
            k["siparis_no"] = s8(siparis_no);
            k["tanim"] = s8(tanim.isEmpty() ? siparis_no : tanim);
            k["birim"] = birim;
            if (dolu_degerler(ozellikler)) k["ozellikler"] = *ozellikler;
            kalemler.push_back(std::move(k));
        }
        return a;
    };
    Deger agac = Deger::array();
    auto satir = [&](const QString& alt, const Deger& miktar, const QString& alan) {
        Deger r = Deger::object();
        r["ust"] = s8(kok);
        r["alt"] = s8(alt);
        r["miktar"] = miktar;
        r["alan"] = s8(alan);
        return r;
    };

    const QHash<QString, QString> alanlar_ = _cihaz_alanlari(proje);
    std::map<std::pair<QString, QString>, QStringList> cihaz_gruplari;
    if (proje.cihazlar.is_object()) {
        for (const auto& [bmk8, c] : proje.cihazlar.items()) {
            const QString bmk = QString::fromStdString(bmk8);
            const QString siparis = metin(c, "siparis_no"), uretici = metin(c, "uretici");
            if (siparis.isEmpty()) {
                if (!metin(c, "malzeme").isEmpty()) uyar("atanmamis_malzeme", QStringLiteral("cihaz: malzeme adı var, üretici + sipariş no yok"));
                continue;
            }
            if (uretici.isEmpty()) {
                uyar("ureticisiz", QStringLiteral("cihaz: sipariş no var, üretici yok"));
                continue;
            }
            const QString a = kalem(uretici, siparis, _tip(uretici), metin(c, "malzeme"), "C62", uye(c, "degerler"));
            cihaz_gruplari[{a, alanlar_.value(bmk, QStringLiteral("elektrik"))}] << bmk;
        }
    }
    std::map<QString, QStringList> reduktor_gruplari;
    for (const listeler::ReduktorKalemi& r : listeler::reduktor_kalemleri(proje)) {
        if (!r.kayitli || r.siparis_no.isEmpty()) {
            uyar("atanmamis_malzeme", QStringLiteral("redüktör (tahrik): üretici + sipariş no yok — katalogdan seçin"));
            continue;
        }
        if (r.uretici.isEmpty()) {
            uyar("ureticisiz", QStringLiteral("redüktör (tahrik): sipariş no var, üretici yok"));
            continue;
        }
        const QString tanim = r.tanim.isEmpty() ? QStringLiteral("Redüktör i = ") + listeler::oran_metni(r.oran) : r.tanim;
        const QString a = kalem(r.uretici, r.siparis_no, _tip(r.uretici), tanim, "C62", &r.degerler);
        if (auto it = cihaz_gruplari.find({a, QStringLiteral("elektrik")}); it != cihaz_gruplari.end()) it->second << r.bmk;
        else reduktor_gruplari[a] << r.bmk;
    }
    for (const auto& [anahtar, bmkler] : cihaz_gruplari) {
        Deger r = satir(anahtar.first, static_cast<std::int64_t>(bmkler.size()), anahtar.second);
        r["tanitmalar"] = sirali_liste(bmkler);
        agac.push_back(std::move(r));
    }
    for (const auto& [a, bmkler] : reduktor_gruplari) {
        Deger r = satir(a, static_cast<std::int64_t>(bmkler.size()), QStringLiteral("elektrik"));
        r["tanitmalar"] = sirali_liste(bmkler);
        r["not"] = "redüktör (tahrik)";
        agac.push_back(std::move(r));
    }

    std::map<std::pair<QString, QString>, std::pair<std::int64_t, QStringList>> kademe_gruplari;
    for (const listeler::KademeKalemi& k : listeler::kademe_kalemleri(proje)) {
        if (k.siparis_no.isEmpty()) {
            uyar("atanmamis_malzeme", k.not_ + QStringLiteral(": üretici + sipariş no yok — tahrik penceresinde Kapasite…"));
            continue;
        }
        if (k.uretici.isEmpty()) {
            uyar("ureticisiz", k.not_ + QStringLiteral(": sipariş no var, üretici yok"));
            continue;
        }
        if (!k.miktar) {
            uyar("atanmamis_malzeme", k.not_ + QStringLiteral(": adet yok (kayış sayısı girilmedi)"));
            continue;
        }
        const QString a = kalem(k.uretici, k.siparis_no, _tip(k.uretici), k.tanim, "C62", nullptr);
        auto& g = kademe_gruplari[{a, k.not_}];
        g.first += *k.miktar;
        if (!g.second.contains(k.bmk)) g.second << k.bmk;
    }
    for (const auto& [anahtar, g] : kademe_gruplari) {
        Deger r = satir(anahtar.first, g.first, QStringLiteral("elektrik"));
        r["tanitmalar"] = sirali_liste(g.second);
        r["not"] = s8(anahtar.second);
        agac.push_back(std::move(r));
    }

    const Deger ozet = metraj::ozet(proje);
    const Deger* kablo_ozeti = uye(ozet, "kablolar");
    std::vector<std::string> kablolar;
    if (proje.kablolar.is_object())
        for (const auto& [k, c] : proje.kablolar.items()) kablolar.push_back(k);
    std::sort(kablolar.begin(), kablolar.end());
    for (const std::string& bmk : kablolar) {
        const Deger& c = proje.kablolar[bmk];
        const Deger* e = kablo_ozeti ? uye(*kablo_ozeti, bmk.c_str()) : nullptr;
        const Deger* toplam = e ? uye(*e, "toplam") : nullptr;
        const QString siparis = metin(c, "siparis_no"), uretici = metin(c, "uretici");
        if (siparis.isEmpty() || uretici.isEmpty()) {
            uyar("atanmamis_malzeme", QStringLiteral("çok damarlı kablo: malzeme atanmadı"));
            continue;
        }
        if (!toplam || !toplam->is_number()) {
            uyar("metraj_eksik", QStringLiteral("çok damarlı kablo: uzunluk girilmedi"));
            continue;
        }
        const QString a = kalem(uretici, siparis, QStringLiteral("hammadde"), metin(c, "malzeme"), "MTR", uye(c, "degerler"));
        Deger r = satir(a, *toplam, QStringLiteral("elektrik"));
        r["tanitmalar"] = Deger::array({bmk});
        agac.push_back(std::move(r));
    }

    if (const Deger* teller = uye(ozet, "teller"); teller && teller->is_object()) {
        std::vector<std::string> anahtarlar_;
        for (const auto& [k, v] : teller->items()) anahtarlar_.push_back(k);
        std::sort(anahtarlar_.begin(), anahtarlar_.end());
        for (const std::string& k : anahtarlar_) {
            const Deger& e = (*teller)[k];
            const QString alan = metin(e, "tur") == u"hortum" ? QStringLiteral("pnomatik") : QStringLiteral("elektrik");
            if (const Deger* eksik = uye(e, "eksik"); eksik && eksik->is_number_integer() && eksik->get<std::int64_t>() > 0)
                uyar("metraj_eksik", QStringLiteral("tel / hortum: uzunluğu bilinmeyen bağlantı"), eksik->get<std::int64_t>());
            const Deger* m = uye(proje.tel_malzemesi, k.c_str());
            const QString siparis = m ? metin(*m, "siparis_no") : QString(), uretici = m ? metin(*m, "uretici") : QString();
            if (!m || siparis.isEmpty() || uretici.isEmpty()) {
                uyar("atanmamis_malzeme", QStringLiteral("tel / hortum: malzeme atanmadı (Katalog ▸ Tel malzemesi ve metraj…)"));
                continue;
            }
            const Deger* toplam = uye(e, "toplam");
            if (!toplam || !toplam->is_number() || toplam->get<double>() == 0) continue;
            const QString a = kalem(uretici, siparis, QStringLiteral("hammadde"), metin(*m, "tanim"), "MTR", uye(*m, "degerler"));
            Deger r = satir(a, *toplam, alan);
            if (const Deger* ks = uye(e, metraj::KESTIRIM); ks && ks->is_number() && ks->get<double>() != 0)
                r["miktar_turu"] = "kestirim";
            r["not"] = s8(metin(e, "etiket"));
            agac.push_back(std::move(r));
        }
    }

    Deger alanlar = Deger::array({"elektrik"});
    bool pnomatik = std::any_of(agac.begin(), agac.end(), [](const Deger& r) { return r["alan"] == "pnomatik"; });
    for (const Deger& s : proje.sayfalar) pnomatik = pnomatik || model::metin_uyesi(s, "tur") == "pnomatik";
    if (pnomatik) alanlar.push_back("pnomatik");

    Deger kayit = ttn::baslik(BICIM, uretildi);
    kayit["alanlar"] = std::move(alanlar);
    ttn::belge_alanlari(kayit, proje);
    if (!proje_kodu.isEmpty()) kayit["proje_kodu"] = s8(proje_kodu);
    kayit["kokler"] = Deger::array({s8(kok)});
    if (!uyarilar.empty()) {
        Deger u = Deger::array();
        std::vector<std::pair<std::pair<std::string, std::string>, std::int64_t>> sirali;
        for (const auto& [k, n] : uyarilar) sirali.push_back({{s8(k.first), s8(k.second)}, n});
        std::sort(sirali.begin(), sirali.end());  // by kind, then text, as UTF-8 bytes = code points
        for (const auto& [k, n] : sirali) {
            Deger e = Deger::object();
            e["tur"] = k.first;
            e["sayi"] = n;
            e["aciklama"] = k.second;
            u.push_back(std::move(e));
        }
        kayit["uyarilar"] = std::move(u);
    }
    kayit["kalemler"] = std::move(kalemler);
    kayit["agac"] = std::move(agac);
    return kayit;
}

Deger yaz(const Proje& proje, const QString& yol, const std::optional<QString>& uretildi) {
    const Deger v = veri(proje, uretildi);
    tesmar_ortak::dosya::atomik_yaz(std::filesystem::path(yol.toStdU16String()), ttn::dosya_metni(v),
                                    tesmar_ortak::dosya::GeciciAd::Yaziliyor);
    std::int64_t uyari = 0;
    if (v.contains("uyarilar"))
        for (const Deger& u : v["uyarilar"]) uyari += u["sayi"].get<std::int64_t>();
    Deger o = Deger::object();
    o["kalem"] = static_cast<std::int64_t>(v["kalemler"].size());
    o["satir"] = static_cast<std::int64_t>(v["agac"].size());
    o["uyari"] = uyari;
    return o;
}

}  // namespace dv::tml
