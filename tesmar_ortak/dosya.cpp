#include "tesmar_ortak/dosya.h"

#include <cerrno>
#include <fcntl.h>
#include <random>
#include <system_error>
#include <unistd.h>

namespace tesmar_ortak::dosya {
namespace fs = std::filesystem;

namespace {

[[noreturn]] void hata_at(const char* ne, const fs::path& yol, int kod) {
    throw fs::filesystem_error(ne, yol, std::error_code(kod, std::generic_category()));
}

std::string rastgele_ek() {
    static thread_local std::mt19937_64 uretec{std::random_device{}()};
    static constexpr char harf[] = "abcdefghijklmnopqrstuvwxyz0123456789_";
    std::string s;
    for (int i = 0; i < 8; ++i) s += harf[uretec() % (sizeof(harf) - 1)];
    return s;
}

// Creates the temporary file exclusively; returns its descriptor.
int gecici_ac(const fs::path& hedef, GeciciAd ad, fs::path& gecici) {
    const fs::path klasor = hedef.has_parent_path() ? hedef.parent_path() : fs::path(".");
    for (int deneme = 0; deneme < 100; ++deneme) {
        if (ad == GeciciAd::KayitOnEki) {
            gecici = klasor / (".kayit_" + rastgele_ek() + hedef.extension().string());
        } else {
            gecici = hedef;
            gecici += ".yaziliyor";
            if (deneme == 0) ::unlink(gecici.c_str());  // left over by an earlier crash
        }
        int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) hata_at("geçici dosya açılamadı", gecici, errno);
    }
    hata_at("geçici dosya açılamadı", gecici, EEXIST);
}

}  // namespace

void atomik_yaz(const fs::path& hedef, std::string_view veri, GeciciAd ad) {
    fs::path gecici;
    int fd = gecici_ac(hedef, ad, gecici);
    int kod = 0;
    const char* ne = nullptr;
    for (size_t yazilan = 0; yazilan < veri.size();) {
        ssize_t n = ::write(fd, veri.data() + yazilan, veri.size() - yazilan);
        if (n < 0) {
            if (errno == EINTR) continue;
            kod = errno;
            ne = "dosya yazılamadı";
            break;
        }
        yazilan += static_cast<size_t>(n);
    }
    if (!kod && ::fsync(fd) != 0) kod = errno, ne = "dosya diske yazılamadı";
    if (::close(fd) != 0 && !kod) kod = errno, ne = "dosya kapatılamadı";
    if (!kod && ::rename(gecici.c_str(), hedef.c_str()) != 0) kod = errno, ne = "dosya yerine konamadı";
    if (kod) {
        ::unlink(gecici.c_str());
        hata_at(ne, hedef, kod);
    }
    // The rename itself must survive a power cut too.
    const fs::path klasor = hedef.has_parent_path() ? hedef.parent_path() : fs::path(".");
    int kfd = ::open(klasor.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kfd >= 0) {
        ::fsync(kfd);
        ::close(kfd);
    }
}

}  // namespace tesmar_ortak::dosya
