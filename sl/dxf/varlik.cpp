#include "sl/dxf/varlik.h"

#include <algorithm>
#include <mutex>
#include <numbers>
#include <unordered_set>

#include "sl/dxf/belge.h"

namespace sl::dxf {

namespace {

constexpr double PI = std::numbers::pi;

bool alternatif(std::string_view isim, std::string_view deger) {
    // isim: "A|B|C"
    size_t bas = 0;
    while (bas <= isim.size()) {
        size_t son = isim.find('|', bas);
        if (son == std::string_view::npos) son = isim.size();
        if (isim.substr(bas, son - bas) == deger) return true;
        bas = son + 1;
    }
    return false;
}

std::string_view ilk_alternatif(std::string_view isim) { return isim.substr(0, isim.find('|')); }

Deger etiket_degeri(int kod, std::string_view s) {
    switch (kod_tipi(kod)) {
    case KodTipi::Tam:
        if (auto v = tam_oku(s)) return *v;
        if (auto v = sayi_oku(s)) return static_cast<int64_t>(*v);
        return int64_t{0};
    case KodTipi::Ondalik:
        if (auto v = sayi_oku(s)) return *v;
        return 0.0;
    default:
        return std::string(s);
    }
}

void metin_denetle(const std::string& s) {
    if (s.find_first_of("\r\n") != std::string::npos)
        throw DxfDegerHatasi("DXF metin değeri satır sonu içeremez.");
}

// Tags of a KodDeger list appended after position i; returns the new position.
size_t kod_degerleri_yaz(EtiketListesi& et, size_t i, const std::vector<KodDeger>& v) {
    for (const auto& kd : v) {
        if (auto p = std::get_if<Vek3>(&kd.deger)) {
            et.araya(i++, kd.kod, sayi_metni(p->x));
            et.araya(i++, kd.kod + 10, sayi_metni(p->y));
            et.araya(i++, kd.kod + 20, sayi_metni(p->z));
        } else if (auto s = std::get_if<std::string>(&kd.deger)) {
            metin_denetle(*s);
            et.araya(i++, kd.kod, *s);
        } else if (auto n = std::get_if<int64_t>(&kd.deger)) {
            et.araya(i++, kd.kod, std::to_string(*n));
        } else {
            et.araya(i++, kd.kod, sayi_metni(std::get<double>(kd.deger)));
        }
    }
    return i;
}

std::vector<KodDeger> kod_degerleri_oku(const EtiketListesi& et, size_t b, size_t e) {
    std::vector<KodDeger> r;
    for (size_t i = b; i < e; ++i) {
        const int k = et.kod(i);
        if (nokta_kodu_mu(k) && k != 1004) {
            Vek3 p;
            p.x = sayi_oku(et.deger(i)).value_or(0);
            if (i + 1 < e && et.kod(i + 1) == k + 10) p.y = sayi_oku(et.deger(++i)).value_or(0);
            if (i + 1 < e && et.kod(i + 1) == k + 20) p.z = sayi_oku(et.deger(++i)).value_or(0);
            r.push_back({k, p});
        } else {
            r.push_back({k, etiket_degeri(k, et.deger(i))});
        }
    }
    return r;
}

// Splits UTF-8 text into pieces of at most n bytes without cutting a character.
std::vector<std::string_view> parcala(std::string_view s, size_t n) {
    std::vector<std::string_view> r;
    while (s.size() > n) {
        size_t k = n;
        while (k > 0 && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
        if (k == 0) k = n;
        r.push_back(s.substr(0, k));
        s.remove_prefix(k);
    }
    r.push_back(s);
    return r;
}

}  // namespace

std::string deger_metne(const Deger& d, OzTipi tip) {
    switch (tip) {
    case OzTipi::Metin:
        return deger_metin(d);
    case OzTipi::Tam:
        return std::to_string(deger_tam(d));
    case OzTipi::Ondalik:
        return sayi_metni(deger_sayi(d));
    case OzTipi::Kulp: {
        const std::string& s = deger_metin(d);
        if (!kulp_oku(s)) throw DxfDegerHatasi("Geçersiz kulp: " + s);
        return s;
    }
    default:
        throw DxfDegerHatasi("Nokta değeri tek etikete yazılamaz.");
    }
}

namespace {
// Names of types without a table, one copy each for all entities.
const std::string* tur_adi(std::string tur) {
    static std::mutex kilit;
    static std::unordered_set<std::string> adlar;
    std::lock_guard<std::mutex> k(kilit);
    return &*adlar.insert(std::move(tur)).first;
}
}  // namespace

Varlik::Varlik(std::string tur) : tanim_(tur_tanimi(tur)) {
    tur_ = tanim_ ? &tanim_->tur : tur_adi(std::move(tur));
}

const std::vector<VarlikPtr>& Varlik::alt() const {
    static const std::vector<VarlikPtr> bos;
    return ek_ ? ek_->alt : bos;
}

const VarlikPtr& Varlik::seqend() const {
    static const VarlikPtr yok;
    return ek_ ? ek_->seqend : yok;
}

VarlikPtr Varlik::yeni(const std::string& tur, const Ozellikler& oz) {
    auto v = std::make_shared<Varlik>(tur);
    if (v->tanim_) {
        for (const auto& a : v->tanim_->alt_siniflar) v->et_.ekle(100, ilk_alternatif(a));
        if (auto* o = v->tanim_->bul("layer"); o && o->kod == 8) v->ata("layer", std::string("0"));
    }
    v->ata(oz);
    return v;
}

std::string Varlik::surum_() const { return belge_ ? belge_->surum() : std::string(R2018); }

size_t Varlik::xdata_basi_() const {
    const size_t i = et_.bul(1001);
    return i == EtiketListesi::npos ? et_.boyut() : i;
}

std::pair<size_t, size_t> Varlik::alt_aralik_(int alt) const {
    const size_t xd = xdata_basi_();
    if (!tanim_ || tanim_->alt_siniflar.empty()) return {0, xd};
    bool isaret_var = false;
    for (size_t i = 0; i < xd; ++i)
        if (et_.kod(i) == 100) { isaret_var = true; break; }
    if (!isaret_var) return {0, xd};
    const std::string& ad = tanim_->alt_siniflar[static_cast<size_t>(alt)];
    int sira = 0;
    for (int j = 0; j < alt; ++j)
        if (tanim_->alt_siniflar[static_cast<size_t>(j)] == ad) ++sira;
    for (size_t i = 0; i < xd; ++i) {
        if (et_.kod(i) != 100 || !alternatif(ad, et_.deger(i))) continue;
        if (sira-- > 0) continue;
        size_t son = i + 1;
        while (son < xd && et_.kod(son) != 100 && et_.kod(son) != 101) ++son;
        return {i + 1, son};
    }
    return {EtiketListesi::npos, EtiketListesi::npos};
}

const OzTanimi& Varlik::tanim_bul_(std::string_view ad) const {
    const OzTanimi* o = tanim_ ? tanim_->bul(ad) : nullptr;
    if (!o) throw DxfOznitelikHatasi("'" + tur() + "' türünde '" + std::string(ad) + "' özniteliği yok.");
    return *o;
}

size_t Varlik::oz_konum_(const OzTanimi& o) const {
    auto [b, e] = alt_aralik_(o.alt);
    if (b == EtiketListesi::npos) {
        // A damaged entity without its subclass marker: read it as an R12 entity.
        b = 0;
        e = xdata_basi_();
    }
    // Attributes in the leading part of an entity sit before the 102 groups end;
    // skip application groups "{...}" so their codes are not mistaken.
    for (size_t i = b; i < e; ++i) {
        if (et_.kod(i) == 102 && et_.deger(i).starts_with("{")) {
            while (i < e && !(et_.kod(i) == 102 && et_.deger(i) == "}")) ++i;
            continue;
        }
        if (et_.kod(i) == o.kod) return i;
    }
    return EtiketListesi::npos;
}

Deger Varlik::oz_oku_(const OzTanimi& o, size_t i) const {
    switch (o.tip) {
    case OzTipi::Nokta2:
    case OzTipi::Nokta3: {
        Vek3 p;
        p.x = sayi_oku(et_.deger(i)).value_or(0);
        if (i + 1 < et_.boyut() && et_.kod(i + 1) == o.kod + 10) {
            p.y = sayi_oku(et_.deger(i + 1)).value_or(0);
            if (i + 2 < et_.boyut() && et_.kod(i + 2) == o.kod + 20) p.z = sayi_oku(et_.deger(i + 2)).value_or(0);
        }
        return p;
    }
    case OzTipi::Tam:
        return etiket_degeri(70, et_.deger(i));
    case OzTipi::Ondalik:
        return etiket_degeri(40, et_.deger(i));
    default:
        return std::string(et_.deger(i));
    }
}

bool Varlik::destekler(std::string_view ad) const { return tanim_ && tanim_->bul(ad); }

bool Varlik::var_mi(std::string_view ad) const {
    if (tur() == "MTEXT" && ad == "text") return et_.bul(1) != EtiketListesi::npos || et_.bul(3) != EtiketListesi::npos;
    const OzTanimi& o = tanim_bul_(ad);
    if (o.kod < 0) return ad_ile_al_(o).has_value();
    return oz_konum_(o) != EtiketListesi::npos;
}

namespace {
bool ok_blogu_mu(std::string_view ad) { return ad.substr(0, 3) == "dim" && ad != "dimtxsty"; }
// R12 keeps the arrow blocks by name in 5, 6, 7.
int r12_kodu(int kod) { return kod == -342 ? 5 : kod == -343 ? 6 : kod == -344 ? 7 : 0; }
}  // namespace

std::optional<Deger> Varlik::ad_ile_al_(const OzTanimi& o) const {
    auto [b, e] = alt_aralik_(o.alt);
    if (b == EtiketListesi::npos) { b = 0; e = xdata_basi_(); }
    if (!belge_ || surum_() == R12) {
        const int k = r12_kodu(o.kod);
        if (!k) return std::nullopt;
        const size_t i = et_.bul(k, b, e);
        if (i == EtiketListesi::npos) return std::nullopt;
        return std::string(et_.deger(i));
    }
    const size_t i = et_.bul(-o.kod, b, e);
    if (i == EtiketListesi::npos) return std::nullopt;
    Varlik* hedef = belge_->kulp_ile(et_.deger(i));
    if (!hedef || !hedef->destekler("name")) return std::nullopt;
    std::string ad = hedef->metin("name");
    if (ok_blogu_mu(o.ad)) {
        // Arrow names: "_OPEN" reads "OPEN", "_CLOSEDFILLED" reads "".
        if (ad == "_CLOSEDFILLED") ad.clear();
        else if (ad.size() > 1 && ad[0] == '_') ad.erase(0, 1);
    }
    return ad;
}

void Varlik::ad_ile_ata_(const OzTanimi& o, const std::string& ad) {
    auto [b, e] = alt_aralik_(o.alt);
    if (b == EtiketListesi::npos) { b = 0; e = xdata_basi_(); }
    if (!belge_ || surum_() == R12) {
        const int k = r12_kodu(o.kod);
        if (!k) throw DxfSurumHatasi("'" + std::string(o.ad) + "' bu DXF sürümünde yok.");
        const size_t i = et_.bul(k, b, e);
        if (i != EtiketListesi::npos) et_.degistir(i, ad);
        else et_.araya(e, k, ad);
        return;
    }
    const size_t i = et_.bul(-o.kod, b, e);
    if (ad.empty() && ok_blogu_mu(o.ad)) {
        if (i != EtiketListesi::npos) et_.sil(i);
        return;
    }
    Varlik* hedef = nullptr;
    if (ok_blogu_mu(o.ad)) {
        Duzen* d = belge_->blok(ad);
        if (!d) d = belge_->blok("_" + ad);
        if (d) hedef = d->blok_kaydi_varligi();
        if (!hedef) throw DxfTabloHatasi("'" + ad + "' adlı ok bloğu yok.");
    } else {
        hedef = belge_->yazi_stilleri().bul(ad);
        if (!hedef) throw DxfTabloHatasi("'" + ad + "' adlı yazı stili yok.");
    }
    if (i != EtiketListesi::npos) et_.degistir(i, kulp_metni(hedef->kulp()));
    else et_.araya(e, -o.kod, kulp_metni(hedef->kulp()));
}

std::optional<Deger> Varlik::al(std::string_view ad) const {
    const OzTanimi& o = tanim_bul_(ad);
    if (tur() == "MTEXT" && ad == "text") {
        if (!var_mi(ad)) return std::nullopt;
        return mtext_metni();
    }
    if (o.kod < 0) return ad_ile_al_(o);
    const size_t i = oz_konum_(o);
    if (i == EtiketListesi::npos) return std::nullopt;
    return oz_oku_(o, i);
}

Deger Varlik::al(std::string_view ad, const Deger& varsayilan) const {
    auto d = al(ad);
    return d ? *d : varsayilan;
}

Deger Varlik::deger(std::string_view ad) const {
    if (auto d = al(ad)) return *d;
    const OzTanimi& o = tanim_bul_(ad);
    if (o.varsayilan) return *o.varsayilan;
    throw DxfOznitelikHatasi("'" + tur() + "' varlığında '" + std::string(ad) + "' değeri yok.");
}

void Varlik::ata(const Ozellikler& oz) {
    for (const auto& [ad, d] : oz) ata(ad, d);
}

void Varlik::ata(std::string_view ad, const Deger& d) {
    const OzTanimi& o = tanim_bul_(ad);
    if (belge_ && surum_() < o.min_surum)
        throw DxfSurumHatasi("'" + std::string(ad) + "' özniteliği bu DXF sürümünde (" + surum_() + ") yok.");
    // Type check and conversion.
    Deger v = d;
    try {
        switch (o.tip) {
        case OzTipi::Metin:
            metin_denetle(deger_metin(d));
            break;
        case OzTipi::Kulp:
            if (!kulp_oku(deger_metin(d))) throw DxfDegerHatasi("kulp");
            break;
        case OzTipi::Tam:
            v = deger_tam(d);
            break;
        case OzTipi::Ondalik:
            v = deger_sayi(d);
            if (!std::isfinite(std::get<double>(v))) throw DxfDegerHatasi("sonlu değil");
            break;
        default: {
            const Vek3 p = deger_nokta(d);
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) throw DxfDegerHatasi("sonlu değil");
        }
        }
        if (o.dogrula && !o.dogrula(v)) throw DxfDegerHatasi("doğrulama");
    } catch (const DxfDegerHatasi&) {
        throw DxfDegerHatasi("'" + tur() + "' varlığının '" + std::string(ad) + "' özniteliği için geçersiz değer.");
    }
    if (tur() == "MTEXT" && ad == "text") {
        mtext_metni_ata(deger_metin(v));
        return;
    }
    if (o.kod < 0) {
        ad_ile_ata_(o, deger_metin(v));
        return;
    }
    size_t i = oz_konum_(o);
    if (o.tip == OzTipi::Nokta2 || o.tip == OzTipi::Nokta3) {
        const Vek3 p = std::get<Vek3>(v);
        if (i != EtiketListesi::npos) {
            et_.degistir(i, sayi_metni(p.x));
            if (i + 1 < et_.boyut() && et_.kod(i + 1) == o.kod + 10)
                et_.degistir(i + 1, sayi_metni(p.y));
            else
                et_.araya(i + 1, o.kod + 10, sayi_metni(p.y));
            if (i + 2 < et_.boyut() && et_.kod(i + 2) == o.kod + 20)
                et_.degistir(i + 2, sayi_metni(p.z));
            else if (o.tip == OzTipi::Nokta3)
                et_.araya(i + 2, o.kod + 20, sayi_metni(p.z));
            return;
        }
    } else if (i != EtiketListesi::npos) {
        et_.degistir(i, deger_metne(v, o.tip));
        return;
    }
    // Not stored yet: insert after the attributes that precede it in the table.
    auto [b, e] = alt_aralik_(o.alt);
    if (b == EtiketListesi::npos) {
        const size_t xd = xdata_basi_();
        et_.araya(xd, 100, ilk_alternatif(tanim_->alt_siniflar[static_cast<size_t>(o.alt)]));
        b = e = xd + 1;
    }
    bool isaretsiz = true;
    for (size_t k = 0; k < et_.boyut() && isaretsiz; ++k) isaretsiz = et_.kod(k) != 100;
    std::vector<int> onceki;
    for (const auto& p : tanim_->oz) {
        if (&p == &o) break;
        if (!isaretsiz && p.alt != o.alt) continue;
        onceki.push_back(p.kod);
        if (p.tip == OzTipi::Nokta2 || p.tip == OzTipi::Nokta3) {
            onceki.push_back(p.kod + 10);
            onceki.push_back(p.kod + 20);
        }
    }
    size_t konum = b;
    for (size_t k = b; k < e; ++k) {
        if (et_.kod(k) == 102 && et_.deger(k).starts_with("{")) {
            while (k < e && !(et_.kod(k) == 102 && et_.deger(k) == "}")) ++k;
            konum = std::min(k + 1, e);
            continue;
        }
        if (std::find(onceki.begin(), onceki.end(), et_.kod(k)) != onceki.end()) konum = k + 1;
    }
    if (o.tip == OzTipi::Nokta2 || o.tip == OzTipi::Nokta3) {
        const Vek3 p = std::get<Vek3>(v);
        et_.araya(konum, o.kod, sayi_metni(p.x));
        et_.araya(konum + 1, o.kod + 10, sayi_metni(p.y));
        if (o.tip == OzTipi::Nokta3) et_.araya(konum + 2, o.kod + 20, sayi_metni(p.z));
    } else {
        et_.araya(konum, o.kod, deger_metne(v, o.tip));
    }
}

void Varlik::sil(std::string_view ad) {
    const OzTanimi& o = tanim_bul_(ad);
    if (tur() == "MTEXT" && ad == "text") {
        mtext_metni_ata("");
        return;
    }
    if (o.kod < 0) {
        if (ok_blogu_mu(o.ad) && belge_ && surum_() > R12) ad_ile_ata_(o, "");
        else if (o.kod != -340 || (belge_ && surum_() > R12)) {
            const int k = (!belge_ || surum_() == R12) ? r12_kodu(o.kod) : -o.kod;
            const size_t i = k ? et_.bul(k) : EtiketListesi::npos;
            if (i != EtiketListesi::npos) et_.sil(i);
        }
        return;
    }
    const size_t i = oz_konum_(o);
    if (i == EtiketListesi::npos) return;
    size_t n = 1;
    if (o.tip == OzTipi::Nokta2 || o.tip == OzTipi::Nokta3) {
        if (i + 1 < et_.boyut() && et_.kod(i + 1) == o.kod + 10) ++n;
        if (i + 2 < et_.boyut() && et_.kod(i + 2) == o.kod + 20) ++n;
    }
    et_.sil(i, n);
}

Ozellikler Varlik::oznitelikler() const {
    Ozellikler r;
    if (!tanim_) return r;
    for (const auto& o : tanim_->oz)
        if (auto d = al(o.ad)) r.emplace_back(o.ad, *d);
    return r;
}

// ---------------------------------------------------------------- XDATA
namespace {
// [bas, son) of the XDATA group of an application, or npos.
std::pair<size_t, size_t> xdata_grubu(const EtiketListesi& et, size_t xd, std::string_view app) {
    for (size_t i = xd; i < et.boyut(); ++i) {
        if (et.kod(i) != 1001 || et.deger(i) != app) continue;
        size_t son = i + 1;
        while (son < et.boyut() && et.kod(son) != 1001) ++son;
        return {i, son};
    }
    return {EtiketListesi::npos, EtiketListesi::npos};
}
}  // namespace

bool Varlik::xdata_var(std::string_view app) const { return xdata_grubu(et_, xdata_basi_(), app).first != EtiketListesi::npos; }

std::vector<KodDeger> Varlik::xdata_al(std::string_view app) const {
    auto [b, e] = xdata_grubu(et_, xdata_basi_(), app);
    if (b == EtiketListesi::npos) return {};
    return kod_degerleri_oku(et_, b + 1, e);
}

void Varlik::xdata_ata(std::string_view app, const std::vector<KodDeger>& veri) {
    if (app.empty()) throw DxfDegerHatasi("XDATA uygulama adı boş olamaz.");
    for (const auto& kd : veri)
        if (kd.kod < 1000 || kd.kod > 1071 || kd.kod == 1001)
            throw DxfDegerHatasi("Geçersiz XDATA grup kodu: " + std::to_string(kd.kod));
    xdata_sil(app);
    size_t i = et_.boyut();
    et_.araya(i++, 1001, app);
    kod_degerleri_yaz(et_, i, veri);
    if (belge_) belge_->uygulama_ekle(app);
}

void Varlik::xdata_sil(std::string_view app) {
    auto [b, e] = xdata_grubu(et_, xdata_basi_(), app);
    if (b != EtiketListesi::npos) et_.sil(b, e - b);
}

std::vector<std::string> Varlik::xdata_uygulamalari() const {
    std::vector<std::string> r;
    for (size_t i = xdata_basi_(); i < et_.boyut(); ++i)
        if (et_.kod(i) == 1001) r.emplace_back(et_.deger(i));
    return r;
}

// ---------------------------------------------------------------- LWPOLYLINE
std::vector<LwNokta> Varlik::lw_noktalar() const {
    std::vector<LwNokta> r;
    auto [b, e] = alt_aralik_(tanim_ && tanim_->alt_siniflar.size() > 1 ? 1 : 0);
    if (b == EtiketListesi::npos) return r;
    for (size_t i = b; i < e; ++i) {
        const int k = et_.kod(i);
        if (k == 10) {
            r.push_back({});
            r.back().x = sayi_oku(et_.deger(i)).value_or(0);
        } else if (r.empty()) {
            continue;
        } else if (k == 20) {
            r.back().y = sayi_oku(et_.deger(i)).value_or(0);
        } else if (k == 40) {
            r.back().bas_genislik = sayi_oku(et_.deger(i)).value_or(0);
        } else if (k == 41) {
            r.back().son_genislik = sayi_oku(et_.deger(i)).value_or(0);
        } else if (k == 42) {
            r.back().bombe = sayi_oku(et_.deger(i)).value_or(0);
        }
    }
    return r;
}

void Varlik::lw_noktalar_ata(const std::vector<LwNokta>& n) {
    auto [b, e] = alt_aralik_(1);
    if (b == EtiketListesi::npos) throw DxfYapiHatasi("LWPOLYLINE alt sınıfı yok.");
    size_t konum = EtiketListesi::npos;
    bool kose_basladi = false;
    for (size_t i = b; i < e;) {
        const int k = et_.kod(i);
        if (k == 10) kose_basladi = true;
        if (kose_basladi && (k == 10 || k == 20 || k == 40 || k == 41 || k == 42 || k == 91)) {
            if (konum == EtiketListesi::npos) konum = i;
            et_.sil(i);
            --e;
            continue;
        }
        ++i;
    }
    if (konum == EtiketListesi::npos) {
        konum = b;
        for (size_t i = b; i < e; ++i) {
            const int k = et_.kod(i);
            if (k == 90 || k == 70 || k == 43 || k == 38 || k == 39) konum = i + 1;
        }
    }
    for (const auto& p : n) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.bombe))
            throw DxfDegerHatasi("LWPOLYLINE köşesi sonlu olmalı.");
        et_.araya(konum++, 10, sayi_metni(p.x));
        et_.araya(konum++, 20, sayi_metni(p.y));
        if (p.bas_genislik != 0 || p.son_genislik != 0) {
            et_.araya(konum++, 40, sayi_metni(p.bas_genislik));
            et_.araya(konum++, 41, sayi_metni(p.son_genislik));
        }
        if (p.bombe != 0) et_.araya(konum++, 42, sayi_metni(p.bombe));
    }
    ata("count", static_cast<int64_t>(n.size()));
}

