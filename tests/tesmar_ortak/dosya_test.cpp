#include "tesmar_ortak/dosya.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;
using tesmar_ortak::dosya::GeciciAd;
using tesmar_ortak::dosya::atomik_yaz;

namespace {
std::string oku(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}
struct GeciciKlasor {
    fs::path yol;
    GeciciKlasor() {
        char sablon[] = "/tmp/td_dosyaXXXXXX";
        yol = ::mkdtemp(sablon);
    }
    ~GeciciKlasor() {
        std::error_code e;
        fs::permissions(yol, fs::perms::owner_all, e);
        fs::remove_all(yol, e);
    }
    size_t dosya_sayisi() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(yol), fs::directory_iterator()));
    }
};
}  // namespace

TEST(AtomikYaz, EskiDosyaninYerineGecerVeGeciciBirakmaz) {
    for (GeciciAd ad : {GeciciAd::KayitOnEki, GeciciAd::Yaziliyor}) {
        GeciciKlasor k;
        const fs::path hedef = k.yol / "proje.tdpr";
        atomik_yaz(hedef, "eski", ad);
        atomik_yaz(hedef, "yeni içerik", ad);
        EXPECT_EQ(oku(hedef), "yeni içerik");
        EXPECT_EQ(k.dosya_sayisi(), 1u);
    }
}

TEST(AtomikYaz, YazilamayanKlasordeEskiDosyaKalir) {
    if (::geteuid() == 0) GTEST_SKIP() << "root her klasöre yazabilir";
    GeciciKlasor k;
    const fs::path hedef = k.yol / "proje.tdpr";
    atomik_yaz(hedef, "eski");
    fs::permissions(k.yol, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_THROW(atomik_yaz(hedef, "yeni"), fs::filesystem_error);
    fs::permissions(k.yol, fs::perms::owner_all);
    EXPECT_EQ(oku(hedef), "eski");
    EXPECT_EQ(k.dosya_sayisi(), 1u);
}

TEST(AtomikYaz, OlmayanKlasordeHataVerir) {
    GeciciKlasor k;
    EXPECT_THROW(atomik_yaz(k.yol / "yok" / "a.tdpr", "x"), fs::filesystem_error);
}

TEST(AtomikYaz, HedefKlasorseYerineKonamazVeGeciciSilinir) {
    GeciciKlasor k;
    fs::create_directory(k.yol / "hedef");
    fs::create_directory(k.yol / "hedef" / "dolu");
    EXPECT_THROW(atomik_yaz(k.yol / "hedef", "x"), fs::filesystem_error);
    EXPECT_EQ(k.dosya_sayisi(), 1u);
}
