// The sketch record: tables, naming, add operations, deleting, merging and
// summaries.
#include "sl/eskiz.h"

#include <algorithm>

namespace sl::eskiz {

const std::vector<std::pair<std::string, std::string>>& KISIT_ADLARI() {
    static const std::vector<std::pair<std::string, std::string>> t = {
        {"yatay", "Yatay"},
        {"dikey", "Dikey"},
        {"esit", "Eşit"},
        {"uzunluk", "Uzunluk"},
        {"cap", "Çap"},
        {"yatay_mesafe", "Yatay mesafe"},
        {"dikey_mesafe", "Dikey mesafe"},
        {"mesafe", "Mesafe"},
        {"sabit", "Sabit"},
        {"nokta_cizgide", "Çizgi üstünde"},
        {"simetrik", "Simetrik"},
        {"yatay_hizali", "Yatay hizalı"},
        {"dikey_hizali", "Dikey hizalı"},
        {"surukle", "Sürükleme"},
        {"paralel", "Paralel"},
        {"dik", "Dik"},
        {"teget", "Teğet"},
        {"esmerkezli", "Eş merkezli"},
        {"cakisik", "Çakışık"},
        {"nokta_egride", "Eğri üstünde"},
        {"orta_nokta", "Orta nokta"},
        {"yaricap", "Yarıçap"},
        {"aci", "Açı"},
        {"nokta_cizgi", "Çizgiye uzaklık"},
        {"teget_uc", "Uçta teğet"},
        {"egri_mesafe", "Eğri uzaklığı"},
        {"elips_a", "Elipsin büyük yarıçapı"},
        {"elips_b", "Elipsin küçük yarıçapı"},
    };
    return t;
}

const std::string* kisit_adi(const std::string& tur) {
    static const std::unordered_map<std::string, std::string> h = [] {
        std::unordered_map<std::string, std::string> m;
        for (const auto& [k, v] : KISIT_ADLARI()) m.emplace(k, v);
        return m;
    }();
    auto it = h.find(tur);
    return it == h.end() ? nullptr : &it->second;
}

const std::vector<std::string>& OLCULU_KISITLAR() {
    static const std::vector<std::string> t = {"uzunluk",      "mesafe",       "cap",
                                               "yaricap",      "nokta_cizgi",  "aci",
                                               "yatay_mesafe", "dikey_mesafe", "egri_mesafe",
                                               "elips_a",      "elips_b"};
    return t;
}

const std::set<std::string>& OLCULU() {
    static const std::set<std::string> t(OLCULU_KISITLAR().begin(), OLCULU_KISITLAR().end());
    return t;
}

const std::vector<std::string>& TSPR4_KISITLARI() {
    static const std::vector<std::string> t = {"egri_mesafe"};
    return t;
}

const std::vector<std::string>& POZITIF_KISITLAR() {
    static const std::vector<std::string> t = {"uzunluk",     "mesafe",      "cap",     "yaricap",
                                               "nokta_cizgi", "egri_mesafe", "elips_a", "elips_b"};
    return t;
}

const std::vector<std::string>& ESKIZ_ALANLARI() {
    static const std::vector<std::string> t = {
        "tur",      "ad",        "duzlem",     "kaydirma", "noktalar",   "cizgiler",
        "cemberler", "yaylar",   "yardimci",   "kisitlar", "bastirildi", "sayac",
        "donusumler", "elipsler", "splinelar"};
    return t;
}

// --- record ---------------------------------------------------------------------

Eskiz::Eskiz(std::string ad_, Duzlem duzlem_, double kaydirma_)
    : ad(std::move(ad_)), duzlem(std::move(duzlem_)), kaydirma(kaydirma_) {
    noktalar.ata(ORIJIN, Nokta{0.0, 0.0});
}

std::string Eskiz::id(const std::string& onek) {
    ++sayac;
    for (;;) {
        std::string ad_ = onek + std::to_string(sayac);
        if (!noktalar.icerir(ad_) && !cizgiler.icerir(ad_) && !cemberler.icerir(ad_) &&
            !yaylar.icerir(ad_) && !elipsler.icerir(ad_) && !splinelar.icerir(ad_))
            return ad_;
        ++sayac;
    }
}

std::string Eskiz::nokta_ekle(double x, double y) {
    std::string k = id("N");
    noktalar.ata(k, Nokta{x, y});
    return k;
}

std::string Eskiz::cizgi_ekle(const std::string& p1, const std::string& p2) {
    std::string k = id("C");
    cizgiler.ata(k, Cizgi{p1, p2});
    return k;
}

std::string Eskiz::cember_ekle(const std::string& merkez, double r) {
    std::string k = id("M");
    cemberler.ata(k, Cember{merkez, r});
    return k;
}

std::string Eskiz::yay_ekle(const std::string& merkez, const std::string& bas, const std::string& son) {
    std::string k = id("Y");
    yaylar.ata(k, Yay{merkez, bas, son});
    return k;
}

std::string Eskiz::elips_ekle(const std::string& merkez, const std::string& odak, double b) {
    std::string k = id("E");
    elipsler.ata(k, Elips{merkez, odak, b});
    return k;
}

std::string Eskiz::spline_ekle(const std::vector<std::string>& kutuplar, int derece) {
    if (static_cast<long long>(kutuplar.size()) < static_cast<long long>(derece) + 1)
        throw std::invalid_argument(std::to_string(derece) + ". derece spline için en az " +
                                    std::to_string(static_cast<long long>(derece) + 1) +
                                    " nokta gerekli");
    std::string k = id("S");
    splinelar.ata(k, Spline{kutuplar, derece});
    return k;
}

bool Eskiz::yardimci_yap(const std::string& oge, std::optional<bool> acik) {
    bool durum_ = acik.has_value() ? *acik : !yardimci.count(oge);
    if (durum_)
        yardimci.insert(oge);
    else
        yardimci.erase(oge);
    return durum_;
}

int Eskiz::kisit_ekle(const std::string& tur_, std::vector<std::string> ogeler,
                      const KisitSecenek& secenek) {
    Kisit k;
    k.tur = tur_;
    k.ogeler = std::move(ogeler);
    k.param = secenek.param;
    if (tur_ == "yatay_mesafe" || tur_ == "dikey_mesafe" || tur_ == "aci") k.yon = secenek.yon;
    k.konum = secenek.konum;
    kisitlar.push_back(std::move(k));
    return static_cast<int>(kisitlar.size()) - 1;
}

std::pair<std::vector<std::string>, std::vector<std::string>> Eskiz::dikdortgen(double x0, double y0,
                                                                                double x1, double y1) {
    std::vector<std::string> p = {nokta_ekle(x0, y0), nokta_ekle(x1, y0), nokta_ekle(x1, y1),
                                  nokta_ekle(x0, y1)};
    std::vector<std::string> c;
    for (int i = 0; i < 4; ++i) c.push_back(cizgi_ekle(p[i], p[(i + 1) % 4]));
    kisit_ekle("yatay", {c[0]});
    kisit_ekle("dikey", {c[1]});
    kisit_ekle("yatay", {c[2]});
    kisit_ekle("dikey", {c[3]});
    return {p, c};
}

// --- deleting ----------------------------------------------------------------------

bool Eskiz::kullaniliyor(const std::string& p) const {
    for (const auto& [_, c] : cizgiler)
        if (c[0] == p || c[1] == p) return true;
    for (const auto& [_, c] : cemberler)
        if (c.merkez == p) return true;
    for (const auto& [_, y] : yaylar)
        if (y.merkez == p || y.bas == p || y.son == p) return true;
    for (const auto& [_, e] : elipsler)
        if (e.merkez == p || e.odak == p) return true;
    for (const auto& [_, s] : splinelar)
        if (std::find(s.kutuplar.begin(), s.kutuplar.end(), p) != s.kutuplar.end()) return true;
    return false;
}

namespace {

bool ortak_var(const std::vector<std::string>& ogeler, const std::set<std::string>& kume) {
    for (const auto& o : ogeler)
        if (kume.count(o)) return true;
    return false;
}

}  // namespace

void Eskiz::sil(const std::string& oge) {
    if (oge == ORIJIN) return;
    std::set<std::string> silinecek = {oge};
    std::vector<std::string> sirali = {oge};  // removal order: the name, then its dependents
    if (noktalar.icerir(oge)) {
        auto ekle = [&](const std::string& ad_) {
            if (silinecek.insert(ad_).second) sirali.push_back(ad_);
        };
        for (const auto& [ad_, c] : cizgiler)
            if (c[0] == oge || c[1] == oge) ekle(ad_);
        for (const auto& [ad_, c] : cemberler)
            if (c.merkez == oge) ekle(ad_);
        for (const auto& [ad_, y] : yaylar)
            if (y.merkez == oge || y.bas == oge || y.son == oge) ekle(ad_);
        for (const auto& [ad_, e] : elipsler)
            if (e.merkez == oge || e.odak == oge) ekle(ad_);
        for (const auto& [ad_, s] : splinelar)
            if (std::find(s.kutuplar.begin(), s.kutuplar.end(), oge) != s.kutuplar.end()) ekle(ad_);
    }
    std::vector<std::string> uclar;
    for (const auto& ad_ : sirali) {
        if (const Cizgi* c = cizgiler.bul(ad_)) {
            uclar.push_back((*c)[0]);
            uclar.push_back((*c)[1]);
            cizgiler.sil(ad_);
        } else if (const Cember* m = cemberler.bul(ad_)) {
            uclar.push_back(m->merkez);
            cemberler.sil(ad_);
        } else if (const Yay* y = yaylar.bul(ad_)) {
            uclar.insert(uclar.end(), {y->merkez, y->bas, y->son});
            yaylar.sil(ad_);
        } else if (const Elips* e = elipsler.bul(ad_)) {
            uclar.insert(uclar.end(), {e->merkez, e->odak});
            elipsler.sil(ad_);
        } else if (const Spline* s = splinelar.bul(ad_)) {
            uclar.insert(uclar.end(), s->kutuplar.begin(), s->kutuplar.end());
            splinelar.sil(ad_);
        } else {
            noktalar.sil(ad_);
        }
        yardimci.erase(ad_);
    }
    for (const auto& p : uclar) {
        if (p == ORIJIN) continue;
        if (noktalar.icerir(p) && !kullaniliyor(p)) {
            noktalar.sil(p);
            yardimci.erase(p);
            silinecek.insert(p);
        }
    }
    std::erase_if(kisitlar, [&](const Kisit& k) { return ortak_var(k.ogeler, silinecek); });
    std::erase_if(donusumler, [&](const Donusum& d) { return ortak_var(d.ogeler, silinecek); });
}

// --- merging -------------------------------------------------------------------------

void Eskiz::birlestir(const std::string& eski, const std::string& yeni) {
    if (eski == yeni || eski == ORIJIN) return;
    auto degis = [&](std::string& s) {
        if (s == eski) s = yeni;
    };
    for (auto& [_, c] : cizgiler) {
        degis(c[0]);
        degis(c[1]);
    }
    for (auto& [_, c] : cemberler) degis(c.merkez);
    for (auto& [_, y] : yaylar) {
        degis(y.merkez);
        degis(y.bas);
        degis(y.son);
    }
    for (auto& [_, e] : elipsler) {
        degis(e.merkez);
        degis(e.odak);
    }
    for (auto& [_, s] : splinelar)
        for (auto& k : s.kutuplar) degis(k);
    for (auto& k : kisitlar)
        for (auto& o : k.ogeler) degis(o);
    noktalar.sil(eski);
    yardimci.erase(eski);
    for (auto& d : donusumler)
        for (auto& [_, p] : d.noktalar) degis(p);
}

// --- summaries -------------------------------------------------------------------------

std::vector<std::string> Eskiz::serbest_noktalar() const {
    std::vector<std::string> s;
    for (const auto& [ad_, _] : noktalar)
        if (ad_ != ORIJIN && !yardimci.count(ad_) && !kullaniliyor(ad_)) s.push_back(ad_);
    return s;
}

std::vector<std::pair<std::string, std::optional<double>>> Eskiz::delik_merkezleri() const {
    std::vector<std::pair<std::string, std::optional<double>>> s;
    for (const auto& p : serbest_noktalar()) s.emplace_back(p, std::nullopt);
    for (const auto& [ad_, c] : cemberler)
        if (!yardimci.count(ad_)) s.emplace_back(c.merkez, c.r);
    return s;
}

std::vector<std::pair<int, Kisit>> Eskiz::olculer() const {
    std::vector<std::pair<int, Kisit>> s;
    for (std::size_t i = 0; i < kisitlar.size(); ++i)
        if (OLCULU().count(kisitlar[i].tur)) s.emplace_back(static_cast<int>(i), kisitlar[i]);
    return s;
}

}  // namespace sl::eskiz
