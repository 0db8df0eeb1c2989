// Wires on the large generated project (100 pages, 5,000 symbols, 8,000
// wires): adding wires one step each, renumbering every wire under each rule,
// and pasting a page of 200 wires under each rule.

#include "buyuk_proje.h"
#include "dv/model.h"

#include <benchmark/benchmark.h>

#include <vector>

using dv::model::Deger;
using dv::model::Proje;

namespace {

const Proje& buyuk() {
    static const Proje p = bench::buyuk_proje();
    return p;
}

// The large project plus page 101 holding 120 symbols (4 of them potential
// crossings) and 200 wires between them, all added record by record.
const Proje& sayfali_buyuk() {
    static const Proje p = [] {
        Proje r = bench::buyuk_proje();
        r.sayfalar.push_back(Deger{{"no", 101}, {"ad", "Kopya kaynağı"}, {"tur", "elektrik"}});
        std::vector<std::int64_t> s;
        const char* turler[] = {"KONTAK_NO", "BOBIN", "LAMBA", "KONTAK_NC"};
        const char* potansiyeller[] = {"L1", "N", "+24V", "0V"};
        for (int i = 0; i < 120; ++i) {
            const std::int64_t k = r._kimlik();
            const bool gecis = i % 30 == 0;
            Deger oz = Deger::object();
            if (gecis) oz["AD"] = potansiyeller[i / 30];
            r.semboller.koy(k, Deger{{"kimlik", k}, {"tur", gecis ? "GECIS" : turler[i % 4]}, {"sayfa", 101},
                                     {"x", 30.0 + (i % 12) * 30.0}, {"y", 30.0 + (i / 12) * 25.0}, {"don", 0},
                                     {"ayna", false}, {"bmk", gecis ? std::string() : bench::ek("-KP", i / 2 + 1)},
                                     {"uclar", Deger::object()}, {"aciklama", ""}, {"oz", oz}});
            s.push_back(k);
        }
        auto uc = [&](int i, bool ust) {
            const bool gecis = i % 30 == 0;
            return Deger::array({"S", s[std::size_t(i)], gecis ? "U" : (ust ? "U" : "A")});
        };
        for (int j = 0; j < 200; ++j) {
            const int a = j % 120;
            int b = (j * 7 + 13) % 120;
            if (b == a) b = (b + 1) % 120;
            const std::int64_t k = r._kimlik();
            r.teller.koy(k, Deger{{"kimlik", k}, {"sayfa", 101}, {"a", uc(a, j < 120)}, {"b", uc(b, j >= 120)},
                                  {"ara", Deger::array()}, {"tur", "kablo"}, {"no", bench::ek("W", 8001 + j)},
                                  {"kesit", "1"}, {"renk", ""}, {"cap", ""}, {"kablo", ""}, {"damar", ""},
                                  {"uzunluk", nullptr}});
        }
        return r;
    }();
    return p;
}

// 1,000 wires, each its own step "Tel çek", between points made beforehand.
void tel_ekle_1000(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Proje p = buyuk();
        std::vector<std::int64_t> n;
        p.islem(QStringLiteral("Noktalar"), [&] {
            for (int i = 0; i < 2000; ++i) n.push_back(p.nokta_ekle(1 + (i / 2) % 100, 30.0 + (i % 70) * 5.0, 20.0 + (i / 70) * 5.0));
        });
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i)
            p.tel_ekle(1 + i % 100, dv::model::ref_n(n[std::size_t(2 * i)]),
                       dv::model::ref_n(n[std::size_t(2 * i + 1)]));
        benchmark::DoNotOptimize(p.teller.size());
    }
}
BENCHMARK(tel_ekle_1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// Undoing one "Tel çek" step (the wire added beforehand, untimed).
void tel_geri_al(benchmark::State& state) {
    Proje p = buyuk();
    std::vector<std::int64_t> n;
    p.islem(QStringLiteral("Noktalar"), [&] {
        for (int i = 0; i < 200; ++i) n.push_back(p.nokta_ekle(1 + (i / 2) % 100, 30.0 + (i % 70) * 5.0, 20.0));
    });
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        p.tel_ekle(1 + std::int64_t(i % 100), dv::model::ref_n(n[2 * i]), dv::model::ref_n(n[2 * i + 1]));
        i = (i + 1) % 100;
        state.ResumeTiming();
        benchmark::DoNotOptimize(p.geri_al());
    }
}
BENCHMARK(tel_geri_al)->Unit(benchmark::kMillisecond);

// Every wire of the generated project under one rule (undone between runs).
void numaralar(benchmark::State& state, const char* kural) {
    Proje p = buyuk();
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.tel_numaralari_ver(QString::fromUtf8(kural)));
        state.PauseTiming();
        p.geri_al();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(numaralar, sirali, "sirali")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(numaralar, sayfa_sutun, "sayfa_sutun")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(numaralar, potansiyel, "potansiyel")->Unit(benchmark::kMillisecond);

// The 200-wire page pasted with new designations under one rule.
void yapistir_200(benchmark::State& state, const char* kural) {
    Proje p = sayfali_buyuk();
    p.numara_kurali = QString::fromUtf8(kural);
    std::vector<std::int64_t> sk, nk;
    for (const Deger* s : p.sayfadaki(101).semboller) sk.push_back(s->at("kimlik").get<std::int64_t>());
    const Deger kopya = p.kopya_al(sk, nk);
    if (kopya["teller"].size() != 200) state.SkipWithError("kopya 200 tel değil");
    for (auto _ : state) {
        benchmark::DoNotOptimize(p.yapistir(kopya, 50));
        state.PauseTiming();
        p.geri_al();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(yapistir_200, sirali, "sirali")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(yapistir_200, sayfa_sutun, "sayfa_sutun")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(yapistir_200, potansiyel, "potansiyel")->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
