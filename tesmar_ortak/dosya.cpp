#include "tesmar_ortak/dosya.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace tesmar_ortak::dosya {
namespace fs = std::filesystem;

YazmaHatasi::YazmaHatasi(const fs::path& hedef, int kod, std::string neden_)
    : fs::filesystem_error(neden_, hedef, std::error_code(kod, std::generic_category())),
      neden_(std::move(neden_)),
      metin_(hedef.string() + " yazılamadı (" + this->neden_ + ")") {}

std::string neden(int kod) {
    switch (kod) {
    case EROFS: return "disk salt okunur";
    case ENOSPC: return "diskte yer kalmadı";
#ifdef EDQUOT
    case EDQUOT: return "disk kotası doldu";
#endif
    case EACCES:
    case EPERM: return "izin yok";
    case ENOENT: return "klasör yok";
    case ENOTDIR: return "yoldaki bir ad klasör değil";
    case EISDIR: return "hedef bir klasör";
    case ENAMETOOLONG: return "dosya adı çok uzun";
    case ELOOP: return "çok fazla sembolik bağ";
    case EIO: return "disk okuma/yazma hatası";
    case EEXIST: return "geçici dosya adı bulunamadı";
    case EFBIG: return "dosya çok büyük";
    default: return std::strerror(kod);
    }
}

namespace {

[[noreturn]] void hata_at(const fs::path& hedef, int kod, std::string neden_ = {}) {
    throw YazmaHatasi(hedef, kod, neden_.empty() ? neden(kod) : std::move(neden_));
}

std::string rastgele_ek() {
    static thread_local std::mt19937_64 uretec{std::random_device{}()};
    static constexpr char harf[] = "abcdefghijklmnopqrstuvwxyz0123456789_";
    std::string s;
    for (int i = 0; i < 8; ++i) s += harf[uretec() % (sizeof(harf) - 1)];
    return s;
}

fs::path klasoru(const fs::path& p) { return p.has_parent_path() ? p.parent_path() : fs::path("."); }

// The file a chain of symbolic links ends at (the path itself when it is no
// link); a dangling link ends at the file it names.
fs::path gercek_yol(const fs::path& hedef) {
    fs::path p = hedef;
    for (int i = 0; i < 40; ++i) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code e;
        const fs::path bag = fs::read_symlink(p, e);
        if (e) return p;
        p = bag.is_absolute() ? bag : klasoru(p) / bag;
    }
    hata_at(hedef, ELOOP);
}

// Removes ".kayit_" files of saves killed before they finished. Only files old
// enough that no running save can own them; failures are ignored.
void artiklari_sil(const fs::path& klasor) {
    std::error_code e;
    const auto simdi = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(klasor, e), son; !e && it != son; it.increment(e)) {
        const std::string ad = it->path().filename().string();
        if (ad.rfind(".kayit_", 0) != 0) continue;
        std::error_code e2;
        if (!it->is_regular_file(e2) || it->is_symlink(e2)) continue;
        const auto zaman = fs::last_write_time(it->path(), e2);
        if (e2 || simdi - zaman < ARTIK_YASI) continue;
        fs::remove(it->path(), e2);
    }
}

// Creates the temporary file exclusively; returns its descriptor.
int gecici_ac(const fs::path& hedef, const fs::path& gercek, GeciciAd ad, mode_t kip, fs::path& gecici) {
    const fs::path klasor = klasoru(gercek);
    for (int deneme = 0; deneme < 100; ++deneme) {
        if (ad == GeciciAd::KayitOnEki) {
            gecici = klasor / (".kayit_" + rastgele_ek() + gercek.extension().string());
        } else {
            gecici = gercek;
            gecici += ".yaziliyor";
            if (deneme == 0) ::unlink(gecici.c_str());  // left over by an earlier crash
        }
        int fd = ::open(gecici.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, kip);
        if (fd >= 0) return fd;
        if (errno != EEXIST) hata_at(hedef, errno);
    }
    hata_at(hedef, EEXIST);
}

}  // namespace

void atomik_yaz(const fs::path& hedef, std::string_view veri, GeciciAd ad) {
    const fs::path gercek = gercek_yol(hedef);
    struct stat eski {};
    const bool var = ::stat(gercek.c_str(), &eski) == 0;
    if (var && S_ISDIR(eski.st_mode)) hata_at(hedef, EISDIR);
    // A file the user may not write is not replaced behind his back.
    if (var && ::access(gercek.c_str(), W_OK) != 0) {
        if (errno == EROFS) hata_at(hedef, EROFS);
        if (errno == EACCES || errno == EPERM) hata_at(hedef, errno, "dosya salt okunur");
    }
    if (ad == GeciciAd::KayitOnEki) artiklari_sil(klasoru(gercek));

    fs::path gecici;
    // A new file gets the usual mode (umask applied); a replacing one stays
    // private until it has the old file's mode.
    int fd = gecici_ac(hedef, gercek, ad, var ? 0600 : 0666, gecici);
    int kod = 0;
    for (size_t yazilan = 0; yazilan < veri.size();) {
        ssize_t n = ::write(fd, veri.data() + yazilan, veri.size() - yazilan);
        if (n < 0) {
            if (errno == EINTR) continue;
            kod = errno;
            break;
        }
        yazilan += static_cast<size_t>(n);
    }
    if (!kod && var) {
        // The new file keeps the old one's owner (where allowed) and mode.
        if (::fchown(fd, eski.st_uid, eski.st_gid) != 0) { /* not ours to give away */ }
        if (::fchmod(fd, eski.st_mode & 07777) != 0) kod = errno;
    }
    if (!kod && ::fsync(fd) != 0) kod = errno;
    if (::close(fd) != 0 && !kod) kod = errno;
    if (!kod && ::rename(gecici.c_str(), gercek.c_str()) != 0) kod = errno;
    if (kod) {
        ::unlink(gecici.c_str());
        hata_at(hedef, kod);
    }
    // The rename itself must survive a power cut too.
    int kfd = ::open(klasoru(gercek).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (kfd >= 0) {
        ::fsync(kfd);
        ::close(kfd);
    }
}

}  // namespace tesmar_ortak::dosya
