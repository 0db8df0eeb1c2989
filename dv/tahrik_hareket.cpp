// Motion summary files of the sibling motion product: reading, choosing one
// motor, the self-contained motion copy, its warnings and the load built from it.
#include "dv/tahrik.h"
#include "dv/tahrik_ic.h"

#include <QCryptographicHash>
#include <QFile>

#include <cmath>
#include <limits>

namespace dv::tahrik {

namespace {

using ic::uye;
using ic::kirp;

using ic::NaN;
using ic::PI;



// The element rule: a number, true/false as 1/0, a text spelling a number;
// nullopt for anything else (null is handled by the caller).
std::optional<double> oge(const Deger& x) {
    if (x.is_boolean()) return x.get<bool>() ? 1.0 : 0.0;
    if (x.is_number()) return x.get<double>();
    if (x.is_string()) {
        const std::string k = kirp(x.get<std::string>());
        if (k.empty()) return std::nullopt;
        return _ondalik(k);
    }
    return std::nullopt;
}

// Truth in the loose sense: non-zero number, non-empty text/list/map, true.
bool dogru(const Deger* d) {
    if (!d || d->is_null()) return false;
    if (d->is_boolean()) return d->get<bool>();
    if (d->is_number()) return d->get<double>() != 0;
    if (d->is_string() || d->is_array() || d->is_object()) return !d->empty();
    return true;
}

// Python's json accepts the bare words NaN, Infinity and -Infinity; they are
// turned into texts here, which the element rule reads as those numbers.
std::string sayi_sozcuklerini_metne(const std::string& s) {
    std::string o;
    o.reserve(s.size());
    bool metinde = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (metinde) {
            o += c;
            if (c == '\\' && i + 1 < s.size()) o += s[++i];
            else if (c == '"') metinde = false;
            continue;
        }
        if (c == '"') {
            metinde = true;
            o += c;
            continue;
        }
        bool degisti = false;
        for (const char* w : {"-Infinity", "Infinity", "NaN"}) {
            const size_t n = std::char_traits<char>::length(w);
            if (s.compare(i, n, w) == 0) {
                o += '"';
                o += w;
                o += '"';
                i += n - 1;
                degisti = true;
                break;
            }
        }
        if (!degisti) o += c;
    }
    return o;
}

std::string dizi_yok(const std::string& ad) { return "Hareket dosyasında '" + ad + "' dizisi yok"; }

std::string dosya_adi(const QString& yol) {
    QString s = yol;
    if (s.size() >= 2 && s[1] == u':' && s[0].isLetter()) s = s.mid(2);
    const qsizetype i = std::max(s.lastIndexOf(u'/'), s.lastIndexOf(u'\\'));
    return (i >= 0 ? s.mid(i + 1) : s).toStdString();
}

std::vector<double> zaman_dizisi(const Deger& veri) {
    std::vector<double> t = _dizi(uye(veri, "zaman"), "zaman");
    for (double v : t)
        if (!std::isfinite(v))
            throw TahrikHatasi("Hareket dosyasında 'zaman' dizisinde sonlu olmayan değer var");
    if (t.size() < 2) throw TahrikHatasi("Hareket dosyasında zaman dizisi artan değil");
    for (size_t i = 1; i < t.size(); ++i)
        if (!(t[i] > t[i - 1])) throw TahrikHatasi("Hareket dosyasında zaman dizisi artan değil");
    return t;
}

}  // namespace

std::vector<double> _dizi(const Deger* x, const std::string& ad, std::optional<size_t> n, bool bos_olabilir) {
    if (!x || !x->is_array() || x->empty()) throw TahrikHatasi(dizi_yok(ad));
    if (!bos_olabilir)
        for (const Deger& e : *x)
            if (e.is_null())
                throw TahrikHatasi("Hareket dosyasında '" + ad + "' dizisinde boş (belirsiz) değer var");
    std::vector<double> l;
    l.reserve(x->size());
    for (const Deger& e : *x) {
        if (e.is_null()) {
            l.push_back(NaN);
            continue;
        }
        const std::optional<double> v = oge(e);
        if (!v) throw TahrikHatasi("Hareket dosyasında '" + ad + "' dizisi sayı değil");
        l.push_back(*v);
    }
    if (n && l.size() != *n)
        throw TahrikHatasi("Hareket dosyasında '" + ad + "' dizisinin boyu " + std::to_string(l.size()) + ", zaman " +
                           std::to_string(*n));
    return l;
}

