// Curve geometry of sketch items, clamped uniform B-splines, and the sketch's
// plane, 3D frame and face names.
#include "sl/eskiz.h"

#include "tesmar_ortak/sayi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace sl::eskiz {

// --- B-splines ----------------------------------------------------------------------

Dugumler spline_dugumleri(int n, int p) {
    const int ic = n - p - 1;
    if (ic + 1 == 0) throw SifiraBolmeHatasi("spline düğümleri: kutup sayısı dereceye eşit");
    Dugumler d;
    for (int k = 0; k <= ic + 1; ++k) d.degerler.push_back(static_cast<double>(k) / (ic + 1));
    d.katlar.push_back(p + 1);
    for (int i = 0; i < ic; ++i) d.katlar.push_back(1);
    d.katlar.push_back(p + 1);
    return d;
}

std::vector<double> dugum_vektoru(int n, int p) {
    Dugumler d = spline_dugumleri(n, p);
    std::vector<double> U;
    for (std::size_t i = 0; i < d.degerler.size(); ++i)
        for (int k = 0; k < d.katlar[i]; ++k) U.push_back(d.degerler[i]);
    return U;
}

std::vector<double> tabanlar(const std::vector<double>& U, int p, int n, double u) {
    if (n <= 0) return {};
    if (!U.empty() && u >= U.back() - 1e-12) {
        std::vector<double> s(static_cast<std::size_t>(n), 0.0);
        s.back() = 1.0;
        return s;
    }
    if (U.size() < 2) return std::vector<double>(static_cast<std::size_t>(n), 0.0);
    std::vector<double> N(U.size() - 1);
    for (std::size_t i = 0; i + 1 < U.size(); ++i) N[i] = (U[i] <= u && u < U[i + 1]) ? 1.0 : 0.0;
    for (int d = 1; d <= p; ++d) {
        if (U.size() < static_cast<std::size_t>(d) + 2) break;
        std::vector<double> Y(U.size() - 1 - static_cast<std::size_t>(d));
        for (std::size_t i = 0; i < Y.size(); ++i) {
            double sol = 0.0, sag = 0.0;
            if (U[i + d] > U[i]) sol = (u - U[i]) / (U[i + d] - U[i]) * N[i];
            if (U[i + d + 1] > U[i + 1]) sag = (U[i + d + 1] - u) / (U[i + d + 1] - U[i + 1]) * N[i + 1];
            Y[i] = sol + sag;
        }
        N = std::move(Y);
    }
    N.resize(static_cast<std::size_t>(n), 0.0);
    return N;
}

Nokta bspline_nokta(const std::vector<Nokta>& P, int p, const std::vector<double>& U, double u) {
    if (P.empty()) throw std::invalid_argument("spline kutupsuz");
    if (u >= 1.0) return P.back();
    const int n = static_cast<int>(P.size());
    if (p < 0 || n < p + 1 || static_cast<int>(U.size()) < n + p + 1)
        throw std::invalid_argument("spline kutup sayısı, derece ve düğümler uyuşmuyor");
    int s = n - 1;
    for (int i = p; i <= n - 1; ++i)
        if (U[i] <= u && u < U[i + 1]) {
            s = i;
            break;
        }
    std::vector<Nokta> d(P.begin() + (s - p), P.begin() + s + 1);
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const int i = s - p + j;
            const double payda = U[i + p - r + 1] - U[i];
            const double a = payda == 0.0 ? 0.0 : (u - U[i]) / payda;
            d[j] = Nokta{(1 - a) * d[j - 1][0] + a * d[j][0], (1 - a) * d[j - 1][1] + a * d[j][1]};
        }
    return d[p];
}

std::vector<Nokta> bspline_noktalari(const std::vector<Nokta>& P, int p, int n) {
    if (P.empty()) throw std::invalid_argument("spline kutupsuz");
    const std::vector<double> U = dugum_vektoru(static_cast<int>(P.size()), p);
    std::vector<Nokta> s;
    for (int i = 0; i < n; ++i) {
        const double u = std::min(static_cast<double>(i) / n, 0.999999999999);
        s.push_back(bspline_nokta(P, p, U, u));
    }
    s.push_back(P.back());
    return s;
}

// --- curve geometry of sketch items -------------------------------------------------