bool Varlik::kapali() const {
    if (!destekler("flags")) return false;
    return (tam("flags") & 1) != 0;
}

void Varlik::kapali_ata(bool k) {
    const int64_t f = tam("flags");
    ata("flags", k ? (f | 1) : (f & ~int64_t{1}));
}

// ---------------------------------------------------------------- MTEXT
std::string Varlik::mtext_metni() const {
    auto [b, e] = alt_aralik_(tanim_ && tanim_->alt_siniflar.size() > 1 ? 1 : 0);
    if (b == EtiketListesi::npos) return {};
    std::string s, son;
    for (size_t i = b; i < e; ++i) {
        if (et_.kod(i) == 3) s += et_.deger(i);
        if (et_.kod(i) == 1) son = et_.deger(i);
    }
    return s + son;
}

void Varlik::mtext_metni_ata(std::string_view s) {
    metin_denetle(std::string(s));
    auto [b, e] = alt_aralik_(1);
    if (b == EtiketListesi::npos) throw DxfYapiHatasi("MTEXT alt sınıfı yok.");
    size_t konum = EtiketListesi::npos;
    for (size_t i = b; i < e;) {
        if (et_.kod(i) == 1 || et_.kod(i) == 3) {
            if (konum == EtiketListesi::npos) konum = i;
            et_.sil(i);
            --e;
            continue;
        }
        ++i;
    }
    if (konum == EtiketListesi::npos) {
        konum = b;
        for (size_t i = b; i < e; ++i) {
            const int k = et_.kod(i);
            if (k == 10 || k == 20 || k == 30 || k == 40 || k == 41 || k == 46 || k == 71 || k == 72) konum = i + 1;
        }
    }
    auto parcalar = parcala(s, 250);
    for (size_t j = 0; j + 1 < parcalar.size(); ++j) et_.araya(konum++, 3, parcalar[j]);
    et_.araya(konum, 1, parcalar.back());
}

