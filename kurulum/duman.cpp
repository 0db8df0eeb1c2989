#include "kurulum/duman.h"

#include "dv/baslat.h"
#include "dv/dxf.h"
#include "dv/kapak.h"
#include "dv/katalog.h"
#include "dv/listeler.h"
#include "dv/model.h"
#include "dv/ornek.h"
#include "dv/pencere.h"
#include "dv/semboller.h"
#include "dv/tahrik.h"
#include "dv/tahrik_pencere.h"
#include "dv/ttn.h"
#include "dv/yazdir_pencere.h"
#include "tesmar_ortak/hata.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStatusBar>
#include <QTemporaryDir>

#include <cmath>
#include <cxxabi.h>
#include <fstream>
#include <memory>
#include <typeinfo>

namespace kurulum::duman {

const char* const ADIMLAR[14] = {
    "Türkçe Qt çevirisi",
    "örnek makine + pencere (SELVIN paftası)",
    "PDF (Qt PDF, bütün sayfalar + listeler)",
    "DXF (ezdxf + 2B çekirdek)",
    "kapak delik planı (önden + aynalı)",
    "PLCopen XML",
    ".tdpr kaydet / aç, eski .tdvs açılır",
    "CSV listeler",
    "tahrik hesabı (NumPy) + pencere + Tahrik listesi",
    "aktarma kademesi kapasitesi (ortak hesap: dişli ISO 6336, zincir ISO 10823)",
    "ORTIQ test edilecek nesneler (ttn-1)",
    "firma kataloğu yaz / oku",
    "üretici kataloğu (ENTES)",
    "inceltilmiş paket (scipy yok)",
};

namespace {

Saat::time_point& t0() {
    static Saat::time_point t = Saat::now();
    return t;
}

std::int64_t ms(Saat::time_point bas, Saat::time_point son = Saat::now()) {
    return std::llround(std::chrono::duration<double>(son - bas).count() * 1000.0);
}

std::string s8(const QString& s) { return s.toStdString(); }

// The error's class name, readable.
std::string tur_adi(const std::exception& e) {
    if (const auto* h = dynamic_cast<const tesmar_ortak::hata::Hata*>(&e)) return h->sinif();
    int durum = 0;
    std::unique_ptr<char, void (*)(void*)> ad(abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &durum), std::free);
    return durum == 0 && ad ? ad.get() : typeid(e).name();
}

// A check of a step that did not hold: its message is the step's failure.
[[noreturn]] void basarisiz(const QString& ileti) { throw std::runtime_error(s8(ileti)); }

// Qt needs an argument vector that outlives the application object.
struct Argumanlar {
    std::vector<std::string> metinler;
    std::vector<char*> gostericiler;
    int argc = 0;
    Argumanlar() {
        metinler.push_back("tesmar_dravon");
        for (const QString& a : dv::baslat::surec_argumanlari()) metinler.push_back(a.toLocal8Bit().toStdString());
        for (std::string& m : metinler) gostericiler.push_back(m.data());
        gostericiler.push_back(nullptr);
        argc = static_cast<int>(metinler.size());
    }
};

}  // namespace

void baslat_saati(Saat::time_point t) { t0() = t; }

void adim(Deger& rapor, const QString& ad, const std::function<Deger()>& islev) {
    Deger kayit = Deger::object();
    kayit["ad"] = s8(ad);
    const auto t = Saat::now();
    try {
        Deger ek = islev();
        kayit["tamam"] = true;
        kayit["ms"] = ms(t);
        kayit["ek"] = std::move(ek);
    } catch (const std::exception& e) {
        const std::int64_t sure = ms(t);
        std::string metin = "adım: " + s8(ad) + "\n" + tur_adi(e) + ": " + e.what();
        if (metin.size() > 1500) {
            // Cut at a letter boundary so the text stays valid UTF-8.
            std::size_t bas = metin.size() - 1500;
            while (bas < metin.size() && (static_cast<unsigned char>(metin[bas]) & 0xC0) == 0x80) ++bas;
            metin = metin.substr(bas);
        }
        kayit["tamam"] = false;
        kayit["ms"] = sure;
        kayit["hata"] = metin;
    }
    rapor["adimlar"].push_back(std::move(kayit));
}

