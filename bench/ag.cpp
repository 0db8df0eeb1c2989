// Nets and the project check of a large generated project: 100 pages, 5,000
// placed symbols, 8,000 wires, built record by record.
#include "dv/ag.h"
#include "dv/semboller.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using dv::model::Deger;
using dv::model::Proje;

// Deterministic pseudo-random numbers.
struct Lcg {
    std::uint64_t s = 12345;
    std::uint64_t operator()(std::uint64_t n) {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return (s >> 33) % n;
    }
};

Proje buyuk_proje() {
    Proje p;
    Lcg r;
    // Per page: 4 crossings, 10 terminals, 6 coils, 12 auxiliary contacts,
    // 6 main contacts, 6 lamps, 6 fuses = 50 symbols; 5 junction points; 80 wires.
    const std::vector<std::pair<const char*, int>> karisim{
        {"GECIS", 4}, {"KLEMENS", 10}, {"BOBIN", 6}, {"KONTAK_NO", 12},
        {"KONTAK3", 6}, {"LAMBA", 6}, {"SIGORTA1", 6}};
    const char* potansiyeller[] = {"L1", "N", "+24V", "0V"};
    for (int sayfa = 1; sayfa <= 100; ++sayfa) {
        p.sayfalar.push_back({{"no", sayfa}, {"ad", "Sayfa " + std::to_string(sayfa)}, {"tur", "elektrik"}});
        std::vector<Deger> uclar;
        int sira = 0;
        for (const auto& [tur, adet] : karisim) {
            for (int i = 0; i < adet; ++i, ++sira) {
                const std::int64_t id = p._kimlik();
                std::string bmk;
                Deger oz = Deger::object();
                Deger ucad = Deger::object();
                const std::string t = tur;
                if (t == "GECIS") oz["AD"] = potansiyeller[i % 4];
                else if (t == "KLEMENS") {
                    bmk = "-X" + std::to_string(sayfa);
                    ucad = {{"U", std::to_string(i + 1)}, {"A", std::to_string(i + 1)}};
                } else if (t == "LAMBA") bmk = "-H" + std::to_string(sayfa) + std::to_string(i);
                else if (t == "SIGORTA1") bmk = "-F" + std::to_string(sayfa) + std::to_string(i);
                else bmk = "-K" + std::to_string(sayfa) + std::to_string(i % 6);  // coil and its contacts
                p.semboller.koy(id, {{"don", 0}, {"ayna", false}, {"kimlik", id}, {"tur", tur},
                                     {"sayfa", sayfa}, {"x", 25.0 + 7.5 * sira}, {"y", 150.0},
                                     {"bmk", bmk}, {"uclar", ucad}, {"aciklama", ""}, {"oz", oz}});
                for (const auto& [k, uc] : dv::semboller::SEMBOLLER.at(QString::fromUtf8(tur)).uclar)
                    uclar.push_back(Deger::array({"S", id, k.toStdString()}));
            }
        }
        std::vector<Deger> noktalar;
        for (int i = 0; i < 5; ++i) {
            const std::int64_t id = p._kimlik();
            p.noktalar.koy(id, {{"kimlik", id}, {"sayfa", sayfa}, {"x", 60.0 + 70 * i}, {"y", 100.0}});
            noktalar.push_back(Deger::array({"N", id}));
        }
        const std::string kablo = "-W" + std::to_string(sayfa);
        p.kablolar[kablo] = {{"malzeme", ""}, {"bmk", kablo}, {"tip", sayfa % 2 ? "" : "H05VV-F"}, {"damar", 5}};
        for (int i = 0; i < 80; ++i) {
            const std::int64_t id = p._kimlik();
            Deger a = i < 10 ? noktalar[std::size_t(i % 5)] : uclar[r(uclar.size())];
            Deger b = uclar[r(uclar.size())];
            const bool kabloda = i >= 70;
            p.teller.koy(id, {{"kablo", kabloda ? kablo : ""}, {"damar", kabloda ? std::to_string(i - 69) : ""},
                              {"uzunluk", nullptr}, {"kimlik", id}, {"sayfa", sayfa}, {"a", a}, {"b", b},
                              {"ara", Deger::array()}, {"tur", "kablo"}, {"no", ""}});
        }
        for (int i = 0; i < 6; ++i) {
            Deger c = dv::model::cihaz_varsayilani();
            c["malzeme"] = i % 2 ? "3RT2015" : "";
            c["siparis_no"] = "3RT2015-1BB41";
            c["degerler"] = {{"ana_kontak", 3}, {"yardimci_no", 1}, {"yardimci_nc", 0}};
            p.cihazlar["-K" + std::to_string(sayfa) + std::to_string(i)] = c;
        }
    }
    return p;
}

const Proje& proje() {
    static const Proje p = buyuk_proje();
    return p;
}

void BM_Netler(benchmark::State& st) {
    const Proje& p = proje();
    for (auto _ : st) benchmark::DoNotOptimize(dv::ag::netler(p, true));
    st.counters["net"] = double(dv::ag::netler(p, true).size());
}
BENCHMARK(BM_Netler)->Unit(benchmark::kMillisecond);

void BM_Denetim(benchmark::State& st) {
    const Proje& p = proje();
    for (auto _ : st) benchmark::DoNotOptimize(dv::ag::denetim(p));
    st.counters["bulgu"] = double(dv::ag::denetim(p).size());
}
BENCHMARK(BM_Denetim)->Unit(benchmark::kMillisecond);

// The refresh of the main window: nets already computed in the open scope.
void BM_DenetimKapsamda(benchmark::State& st) {
    const Proje& p = proje();
    auto kapsam = dv::ag::ayni_durum();
    dv::ag::netler(p);
    for (auto _ : st) benchmark::DoNotOptimize(dv::ag::denetim(p));
}
BENCHMARK(BM_DenetimKapsamda)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
