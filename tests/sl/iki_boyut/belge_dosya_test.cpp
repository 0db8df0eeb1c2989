// Opening with recovery and escaped letters; saving, code pages and recovery copies.
#include <gtest/gtest.h>

#include "sl/iki_boyut/belge.h"
#include "sl/iki_boyut/kisit.h"
#include "yardimci.h"

using namespace sl::iki_boyut::belge;
namespace dxf = sl::dxf;
namespace fs = std::filesystem;
using belge_test::dosya_oku;
using belge_test::dosya_yaz;
using belge_test::ileti;
using belge_test::yeni_klasor;

namespace {

void degistir_hepsi(std::string& s, const std::string& eski, const std::string& yeni) {
    for (size_t p = s.find(eski); p != std::string::npos; p = s.find(eski, p + yeni.size())) s.replace(p, eski.size(), yeni);
}

bool kayit_dosyasi_var(const fs::path& klasor) {
    for (const auto& g : fs::directory_iterator(klasor))
        if (g.path().filename().string().rfind(".kayit_", 0) == 0) return true;
    return false;
}

// An R2000 drawing whose layer and texts hold "\U+" escapes as other programs write them.
std::string kacisli_r2000(bool cakisan_katman) {
    auto d = dxf::Belge::yeni(dxf::R2000);
    d->katmanlar().ekle("KATXX");
    if (cakisan_katman) d->katmanlar().ekle("KATÇ");
    d->model().cizgi_ekle({0, 0}, {1, 0}, {{"layer", std::string("KATXX")}});
    d->model().yazi_ekle("TXX", {{"layer", std::string("KATXX")}});
    d->model().mtext_ekle("AYY\\PBZZ");
    d->blok_olustur("BLKXX").attdef_ekle("ETIKET", {0, 0}, "");
    auto& e = d->model().blok_ref_ekle("BLKXX", {0, 0});
    dxf::otomatik_oznitelikler(e, {{"ETIKET", "QXX"}});
    std::string v = d->yaz();
    // With a clash the escape decodes to ç, whose capital the other layer bears.
    degistir_hepsi(v, "KATXX", cakisan_katman ? "KAT\\U+00E7" : "KAT\\U+0131");
    degistir_hepsi(v, "TXX", "Ta\\U+015F");
    degistir_hepsi(v, "AYY", "\\U+015Fa");
    degistir_hepsi(v, "BZZ", "\\U+0131b");
    degistir_hepsi(v, "BLKXX", "BL\\U+0131");
    degistir_hepsi(v, "QXX", "\\U+0130");
    return v;
}

}  // namespace

// ---------------------------------------------------------------- opening
TEST(Acma, HataIletileri) {
    const auto k = yeni_klasor("acma_hata");
    try {
        Belge::ac((k / "yok.dxf").string());
        ADD_FAILURE();
    } catch (const BelgeHatasi& h) {
        EXPECT_EQ(std::string(h.what()), "Dosya bulunamadı: " + (k / "yok.dxf").string());
        EXPECT_FALSE(h.ayrinti().empty());
    }
    dosya_yaz(k / "pdf.dxf", "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n1 0 obj\n<<>>\nendobj\n");
    EXPECT_EQ(ileti([&] { Belge::ac((k / "pdf.dxf").string()); }),
              "Bu bir DXF dosyası değil (adı .dxf olsa da içeriği başka biçimde)");
}