// ---------------------------------------------------------------- XRECORD
std::vector<KodDeger> Varlik::xrecord_icerik() const {
    auto [b, e] = alt_aralik_(0);
    if (b == EtiketListesi::npos) return {};
    if (b < e && et_.kod(b) == 280) ++b;
    return kod_degerleri_oku(et_, b, e);
}

void Varlik::xrecord_icerik_ata(const std::vector<KodDeger>& icerik) {
    auto [b, e] = alt_aralik_(0);
    if (b == EtiketListesi::npos) throw DxfYapiHatasi("XRECORD alt sınıfı yok.");
    if (b < e && et_.kod(b) == 280) ++b;
    et_.sil(b, e - b);
    kod_degerleri_yaz(et_, b, icerik);
}

// ---------------------------------------------------------------- DICTIONARY
std::vector<std::pair<std::string, uint64_t>> Varlik::sozluk_girdileri() const {
    std::vector<std::pair<std::string, uint64_t>> r;
    auto [b, e] = alt_aralik_(0);
    if (b == EtiketListesi::npos) return r;
    for (size_t i = b; i + 1 < e; ++i) {
        if (et_.kod(i) != 3) continue;
        const int k = et_.kod(i + 1);
        if (k == 350 || k == 360) {
            r.emplace_back(std::string(et_.deger(i)), kulp_oku(et_.deger(i + 1)).value_or(0));
            ++i;
        }
    }
    return r;
}