YayBilgisi Eskiz::yay_bilgisi(const std::string& k) const {
    const Yay& y = yaylar.at(k);
    const Nokta M = noktalar.at(y.merkez);
    const Nokta B = noktalar.at(y.bas);
    const Nokta S = noktalar.at(y.son);
    const double a0 = std::atan2(B[1] - M[1], B[0] - M[0]);
    double a1 = std::atan2(S[1] - M[1], S[0] - M[0]);
    while (a1 <= a0 + 1e-12) a1 += 2 * std::numbers::pi;
    return {M, std::hypot(B[0] - M[0], B[1] - M[1]), a0, a1};
}

std::vector<Nokta> Eskiz::yay_noktalari(const std::string& k, int n) const {
    const YayBilgisi y = yay_bilgisi(k);
    if (n == 0) throw SifiraBolmeHatasi("yay örnek sayısı sıfır");
    std::vector<Nokta> s;
    for (int i = 0; i <= n; ++i) {
        const double t = y.a0 + ((y.a1 - y.a0) * i) / n;
        s.push_back({y.merkez[0] + y.r * std::cos(t), y.merkez[1] + y.r * std::sin(t)});
    }
    return s;
}

ElipsBilgisi Eskiz::elips_bilgisi(const std::string& k) const {
    const Elips& e = elipsler.at(k);
    const Nokta M = noktalar.at(e.merkez);
    const Nokta F = noktalar.at(e.odak);
    const double c = std::hypot(F[0] - M[0], F[1] - M[1]);
    return {M, std::sqrt(c * c + e.b * e.b), e.b, std::atan2(F[1] - M[1], F[0] - M[0])};
}

std::vector<Nokta> Eskiz::elips_noktalari(const std::string& k, int n) const {
    const ElipsBilgisi e = elips_bilgisi(k);
    if (n == 0) throw SifiraBolmeHatasi("elips örnek sayısı sıfır");
    const double ct = std::cos(e.aci), st = std::sin(e.aci);
    std::vector<Nokta> s;
    for (int i = 0; i <= n; ++i) {
        const double t = (2 * std::numbers::pi * i) / n;
        s.push_back({e.merkez[0] + e.a * std::cos(t) * ct - e.b * std::sin(t) * st,
                     e.merkez[1] + e.a * std::cos(t) * st + e.b * std::sin(t) * ct});
    }
    return s;
}

namespace {

// A loaded form may hold a spline that its add operation would have refused.
void spline_denetle(const Spline& s) {
    if (s.derece < 0 || static_cast<long long>(s.kutuplar.size()) < static_cast<long long>(s.derece) + 1)
        throw std::invalid_argument(std::to_string(s.derece) + ". derece spline için en az " +
                                    std::to_string(static_cast<long long>(s.derece) + 1) + " nokta gerekli");
}

}  // namespace

Dugumler Eskiz::spline_dugumleri(const std::string& k) const {
    const Spline& s = splinelar.at(k);
    spline_denetle(s);
    return sl::eskiz::spline_dugumleri(static_cast<int>(s.kutuplar.size()), s.derece);
}

std::vector<Nokta> Eskiz::spline_noktalari(const std::string& k, int n) const {
    const Spline& s = splinelar.at(k);
    std::vector<Nokta> P;
    for (const auto& ad_ : s.kutuplar) P.push_back(noktalar.at(ad_));
    spline_denetle(s);
    return bspline_noktalari(P, s.derece, n);
}

// --- plane, frame and face names --------------------------------------------------------

const std::vector<std::pair<std::string, DuzlemKaydi>>& DUZLEMLER() {
    static const std::vector<std::pair<std::string, DuzlemKaydi>> t = {
        {"XY", {"Üst düzlem (XY)", {0.0, 0.0, 1.0}, {1.0, 0.0, 0.0}}},
        {"XZ", {"Ön düzlem (XZ)", {0.0, -1.0, 0.0}, {1.0, 0.0, 0.0}}},
        {"YZ", {"Sağ düzlem (YZ)", {1.0, 0.0, 0.0}, {0.0, 1.0, 0.0}}},
    };
    return t;
}

const std::vector<std::pair<std::string, std::string>>& YUZ_ADLARI() {
    static const std::vector<std::pair<std::string, std::string>> t = {
        {"son", "son yüz"},
        {"bas", "başlangıç yüzü"},
    };
    return t;
}