TEST(Acma, BozukDosyaKurtarilir) {
    const auto k = yeni_klasor("acma_kurtar");
    auto d = dxf::Belge::yeni();
    for (int i = 0; i < 10; ++i) d->model().cizgi_ekle({0, 0}, {double(i), 1});
    std::string v = d->yaz();
    v.replace(v.find("\n 10\n", v.find("ENTITIES")), 5, "\nx10\n");
    dosya_yaz(k / "bozuk.dxf", v);
    auto b = Belge::ac((k / "bozuk.dxf").string());
    ASSERT_GE(b->uyarilar.size(), 1u);
    EXPECT_EQ(b->uyarilar[0], "Dosyanın yapısı bozuktu, kurtarılarak açıldı — kaydetmeden önce çizimi gözden geçirin");
    if (b->uyarilar.size() > 1) {
        EXPECT_EQ(b->uyarilar[1].rfind("Kurtarmada ", 0), 0u);
    }
    ASSERT_EQ(b->teknik.size(), 1u);
    EXPECT_EQ(b->teknik[0].rfind("DxfYapiHatasi: ", 0), 0u);
    EXPECT_FALSE(b->degisti());
    EXPECT_EQ(b->yol, std::optional<std::string>((k / "bozuk.dxf").string()));

    // An intact file opens without notices.
    Belge temiz;
    temiz.cizgi({0, 0}, {1, 1});
    temiz.kaydet((k / "temiz.dxf").string());
    auto t = Belge::ac((k / "temiz.dxf").string());
    EXPECT_TRUE(t->uyarilar.empty());
    EXPECT_TRUE(t->teknik.empty());
}

TEST(Acma, EskiSurumdekiKacislarCozulur) {
    const auto k = yeni_klasor("acma_kacis");
    dosya_yaz(k / "r2000.dxf", kacisli_r2000(false));
    auto b = Belge::ac((k / "r2000.dxf").string());
    ASSERT_EQ(b->uyarilar.size(), 1u);
    // Layer, TEXT, the MTEXT with two escapes (counted once) and the attribute value.
    EXPECT_EQ(b->uyarilar[0], "Eski DXF'teki kaçışlı Türkçe harfler çözüldü (4 yazı / katman adı)");
    EXPECT_TRUE(b->doc->katmanlar().var_mi("KATı"));
    const auto& v = b->msp().varliklar();
    EXPECT_EQ(v[0]->metin("layer"), "KATı");
    EXPECT_EQ(v[1]->metin("text"), "Taş");
    EXPECT_EQ(v[2]->mtext_metni(), "şa\\Pıb");
    EXPECT_EQ(v[3]->alt()[0]->metin("text"), "İ");
    EXPECT_TRUE(b->doc->blok("BL\\U+0131"));  // block names are not decoded
    EXPECT_FALSE(b->degisti());

    // A layer of the decoded name exists: the escaped one keeps its name.
    dosya_yaz(k / "cakisan.dxf", kacisli_r2000(true));
    auto c = Belge::ac((k / "cakisan.dxf").string());
    EXPECT_EQ(c->uyarilar.back(), "Eski DXF'teki kaçışlı Türkçe harfler çözüldü (3 yazı / katman adı)");
    EXPECT_TRUE(c->doc->katmanlar().var_mi("KAT\\U+00E7"));
    EXPECT_EQ(c->msp().varliklar()[0]->metin("layer"), "KAT\\U+00E7");

    // R2018 texts keep their escapes.
    Belge yeni;
    yeni.yazi("a\\U+015F", {0, 0}, 2.5);
    yeni.kaydet((k / "r2018.dxf").string());
    auto r = Belge::ac((k / "r2018.dxf").string());
    EXPECT_TRUE(r->uyarilar.empty());
    EXPECT_EQ(r->msp().varliklar()[0]->metin("text"), "a\\U+015F");
}

// ---------------------------------------------------------------- saving
TEST(Kaydetme, YolKurallari) {
    const auto k = yeni_klasor("kaydet_yol");
    Belge b;
    EXPECT_EQ(ileti([&] { b.kaydet(); }), "Kaydetmek için dosya adı gerekli");
    EXPECT_FALSE(kayit_dosyasi_var(k));
    b.cizgi({0, 0}, {10, 0});
    EXPECT_TRUE(b.degisti());
    const std::string hedef = (k / "a.dxf").string();
    b.kaydet(hedef);
    EXPECT_FALSE(b.degisti());
    EXPECT_EQ(b.yol, std::optional<std::string>(hedef));
    b.cember({0, 0}, 2);
    b.kaydet(std::string());  // the empty text: the document's own path
    EXPECT_FALSE(b.degisti());
    EXPECT_EQ(Belge::ac(hedef)->msp().varliklar().size(), 2u);

    // A relative path stays relative.
    const auto eski = fs::current_path();
    fs::current_path(k);
    Belge r;
    r.kaydet("goreli.dxf");
    fs::current_path(eski);
    EXPECT_EQ(r.yol, std::optional<std::string>("goreli.dxf"));
    EXPECT_TRUE(fs::exists(k / "goreli.dxf"));
}