std::optional<uint64_t> Varlik::sozluk_bul(std::string_view ad) const {
    for (auto& [a, k] : sozluk_girdileri())
        if (a == ad) return k;
    return std::nullopt;
}

void Varlik::sozluk_ata(std::string_view ad, uint64_t kulp, bool sahipli) {
    metin_denetle(std::string(ad));
    auto [b, e] = alt_aralik_(0);
    if (b == EtiketListesi::npos) throw DxfYapiHatasi("DICTIONARY alt sınıfı yok.");
    for (size_t i = b; i + 1 < e; ++i)
        if (et_.kod(i) == 3 && et_.deger(i) == ad && (et_.kod(i + 1) == 350 || et_.kod(i + 1) == 360)) {
            et_.degistir(i + 1, kulp_metni(kulp));
            return;
        }
    const bool sert = var_mi("hard_owned") && tam("hard_owned") == 1;
    et_.araya(e, 3, ad);
    et_.araya(e + 1, sahipli && sert ? 360 : 350, kulp_metni(kulp));
}

void Varlik::sozluk_sil(std::string_view ad) {
    auto [b, e] = alt_aralik_(0);
    if (b == EtiketListesi::npos) return;
    for (size_t i = b; i + 1 < e; ++i)
        if (et_.kod(i) == 3 && et_.deger(i) == ad && (et_.kod(i + 1) == 350 || et_.kod(i + 1) == 360)) {
            et_.sil(i, 2);
            return;
        }
}

