#include "sl/dxf/belge.h"

#include <algorithm>
#include <bit>
#include <numbers>

#include "tesmar_ortak/dosya.h"

namespace sl::dxf {

namespace {

constexpr double PI = std::numbers::pi;

// Usual group code of a header variable.
int baslik_kodu(std::string_view ad, const Deger& d) {
    static const std::unordered_map<std::string_view, int> kodlar = {
        {"$ACADVER", 1}, {"$DWGCODEPAGE", 3}, {"$CLAYER", 8}, {"$CELTYPE", 6}, {"$CECOLOR", 62},
        {"$CELWEIGHT", 370}, {"$TEXTSTYLE", 7}, {"$DIMSTYLE", 2}, {"$LWDISPLAY", 290}, {"$INSUNITS", 70},
        {"$MEASUREMENT", 70}, {"$INSBASE", 10}, {"$EXTMIN", 10}, {"$EXTMAX", 10}, {"$LIMMIN", 10},
        {"$LIMMAX", 10}, {"$HANDSEED", 5}, {"$LASTSAVEDBY", 1}, {"$CUSTOMPROPERTYTAG", 1},
        {"$CUSTOMPROPERTY", 1}, {"$LTSCALE", 40}, {"$TEXTSIZE", 40}, {"$DIMSCALE", 40}, {"$LWDEFAULT", 370},
        {"$PDMODE", 70}, {"$PDSIZE", 40}, {"$TILEMODE", 70}, {"$HANDLING", 70}, {"$FINGERPRINTGUID", 2},
        {"$VERSIONGUID", 2}, {"$PSTYLEMODE", 290}, {"$UCSORG", 10}, {"$UCSXDIR", 10}, {"$UCSYDIR", 10},
        {"$CMLSTYLE", 2}, {"$DIMTXSTY", 7}, {"$PROJECTNAME", 1}, {"$STYLESHEET", 1}, {"$ENDCAPS", 280},
        {"$JOINSTYLE", 280}, {"$CELTSCALE", 40},
    };
    auto it = kodlar.find(ad);
    if (it != kodlar.end()) return it->second;
    if (std::holds_alternative<std::string>(d)) return 1;
    if (std::holds_alternative<int64_t>(d)) return 70;
    if (std::holds_alternative<double>(d)) return 40;
    return 10;
}

std::vector<HamEtiket> baslik_etiketleri(int kod, const Deger& d) {
    std::vector<HamEtiket> r;
    if (auto p = std::get_if<Vek3>(&d)) {
        r.push_back({kod, sayi_metni(p->x)});
        r.push_back({kod + 10, sayi_metni(p->y)});
        r.push_back({kod + 20, sayi_metni(p->z)});
    } else if (auto s = std::get_if<std::string>(&d)) {
        if (s->find_first_of("\r\n") != std::string::npos) throw DxfDegerHatasi("DXF metin değeri satır sonu içeremez.");
        r.push_back({kod, *s});
    } else if (auto n = std::get_if<int64_t>(&d)) {
        r.push_back({kod, std::to_string(*n)});
    } else {
        r.push_back({kod, sayi_metni(std::get<double>(d))});
    }
    return r;
}

bool ad_gecerli(std::string_view s) {
    if (s.empty()) return false;
    // A leading "*" marks the names the program keeps (*Active, *Model_Space).
    for (char c : s.substr(s[0] == '*' ? 1 : 0))
        if (std::string_view("<>/\\\":;?*|=`\r\n").find(c) != std::string_view::npos) return false;
    return true;
}

}  // namespace

// ---------------------------------------------------------------- header
bool Baslik::var_mi(std::string_view ad) const {
    return std::any_of(d_.begin(), d_.end(), [&](const Degisken& d) { return d.ad == ad; });
}

std::optional<Deger> Baslik::al(std::string_view ad) const {
    for (const auto& d : d_) {
        if (d.ad != ad || d.degerler.empty()) continue;
        const auto& e = d.degerler;
        const int k = e[0].kod;
        if (nokta_kodu_mu(k) || (e.size() > 1 && e[1].kod == k + 10)) {
            Vek3 p;
            p.x = sayi_oku(e[0].deger).value_or(0);
            if (e.size() > 1) p.y = sayi_oku(e[1].deger).value_or(0);
            if (e.size() > 2) p.z = sayi_oku(e[2].deger).value_or(0);
            return p;
        }
        switch (kod_tipi(k)) {
        case KodTipi::Tam:
            if (auto v = tam_oku(e[0].deger)) return *v;
            if (auto v = sayi_oku(e[0].deger)) return static_cast<int64_t>(*v);
            return std::nullopt;
        case KodTipi::Ondalik:
            if (auto v = sayi_oku(e[0].deger)) return *v;
            return std::nullopt;
        default:
            return e[0].deger;
        }
    }
    return std::nullopt;
}

Deger Baslik::al(std::string_view ad, const Deger& v) const {
    auto d = al(ad);
    return d ? *d : v;
}

void Baslik::ata(std::string_view ad, const Deger& d) {
    for (auto& v : d_)
        if (v.ad == ad) {
            const int kod = v.degerler.empty() ? baslik_kodu(ad, d) : v.degerler[0].kod;
            v.degerler = baslik_etiketleri(kod, d);
            return;
        }
    d_.push_back({std::string(ad), baslik_etiketleri(baslik_kodu(ad, d), d)});
}

void Baslik::sil(std::string_view ad) {
    std::erase_if(d_, [&](const Degisken& d) { return d.ad == ad; });
}

std::vector<std::pair<std::string, std::string>> Baslik::ozel_ozellikler() const {
    std::vector<std::pair<std::string, std::string>> r;
    for (size_t i = 0; i < d_.size(); ++i) {
        if (d_[i].ad != "$CUSTOMPROPERTYTAG" || d_[i].degerler.empty()) continue;
        std::string deger;
        if (i + 1 < d_.size() && d_[i + 1].ad == "$CUSTOMPROPERTY" && !d_[i + 1].degerler.empty())
            deger = d_[i + 1].degerler[0].deger;
        r.emplace_back(d_[i].degerler[0].deger, deger);
    }
    return r;
}

std::optional<std::string> Baslik::ozel_al(std::string_view etiket) const {
    for (auto& [a, d] : ozel_ozellikler())
        if (a == etiket) return d;
    return std::nullopt;
}

bool Baslik::ozel_var(std::string_view etiket) const { return ozel_al(etiket).has_value(); }

void Baslik::ozel_sil(std::string_view etiket) {
    for (size_t i = 0; i < d_.size();) {
        if (d_[i].ad == "$CUSTOMPROPERTYTAG" && !d_[i].degerler.empty() && d_[i].degerler[0].deger == etiket) {
            const size_t n = (i + 1 < d_.size() && d_[i + 1].ad == "$CUSTOMPROPERTY") ? 2 : 1;
            d_.erase(d_.begin() + static_cast<std::ptrdiff_t>(i), d_.begin() + static_cast<std::ptrdiff_t>(i + n));
            continue;
        }
        ++i;
    }
}

void Baslik::ozel_ekle(std::string_view etiket, std::string_view deger) {
    for (auto s : {etiket, deger})
        if (s.find_first_of("\r\n") != std::string_view::npos)
            throw DxfDegerHatasi("DXF metin değeri satır sonu içeremez.");
    // After the last pair, else after $LASTSAVEDBY, else at the end.
    size_t konum = d_.size();
    bool bulundu = false;
    for (size_t i = 0; i < d_.size(); ++i)
        if (d_[i].ad == "$CUSTOMPROPERTYTAG" || d_[i].ad == "$CUSTOMPROPERTY") { konum = i + 1; bulundu = true; }
    if (!bulundu)
        for (size_t i = 0; i < d_.size(); ++i)
            if (d_[i].ad == "$LASTSAVEDBY") konum = i + 1;
    Degisken a{"$CUSTOMPROPERTYTAG", {{1, std::string(etiket)}}};
    Degisken b{"$CUSTOMPROPERTY", {{1, std::string(deger)}}};
    d_.insert(d_.begin() + static_cast<std::ptrdiff_t>(konum), {a, b});
}

// ---------------------------------------------------------------- tables
Varlik* Tablo::bul(std::string_view ad) const { return bul_ptr(ad).get(); }

VarlikPtr Tablo::bul_ptr(std::string_view ad) const {
    auto it = dizin_.find(kucuk_harf(ad));
    if (it == dizin_.end()) return nullptr;
    return girdiler_[it->second];
}

void Tablo::girdi_ekle_(VarlikPtr v) {
    std::string ad = v->destekler("name") ? deger_metin(v->al("name", std::string())) : std::string();
    dizin_.emplace(kucuk_harf(ad), girdiler_.size());
    girdiler_.push_back(std::move(v));
}

void Tablo::girdi_cikar_(const Varlik& v) {
    std::erase_if(girdiler_, [&](const VarlikPtr& p) { return p.get() == &v; });
    dizin_yenile_();
}

void Tablo::dizin_yenile_() {
    dizin_.clear();
    for (size_t i = 0; i < girdiler_.size(); ++i) {
        const auto& v = girdiler_[i];
        std::string ad = v->destekler("name") ? deger_metin(v->al("name", std::string())) : std::string();
        dizin_.emplace(kucuk_harf(ad), i);
    }
}

VarlikPtr Tablo::ekle(std::string_view ad, const Ozellikler& oz) {
    if (!ad_gecerli(ad)) throw DxfTabloHatasi("Geçersiz tablo girdisi adı: '" + std::string(ad) + "'.");
    if (var_mi(ad)) throw DxfTabloHatasi("'" + std::string(ad) + "' adlı girdi " + ad_ + " tablosunda zaten var.");
    auto v = Varlik::yeni(ad_, {{"name", std::string(ad)}});
    if (belge_) {
        // Bound first: attributes that name other entries resolve through the document.
        belge_->bagla_(v);
        if (bas_) v->sahip_ata_(bas_->kulp());
        try {
            v->ata(oz);
        } catch (...) {
            belge_->yok_et(*v);
            throw;
        }
    } else {
        v->ata(oz);
    }
    girdi_ekle_(v);
    return v;
}

void Tablo::sil(std::string_view ad) {
    auto it = dizin_.find(kucuk_harf(ad));
    if (it == dizin_.end()) throw DxfTabloHatasi("'" + std::string(ad) + "' adlı girdi " + ad_ + " tablosunda yok.");
    VarlikPtr v = girdiler_[it->second];
    girdiler_.erase(girdiler_.begin() + static_cast<std::ptrdiff_t>(it->second));
    dizin_yenile_();
    if (belge_) belge_->yok_et(*v);
}

// ---------------------------------------------------------------- layouts
std::string Duzen::ad() const {
    if (blok_) return deger_metin(blok_->al("name", std::string()));
    return {};
}

bool Duzen::model_mi() const { return kucuk_harf(ad()) == "*model_space"; }
bool Duzen::kagit_mi() const { return kucuk_harf(ad()).starts_with("*paper_space"); }

Varlik* Duzen::blok_kaydi_varligi() const { return kayit_ ? belge_->kulp_ile(kayit_) : nullptr; }

Varlik* Duzen::duzen_nesnesi() const {
    Varlik* k = blok_kaydi_varligi();
    if (k) {
        if (auto l = k->al("layout")) {
            Varlik* n = belge_->kulp_ile(deger_metin(*l));
            if (n && n->tur() == "LAYOUT") return n;
        }
    }
    // Fall back to the LAYOUT that names this block record.
    if (!kayit_) return nullptr;
    for (const auto& n : belge_->nesneler())
        if (n->tur() == "LAYOUT" && n->canli())
            if (auto h = n->al("block_record_handle"); h && kulp_oku(deger_metin(*h)) == kayit_) return n.get();
    return nullptr;
}

std::string Duzen::duzen_adi() const {
    if (auto* n = duzen_nesnesi()) return n->metin("name");
    if (model_mi()) return "Model";
    if (kagit_mi()) return "Layout1";
    return ad();
}

std::vector<VarlikPtr> Duzen::sorgula(std::string_view tur) const {
    std::vector<VarlikPtr> r;
    for (const auto& v : v_)
        if (v->tur() == tur) r.push_back(v);
    return r;
}

std::vector<VarlikPtr> Duzen::gorunum_pencereleri() const { return sorgula("VIEWPORT"); }

Vek3 Duzen::taban_noktasi() const { return blok_ ? blok_->nokta("base_point") : Vek3{}; }
void Duzen::taban_noktasi_ata(const Vek3& p) {
    if (blok_) blok_->ata("base_point", p);
}
int64_t Duzen::blok_bayraklari() const { return blok_ ? blok_->tam("flags") : 0; }

bool Duzen::icerir(const Varlik& v) const {
    return std::any_of(v_.begin(), v_.end(), [&](const VarlikPtr& p) { return p.get() == &v; });
}

Varlik& Duzen::varlik_ekle(VarlikPtr v) {
    if (!v) throw DxfDegerHatasi("Boş varlık eklenemez.");
    if (!v->canli()) throw DxfDegerHatasi("Yok edilmiş varlık eklenemez.");
    if (v->belge() && v->belge() != belge_) throw DxfDegerHatasi("Başka bir çizimin varlığı eklenemez.");
    if (belge_->surum() == R12 && (v->tur() == "LWPOLYLINE" || v->tur() == "MTEXT" || v->tur() == "HATCH" ||
                                   v->tur() == "ELLIPSE" || v->tur() == "SPLINE" || v->tur() == "LEADER"))
        throw DxfSurumHatasi("'" + v->tur() + "' R12 (AC1009) çizimlerinde yok.");
    // Only an entity already bound to the document can be in a layout.
    if (!v->sanal() && icerir(*v)) return *v;
    if (v->sanal()) belge_->bagla_(v);
    for (auto& a : v->alt()) {
        if (a->sanal()) belge_->bagla_(a);
        a->sahip_ata_(v->kulp());
    }
    if (auto& s = v->seqend()) {
        if (s->sanal()) belge_->bagla_(s);
        s->sahip_ata_(v->kulp());
    }
    if (v->tur() == "INSERT" && !v->alt().empty()) v->ata("attribs_follow", int64_t{1});
    if (!v->alt().empty() && !v->seqend()) {
        auto s = Varlik::yeni("SEQEND");
        belge_->bagla_(s);
        s->sahip_ata_(v->kulp());
        v->seqend_duzenle_() = s;
    }
    if (kayit_) v->sahip_ata_(kayit_);
    // Paper space entities carry the paper space flag.
    if (kagit_mi()) {
        v->ata("paperspace", int64_t{1});
    } else if (v->var_mi("paperspace")) {
        v->sil("paperspace");
    }
    v_.push_back(v);
    return *v;
}

void Duzen::varlik_cikar(Varlik& v) {
    auto it = std::find_if(v_.begin(), v_.end(), [&](const VarlikPtr& p) { return p.get() == &v; });
    if (it == v_.end()) throw DxfDegerHatasi("Varlık bu düzende değil.");
    v_.erase(it);
    v.sahip_sifirla_();
}

void Duzen::varlik_yok_et(Varlik& v) {
    VarlikPtr tut = v.shared_from_this();
    varlik_cikar(v);
    belge_->yok_et(v);
}

Varlik& Duzen::yeni_(const std::string& tur, const Ozellikler& temel, const Ozellikler& oz) {
    auto v = Varlik::yeni(tur, temel);
    v->ata(oz);
    return varlik_ekle(v);
}

Varlik& Duzen::cizgi_ekle(const Vek3& a, const Vek3& b, const Ozellikler& oz) {
    return yeni_("LINE", {{"start", a}, {"end", b}}, oz);
}
Varlik& Duzen::cember_ekle(const Vek3& m, double r, const Ozellikler& oz) {
    return yeni_("CIRCLE", {{"center", m}, {"radius", r}}, oz);
}
Varlik& Duzen::yay_ekle(const Vek3& m, double r, double a, double b, const Ozellikler& oz) {
    return yeni_("ARC", {{"center", m}, {"radius", r}, {"start_angle", a}, {"end_angle", b}}, oz);
}
Varlik& Duzen::nokta_ekle(const Vek3& p, const Ozellikler& oz) { return yeni_("POINT", {{"location", p}}, oz); }
Varlik& Duzen::lwpolyline_ekle(const std::vector<LwNokta>& n, bool kapali, const Ozellikler& oz) {
    auto v = Varlik::yeni("LWPOLYLINE", {{"flags", int64_t{kapali ? 1 : 0}}});
    v->lw_noktalar_ata(n);
    v->ata(oz);
    return varlik_ekle(v);
}
Varlik& Duzen::yazi_ekle(std::string_view m, const Ozellikler& oz) {
    return yeni_("TEXT", {{"insert", Vek3{}}, {"height", 2.5}, {"text", std::string(m)}}, oz);
}
Varlik& Duzen::mtext_ekle(std::string_view m, const Ozellikler& oz) {
    auto v = Varlik::yeni("MTEXT", {{"insert", Vek3{}}, {"char_height", 2.5}, {"attachment_point", int64_t{1}}});
    v->mtext_metni_ata(m);
    v->ata(oz);
    return varlik_ekle(v);
}
Varlik& Duzen::attdef_ekle(std::string_view etiket, const Vek3& p, std::string_view m, const Ozellikler& oz) {
    return yeni_("ATTDEF",
                 {{"insert", p}, {"height", 2.5}, {"text", std::string(m)}, {"tag", std::string(etiket)}, {"flags", int64_t{0}}},
                 oz);
}
Varlik& Duzen::blok_ref_ekle(std::string_view ad, const Vek3& p, const Ozellikler& oz) {
    if (!belge_->blok(ad)) throw DxfTabloHatasi("'" + std::string(ad) + "' adlı blok yok.");
    return yeni_("INSERT", {{"name", std::string(ad)}, {"insert", p}}, oz);
}
Varlik& Duzen::elips_ekle(const Vek3& m, const Vek3& e, double oran, double bas, double son, const Ozellikler& oz) {
    return yeni_("ELLIPSE", {{"center", m}, {"major_axis", e}, {"ratio", oran}, {"start_param", bas}, {"end_param", son}}, oz);
}
Varlik& Duzen::solid_ekle(const std::vector<Vek3>& k, const Ozellikler& oz) {
    if (k.size() < 3 || k.size() > 4) throw DxfDegerHatasi("SOLID 3 ya da 4 köşe ister.");
    return yeni_("SOLID", {{"vtx0", k[0]}, {"vtx1", k[1]}, {"vtx2", k[2]}, {"vtx3", k.size() == 4 ? k[3] : k[2]}}, oz);
}
Varlik& Duzen::yuz3d_ekle(const std::vector<Vek3>& k, const Ozellikler& oz) {
    if (k.size() < 3 || k.size() > 4) throw DxfDegerHatasi("3DFACE 3 ya da 4 köşe ister.");
    return yeni_("3DFACE", {{"vtx0", k[0]}, {"vtx1", k[1]}, {"vtx2", k[2]}, {"vtx3", k.size() == 4 ? k[3] : k[2]}}, oz);
}
Varlik& Duzen::spline_ekle(const std::vector<Vek3>& kontrol, int derece, const Ozellikler& oz) {
    if (derece < 1 || kontrol.size() < static_cast<size_t>(derece) + 1)
        throw DxfDegerHatasi("SPLINE için yetersiz kontrol noktası.");
    const size_t n = kontrol.size(), dugum = n + static_cast<size_t>(derece) + 1;
    auto v = Varlik::yeni("SPLINE", {{"flags", int64_t{8}}, {"degree", int64_t{derece}},
                                     {"n_knots", static_cast<int64_t>(dugum)},
                                     {"n_control_points", static_cast<int64_t>(n)}});
    auto& et = v->etiketler_duzenle();
    // Clamped uniform knot vector.
    const size_t ic = n - static_cast<size_t>(derece);
    for (size_t i = 0; i < dugum; ++i) {
        double k;
        if (i <= static_cast<size_t>(derece)) k = 0;
        else if (i >= n) k = static_cast<double>(ic);
        else k = static_cast<double>(i - static_cast<size_t>(derece));
        et.ekle(40, sayi_metni(k));
    }
    for (const auto& p : kontrol) {
        et.ekle(10, sayi_metni(p.x));
        et.ekle(20, sayi_metni(p.y));
        et.ekle(30, sayi_metni(p.z));
    }
    v->ata(oz);
    return varlik_ekle(v);
}
Varlik& Duzen::polyline_ekle(const std::vector<Vek3>& n, bool kapali, bool uc, const Ozellikler& oz) {
    auto v = Varlik::yeni("POLYLINE", {{"elevation", Vek3{}}, {"flags", int64_t{(kapali ? 1 : 0) | (uc ? 8 : 0)}}});
    auto& et = v->etiketler_duzenle();
    // The marker tells the kind of polyline.
    for (size_t i = 0; i < et.boyut(); ++i)
        if (et.kod(i) == 100 && et.deger(i) == "AcDb2dPolyline" && uc) et.degistir(i, "AcDb3dPolyline");
    v->ata(oz);
    for (const auto& p : n) {
        auto k = std::make_shared<Varlik>("VERTEX");
        auto& ke = k->etiketler_duzenle();
        ke.ekle(100, "AcDbEntity");
        ke.ekle(8, deger_metin(v->deger("layer")));
        ke.ekle(100, "AcDbVertex");
        ke.ekle(100, uc ? "AcDb3dPolylineVertex" : "AcDb2dVertex");
        k->ata("location", p);
        k->ata("flags", int64_t{uc ? 32 : 0});
        v->alt_duzenle_().push_back(k);
    }
    // "66 1": vertices follow.
    auto& e2 = v->etiketler_duzenle();
    for (size_t i = 0; i < e2.boyut(); ++i)
        if (e2.kod(i) == 100 && (e2.deger(i) == "AcDb2dPolyline" || e2.deger(i) == "AcDb3dPolyline")) {
            e2.araya(i + 1, 66, "1");
            break;
        }
    return varlik_ekle(v);
}
Varlik& Duzen::tarama_ekle(const Ozellikler& oz) {
    auto v = std::make_shared<Varlik>("HATCH");
    auto& et = v->etiketler_duzenle();
    et.ekle(100, "AcDbEntity");
    et.ekle(8, "0");
    et.ekle(100, "AcDbHatch");
    for (auto [k, d] : std::initializer_list<std::pair<int, const char*>>{
             {10, "0.0"}, {20, "0.0"}, {30, "0.0"}, {210, "0.0"}, {220, "0.0"}, {230, "1.0"}, {2, "SOLID"},
             {70, "1"}, {71, "0"}, {91, "0"}, {75, "1"}, {76, "1"}, {98, "0"}})
        et.ekle(k, d);
    v->ata(oz);
    return varlik_ekle(v);
}

// ---------------------------------------------------------------- handle table
bool KulpTablosu::emplace(uint64_t k, VarlikPtr v) {
    bool yeni = false;
    const size_t i = t_.ac(k, yeni);
    if (!yeni) return false;
    g_()[i].first = k;
    g_()[i].second = std::move(v);
    return true;
}

void KulpTablosu::koy(uint64_t k, VarlikPtr v) {
    bool yeni = false;
    const size_t i = t_.ac(k, yeni);
    g_()[i].first = k;
    g_()[i].second = std::move(v);
}

// ---------------------------------------------------------------- document
Belge::Belge() = default;
Belge::~Belge() {
    // Entities keep a plain pointer to the document; cut it for survivors.
    for (auto& [k, v] : vt_) v->belge_ata_(nullptr);
}

void Belge::kodlama_ata(std::string_view ks) {
    if (surum_ >= R2007) return;  // always UTF-8
    if (!kod_sayfasi_bilinir(ks)) throw DxfDegerHatasi("Bilinmeyen kod sayfası: " + std::string(ks));
    kodlama_ = std::string(ks);
    baslik_.ata("$DWGCODEPAGE", dwg_kod_sayfasi(ks));
}

Tablo& Belge::tablo(std::string_view ad) {
    for (auto& t : tablolar_)
        if (t->ad() == ad) return *t;
    auto bas = std::make_shared<Varlik>("TABLE");
    bas->etiketler_duzenle().ekle(2, ad);
    bas->etiketler_duzenle().ekle(100, "AcDbSymbolTable");
    bas->etiketler_duzenle().ekle(70, "0");
    bagla_(bas);
    bas->sahip_ata_(0);
    tablolar_.push_back(std::make_unique<Tablo>(this, std::string(ad), bas));
    return *tablolar_.back();
}

void Belge::uygulama_ekle(std::string_view ad) {
    if (!uygulamalar().var_mi(ad)) uygulamalar().ekle(ad);
}

void Belge::blok_dizini_yenile_() {
    blok_dizini_.clear();
    for (size_t i = 0; i < bloklar_.size(); ++i) blok_dizini_.emplace(kucuk_harf(bloklar_[i]->ad()), i);
}

Duzen* Belge::blok(std::string_view ad) {
    auto it = blok_dizini_.find(kucuk_harf(ad));
    if (it == blok_dizini_.end() || it->second >= bloklar_.size()) return nullptr;
    return bloklar_[it->second].get();
}

Duzen& Belge::model() {
    Duzen* d = blok("*Model_Space");
    if (!d) d = &blok_olustur("*Model_Space");
    return *d;
}

Duzen* Belge::kagit() { return blok("*Paper_Space"); }

std::vector<std::string> Belge::duzen_adlari() const {
    std::vector<std::pair<int64_t, std::string>> r;
    for (const auto& b : bloklar_) {
        if (!b->model_mi() && !b->kagit_mi()) continue;
        int64_t sira = b->model_mi() ? 0 : 1;
        if (auto* n = b->duzen_nesnesi()) sira = b->model_mi() ? -1 : deger_tam(n->al("taborder", int64_t{1}));
        r.emplace_back(b->model_mi() ? -1 : sira, b->duzen_adi());
    }
    std::stable_sort(r.begin(), r.end(), [](auto& a, auto& b) { return a.first < b.first; });
    std::vector<std::string> s;
    for (auto& [k, a] : r) s.push_back(a);
    return s;
}

Duzen* Belge::duzen(std::string_view ad) {
    const std::string k = kucuk_harf(ad);
    for (const auto& b : bloklar_)
        if ((b->model_mi() || b->kagit_mi()) && kucuk_harf(b->duzen_adi()) == k) return b.get();
    return nullptr;
}

Duzen& Belge::blok_olustur(std::string_view ad, const Vek3& taban) {
    if (!ad_gecerli(ad) && !std::string_view(ad).starts_with("*"))
        throw DxfTabloHatasi("Geçersiz blok adı: '" + std::string(ad) + "'.");
    if (blok(ad)) throw DxfTabloHatasi("'" + std::string(ad) + "' adlı blok zaten var.");
    uint64_t kayit = 0;
    if (surum_ > R12) {
        auto k = Varlik::yeni("BLOCK_RECORD", {{"name", std::string(ad)}});
        bagla_(k);
        if (auto& bas = blok_kayitlari().bas()) k->sahip_ata_(bas->kulp());
        blok_kayitlari().girdi_ekle_(k);
        kayit = k->kulp();
    }
    auto b = Varlik::yeni("BLOCK", {{"layer", std::string("0")}, {"name", std::string(ad)}, {"flags", int64_t{0}},
                                    {"base_point", taban}, {"name2", std::string(ad)}, {"xref_path", std::string()}});
    auto s = Varlik::yeni("ENDBLK", {{"layer", std::string("0")}});
    const std::string kucuk = kucuk_harf(ad);
    const bool yazilmaz = surum_ == R12 && (kucuk == "*model_space" || kucuk == "*paper_space");
    if (yazilmaz) {
        // Not part of the file: no handles.
        b->belge_ata_(this);
        s->belge_ata_(this);
    } else {
        bagla_(b);
        bagla_(s);
    }
    if (kayit) {
        b->sahip_ata_(kayit);
        s->sahip_ata_(kayit);
    }
    if (kucuk_harf(ad).starts_with("*paper_space")) b->ata("paperspace", int64_t{1});
    auto d = std::make_unique<Duzen>(this, b, s);
    d->kayit_ata_(kayit);
    d->yazilmaz_ata_(yazilmaz);
    bloklar_.push_back(std::move(d));
    blok_dizini_.emplace(kucuk_harf(ad), bloklar_.size() - 1);
    return *bloklar_.back();
}

bool Belge::blok_kullaniliyor(std::string_view ad) const {
    const std::string k = kucuk_harf(ad);
    for (const auto& b : bloklar_)
        for (const auto& v : b->varliklar())
            if (v->tur() == "INSERT" && kucuk_harf(deger_metin(v->al("name", std::string()))) == k) return true;
    return false;
}

void Belge::blok_sil(std::string_view ad, bool guvenli) {
    Duzen* d = blok(ad);
    if (!d) throw DxfTabloHatasi("'" + std::string(ad) + "' adlı blok yok.");
    if (d->duzen_mi()) throw DxfTabloHatasi("Düzen blokları silinemez.");
    if (guvenli && blok_kullaniliyor(ad)) throw DxfTabloHatasi("'" + std::string(ad) + "' bloğu kullanılıyor.");
    for (auto& v : std::vector<VarlikPtr>(d->varliklar())) d->varlik_yok_et(*v);
    if (d->blok_varligi()) yok_et(*d->blok_varligi());
    if (d->son_varligi()) yok_et(*d->son_varligi());
    if (d->blok_kaydi()) {
        Tablo& t = blok_kayitlari();
        if (t.var_mi(ad)) t.sil(ad);
    }
    std::erase_if(bloklar_, [&](const std::unique_ptr<Duzen>& p) { return p.get() == d; });
    blok_dizini_yenile_();
}

void Belge::blok_adini_degistir(std::string_view eski, std::string_view yeni) {
    Duzen* d = blok(eski);
    if (!d) throw DxfTabloHatasi("'" + std::string(eski) + "' adlı blok yok.");
    if (blok(yeni) && blok(yeni) != d) throw DxfTabloHatasi("'" + std::string(yeni) + "' adlı blok zaten var.");
    const std::string ke = kucuk_harf(eski);
    for (const auto& b : bloklar_)
        for (const auto& v : b->varliklar())
            if (v->tur() == "INSERT" && kucuk_harf(v->metin("name")) == ke) v->ata("name", std::string(yeni));
    if (auto* k = d->blok_kaydi_varligi()) k->ata("name", std::string(yeni));
    d->blok_varligi()->ata("name", std::string(yeni));
    if (d->blok_varligi()->var_mi("name2")) d->blok_varligi()->ata("name2", std::string(yeni));
    blok_kayitlari().dizin_yenile_();
    blok_dizini_yenile_();
}

Duzen& Belge::duzen_olustur(std::string_view ad) {
    if (duzen(ad)) throw DxfTabloHatasi("'" + std::string(ad) + "' adlı düzen zaten var.");
    if (surum_ == R12) throw DxfSurumHatasi("R12 çizimlerinde birden çok kağıt düzeni olamaz.");
    std::string blok_adi = kagit() ? "" : "*Paper_Space";
    for (int i = 0; blok_adi.empty(); ++i) {
        std::string a = "*Paper_Space" + std::to_string(i);
        if (!blok(a)) blok_adi = a;
    }
    Duzen& d = blok_olustur(blok_adi);
    Varlik& kok = kok_sozluk();
    Varlik* sozluk = nullptr;
    if (auto k = kok.sozluk_bul("ACAD_LAYOUT")) sozluk = kulp_ile(*k);
    if (!sozluk) sozluk = &sozluk_ekle(kok, "ACAD_LAYOUT");
    int64_t sira = 0;
    for (const auto& [a, k] : sozluk->sozluk_girdileri())
        if (Varlik* n = kulp_ile(k)) sira = std::max(sira, deger_tam(n->al("taborder", int64_t{0})));
    Varlik& n = nesne_ekle("LAYOUT", *sozluk, ad,
                           {{"name", std::string(ad)}, {"taborder", sira + 1},
                            {"block_record_handle", kulp_metni(d.blok_kaydi())}});
    if (auto* k = d.blok_kaydi_varligi()) k->ata("layout", kulp_metni(n.kulp()));
    return d;
}

Varlik& Belge::kok_sozluk() {
    if (nesneler_.empty() || nesneler_.front()->tur() != "DICTIONARY") {
        auto k = Varlik::yeni("DICTIONARY");
        bagla_(k);
        k->sahip_ata_(0);
        nesneler_.insert(nesneler_.begin(), k);
    }
    return *nesneler_.front();
}

Varlik& Belge::nesne_ekle(const std::string& tur, Varlik& sozluk, std::string_view ad, const Ozellikler& oz) {
    if (sozluk.sozluk_bul(ad)) throw DxfTabloHatasi("Sözlükte '" + std::string(ad) + "' girdisi zaten var.");
    auto v = Varlik::yeni(tur);
    v->ata(oz);
    bagla_(v);
    v->sahip_ata_(sozluk.kulp());
    sozluk.sozluk_ata(ad, v->kulp());
    nesneler_.push_back(v);
    return *v;
}

Varlik& Belge::sozluk_ekle(Varlik& ust, std::string_view ad) { return nesne_ekle("DICTIONARY", ust, ad); }

Varlik& Belge::xrecord_ekle(Varlik& sozluk, std::string_view ad, const std::vector<KodDeger>& icerik) {
    Varlik& x = nesne_ekle("XRECORD", sozluk, ad, {{"cloning", int64_t{1}}});
    x.xrecord_icerik_ata(icerik);
    return x;
}

void Belge::sozluk_girdisini_sil(Varlik& sozluk, std::string_view ad) {
    auto k = sozluk.sozluk_bul(ad);
    if (!k) return;
    sozluk.sozluk_sil(ad);
    // Destroy the object and what it owns (sub-dictionaries).
    std::vector<uint64_t> yigin{*k};
    while (!yigin.empty()) {
        const uint64_t h = yigin.back();
        yigin.pop_back();
        Varlik* v = kulp_ile(h);
        if (!v || v->sahip() != sozluk.kulp()) {
            if (!v) continue;
            bool sahipli = false;
            for (const auto& n : nesneler_)
                if (n->kulp() == v->sahip() && !n->canli()) sahipli = true;
            if (!sahipli && h != *k) continue;
        }
        if (v->tur() == "DICTIONARY")
            for (auto& [a, alt] : v->sozluk_girdileri()) yigin.push_back(alt);
        yok_et(*v);
    }
    std::erase_if(nesneler_, [](const VarlikPtr& v) { return !v->canli(); });
}

Varlik* Belge::kulp_ile(uint64_t k) const {
    auto it = vt_.find(k);
    return it == vt_.end() ? nullptr : it->second.get();
}
Varlik* Belge::kulp_ile(std::string_view s) const {
    auto k = kulp_oku(s);
    return k ? kulp_ile(*k) : nullptr;
}
VarlikPtr Belge::kulp_ile_ptr(uint64_t k) const {
    auto it = vt_.find(k);
    return it == vt_.end() ? nullptr : it->second;
}

uint64_t Belge::yeni_kulp() {
    while (vt_.count(sonraki_kulp_)) ++sonraki_kulp_;
    return sonraki_kulp_++;
}

void Belge::bagla_(const VarlikPtr& v) {
    if (!v->canli()) throw DxfDegerHatasi("Yok edilmiş varlık bağlanamaz.");
    if (v->belge() == this && vt_.count(v->kulp())) return;
    const uint64_t k = yeni_kulp();
    v->kulp_ata_(k);
    v->belge_ata_(this);
    vt_.koy(k, v);
}

void Belge::yok_et(Varlik& v) {
    VarlikPtr tut = v.shared_from_this();
    for (auto& a : v.alt()) yok_et(*a);
    if (v.seqend()) yok_et(*v.seqend());
    auto it = vt_.find(v.kulp());
    if (it != vt_.end() && it->second.get() == &v) vt_.erase(it);
    v.oldur_();
    v.sahip_sifirla_();
    v.belge_ata_(nullptr);  // the document may go before the last holder of a dead entity
}

void Belge::katman_adini_degistir(std::string_view eski, std::string_view yeni) {
    Tablo& t = katmanlar();
    Varlik* k = t.bul(eski);
    if (!k) throw DxfTabloHatasi("'" + std::string(eski) + "' adlı katman yok.");
    if (!ad_gecerli(yeni)) throw DxfTabloHatasi("Geçersiz katman adı: '" + std::string(yeni) + "'.");
    if (Varlik* d = t.bul(yeni); d && d != k) throw DxfTabloHatasi("'" + std::string(yeni) + "' adlı katman zaten var.");
    const std::string ke = kucuk_harf(eski);
    k->ata("name", std::string(yeni));
    t.dizin_yenile_();
    for (auto& [h, v] : vt_) {
        if (!v->destekler("layer") || v->tur() == "LAYER") continue;
        if (auto l = v->al("layer"); l && kucuk_harf(deger_metin(*l)) == ke) v->ata("layer", std::string(yeni));
    }
    if (auto c = baslik_.al("$CLAYER"); c && std::holds_alternative<std::string>(*c) &&
                                        kucuk_harf(std::get<std::string>(*c)) == ke)
        baslik_.ata("$CLAYER", std::string(yeni));
}

// ---------------------------------------------------------------- standard set-up
namespace {

struct CizgiTipi {
    const char* ad;
    const char* aciklama;
    std::vector<double> desen;
};

void cizgi_tipi_ekle(Belge& b, const CizgiTipi& c) {
    double toplam = 0;
    for (double d : c.desen) toplam += std::abs(d);
    auto v = b.cizgi_tipleri().ekle(c.ad, {{"description", std::string(c.aciklama)}, {"alignment", int64_t{65}},
                                           {"items", static_cast<int64_t>(c.desen.size())},
                                           {"total_pattern_length", toplam}});
    auto& et = v->etiketler_duzenle();
    for (double d : c.desen) {
        et.ekle(49, sayi_metni(d));
        if (b.surum() > R12) et.ekle(74, "0");
    }
}

}  // namespace

std::unique_ptr<Belge> Belge::yeni(std::string_view surum) {
    static constexpr const char* SURUMLER[] = {R12, R2000, R2004, R2007, R2010, R2013, R2018};
    if (std::find(std::begin(SURUMLER), std::end(SURUMLER), surum) == std::end(SURUMLER))
        throw DxfSurumHatasi("Desteklenmeyen DXF sürümü: " + std::string(surum));
    auto b = std::unique_ptr<Belge>(new Belge());
    b->surum_ = std::string(surum);
    b->kodlama_ = surum >= R2007 ? "utf8" : "cp1252";
    Baslik& h = b->baslik_;
    h.ata("$ACADVER", std::string(surum));
    if (surum > R12) {
        // R2018 keeps the maintenance version as a 32-bit integer (90).
        h.ata("$ACADMAINTVER", int64_t{surum >= R2018 ? 105 : 6});
        if (surum >= R2018) h.degiskenler().back().degerler[0].kod = 90;
    }
    h.ata("$DWGCODEPAGE", std::string("ANSI_1252"));
    h.ata("$LASTSAVEDBY", std::string("tesmar"));
    h.ata("$INSBASE", Vek3{});
    h.ata("$EXTMIN", Vek3{1e20, 1e20, 1e20});
    h.ata("$EXTMAX", Vek3{-1e20, -1e20, -1e20});
    h.ata("$LIMMIN", Vek3{});
    h.ata("$LIMMAX", Vek3{420, 297});
    h.degiskenler().back().degerler.pop_back();  // 2D
    h.degiskenler()[h.degiskenler().size() - 2].degerler.pop_back();
    h.ata("$ORTHOMODE", int64_t{0});
    h.ata("$REGENMODE", int64_t{1});
    h.ata("$FILLMODE", int64_t{1});
    h.ata("$QTEXTMODE", int64_t{0});
    h.ata("$MIRRTEXT", int64_t{1});
    h.ata("$LTSCALE", 1.0);
    h.ata("$ATTMODE", int64_t{1});
    h.ata("$TEXTSIZE", 2.5);
    h.ata("$TRACEWID", 1.0);
    h.ata("$TEXTSTYLE", std::string("Standard"));
    h.ata("$CLAYER", std::string("0"));
    h.ata("$CELTYPE", std::string("ByLayer"));
    h.ata("$CECOLOR", int64_t{256});
    h.ata("$DIMSCALE", 1.0);
    h.ata("$DIMASZ", 2.5);
    h.ata("$DIMTXT", 2.5);
    h.ata("$DIMSTYLE", std::string("Standard"));
    h.ata("$LUNITS", int64_t{2});
    h.ata("$LUPREC", int64_t{4});
    h.ata("$AUNITS", int64_t{0});
    h.ata("$AUPREC", int64_t{2});
    h.ata("$PDMODE", int64_t{0});
    h.ata("$PDSIZE", 0.0);
    h.ata("$HANDSEED", std::string("1"));
    h.ata("$TILEMODE", int64_t{1});
    h.ata("$MAXACTVP", int64_t{64});
    h.ata("$PSLTSCALE", int64_t{1});
    if (surum == R12) h.ata("$HANDLING", int64_t{1});
    if (surum > R12) {
        h.ata("$CELTSCALE", 1.0);
        h.ata("$INSUNITS", int64_t{4});
        h.ata("$MEASUREMENT", int64_t{1});
        h.ata("$CELWEIGHT", int64_t{-1});
        h.ata("$ENDCAPS", int64_t{0});
        h.ata("$JOINSTYLE", int64_t{0});
        h.ata("$LWDISPLAY", int64_t{0});
        h.ata("$PSTYLEMODE", int64_t{1});
    } else {
        h.ata("$MEASUREMENT", int64_t{1});
    }

    // Tables in the usual order.
    for (const char* t : {"VPORT", "LTYPE", "LAYER", "STYLE", "VIEW", "UCS", "APPID", "DIMSTYLE", "BLOCK_RECORD"})
        b->tablo(t);
    if (surum > R12) {
        // The DIMSTYLE table head has its own subclass.
        auto& et = b->olcu_stilleri().bas()->etiketler_duzenle();
        et.ekle(100, "AcDbDimStyleTable");
        et.ekle(71, "0");
    }
    b->tablo("VPORT").ekle("*Active", {{"center", Vek3{210, 148.5}}, {"height", 297.0}, {"aspect_ratio", 1.4142}});
    b->cizgi_tipleri().ekle("ByBlock");
    b->cizgi_tipleri().ekle("ByLayer");
    b->cizgi_tipleri().ekle("Continuous", {{"description", std::string("Solid line")}});
    const CizgiTipi tipler[] = {
        {"CENTER", "Center ____ _ ____ _ ____ _ ____ _ ____ _ ____", {31.75, -6.35, 6.35, -6.35}},
        {"DASHED", "Dashed __ __ __ __ __ __ __ __ __ __ __ __ __ _", {12.7, -6.35}},
        {"PHANTOM", "Phantom ______  __  __  ______  __  __  ______", {31.75, -6.35, 6.35, -6.35, 6.35, -6.35}},
        {"HIDDEN", "Hidden __ __ __ __ __ __ __ __ __ __ __ __ __ __", {6.35, -3.175}},
        {"DASHDOT", "Dash dot __ . __ . __ . __ . __ . __ . __ . __", {12.7, -6.35, 0.0, -6.35}},
        {"DOT", "Dot . . . . . . . . . . . . . . . . . . . . . . . .", {0.0, -6.35}},
        {"BORDER", "Border __ __ . __ __ . __ __ . __ __ . __ __ .", {12.7, -6.35, 12.7, -6.35, 0.0, -6.35}},
        {"DIVIDE", "Divide ____ . . ____ . . ____ . . ____ . . ____", {12.7, -6.35, 0.0, -6.35, 0.0, -6.35}},
    };
    for (const auto& c : tipler) cizgi_tipi_ekle(*b, c);
    b->katmanlar().ekle("0", {{"color", int64_t{7}}, {"linetype", std::string("Continuous")}});
    if (surum > R12) {
        b->katmanlar().bul("0")->ata("lineweight", int64_t{-3});
        b->katmanlar().ekle("Defpoints", {{"color", int64_t{7}}, {"linetype", std::string("Continuous")},
                                          {"plot", int64_t{0}}});
    }
    auto stil = b->yazi_stilleri().ekle("Standard", {{"font", std::string("txt")}, {"last_height", 2.5}});
    b->uygulama_ekle("ACAD");
    auto olcu = b->olcu_stilleri().ekle("Standard");
    for (const char* d : {"dimscale", "dimasz", "dimexo", "dimdli", "dimexe", "dimtxt", "dimcen", "dimgap", "dimtad",
                          "dimzin", "dimtih", "dimtoh", "dimdec", "dimlunit", "dimdsep", "dimtofl", "dimaltf",
                          "dimtzin", "dimlfac"})
        if (olcu->destekler(d) && surum >= olcu->tanim()->bul(d)->min_surum) olcu->ata(d, olcu->deger(d));
    if (surum > R12) {
        olcu->ata("dimtxsty_handle", kulp_metni(stil->kulp()));
        // The head lists the styles it knows by handle.
        b->olcu_stilleri().bas()->etiketler_duzenle().ekle(340, kulp_metni(olcu->kulp()));
    }

    // Layouts: model space and one paper space.
    Duzen& msp = b->blok_olustur("*Model_Space");
    Duzen& psp = b->blok_olustur("*Paper_Space");
    if (surum > R12) {
        Varlik& kok = b->kok_sozluk();
        kok.ata("hard_owned", int64_t{0});
        b->sozluk_ekle(kok, "ACAD_GROUP");
        Varlik& duzenler = b->sozluk_ekle(kok, "ACAD_LAYOUT");
        b->sozluk_ekle(kok, "ACAD_PLOTSETTINGS");
        // Plot style names with the "Normal" placeholder the layers point at.
        Varlik& ps = b->nesne_ekle("ACDBDICTIONARYWDFLT", kok, "ACAD_PLOTSTYLENAME");
        Varlik& normal = b->nesne_ekle("ACDBPLACEHOLDER", ps, "Normal");
        ps.ata("default", kulp_metni(normal.kulp()));
        for (auto& l : b->katmanlar().girdiler()) l->ata("plotstyle_handle", kulp_metni(normal.kulp()));
        struct {
            Duzen* d;
            const char* ad;
            int64_t sira;
        } ikililer[] = {{&msp, "Model", 0}, {&psp, "Layout1", 1}};
        for (auto& ik : ikililer) {
            Varlik& n = b->nesne_ekle("LAYOUT", duzenler, ik.ad,
                                      {{"name", std::string(ik.ad)}, {"taborder", ik.sira},
                                       {"layout_flags", int64_t{ik.sira == 0 ? 1 : 0}},
                                       {"block_record_handle", kulp_metni(ik.d->blok_kaydi())}});
            n.ata("plot_layout_flags", int64_t{ik.sira == 0 ? 1712 : 688});
            ik.d->blok_kaydi_varligi()->ata("layout", kulp_metni(n.kulp()));
        }
        // Class entries AutoCAD expects for these objects.
        struct Sinif {
            const char* dxf;
            const char* cpp;
        };
        for (const auto& s : {Sinif{"ACDBDICTIONARYWDFLT", "AcDbDictionaryWithDefault"},
                              Sinif{"ACDBPLACEHOLDER", "AcDbPlaceHolder"}, Sinif{"LAYOUT", "AcDbLayout"},
                              Sinif{"DICTIONARYVAR", "AcDbDictionaryVar"}}) {
            auto c = std::make_shared<Varlik>("CLASS");
            auto& et = c->etiketler_duzenle();
            et.ekle(1, s.dxf);
            et.ekle(2, s.cpp);
            et.ekle(3, "ObjectDBX Classes");
            et.ekle(90, "0");
            if (surum >= R2004) et.ekle(91, "0");
            et.ekle(280, "0");
            et.ekle(281, "0");
            b->siniflar_v_.push_back(c);
        }
    }
    return b;
}

std::vector<VarlikPtr> coklu_ekleme(const Varlik& ins, int64_t sinir) {
    std::vector<VarlikPtr> r;
    auto [satir, sutun] = ins.mcount();
    if (satir * sutun <= 1 && satir <= 1 && sutun <= 1) {
        auto k = ins.kopya();
        r.push_back(k);
        return r;
    }
    const double dx = ins.sayi("column_spacing"), dy = ins.sayi("row_spacing");
    const double a = ins.sayi("rotation") * PI / 180;
    const Ocs ocs(ins.nokta("extrusion"));
    const Vek3 p0 = ins.nokta("insert");
    for (int64_t i = 0; i < satir; ++i)
        for (int64_t j = 0; j < sutun; ++j) {
            if (static_cast<int64_t>(r.size()) >= sinir) return r;
            auto k = ins.kopya();
            const double ox = j * dx, oy = i * dy;
            const Vek3 ofs{ox * std::cos(a) - oy * std::sin(a), ox * std::sin(a) + oy * std::cos(a), 0};
            k->ata("insert", p0 + ofs);
            k->ata("row_count", int64_t{1});
            k->ata("column_count", int64_t{1});
            k->ata("row_spacing", 0.0);
            k->ata("column_spacing", 0.0);
            r.push_back(k);
        }
    (void)ocs;
    return r;
}

}  // namespace sl::dxf