TEST(Kaydetme, BlokDuzenlenirkenReddedilirKopyaYazilir) {
    const auto k = yeni_klasor("kaydet_oturum");
    Belge b;
    b.kaydet((k / "asil.dxf").string());
    b.cizgi({0, 0}, {1, 0});
    b.blok_oturumu = std::make_shared<BlokOturumu>();
    b.blok_oturumu->ad = "Vida";
    EXPECT_EQ(ileti([&] { b.kaydet(); }), "“Vida” bloğu düzenleniyor — önce BLOKKAYDET ya da BLOKVAZGEÇ");
    const long s = b.kayitli_surum;
    b.kopya_yaz((k / "kopya.dxf").string());
    EXPECT_EQ(b.kayitli_surum, s);
    EXPECT_TRUE(b.degisti());
    EXPECT_EQ(b.yol, std::optional<std::string>((k / "asil.dxf").string()));
    EXPECT_EQ(b.doc->dosya_adi(), k / "asil.dxf");
    EXPECT_EQ(Belge::ac((k / "kopya.dxf").string())->msp().varliklar().size(), 1u);
    b.blok_oturumu = nullptr;
    b.kaydet();
    EXPECT_EQ(Belge::ac((k / "asil.dxf").string())->msp().varliklar().size(), 1u);
}

TEST(Kaydetme, YazilamayanHedefEskiDosyayiKorur) {
    const auto k = yeni_klasor("kaydet_hedef");
    Belge b;
    b.cizgi({0, 0}, {1, 0});
    // The target is a folder with content: the rename cannot replace it.
    fs::create_directories(k / "hedef.dxf");
    dosya_yaz(k / "hedef.dxf" / "icerik.txt", "eski");
    EXPECT_ANY_THROW(b.kaydet((k / "hedef.dxf").string()));
    EXPECT_EQ(dosya_oku(k / "hedef.dxf" / "icerik.txt"), "eski");
    EXPECT_FALSE(kayit_dosyasi_var(k));
    EXPECT_FALSE(b.yol.has_value());
    EXPECT_TRUE(b.degisti());

    // A folder that has vanished: nothing is written anywhere.
    const auto yok = k / "silinen";
    fs::create_directories(yok);
    b.kaydet((yok / "a.dxf").string());
    const std::string ilk = dosya_oku(yok / "a.dxf");
    fs::remove_all(yok);
    b.cember({0, 0}, 1);
    EXPECT_ANY_THROW(b.kaydet());
    EXPECT_FALSE(fs::exists(yok));
    EXPECT_FALSE(kayit_dosyasi_var(k));
    EXPECT_EQ(b.yol, std::optional<std::string>((yok / "a.dxf").string()));
    EXPECT_TRUE(b.degisti());

    // An existing file is replaced whole and kept byte for byte when the save fails.
    const auto dosya = k / "var.dxf";
    b.kaydet(dosya.string());
    const std::string onceki = dosya_oku(dosya);
    b.cizgi({5, 5}, {6, 6});
    b.doc->tablo("LAYER");  // no change of the drawing's state
    fs::permissions(k, fs::perms::owner_read | fs::perms::owner_exec);
    const bool yazilamaz = [&] {
        std::ofstream f(k / "deneme");
        return !f;
    }();
    if (yazilamaz) {  // not as root: the folder refuses the temporary file
        EXPECT_ANY_THROW(b.kaydet());
        EXPECT_EQ(dosya_oku(dosya), onceki);
    }
    fs::permissions(k, fs::perms::owner_all);
    fs::remove(k / "deneme");
    EXPECT_FALSE(kayit_dosyasi_var(k));
}

