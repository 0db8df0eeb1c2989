// Reading and writing a drawing of 200,000 mixed entities, beside the Python
// DXF tools on the same file (spawned once per run when installed).
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>
#include <sstream>

#include "sl/dxf/belge.h"

using namespace sl::dxf;

namespace {

constexpr int VARLIK = 200000;

// A drawing of n mixed entities, written once per run.
std::filesystem::path ornek_dosya(int n = VARLIK) {
    static std::map<int, std::filesystem::path> yollar;
    if (auto it = yollar.find(n); it != yollar.end()) return it->second;
    const std::filesystem::path yol = [n] {
        auto p = std::filesystem::temp_directory_path() /
                 (n == VARLIK ? std::string("bench_dxf_200k.dxf") : "bench_dxf_" + std::to_string(n) + ".dxf");
        auto b = Belge::yeni();
        b->katmanlar().ekle("KABLO", {{"color", int64_t{5}}});
        b->uygulama_ekle("ZQ_DRV");
        auto& blok = b->blok_olustur("SEMBOL");
        blok.cizgi_ekle({0, 0}, {5, 0});
        blok.cember_ekle({2.5, 0}, 1);
        blok.attdef_ekle("BMK", {0, -2}, "-K1");
        auto& msp = b->model();
        for (int i = 0; i < n; ++i) {
            const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
            switch (i % 8) {
            case 0: msp.cizgi_ekle({x, y}, {x + 5, y + 3}, {{"layer", std::string("KABLO")}}); break;
            case 1: msp.cember_ekle({x, y}, 2.5); break;
            case 2: msp.yay_ekle({x, y}, 3, 10, 200); break;
            case 3: msp.lwpolyline_ekle({{x, y, 0, 0, 0}, {x + 4, y, 0, 0, 0.5}, {x + 4, y + 4, 0, 0, 0}}, true); break;
            case 4: msp.yazi_ekle("Kablo -W" + std::to_string(i), {{"insert", Vek3{x, y}}, {"height", 2.5}}); break;
            case 5: {
                auto& l = msp.cizgi_ekle({x, y}, {x, y + 5});
                l.xdata_ata("ZQ_DRV", {{1000, std::string("NO=" + std::to_string(i))}, {1000, std::string("KESIT=1,5")}});
                break;
            }
            case 6: msp.nokta_ekle({x, y}); break;
            default: msp.blok_ref_ekle("SEMBOL", {x, y}, {{"rotation", 90.0}}); break;
            }
        }
        b->kaydet(p);
        return p;
    }();
    yollar.emplace(n, yol);
    return yol;
}

size_t yigin() { return mallinfo2().uordblks; }

void BM_DxfOku(benchmark::State& s) {
    const auto& yol = ornek_dosya();
    size_t bellek = 0;
    for (auto _ : s) {
        const size_t once = yigin();
        auto b = Belge::oku(yol);
        bellek = yigin() - once;
        benchmark::DoNotOptimize(b.get());
    }
    s.counters["bellek_MB"] = static_cast<double>(bellek) / 1e6;
    s.counters["varlik"] = VARLIK;
}
BENCHMARK(BM_DxfOku)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfYaz(benchmark::State& s) {
    auto b = Belge::oku(ornek_dosya());
    const auto hedef = std::filesystem::temp_directory_path() / "bench_dxf_200k_yaz.dxf";
    for (auto _ : s) b->kaydet(hedef);
    s.counters["MB"] = static_cast<double>(std::filesystem::file_size(hedef)) / 1e6;
}
BENCHMARK(BM_DxfYaz)->Unit(benchmark::kMillisecond)->Iterations(3);

const std::string& python() {
    static const std::string p = std::filesystem::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3";
    return p;
}

// Runs a Python script (written to the temporary folder) with the arguments and
// reads the numbers it prints; false when it could not run or printed fewer.
bool betik_calistir(const char* ad, const char* betik, const std::string& argumanlar, std::vector<double>& sayilar) {
    const auto yol = std::filesystem::temp_directory_path() / ad;
    std::ofstream(yol) << betik;
    FILE* p = popen((python() + " " + yol.string() + " " + argumanlar + " 2>/dev/null").c_str(), "r");
    if (!p) return false;
    bool tamam = true;
    for (auto& x : sayilar) tamam = tamam && std::fscanf(p, "%lf", &x) == 1;
    pclose(p);
    return tamam;
}

// The same file through the Python tools: read (with peak memory) and write.
void BM_Ezdxf(benchmark::State& s, bool yaz) {
    const auto hedef = std::filesystem::temp_directory_path() / "bench_dxf_200k_ezdxf.dxf";
    for (auto _ : s) {
        std::vector<double> r(3);
        if (!betik_calistir("bench_dxf_ezdxf.py",
                            "import time, tracemalloc, ezdxf, sys\n"
                            "tracemalloc.start()\n"
                            "t = time.perf_counter()\n"
                            "doc = ezdxf.readfile(sys.argv[1])\n"
                            "oku = time.perf_counter() - t\n"
                            "bellek = tracemalloc.get_traced_memory()[0]\n"
                            "tracemalloc.stop()\n"
                            "t = time.perf_counter()\n"
                            "doc.saveas(sys.argv[2])\n"
                            "yaz = time.perf_counter() - t\n"
                            "print(oku, yaz, bellek)\n",
                            ornek_dosya().string() + " " + hedef.string(), r)) {
            s.SkipWithError("python3-ezdxf yok ya da çalıştırılamadı");
            return;
        }
        s.SetIterationTime(yaz ? r[1] : r[0]);
        if (!yaz) s.counters["bellek_MB"] = r[2] / 1e6;
    }
}
BENCHMARK_CAPTURE(BM_Ezdxf, oku, false)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(BM_Ezdxf, yaz, true)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// Best of five ezdxf.readfile runs of one file in one process, in seconds; < 0 without ezdxf.
double ezdxf_okuma(const std::filesystem::path& dosya) {
    std::vector<double> r(1);
    if (!betik_calistir("bench_dxf_ezdxf_kucuk.py",
                        "import time, ezdxf, sys\n"
                        "e = []\n"
                        "for _ in range(5):\n"
                        "    t = time.perf_counter(); ezdxf.readfile(sys.argv[1]); e.append(time.perf_counter() - t)\n"
                        "print(min(e))\n",
                        dosya.string(), r))
        return -1;
    return r[0];
}

// Reading small drawings (0.2 to 3 MB) and the large one, as a ratio to
// ezdxf.readfile on the same file (ezdxf time / ours: above 1 is faster).
void BM_DxfOkuOran(benchmark::State& s) {
    const int n = static_cast<int>(s.range(0));
    const auto yol = ornek_dosya(n);
    const double ez = ezdxf_okuma(yol);
    double en_iyi = 1e300;
    for (auto _ : s) {
        const auto t0 = std::chrono::steady_clock::now();
        auto b = Belge::oku(yol);
        benchmark::DoNotOptimize(b.get());
        en_iyi = std::min(en_iyi, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    s.counters["MB"] = static_cast<double>(std::filesystem::file_size(yol)) / 1e6;
    if (ez > 0) s.counters["ezdxf_orani"] = ez / en_iyi;
}
BENCHMARK(BM_DxfOkuOran)->Arg(1600)->Arg(8000)->Arg(24000)->Arg(VARLIK)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