std::vector<std::string> Varlik::tekrarlanan(int kod) const {
    std::vector<std::string> r;
    for (size_t i = 0, e = xdata_basi_(); i < e; ++i)
        if (et_.kod(i) == kod) r.emplace_back(et_.deger(i));
    return r;
}

// ---------------------------------------------------------------- INSERT
Matris44 Varlik::matris44() const {
    Vek3 taban;
    if (belge_) {
        if (auto* b = belge_->blok(metin("name"))) taban = b->taban_noktasi();
    }
    const double sx = sayi("xscale"), sy = sayi("yscale"), sz = sayi("zscale");
    const double aci = sayi("rotation") * PI / 180;
    const Vek3 ek = nokta("extrusion");
    const Ocs ocs(ek);
    Matris44 m = Matris44::oteleme(-taban.x, -taban.y, -taban.z) * Matris44::olcek(sx, sy, sz) *
                 Matris44::z_donme(aci);
    const Vek3 ins = nokta("insert");
    m = m * Matris44::oteleme(ins.x, ins.y, ins.z);
    if (!ocs.dunya_mi()) m = m * Matris44::ucs(ocs.ux, ocs.uy, ocs.uz);
    return m;
}

std::pair<int64_t, int64_t> Varlik::mcount() const {
    int64_t satir = std::max<int64_t>(1, tam("row_count"));
    int64_t sutun = std::max<int64_t>(1, tam("column_count"));
    if (sayi("row_spacing") == 0) satir = 1;
    if (sayi("column_spacing") == 0) sutun = 1;
    return {satir, sutun};
}

