#include "dv/baslat.h"
#include "dv/cekirdek.h"

#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QTranslator>

#include <climits>
#include <cstdio>
#include <memory>
#include <span>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

#include "dv/baslat_pencere.h"
#include "dv/gunluk.h"
#include "dv/kanca.h"
#include "dv/model.h"
#include "dv/ornek.h"
#include "dv/urun.h"

namespace dv::baslat {
namespace {

// ---- command-line table ----

enum class Alan { Yardim, Ornek, Proje, EkranDisi, EkranGoruntusu, Sayfa, Cik };

struct SecenekTanimi {
    const char* ad;       // long name with "--"
    Alan alan;
    const char* arguman;  // argument name in the usage, none for a flag
    const char* yardim;   // help text, none when the option has none
};

constexpr SecenekTanimi SECENEKLER[] = {
    {"--help", Alan::Yardim, nullptr, "bu yardımı gösterip çık"},
    {"--ornek", Alan::Ornek, nullptr, "örnek makineyle aç"},
    {"--proje", Alan::Proje, "KLASOR", "FEROLT fikrinin klasörüyle aç"},
    {"--ekran-disi", Alan::EkranDisi, nullptr, nullptr},
    {"--ekran-goruntusu", Alan::EkranGoruntusu, "EKRAN_GORUNTUSU", nullptr},
    {"--sayfa", Alan::Sayfa, "SAYFA", nullptr},
    {"--cik", Alan::Cik, nullptr, "açıp hemen kapat (sınama)"},
};

QString u8(const char* metin) { return QString::fromUtf8(metin); }

QString program_ya_da_varsayilan(const QString& program) {
    return program.isEmpty() ? program_adi() : program;
}

// A negative number is an argument, not an option.
bool negatif_sayi(const QString& a) {
    static const QRegularExpression ifade(QStringLiteral("^-\\d+$|^-\\d*\\.\\d+$"));
    return ifade.match(a).hasMatch();
}

bool secenek_gibi(const QString& a) {
    return a.size() > 1 && a.startsWith(u'-') && !negatif_sayi(a);
}

// Integer as Python's int() reads it: blanks around, a sign, digits with single
// underscores between them. Out of range values are clamped (a page beyond
// any project, or below 1: both do nothing).
std::optional<qint64> tamsayi(const QString& metin) {
    static const QRegularExpression ifade(QStringLiteral("^([+-]?)([0-9]+(?:_[0-9]+)*)$"));
    const auto eslesme = ifade.match(metin.trimmed());
    if (!eslesme.hasMatch()) return std::nullopt;
    const bool eksi = eslesme.captured(1) == u"-";
    QString rakamlar = eslesme.captured(2);
    rakamlar.remove(u'_');
    bool tamam = false;
    const qint64 deger = rakamlar.toLongLong(&tamam);
    if (!tamam) return eksi ? LLONG_MIN : LLONG_MAX;
    return eksi ? -deger : deger;
}

Cozum hata(const QString& program, const QString& ileti) {
    Cozum c;
    c.tur = Cozum::Tur::Hata;
    c.cikis_kodu = 2;
    c.cikti = kullanim(program) + program + QStringLiteral(": hata: ") + ileti + u'\n';
    return c;
}

QString tirnakli(const QString& a) { return u'\'' + a + u'\''; }

// ---- process arguments ----

int* surec_argc_ = nullptr;
char** surec_argv_ = nullptr;

void yaz(std::FILE* akis, const QString& metin) {
    const QByteArray bayt = metin.toUtf8();
    std::fwrite(bayt.constData(), 1, std::size_t(bayt.size()), akis);
    std::fflush(akis);
}

QString istisna_metni(std::exception_ptr hata) {
    const kanca::HataBilgisi b = kanca::tani(hata);
    return b.tur + QStringLiteral(": ") + b.mesaj;
}

// Without any display the platform plugin could only abort; off screen the
// window is never seen anyway, so the off-screen platform serves.
void ekransiz_platform(bool ekran_disi) {
#if defined(Q_OS_LINUX)
    if (ekran_disi && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#else
    (void)ekran_disi;
#endif
}

// Steps after the hook is in place: project, window, start-up options, loop.
int pencereyle_calis(QApplication& uygulama, const Secenekler& s, bool ekran_disi) {
    std::optional<model::Proje> proje;
    if (s.proje) {
        // The idea folder brings its own project.
    } else if (s.dosya) {
        try {
            proje = model::Proje::ac(*s.dosya);
            gunluk::bilgi(QStringLiteral("Proje açıldı"), *s.dosya);
        } catch (const model::ModelHatasi& e) {
            const QString ileti = QString::fromUtf8(e.what());
            gunluk::uyari(QStringLiteral("Proje açılamadı"), *s.dosya + QStringLiteral(" · ") + ileti);
            if (!ekran_disi)
                QMessageBox::warning(nullptr, u8(AD), ileti, QMessageBox::Ok);
        }
    } else if (s.ornek) {
        proje = ornek::ornek_proje();
    }

    std::unique_ptr<baslat_pencere::Pencere> pencere =
        baslat_pencere::yap(std::move(proje), ekran_disi);
    pencere->pencere().show();

    if (s.proje) pencere->fikir_ac(*s.proje, ekran_disi);

    if (s.sayfa > 1) pencere->sayfa_satiri_sec(int(std::min<qint64>(s.sayfa - 1, INT_MAX)));

    if (s.ekran_goruntusu) {
        QApplication::processEvents();
        pencere->sigdir();
        QApplication::processEvents();
        // Whether it could be written is not reported (the exit code stays 0).
        pencere->pencere().grab().save(*s.ekran_goruntusu);
        return 0;
    }
    if (s.cik) {
        QApplication::processEvents();
        pencere->pencere().close();
        return 0;
    }
    QTimer::singleShot(0, &pencere->pencere(), [p = pencere.get()] { p->sigdir(); });
    return uygulama.exec();
}

}  // namespace

// ---- command line ----

QString kullanim(const QString& program_) {
    const QString program = program_ya_da_varsayilan(program_);
    const QString bas = QStringLiteral("kullanım: ") + program + u' ';
    const QString girinti(bas.size(), u' ');
    return bas + QStringLiteral("[-h] [--ornek] [--proje KLASOR] [--ekran-disi]\n") + girinti +
           QStringLiteral("[--ekran-goruntusu EKRAN_GORUNTUSU] [--sayfa SAYFA] [--cik]\n") +
           girinti + QStringLiteral("[dosya]\n");
}

QString yardim(const QString& program_) {
    const QString program = program_ya_da_varsayilan(program_);
    QString metin = kullanim(program) + u'\n' + u8(AD) + QStringLiteral("\n\n") +
                    QStringLiteral("konumsal bağımsız değişkenler:\n  dosya\n\nseçenekler:\n");
    for (const SecenekTanimi& t : SECENEKLER) {
        QString sol = QStringLiteral("  ");
        if (t.alan == Alan::Yardim) sol += QStringLiteral("-h, ");
        sol += u8(t.ad);
        if (t.arguman) sol += u' ' + u8(t.arguman);
        if (t.yardim) {
            if (sol.size() <= 22) metin += sol.leftJustified(24) + u8(t.yardim) + u'\n';
            else metin += sol + u'\n' + QString(24, u' ') + u8(t.yardim) + u'\n';
        } else {
            metin += sol + u'\n';
        }
    }
    return metin;
}

Cozum komut_satiri_coz(const QStringList& argumanlar, const QString& program_) {
    const QString program = program_ya_da_varsayilan(program_);
    Cozum sonuc;
    Secenekler& s = sonuc.secenekler;
    QStringList taninmayan;
    bool konumlu_alindi = false;
    bool secenek_sonu = false;

    auto konumlu = [&](const QString& a) {
        if (konumlu_alindi) taninmayan << a;
        else s.dosya = a;
        konumlu_alindi = true;
    };

    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        const QString& a = argumanlar[i];
        if (!secenek_sonu && a == u"--") {
            secenek_sonu = true;
            continue;
        }
        if (secenek_sonu || !secenek_gibi(a)) {
            konumlu(a);
            continue;
        }

        // Which option: exact name, else the only one this prefix starts.
        QString ad = a;
        std::optional<QString> acik_deger;
        const SecenekTanimi* tanim = nullptr;
        if (a.startsWith(QStringLiteral("--"))) {
            const qsizetype esit = a.indexOf(u'=');
            if (esit >= 0) {
                ad = a.left(esit);
                acik_deger = a.mid(esit + 1);
            }
            QStringList adaylar;
            for (const SecenekTanimi& t : SECENEKLER) {
                if (ad == u8(t.ad)) {
                    tanim = &t;
                    adaylar.clear();
                    break;
                }
                if (ad.size() > 2 && u8(t.ad).startsWith(ad)) {
                    adaylar << u8(t.ad);
                    tanim = &t;
                }
            }
            if (adaylar.size() > 1)
                return hata(program, QStringLiteral("belirsiz seçenek: %1 şunlardan biri olabilir: %2")
                                         .arg(ad, adaylar.join(QStringLiteral(", "))));
        } else if (a == u"-h") {
            tanim = &SECENEKLER[0];
        }
        if (!tanim) {
            // A blank inside makes it an argument (a path), not an option.
            if (a.contains(u' ')) konumlu(a);
            else taninmayan << a;
            continue;
        }

        const QString tam_ad = u8(tanim->ad);
        if (!tanim->arguman) {
            if (acik_deger)
                return hata(program, QStringLiteral("%1 seçeneği değer almaz: %2")
                                         .arg(tam_ad, tirnakli(*acik_deger)));
            switch (tanim->alan) {
                case Alan::Yardim:
                    sonuc.tur = Cozum::Tur::Yardim;
                    sonuc.cikis_kodu = 0;
                    sonuc.cikti = yardim(program);
                    return sonuc;
                case Alan::Ornek: s.ornek = true; break;
                case Alan::EkranDisi: s.ekran_disi = true; break;
                case Alan::Cik: s.cik = true; break;
                default: break;
            }
            continue;
        }

        QString deger;
        if (acik_deger) {
            deger = *acik_deger;
        } else if (i + 1 < argumanlar.size() && !secenek_gibi(argumanlar[i + 1])) {
            deger = argumanlar[++i];
        } else {
            return hata(program, QStringLiteral("%1 %2 seçeneği bir değer bekliyor")
                                     .arg(tam_ad, u8(tanim->arguman)));
        }
        switch (tanim->alan) {
            case Alan::Proje: s.proje = deger; break;
            case Alan::EkranGoruntusu: s.ekran_goruntusu = deger; break;
            case Alan::Sayfa: {
                const std::optional<qint64> n = tamsayi(deger);
                if (!n)
                    return hata(program, QStringLiteral("%1 %2: geçersiz tamsayı: %3")
                                             .arg(tam_ad, u8(tanim->arguman), tirnakli(deger)));
                s.sayfa = *n;
                break;
            }
            default: break;
        }
    }
    if (!taninmayan.isEmpty())
        return hata(program, QStringLiteral("tanınmayan bağımsız değişkenler: ") +
                                 taninmayan.join(u' '));
    return sonuc;
}

bool ekran_disi_mi(bool secenek) {
    return secenek || qgetenv("ZQ_DRAVON_EKRAN_DISI") == "1";
}

// ---- process arguments ----

void surec_argumanlari(int& argc, char** argv) {
    surec_argc_ = &argc;
    surec_argv_ = argv;
}

QStringList surec_argumanlari() {
    QStringList liste;
#ifdef _WIN32
    int n = 0;
    if (LPWSTR* genis = CommandLineToArgvW(GetCommandLineW(), &n)) {
        for (int i = 1; i < n; ++i) liste << QString::fromWCharArray(genis[i]);
        LocalFree(genis);
    }
#else
    if (surec_argc_ && surec_argv_)
        for (int i = 1; i < *surec_argc_; ++i) liste << QString::fromLocal8Bit(surec_argv_[i]);
#endif
    return liste;
}

QString program_adi() {
    if (surec_argc_ && surec_argv_ && *surec_argc_ > 0 && surec_argv_[0]) {
        const QString ad = QFileInfo(QString::fromLocal8Bit(surec_argv_[0])).completeBaseName();
        if (!ad.isEmpty()) return ad;
    }
    return QStringLiteral("tesmar_dravon");
}

// ---- Turkish translation ----

bool turkce_kur(QCoreApplication& uygulama) {
    const QString klasor = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (klasor.isEmpty() || !QDir(klasor).exists()) return false;
    auto cevirmen = std::make_unique<QTranslator>(&uygulama);
    if (!cevirmen->load(QLocale(QLocale::Turkish), QStringLiteral("qtbase"), QStringLiteral("_"),
                        klasor))
        return false;
    if (!uygulama.installTranslator(cevirmen.get())) return false;
    uygulama.setProperty("_turkce", QVariant::fromValue<QObject*>(cevirmen.get()));
    cevirmen.release();  // the application owns it now
    return true;
}

// ---- start-up ----

int main(std::optional<QStringList> argv) {
    const QString program = program_adi();
    const Cozum cozum = komut_satiri_coz(argv ? *argv : surec_argumanlari(), program);
    if (cozum.tur == Cozum::Tur::Yardim) {
        yaz(stdout, cozum.cikti);
        return cozum.cikis_kodu;
    }
    if (cozum.tur == Cozum::Tur::Hata) {
        yaz(stderr, cozum.cikti);
        return cozum.cikis_kodu;
    }
    const Secenekler& s = cozum.secenekler;
    const bool ekran_disi = ekran_disi_mi(s.ekran_disi);

    // Until the hook is in place, an escaping error goes to standard error.
    std::unique_ptr<kanca::Uygulama> sahip;
    QApplication* uygulama = nullptr;
    try {
        // The drafting core must answer the bridge's contract before anything starts.
        cekirdek::yukle();
        if (QCoreApplication* var = QCoreApplication::instance()) {
            uygulama = qobject_cast<QApplication*>(var);
            if (!uygulama)
                throw std::runtime_error("Qt uygulaması pencere gösteremeyen türde kurulmuş");
        } else {
            ekransiz_platform(ekran_disi);
            static int yedek_argc = 1;
            static char yedek_ad[] = "tesmar_dravon";
            static char* yedek_argv[] = {yedek_ad, nullptr};
            if (surec_argc_ && surec_argv_)
                sahip = std::make_unique<kanca::Uygulama>(*surec_argc_, surec_argv_);
            else
                sahip = std::make_unique<kanca::Uygulama>(yedek_argc, yedek_argv);
            uygulama = sahip.get();
        }
        uygulama->setApplicationName(u8(AD));

        turkce_kur(*uygulama);

        try {
            gunluk::kur();
            QObject::connect(uygulama, &QCoreApplication::aboutToQuit, uygulama,
                             [] { gunluk::kapat(); });
        } catch (const std::runtime_error& e) {
            yaz(stderr, QStringLiteral("Günlük açılamadı: ") + QString::fromUtf8(e.what()) + u'\n');
        }

        kanca::kur(ekran_disi);
    } catch (...) {
        yaz(stderr, QStringLiteral("Başlatılamadı: ") + istisna_metni(std::current_exception()) +
                        u'\n');
        return 1;
    }

    try {
        return pencereyle_calis(*uygulama, s, ekran_disi);
    } catch (...) {
        kanca::hata_yakala(std::current_exception());
        return 1;
    }
}

}  // namespace dv::baslat
