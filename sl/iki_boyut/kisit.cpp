#include "sl/iki_boyut/kisit.h"

#include <algorithm>
#include <set>

#include "sl/eskiz.h"
#include "sl/iki_boyut/belge.h"
#include "tesmar_ortak/json.h"

namespace sl::iki_boyut::kisit {

namespace {

const dxf::Varlik* kayit_sozlugu(const dxf::Belge& doc) {
    const auto& nesneler = doc.nesneler();
    if (nesneler.empty() || nesneler.front()->tur() != "DICTIONARY") return nullptr;
    auto k = nesneler.front()->sozluk_bul(KAYIT_SOZLUGU);
    if (!k) return nullptr;
    const dxf::Varlik* s = doc.kulp_ile(*k);
    if (!s || s->tur() != "DICTIONARY") return nullptr;
    return s;
}

// Entity types a constraint can refer to.
bool kisitlanabilir(const std::string& tur) {
    return tur == "LINE" || tur == "ARC" || tur == "CIRCLE" || tur == "LWPOLYLINE" || tur == "POINT";
}

const char* const COZUCU_YOK = "Kısıt çözümü bu sürümde yok";

}  // namespace

std::pair<Json, std::string> oku(const dxf::Belge& doc) {
    const dxf::Varlik* s = kayit_sozlugu(doc);
    if (!s) return {Json::array(), ""};
    auto k = s->sozluk_bul(KAYIT_ADI);
    if (!k) return {Json::array(), ""};
    const dxf::Varlik* x = doc.kulp_ile(*k);
    if (!x || x->tur() != "XRECORD") return {Json::array(), ""};
    std::string metin;
    for (const auto& kd : x->xrecord_icerik())
        if (kd.kod == 1 && std::holds_alternative<std::string>(kd.deger)) metin += std::get<std::string>(kd.deger);
    if (metin.empty()) return {Json::array(), ""};
    Json j;
    try {
        j = tesmar_ortak::json::oku(metin);  // bounded nesting
    } catch (const std::exception&) {
        return {Json::array(), "Kısıt kaydı okunamadı, kısıtlar yok sayıldı (JSONDecodeError)"};
    }
    if (!j.is_array()) return {Json::array(), "Kısıt kaydı okunamadı, kısıtlar yok sayıldı (ValueError)"};
    Json sonuc = Json::array();
    for (const auto& k2 : j)
        if (k2.is_object() && k2.contains("tur") && k2.contains("ogeler")) sonuc.push_back(k2);
    return {sonuc, ""};
}

void yaz(dxf::Belge& doc, const Json& kisitlar) {
    if (doc.surum() <= std::string(dxf::R12)) return;
    dxf::Varlik& kok = doc.kok_sozluk();
    if (kisitlar.empty()) {
        auto k = kok.sozluk_bul(KAYIT_SOZLUGU);
        if (!k) return;
        dxf::Varlik* s = doc.kulp_ile(*k);
        if (s && s->tur() == "DICTIONARY" && s->sozluk_bul(KAYIT_ADI)) doc.sozluk_girdisini_sil(*s, KAYIT_ADI);
        return;
    }
    dxf::Varlik* s = nullptr;
    if (auto k = kok.sozluk_bul(KAYIT_SOZLUGU)) {
        s = doc.kulp_ile(*k);
        if (!s || s->tur() != "DICTIONARY")
            throw dxf::DxfDegerHatasi("'" + std::string(KAYIT_SOZLUGU) + "' girdisi bir sözlük değil.");
    } else {
        s = &doc.sozluk_ekle(kok, KAYIT_SOZLUGU);
    }
    const std::string metin = kisitlar.dump(-1, ' ', false, Json::error_handler_t::replace);
    std::vector<dxf::KodDeger> icerik;
    // Pieces of 250 characters (code points), never splitting a UTF-8 sequence.
    size_t i = 0;
    while (i < metin.size()) {
        size_t j = i;
        int n = 0;
        while (j < metin.size() && n < 250) {
            const unsigned char c = static_cast<unsigned char>(metin[j]);
            j += c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
            ++n;
        }
        icerik.push_back({1, metin.substr(i, j - i)});
        i = j;
    }
    if (auto k = s->sozluk_bul(KAYIT_ADI)) {
        dxf::Varlik* x = doc.kulp_ile(*k);
        if (x && x->tur() == "XRECORD") {
            x->xrecord_icerik_ata(icerik);
            return;
        }
        doc.sozluk_girdisini_sil(*s, KAYIT_ADI);
    }
    doc.xrecord_ekle(*s, KAYIT_ADI, icerik);
}

std::pair<Json, int> ayikla(const belge::Belge& b, const Json& kisitlar) {
    Json kalan = Json::array();
    for (const auto& k : kisitlar) {
        bool iyi = k.contains("ogeler") && k["ogeler"].is_array();
        if (iyi) {
            for (const auto& ref : k["ogeler"]) {
                std::string h;
                if (ref.is_array() && !ref.empty() && ref[0].is_string()) h = ref[0].get<std::string>();
                auto e = h.empty() ? nullptr : b.kulp(h);
                if (!e || !kisitlanabilir(e->tur())) {
                    iyi = false;
                    break;
                }
            }
        }
        if (iyi) kalan.push_back(k);
    }
    return {kalan, static_cast<int>(kisitlar.size() - kalan.size())};
}

void guncelle(belge::Belge&, belge::Islem&) {}

std::pair<int, int> kopyala(belge::Belge&, belge::Islem&, const std::map<std::string, std::string>&,
                            const dxf::Matris44&) {
    return {0, 0};
}

std::pair<Json, Json> ekle(belge::Belge&, const std::string& tur, const Json&, const std::optional<std::string>&) {
    if (!sl::eskiz::kisit_adi(tur)) throw KisitHatasi("Bilinmeyen kısıt türü: " + tur);
    throw KisitHatasi(std::string(COZUCU_YOK) + " — kısıt eklenmedi");
}

int sil(belge::Belge& b, const std::optional<std::vector<std::string>>& kulplar,
        const std::optional<std::vector<int>>& siralar) {
    std::set<size_t> secili;
    const Json& liste = b.kisitlar;
    if (kulplar && !kulplar->empty()) {
        std::set<std::string> hs(kulplar->begin(), kulplar->end());
        for (size_t i = 0; i < liste.size(); ++i) {
            if (!liste[i].contains("ogeler")) continue;
            for (const auto& ref : liste[i]["ogeler"])
                if (ref.is_array() && !ref.empty() && ref[0].is_string() && hs.count(ref[0].get<std::string>()))
                    secili.insert(i);
        }
    }
    if (siralar)
        for (int s : *siralar)
            if (s >= 0 && static_cast<size_t>(s) < liste.size()) secili.insert(static_cast<size_t>(s));
    if (secili.empty()) return 0;
    Json yeni = Json::array();
    for (size_t i = 0; i < liste.size(); ++i)
        if (!secili.count(i)) yeni.push_back(liste[i]);
    b.islem("Kısıt sil", [&](belge::Islem& i) {
        i.kisit_cozuldu = true;
        belge::Adim a;
        a.tur = "kisit";
        a.eski_kisit = b.kisitlar;
        a.yeni_kisit = yeni;
        i.adimlar.push_back(a);
        b.kisitlar = yeni;
    });
    return static_cast<int>(secili.size());
}

Json ifadeleri_degistir(belge::Belge& b, const Json& yeni) {
    for (auto it = yeni.begin(); it != yeni.end(); ++it) {
        bool var = false;
        for (const auto& k : b.kisitlar)
            if (k.contains("ad") && k["ad"] == it.key()) var = true;
        if (!var) throw KisitHatasi("“" + it.key() + "” adlı ölçü kısıtı yok");
    }
    throw KisitHatasi(COZUCU_YOK);
}

std::map<std::string, int> otomatik(belge::Belge& b, const std::vector<std::string>& kulplar, double) {
    bool var = false;
    for (const auto& h : kulplar) {
        auto e = b.kulp(h);
        if (e && (e->tur() == "LINE" || e->tur() == "CIRCLE" || e->tur() == "ARC" || e->tur() == "LWPOLYLINE"))
            var = true;
    }
    if (!var) throw KisitHatasi("Seçimde kısıt konabilecek öğe yok (çizgi, çember, yay, çoklu çizgi)");
    return {};
}

Json durum(belge::Belge& b, const std::optional<std::vector<std::string>>&) {
    if (!b.kisitlar.empty()) throw KisitHatasi(COZUCU_YOK);
    Json j;
    j["dof"] = 0;
    j["obek"] = 0;
    j["fazla"] = Json::array();
    j["ileti"] = "tam tanımlı";
    return j;
}

}  // namespace sl::iki_boyut::kisit
