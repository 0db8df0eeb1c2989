// Nets and the project check of large generated projects, built record by
// record: per page 50 placed symbols, 5 junction points, 80 wires and a
// multi-core cable; 100, 400 and 1,600 pages (the time should grow linearly).
#include "dv/ag.h"
#include "dv/semboller.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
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

Proje buyuk_proje(int sayfa_sayisi) {
    Proje p;
    Lcg r;
    // Per page: 4 crossings, 10 terminals, 6 coils, 12 auxiliary contacts,
    // 6 main contacts, 6 lamps, 6 fuses = 50 symbols; 5 junction points; 80 wires.
    const std::vector<std::pair<const char*, int>> karisim{
        {"GECIS", 4}, {"KLEMENS", 10}, {"BOBIN", 6}, {"KONTAK_NO", 12},
        {"KONTAK3", 6}, {"LAMBA", 6}, {"SIGORTA1", 6}};
    const char* potansiyeller[] = {"L1", "N", "+24V", "0V"};
    for (int sayfa = 1; sayfa <= sayfa_sayisi; ++sayfa) {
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

// One project of each size, built on first use.
const Proje& proje(int sayfa_sayisi) {
    static std::map<int, Proje> projeler;
    auto it = projeler.find(sayfa_sayisi);
    if (it == projeler.end()) it = projeler.emplace(sayfa_sayisi, buyuk_proje(sayfa_sayisi)).first;
    return it->second;
}

void sayfa_basina(benchmark::State& st, double toplam_ms) {
    st.counters["ms_sayfa"] = benchmark::Counter(toplam_ms / double(st.range(0)), benchmark::Counter::kAvgIterations);
}

void BM_Netler(benchmark::State& st) {
    const Proje& p = proje(int(st.range(0)));
    double ms = 0;
    for (auto _ : st) {
        const auto bas = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(dv::ag::netler(p, true));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
    }
    sayfa_basina(st, ms);
    st.counters["net"] = double(dv::ag::netler(p, true).size());
}
BENCHMARK(BM_Netler)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

void BM_Denetim(benchmark::State& st) {
    const Proje& p = proje(int(st.range(0)));
    double ms = 0;
    for (auto _ : st) {
        const auto bas = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(dv::ag::denetim(p));
        ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - bas).count();
    }
    sayfa_basina(st, ms);
    st.counters["bulgu"] = double(dv::ag::denetim(p).size());
}
BENCHMARK(BM_Denetim)->Arg(100)->Arg(400)->Arg(1600)->Unit(benchmark::kMillisecond);

// The refresh of the main window: nets already computed in the open scope.
void BM_DenetimKapsamda(benchmark::State& st) {
    const Proje& p = proje(int(st.range(0)));
    auto kapsam = dv::ag::ayni_durum();
    dv::ag::netler(p);
    for (auto _ : st) benchmark::DoNotOptimize(dv::ag::denetim(p));
}
BENCHMARK(BM_DenetimKapsamda)->Arg(100)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
