// Layers, title-block fields and revision rows (direct writes, not undone).
#include <QString>
#include <cstdlib>

#include "sl/iki_boyut/belge.h"
#include "sl/pafta.h"

namespace sl::iki_boyut::belge {

using dxf::Varlik;

namespace {

// The drawing model keeps a layer colour within 1..255; other numbers read as 7.
int64_t katman_rengi(int64_t renk) { return renk >= 1 && renk <= 255 ? renk : 7; }

}  // namespace

std::string Belge::katman_ekle(const std::string& ad, int renk, const std::string& cizgi_tipi, int kal) {
    const std::string a = _kirp(ad);
    if (a.empty()) throw BelgeHatasi("Katman adı boş olamaz");
    dxf::Tablo& t = doc->katmanlar();
    if (t.var_mi(a)) throw BelgeHatasi("“" + a + "” katmanı zaten var");
    if (_yasak_harf_var(a))
        throw BelgeHatasi("Katman adında < > / \\ \" : ; ? * | = ` kullanılamaz");
    if (renk < 0 || renk > 257) throw dxf::DxfDegerHatasi("Geçersiz katman rengi: " + std::to_string(renk));
    std::string lt = cizgi_tipi;
    if (Varlik* l = doc->cizgi_tipleri().bul(cizgi_tipi)) lt = l->metin("name");
    else lt = "CONTINUOUS";
    if (Varlik* l = doc->cizgi_tipleri().bul(lt)) lt = l->metin("name");
    dxf::Ozellikler oz{{"color", katman_rengi(renk)}, {"linetype", lt}};
    if (kal != VARSAYILAN_KALINLIK) oz.emplace_back("lineweight", int64_t{*_kalinlik_gecerli(kal, VARSAYILAN_KALINLIK)});
    t.ekle(a, oz);
    ++surum;
    ++katman_surum;
    return a;
}

void Belge::katman_sec(const std::string& ad) {
    if (!doc->katmanlar().var_mi(ad)) throw BelgeHatasi("“" + ad + "” katmanı yok");
    katman = ad;
}

void Belge::katman_degistir(const std::string& ad, std::optional<int> renk, std::optional<bool> acik,
                            const std::optional<std::string>& cizgi_tipi, std::optional<int> kal) {
    Varlik* k = doc->katmanlar().bul(ad);
    if (!k) throw dxf::DxfTabloHatasi("'" + ad + "' adlı katman yok.");
    // Every refusal comes before the first write, so a failed call changes nothing.
    if (acik && !*acik && dxf::kucuk_harf(ad) == dxf::kucuk_harf(katman))
        throw BelgeHatasi("Etkin katman kapatılamaz — önce başka katmanı etkin yapın");
    int64_t simdiki = k->tam("color");
    bool kapali = simdiki < 0;
    int64_t deger = katman_rengi(std::llabs(simdiki));
    if (renk) deger = katman_rengi(std::llabs(static_cast<int64_t>(*renk)));
    if (acik) kapali = !*acik;
    k->ata("color", kapali ? -deger : deger);
    if (cizgi_tipi)
        if (Varlik* l = doc->cizgi_tipleri().bul(*cizgi_tipi)) k->ata("linetype", l->metin("name"));
    if (kal) {
        bool std_mu = false;
        for (int s : KALINLIKLAR) std_mu |= s == *kal;
        k->ata("lineweight", int64_t{std_mu ? *kal : VARSAYILAN_KALINLIK});
    }
    ++surum;
    ++katman_surum;
}

// ---------------------------------------------------------------- title block
std::map<std::string, std::string> Belge::antet_bilgisi() const {
    std::map<std::string, std::string> m;
    for (const auto& [anahtar, ad] : ANTET_ANAHTARLARI) m[anahtar] = doc->baslik().ozel_al(ad).value_or("");
    return m;
}

bool Belge::antet_yaz(const std::map<std::string, std::optional<std::string>>& bilgi) {
    bool degisti_mi = false;
    dxf::Baslik& b = doc->baslik();
    for (const auto& [anahtar, ad] : ANTET_ANAHTARLARI) {
        std::string yeni;
        if (auto it = bilgi.find(anahtar); it != bilgi.end() && it->second) yeni = _kirp(*it->second);
        const std::string eski = b.ozel_al(ad).value_or("");
        if (yeni == eski) continue;
        degisti_mi = true;
        if (b.ozel_var(ad)) b.ozel_sil(ad);
        if (!yeni.empty()) b.ozel_ekle(ad, yeni);
    }
    if (degisti_mi) ++surum;
    return degisti_mi;
}

namespace {

QString q(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
std::string s(const QString& q) { return q.toStdString(); }

}  // namespace

std::vector<std::map<std::string, std::string>> Belge::revizyonlar() const {
    pafta::OzellikListesi liste;
    for (const auto& [ad, deger] : doc->baslik().ozel_ozellikler()) liste.emplace_back(q(ad), q(deger));
    std::vector<std::map<std::string, std::string>> sonuc;
    for (const auto& r : pafta::revizyonlar_oku(liste))
        sonuc.push_back({{"no", s(r.no)}, {"tarih", s(r.tarih)}, {"aciklama", s(r.aciklama)}, {"yapan", s(r.yapan)}});
    return sonuc;
}

bool Belge::revizyon_yaz(const std::vector<std::map<std::string, std::string>>& satirlar) {
    dxf::Baslik& b = doc->baslik();
    std::vector<std::pair<std::string, std::string>> eski;
    for (const auto& p : b.ozel_ozellikler())
        if (pafta::rev_anahtari_mi(q(p.first))) eski.push_back(p);
    std::vector<pafta::RevizyonSatiri> rs;
    for (const auto& m : satirlar) {
        pafta::RevizyonSatiri r;
        auto al = [&](const char* k) {
            auto it = m.find(k);
            return it == m.end() ? QString() : q(it->second);
        };
        r.no = al("no");
        r.tarih = al("tarih");
        r.aciklama = al("aciklama");
        r.yapan = al("yapan");
        rs.push_back(r);
    }
    std::vector<std::pair<std::string, std::string>> yeni;
    for (const auto& [ad, deger] : pafta::revizyonlar_yaz({}, rs)) yeni.emplace_back(s(ad), s(pafta::deger_metni(deger)));
    if (eski == yeni) return false;
    for (const auto& [ad, deger] : eski)
        if (b.ozel_var(ad)) b.ozel_sil(ad);
    for (const auto& [ad, deger] : yeni) b.ozel_ekle(ad, deger);
    ++surum;
    return true;
}

}  // namespace sl::iki_boyut::belge
