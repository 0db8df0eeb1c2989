#include "tesmar_ortak/dosya.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <grp.h>
#include <optional>
#include <sstream>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using tesmar_ortak::dosya::GeciciAd;
using tesmar_ortak::dosya::atomik_yaz;
using tesmar_ortak::dosya::YazmaHatasi;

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

// Runs `f` in a child process after `hazirla` (there too) and returns what `f`
// returned; none when `hazirla` fails.
std::optional<std::string> cocukta(const std::function<bool()>& hazirla, const std::function<std::string()>& f) {
    int boru[2];
    if (::pipe(boru) != 0) return std::nullopt;
    const pid_t cocuk = ::fork();
    if (cocuk == 0) {
        ::close(boru[0]);
        std::string sonuc = "\x01";
        if (hazirla()) {
            try {
                sonuc = f();
            } catch (const std::exception& e) {
                sonuc = std::string("istisna: ") + e.what();
            }
        }
        if (::write(boru[1], sonuc.data(), sonuc.size()) < 0) ::_exit(1);
        ::_exit(0);
    }
    ::close(boru[1]);
    std::string sonuc;
    char tampon[512];
    for (ssize_t n; (n = ::read(boru[0], tampon, sizeof tampon)) > 0;) sonuc.append(tampon, std::size_t(n));
    ::close(boru[0]);
    ::waitpid(cocuk, nullptr, 0);
    if (sonuc == "\x01") return std::nullopt;
    return sonuc;
}

// Root ignores file modes: checks that rest on them run as the user nobody in
// a child process. Returns what `f` returned, or none when no such user can be
// taken on (the caller skips).
constexpr uid_t KIMSE = 65534;
std::optional<std::string> kisitli(const fs::path& klasor, const std::function<std::string()>& f) {
    if (::geteuid() != 0) return f();
    if (::chown(klasor.c_str(), KIMSE, KIMSE) != 0) return std::nullopt;
    return cocukta([] { return ::setgroups(0, nullptr) == 0 && ::setgid(KIMSE) == 0 && ::setuid(KIMSE) == 0; }, f);
}

mode_t kip(const fs::path& p) {
    struct stat st {};
    ::stat(p.c_str(), &st);
    return st.st_mode & 07777;
}

// Message of the YazmaHatasi that writing `veri` to `hedef` raises.
std::string yazma_hatasi(const fs::path& hedef, const std::string& veri = "yeni") {
    try {
        atomik_yaz(hedef, veri);
    } catch (const YazmaHatasi& e) {
        return e.what();
    }
    return "(hata yok)";
}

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

TEST(AtomikYaz, IzinBitleriKorunur) {
    GeciciKlasor k;
    const fs::path hedef = k.yol / "gizli.tdpr";
    for (mode_t m : {mode_t(0600), mode_t(0640), mode_t(0755)}) {
        atomik_yaz(hedef, "eski");
        ASSERT_EQ(::chmod(hedef.c_str(), m), 0);
        atomik_yaz(hedef, "yeni");
        EXPECT_EQ(kip(hedef), m) << std::oct << m;
        EXPECT_EQ(oku(hedef), "yeni");
    }
    // A new file gets the usual mode of new files.
    const mode_t maske = ::umask(022);
    atomik_yaz(k.yol / "yeni.tdpr", "x");
    ::umask(maske);
    EXPECT_EQ(kip(k.yol / "yeni.tdpr"), mode_t(0644));
}

