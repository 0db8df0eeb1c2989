#include "dv/pano.h"

#include <algorithm>

namespace dv::pano {

bool tur_mu(std::string_view tur) {
    return std::any_of(TURLER.begin(), TURLER.end(), [&](const auto& t) { return t.anahtar == tur; });
}

std::vector<DuzenOgesi> varsayilan_duzen(double en, double boy) {
    constexpr double k = 40;   // duct width
    constexpr double z = 130;  // zone height between ducts
    constexpr double ray = 35;
    std::vector<DuzenOgesi> sonuc;
    if (boy < 2 * k + z || en < 2 * k + 50) {
        sonuc.push_back({QStringLiteral("ray"), 5, boy / 2 - 17.5, std::max(en - 10, 10.0), ray});
        return sonuc;
    }
    std::vector<double> kanallar;
    std::vector<double> raylar;
    double t = boy - k;
    kanallar.push_back(t);
    while (t - z - k >= 0) {
        raylar.push_back(t - z / 2);
        t -= z + k;
        kanallar.push_back(t);
    }
    const double alt = kanallar.back();
    sonuc.push_back({QStringLiteral("kanal"), 0, alt, k, boy - alt});
    sonuc.push_back({QStringLiteral("kanal"), en - k, alt, k, boy - alt});
    for (double y : kanallar) sonuc.push_back({QStringLiteral("kanal"), k, y, en - 2 * k, k});
    for (double m : raylar) sonuc.push_back({QStringLiteral("ray"), k + 5, m - 17.5, en - 2 * k - 10, ray});
    return sonuc;
}

std::vector<std::pair<QString, const Deger*>> yerlesmis(const Proje& proje) {
    std::vector<std::pair<QString, const Deger*>> sonuc;
    for (const auto& [kimlik, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != "cihaz") continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(oge, "bmk"));
        auto it = std::find_if(sonuc.begin(), sonuc.end(), [&](const auto& c) { return c.first == bmk; });
        if (it != sonuc.end()) it->second = &oge;
        else sonuc.emplace_back(bmk, &oge);
    }
    return sonuc;
}

std::vector<const Deger*> ogeler(const Proje& proje, std::optional<std::int64_t> sayfa,
                                 const std::optional<QString>& tur) {
    std::vector<const Deger*> sonuc;
    const std::string t = tur ? tur->toStdString() : std::string();
    for (const auto& [kimlik, oge] : proje.pano) {
        if (sayfa) {
            auto s = oge.find("sayfa");
            if (s == oge.end() || !model::esit(*s, Deger(*sayfa))) continue;
        }
        if (tur && model::metin_uyesi(oge, "tur") != t) continue;
        sonuc.push_back(&oge);
    }
    return sonuc;
}

}  // namespace dv::pano
