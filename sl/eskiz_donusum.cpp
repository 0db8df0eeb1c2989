// Part edges converted into a sketch, and their refresh when the part is
// rebuilt.
#include "sl/eskiz.h"

#include <cmath>

namespace sl::eskiz {

namespace {

std::vector<std::string> imza_al(const std::vector<Kenar>& kenarlar) {
    std::vector<std::string> s;
    for (const auto& k : kenarlar) s.push_back(k.tur);
    return s;
}

const Nokta& kenar_noktasi(const Kenar& k, std::size_t i) {
    if (i >= k.noktalar.size()) throw std::invalid_argument("'" + k.tur + "' kenarında nokta eksik");
    return k.noktalar[i];
}

}  // namespace

std::vector<std::string> kenar_donustur(Eskiz& eskiz, const std::vector<Kenar>& kenarlar,
                                        const std::vector<int>& siralar) {
    std::set<int> yapilan;
    for (const auto& d : eskiz.donusumler) yapilan.insert(d.sira);
    const std::vector<std::string> imza = imza_al(kenarlar);
    auto nokta = [&](const Nokta& p) {
        for (const auto& [ad, q] : eskiz.noktalar)
            if (ad != ORIJIN && std::hypot(q[0] - p[0], q[1] - p[1]) < 1e-7) return ad;
        return eskiz.nokta_ekle(p[0], p[1]);
    };
    std::vector<std::string> sonuc;
    for (int i : siralar) {
        if (i < 0 || static_cast<std::size_t>(i) >= kenarlar.size())
            throw EskizAracHatasi(std::to_string(i) + ". kenar yok");
        if (yapilan.count(i)) continue;
        const Kenar& k = kenarlar[static_cast<std::size_t>(i)];
        if (k.tur == "diger")
            throw EskizAracHatasi("Bu kenar düz ya da dairesel değil (eğri / spline) — dönüştürülemez");
        Donusum d;
        d.sira = i;
        d.tur = k.tur;
        std::string oge;
        if (k.tur == "cizgi") {
            const Nokta a = kenar_noktasi(k, 0), b = kenar_noktasi(k, 1);
            const std::string p0 = nokta(a);
            const std::string p1 = nokta(b);
            d.noktalar.ata("p0", p0);
            d.noktalar.ata("p1", p1);
            oge = eskiz.cizgi_ekle(p0, p1);
        } else if (k.tur == "yay") {
            const Nokta m_ = kenar_noktasi(k, 0), a = kenar_noktasi(k, 1), b = kenar_noktasi(k, 2);
            const std::string m = nokta(m_);
            const std::string p0 = nokta(a);
            const std::string p1 = nokta(b);
            d.noktalar.ata("m", m);
            d.noktalar.ata("p0", p0);
            d.noktalar.ata("p1", p1);
            oge = eskiz.yay_ekle(m, p0, p1);
        } else {
            const std::string m = nokta(kenar_noktasi(k, 0));
            d.noktalar.ata("m", m);
            oge = eskiz.cember_ekle(m, k.r);
        }
        d.ogeler = {oge};
        d.imza = imza;
        eskiz.donusumler.push_back(std::move(d));
        yapilan.insert(i);
        sonuc.push_back(oge);
    }
    return sonuc;
}

std::vector<std::string> donusum_tazele(Eskiz& eskiz, const std::vector<Kenar>& kenarlar, const Degerler* degerler,
                                        int adim) {
    if (adim < 1) throw std::invalid_argument("adım sayısı en az 1 olmalı");
    const std::vector<std::string> imza = imza_al(kenarlar);
    SiraliHarita<Nokta> hedef;
    SiraliHarita<double> r_hedef;
    std::vector<std::string> uyarilar;
    for (const auto& d : eskiz.donusumler) {
        const Kenar* k = (d.sira >= 0 && static_cast<std::size_t>(d.sira) < kenarlar.size())
                             ? &kenarlar[static_cast<std::size_t>(d.sira)]
                             : nullptr;
        if (!k || k->tur != d.tur || (d.imza && *d.imza != imza)) {
            std::string adlar;
            for (const auto& o : d.ogeler) adlar += (adlar.empty() ? "" : ", ") + o;
            uyarilar.push_back(adlar + ": dönüştürülen kenar bulunamadı (bağ koptu) — son konumunda kaldı");
            continue;
        }
        std::vector<std::pair<std::string, Nokta>> roller;
        if (k->tur == "cizgi") {
            roller = {{"p0", kenar_noktasi(*k, 0)}, {"p1", kenar_noktasi(*k, 1)}};
        } else if (k->tur == "yay") {
            roller = {{"m", kenar_noktasi(*k, 0)}, {"p0", kenar_noktasi(*k, 1)}, {"p1", kenar_noktasi(*k, 2)}};
        } else {
            roller = {{"m", kenar_noktasi(*k, 0)}};
            if (!d.ogeler.empty()) r_hedef.ata(d.ogeler.front(), k->r);
        }
        for (const auto& [rol, p] : roller) {
            const std::string* ad = d.noktalar.bul(rol);
            if (ad && eskiz.noktalar.icerir(*ad)) hedef.ata(*ad, p);
        }
    }
    SiraliHarita<Nokta> eski;
    for (const auto& [ad, _] : hedef) eski.ata(ad, eskiz.noktalar.at(ad));
    SiraliHarita<double> r_eski;
    for (const auto& [ad, _] : r_hedef)
        if (const Cember* c = eskiz.cemberler.bul(ad)) r_eski.ata(ad, c->r);

    bool oynar = false;
    for (const auto& [ad, h] : hedef) {
        const Nokta& e = eski.at(ad);
        if (std::hypot(h[0] - e[0], h[1] - e[1]) > 1e-9) oynar = true;
    }
    for (const auto& [ad, r0] : r_eski)
        if (std::fabs(r_hedef.at(ad) - r0) > 1e-9) oynar = true;

    const int ilk = (degerler && oynar) ? 1 : adim;
    for (int j = ilk; j <= adim; ++j) {
        const double t = static_cast<double>(j) / adim;
        for (const auto& [ad, h] : hedef) {
            const Nokta& e = eski.at(ad);
            eskiz.noktalar.ata(ad, Nokta{e[0] + t * (h[0] - e[0]), e[1] + t * (h[1] - e[1])});
        }
        for (const auto& [ad, r0] : r_eski)
            if (Cember* c = eskiz.cemberler.bul(ad)) c->r = r0 + t * (r_hedef.at(ad) - r0);
        if (degerler && j < adim) coz(eskiz, *degerler, {}, CozSecenek{true, true});
    }
    return uyarilar;
}

}  // namespace sl::eskiz
