// One drive sizing as the drive window runs it after every edit: a trapezoid
// profile (1998 samples) and a motion copy of 2000 samples with a belt stage.
#include "dv/tahrik.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using dv::tahrik::Deger;

const Deger MOTOR{{"tur", "servo_motor"},
                  {"degerler", {{"J", 0.0012}, {"M_anma", "6,4"}, {"M_maks", 19}, {"n_maks", 6000}}}};

void Yamuk(benchmark::State& s) {
    const Deger g{{"mekanizma", "vidali_mil"},
                  {"profil", "yamuk"},
                  {"degerler", {{"kutle", "200"}, {"adim", "10"}, {"mil_capi", "25"}, {"mil_boyu", "1200"},
                                {"yol", "500"}, {"sure", "1,2"}, {"bekleme", "0,5"}, {"oran", "3"}}}};
    for (auto _ : s) benchmark::DoNotOptimize(dv::tahrik::hesapla(g, &MOTOR));
}
BENCHMARK(Yamuk)->Unit(benchmark::kMicrosecond);

void HareketKopyasi2000(benchmark::State& s) {
    Deger z = Deger::array(), h = Deger::array(), t = Deger::array(), j = Deger::array();
    for (int i = 0; i < 2000; ++i) {
        const double x = i / 1999.0;
        z.push_back(x * 2);
        h.push_back(20 * std::sin(3.141592653589793 * x));
        t.push_back(5 + 3 * std::cos(3.141592653589793 * x));
        j.push_back(0.02 + 0.01 * x);
    }
    Deger g{{"mekanizma", "vandor"},
            {"profil", "vandor"},
            {"degerler", {{"oran", "5"}, {"kademe_orani", "2"}}},
            {"hareket",
             {{"bicim", "vn-hareket-1"},
              {"surtunme", true},
              {"adim", 1999},
              {"zaman", z},
              {"motor", {{"tur", "doner"}, {"hiz", h}, {"tork", t}, {"atalet", j}}}}},
            {"kademe_kapasite",
             {{"tur", "v_kayis"}, {"degerler", {{"kesit", "SPA"}, {"d1", "100"}, {"d2", "200"}, {"C", "450"}}}}}};
    for (auto _ : s) benchmark::DoNotOptimize(dv::tahrik::hesapla(g, &MOTOR));
}
BENCHMARK(HareketKopyasi2000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