Vektor3 capraz(const Vektor3& a, const Vektor3& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

namespace {

const DuzlemKaydi& duzlem_kaydi(const std::string& ad) {
    for (const auto& [k, v] : DUZLEMLER())
        if (k == ad) return v;
    throw AnahtarHatasi(ad);
}

std::string json_metni(const nlohmann::ordered_json& j) {
    if (j.is_string()) return j.get<std::string>();
    if (j.is_null()) return "None";
    return j.dump();
}

Vektor3 uclu(const nlohmann::ordered_json& y, const char* anahtar) {
    auto it = y.find(anahtar);
    if (it == y.end() || it->is_null() || !it->is_array() || it->empty()) return {0.0, 0.0, 0.0};
    Vektor3 v{0.0, 0.0, 0.0};
    for (std::size_t i = 0; i < 3 && i < it->size(); ++i)
        if ((*it)[i].is_number()) v[i] = (*it)[i].get<double>();
    return v;
}

}  // namespace

Cerceve Eskiz::eksenler(double kaydirma_mm) const {
    if (const std::string* ad_ = std::get_if<std::string>(&duzlem)) {
        const DuzlemKaydi& d = duzlem_kaydi(*ad_);
        const Vektor3 y = capraz(d.normal, d.x);
        const Vektor3 o = {d.normal[0] * kaydirma_mm, d.normal[1] * kaydirma_mm, d.normal[2] * kaydirma_mm};
        return {o, d.x, y, d.normal};
    }
    if (!cerceve) throw std::runtime_error(ad + ": yüz çerçevesi hesaplanmadı");
    Cerceve c = *cerceve;
    for (int i = 0; i < 3; ++i) c[0][i] = (*cerceve)[0][i] + (*cerceve)[3][i] * kaydirma_mm;
    return c;
}

Vektor3 Eskiz::uc_boyut(const Nokta& p, double kaydirma_mm) const {
    const Cerceve c = eksenler(kaydirma_mm);
    Vektor3 s{};
    for (int i = 0; i < 3; ++i) s[i] = (c[0][i] + c[1][i] * p[0]) + c[2][i] * p[1];
    return s;
}

std::string duzlem_adi(const Eskiz& eskiz) {
    if (const std::string* ad_ = std::get_if<std::string>(&eskiz.duzlem)) return duzlem_kaydi(*ad_).ad;
    return yuz_adi(std::get<nlohmann::ordered_json>(eskiz.duzlem));
}

std::string yuz_adi(const nlohmann::ordered_json& yuz) {
    const bool harita = yuz.is_object();
    const std::string F = harita && yuz.contains("ozellik") ? json_metni(yuz["ozellik"]) : "None";
    const std::string k = harita && yuz.contains("yuz") ? json_metni(yuz["yuz"]) : "None";
    const bool k_metin = harita && yuz.contains("yuz") && yuz["yuz"].is_string();
    if (k_metin && k == "referans") return F + " (referans düzlemi)";
    if (k_metin && k == "duzlem") {
        const Vektor3 n = harita ? uclu(yuz, "normal") : Vektor3{};
        const Vektor3 p = harita ? uclu(yuz, "nokta") : Vektor3{};
        int eksen = -1;
        for (int i = 0; i < 3; ++i)
            if (std::fabs(std::fabs(n[i]) - 1.0) < 1e-9) {
                eksen = i;
                break;
            }
        if (eksen < 0) return F + " — eğik düz yüz";
        const double c = tesmar_ortak::sayi::yuvarla(p[eksen], 3) + 0.0;
        std::string cm = std::isnan(c) ? std::string("nan") : tesmar_ortak::sayi::g(c, 6);
        std::replace(cm.begin(), cm.end(), '.', ',');
        const char* buyuk[] = {"X", "Y", "Z"};
        const char* kucuk[] = {"x", "y", "z"};
        const std::string isaret = n[eksen] > 0 ? "+" : "\u2212";
        return F + " — düz yüz (" + isaret + buyuk[eksen] + " yönlü, " + kucuk[eksen] + " = " + cm + ")";
    }
    for (const auto& [tur_, ad_] : YUZ_ADLARI())
        if (k_metin && tur_ == k) return F + " — " + ad_;
    return F + " — yan yüz (" + k + ")";
}

}  // namespace sl::eskiz