TEST(AtomikYaz, SaltOkunurDosyaYerineYazilmaz) {
    GeciciKlasor k;
    const fs::path hedef = k.yol / "kilitli.tdpr";
    const auto sonuc = kisitli(k.yol, [&] {
        atomik_yaz(hedef, "eski");
        fs::permissions(hedef, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
        return yazma_hatasi(hedef) + "|" + oku(hedef) + "|" + std::to_string(k.dosya_sayisi());
    });
    if (!sonuc) GTEST_SKIP() << "kısıtlı kullanıcıya geçilemedi";
    EXPECT_EQ(*sonuc, hedef.string() + " yazılamadı (dosya salt okunur)|eski|1");
}

TEST(AtomikYaz, YazilamayanKlasorKullanicininDosyasiniAdlandirir) {
    GeciciKlasor k;
    const fs::path alt = k.yol / "alt";
    const fs::path hedef = alt / "proje.tdpr";
    const auto sonuc = kisitli(k.yol, [&] {
        fs::create_directory(alt);
        atomik_yaz(hedef, "eski");
        fs::permissions(alt, fs::perms::owner_read | fs::perms::owner_exec);
        const std::string m = yazma_hatasi(hedef);
        fs::permissions(alt, fs::perms::owner_all);
        return m + "|" + oku(hedef);
    });
    if (!sonuc) GTEST_SKIP() << "kısıtlı kullanıcıya geçilemedi";
    EXPECT_EQ(*sonuc, hedef.string() + " yazılamadı (izin yok)|eski");
    EXPECT_EQ(yazma_hatasi(k.yol / "yok" / "a.tdpr"), (k.yol / "yok" / "a.tdpr").string() + " yazılamadı (klasör yok)");
}

TEST(AtomikYaz, SembolikBagKorunurGosterdigiDosyaYazilir) {
    GeciciKlasor k;
    fs::create_directory(k.yol / "asil");
    const fs::path asil = k.yol / "asil" / "proje.tdpr";
    atomik_yaz(asil, "eski");
    ASSERT_EQ(::chmod(asil.c_str(), 0600), 0);
    for (const fs::path& bag_hedefi : {asil, fs::path("asil") / "proje.tdpr"}) {
        const fs::path bag = k.yol / "bag.tdpr";
        fs::remove(bag);
        fs::create_symlink(bag_hedefi, bag);
        atomik_yaz(bag, "yeni " + bag_hedefi.string());
        EXPECT_TRUE(fs::is_symlink(bag));
        EXPECT_EQ(fs::read_symlink(bag), bag_hedefi);
        EXPECT_EQ(oku(asil), "yeni " + bag_hedefi.string());
        EXPECT_EQ(kip(asil), mode_t(0600));
    }
    // Nothing left beside the link and the folder.
    EXPECT_EQ(k.dosya_sayisi(), 2u);
}

TEST(AtomikYaz, EskiGeciciDosyalarSilinirYenileriKalir) {
    GeciciKlasor k;
    const fs::path eski = k.yol / ".kayit_olmus01.tdpr", yeni = k.yol / ".kayit_suruyor.tdpr";
    const fs::path baska = k.yol / "kayit_degil.tdpr";
    for (const fs::path& p : {eski, yeni, baska}) atomik_yaz(p, "x", GeciciAd::Yaziliyor);
    const auto once = fs::file_time_type::clock::now() - tesmar_ortak::dosya::ARTIK_YASI - std::chrono::minutes(1);
    fs::last_write_time(eski, once);
    fs::last_write_time(baska, once);
    atomik_yaz(k.yol / "proje.tdpr", "p");
    EXPECT_FALSE(fs::exists(eski));
    EXPECT_TRUE(fs::exists(yeni));
    EXPECT_TRUE(fs::exists(baska));
}

TEST(AtomikYaz, NedenlerTurkce) {
    EXPECT_EQ(tesmar_ortak::dosya::neden(ENOSPC), "diskte yer kalmadı");
    EXPECT_EQ(tesmar_ortak::dosya::neden(EROFS), "disk salt okunur");
    EXPECT_EQ(tesmar_ortak::dosya::neden(EACCES), "izin yok");
    EXPECT_EQ(tesmar_ortak::dosya::neden(ENOENT), "klasör yok");
}

// A write that fails half-way (here the file-size limit, as a full disk would):
// the old file stays, no temporary file is left, the message names the target.
TEST(AtomikYaz, YarimKalanYazmaEskiyiKorur) {
    GeciciKlasor k;
    const fs::path hedef = k.yol / "proje.tdpr";
    atomik_yaz(hedef, "eski");
    const auto m = cocukta(
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit sinir{1024, 1024};
            return ::setrlimit(RLIMIT_FSIZE, &sinir) == 0;
        },
        [&] { return yazma_hatasi(hedef, std::string(100000, 'x')); });
    ASSERT_TRUE(m);
    EXPECT_EQ(*m, hedef.string() + " yazılamadı (dosya çok büyük)");
    EXPECT_EQ(oku(hedef), "eski");
    EXPECT_EQ(k.dosya_sayisi(), 1u);
}