Deger hareket_oku(const QString& yol, QByteArray* baytlar) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly))
        throw TahrikHatasi("Hareket dosyası açılamadı: " + f.errorString().toStdString());
    const QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError)
        throw TahrikHatasi("Hareket dosyası açılamadı: " + f.errorString().toStdString());
    Deger veri;
    try {
        veri = tesmar_ortak::json::oku(sayi_sozcuklerini_metne(b.toStdString()));
    } catch (const std::exception&) {
        std::throw_with_nested(TahrikHatasi("Hareket dosyası JSON değil (bozuk ya da başka bir dosya)"));
    }
    const Deger* bicim = uye(veri, "bicim");
    const std::string aile = "vn-hareket-";
    if (!bicim || !bicim->is_string() || bicim->get<std::string>().rfind(aile, 0) != 0)
        throw TahrikHatasi("VANDOR hareket özeti değil (biçim " + literal(bicim ? *bicim : Deger()) + "; beklenen " +
                           HAREKET_BICIMI + ")");
    const std::string etiket = bicim->get<std::string>();
    if (etiket != HAREKET_BICIMI) {
        // A version number below ours is an older file, not a newer one.
        const std::string surum = etiket.substr(aile.size());
        bool eski = !surum.empty() && surum.find_first_not_of("0123456789") == std::string::npos &&
                    surum.size() < 10 && std::stoll(surum) < 1;
        if (eski)
            throw TahrikHatasi("Eski bir hareket biçimi (" + etiket +
                               "): VANDOR'un güncel sürümüyle hareket özetini yeniden yazın");
        throw TahrikHatasi("Daha yeni bir hareket biçimi (" + etiket + "): TESMAR DRAVON'i güncelleyin");
    }
    zaman_dizisi(veri);
    const Deger* motorlar = uye(veri, "motorlar");
    if (!motorlar || !motorlar->is_array() || motorlar->empty())
        throw TahrikHatasi("Hareket dosyasında motor yok");
    if (baytlar) *baytlar = b;
    return veri;
}

const Deger& hareket_motoru(const Deger& veri, const std::optional<QString>& bmk, const Deger* no) {
    std::vector<const Deger*> adaylar;
    if (const Deger* m = uye(veri, "motorlar"); m && m->is_array())
        for (const Deger& e : *m)
            if (e.is_object()) adaylar.push_back(&e);
    if (no && !no->is_null()) {
        for (const Deger* a : adaylar) {
            const Deger* n = uye(*a, "no");
            if (!n) continue;
            const bool sayilar = n->is_number() && !n->is_boolean() && no->is_number() && !no->is_boolean();
            if ((sayilar && n->get<double>() == no->get<double>()) ||
                (n->is_string() && no->is_string() && *n == *no))
                return *a;
        }
        const std::string yazi = no->is_string() ? no->get<std::string>() : literal(*no);
        throw TahrikHatasi("Hareket dosyasında " + yazi + " numaralı motor yok");
    }
    const std::string b = bmk ? bmk->toStdString() : std::string();
    if (!b.empty()) {
        const std::string aranan = kirp(b);
        std::vector<const Deger*> eslesen;
        for (const Deger* a : adaylar) {
            const Deger* t = uye(*a, "tanitma");
            std::string m;
            if (t && t->is_string()) m = t->get<std::string>();
            else if (t && !t->is_null()) m = literal(*t);
            if (kirp(m) == aranan) eslesen.push_back(a);
        }
        if (eslesen.size() == 1) return *eslesen.front();
    }
    if (adaylar.size() == 1) return *adaylar.front();
    std::string ileti = "Hareket dosyasında " + std::to_string(adaylar.size()) + " motor var";
    if (!b.empty()) ileti += ", tanıtması " + b + " olan yok";
    throw TahrikHatasi(ileti + " — motoru seçin");
}

