#include "sl/dxf/aktarici.h"

namespace sl::dxf {

void Aktarici::kullanim_topla_(const Varlik& v) {
    auto metin = [&](const char* ad) -> std::string {
        if (!v.destekler(ad)) return {};
        auto d = v.al(ad);
        return d ? deger_metin(*d) : std::string();
    };
    if (auto l = metin("layer"); !l.empty()) katman_.insert(l);
    if (auto l = metin("linetype"); !l.empty()) cizgi_.insert(l);
    if (v.tur() == "TEXT" || v.tur() == "MTEXT" || v.tur() == "ATTDEF" || v.tur() == "ATTRIB")
        if (auto s = metin("style"); !s.empty()) yazi_.insert(s);
    if (v.tur() == "DIMENSION" || v.tur() == "LEADER")
        if (auto s = metin("dimstyle"); !s.empty()) olcu_.insert(s);
    for (const auto& a : v.alt()) kullanim_topla_(*a);
}

VarlikPtr Aktarici::kopyala_(const Varlik& v) {
    if (!v.kopyalanabilir()) {
        atlanan_.push_back(v.tur());
        return nullptr;
    }
    kullanim_topla_(v);
    auto k = v.kopya();
    if (k->tur() == "INSERT") k->ata("name", blok_aktar(v.metin("name")));
    if (k->tur() == "DIMENSION" && v.var_mi("geometry")) {
        const std::string g = v.metin("geometry");
        if (k_.blok(g)) k->ata("geometry", blok_aktar(g));
    }
    // Pointers into the source drawing mean nothing in the target.
    for (const char* ad : {"plotstyle_handle", "material_handle", "visualstyle_handle", "annotation_handle"})
        if (k->destekler(ad) && k->var_mi(ad)) k->sil(ad);
    for (const auto& app : k->xdata_uygulamalari()) h_.uygulama_ekle(app);
    return k;
}

std::vector<Varlik*> Aktarici::varliklari_aktar(const std::vector<VarlikPtr>& v, Duzen& hedef) {
    std::vector<Varlik*> r;
    for (const auto& e : v) {
        auto k = kopyala_(*e);
        if (!k) continue;
        r.push_back(&hedef.varlik_ekle(k));
    }
    return r;
}

std::string Aktarici::blok_aktar(std::string_view ad) {
    const std::string anahtar = kucuk_harf(ad);
    if (auto it = bloklar_.find(anahtar); it != bloklar_.end()) return it->second;
    Duzen* kaynak = k_.blok(ad);
    if (!kaynak) return std::string(ad);  // an undefined block stays undefined
    std::string yeni(kaynak->ad());
    const bool anonim = !yeni.empty() && yeni[0] == '*';
    if (anonim) {
        // Anonymous blocks (*D, *U …) get the next free number of their kind.
        const std::string on = yeni.substr(0, 2);
        for (int i = 1;; ++i)
            if (!h_.blok(on + std::to_string(i))) { yeni = on + std::to_string(i); break; }
    } else if (h_.blok(yeni)) {
        const std::string kok = yeni;
        for (int i = 1;; ++i)
            if (!h_.blok(kok + "_" + std::to_string(i))) { yeni = kok + "_" + std::to_string(i); break; }
    }
    bloklar_[anahtar] = yeni;  // before the content: a block may refer to itself
    // Nesting far beyond any real drawing is refused rather than overflowing the stack.
    if (derinlik_ >= 256) throw DxfYapiHatasi("Blok iç içeliği çok derin: " + std::string(ad));
    struct Derinlik {
        int& d;
        explicit Derinlik(int& x) : d(++x) {}
        ~Derinlik() { --d; }
    } derinlik(derinlik_);
    Duzen& d = h_.blok_olustur(yeni, kaynak->taban_noktasi());
    if (kaynak->blok_varligi()) {
        const int64_t bayrak = kaynak->blok_bayraklari();
        if (bayrak) d.blok_varligi()->ata("flags", bayrak);
    }
    for (const auto& e : kaynak->varliklar()) {
        auto k = kopyala_(*e);
        if (k) d.varlik_ekle(k);
    }
    return yeni;
}

void Aktarici::tablo_girdisi_aktar_(const std::string& tablo, const std::string& ad) {
    Tablo& ht = h_.tablo(tablo);
    if (ht.var_mi(ad)) return;  // the target's entry wins
    Varlik* kv = k_.tablo(tablo).bul(ad);
    if (!kv) return;
    Ozellikler oz;
    for (auto& [a, d] : kv->oznitelikler()) {
        if (a == "name" || std::string_view(a).ends_with("_handle") || a == "unknown1") continue;
        oz.emplace_back(a, d);
    }
    if (tablo == "DIMSTYLE") {
        // Styles and arrow blocks by name, imported as needed.
        std::erase_if(oz, [](auto& p) {
            return p.first == "dimtxsty" || p.first == "dimblk" || p.first == "dimblk1" || p.first == "dimblk2" ||
                   p.first == "dimldrblk";
        });
    }
    VarlikPtr y;
    try {
        y = ht.ekle(ad, oz);
    } catch (const DxfHatasi&) {
        y = ht.ekle(ad);
    }
    if (tablo == "LTYPE") {
        // The dash pattern follows the header attributes as raw tags.
        auto [b, e] = kv->alt_aralik_(1);
        if (b != EtiketListesi::npos) {
            auto& et = y->etiketler_duzenle();
            const auto& ke = kv->etiketler();
            for (size_t i = b; i < e; ++i) {
                const int kod = ke.kod(i);
                if (kod == 49 || kod == 74 || kod == 75 || kod == 46 || kod == 50 || kod == 44 || kod == 45 || kod == 9)
                    et.ekle(kod, ke.deger(i));
            }
        }
    }
    if (tablo == "LAYER") {
        const std::string lt = deger_metin(kv->deger("linetype"));
        tablo_girdisi_aktar_("LTYPE", lt);
    }
    if (tablo == "DIMSTYLE") {
        if (auto s = kv->al("dimtxsty")) {
            tablo_girdisi_aktar_("STYLE", deger_metin(*s));
            if (h_.yazi_stilleri().var_mi(deger_metin(*s))) y->ata("dimtxsty", *s);
        }
        for (const char* k : {"dimblk", "dimblk1", "dimblk2", "dimldrblk"}) {
            auto o = kv->al(k);
            if (!o || deger_metin(*o).empty()) continue;
            const std::string ok = deger_metin(*o);
            if (standart_ok_mu(ok)) ok_blogu_olustur(h_, ok);
            else blok_aktar(ok);
            try {
                y->ata(k, standart_ok_mu(ok) ? ok_blok_adi(ok) : bloklar_[kucuk_harf(ok)]);
            } catch (const DxfHatasi&) {
            }
        }
    }
    if (tablo == "STYLE" && kv->genis_yazi_tipi_var()) {
        auto g = kv->genis_yazi_tipi();
        y->xdata_ata("ACAD", kv->xdata_al("ACAD"));
        (void)g;
    }
}

void Aktarici::bitir() {
    for (const auto& a : katman_) tablo_girdisi_aktar_("LAYER", a);
    for (const auto& a : cizgi_)
        if (kucuk_harf(a) != "bylayer" && kucuk_harf(a) != "byblock") tablo_girdisi_aktar_("LTYPE", a);
    for (const auto& a : yazi_) tablo_girdisi_aktar_("STYLE", a);
    for (const auto& a : olcu_) tablo_girdisi_aktar_("DIMSTYLE", a);
}

}  // namespace sl::dxf
