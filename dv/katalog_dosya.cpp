// Catalogue location and settings, the file format, maker catalogues and the
// catalogue file with merge on save.
#include "dv/katalog.h"

#include "dv/urun.h"

#include "tesmar_ortak/dosya.h"
#include "tesmar_ortak/qt/metin.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <thread>

namespace dv::katalog {

namespace metin = tesmar_ortak::qt::metin;

namespace {

std::string s8(const QString& s) { return s.toStdString(); }

std::filesystem::path yol_nesnesi(const QString& yol) { return std::filesystem::path(yol.toStdString()); }

// Python truthiness of a stored value.
bool dolu(const Deger& d) {
    if (d.is_null()) return false;
    if (d.is_boolean()) return d.get<bool>();
    if (d.is_number()) return d.get<double>() != 0;
    if (d.is_string()) return !d.get_ref<const std::string&>().empty();
    if (d.is_array() || d.is_object()) return !d.empty();
    return true;
}

QString tur_sozcugu(const Deger& d) {
    if (d.is_array()) return QStringLiteral("liste");
    if (d.is_string()) return QStringLiteral("metin");
    if (d.is_boolean()) return QStringLiteral("mantıksal değer");
    if (d.is_number()) return QStringLiteral("sayı");
    return QStringLiteral("null");
}

// Time, size and file number of the file at `yol`, or none when nothing is there.
std::optional<DiskDurumu> disk_durumu(const QString& yol) {
    struct stat st {};
    if (::stat(QFile::encodeName(yol).constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        throw hata(QStringLiteral("Katalog okunamadı: ") + yol + QStringLiteral(" (") +
                            QString::fromStdString(tesmar_ortak::dosya::neden(errno)) + u')');
    }
    return DiskDurumu{std::int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec, std::int64_t(st.st_size),
                      std::int64_t(st.st_ino)};
}

// Program folder, fixed for the run.
QString program_klasoru() {
    static const QString klasor = [] {
        if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
        std::error_code h;
        const auto exe = std::filesystem::read_symlink("/proc/self/exe", h);
        return h ? QDir::currentPath() : QString::fromStdString(exe.parent_path().string());
    }();
    return klasor;
}

}  // namespace

// ---- Location and settings -----------------------------------------------------------------

QString _yer() {
    QString kok = qEnvironmentVariable("LOCALAPPDATA");
    if (kok.isEmpty()) kok = QDir::homePath();
    return QDir(kok).filePath(QString::fromUtf8(TEKNIK_AD));
}

Deger _ayarlar() {
    QFile f(QDir(_yer()).filePath(QStringLiteral("ayarlar.json")));
    if (!f.open(QIODevice::ReadOnly)) return Deger::object();
    try {
        Deger d = tesmar_ortak::json::oku(f.readAll().toStdString());
        // Anything but an object is treated like an unreadable file.
        return d.is_object() ? d : Deger::object();
    } catch (const std::exception&) {
        return Deger::object();
    }
}

QString varsayilan_yol() {
    const QString ortam = qEnvironmentVariable("ZQ_DV_KATALOG");
    if (!ortam.isEmpty()) return ortam;
    const Deger ay = _ayarlar();
    if (auto i = ay.find("katalog"); i != ay.end() && i->is_string() && !i->get_ref<const std::string&>().empty())
        return QString::fromStdString(i->get<std::string>());
    return QDir(_yer()).filePath(QStringLiteral("firma_katalogu.json"));
}

void ayar_yaz(const QString& katalog_yolu) {
    Deger ay = _ayarlar();
    ay["katalog"] = s8(katalog_yolu);
    std::filesystem::create_directories(yol_nesnesi(_yer()));
    _yaz_atomik(QDir(_yer()).filePath(QStringLiteral("ayarlar.json")), ay);
}

// ---- File format ---------------------------------------------------------------------------

Deger _dosya(const QString& yol) {
    QFile f(yol);
    auto okunamadi = [&](const QString& neden) {
        return hata(QStringLiteral("Katalog okunamadı: ") + yol + QStringLiteral(" (") + neden + u')');
    };
    if (QFileInfo(yol).isDir()) throw okunamadi(QStringLiteral("bir klasör"));
    if (!f.open(QIODevice::ReadOnly)) throw okunamadi(f.errorString());
    const QByteArray bayt = f.readAll();
    if (f.error() != QFileDevice::NoError) throw okunamadi(f.errorString());
    Deger d;
    try {
        d = tesmar_ortak::json::oku(bayt.toStdString());
    } catch (const std::exception& e) {
        throw okunamadi(QString::fromUtf8(e.what()));
    }
    if (!d.is_object())
        throw hata(QStringLiteral("Bu dosya TESMAR DRAVON firma kataloğu değil (") + tur_sozcugu(d) + u')');
    const auto b = d.find("bicim");
    if (b == d.end() || !b->is_string() || b->get_ref<const std::string&>() != BICIM)
        throw hata(QStringLiteral("Bu dosya TESMAR DRAVON firma kataloğu değil (") +
                            (b == d.end() ? QStringLiteral("None") : duz_metin(*b)) + u')');
    const auto k = d.find("kayitlar");
    if (k == d.end()) d["kayitlar"] = Deger::array();
    else if (!k->is_array())
        throw hata(QStringLiteral("Katalog dosyası bozuk (kayıtlar liste değil): ") + yol);
    return d;
}

DosyaIcerigi dosya_oku(const QString& yol) {
    if (!QFileInfo(yol).isFile()) throw hata(QStringLiteral("Dosya bulunamadı: ") + yol);
    Deger d = _dosya(yol);
    Deger ust = Deger::object();
    for (const char* a : {"urun", "surum", "aciklama"}) {
        const auto i = d.find(a);
        ust[a] = i != d.end() && dolu(*i) ? s8(duz_metin(*i)) : std::string();
    }
    return {std::move(d["kayitlar"]), std::move(ust)};
}

void _yaz_atomik(const QString& yol, const Deger& veri) {
    const std::filesystem::path hedef = std::filesystem::absolute(yol_nesnesi(yol));
    std::filesystem::create_directories(hedef.parent_path());
    tesmar_ortak::dosya::atomik_yaz(hedef, tesmar_ortak::json::yaz_girintili(veri, 1));
}

// ---- Record maps -----------------------------------------------------------------------------

const KayitPtr* Kayitlar::bul(const Anahtar& a) const {
    const auto i = dizin_.constFind(a);
    return i == dizin_.cend() ? nullptr : &ogeler_[std::size_t(*i)].kayit;
}

void Kayitlar::koy(const Anahtar& a, KayitPtr k) {
    const auto i = dizin_.constFind(a);
    if (i != dizin_.cend()) {
        ogeler_[std::size_t(*i)].kayit = std::move(k);
        return;
    }
    dizin_.insert(a, qsizetype(ogeler_.size()));
    ogeler_.push_back({a, std::move(k)});
}

bool Kayitlar::sil(const Anahtar& a) {
    const auto i = dizin_.constFind(a);
    if (i == dizin_.cend()) return false;
    const std::size_t yer = std::size_t(*i);
    dizin_.erase(i);
    ogeler_.erase(ogeler_.begin() + std::ptrdiff_t(yer));
    for (std::size_t j = yer; j < ogeler_.size(); ++j) dizin_[ogeler_[j].anahtar] = qsizetype(j);
    return true;
}

// ---- Maker catalogues ------------------------------------------------------------------------

QString uretici_yeri() {
    if (qEnvironmentVariableIsSet("ZQ_DV_URETICI")) return qEnvironmentVariable("ZQ_DV_URETICI");
    static const QString URETICI_YERI = QDir(program_klasoru()).absoluteFilePath(QStringLiteral("dv/veri/uretici"));
    return URETICI_YERI;
}

QString uretici_etiketi(const Deger& ust) {
    auto uye = [&](const char* a) {
        const auto i = ust.is_object() ? ust.find(a) : ust.end();
        return !ust.is_object() || i == ust.end() || i->is_null() ? QString() : duz_metin(*i);
    };
    QStringList parca{QStringLiteral("Üretici verisi")};
    if (const QString ad = uye("ad"); !ad.isEmpty()) parca << ad;
    if (const QString t = tarih_metni(uye("alindi")); !t.isEmpty()) parca << t;
    return parca.join(QStringLiteral(" · "));
}

UreticiKatmani uretici_kataloglari(const std::optional<QString>& yer_) {
    UreticiKatmani k;
    const QString yer = yer_ ? *yer_ : uretici_yeri();
    if (yer.isEmpty() || !QFileInfo(yer).isDir()) return k;
    QStringList adlar = QDir(yer).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::NoSort);
    std::sort(adlar.begin(), adlar.end(), kod_kucuk);
    const Deger bos = bos_kayit();
    for (const QString& ad : adlar) {
        if (!ad.toLower().endsWith(QStringLiteral(".json"))) continue;
        Deger d;
        try {
            d = _dosya(QDir(yer).filePath(ad));
        } catch (const KatalogHatasi& h) {
            k.uyarilar << ad + QStringLiteral(": ") + QString::fromStdString(h.mesaj());
            continue;
        }
        const auto u = d.find("uretici_verisi");
        const QString etiket = uretici_etiketi(u != d.end() && u->is_object() ? *u : Deger::object());
        auto atla = [&](const char* neden) {
            k.uyarilar << ad + QStringLiteral(": kayıt atlandı (") + QString::fromUtf8(neden) + u')';
        };
        for (const Deger& e : d["kayitlar"]) {
            if (!e.is_object()) {
                atla("kayıt bir nesne değil");
                continue;
            }
            Deger r = bos;
            for (auto it = e.begin(); it != e.end(); ++it) r[it.key()] = it.value();
            const Deger& tur = r["tur"];
            const Deger& no = r["siparis_no"];
            const bool no_var = (no.is_string() || (no.is_number() && !no.is_boolean())) &&
                                !metin::kirp(duz_metin(no)).isEmpty();
            if (!tur.is_string() || !tur_bul(tur.get_ref<const std::string&>()) || !no_var) {
                atla("tür ya da sipariş no geçersiz");
                continue;
            }
            if (!r["degerler"].is_object() || !r["kaynak"].is_object()) {
                atla("değerler / kaynak bozuk");
                continue;
            }
            r["fiyat"] = nullptr;
            r["para"] = "";
            const Anahtar a = anahtar(r["uretici"], r["siparis_no"]);
            k.kayitlar.koy(a, std::make_shared<const Deger>(std::move(r)));
            k.etiketler.insert(a, etiket);
        }
    }
    return k;
}

// ---- The catalogue file ----------------------------------------------------------------------

Katalog Katalog::ac(const std::optional<QString>& yol_) {
    Katalog k(yol_ && !yol_->isEmpty() ? *yol_ : varsayilan_yol());
    Okunan o = k._oku();
    k.kayitlar = std::move(o.kayitlar);
    k.tel_eslemesi = std::move(o.tel_eslemesi);
    k._disk_zamani = o.zaman;
    k.okuma_uyarilari = std::move(o.uyarilar);
    UreticiKatmani u = uretici_kataloglari();
    k.uretici = std::move(u.kayitlar);
    k.uretici_etiketleri = std::move(u.etiketler);
    k.uretici_uyarilari = std::move(u.uyarilar);
    return k;
}

Katalog::Okunan Katalog::_oku() const {
    Okunan o;
    if (!yol) return o;
    o.zaman = disk_durumu(*yol);
    if (!o.zaman) return o;
    Deger d = _dosya(*yol);
    const Deger bos = bos_kayit();
    const Deger& liste = d["kayitlar"];
    o.kayitlar.reserve(liste.size());
    std::size_t sira = 0;
    for (const Deger& e : liste) {
        ++sira;
        if (!e.is_object()) {
            // A row another program broke costs that row, never the catalogue.
            o.uyarilar << QStringLiteral("Katalog kaydı atlandı (") + QString::number(sira) +
                              QStringLiteral(". kayıt bir nesne değil): ") + *yol;
            continue;
        }
        Deger r = bos;
        for (auto it = e.begin(); it != e.end(); ++it) r[it.key()] = it.value();
        const Anahtar a = anahtar(r["uretici"], r["siparis_no"]);
        o.kayitlar.koy(a, std::make_shared<const Deger>(std::move(r)));
    }
    if (const auto t = d.find("tel_eslemesi"); t != d.end() && t->is_object())
        for (auto it = t->begin(); it != t->end(); ++it) {
            const Deger& v = it.value();
            if (!v.is_object()) continue;
            const auto no = v.find("siparis_no");
            if (no == v.end() || !dolu(*no)) continue;
            const auto ur = v.find("uretici");
            o.tel_eslemesi[it.key()] =
                Deger{{"uretici", ur == v.end() || ur->is_null() ? std::string() : s8(duz_metin(*ur))},
                      {"siparis_no", s8(duz_metin(*no))}};
        }
    return o;
}

namespace {

// The document as written: records by match key, the mapping by key.
std::string belge(const Kayitlar& kayitlar, const Deger& tel_eslemesi) {
    std::vector<const Kayitlar::Oge*> sira;
    sira.reserve(kayitlar.size());
    for (const auto& o : kayitlar) sira.push_back(&o);
    std::sort(sira.begin(), sira.end(),
              [](const Kayitlar::Oge* a, const Kayitlar::Oge* b) { return anahtar_kucuk(a->anahtar, b->anahtar); });
    Deger d = Deger::object();
    d["bicim"] = BICIM;
    d["urun"] = URUN;
    d["surum"] = SURUM;
    Deger liste = Deger::array();
    for (const Kayitlar::Oge* o : sira) liste.push_back(*o->kayit);
    d["kayitlar"] = std::move(liste);
    if (tel_eslemesi.is_object() && !tel_eslemesi.empty()) {
        std::vector<std::string> anahtarlar;
        for (auto it = tel_eslemesi.begin(); it != tel_eslemesi.end(); ++it) anahtarlar.push_back(it.key());
        std::sort(anahtarlar.begin(), anahtarlar.end(), [](const std::string& a, const std::string& b) {
            return metin::karsilastir(QString::fromStdString(a), QString::fromStdString(b)) < 0;
        });
        Deger t = Deger::object();
        for (const std::string& a : anahtarlar) t[a] = tel_eslemesi[a];
        d["tel_eslemesi"] = std::move(t);
    }
    return tesmar_ortak::json::yaz_girintili(d, 1);
}

}  // namespace

int Katalog::kaydet(const std::optional<QString>& yol_) {
    if (yol_ && !yol_->isEmpty() && (!yol || *yol_ != *yol)) {
        yol = *yol_;
        _disk_zamani.reset();
        _degisen.clear();
        for (const auto& o : kayitlar) _degisen.insert(o.anahtar);
    }
    if (!yol || yol->isEmpty()) throw hata(QStringLiteral("Kataloğun kaydedileceği dosya belli değil"));
    const std::filesystem::path hedef = std::filesystem::absolute(yol_nesnesi(*yol));
    std::filesystem::create_directories(hedef.parent_path());

    // Programs of ours saving one file take turns; the re-check before the
    // replace below also covers writers that know nothing of the lock.
    QLockFile kilit(*yol + QStringLiteral(".kilit"));
    kilit.setStaleLockTime(30000);
    if (!kilit.tryLock(20000) && kilit.error() == QLockFile::LockFailedError)
        throw hata(QStringLiteral("Katalog şu an başka bir programca kaydediliyor: ") + *yol +
                            QStringLiteral(" — biraz sonra yeniden deneyin"));

    int katilan = 0;
    std::optional<DiskDurumu> temel = _disk_zamani;
    for (int deneme = 0;; ++deneme) {
        const std::optional<DiskDurumu> simdi = disk_durumu(*yol);
        if (simdi && simdi != temel) {
            Okunan o = _oku();
            for (const Anahtar& a : std::as_const(_degisen))
                if (const KayitPtr* k = kayitlar.bul(a)) o.kayitlar.koy(a, *k);
            for (const Anahtar& a : std::as_const(_silinen)) o.kayitlar.sil(a);
            for (const QString& a : std::as_const(_tel_degisen)) {
                const std::string a8 = s8(a);
                if (auto i = tel_eslemesi.find(a8); i != tel_eslemesi.end()) o.tel_eslemesi[a8] = *i;
                else o.tel_eslemesi.erase(a8);
            }
            for (const auto& e : o.kayitlar)
                if (!kayitlar.icerir(e.anahtar)) ++katilan;
            kayitlar = std::move(o.kayitlar);
            tel_eslemesi = std::move(o.tel_eslemesi);
            temel = o.zaman;
        } else {
            temel = simdi;
        }
        const std::string metin_ = belge(kayitlar, tel_eslemesi);
        // The file changed while we merged: merge once more rather than
        // overwrite what the other program just saved.
        if (disk_durumu(*yol) != temel && deneme < 50) continue;
        tesmar_ortak::dosya::atomik_yaz(hedef, metin_);
        break;
    }
    _disk_zamani = disk_durumu(*yol);
    _degisen.clear();
    _silinen.clear();
    _tel_degisen.clear();
    return katilan;
}

}  // namespace dv::katalog
