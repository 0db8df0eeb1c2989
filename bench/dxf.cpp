// Reading and writing drawings of mixed entities (0.2, 1 and 3 MB files and
// 200,000 and 1,000,000 entities), each paired in the same run with the
// Python DXF tools on the same file:
//   - both readers run as processes of their own (this program started again
//     with --dxf-oku, and /usr/bin/python3 untraced); each times its own read
//     and write calls and reports the peak resident size of its own process
//     after reading (VmHWM: the rusage maximum of a spawned program also holds
//     the peak of the program that started it);
//   - a plain line scan of the file (block reads, lines split) is the floor
//     of reading;
//   - rounds alternate the two tools (ours and the scan three times a round);
//     figures are medians, ratios are taken from the medians of the same run;
//   - times are wall-clock: our reader reads a large file ahead on a second
//     thread, the Python tools read on one.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "dxf_ornek.h"
#include "sl/dxf/belge.h"

extern char** environ;

using namespace sl::dxf;
namespace fs = std::filesystem;

namespace {

constexpr char PYTHON[] = "/usr/bin/python3";

// Private folder of this run, removed at the end.
const fs::path& klasor() {
    static const fs::path k = [] {
        std::string sablon = (fs::temp_directory_path() / "bench_dxf_XXXXXX").string();
        if (!mkdtemp(sablon.data())) throw std::runtime_error("geçici klasör açılamadı");
        return fs::path(sablon);
    }();
    return k;
}

// A drawing of `adet` entities: lines (some with extended data), circles,
// arcs, polylines, texts, points and block references, written once.
const fs::path& ornek_dosya(int adet) {
    static std::map<int, fs::path> dosyalar;
    if (auto it = dosyalar.find(adet); it != dosyalar.end()) return it->second;
    const fs::path p = klasor() / ("ornek_" + std::to_string(adet) + ".dxf");
    ornek_yaz(p, adet);
    malloc_trim(0);
    return dosyalar.emplace(adet, p).first->second;
}

// A child process: its standard output and its peak resident size (KiB).
struct Cocuk {
    bool tamam = false;
    std::string cikti;
    long en_cok_kib = 0;
};

Cocuk calistir(const std::vector<std::string>& komut) {
    Cocuk c;
    int boru[2];
    if (pipe(boru) != 0) return c;
    posix_spawn_file_actions_t islemler;
    posix_spawn_file_actions_init(&islemler);
    posix_spawn_file_actions_adddup2(&islemler, boru[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&islemler, boru[0]);
    posix_spawn_file_actions_addopen(&islemler, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const std::string& s : komut) argv.push_back(const_cast<char*>(s.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int hata = posix_spawn(&pid, argv[0], &islemler, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&islemler);
    close(boru[1]);
    if (hata == 0) {
        std::array<char, 4096> tampon;
        ssize_t n;
        while ((n = read(boru[0], tampon.data(), tampon.size())) > 0) c.cikti.append(tampon.data(), std::size_t(n));
    }
    close(boru[0]);
    if (hata != 0) return c;
    int durum = 0;
    rusage ru{};
    if (wait4(pid, &durum, 0, &ru) != pid) return c;
    c.en_cok_kib = ru.ru_maxrss;
    c.tamam = WIFEXITED(durum) && WEXITSTATUS(durum) == 0;
    return c;
}

// Read and write times (s) and the peak resident size after reading (KiB),
// as one process reports them on its standard output.
struct Olcum {
    double oku = 0, yaz = 0, bellek_kib = 0;
};

bool olcum_oku(const Cocuk& c, Olcum& o) {
    return c.tamam && std::sscanf(c.cikti.c_str(), "%lf %lf %lf", &o.oku, &o.yaz, &o.bellek_kib) == 3;
}

const fs::path& ezdxf_betigi() {
    static const fs::path p = [] {
        const fs::path b = klasor() / "ezdxf_olc.py";
        std::ofstream f(b);
        f << "import sys, time\n"
             "import ezdxf\n"
             "t = time.perf_counter()\n"
             "doc = ezdxf.readfile(sys.argv[1])\n"
             "oku = time.perf_counter() - t\n"
             "bellek = next(int(s.split()[1]) for s in open('/proc/self/status') if s.startswith('VmHWM:'))\n"
             "t = time.perf_counter()\n"
             "doc.saveas(sys.argv[2])\n"
             "yaz = time.perf_counter() - t\n"
             "print(oku, yaz, bellek)\n";
        return b;
    }();
    return p;
}

bool ezdxf_var() {
    static const bool var = access(PYTHON, X_OK) == 0 &&
                            calistir({PYTHON, "-c", "import ezdxf"}).tamam;
    return var;
}

// Floor of reading: the file read in blocks and split into lines.
double tarama(const fs::path& yol) {
    const auto bas = std::chrono::steady_clock::now();
    FILE* f = std::fopen(yol.c_str(), "rb");
    if (!f) return 0;
    std::vector<char> tampon(1 << 20);
    std::size_t satir = 0, n;
    while ((n = std::fread(tampon.data(), 1, tampon.size(), f)) > 0)
        for (const char* p = tampon.data(); (p = static_cast<const char*>(std::memchr(p, '\n', n - std::size_t(p - tampon.data())))); ++p)
            ++satir;
    std::fclose(f);
    benchmark::DoNotOptimize(satir);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
}

double ortanca(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_DxfKarsilastir(benchmark::State& s) {
    const int adet = int(s.range(0));
    const int tur = adet <= 24000 ? 5 : adet <= 200000 ? 3 : 1;
    const fs::path& yol = ornek_dosya(adet);
    const double dosya = double(fs::file_size(yol));
    if (!ezdxf_var()) {
        s.SkipWithError("python3-ezdxf yok");
        return;
    }
    const std::string kendisi = fs::read_symlink("/proc/self/exe").string();
    const fs::path hedef = klasor() / "yazilan.dxf";
    for (auto _ : s) {
        std::vector<double> b_oku, b_yaz, b_bellek, e_oku, e_yaz, e_bellek, t;
        for (int i = 0; i < tur; ++i) {
            // The short runs (ours and the scan) three times a round: the
            // machine's hiccups weigh less in their medians.
            for (int k = 0; k < 3; ++k) {
                Olcum b;
                if (!olcum_oku(calistir({kendisi, "--dxf-oku", yol.string(), hedef.string()}), b)) {
                    s.SkipWithError("ölçüm süreci çalışmadı");
                    return;
                }
                b_oku.push_back(b.oku);
                b_yaz.push_back(b.yaz);
                b_bellek.push_back(b.bellek_kib * 1024.0);
                t.push_back(tarama(yol));
            }
            Olcum e;
            if (!olcum_oku(calistir({PYTHON, ezdxf_betigi().string(), yol.string(), hedef.string()}), e)) {
                s.SkipWithError("ölçüm süreci çalışmadı");
                return;
            }
            e_oku.push_back(e.oku);
            e_yaz.push_back(e.yaz);
            e_bellek.push_back(e.bellek_kib * 1024.0);
        }
        const double bo = ortanca(b_oku), by = ortanca(b_yaz), eo = ortanca(e_oku), ey = ortanca(e_yaz);
        s.SetIterationTime(bo);
        s.counters["dosya_MB"] = dosya / 1e6;
        s.counters["oku_ms"] = bo * 1e3;
        s.counters["ezdxf_oku_ms"] = eo * 1e3;
        s.counters["oku_kat"] = eo / bo;                   // goal ≥ 40
        s.counters["okuyaz_kat"] = (eo + ey) / (bo + by);  // goal ≥ 40
        s.counters["tarama_kat"] = bo / ortanca(t);        // goal ≤ 6
        s.counters["bellek_MiB"] = ortanca(b_bellek) / 1048576.0;
        s.counters["ezdxf_bellek_MiB"] = ortanca(e_bellek) / 1048576.0;
        s.counters["bellek_kat"] = ortanca(b_bellek) / dosya;  // goal ≤ 3
    }
}
// About 0.2, 1 and 3 MB, then 200,000 and 1,000,000 entities.
BENCHMARK(BM_DxfKarsilastir)
    ->Arg(1600)->Arg(8000)->Arg(24000)->Arg(200000)->Arg(1000000)
    ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// In this process: reading (with freeing the document) and writing, 200,000 entities.
void BM_DxfOku(benchmark::State& s) {
    const fs::path& yol = ornek_dosya(200000);
    for (auto _ : s) {
        auto b = Belge::oku(yol);
        benchmark::DoNotOptimize(b.get());
    }
}
BENCHMARK(BM_DxfOku)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DxfYaz(benchmark::State& s) {
    auto b = Belge::oku(ornek_dosya(200000));
    const fs::path hedef = klasor() / "yazilan.dxf";
    for (auto _ : s) b->kaydet(hedef);
    s.counters["MB"] = static_cast<double>(fs::file_size(hedef)) / 1e6;
}
BENCHMARK(BM_DxfYaz)->Unit(benchmark::kMillisecond)->Iterations(3);

// Peak resident size of this process image (KiB).
long en_cok_bellek_kib() {
    std::ifstream f("/proc/self/status");
    std::string satir;
    while (std::getline(f, satir))
        if (satir.rfind("VmHWM:", 0) == 0) return std::atol(satir.c_str() + 6);
    return 0;
}

// The measuring process: read, peak resident size, write; one line out.
int olcum_sureci(const char* kaynak, const char* hedef) {
    try {
        auto bas = std::chrono::steady_clock::now();
        auto b = Belge::oku(kaynak);
        const double oku = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
        const long bellek = en_cok_bellek_kib();
        bas = std::chrono::steady_clock::now();
        b->kaydet(hedef);
        const double yaz = std::chrono::duration<double>(std::chrono::steady_clock::now() - bas).count();
        std::printf("%.6f %.6f %ld\n", oku, yaz, bellek);
        std::fflush(stdout);
        // The process ends here: freeing the document is nobody's measurement.
        std::_Exit(0);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--dxf-oku") return olcum_sureci(argv[2], argv[3]);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code hata;
    fs::remove_all(klasor(), hata);
    return 0;
}
