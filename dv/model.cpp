#include "dv/model.h"

#include "tesmar_ortak/sayi.h"

#include <QUuid>

#include <atomic>
#include <cmath>
#include <stdexcept>

namespace dv::model {

namespace {

std::string s(std::string_view v) { return std::string(v); }

// Python compares booleans as 0/1 with numbers.
bool sayisal(const Deger& d) { return d.is_number() || d.is_boolean(); }

double sayi_degeri(const Deger& d) {
    if (d.is_boolean()) return d.get<bool>() ? 1.0 : 0.0;
    return d.get<double>();
}

}  // namespace

Deger cihaz_varsayilani() {
    Deger d = Deger::object();
    for (std::string_view k : CIHAZ_ALANLARI) d[s(k)] = "";
    d["degerler"] = Deger::object();
    d["tutamak"] = false;
    d["guvenlik"] = false;
    return d;
}

Deger kablo_malzemesi_varsayilani() {
    Deger d = Deger::object();
    for (std::string_view k : KABLO_MALZEMESI) d[s(k)] = "";
    d["degerler"] = nullptr;
    return d;
}

Deger metraj_varsayilani() {
    Deger d = Deger::object();
    for (const MetrajAyari& a : METRAJ_AYARLARI) d[s(a.anahtar)] = a.varsayilan;
    return d;
}

Deger besleme_varsayilani() {
    Deger d = Deger::object();
    for (const AnahtarEtiket& a : BESLEME_ALANLARI) d[s(a.anahtar)] = "";
    return d;
}

QString yeni_belge_kimligi() {
    // The 12 digits before the version digit: all 48 bits random.
    return QUuid::createUuid().toString(QUuid::Id128).left(12).toLower();
}

bool esit(const Deger& a, const Deger& b) {
    if (sayisal(a) && sayisal(b)) {
        if (a.is_number_integer() && b.is_number_integer()) {
            // Exact for ids and counters beyond 2^53.
            if (a.is_number_unsigned() || b.is_number_unsigned())
                return a.get<std::int64_t>() >= 0 && b.get<std::int64_t>() >= 0 &&
                       a.get<std::uint64_t>() == b.get<std::uint64_t>();
            return a.get<std::int64_t>() == b.get<std::int64_t>();
        }
        return sayi_degeri(a) == sayi_degeri(b);
    }
    if (a.type() != b.type()) return false;
    if (a.is_object()) {
        if (a.size() != b.size()) return false;
        for (auto it = a.begin(); it != a.end(); ++it) {
            auto o = b.find(it.key());
            if (o == b.end() || !esit(it.value(), *o)) return false;
        }
        return true;
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!esit(a[i], b[i])) return false;
        return true;
    }
    return a == b;
}

bool sonlu(const Deger& d) {
    if (d.is_number_float()) return std::isfinite(d.get<double>());
    if (d.is_structured()) {
        for (const Deger& alt : d)
            if (!sonlu(alt)) return false;
    }
    return true;
}

QString metin_bicimi(const Deger& d) {
    if (d.is_string()) return QString::fromStdString(d.get<std::string>());
    if (d.is_null()) return QStringLiteral("None");
    if (d.is_boolean()) return d.get<bool>() ? QStringLiteral("True") : QStringLiteral("False");
    if (d.is_number_unsigned()) return QString::number(d.get<std::uint64_t>());
    if (d.is_number_integer()) return QString::number(d.get<std::int64_t>());
    if (d.is_number_float()) return QString::fromStdString(tesmar_ortak::sayi::repr(d.get<double>()));
    if (const auto* rakamlar = tesmar_ortak::json::genis_tamsayi_mi(d))
        return QString::fromLatin1(reinterpret_cast<const char*>(rakamlar->data()), qsizetype(rakamlar->size()));
    // Lists and maps: their JSON text, enough to show what was given.
    return QString::fromStdString(d.dump(-1, ' ', false, Deger::error_handler_t::replace));
}

bool dogru_mu(const Deger& d) {
    if (d.is_null()) return false;
    if (d.is_boolean()) return d.get<bool>();
    if (d.is_number_float()) return d.get<double>() != 0.0;
    if (d.is_number()) return d.get<std::int64_t>() != 0;
    if (d.is_string()) return !d.get_ref<const std::string&>().empty();
    return !d.empty();
}

std::string metin_uyesi(const Deger& kayit, const char* anahtar) {
    if (!kayit.is_object()) return {};
    auto it = kayit.find(anahtar);
    return it != kayit.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool kod_sirasi(const QString& a, const QString& b) {
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode(), y = b[i].unicode();
        if (x == y) continue;
        auto duzelt = [](char16_t c) -> std::uint32_t {
            if (c >= 0xE000) return std::uint32_t(c) - 0x800;
            if (c >= 0xD800) return std::uint32_t(c) + 0x2000;
            return c;
        };
        return duzelt(x) < duzelt(y);
    }
    return a.size() < b.size();
}