// ---------------------------------------------------------------- STYLE font data
bool Varlik::genis_yazi_tipi_var() const { return genis_yazi_tipi().has_value(); }

std::optional<std::pair<std::string, int64_t>> Varlik::genis_yazi_tipi() const {
    auto x = xdata_al("ACAD");
    if (x.empty() || x[0].kod != 1000) return std::nullopt;
    int64_t bayrak = 0;
    if (x.size() > 1 && x[1].kod == 1071) bayrak = deger_tam(x[1].deger);
    return std::make_pair(deger_metin(x[0].deger), bayrak);
}

void Varlik::genis_yazi_tipi_ata(const std::string& aile, bool italik, bool kalin) {
    int64_t bayrak = 34;  // Windows font pitch and family, as CAD programs write it
    if (italik) bayrak |= 0x1000000;
    if (kalin) bayrak |= 0x2000000;
    xdata_ata("ACAD", {{1000, aile}, {1071, bayrak}});
}

void Varlik::genis_yazi_tipi_sil() { xdata_sil("ACAD"); }

// ---------------------------------------------------------------- copy
bool Varlik::kopyalanabilir() const { return tanim_ && tanim_->kopyalanabilir; }

VarlikPtr Varlik::kopya() const {
    if (!kopyalanabilir())
        throw DxfKopyaHatasi("'" + tur() + "' türündeki varlık kopyalanamaz.");
    auto v = std::make_shared<Varlik>(tur());
    // Reactors and extension dictionaries belong to the original.
    for (size_t i = 0; i < et_.boyut(); ++i) {
        if (et_.kod(i) == 102 && et_.deger(i).starts_with("{")) {
            while (i < et_.boyut() && !(et_.kod(i) == 102 && et_.deger(i) == "}")) ++i;
            continue;
        }
        v->et_.ekle(et_.kod(i), et_.deger(i));
    }
    for (const auto& a : alt()) v->alt_duzenle_().push_back(a->kopya());
    if (seqend()) v->seqend_duzenle_() = seqend()->kopya();
    return v;
}

}  // namespace sl::dxf