namespace sl::dxf {

Denetim Belge::denetle() {
    Denetim d;
    if (yukseltildi_)
        d.duzeltmeler.push_back({"R12 olarak etiketli çizimde R2000 varlıkları var; çizim R2000 (AC1015) olarak yazılacak."});
    // Layers, line types and blocks that entities name must exist.
    std::vector<std::string> eksik_katman;
    for (const auto& blok : bloklar_) {
        for (const auto& v : blok->varliklar()) {
            if (!v->destekler("layer")) continue;
            const std::string k = deger_metin(v->al("layer", std::string("0")));
            if (!katmanlar().var_mi(k) && std::find(eksik_katman.begin(), eksik_katman.end(), k) == eksik_katman.end())
                eksik_katman.push_back(k);
            if (v->tur() == "INSERT") {
                const std::string ad = deger_metin(v->al("name", std::string()));
                if (!blok_varmi_(ad))
                    d.hatalar.push_back({"'" + ad + "' bloğu tanımlı değil (INSERT " + kulp_metni(v->kulp()) + ")."});
            }
            if (surum_ > R12 && blok->blok_kaydi() && v->sahip() != blok->blok_kaydi()) {
                v->sahip_ata_(blok->blok_kaydi());
                d.duzeltmeler.push_back({"Varlığın sahibi düzeltildi (" + kulp_metni(v->kulp()) + ")."});
            }
        }
    }
    for (const auto& k : eksik_katman) {
        try {
            katmanlar().ekle(k);
            d.duzeltmeler.push_back({"Eksik katman eklendi: " + k});
        } catch (const DxfHatasi&) {
            d.hatalar.push_back({"Geçersiz katman adı: " + k});
        }
    }
    return d;
}

}  // namespace sl::dxf