// ---- KimlikTablosu ----------------------------------------------------------------

std::uint64_t KimlikTablosu::yeni_nesil() {
    static std::atomic<std::uint64_t> sayac{0};
    return ++sayac;
}

KimlikTablosu& KimlikTablosu::operator=(const KimlikTablosu& o) {
    if (this != &o) {
        ogeler_ = o.ogeler_;
        dizin_ = o.dizin_;
    }
    nesil_ = yeni_nesil();
    return *this;
}

KimlikTablosu& KimlikTablosu::operator=(KimlikTablosu&& o) noexcept {
    ogeler_ = std::move(o.ogeler_);
    dizin_ = std::move(o.dizin_);
    nesil_ = yeni_nesil();
    return *this;
}

void KimlikTablosu::isaretle(std::size_t yer, bool sonrakiler) {
    const std::size_t blok = yer / BLOK;
    const std::size_t son = sonrakiler ? std::max(blok + 1, (ogeler_.size() + BLOK) / BLOK) : blok + 1;
    if (isaretler_.size() < son) isaretler_.resize(son, 0);
    ++saat_;
    for (std::size_t b = blok; b < son; ++b) isaretler_[b] = saat_;
}

Deger* KimlikTablosu::bul(std::int64_t kimlik) {
    const std::size_t* y = dizin_.bul(kimlik);
    if (!y) return nullptr;
    isaretle(*y);
    return &ogeler_[*y].second;
}

const Deger* KimlikTablosu::bul(std::int64_t kimlik) const {
    const std::size_t* y = dizin_.bul(kimlik);
    return y ? &ogeler_[*y].second : nullptr;
}

Deger& KimlikTablosu::at(std::int64_t kimlik) {
    Deger* d = bul(kimlik);
    if (!d) throw std::out_of_range("kimlik yok: " + std::to_string(kimlik));
    return *d;
}

const Deger& KimlikTablosu::at(std::int64_t kimlik) const {
    const Deger* d = bul(kimlik);
    if (!d) throw std::out_of_range("kimlik yok: " + std::to_string(kimlik));
    return *d;
}

Deger& KimlikTablosu::operator[](std::int64_t kimlik) {
    if (Deger* d = bul(kimlik)) return *d;
    isaretle(ogeler_.size());
    dizin_.koy(kimlik, ogeler_.size());
    ogeler_.emplace_back(kimlik, Deger());
    return ogeler_.back().second;
}

void KimlikTablosu::koy(std::int64_t kimlik, Deger kayit) { (*this)[kimlik] = std::move(kayit); }

bool KimlikTablosu::sil(std::int64_t kimlik) {
    const std::size_t* y = dizin_.bul(kimlik);
    if (!y) return false;
    const std::size_t yer = *y;
    isaretle(yer, true);
    dizin_.sil(kimlik);
    ogeler_.erase(ogeler_.begin() + static_cast<std::ptrdiff_t>(yer));
    for (std::size_t i = yer; i < ogeler_.size(); ++i) dizin_.koy(ogeler_[i].first, i);
    return true;
}

void KimlikTablosu::temizle() {
    hepsini_isaretle();
    ogeler_.clear();
    dizin_.temizle();
}

std::int64_t KimlikTablosu::en_buyuk() const {
    std::int64_t m = 0;
    for (const Oge& o : ogeler_) m = std::max(m, o.first);
    return m;
}

bool KimlikTablosu::operator==(const KimlikTablosu& o) const {
    if (ogeler_.size() != o.ogeler_.size()) return false;
    for (std::size_t i = 0; i < ogeler_.size(); ++i)
        if (ogeler_[i].first != o.ogeler_[i].first || ogeler_[i].second != o.ogeler_[i].second)
            return false;
    return true;
}

// ---- Proje -------------------------------------------------------------------------------

Proje::Proje()
    : ad(QStringLiteral("Yeni proje")),
      antet(Deger::object()),
      belge_kimligi(yeni_belge_kimligi()),
      sayfalar(Deger::array()),
      cihazlar(Deger::object()),
      kablolar(Deger::object()),
      numara_kurali(QStringLiteral("sirali")),
      plc(Deger::object()),
      plc_adres_duzeni(QStringLiteral("sozcuk")),
      tel_malzemesi(Deger::object()),
      metraj(metraj_varsayilani()),
      besleme(besleme_varsayilani()) {
    for (std::string_view k : ANTET_ALANLARI) antet[s(k)] = "";
}

QString Proje::_metin() const {
    return QString::fromStdString(tesmar_ortak::json::yaz(sozluk(), tesmar_ortak::json::Bicim::TekSatir));
}

Deger& Proje::cihaz_kaydi(const std::string& bmk) {
    auto it = cihazlar.find(bmk);
    if (it != cihazlar.end()) return *it;
    cihazlar[bmk] = cihaz_varsayilani();
    return cihazlar[bmk];
}

}  // namespace dv::model