namespace sl::dxf {

std::vector<std::string> Varlik::noktalari_diz_() {
    std::vector<std::string> eksik;
    if (!tanim_) return eksik;
    const size_t xd = xdata_basi_();
    // Fast path: every coordinate already stands beside its x.
    bool duzenli = true;
    for (size_t i = 0; i < xd && duzenli; ++i) {
        const int k = et_.kod(i);
        if (nokta_kodu_mu(k)) duzenli = i + 1 < xd && et_.kod(i + 1) == k + 10;
        else if (k >= 20 && k <= 37) duzenli = i > 0 && et_.kod(i - 1) == k - 10;
    }
    if (duzenli) return eksik;
    for (const auto& o : tanim_->oz) {
        if ((o.tip != OzTipi::Nokta2 && o.tip != OzTipi::Nokta3) || o.kod < 0) continue;
        auto [b, e] = alt_aralik_(o.alt);
        if (b == EtiketListesi::npos) {
            b = 0;
            e = xdata_basi_();
        }
        size_t yer[3] = {EtiketListesi::npos, EtiketListesi::npos, EtiketListesi::npos};
        int sayi[3] = {0, 0, 0};
        for (size_t i = b; i < e; ++i) {
            if (et_.kod(i) == 102 && et_.deger(i).starts_with("{")) {
                while (i < e && !(et_.kod(i) == 102 && et_.deger(i) == "}")) ++i;
                continue;
            }
            for (int j = 0; j < 3; ++j)
                if (et_.kod(i) == o.kod + 10 * j) {
                    if (sayi[j]++ == 0) yer[j] = i;
                }
        }
        // Repeated codes are lists (vertices, boundary data): left as they are.
        if (sayi[0] > 1 || sayi[1] > 1 || sayi[2] > 1) continue;
        if (!sayi[0] && !sayi[1] && !sayi[2]) continue;
        const bool yerinde = sayi[0] && sayi[1] && yer[1] == yer[0] + 1 && (!sayi[2] || yer[2] == yer[0] + 2);
        if (yerinde) continue;
        if (!sayi[0] || !sayi[1]) eksik.push_back(o.ad);
        std::string deger[3];
        for (int j = 0; j < 3; ++j) deger[j] = sayi[j] ? std::string(et_.deger(yer[j])) : std::string("0.0");
        size_t hedef = std::min({yer[0], yer[1], yer[2]});
        std::vector<size_t> sirali;
        for (int j = 0; j < 3; ++j)
            if (sayi[j]) sirali.push_back(yer[j]);
        std::sort(sirali.rbegin(), sirali.rend());
        for (size_t i : sirali) et_.sil(i);
        et_.araya(hedef, o.kod, deger[0]);
        et_.araya(hedef + 1, o.kod + 10, deger[1]);
        if (sayi[2]) et_.araya(hedef + 2, o.kod + 20, deger[2]);
    }
    return eksik;
}

}  // namespace sl::dxf

