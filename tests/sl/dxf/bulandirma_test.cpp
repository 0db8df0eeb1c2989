// Mutation fuzzing of the readers: damaged input never crashes or hangs.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <random>

#include "sl/dxf/belge.h"
#include "sl/dxf/geometri.h"
#include "sl/dxf/olcu.h"
#include "sl/dxf/tarama.h"
#include "sl/dxf/tarama_cizim.h"
#include "sl/dxf/sanal.h"
#include "sl/dxf/yol.h"

using namespace sl::dxf;

namespace {

// A failing round's drawings, kept only when TD_CIZIM_KLASORU names a folder.
void birak(const char* ad, const std::string& metin) {
    const char* klasor = std::getenv("TD_CIZIM_KLASORU");
    if (!klasor) return;
    std::ofstream(std::string(klasor) + "/dxf_bulandirma_" + ad + ".dxf", std::ios::binary) << metin;
}

std::string tohum_cizim(const char* surum) {
    auto b = Belge::yeni(surum);
    auto& msp = b->model();
    auto& blok = b->blok_olustur("B", {1, 1});
    blok.cizgi_ekle({0, 0}, {1, 0});
    blok.attdef_ekle("T", {0, 0}, "v");
    auto& ins = msp.blok_ref_ekle("B", {5, 5});
    auto a = Varlik::yeni("ATTRIB", {{"tag", std::string("T")}, {"text", std::string("değer")}, {"insert", Vek3{5, 5}}});
    ins.alt_duzenle_().push_back(a);
    msp.varlik_cikar(ins);
    msp.varlik_ekle(ins.shared_from_this());
    msp.cizgi_ekle({0, 0}, {10, 10}).xdata_ata("ACAD", {{1000, std::string("x")}, {1070, int64_t{3}}});
    msp.cember_ekle({1, 1}, 2);
    msp.yazi_ekle("Şişli", {{"height", 2.0}});
    msp.polyline_ekle({{0, 0}, {1, 0}, {1, 1}}, true);
    if (std::string(surum) != R12) {
        msp.lwpolyline_ekle({{0, 0, 0, 0, 0.3}, {4, 0, 0, 0, 0}}, true);
        msp.mtext_ekle("a\\Pb");
        auto& h = msp.tarama_ekle();
        tarama_cokgen_yolu_ekle(h, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
        tarama_desen(h, "ANSI31", 1, 0);
        b->xrecord_ekle(b->kok_sozluk(), "X", {{1, std::string("abc")}, {10, Vek3{1, 2, 3}}});
        b->baslik().ozel_ekle("a", "b");
    }
    return b->yaz();
}

std::string bozul(const std::string& s, std::mt19937& r) {
    std::string v = s;
    auto sec = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(r) : 0; };
    const int adim = 1 + static_cast<int>(sec(4));
    for (int k = 0; k < adim && !v.empty(); ++k) {
        switch (sec(8)) {
        case 0:  // flip a byte
            v[sec(v.size())] = static_cast<char>(sec(256));
            break;
        case 1:  // truncate
            v.resize(sec(v.size()));
            break;
        case 2: {  // drop a line
            size_t i = v.find('\n', sec(v.size()));
            if (i == std::string::npos) break;
            size_t j = v.find('\n', i + 1);
            v.erase(i, j == std::string::npos ? std::string::npos : j - i);
            break;
        }
        case 3: {  // duplicate a chunk
            size_t i = sec(v.size()), n = sec(400);
            v.insert(i, v.substr(i, n));
            break;
        }
        case 4: {  // replace a value with a hostile one
            static const char* kotu[] = {"-1", "99999999999999999999", "nan", "1e308", "", "{", "}", "SEQEND",
                                         "ENDSEC", "EOF", "BLOCK", "ENDBLK", "TABLE", "0", "-32768", "\\U+D800"};
            size_t i = v.find('\n', sec(v.size()));
            if (i == std::string::npos) break;
            size_t j = v.find('\n', i + 1);
            v.replace(i + 1, j == std::string::npos ? 0 : j - i - 1, kotu[sec(std::size(kotu))]);
            break;
        }
        case 5: {  // swap two lines
            size_t i = v.find('\n', sec(v.size())), j = v.find('\n', sec(v.size()));
            if (i == std::string::npos || j == std::string::npos) break;
            size_t ie = v.find('\n', i + 1), je = v.find('\n', j + 1);
            if (ie == std::string::npos || je == std::string::npos || i == j) break;
            std::string a = v.substr(i + 1, ie - i - 1), b = v.substr(j + 1, je - j - 1);
            if (i > j) { std::swap(i, j); std::swap(ie, je); std::swap(a, b); }
            v.replace(j + 1, je - j - 1, a);
            v.replace(i + 1, ie - i - 1, b);
            break;
        }
        case 6: {  // lone CR noise
            const size_t i = sec(v.size());
            v = v.substr(0, i) + '\r' + v.substr(i);
            break;
        }
        default: {  // delete a chunk
            size_t i = sec(v.size());
            v.erase(i, sec(300));
        }
        }
    }
    return v;
}

TEST(DxfBulandirma, BozukGirdiCokmezTakilmaz) {
    std::mt19937 r(20261217);
    const std::string tohumlar[] = {tohum_cizim(R2018), tohum_cizim(R2000), tohum_cizim(R12)};
    const auto bas = std::chrono::steady_clock::now();
    int n = 0, kurtarilan = 0;
    for (; n < 6000; ++n) {
        if (std::chrono::steady_clock::now() - bas > std::chrono::seconds(5)) break;
        const std::string girdi = bozul(tohumlar[n % 3], r);
        try {
            Belge::metinden(girdi);
        } catch (const DxfHatasi&) {
        }
        try {
            auto sonuc = Belge::kurtar_metinden(girdi);
            ++kurtarilan;
            // The typed accessors must cope with whatever values the file held.
            for (const auto& d : sonuc.belge->bloklar())
                for (const auto& v : d->varliklar()) {
                    try {
                        v->oznitelikler();
                        v->xdata_uygulamalari();
                        if (v->tur() == "HATCH") tarama_yollari(*v);
                        if (v->tur() == "MTEXT") mtext_duz_metin(v->mtext_metni());
                        if (v->tur() == "INSERT") v->matris44();
                        if (v->tur() == "DIMENSION") olcu_metni(*v);
                        if (v->tur() == "HATCH") {
                            for (const auto& y : taramadan(*v)) y.duzlestir(0.01, 2);
                            size_t n = 0;
                            tarama_desen_parcalari(*v, [&](const Vek3&, const Vek3&) { return ++n < 20000; });
                        }
                        duzlestir(*v, 0.01);
                        if (sanal_varlik_turu(v->tur())) sanal_varliklar(*v);
                        yol_yap(*v).duzlestir(0.01, 2);
                    } catch (const DxfHatasi&) {
                    }
                }
            // A recovered drawing must be writable and read back by the strict reader.
            const std::string yazilan = sonuc.belge->yaz();
            std::unique_ptr<Belge> c;
            try {
                c = Belge::metinden(yazilan);
            } catch (const DxfHatasi& h) {
                birak("girdi", girdi);
                birak("cikti", yazilan);
                FAIL() << "tur " << n << ": kurtarılan çizim okunamadı: " << h.mesaj();
            }
            if (c->yaz() != yazilan) {
                birak("girdi", girdi);
                birak("cikti", yazilan);
                birak("cikti2", c->yaz());
                FAIL() << "tur " << n << ": ikinci yazım farklı";
            }
        } catch (const DxfOkumaHatasi&) {
        }
    }
    EXPECT_GT(n, 100);
    EXPECT_GT(kurtarilan, n / 2);
}

}  // namespace
