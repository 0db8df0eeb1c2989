// Drive sizing at project level: which devices are motors, the sizing of one
// device from its stored input, and the drive entries of the project check.
#include "dv/ag.h"
#include "dv/model.h"
#include "dv/tahrik.h"
#include "dv/tahrik_ic.h"

#include <algorithm>

namespace dv::tahrik {

namespace {

using ic::dolu;

const Deger* cihaz(const model::Proje& proje, const QString& bmk) {
    if (!proje.cihazlar.is_object()) return nullptr;
    auto it = proje.cihazlar.find(bmk.toStdString());
    return it == proje.cihazlar.end() ? nullptr : &*it;
}


std::string sag_kirp(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

bool motor_mu(const model::Proje& proje, const QString& bmk) {
    if (bmk.isEmpty()) return false;
    if (const Deger* c = cihaz(proje, bmk); c && c->is_object()) {
        auto t = c->find("tur");
        if (t != c->end() && t->is_string() &&
            std::find(MOTOR_TURLERI.begin(), MOTOR_TURLERI.end(), t->get<std::string>()) != MOTOR_TURLERI.end())
            return true;
    }
    const std::string b = bmk.toStdString();
    for (const auto& [kimlik, s] : proje.semboller) {
        if (!s.is_object()) continue;
        auto bm = s.find("bmk");
        if (bm == s.end() || !bm->is_string() || bm->get_ref<const std::string&>() != b) continue;
        auto tur = s.find("tur");
        if (tur == s.end() || !tur->is_string()) continue;
        // A type the library lacks (a file written elsewhere) is no motor.
        const semboller::Sembol* sem = semboller::SEMBOLLER.bul(QString::fromStdString(tur->get<std::string>()));
        if (sem && sem->harf == u"M") return true;
    }
    return false;
}

std::optional<Sonuc> proje_hesabi(const model::Proje& proje, const QString& bmk) {
    const Deger* c = cihaz(proje, bmk);
    const Deger girdi = proje.tahrik_girdisi(bmk);
    if (!dolu(&girdi)) return std::nullopt;
    static const Deger bos = Deger::object();
    return hesapla(girdi, c ? c : &bos);
}

std::vector<std::pair<QString, QString>> denetim(const model::Proje& proje) {
    std::vector<std::pair<QString, QString>> l;
    std::vector<std::string> adlar;
    if (proje.cihazlar.is_object())
        for (const auto& [bmk, c] : proje.cihazlar.items()) {
            if (!c.is_object()) continue;
            auto t = c.find("tahrik");
            if (t != c.end() && dolu(&*t)) adlar.push_back(bmk);
        }
    std::sort(adlar.begin(), adlar.end());  // UTF-8 byte order is code point order
    for (const std::string& ad : adlar) {
        const QString bmk = QString::fromStdString(ad);
        std::optional<Sonuc> s;
        try {
            s = proje_hesabi(proje, bmk);
        } catch (const TahrikHatasi& e) {
            l.emplace_back(QStringLiteral("uyarı"),
                           QString::fromStdString("Tahrik " + ad + ": girdi hatası — " + e.what()));
            continue;
        }
        if (!s) continue;
        std::string asilan, eksik;
        for (const Denetim& r : s->denetimler) {
            if (r.durum == "asildi") {
                // An at-least row is exceeded by falling short of its minimum.
                const char* iliski = r.kucuk_esit ? " > " : " < ";
                asilan += (asilan.empty() ? "" : "; ") +
                          sag_kirp(r.ad + " " + metin(r.deger) + iliski + metin(r.sinir) + " " + r.birim);
            } else if (r.durum == "deger_yok") {
                eksik += (eksik.empty() ? "" : "; ") + r.ad + " (" + r.aciklama + ")";
            }
        }
        if (!asilan.empty())
            l.emplace_back(QStringLiteral("uyarı"), QString::fromStdString("Tahrik " + ad + ": aşıldı — " + asilan));
        if (!eksik.empty())
            l.emplace_back(QStringLiteral("bilgi"),
                           QString::fromStdString("Tahrik " + ad + ": denetlenemedi — " + eksik));
    }
    return l;
}

namespace {

const ag::DenetimKaydi kayit{{QStringLiteral("Tahrik"), ag::sira::TAHRIK,
                              [](const model::Proje& p) {
                                  ag::Bulgular b;
                                  for (auto& [onem, ileti] : denetim(p)) b.push_back({onem, ileti});
                                  return b;
                              },
                              ag::DenetimKosulu::Tahrik}};

}  // namespace

}  // namespace dv::tahrik