Deger hareket_kopyasi(const Deger& veri, const Deger& motor, const std::optional<QString>& yol,
                      const QByteArray* baytlar) {
    const Deger* kesin = uye(motor, "kesin");
    if (kesin && kesin->is_boolean() && !kesin->get<bool>())
        throw TahrikHatasi(
            "Motor yükü belirsiz (fazla kısıt): VANDOR'da önerilen mafsal değişikliğini yapıp yeniden hesaplayın");
    const Deger* tur = uye(motor, "tur");
    const std::string t = tur && tur->is_string() ? tur->get<std::string>() : std::string();
    if (t != "doner" && t != "dogrusal")
        throw TahrikHatasi("Hareket dosyasında motor türü tanınmadı: " + literal(tur ? *tur : Deger()));
    const char* yuk_anahtari = t == "doner" ? "tork" : "kuvvet";
    const char* atalet_anahtari = t == "doner" ? "atalet" : "kutle";
    const std::vector<double> zaman = zaman_dizisi(veri);
    const size_t n = zaman.size();
    // Speed and load must be finite everywhere: a null in the copy there
    // would leave the calculation without a value.
    auto sonlu_dizi = [&](const char* ad) {
        std::vector<double> l = _dizi(uye(motor, ad), ad, n);
        for (double v : l)
            if (!std::isfinite(v))
                throw TahrikHatasi(std::string("Hareket dosyasında '") + ad + "' dizisinde sonlu olmayan değer var");
        return l;
    };
    const std::vector<double> hiz = sonlu_dizi("hiz");
    const std::vector<double> yuk = sonlu_dizi(yuk_anahtari);
    std::optional<std::vector<double>> ivme, atalet;
    if (const Deger* v = uye(motor, "ivme"); v && !v->is_null()) ivme = _dizi(v, "ivme", n, true);
    if (const Deger* v = uye(motor, atalet_anahtari); v && !v->is_null())
        atalet = _dizi(v, atalet_anahtari, n, true);

    auto kopya_veya_bos = [&](const char* a) {
        const Deger* v = uye(veri, a);
        return v ? *v : Deger();
    };
    Deger kaynak = Deger::object();
    kaynak["dosya"] = yol ? dosya_adi(*yol) : std::string();
    kaynak["olusturma"] = kopya_veya_bos("olusturma");
    kaynak["program"] = kopya_veya_bos("program");
    if (yol) {
        QByteArray okunan;
        if (!baytlar) {
            QFile f(*yol);
            if (!f.open(QIODevice::ReadOnly))
                throw std::runtime_error("Hareket dosyası yeniden okunamadı: " + f.errorString().toStdString());
            okunan = f.readAll();
            baytlar = &okunan;
        }
        kaynak["sha256"] =
            QCryptographicHash::hash(*baytlar, QCryptographicHash::Sha256).toHex().toStdString();
    }
    std::int64_t adim = static_cast<std::int64_t>(n) - 1;
    if (const Deger* a = uye(veri, "adim"); dogru(a)) {
        if (a->is_number() && !a->is_boolean()) {
            const double x = a->get<double>();
            if (std::isfinite(x) && std::abs(x) < 9e15) adim = static_cast<std::int64_t>(std::trunc(x));
        } else if (a->is_string()) {
            const std::string k = kirp(a->get<std::string>());
            if (!k.empty() && k.find_first_not_of("+-0123456789") == std::string::npos && k.size() < 16) {
                try {
                    adim = std::stoll(k);
                } catch (const std::exception&) {
                }
            }
        } else if (a->is_boolean()) {
            adim = 1;
        }
    }
    auto sayi_dizisi = [](const std::vector<double>& l) {
        Deger d = Deger::array();
        for (double v : l) d.push_back(std::isfinite(v) ? Deger(v) : Deger());
        return d;
    };
    Deger m = Deger::object();
    m["no"] = uye(motor, "no") ? *uye(motor, "no") : Deger();
    m["tur"] = t;
    m["tanitma"] = uye(motor, "tanitma") ? *uye(motor, "tanitma") : Deger();
    m["aciklama"] = dogru(uye(motor, "aciklama")) ? *uye(motor, "aciklama") : Deger("");
    m["mafsal_adi"] = dogru(uye(motor, "mafsal_adi")) ? *uye(motor, "mafsal_adi") : Deger("");
    m["hiz"] = sayi_dizisi(hiz);
    m[yuk_anahtari] = sayi_dizisi(yuk);
    if (ivme) m["ivme"] = sayi_dizisi(*ivme);
    if (atalet) m[atalet_anahtari] = sayi_dizisi(*atalet);

    Deger h = Deger::object();
    h["bicim"] = *uye(veri, "bicim");
    h["kaynak"] = std::move(kaynak);
    h["cevrim"] = kopya_veya_bos("cevrim");
    h["surtunme"] = dogru(uye(veri, "surtunme"));
    h["serbest"] = dogru(uye(veri, "serbest"));
    h["adim"] = adim;
    Deger z = Deger::array();
    for (double v : zaman) z.push_back(v);
    h["zaman"] = std::move(z);
    h["motor"] = std::move(m);
    return h;
}