std::string rapor_metni(const Deger& rapor) {
    const std::string lf = tesmar_ortak::json::yaz(rapor, tesmar_ortak::json::Bicim::Girinti1);
    std::string crlf;
    crlf.reserve(lf.size() + lf.size() / 16);
    for (char c : lf) {
        if (c == '\n') crlf += '\r';
        crlf += c;
    }
    return crlf;
}

int duman(const QString& rapor_yolu) {
    const QString rapor_dosyasi = QDir::current().absoluteFilePath(rapor_yolu);
    Deger rapor = Deger::object();
    rapor["adimlar"] = Deger::array();
    rapor["qt"] = QT_VERSION_STR;
    rapor["exe"] = "";

    QTemporaryDir gecici(QDir::temp().filePath(QStringLiteral("td_duman_XXXXXX")));
    if (!gecici.isValid()) throw std::runtime_error("öz sınama klasörü açılamadı");
    gecici.setAutoRemove(false);
    const QDir klasor(gecici.path());
    auto yol = [&](const char* ad) { return klasor.filePath(QString::fromUtf8(ad)); };

    // A headless machine has no screen: the window then goes to the off-screen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static Argumanlar arg;
    QApplication uygulama(arg.argc, arg.gostericiler.data());
    rapor["exe"] = s8(QCoreApplication::applicationFilePath());

    // What loading the program means here: the symbol library, the font
    // database and the window's own set-up code the first time they run.
    const auto t = Saat::now();
    static_cast<void>(dv::semboller::SEMBOLLER.sira(u"KLEMENS"));
    static_cast<void>(QFontDatabase::families());
    rapor["ice_aktarma_ms"] = ms(t);
    rapor["baslangictan_ms"] = ms(t0());

    adim(rapor, QString::fromUtf8(ADIMLAR[0]), [&]() -> Deger {
        if (!dv::baslat::turkce_kur(uygulama)) basarisiz(QStringLiteral("qtbase_tr.qm yok"));
        return nullptr;
    });

    dv::pencere::AnaPencere pencere(dv::ornek::ornek_proje(), true);
    pencere.show();
    QCoreApplication::processEvents();
    auto proje = [&]() -> dv::model::Proje& { return pencere.proje(); };

    adim(rapor, QString::fromUtf8(ADIMLAR[1]), [&]() -> Deger {
        return Deger::array({static_cast<std::int64_t>(proje().sayfalar.size()),
                             static_cast<std::int64_t>(proje().semboller.size()),
                             static_cast<std::int64_t>(proje().teller.size())});
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[2]), [&]() -> Deger {
        dv::yazdir::CiktiSecenekleri secenekler;
        secenekler.kagit = QStringLiteral("A3");
        secenekler.ac = false;
        const auto o = pencere.pdf_aktar(yol("a.pdf"), &secenekler);
        if (!o || !QFileInfo::exists(yol("a.pdf")))
            basarisiz(QStringLiteral("PDF yazılamadı: ") + pencere.statusBar()->currentMessage());
        return Deger::array({o->sayfa_sayisi, static_cast<std::int64_t>(QFileInfo(yol("a.pdf")).size())});
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[3]), [&]() -> Deger {
        const auto n = dv::dxf::dxf_yaz(proje(), yol("a.dxf"));
        return Deger{{"sayfa", n.sayfa}, {"sembol", n.sembol}, {"tel", n.tel}, {"pano", n.pano}};
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[4]), [&]() -> Deger {
        const std::int64_t no = proje().sayfa_ekle(QStringLiteral("Kapak"), QString::fromUtf8(dv::kapak::KAPAK),
                                                   std::pair{Deger(600), Deger(800)});
        proje().pano_diz(no);
        auto sayi = [](const std::optional<std::int64_t>& n) { return n ? Deger(*n) : Deger(nullptr); };
        return Deger::array({sayi(pencere.delik_plani_aktar(yol("k.dxf"), no)),
                             sayi(pencere.delik_plani_aktar(yol("k_ic.dxf"), no, true))});
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[5]), [&]() -> Deger {
        const auto o = pencere.plc_aktar(yol("p.xml"));
        if (!o) basarisiz(QStringLiteral("PLC çıktısı yazılamadı: ") + pencere.statusBar()->currentMessage());
        return (*o)["degisken"];
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[6]), [&]() -> Deger {
        proje().kaydet(yol("p.tdpr"));
        proje().kaydet(yol("eski.tdvs"));
        return Deger::array({static_cast<std::int64_t>(dv::model::Proje::ac(yol("p.tdpr")).semboller.size()),
                             static_cast<std::int64_t>(dv::model::Proje::ac(yol("eski.tdvs")).semboller.size())});
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[7]), [&]() -> Deger {
        return static_cast<std::int64_t>(dv::listeler::csv_yaz(proje(), klasor.path().toStdU16String()).size());
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[8]), [&]() -> Deger {
        const Deger girdi{{"mekanizma", "vidali_mil"},
                          {"profil", "yamuk"},
                          {"degerler",
                           {{"kutle", 200}, {"adim", 2}, {"mil_capi", 50}, {"mil_boyu", 195}, {"yol", 300},
                            {"sure", 20}, {"hizlanma_payi", 0.075}}}};
        proje().tahrik_yaz(QStringLiteral("-M1"), girdi);
        const auto s = dv::tahrik::proje_hesabi(proje(), QStringLiteral("-M1"));
        if (!s) basarisiz(QStringLiteral("tahrik hesabı sonuç vermedi"));
        auto* w = pencere.tahrik_ac(QStringLiteral("-M1"));
        const auto liste = dv::listeler::tahrik_listesi(proje());
        if (!w || !w->sonuc || liste.satirlar.size() != 1) {
            QStringList satirlar;
            for (const auto& r : liste.satirlar) {
                QStringList h;
                for (const auto& c : r) h << u'\'' + dv::listeler::hucre_metni(c) + u'\'';
                satirlar << u'[' + h.join(QStringLiteral(", ")) + u']';
            }
            basarisiz(QStringLiteral("tahrik penceresi / listesi eksik: ") + (w ? w->son_ileti : QString()) + u' ' +
                      u'[' + satirlar.join(QStringLiteral(", ")) + u']');
        }
        return Deger{{"rms_Nm", std::round(s->motor.tork_rms * 1e6) / 1e6},
                     {"liste", static_cast<std::int64_t>(liste.satirlar.size())}};
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[9]), [&]() -> Deger {
        Deger g = proje().tahrik_girdisi(QStringLiteral("-M1"));
        g["degerler"]["kademe_orani"] = 2;
        g["kademe_kapasite"] = {{"tur", "disli"},
                                {"degerler",
                                 {{"mn", 2}, {"z1", 20}, {"z2", 40}, {"b", 20}, {"sigma_Hlim", 1500},
                                  {"sigma_Flim", 430}, {"malzeme", "sementasyon"}, {"KA", 1.25}, {"KHb", 1.3},
                                  {"KHa", 1.1}, {"kalite", 7}, {"SHmin", 1.0}, {"SFmin", 1.4}}}};
        proje().tahrik_yaz(QStringLiteral("-M1"), g);
        auto s = dv::tahrik::proje_hesabi(proje(), QStringLiteral("-M1"));
        if (!s) basarisiz(QStringLiteral("tahrik hesabı sonuç vermedi"));
        auto adlar = [](const std::vector<dv::tahrik::Denetim>& d, const char* on = "") {
            QStringList l;
            for (const auto& r : d)
                if (QString::fromStdString(r.ad).startsWith(QString::fromUtf8(on)))
                    l << u'\'' + QString::fromStdString(r.ad) + u'\'';
            return u'[' + l.join(QStringLiteral(", ")) + u']';
        };
        std::vector<dv::tahrik::Denetim> sh;
        for (const auto& r : s->denetimler)
            if (r.ad.rfind("Dişli çukurlaşma emniyeti", 0) == 0) sh.push_back(r);
        const Deger* kayit = proje().cihazlar.contains("-M1") ? &proje().cihazlar["-M1"] : nullptr;
        const bool disli = kayit && kayit->contains("kademe_kapasite") && (*kayit)["kademe_kapasite"].is_object() &&
                           (*kayit)["kademe_kapasite"].value("tur", "") == "disli";
        if (sh.size() != 2 || !disli) basarisiz(QStringLiteral("kademe kapasitesi eksik: ") + adlar(s->denetimler));
        if (!sh[0].deger) basarisiz(QStringLiteral("dişli emniyeti hesaplanamadı"));
        const double SH1 = *sh[0].deger;

        g["kademe_kapasite"] = {{"tur", "zincir"},
                                {"degerler",
                                 {{"zincir_no", "16B"}, {"sira", "1"}, {"z1", 19}, {"z2", 38}, {"C", 1000},
                                  {"f1", 1.2}, {"P_0", 3.79}}}};
        proje().tahrik_yaz(QStringLiteral("-M1"), g);
        s = dv::tahrik::proje_hesabi(proje(), QStringLiteral("-M1"));
        if (!s) basarisiz(QStringLiteral("tahrik hesabı sonuç vermedi"));
        std::vector<dv::tahrik::Denetim> sz;
        for (const auto& r : s->denetimler)
            if (r.ad.rfind("Zincir", 0) == 0) sz.push_back(r);
        if (std::none_of(sz.begin(), sz.end(), [](const auto& r) { return r.ad == "Zincir: hesap gücü / taşınabilir"; }))
            basarisiz(QStringLiteral("zincir kapasitesi eksik: ") + adlar(sz));
        if (!sz[0].deger) basarisiz(QStringLiteral("zincir kapasitesi hesaplanamadı"));
        return Deger{{"SH1", std::round(SH1 * 1e4) / 1e4}, {"zincir", std::round(*sz[0].deger * 1e4) / 1e4}};
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[10]), [&]() -> Deger { return dv::ttn::yaz(proje(), yol("p.ttn.json")); });
    adim(rapor, QString::fromUtf8(ADIMLAR[11]), [&]() -> Deger {
        dv::katalog::Katalog k(yol("katalog.json"));
        k.ekle(dv::katalog::yeni_kayit(QStringLiteral("FİRMA"), QStringLiteral("DENEME-1"), QStringLiteral("genel"),
                                       QStringLiteral("duman")));
        k.kaydet();
        return static_cast<std::int64_t>(dv::katalog::Katalog::ac(yol("katalog.json")).kayitlar.size());
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[12]), [&]() -> Deger {
        const auto u = dv::katalog::uretici_kataloglari();
        const bool fiyatli = std::any_of(u.kayitlar.begin(), u.kayitlar.end(), [](const auto& o) {
            return o.kayit->contains("fiyat") && !(*o.kayit)["fiyat"].is_null();
        });
        if (!u.uyarilar.isEmpty() || u.kayitlar.size() < 898 || fiyatli) {
            QStringList ilk;
            for (const QString& w : u.uyarilar.mid(0, 3)) ilk << u'\'' + w + u'\'';
            basarisiz(QStringLiteral("üretici kataloğu eksik: %1 kayıt, uyarı [").arg(u.kayitlar.size()) +
                      ilk.join(QStringLiteral(", ")) + u']');
        }
        QStringList etiketler;
        for (const QString& e : u.etiketler)
            if (!etiketler.contains(e)) etiketler << e;
        std::sort(etiketler.begin(), etiketler.end());
        Deger e = Deger::array();
        for (const QString& x : etiketler) e.push_back(s8(x));
        return Deger{{"kayit", static_cast<std::int64_t>(u.kayitlar.size())}, {"etiket", std::move(e)}};
    });
    adim(rapor, QString::fromUtf8(ADIMLAR[13]), [&]() -> Deger {
        // The program links everything it uses: a scientific runtime found in
        // the process or beside the program would be something loaded unlinked.
        QFile haritalar(QStringLiteral("/proc/self/maps"));
        if (haritalar.open(QIODevice::ReadOnly) && haritalar.readAll().contains("scipy"))
            basarisiz(QStringLiteral("scipy yüklü (inceltme tutmadı)"));
        const QDir program(QCoreApplication::applicationDirPath());
        if (!program.entryList({QStringLiteral("*scipy*")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            basarisiz(QStringLiteral("scipy pakette (inceltme tutmadı)"));
        return "scipy yok";
    });

    rapor["toplam_ms"] = ms(t0());
    bool tamam = true;
    for (const Deger& a : rapor["adimlar"]) tamam = tamam && a["tamam"].get<bool>();
    rapor["tamam"] = tamam;

    std::ofstream f(rapor_dosyasi.toStdString(), std::ios::binary | std::ios::trunc);
    if (!f) throw std::runtime_error("öz sınama raporu yazılamadı: " + s8(rapor_dosyasi));
    f << rapor_metni(rapor);
    f.close();
    if (!f) throw std::runtime_error("öz sınama raporu yazılamadı: " + s8(rapor_dosyasi));

    pencere.close();
    return tamam ? 0 : 1;
}

}  // namespace kurulum::duman