namespace sl::dxf {

namespace {

// The marker of a subclass with alternatives, chosen by the entity's own data.
std::string isaret_sec(const Varlik& v, const std::string& secenekler) {
    if (secenekler.find('|') == std::string::npos) return secenekler;
    const std::string& t = v.tur();
    auto tam_ = [&](const char* ad) {
        try {
            return v.destekler(ad) ? deger_tam(v.al(ad, int64_t{0})) : int64_t{0};
        } catch (const DxfHatasi&) {
            return int64_t{0};
        }
    };
    if (t == "POLYLINE") {
        const int64_t f = tam_("flags");
        return (f & 8) ? "AcDb3dPolyline" : (f & 16) ? "AcDbPolygonMesh" : (f & 64) ? "AcDbPolyFaceMesh" : "AcDb2dPolyline";
    }
    if (t == "VERTEX") {
        const int64_t f = tam_("flags");
        if ((f & 128) && !(f & 64)) return "AcDbFaceRecord";
        if ((f & 128) && (f & 64)) return "AcDbPolyFaceMeshVertex";
        if (f & 32) return "AcDb3dPolylineVertex";
        if (f & 64) return "AcDbPolygonMeshVertex";
        return "AcDb2dVertex";
    }
    if (t == "INSERT") return tam_("column_count") > 1 || tam_("row_count") > 1 ? "AcDbMInsertBlock" : "AcDbBlockReference";
    if (t == "DIMENSION") {
        switch (tam_("dimtype") & 7) {
        case 2: return "AcDb2LineAngularDimension";
        case 3: return "AcDbDiametricDimension";
        case 4: return "AcDbRadialDimension";
        case 5: return "AcDb3PointAngularDimension";
        case 6: return "AcDbOrdinateDimension";
        default: return "AcDbAlignedDimension";
        }
    }
    return std::string(ilk_alternatif(secenekler));
}

}  // namespace

void Varlik::isaretle_() {
    if (!tanim_ || tanim_->alt_siniflar.empty()) return;
    const size_t xd = xdata_basi_();
    for (size_t i = 0; i < xd; ++i)
        if (et_.kod(i) == 100) return;
    const size_t n = tanim_->alt_siniflar.size();
    std::vector<std::vector<size_t>> gruplar(n);
    for (size_t i = 0; i < xd; ++i) {
        const int k = et_.kod(i);
        size_t alt = n - 1;  // codes of no attribute: the data of the type's own subclass
        if (k != 999)
            for (const auto& o : tanim_->oz) {
                if (o.kod < 0) continue;
                const bool nokta = o.tip == OzTipi::Nokta2 || o.tip == OzTipi::Nokta3;
                if (k == o.kod || (nokta && (k == o.kod + 10 || k == o.kod + 20))) {
                    alt = static_cast<size_t>(o.alt);
                    break;
                }
            }
        gruplar[alt].push_back(i);
    }
    EtiketListesi yeni;
    for (size_t a = 0; a < n; ++a) {
        const std::string isaret = isaret_sec(*this, tanim_->alt_siniflar[a]);
        yeni.ekle(100, isaret);
        for (size_t i : gruplar[a]) yeni.ekle(et_.kod(i), et_.deger(i));
        if (tur() == "DIMENSION" && isaret == "AcDbAlignedDimension" && (tam("dimtype") & 7) == 0)
            yeni.ekle(100, "AcDbRotatedDimension");
    }
    for (size_t i = xd; i < et_.boyut(); ++i) yeni.ekle(et_.kod(i), et_.deger(i));
    et_ = std::move(yeni);
}

}  // namespace sl::dxf
