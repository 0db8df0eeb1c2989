// Connection points; the copy record of schematic parts and its paste; cable tags.

#include "dv/model.h"
#include "dv/model_yer_ic.h"

#include <algorithm>
#include <map>
#include <set>

namespace dv::model {

using namespace ic;
using semboller::Sembol;

// ---- Connection points -------------------------------------------------------------------

std::int64_t Proje::nokta_ekle(std::int64_t sayfa_no, double x, double y) {
    if (yerlesim_sayfasi_mi(metin_uyesi(sayfa(Deger(sayfa_no)), "tur")))
        hata(QStringLiteral("Pano / kapak sayfasında bağlantı noktası olmaz"));
    return islem(QStringLiteral("Bağlantı noktası"), [&] {
        const std::int64_t k = _kimlik();
        noktalar.koy(k, Deger{{"kimlik", k}, {"sayfa", sayfa_no}, {"x", izgaraya(x)}, {"y", izgaraya(y)}});
        return k;
    });
}

void Proje::nokta_sil(std::int64_t kimlik) {
    if (!noktalar.icerir(kimlik)) hata(QStringLiteral("Bağlantı noktası yok: ") + QString::number(kimlik));
    islem(QStringLiteral("Bağlantı noktası sil"), [&] {
        const Deger ref = ref_n(kimlik);
        std::vector<std::int64_t> silinecek;
        for (const auto& [k, tel] : teller) {
            auto a = tel.find("a"), b = tel.find("b");
            if ((a != tel.end() && esit(*a, ref)) || (b != tel.end() && esit(*b, ref))) silinecek.push_back(k);
        }
        for (std::int64_t k : silinecek) teller.sil(k);
        noktalar.sil(kimlik);
    });
}

bool Proje::nokta_tasi(std::int64_t kimlik, double x, double y) {
    const Deger* n = noktalar.bul(kimlik);
    if (!n) hata(QStringLiteral("Bağlantı noktası yok: ") + QString::number(kimlik));
    const double nx = izgaraya(x), ny = izgaraya(y);
    if (esit(n->value("x", Deger()), Deger(nx)) && esit(n->value("y", Deger()), Deger(ny))) return false;
    islem(QStringLiteral("Taşı"), [&] {
        Deger& k = noktalar.at(kimlik);
        k["x"] = nx;
        k["y"] = ny;
    });
    return true;
}

// ---- Cable tags ---------------------------------------------------------------------------------

QString Proje::sonraki_kablo() const {
    QString en_buyuk;
    auto bak = [&](const std::string& k) {
        if (k.size() < 3 || k[0] != '-' || k[1] != 'W') return;
        for (std::size_t i = 2; i < k.size(); ++i)
            if (k[i] < '0' || k[i] > '9') return;
        const QString n = sayi_normal(qm(k.substr(2)));
        if (en_buyuk.isEmpty() || sayi_karsilastir(n, en_buyuk) > 0) en_buyuk = n;
    };
    for (auto it = kablolar.begin(); it != kablolar.end(); ++it) bak(it.key());
    for (auto it = cihazlar.begin(); it != cihazlar.end(); ++it) bak(it.key());
    return QStringLiteral("-W") + sayi_artir(en_buyuk.isEmpty() ? QStringLiteral("0") : en_buyuk);
}

// ---- Copy and paste ----------------------------------------------------------------------------------

Deger Proje::kopya_al(const std::vector<std::int64_t>& sembol_kimlikleri,
                      const std::vector<std::int64_t>& nokta_kimlikleri) const {
    Deger s = Deger::array(), n = Deger::array();
    for (std::int64_t k : sembol_kimlikleri) s.push_back(_sembol(k));
    for (std::int64_t k : nokta_kimlikleri) {
        const Deger* p = noktalar.bul(k);
        if (!p) hata(QStringLiteral("Bağlantı noktası yok: ") + QString::number(k));
        n.push_back(*p);
    }
    if (s.empty() && n.empty()) hata(QStringLiteral("Kopyalanacak sembol ya da bağlantı noktası seçilmedi"));
    std::set<std::int64_t> sk, nk;
    for (const Deger& r : s) sk.insert(tam(r.value("kimlik", Deger())).value_or(0));
    for (const Deger& r : n) nk.insert(tam(r.value("kimlik", Deger())).value_or(0));
    auto icinde = [&](const Deger& ref) {
        if (!ref.is_array() || ref.size() < 2) return false;
        const std::optional<std::int64_t> k = tam(ref[1]);
        if (!k) return false;
        return ref[0] == "S" ? sk.count(*k) != 0 : nk.count(*k) != 0;
    };
    Deger t = Deger::array();
    for (const auto& [k, tel] : teller) {
        auto a = tel.find("a"), b = tel.find("b");
        if (a != tel.end() && b != tel.end() && icinde(*a) && icinde(*b)) t.push_back(tel);
    }
    double mx = 0, my = 0;
    bool ilk = true;
    for (const Deger* grup : {&s, &n})
        for (const Deger& r : *grup) {
            const double x = sayi(r, "x"), y = sayi(r, "y");
            mx = ilk ? x : std::min(mx, x);
            my = ilk ? y : std::min(my, y);
            ilk = false;
        }
    Deger c = Deger::object();
    for (const Deger& r : s) {
        const std::string b = metin_uyesi(r, "bmk");
        auto it = cihazlar.find(b);
        if (r.contains("bmk") && it != cihazlar.end() && !c.contains(b)) c[b] = *it;
    }
    Deger kb = Deger::object();
    for (const Deger& tel : t) {
        const std::string b = metin_uyesi(tel, "kablo");
        auto it = kablolar.find(b);
        if (it != kablolar.end() && !kb.contains(b)) kb[b] = *it;
    }
    Deger kopya = Deger::object();
    kopya["bicim"] = KOPYA_BICIMI;
    kopya["semboller"] = std::move(s);
    kopya["noktalar"] = std::move(n);
    kopya["teller"] = std::move(t);
    kopya["cihazlar"] = std::move(c);
    kopya["kablolar"] = std::move(kb);
    kopya["dayanak"] = Deger::array({mx, my});
    // Written and read back as JSON text: the record holds plain JSON values only.
    return Deger::parse(kopya.dump(-1, ' ', false, Deger::error_handler_t::replace));
}

YapistirSonucu Proje::yapistir(const Deger& kopya, std::int64_t sayfa_no, const std::optional<Konum>& konum,
                               Konum kaydir, bool yeni_tanitma) {
    if (!kopya.is_object() || !kopya.contains("bicim") || kopya["bicim"] != KOPYA_BICIMI)
        hata(QStringLiteral("Yapıştırılacak şey TESMAR DRAVON şema parçası değil"));
    if (yerlesim_sayfasi_mi(metin_uyesi(sayfa(Deger(sayfa_no)), "tur")))
        hata(QStringLiteral("Pano / kapak sayfasına sembol yapıştırılmaz"));
    auto dizi = [&](const char* ad_) {
        auto it = kopya.find(ad_);
        return it != kopya.end() && it->is_array() ? *it : Deger::array();
    };
    auto esleme = [&](const char* ad_) {
        auto it = kopya.find(ad_);
        return it != kopya.end() && it->is_object() ? *it : Deger::object();
    };
    double dx, dy;
    if (konum) {
        const Deger d = kopya.value("dayanak", Deger::array({0.0, 0.0}));
        dx = izgaraya(konum->x) - d.at(0).get<double>();
        dy = izgaraya(konum->y) - d.at(1).get<double>();
    } else {
        dx = izgaraya(kaydir.x);
        dy = izgaraya(kaydir.y);
    }
    const Deger k_semboller = dizi("semboller"), k_noktalar = dizi("noktalar"), k_teller = dizi("teller");
    const Deger k_cihazlar = esleme("cihazlar"), k_kablolar = esleme("kablolar");
    YapistirSonucu yeni;
    islem(QStringLiteral("Yapıştır"), [&] {
        std::vector<std::pair<QString, QString>> bmk_esle;
        auto esle = [&](const QString& b) {
            for (const auto& [eski, y] : bmk_esle)
                if (eski == b) return y;
            QStringList verilen;
            for (const auto& e : bmk_esle) verilen << e.second;
            const QString y = _sonraki_ayni(b, verilen);
            bmk_esle.emplace_back(b, y);
            auto c = k_cihazlar.find(s8(b));
            if (c != k_cihazlar.end()) cihazlar[s8(y)] = *c;
            return y;
        };
        std::map<std::int64_t, std::int64_t> s_ref, n_ref;
        for (const Deger& r : k_semboller) {
            const QString tur = qm(metin_uyesi(r, "tur"));
            const Sembol* t = semboller::SEMBOLLER.bul(tur);
            if (!t) hata(QStringLiteral("Bilinmeyen sembol: ") + tur);
            QString bmk = qm(metin_uyesi(r, "bmk"));
            std::optional<Deger> uclar = r.value("uclar", Deger::object());
            Deger oz = r.value("oz", Deger::object());
            if (yeni_tanitma) {
                if (t->rol == u"klemens" || t->kanal) uclar.reset();
                else if (t->bmk && t->rol != u"gecis" && t->rol != u"plc" && !bmk.isEmpty()) bmk = esle(bmk);
                for (const QString& ek : t->ek) {
                    if (!ek.startsWith(u'Y')) continue;
                    auto it = oz.find(s8(ek));
                    if (it != oz.end() && it->is_string() && !it->get_ref<const std::string&>().empty())
                        *it = s8(esle(qm(it->get<std::string>())));
                }
            } else {
                auto c = k_cihazlar.find(s8(bmk));
                if (c != k_cihazlar.end() && !cihazlar.contains(s8(bmk))) cihazlar[s8(bmk)] = *c;
            }
            SembolAlanlari a;
            a.bmk = bmk;
            a.uclar = uclar;
            a.aciklama = qm(metin_uyesi(r, "aciklama"));
            a.don = static_cast<int>(tam(r.value("don", Deger(0))).value_or(0));
            a.ayna = dogru_mu(r.value("ayna", Deger(false)));
            for (auto it = oz.begin(); it != oz.end(); ++it) a.oz.emplace_back(qm(it.key()), it.value());
            const std::int64_t k = sembol_ekle(tur, sayfa_no, sayi(r, "x") + dx, sayi(r, "y") + dy, a);
            s_ref[tam(r.value("kimlik", Deger())).value_or(0)] = k;
            yeni.semboller.push_back(k);
        }
        for (const Deger& r : k_noktalar) {
            const std::int64_t k = nokta_ekle(sayfa_no, sayi(r, "x") + dx, sayi(r, "y") + dy);
            n_ref[tam(r.value("kimlik", Deger())).value_or(0)] = k;
            yeni.noktalar.push_back(k);
        }
        std::map<std::string, std::string> kablo_esle;
        for (auto it = k_kablolar.begin(); it != k_kablolar.end(); ++it) {
            const std::string hedef = yeni_tanitma ? s8(sonraki_kablo()) : it.key();
            if (!kablolar.contains(hedef)) {
                Deger kayit = it.value();
                kayit["bmk"] = hedef;
                kablolar[hedef] = std::move(kayit);
            }
            kablo_esle[it.key()] = hedef;
        }
        auto uc = [&](const Deger& ref) {
            const std::int64_t eski = tam(ref.at(1)).value_or(0);
            if (ref.at(0) == "S") {
                auto it = s_ref.find(eski);
                if (it == s_ref.end()) hata(QStringLiteral("Uç yok: ") + ref_yazisi(ref));
                return ref_s(it->second, qm(ref.at(2).get<std::string>()));
            }
            auto it = n_ref.find(eski);
            if (it == n_ref.end()) hata(QStringLiteral("Uç yok: ") + ref_yazisi(ref));
            return ref_n(it->second);
        };
        for (const Deger& tel : k_teller) {
            Deger ara = Deger::array();
            for (const Deger& p : tel.value("ara", Deger::array()))
                ara.push_back(Deger::array({p.at(0).get<double>() + dx, p.at(1).get<double>() + dy}));
            const std::string kablo = metin_uyesi(tel, "kablo");
            auto ke = kablo_esle.find(kablo);
            Alanlar alanlar{
                {QStringLiteral("kesit"), tel.value("kesit", Deger(""))},
                {QStringLiteral("renk"), tel.value("renk", Deger(""))},
                {QStringLiteral("cap"), tel.value("cap", Deger(""))},
                {QStringLiteral("kablo"), Deger(ke != kablo_esle.end() ? ke->second : std::string())},
                {QStringLiteral("damar"), tel.value("damar", Deger(""))},
                {QStringLiteral("uzunluk"), tel.value("uzunluk", Deger())},
            };
            if (!yeni_tanitma) alanlar.emplace_back(QStringLiteral("no"), tel.value("no", Deger("")));
            const auto tur = tel.contains("tur") && tel["tur"].is_string()
                                 ? std::optional<QString>(qm(tel["tur"].get<std::string>()))
                                 : std::nullopt;
            yeni.teller.push_back(tel_ekle(sayfa_no, uc(tel.at("a")), uc(tel.at("b")), ara, tur, alanlar));
        }
    });
    return yeni;
}

}  // namespace dv::model
