// Placed symbols: placing with automatic designations, terminal numbers and
// PLC addresses; changing, moving, rotating, mirroring and deleting; terminal
// references, their geometry and texts; the terminal hit test.

#include "dv/model.h"
#include "dv/model_yer_ic.h"

#include "tesmar_ortak/qt/metin.h"

#include <algorithm>
#include <set>

namespace dv::model {

using namespace ic;
using semboller::Sembol;

namespace {

bool donus_gecerli(int don) {
    return std::find(semboller::DONUSLER.begin(), semboller::DONUSLER.end(), don) != semboller::DONUSLER.end();
}

QString donus_hatasi(const QString& deger) {
    return QStringLiteral("Dönüş 0, 90, 180 ya da 270 derece olur (") + deger + u')';
}

int mod360(std::int64_t d) {
    const std::int64_t m = d % 360;
    return static_cast<int>(m < 0 ? m + 360 : m);
}

QString bmk_of(const Deger& s) { return qm(metin_uyesi(s, "bmk")); }

// Text of a stored name: texts as they are, other values in their text form.
QString ad_metni(const Deger& d) { return d.is_string() ? qm(d.get_ref<const std::string&>()) : metin_bicimi(d); }

int donus_of(const Deger& s) {
    auto it = s.find("don");
    if (it == s.end() || !it->is_number()) return 0;
    return it->is_number_integer() ? static_cast<int>(it->get<std::int64_t>()) : static_cast<int>(it->get<double>());
}

bool ayna_of(const Deger& s) {
    auto it = s.find("ayna");
    return it != s.end() && dogru_mu(*it);
}

// Terminal entry of the library, or a missing-entry error.
const semboller::Uc& kutuphane_ucu(const Sembol& t, const QString& anahtar) { return t.uclar.at(anahtar); }

const Sembol& tanim_zorunlu(const Deger& s) {
    if (const Sembol* t = tanim(s)) return *t;
    throw semboller::AnahtarHatasi("Anahtar bulunamadı: " + metin_uyesi(s, "tur"));
}

bool ref_sembol_mu(const Deger& ref) {
    return ref.is_array() && !ref.empty() && ref[0].is_string() && ref[0].get_ref<const std::string&>() == "S";
}

std::int64_t ref_kimlik(const Deger& ref) {
    if (!ref.is_array() || ref.size() < 2) hata(QStringLiteral("Uç yok: ") + ref_yazisi(ref));
    const std::optional<std::int64_t> k = tam(ref[1]);
    if (!k) hata(QStringLiteral("Uç yok: ") + ref_yazisi(ref));
    return *k;
}

QString ref_anahtar(const Deger& ref) {
    if (ref.size() < 3 || !ref[2].is_string()) throw semboller::AnahtarHatasi("Anahtar bulunamadı");
    return qm(ref[2].get<std::string>());
}

}  // namespace

// ---- Record lookups --------------------------------------------------------------------

Deger& Proje::_sembol(std::int64_t kimlik) {
    Deger* s = semboller.bul(kimlik);
    if (!s) hata(QStringLiteral("Sembol yok: ") + QString::number(kimlik));
    return *s;
}

const Deger& Proje::_sembol(std::int64_t kimlik) const {
    const Deger* s = semboller.bul(kimlik);
    if (!s) hata(QStringLiteral("Sembol yok: ") + QString::number(kimlik));
    return *s;
}

std::optional<std::int64_t> Proje::_sk(const Deger& ref) {
    if (!ref_sembol_mu(ref) || ref.size() < 2) return std::nullopt;
    return tam(ref[1]);
}

// ---- Designations and addresses -----------------------------------------------------------

namespace {

// Keeps in `en` (normalised ASCII digits) the larger of it and `rakamlar`.
void en_buyuk_ascii(std::string& en, std::string_view rakamlar) {
    std::size_t i = 0;
    while (i + 1 < rakamlar.size() && rakamlar[i] == '0') ++i;
    const std::string_view n = rakamlar.substr(i);
    if (en.empty() || n.size() > en.size() || (n.size() == en.size() && n > std::string_view(en))) en = n;
}

}  // namespace

QString Proje::sonraki_bmk(const QString& harf) const {
    const QString on = u'-' + harf;
    const std::string on8 = s8(on);
    QString en_buyuk;
    std::string en_buyuk8;
    auto bak8 = [&](const std::string& b8) {
        if (b8.size() <= on8.size() || b8.compare(0, on8.size(), on8) != 0) return;
        const std::string_view kalan = std::string_view(b8).substr(on8.size());
        if (std::all_of(kalan.begin(), kalan.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            en_buyuk_ascii(en_buyuk8, kalan);
            return;
        }
        const QString r = qm(b8.substr(on8.size()));
        if (!rakamlar_mi(r)) return;
        const QString n = sayi_normal(r);
        if (en_buyuk.isEmpty() || sayi_karsilastir(n, en_buyuk) > 0) en_buyuk = n;
    };
    for (const auto& [k, s] : semboller) bak8(metin_uyesi(s, "bmk"));
    for (auto it = cihazlar.begin(); it != cihazlar.end(); ++it) bak8(it.key());
    if (!en_buyuk8.empty() && (en_buyuk.isEmpty() || sayi_karsilastir(qm(en_buyuk8), en_buyuk) > 0))
        en_buyuk = qm(en_buyuk8);
    return on + sayi_artir(en_buyuk.isEmpty() ? QStringLiteral("0") : en_buyuk);
}

QString Proje::_sonraki_ayni(const QString& bmk, const QStringList& ayrica) const {
    const auto bolum = sonek_bol(bmk);
    const QString on = bolum ? bolum->first : bmk;
    const std::string on8 = s8(on);
    QString en_buyuk;
    std::string en_buyuk8;  // the same for plain ASCII digits, kept without QString
    auto bak8 = [&](const std::string& b8) {
        // Only texts that begin with the prefix and are longer can split into it.
        if (b8.size() <= on8.size() || b8.compare(0, on8.size(), on8) != 0) return;
        const std::string_view kalan = std::string_view(b8).substr(on8.size());
        if (std::all_of(kalan.begin(), kalan.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
            // ASCII: the prefix matches only when the rest is all digits (the
            // prefix itself never ends in a digit).
            if (!std::all_of(kalan.begin(), kalan.end(), [](char c) { return c >= '0' && c <= '9'; })) return;
            en_buyuk_ascii(en_buyuk8, kalan);
            return;
        }
        const auto p = sonek_bol(qm(b8));
        if (!p || p->first != on) return;
        const QString n = sayi_normal(p->second);
        if (en_buyuk.isEmpty() || sayi_karsilastir(n, en_buyuk) > 0) en_buyuk = n;
    };
    for (const auto& [k, s] : semboller) {
        bak8(metin_uyesi(s, "bmk"));
        auto oz = s.find("oz");
        if (oz == s.end() || !oz->is_object()) continue;
        for (auto it = oz->begin(); it != oz->end(); ++it)
            if (!it.key().empty() && it.key()[0] == 'Y' && it->is_string() && !it->get_ref<const std::string&>().empty())
                bak8(it->get_ref<const std::string&>());
    }
    for (auto it = cihazlar.begin(); it != cihazlar.end(); ++it) bak8(it.key());
    for (const QString& b : ayrica) bak8(s8(b));
    if (!en_buyuk8.empty() && (en_buyuk.isEmpty() || sayi_karsilastir(qm(en_buyuk8), en_buyuk) > 0))
        en_buyuk = qm(en_buyuk8);
    return on + sayi_artir(en_buyuk.isEmpty() ? QStringLiteral("0") : en_buyuk);
}

namespace {

QString plc_adresi(const QString& kanal, std::int64_t n) {
    if (kanal.size() == 1) return kanal + QString::number(n / 8) + u'.' + QString::number(n % 8);
    return kanal + QString::number(64 + 2 * n);
}

}  // namespace

QString Proje::_sonraki_adres(const QString& kanal) const {
    std::set<QString> kullanilan;
    for (const auto& [k, s] : semboller) {
        const Sembol* t = tanim(s);
        if (!t || t->rol != u"plc") continue;
        for (const auto& [anahtar, uc] : t->uclar) kullanilan.insert(uc_adi(s, anahtar));
    }
    std::int64_t n = 0;
    while (kullanilan.count(plc_adresi(kanal, n))) ++n;
    return plc_adresi(kanal, n);
}

// ---- Placing -------------------------------------------------------------------------------

std::int64_t Proje::sembol_ekle(const QString& tur, std::int64_t sayfa_no, double x, double y,
                                const SembolAlanlari& a) {
    const Sembol* t = semboller::SEMBOLLER.bul(tur);
    if (!t) hata(QStringLiteral("Bilinmeyen sembol: ") + tur);
    if (!donus_gecerli(a.don)) hata(donus_hatasi(QString::number(a.don)));
    if (yerlesim_sayfasi_mi(metin_uyesi(sayfa(Deger(sayfa_no)), "tur")))
        hata(QStringLiteral("Pano / kapak sayfasına sembol konmaz — cihazlar şemadan gelir, soldaki listeden yerleştirin"));
    if (a.uclar && !a.uclar->is_null() && !a.uclar->is_object())
        hata(QStringLiteral("Uç adları bir eşleme olmalı"));
    Deger uclar = a.uclar && a.uclar->is_object() ? *a.uclar : Deger::object();
    const QString& rol = t->rol;
    return islem(QStringLiteral("Sembol ekle"), [&] {
        QString bmk;
        if (a.bmk) {
            bmk = *a.bmk;
        } else if (rol == u"klemens") {
            std::optional<QString> son;
            for (auto it = semboller.end(); it != semboller.begin();) {
                --it;
                const Sembol* d = tanim(it->second);
                if (d && d->seri == t->seri) {
                    son = bmk_of(it->second);
                    break;
                }
            }
            bmk = son && !son->isEmpty() ? *son : sonraki_bmk(QStringLiteral("X"));
        } else if (rol == u"plc") {
            bmk = QStringLiteral("-A1");
            for (const auto& [k, s] : semboller) {
                const Sembol* d = tanim(s);
                if (d && d->rol == u"plc") {
                    bmk = bmk_of(s);
                    break;
                }
            }
        } else if (!t->bmk) {
            bmk = QString();
        } else {
            bmk = sonraki_bmk(t->harf);
        }
        if (rol == u"klemens" && uclar.empty()) {
            const std::string bmk8 = s8(bmk);
            QString en_buyuk;
            for (const auto& [k, s] : semboller) {
                if (metin_uyesi(s, "bmk") != bmk8) continue;
                const Sembol* d = tanim(s);
                if (!d || d->rol != u"klemens") continue;
                const QString ad_ = uc_adi(s, QStringLiteral("U"));
                if (!rakamlar_mi(ad_)) continue;
                const QString n = sayi_normal(ad_);
                if (en_buyuk.isEmpty() || sayi_karsilastir(n, en_buyuk) > 0) en_buyuk = n;
            }
            const std::string no = s8(sayi_artir(en_buyuk.isEmpty() ? QStringLiteral("0") : en_buyuk));
            uclar = Deger{{"U", no}, {"A", no}};
        }
        if (t->kanal && uclar.empty() && !t->uclar.empty())
            uclar[s8(t->uclar.begin()->first)] = s8(_sonraki_adres(*t->kanal));
        if (t->ek.contains(QStringLiteral("AD"))) {
            auto ad_ = std::find_if(a.oz.begin(), a.oz.end(), [](const auto& e) { return e.first == u"AD"; });
            if (ad_ == a.oz.end() || !dogru_mu(ad_->second))
                hata(QStringLiteral("Potansiyel geçişinin adı (ör. +24V, L1) gerekli"));
        }
        for (auto it = uclar.begin(); it != uclar.end(); ++it)
            if (!t->uclar.contains(qm(it.key())))
                hata(t->ad + QStringLiteral(" sembolünde '") + qm(it.key()) + QStringLiteral("' ucu yok"));
        Deger oz = Deger::object();
        for (const auto& [ad_, deger] : a.oz) oz[s8(ad_)] = deger;
        const std::int64_t k = _kimlik();
        Deger kayit = Deger::object();
        kayit["kimlik"] = k;
        kayit["tur"] = s8(tur);
        kayit["sayfa"] = sayfa_no;
        kayit["x"] = izgaraya(x);
        kayit["y"] = izgaraya(y);
        kayit["don"] = a.don;
        kayit["ayna"] = a.ayna;
        kayit["bmk"] = s8(bmk);
        kayit["uclar"] = std::move(uclar);
        kayit["aciklama"] = s8(a.aciklama);
        kayit["oz"] = std::move(oz);
        semboller.koy(k, std::move(kayit));
        return k;
    });
}

// ---- Changing ----------------------------------------------------------------------------------

void Proje::sembol_degistir(std::int64_t kimlik, const SembolDegisikligi& d) {
    _sembol(kimlik);
    if (d.don && !donus_gecerli(*d.don)) hata(donus_hatasi(QString::number(*d.don)));
    if (d.uclar && !d.uclar->is_object()) hata(QStringLiteral("Uç adları bir eşleme olmalı"));
    if (d.oz && !d.oz->is_object()) hata(QStringLiteral("Ek alanlar bir eşleme olmalı"));
    islem(QStringLiteral("Sembol özellikleri"), [&] {
        Deger& s = _sembol(kimlik);
        if (d.don) s["don"] = *d.don;
        if (d.ayna) s["ayna"] = *d.ayna;
        if (d.bmk) s["bmk"] = s8(tesmar_ortak::qt::metin::kirp(*d.bmk));
        if (d.uclar) {
            const Sembol& t = tanim_zorunlu(s);
            for (auto it = d.uclar->begin(); it != d.uclar->end(); ++it)
                if (!t.uclar.contains(qm(it.key())))
                    hata(u'\'' + qm(it.key()) + QStringLiteral("' ucu yok"));
            Deger& uclar = s["uclar"];
            if (!uclar.is_object()) uclar = Deger::object();
            for (auto it = d.uclar->begin(); it != d.uclar->end(); ++it) {
                const QString ad_ = it->is_string() ? qm(it->get<std::string>()) : metin_bicimi(*it);
                uclar[it.key()] = s8(tesmar_ortak::qt::metin::kirp(ad_));
            }
        }
        if (d.aciklama) s["aciklama"] = s8(*d.aciklama);
        if (d.oz) {
            Deger& oz = s["oz"];
            if (!oz.is_object()) oz = Deger::object();
            for (auto it = d.oz->begin(); it != d.oz->end(); ++it) oz[it.key()] = it.value();
        }
    });
}

bool Proje::sembol_tasi(std::int64_t kimlik, double x, double y) {
    const Deger& s = _sembol(kimlik);
    const double nx = izgaraya(x), ny = izgaraya(y);
    if (esit(s.value("x", Deger()), Deger(nx)) && esit(s.value("y", Deger()), Deger(ny))) return false;
    islem(QStringLiteral("Taşı"), [&] {
        Deger& k = _sembol(kimlik);
        k["x"] = nx;
        k["y"] = ny;
    });
    return true;
}

int Proje::sembol_dondur(const std::vector<std::int64_t>& kimlikler, int derece) {
    if (derece % 90 != 0) hata(QStringLiteral("Semboller 90 derecelik adımlarla döner"));
    for (std::int64_t k : kimlikler) _sembol(k);
    if (kimlikler.empty() || derece % 360 == 0) return 0;
    islem(QStringLiteral("Döndür"), [&] {
        for (std::int64_t k : kimlikler) {
            Deger& s = _sembol(k);
            s["don"] = mod360(static_cast<std::int64_t>(donus_of(s)) + derece);
        }
    });
    return static_cast<int>(kimlikler.size());
}

int Proje::sembol_dondur(std::int64_t kimlik, int derece) {
    return sembol_dondur(std::vector<std::int64_t>{kimlik}, derece);
}

int Proje::sembol_aynala(const std::vector<std::int64_t>& kimlikler) {
    for (std::int64_t k : kimlikler) _sembol(k);
    if (kimlikler.empty()) return 0;
    islem(QStringLiteral("Aynala"), [&] {
        for (std::int64_t k : kimlikler) {
            Deger& s = _sembol(k);
            s["ayna"] = !ayna_of(s);
            s["don"] = mod360(-static_cast<std::int64_t>(donus_of(s)));
        }
    });
    return static_cast<int>(kimlikler.size());
}

int Proje::sembol_aynala(std::int64_t kimlik) { return sembol_aynala(std::vector<std::int64_t>{kimlik}); }

void Proje::sembol_sil(std::int64_t kimlik) {
    _sembol(kimlik);
    islem(QStringLiteral("Sembol sil"), [&] {
        std::vector<std::int64_t> silinecek;
        for (const auto& [k, tel] : teller) {
            auto a = tel.find("a"), b = tel.find("b");
            if ((a != tel.end() && _sk(*a) == kimlik) || (b != tel.end() && _sk(*b) == kimlik))
                silinecek.push_back(k);
        }
        for (std::int64_t k : silinecek) teller.sil(k);
        semboller.sil(kimlik);
    });
}

// ---- Terminal references ---------------------------------------------------------------------

QString Proje::uc_adi(const Deger& s, const QString& anahtar) const {
    const semboller::Uc& uc = kutuphane_ucu(tanim_zorunlu(s), anahtar);
    return uc_adi_kurali(s, s8(anahtar), uc.ad, ad_metni);
}

std::optional<QString> Proje::potansiyel_adi(const Deger& s) {
    const Sembol& t = tanim_zorunlu(s);
    return potansiyel_adi_kurali(s, t.rol == u"gecis", t.sabit_ad, ad_metni);
}

std::int64_t Proje::ref_sayfa(const Deger& ref) const {
    if (ref_sembol_mu(ref)) {
        const Deger& s = _sembol(ref_kimlik(ref));
        return tam(s.value("sayfa", Deger())).value_or(0);
    }
    if (ref.is_array() && ref.size() >= 2 && ref[0] == "N") {
        if (const std::optional<std::int64_t> k = tam(ref[1]))
            if (const Deger* n = noktalar.bul(*k)) return tam(n->value("sayfa", Deger())).value_or(0);
    }
    hata(QStringLiteral("Uç yok: ") + ref_yazisi(ref));
}

std::optional<QString> Proje::ref_alan(const Deger& ref) const {
    if (!ref_sembol_mu(ref)) return std::nullopt;
    const Deger& s = semboller.at(ref_kimlik(ref));
    return tanim_zorunlu(s).alan;
}

// The library entry of the terminal a wire end names. A file may hold a key
// the symbol lacks: that is a model error like a missing symbol, so editing
// refuses it instead of failing as on a wrong library lookup.
const semboller::Uc& ref_ucu(const Sembol& t, const Deger& ref) {
    const QString anahtar = ref_anahtar(ref);
    if (!t.uclar.contains(anahtar)) hata(QStringLiteral("Uç yok: ") + ref_yazisi(ref));
    return kutuphane_ucu(t, anahtar);
}

Konum Proje::uc_konumu(const Deger& ref) const {
    if (ref_sembol_mu(ref)) {
        const Deger& s = _sembol(ref_kimlik(ref));
        const semboller::Uc& uc = ref_ucu(tanim_zorunlu(s), ref);
        const Konum d = semboller::donustur(uc.x, uc.y, donus_of(s), ayna_of(s));
        return {sayi(s, "x") + d.x, sayi(s, "y") + d.y};
    }
    const std::int64_t k = ref_kimlik(ref);
    const Deger* n = noktalar.bul(k);
    if (!n) hata(QStringLiteral("Bağlantı noktası yok: ") + metin_bicimi(ref[1]));
    return {sayi(*n, "x"), sayi(*n, "y")};
}

bool Proje::ref_var(const Deger& ref) const {
    if (!ref.is_array() || ref.size() < 2) return false;
    const std::optional<std::int64_t> k = tam(ref[1]);
    if (!k) return false;
    if (ref_sembol_mu(ref)) {
        const Deger* s = semboller.bul(*k);
        if (!s || ref.size() < 3 || !ref[2].is_string()) return false;
        const Sembol* t = tanim(*s);
        return t && t->uclar.contains(qm(ref[2].get<std::string>()));
    }
    return ref[0] == "N" && noktalar.icerir(*k);
}

bool Proje::tel_uclari_var(const Deger& tel) const {
    for (const char* uc : {"a", "b"}) {
        auto it = tel.find(uc);
        if (it == tel.end() || !ref_var(*it)) return false;
    }
    return true;
}

std::optional<bool> Proje::uc_yatay(const Deger& ref) const {
    if (!ref_sembol_mu(ref)) return std::nullopt;
    const Deger& s = _sembol(ref_kimlik(ref));
    ref_ucu(tanim_zorunlu(s), ref);
    const Konum y = semboller::uc_yonu(qm(metin_uyesi(s, "tur")), ref_anahtar(ref), donus_of(s), ayna_of(s));
    return y.x != 0;
}

QString Proje::ref_metni(const Deger& ref) const {
    if (!ref_sembol_mu(ref)) return QStringLiteral("(bağlantı noktası)");
    // An end a read file names but the project lacks is marked, never thrown:
    // lists and outputs take every file the reader accepts.
    const std::optional<std::int64_t> k = ref.size() >= 2 ? tam(ref[1]) : std::nullopt;
    const Deger* sp = k ? semboller.bul(*k) : nullptr;
    const Sembol* t = sp ? tanim(*sp) : nullptr;
    if (!t || ref.size() < 3 || !ref[2].is_string() || !t->uclar.bul(qm(ref[2].get<std::string>())))
        return QStringLiteral("? (") + ref_yazisi(ref) + QStringLiteral(" yok)");
    const Deger& s = *sp;
    if (const std::optional<QString> p = potansiyel_adi(s)) return u'=' + *p;
    return bmk_of(s) + u':' + uc_adi(s, ref_anahtar(ref));
}

YaziDegerleri Proje::yazi_degerleri(const Deger& s, const QString& ayna) const {
    const Sembol& t = tanim_zorunlu(s);
    YaziDegerleri d;
    for (const auto& [anahtar, uc] : t.uclar) d.ekle(QStringLiteral("UC_") + anahtar, uc_adi(s, anahtar));
    if (t.bmk) d.ekle(QStringLiteral("BMK"), bmk_of(s));
    auto oz = s.find("oz");
    for (const QString& ek : t.ek) {
        QString deger;
        if (oz != s.end() && oz->is_object()) {
            auto it = oz->find(s8(ek));
            if (it != oz->end()) deger = it->is_string() ? qm(it->get<std::string>()) : metin_bicimi(*it);
        }
        d.ekle(ek, deger);
    }
    if (!ayna.isEmpty()) d.ekle(QStringLiteral("AYNA"), ayna);
    return d;
}

// ---- Hit test ------------------------------------------------------------------------------------

namespace {

// The members the hit test reads, in one pass over a record's keys.
struct UcKaydi {
    const Deger* sayfa = nullptr;
    const Deger* tur = nullptr;
    double x = 0, y = 0;
    int don = 0;
    bool ayna = false;
};

double sayi_degeri(const Deger& d) {
    if (d.is_number()) return d.get<double>();
    return d.is_boolean() && d.get<bool>() ? 1.0 : 0.0;
}

bool ayni_sayfa(const Deger* s, std::int64_t no) {
    if (!s) return false;
    if (s->is_number_integer()) return s->get<std::int64_t>() == no;
    return esit(*s, Deger(no));
}

// False as soon as the record's page is another one.
bool uyeleri_oku(const Deger& k, std::int64_t sayfa_no, UcKaydi& u) {
    for (const auto& [ad, deger] : k.get_ref<const Deger::object_t&>()) {
        switch (ad.size()) {
        case 1:
            if (ad[0] == 'x') u.x = sayi_degeri(deger);
            else if (ad[0] == 'y') u.y = sayi_degeri(deger);
            break;
        case 3:
            if (ad == "tur") u.tur = &deger;
            else if (ad == "don") u.don = deger.is_number() ? static_cast<int>(deger.get<double>()) : 0;
            break;
        case 4:
            if (ad == "ayna") u.ayna = dogru_mu(deger);
            break;
        case 5:
            if (ad == "sayfa") {
                u.sayfa = &deger;
                if (!ayni_sayfa(u.sayfa, sayfa_no)) return false;
            }
            break;
        default:
            break;
        }
    }
    return ayni_sayfa(u.sayfa, sayfa_no);
}

}  // namespace

std::optional<Deger> Proje::uc_bul(std::int64_t sayfa_no, double x, double y, double tol) const {
    const double sinir = tol * tol;
    double en_iyi = 0;
    bool bulundu = false;
    const Deger* sembol = nullptr;
    const QString* anahtar = nullptr;
    std::int64_t nokta = 0;
    auto aday = [&](double u) { return u <= sinir && (!bulundu || u < en_iyi); };
    for (const auto& [k, s] : semboller) {
        if (!s.is_object()) continue;
        UcKaydi u;
        if (!uyeleri_oku(s, sayfa_no, u)) continue;
        const Sembol* t = u.tur && u.tur->is_string() ? tanim(u.tur->get_ref<const std::string&>()) : nullptr;
        if (!t) tanim_zorunlu(s);  // a type the library lacks: missing-entry error
        for (const auto& [ad_, uc] : t->uclar) {
            const Konum d = semboller::donustur(uc.x, uc.y, u.don, u.ayna);
            const double dx = u.x + d.x - x, dy = u.y + d.y - y;
            const double m = dx * dx + dy * dy;
            if (aday(m)) {
                bulundu = true;
                en_iyi = m;
                sembol = &s;
                anahtar = &ad_;
            }
        }
    }
    for (const auto& [k, n] : noktalar) {
        if (!n.is_object()) continue;
        UcKaydi u;
        if (!uyeleri_oku(n, sayfa_no, u)) continue;
        const double dx = u.x - x, dy = u.y - y;
        const double m = dx * dx + dy * dy;
        if (aday(m)) {
            bulundu = true;
            en_iyi = m;
            sembol = nullptr;
            nokta = n.value("kimlik", k);
        }
    }
    if (!bulundu) return std::nullopt;
    if (sembol) return ref_s(sembol->value("kimlik", std::int64_t{0}), *anahtar);
    return ref_n(nokta);
}

}  // namespace dv::model
