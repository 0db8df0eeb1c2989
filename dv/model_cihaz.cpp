// Device records: the basic fields of one device per designation, and the
// material copied from a company-catalogue record.

#include "dv/kapak.h"
#include "dv/model.h"

#include <algorithm>

namespace dv::model {

namespace {

bool cihaz_alani_mi(const QString& ad) {
    const std::string a = ad.toStdString();
    return std::find(CIHAZ_ALANLARI.begin(), CIHAZ_ALANLARI.end(), a) != CIHAZ_ALANLARI.end();
}

bool isaret_mi(const std::string& ad) {
    return std::find(CIHAZ_ISARETLERI.begin(), CIHAZ_ISARETLERI.end(), ad) != CIHAZ_ISARETLERI.end();
}

}  // namespace

void Proje::cihaz_yaz(const QString& bmk, const Alanlar& alanlar) {
    if (bmk.isEmpty()) throw ModelHatasi("Cihazın tanıtması (BMK) boş olamaz");
    bool degerler_var = false;
    for (const auto& [ad_, deger] : alanlar) {
        if (!cihaz_alani_mi(ad_)) throw ModelHatasi(("Bilinmeyen cihaz alanı: " + ad_).toStdString());
        if (ad_ == u"degerler") {
            degerler_var = true;
            if (!deger.is_object()) throw ModelHatasi("Cihazın teknik değerleri bir eşleme olmalı");
        }
        if (!sonlu(deger))
            throw ModelHatasi("Cihaz bilgisi kaydedilemez: sayı olmayan bir değer var (NaN ya da sonsuz)");
    }
    const std::string anahtar = bmk.toStdString();
    islem(QStringLiteral("Cihaz bilgisi"), [&] {
        Deger& kayit = cihaz_kaydi(anahtar);
        if (!degerler_var) {
            // The technical values belonged to the material the old maker and
            // order number named.
            bool degisti_ = false;
            for (const auto& [ad_, deger] : alanlar) {
                if (ad_ != u"uretici" && ad_ != u"siparis_no") continue;
                auto eski = kayit.find(ad_.toStdString());
                if (eski == kayit.end() || !esit(deger, *eski)) degisti_ = true;
            }
            if (degisti_) {
                kayit["tur"] = "";
                kayit["degerler"] = Deger::object();
            }
        }
        bool tutamak_yazildi = false;
        for (const auto& [ad_, deger] : alanlar) {
            const std::string a = ad_.toStdString();
            if (a == "degerler") kayit[a] = Deger(deger);
            else if (isaret_mi(a)) kayit[a] = dogru_mu(deger);
            else kayit[a] = deger;
            if (a == "tutamak") tutamak_yazildi = true;
        }
        if (tutamak_yazildi && !kapak::kapak_cihazlari(*this).contains(bmk)) {
            // The rotary handle leaves the door with its flag.
            std::vector<std::int64_t> silinecek;
            for (const auto& [kimlik, oge] : pano)
                if (metin_uyesi(oge, "tur") == kapak::TUR &&
                    metin_uyesi(oge, "bmk") == anahtar)
                    silinecek.push_back(kimlik);
            for (std::int64_t k : silinecek) pano.sil(k);
        }
    });
}

bool Proje::malzeme_ata(const QString& bmk, const Deger& kayit) {
    if (!kayit.is_object()) throw ModelHatasi("Katalog kaydı bir eşleme olmalı");
    auto al = [&](const char* ad_) { return kayit.contains(ad_) ? kayit[ad_] : Deger(""); };
    Deger malzeme = kayit.contains("tanim") && dogru_mu(kayit["tanim"]) ? kayit["tanim"] : al("siparis_no");
    Deger degerler = kayit.contains("degerler") && !kayit["degerler"].is_null() ? kayit["degerler"]
                                                                              : Deger::object();
    cihaz_yaz(bmk, {{QStringLiteral("malzeme"), malzeme},
                    {QStringLiteral("uretici"), al("uretici")},
                    {QStringLiteral("siparis_no"), al("siparis_no")},
                    {QStringLiteral("tur"), al("tur")},
                    {QStringLiteral("degerler"), degerler}});
    return true;
}

}  // namespace dv::model
