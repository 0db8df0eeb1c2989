// Catalogue record operations, merging, search and the company wire mapping.
#include "dv/katalog.h"

#include "dv/model.h"
#include "dv/ureticiler.h"

#include "tesmar_ortak/qt/metin.h"
#include "tesmar_ortak/sayi.h"

#include <algorithm>

namespace dv::katalog {

namespace metin = tesmar_ortak::qt::metin;

namespace {

std::string s8(const QString& s) { return s.toStdString(); }

// A field as text: a text as it is, missing or null as "", others by text form.
QString alan(const Deger& k, const char* a) {
    const auto i = k.find(a);
    if (i == k.end() || i->is_null()) return {};
    if (i->is_string()) return QString::fromStdString(i->get_ref<const std::string&>());
    return duz_metin(*i);
}

// Empty text or none.
bool bos_mu(const Deger& d) { return d.is_null() || (d.is_string() && d.get_ref<const std::string&>().empty()); }

// Python str.split(): words between runs of Unicode white space.
QStringList sozcukler(const QString& s) {
    QStringList l;
    QString w;
    for (QChar c : s) {
        if (c.isSpace() || (c.unicode() >= 0x1c && c.unicode() <= 0x1f)) {
            if (!w.isEmpty()) l << w;
            w.clear();
        } else {
            w += c;
        }
    }
    if (!w.isEmpty()) l << w;
    return l;
}

// Number form of a key: six significant digits, point.
QString sayi_bicimi(double x) { return QString::fromStdString(tesmar_ortak::sayi::g(x, 6)); }

bool sayi_mi(const Deger& d) { return d.is_number() && !d.is_boolean(); }

}  // namespace

// ---- Records -------------------------------------------------------------------------------

const KayitPtr* Katalog::gorunen(const Anahtar& a) const {
    if (const KayitPtr* k = kayitlar.bul(a)) return k;
    return uretici.bul(a);
}

std::pair<QString, Anahtar> Katalog::ekle(const Deger& kayit, bool uzerine) {
    if (!kayit.is_object()) throw hata(QStringLiteral("Katalog kaydı bir eşleme olmalı"));
    Deger r = bos_kayit();
    for (auto it = kayit.begin(); it != kayit.end(); ++it) r[it.key()] = it.value();
    bool varsayilan_tur = false;
    if (const auto m = r.find("_tur_varsayilan"); m != r.end()) {
        varsayilan_tur = m->is_boolean() ? m->get<bool>() : !bos_mu(*m);
        r.erase(m);
    }
    const Deger& no = r["siparis_no"];
    if (bos_mu(no)) throw hata(QStringLiteral("Sipariş numarası boş olamaz"));
    const Deger& tur = r["tur"];
    if (!tur.is_string() || !tur_bul(tur.get_ref<const std::string&>()))
        throw hata(QStringLiteral("Bilinmeyen malzeme türü: ") + duz_metin(tur));
    for (const char* a : {"uretici", "siparis_no"})
        if (!r[a].is_string() && !sayi_mi(r[a]) && !r[a].is_null())
            throw hata(QStringLiteral("Üretici ve sipariş no metin olmalı"));
    const Anahtar a = anahtar(r["uretici"], r["siparis_no"]);
    const KayitPtr* eski_ = gorunen(a);
    QString durum = QStringLiteral("eklendi");
    if (eski_) {
        if (!uzerine) return {QStringLiteral("atlandı"), a};
        durum = QStringLiteral("güncellendi");
        const Deger& eski = **eski_;
        const std::string eski_tur = eski.contains("tur") && eski["tur"].is_string() ? eski["tur"].get<std::string>()
                                                                                      : std::string("genel");
        if (varsayilan_tur && r["tur"] != eski_tur) {
            // The import's default type gives way to the stored one: only
            // values meaning the same in both types, in the same unit, stay.
            const std::string yeni_tur = r["tur"].get<std::string>();
            Deger kalan = Deger::object();
            if (r["degerler"].is_object())
                for (auto it = r["degerler"].begin(); it != r["degerler"].end(); ++it) {
                    const Alan* y = alan_tanimi(yeni_tur, it.key());
                    const Alan* e = alan_tanimi(eski_tur, it.key());
                    if (y && e && y->birim == e->birim) kalan[it.key()] = it.value();
                }
            r["degerler"] = std::move(kalan);
            r["tur"] = eski_tur;
        }
        if (r["tur"] == eski_tur && eski.contains("degerler") && eski["degerler"].is_object() &&
            r["degerler"].is_object()) {
            Deger d = eski["degerler"];
            for (auto it = r["degerler"].begin(); it != r["degerler"].end(); ++it) d[it.key()] = it.value();
            r["degerler"] = std::move(d);
        }
        for (const char* f : {"tanim", "seri", "not", "para"})
            if (bos_mu(r[f])) r[f] = eski.contains(f) && !eski[f].is_null() ? eski[f] : Deger("");
        if (r["fiyat"].is_null()) r["fiyat"] = eski.contains("fiyat") ? eski["fiyat"] : Deger();
    }
    kayitlar.koy(a, std::make_shared<const Deger>(std::move(r)));
    _degisen.insert(a);
    _silinen.remove(a);
    return {durum, a};
}

Katalog::Birlesim Katalog::birlestir(const Deger& gelen, bool uzerine) {
    Birlesim b;
    b.sayac = Deger{{"eklendi", 0}, {"güncellendi", 0}, {"aynı", 0}, {"atlandı", 0}, {"hatalı", 0}};
    auto say = [&](const QString& d) {
        const std::string k = s8(d);
        b.sayac[k] = b.sayac[k].get<std::int64_t>() + 1;
    };
    if (!gelen.is_array()) return b;
    for (const Deger& e : gelen) {
        if (!e.is_object()) {
            say(QStringLiteral("hatalı"));
            b.uyarilar << QStringLiteral("Kayıt okunamadı: ") + duz_metin(e).left(60);
            continue;
        }
        QString ad = metin::kirp(alan(e, "uretici") + u' ' + alan(e, "siparis_no"));
        if (ad.isEmpty()) ad = QStringLiteral("?");
        QString durum;
        Anahtar a;
        KayitPtr eski;
        bool degisende = false, kayitta = false, silinende = false;
        try {
            Deger r = bos_kayit();
            for (auto it = e.begin(); it != e.end(); ++it) r[it.key()] = it.value();
            if (!r["degerler"].is_object() || !r["kaynak"].is_object())
                throw hata(QStringLiteral("değerler / kaynak bozuk"));
            const Anahtar on = anahtar(r["uretici"], r["siparis_no"]);
            if (const KayitPtr* k = gorunen(on)) eski = *k;
            degisende = _degisen.contains(on);
            kayitta = kayitlar.icerir(on);
            silinende = _silinen.contains(on);
            std::tie(durum, a) = ekle(e, uzerine);
        } catch (const std::exception& h) {
            say(QStringLiteral("hatalı"));
            b.uyarilar << ad + QStringLiteral(": ") + QString::fromUtf8(h.what());
            continue;
        }
        const KayitPtr* simdi = kayitlar.bul(a);
        if (durum == u"güncellendi" && eski && simdi && model::esit(**simdi, *eski)) {
            durum = QStringLiteral("aynı");
            if (kayitta) kayitlar.koy(a, eski);
            else kayitlar.sil(a);
            if (silinende) _silinen.insert(a);
            if (!degisende) _degisen.remove(a);
        }
        say(durum);
        if (durum == u"eklendi" || durum == u"güncellendi")
            for (const QString& w : denetle(**kayitlar.bul(a))) b.uyarilar << ad + QStringLiteral(": ") + w;
    }
    return b;
}

Deger Katalog::birlestir_plani(const Deger& gelen) const {
    Katalog taslak(yol);
    taslak.kayitlar = kayitlar;
    return taslak.birlestir(gelen, true).sayac;
}

void Katalog::sil(const Anahtar& a) {
    if (!kayitlar.sil(a)) throw hata(QStringLiteral("Kayıt yok"));
    _silinen.insert(a);
    _degisen.remove(a);
}

const Deger* Katalog::kayit(const Anahtar& a) const {
    const KayitPtr* k = gorunen(a);
    return k ? k->get() : nullptr;
}

const Deger* Katalog::bul(const QString& uretici_, const QString& siparis_no) const {
    return kayit(anahtar(uretici_, siparis_no));
}

Kayitlar Katalog::tum() const {
    Kayitlar t;
    t.reserve(uretici.size() + kayitlar.size());
    for (const auto& o : uretici) {
        const KayitPtr* k = kayitlar.bul(o.anahtar);
        t.koy(o.anahtar, k ? *k : o.kayit);
    }
    for (const auto& o : kayitlar) t.koy(o.anahtar, o.kayit);
    return t;
}

Anahtar Katalog::kopyala(const Anahtar& a) {
    if (!salt_okunur(a)) throw hata(QStringLiteral("Bu kayıt zaten sizin kataloğunuzda"));
    const Deger kopya = **uretici.bul(a);
    return ekle(kopya, true).second;
}

bool Katalog::salt_okunur(const Anahtar& a) const { return !kayitlar.icerir(a) && uretici.icerir(a); }

QString Katalog::etiket(const Anahtar& a) const { return salt_okunur(a) ? uretici_etiketleri.value(a) : QString(); }

// ---- Search ----------------------------------------------------------------------------------

std::vector<const Deger*> Katalog::ara(const QString& metin_, const std::optional<QString>& tur,
                                       bool yalniz_yerli) const {
    const QStringList ara_ = sozcukler(kucuk(metin_));
    const std::string tur8 = tur ? s8(*tur) : std::string();
    AramaBellegi& b = *_arama;
    const std::uint64_t bu_tur = ++b.tur;
    std::vector<const AramaBilgisi*> bulunan;
    auto bak = [&](const KayitPtr& p) {
        auto [it, yeni] = b.bilgi.try_emplace(p.get());
        AramaBilgisi& a = it->second;
        if (yeni) {
            // Searchable text: maker, order number (also without separators),
            // description, series, type name and note, in Turkish and in
            // plain lower case so that "i" and "ı" both find a capital I.
            const Deger& k = *p;
            a.kayit = p;
            const QString ur = alan(k, "uretici"), no = alan(k, "siparis_no");
            QString sade_no;
            sade_no.reserve(no.size());
            for (QChar c : no)
                if (!c.isSpace() && c != u'-' && c != u'.' && c != u'/') sade_no += c;
            a.tur = s8(alan(k, "tur"));
            const QString metin = ur + u' ' + no + u' ' + sade_no + u' ' + alan(k, "tanim") + u' ' + alan(k, "seri") +
                                  u' ' + tur_etiketi(a.tur) + u' ' + alan(k, "not");
            a.yer = kucuk(metin) + u' ' + metin.toLower();
            a.uretici = kucuk(ur).toStdU32String();
            a.no = kucuk(no).toStdU32String();
            a.sira = ureticiler::sira(ur);
        }
        a.tur_no = bu_tur;
        if (!tur8.empty() && a.tur != tur8) return;
        if (yalniz_yerli && a.sira != ureticiler::YERLI) return;
        for (const QString& w : ara_)
            if (!a.yer.contains(w)) return;
        bulunan.push_back(&a);
    };
    for (const auto& o : uretici) {
        const KayitPtr* k = kayitlar.bul(o.anahtar);
        bak(k ? *k : o.kayit);
    }
    for (const auto& o : kayitlar)
        if (!uretici.icerir(o.anahtar)) bak(o.kayit);
    std::stable_sort(bulunan.begin(), bulunan.end(), [](const AramaBilgisi* a, const AramaBilgisi* b) {
        if (a->sira != b->sira) return a->sira < b->sira;
        if (const int c = a->uretici.compare(b->uretici)) return c < 0;
        return a->no < b->no;
    });
    std::vector<const Deger*> sonuc;
    sonuc.reserve(bulunan.size());
    for (const AramaBilgisi* a : bulunan) sonuc.push_back(a->kayit.get());
    // Records replaced or deleted since are forgotten once they pile up.
    if (b.bilgi.size() > 2 * (uretici.size() + kayitlar.size()) + 256)
        for (auto it = b.bilgi.begin(); it != b.bilgi.end();)
            it = it->second.tur_no == bu_tur ? std::next(it) : b.bilgi.erase(it);
    return sonuc;
}

// ---- Company wire mapping ----------------------------------------------------------------------

void Katalog::tel_esle(const QString& a, const QString& uretici_, const QString& siparis_no) {
    if (a.isEmpty()) throw hata(QStringLiteral("Tel anahtarı boş (kesiti / çapı olmayan tel eşlenmez)"));
    if (!siparis_no.isEmpty()) tel_eslemesi[s8(a)] = Deger{{"uretici", s8(uretici_)}, {"siparis_no", s8(siparis_no)}};
    else tel_eslemesi.erase(s8(a));
    _tel_degisen.insert(a);
}

const Deger* Katalog::tel_kaydi(const QString& a) const {
    const auto i = tel_eslemesi.find(s8(a));
    if (i == tel_eslemesi.end()) return nullptr;
    return bul(alan(*i, "uretici"), alan(*i, "siparis_no"));
}

std::vector<const Deger*> Katalog::tel_onerileri(const QString& a) const {
    const QStringList p = a.split(u'|');
    const bool hortum = p.front() == u"hortum";
    const QString ikinci = p.size() > 1 ? p[1] : QString();
    const QString renk = p.size() > 2 ? p[2] : QString();
    std::vector<const Deger*> sonuc;
    for (const Deger* k : ara(QString(), hortum ? QStringLiteral("hortum") : QStringLiteral("iletken"))) {
        const auto d_ = k->find("degerler");
        if (d_ == k->end() || !d_->is_object()) continue;
        const Deger& d = *d_;
        if (hortum) {
            QStringList cap;
            for (const char* f : {"dis_cap", "ic_cap"})
                if (const auto i = d.find(f); i != d.end() && sayi_mi(*i)) cap << sayi_bicimi(i->get<double>());
            const QString c = cap.join(u'x');
            if (!c.isEmpty() && (c == ikinci || c.section(u'x', 0, 0) == ikinci)) sonuc.push_back(k);
        } else {
            const auto kesit = d.find("kesit");
            if (kesit == d.end() || !sayi_mi(*kesit) || sayi_bicimi(kesit->get<double>()) != ikinci) continue;
            const auto r = d.find("renk");
            const QString kr = r != d.end() && r->is_string()
                                   ? kucuk(QString::fromStdString(r->get<std::string>())).simplified()
                                   : QString();
            if (renk.isEmpty() || kr.isEmpty() || kr == renk) sonuc.push_back(k);
        }
    }
    return sonuc;
}

}  // namespace dv::katalog
