// Opening with recovery, escaped letters of old drawings, saving and recovery copies.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"

namespace sl::iki_boyut::belge {

using dxf::Varlik;
using dxf::VarlikPtr;

namespace {

int hex_deger(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool kacis_mi(const std::string& s, size_t i) {
    if (i + 7 > s.size() || s[i] != '\\' || s[i + 1] != 'U' || s[i + 2] != '+') return false;
    for (size_t k = i + 3; k < i + 7; ++k)
        if (hex_deger(s[k]) < 0) return false;
    return true;
}

bool kacis_var(const std::string& s) {
    for (size_t i = 0; i + 7 <= s.size(); ++i)
        if (kacis_mi(s, i)) return true;
    return false;
}

// "\U+XXXX" (capital U, exactly four hex digits) to the character.
std::string kacis_coz(const std::string& s) {
    std::string h;
    for (size_t i = 0; i < s.size();) {
        if (kacis_mi(s, i)) {
            uint32_t v = 0;
            for (size_t k = i + 3; k < i + 7; ++k) v = v * 16 + static_cast<uint32_t>(hex_deger(s[k]));
            dxf::utf8_ekle(h, v);
            i += 7;
        } else {
            h += s[i++];
        }
    }
    return h;
}

bool turkce_icerir(const std::string& s) {
    for (const char* h : TURKCE)
        if (s.find(h) != std::string::npos) return true;
    return false;
}

bool yazi_turu(const std::string& t) {
    for (const char* y : YAZI_TURLERI)
        if (t == y) return true;
    return false;
}

std::string yazi_metni(const Varlik& e) {
    if (e.tur() == "MTEXT") return e.mtext_metni();
    auto d = e.al("text");
    if (d && std::holds_alternative<std::string>(*d)) return std::get<std::string>(*d);
    return {};
}

// Model space first, then every block (layouts included), as the file rules walk them.
std::vector<dxf::Duzen*> duzenler(dxf::Belge& doc) {
    std::vector<dxf::Duzen*> d{&doc.model()};
    for (const auto& b : doc.bloklar()) d.push_back(b.get());
    return d;
}

template <class F>
bool yazilari_gez(dxf::Belge& doc, F&& f) {
    for (dxf::Duzen* d : duzenler(doc)) {
        for (const auto& e : d->varliklar()) {
            if (f(*e)) return true;
            if (e->tur() == "INSERT")
                for (const auto& a : e->alt())
                    if (a->tur() == "ATTRIB" && f(*a)) return true;
        }
    }
    return false;
}

}  // namespace

int _kacislari_coz(dxf::Belge& doc) {
    if (doc.surum() >= std::string(dxf::R2007)) return 0;
    int sayi = 0;
    dxf::Tablo& katmanlar = doc.katmanlar();
    const std::vector<VarlikPtr> liste = katmanlar.girdiler();
    for (const auto& k : liste) {
        const std::string ad = k->metin("name");
        if (!kacis_var(ad)) continue;
        const std::string yeni = kacis_coz(ad);
        if (katmanlar.var_mi(yeni)) continue;
        try {
            doc.katman_adini_degistir(ad, yeni);
            ++sayi;
        } catch (const dxf::DxfHatasi&) {
            // The table refuses the name: the layer keeps its escaped name.
        }
    }
    yazilari_gez(doc, [&](Varlik& e) {
        if (!yazi_turu(e.tur())) return false;
        if (e.tur() == "MTEXT") {
            const std::string m = e.mtext_metni();
            if (kacis_var(m)) {
                e.mtext_metni_ata(kacis_coz(m));
                ++sayi;
            }
        } else {
            const std::string m = yazi_metni(e);
            if (kacis_var(m)) {
                e.ata("text", kacis_coz(m));
                ++sayi;
            }
        }
        return false;
    });
    return sayi;
}

std::unique_ptr<Belge> Belge::ac(const std::string& yol) {
    std::vector<std::string> bildirimler, teknikler;
    std::unique_ptr<dxf::Belge> d;
    const std::filesystem::path p = std::filesystem::u8path(yol);
    try {
        d = dxf::Belge::oku(p);
    } catch (const dxf::DxfOkumaHatasi& e) {
        std::error_code ec;
        if (!std::filesystem::exists(p, ec)) throw BelgeHatasi("Dosya bulunamadı: " + yol, e.what());
        throw BelgeHatasi("Bu bir DXF dosyası değil (adı .dxf olsa da içeriği başka biçimde)", e.what());
    } catch (const std::exception& e1) {
        const std::string ayrinti1 = hata_ayrintisi(e1);
        try {
            auto k = dxf::Belge::kurtar(p);
            d = std::move(k.belge);
            bildirimler.push_back("Dosyanın yapısı bozuktu, kurtarılarak açıldı — kaydetmeden önce çizimi gözden geçirin");
            teknikler.push_back(ayrinti1);
            if (k.denetim.hata_var())
                bildirimler.push_back("Kurtarmada " + std::to_string(k.denetim.hatalar.size()) + " hata, " +
                                      std::to_string(k.denetim.duzeltmeler.size()) + " düzeltme");
        } catch (const std::exception& e2) {
            throw BelgeHatasi(
                "DXF okunamadı: dosyanın yapısı onarılamayacak kadar bozuk ya da çizimde geçersiz adlar var "
                "(ör. başka dilde kodlanmış blok adı)",
                ayrinti1 + " | kurtarma: " + hata_ayrintisi(e2));
        }
    }
    const int n = _kacislari_coz(*d);
    auto b = std::make_unique<Belge>(std::move(d), yol);
    bildirimler.insert(bildirimler.end(), b->uyarilar.begin(), b->uyarilar.end());
    b->uyarilar = std::move(bildirimler);
    b->teknik = std::move(teknikler);
    if (n != 0)
        b->uyarilar.push_back("Eski DXF'teki kaçışlı Türkçe harfler çözüldü (" + std::to_string(n) +
                              " yazı / katman adı)");
    return b;
}

bool Belge::_turkce_var() const {
    for (const auto& k : doc->katmanlar().girdiler())
        if (turkce_icerir(k->metin("name"))) return true;
    for (dxf::Duzen* d : duzenler(*doc))
        if (turkce_icerir(d->ad())) return true;
    // Names first per layout as the rule reads; the order does not change the answer.
    return yazilari_gez(*doc, [](Varlik& e) { return yazi_turu(e.tur()) && turkce_icerir(yazi_metni(e)); });
}

void Belge::_kayda_hazirla() {
    if (doc->surum() < std::string(dxf::R2007) && doc->kodlama() != "cp1254" && _turkce_var())
        doc->kodlama_ata("cp1254");
    doc->baslik().ata("$CLAYER", katman);
    doc->baslik().ata("$CELWEIGHT", int64_t{kalinlik});
    if (doc->yazi_stilleri().var_mi(etkin_yazi)) doc->baslik().ata("$TEXTSTYLE", etkin_yazi);
    if (doc->olcu_stilleri().var_mi(etkin_olcu)) doc->baslik().ata("$DIMSTYLE", etkin_olcu);
    kisit::yaz(*doc, kisitlar);
}

void Belge::kaydet(const std::optional<std::string>& hedef_) {
    std::string hedef = hedef_ && !hedef_->empty() ? *hedef_ : yol.value_or("");
    if (hedef.empty()) throw BelgeHatasi("Kaydetmek için dosya adı gerekli");
    if (blok_oturumu)
        throw BelgeHatasi("“" + blok_oturumu->ad + "” bloğu düzenleniyor — önce BLOKKAYDET ya da BLOKVAZGEÇ");
    _kayda_hazirla();
    // Temporary ".kayit_" file in the target folder, flushed, renamed over the
    // target; removed on any failure.
    doc->kaydet(std::filesystem::u8path(hedef));
    yol = hedef;
    kayitli_surum = surum;
}

void Belge::kopya_yaz(const std::string& hedef) {
    _kayda_hazirla();
    const auto eski = doc->dosya_adi();
    try {
        const std::string veri = doc->yaz();
        const auto p = std::filesystem::u8path(hedef);
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        if (!f)
            throw std::filesystem::filesystem_error("Kopya yazılamadı", p,
                                                    std::error_code(errno, std::generic_category()));
        f.write(veri.data(), static_cast<std::streamsize>(veri.size()));
        f.flush();
        if (!f)
            throw std::filesystem::filesystem_error("Kopya yazılamadı", p,
                                                    std::error_code(errno, std::generic_category()));
        doc->dosya_adi_ata(p);
    } catch (...) {
        doc->dosya_adi_ata(eski);
        throw;
    }
    doc->dosya_adi_ata(eski);
}

}  // namespace sl::iki_boyut::belge