TEST(Kaydetme, KodSayfasiSecimi) {
    const auto k = yeni_klasor("kaydet_kod");
    struct Durum {
        const char* ad;
        std::function<void(dxf::Belge&)> hazirla;
        std::string beklenen;
    };
    const std::vector<Durum> durumlar{
        {"katman", [](dxf::Belge& d) { d.katmanlar().ekle("Çatı"); }, "ANSI_1254"},
        {"blok içi yazı",
         [](dxf::Belge& d) { d.blok_olustur("B").yazi_ekle("Kapı"); }, "ANSI_1254"},
        {"blok adı", [](dxf::Belge& d) { d.blok_olustur("Göz"); }, "ANSI_1254"},
        {"öznitelik değeri",
         [](dxf::Belge& d) {
             auto& b = d.blok_olustur("A");
             b.attdef_ekle("ETIKET", {0, 0}, "x");
             auto& e = d.model().blok_ref_ekle("A", {0, 0});
             dxf::otomatik_oznitelikler(e, {{"ETIKET", "Işık"}});
         },
         "ANSI_1254"},
        {"yalnız ölçü stili", [](dxf::Belge& d) { d.olcu_stilleri().ekle("Ölçüş"); }, "ANSI_1252"},
    };
    for (const auto& d : durumlar) {
        auto doc = dxf::Belge::yeni(dxf::R2000);
        doc->kodlama_ata("cp1252");
        d.hazirla(*doc);
        Belge b(std::move(doc));
        const auto yol = k / (std::string(d.ad) + ".dxf");
        b.kaydet(yol.string());
        const std::string v = dosya_oku(yol);
        EXPECT_NE(v.find(d.beklenen), std::string::npos) << d.ad;
        if (d.beklenen == "ANSI_1252") {
            EXPECT_EQ(b.doc->kodlama(), "cp1252");
            EXPECT_NE(v.find("\\U+015F"), std::string::npos) << d.ad;  // ş is not in cp1252
        }
    }
    Belge yeni;
    yeni.katman_ekle("Çatı");
    yeni.kaydet((k / "r2018.dxf").string());
    EXPECT_EQ(yeni.doc->kodlama(), "utf8");
}

TEST(Kaydetme, BaslikDegiskenleriVeKisitKaydi) {
    const auto k = yeni_klasor("kaydet_baslik");
    Belge b;
    b.katman_ekle("Kesit");
    b.katman_sec("Kesit");
    b.kalinlik = 35;
    b.yazi_stili();
    b.etkin_yazi = "YokStil";
    const std::string h = b.cizgi({0, 0}, {1, 0});
    b.kisitlar = nlohmann::ordered_json::array({{{"tur", "yatay"}, {"ogeler", nlohmann::ordered_json::array({nlohmann::ordered_json::array({h, ""})})}}});
    b.kaydet((k / "a.dxf").string());
    auto c = Belge::ac((k / "a.dxf").string());
    EXPECT_EQ(c->katman, "Kesit");
    EXPECT_EQ(c->kalinlik, 35);
    EXPECT_EQ(dxf::deger_metin(*c->doc->baslik().al("$TEXTSTYLE")), "Standard");
    ASSERT_EQ(c->kisitlar.size(), 1u);
    EXPECT_EQ(c->kisitlar[0]["tur"], "yatay");
    // An empty list removes the record.
    c->kisitlar = nlohmann::ordered_json::array();
    c->kaydet();
    EXPECT_TRUE(Belge::ac((k / "a.dxf").string())->kisitlar.empty());
    EXPECT_TRUE(sl::iki_boyut::kisit::oku(*c->doc).first.empty());
}