std::vector<std::string> hareket_uyarilari(const Deger& h) {
    std::vector<std::string> l;
    std::int64_t adim = 0;
    if (const Deger* a = uye(h, "adim"); a && a->is_number() && !a->is_boolean()) {
        const double x = a->get<double>();
        if (std::isfinite(x) && std::abs(x) < 9e15) adim = static_cast<std::int64_t>(x);
    }
    if (adim < ADIM_ALT)
        l.push_back("Hareket dosyasında " + std::to_string(adim) + " zaman adımı var (" + std::to_string(ADIM_ALT) +
                    "'den az): RMS ve tepe tork kaba olabilir");
    if (!dogru(uye(h, "surtunme")))
        l.push_back("VANDOR modelinde sürtünme yok: gerçek tork daha büyük olabilir (emniyet katsayısı)");
    if (dogru(uye(h, "serbest"))) l.push_back("Serbest hareket (ileri dinamik): eşdeğer atalet yok");
    if (const Deger* c = uye(h, "cevrim"); c && c->is_string() && c->get<std::string>() == "diger")
        l.push_back("Çevrim türü 'diğer' (doğrusal sabit hız, karışık ya da serbest): RMS dosyadaki süre üzerinden");
    return l;
}

Yuk _vandor_yuku(const Deger& tahrik, const Degerler& d) {
    const Deger* h = uye(tahrik, "hareket");
    if (!h || h->is_null() || (h->is_object() && h->empty()) || !h->is_object())
        throw TahrikHatasi(std::string("VANDOR hareketi alınmadı (\"") + HAREKET_DUGMESI + "\")");
    std::vector<double> t = _dizi(uye(*h, "zaman"), "zaman");
    const size_t n = t.size();
    // A copy edited by hand may hold one sample or unordered times: no
    // derivative and no RMS window exist then.
    if (n < 2) throw TahrikHatasi("Hareket kopyasında tek zaman örneği var: en az iki örnek gerekir");
    for (size_t i = 0; i < n; ++i)
        if (!std::isfinite(t[i]) || (i > 0 && !(t[i] > t[i - 1])))
            throw TahrikHatasi("Hareket dosyasında zaman dizisi artan değil");
    static const Deger bos = Deger::object();
    const Deger* mp = uye(*h, "motor");
    const Deger& m = mp && mp->is_object() ? *mp : bos;
    std::vector<double> v = _dizi(uye(m, "hiz"), "hiz", n);
    std::vector<double> ivme;
    bool tureve = true;
    if (const Deger* iv = uye(m, "ivme"); iv && !iv->is_null()) {
        ivme = _dizi(iv, "ivme", n, true);
        tureve = false;
        for (double x : ivme)
            if (!std::isfinite(x)) tureve = true;
    }
    if (tureve) {
        ivme.assign(n, 0.0);
        ivme[0] = (v[1] - v[0]) / (t[1] - t[0]);
        ivme[n - 1] = (v[n - 1] - v[n - 2]) / (t[n - 1] - t[n - 2]);
        for (size_t i = 1; i + 1 < n; ++i) {
            const double hs = t[i] - t[i - 1], hd = t[i + 1] - t[i];
            ivme[i] = (hs * hs * v[i + 1] + (hd * hd - hs * hs) * v[i] - hd * hd * v[i - 1]) / (hs * hd * (hd + hs));
        }
    }
    const Deger* tur = uye(m, "tur");
    const bool dogrusal = tur && tur->is_string() && tur->get<std::string>() == "dogrusal";
    std::vector<double> yuk = _dizi(uye(m, dogrusal ? "kuvvet" : "tork"), dogrusal ? "kuvvet" : "tork", n);
    std::vector<double> J;
    if (const Deger* j = uye(m, dogrusal ? "kutle" : "atalet"); j && !j->is_null())
        J = _dizi(j, dogrusal ? "kutle" : "atalet", n, true);
    else
        J.assign(n, NaN);
    for (const std::vector<double>* dz : {&v, &yuk})
        for (double x : *dz)
            if (!std::isfinite(x))
                throw TahrikHatasi(std::string("Hareket kopyasında '") + (dz == &v ? "hiz" : (dogrusal ? "kuvvet" : "tork")) +
                                   "' dizisinde sonlu olmayan değer var");
    const Deger* cevrim = uye(*h, "cevrim");
    const double bekleme = d.at("bekleme");
    if (cevrim && cevrim->is_string() && cevrim->get<std::string>() == "noktadan_noktaya" && bekleme > 0) {
        t.push_back(t.back() + bekleme);
        v.push_back(0.0);
        ivme.push_back(0.0);
        yuk.push_back(yuk.back());
        J.push_back(J.back());
    }
    const size_t N = t.size();
    Yuk y;
    y.yon.resize(N);
    for (size_t i = 0; i < N; ++i) y.yon[i] = v[i] > 0 ? 1.0 : v[i] < 0 ? -1.0 : 0.0;
    const double J_don = d.at("J_don");
    y.rms_t0 = 0.0;
    if (!dogrusal) {
        y.tau2.resize(N);
        y.J2.resize(N);
        for (size_t i = 0; i < N; ++i) {
            y.tau2[i] = yuk[i] + J_don * ivme[i];
            y.J2[i] = J[i] + J_don;
        }
        y.t = std::move(t);
        y.w2 = std::move(v);
        y.a2 = std::move(ivme);
        return y;
    }
    double r;
    if (d.at("adim") > 0) r = d.at("adim") / 1000.0 / (2 * PI);
    else if (d.at("kasnak_capi") > 0) r = d.at("kasnak_capi") / 2000.0;
    else
        throw TahrikHatasi(
            "Doğrusal motor: vida adımı ya da kasnak / pinyon çapı girin (motor miline çevirmek için)");
    const double eta = d.at("verim_mil") / 100.0;
    y.w2.resize(N);
    y.a2.resize(N);
    y.tau2.resize(N);
    y.J2.resize(N);
    for (size_t i = 0; i < N; ++i) {
        const double q = yuk[i] * r;
        y.a2[i] = ivme[i] / r;
        y.w2[i] = v[i] / r;
        y.tau2[i] = (q * y.yon[i] >= 0 ? q / eta : q * eta) + J_don * y.a2[i];
        y.J2[i] = J[i] * r * r + J_don;
    }
    y.t = std::move(t);
    y.r = r;
    return y;
}

}  // namespace dv::tahrik
