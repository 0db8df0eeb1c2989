#include "dv/kapak.h"

#include "dv/model.h"
#include "tesmar_ortak/qt/metin.h"

#include <algorithm>
#include <map>
#include <set>

namespace dv::kapak {

namespace {

using semboller::KapakOlcusu;
using semboller::SEMBOLLER;

// Natural order key: letters Turkish-folded, runs of digits by value.
int dogal_karsilastir(const QString& a0, const QString& b0) {
    const QString a = tesmar_ortak::qt::metin::tr_katla(a0);
    const QString b = tesmar_ortak::qt::metin::tr_katla(b0);
    qsizetype i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (a[i].isDigit() && b[j].isDigit()) {
            qsizetype i2 = i, j2 = j;
            while (i2 < a.size() && a[i2].isDigit()) ++i2;
            while (j2 < b.size() && b[j2].isDigit()) ++j2;
            QString sa = a.mid(i, i2 - i), sb = b.mid(j, j2 - j);
            while (sa.size() > 1 && sa[0] == u'0') sa.remove(0, 1);
            while (sb.size() > 1 && sb[0] == u'0') sb.remove(0, 1);
            if (sa.size() != sb.size()) return sa.size() < sb.size() ? -1 : 1;
            if (int c = sa.compare(sb)) return c;
            i = i2;
            j = j2;
            continue;
        }
        if (a[i] != b[j]) return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    if (i < a.size()) return 1;
    if (j < b.size()) return -1;
    return 0;
}

}  // namespace

bool tutamakli(const model::Proje& proje, const QString& bmk) {
    auto it = proje.cihazlar.find(bmk.toStdString());
    if (it == proje.cihazlar.end() || !it->is_object()) return false;
    auto t = it->find("tutamak");
    return t != it->end() && model::dogru_mu(*t);
}

std::optional<KapakOlcusu> tanim(const model::Proje& proje, const QString& tur, const QString& bmk) {
    const semboller::Sembol* s = SEMBOLLER.bul(tur);
    if (!s) return std::nullopt;
    if (s->kapak) return s->kapak;
    if (s->tutamak && tutamakli(proje, bmk)) return s->tutamak;
    return std::nullopt;
}

QStringList kapak_cihazlari(const model::Proje& proje) {
    // Tag → door-symbol kinds, tags in order of first appearance.
    QStringList sira;
    std::map<QString, std::set<QString>> turler;
    for (const auto& [kimlik, sembol] : proje.semboller) {
        if (!sembol.is_object()) continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(sembol, "bmk"));
        if (bmk.isEmpty()) continue;
        const QString tur = QString::fromStdString(model::metin_uyesi(sembol, "tur"));
        if (!tanim(proje, tur, bmk)) continue;
        auto [it, yeni] = turler.try_emplace(bmk);
        if (yeni) sira << bmk;
        it->second.insert(tur);
    }
    std::vector<std::pair<int, QString>> satirlar;
    for (const QString& bmk : sira) {
        QString ana;
        double en_buyuk = -1;
        qsizetype ana_sira = 0;
        for (const QString& tur : turler[bmk]) {
            const KapakOlcusu k = *tanim(proje, tur, bmk);
            const double alan = k.on.en * k.on.boy;
            const qsizetype yer = SEMBOLLER.sira(tur);
            if (alan > en_buyuk || (alan == en_buyuk && yer < ana_sira)) {
                ana = tur;
                en_buyuk = alan;
                ana_sira = yer;
            }
        }
        satirlar.emplace_back(tanim(proje, ana, bmk)->sira, bmk);
    }
    std::stable_sort(satirlar.begin(), satirlar.end(), [](const auto& a, const auto& b) {
        if (a.first != b.first) return a.first < b.first;
        return dogal_karsilastir(a.second, b.second) < 0;
    });
    QStringList sonuc;
    for (const auto& s : satirlar) sonuc << s.second;
    return sonuc;
}

std::vector<std::pair<QString, const nlohmann::ordered_json*>> yerlesmis(const model::Proje& proje) {
    std::vector<std::pair<QString, const nlohmann::ordered_json*>> sonuc;
    for (const auto& [kimlik, oge] : proje.pano) {
        if (model::metin_uyesi(oge, "tur") != TUR) continue;
        const QString bmk = QString::fromStdString(model::metin_uyesi(oge, "bmk"));
        auto it = std::find_if(sonuc.begin(), sonuc.end(), [&](const auto& c) { return c.first == bmk; });
        if (it != sonuc.end()) it->second = &oge;
        else sonuc.emplace_back(bmk, &oge);
    }
    return sonuc;
}

}  // namespace dv::kapak
