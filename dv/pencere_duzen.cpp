// Main window: editing modes and the editing commands on the page (wire
// clicks, rotate, mirror, delete, copy, cut, paste, undo, redo, cable removal,
// route straightening, rails and ducts, automatic arrangement).
#include "dv/pencere.h"

#include "dv/kapak.h"
#include "dv/pano.h"
#include "dv/pencere_ogeler.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QListWidgetItem>
#include <QStatusBar>
#include <QTreeWidgetItem>

#include <algorithm>

namespace dv::pencere {
namespace {

// Whether a terminal reference still names a symbol terminal or a point.
bool uc_var(const Proje& p, const Deger& ref) {
    if (!ref.is_array() || ref.size() < 2 || !ref[1].is_number_integer()) return false;
    const std::int64_t k = ref[1].get<std::int64_t>();
    if (ref[0] == "N") return p.noktalar.icerir(k);
    const Deger* s = p.semboller.bul(k);
    if (!s || ref.size() < 3 || !ref[2].is_string()) return false;
    const auto* t = semboller::SEMBOLLER.bul(QString::fromStdString(s->value("tur", std::string())));
    return t && t->uclar.contains(QString::fromStdString(ref[2].get<std::string>()));
}

}  // namespace

// ---- Modes ------------------------------------------------------------------------

void AnaPencere::_kip(const QString& kip_, const QString& ileti) {
    kip = kip_;
    tel_bas.reset();
    pano_bas.reset();
    for (QGraphicsItem** o : {&_lastik, &_isaret, &_onizleme}) {
        if (*o) {
            if ((*o)->scene()) sahne->removeItem(*o);
            delete *o;
            *o = nullptr;
        }
    }
    const bool sec = kip == QStringLiteral("sec");
    gorunum->setDragMode(sec ? QGraphicsView::RubberBandDrag : QGraphicsView::NoDrag);
    gorunum->viewport()->setCursor(sec ? Qt::ArrowCursor : Qt::CrossCursor);
    sahne->update();
    if (ileti.isEmpty()) statusBar()->clearMessage();
    else statusBar()->showMessage(ileti);
    _durum_yaz();
}

void AnaPencere::kip_sec() {
    yerlestirilecek.reset();
    pano_bmk.reset();
    _kip(QStringLiteral("sec"), QStringLiteral("Seç: sembolü sürükleyin (teller izler); Sil tuşu siler."));
}

void AnaPencere::kip_tel() {
    _kip(QStringLiteral("tel"),
         QStringLiteral("Tel çek: bir uca tıklayın, sonra öbür uca. Boş yere tıklarsanız bağlantı noktası koyup "
                        "sürer; telin üstüne tıklarsanız T bağlantısı. Esc / sağ tık bitirir."));
}

void AnaPencere::_palet_tiklandi(QTreeWidgetItem* oge, int) {
    if (!oge) return;
    const QString anahtar = oge->data(0, Qt::UserRole).toString();
    if (anahtar.isEmpty()) return;
    yerlestirilecek = anahtar;
    yer_don = 0;
    yer_ayna = false;
    _kip(QStringLiteral("yerlestir"),
         QStringLiteral("Yerleştir: ") + semboller::SEMBOLLER.at(anahtar).ad +
             QStringLiteral(" — şemaya tıklayın (birden çok); R döndürür, M aynalar; Esc bitirir."));
}

void AnaPencere::_pano_cihaz_secildi(QListWidgetItem* satir) {
    if (satir) pano_sec(satir->data(Qt::UserRole).toString());
}

void AnaPencere::pano_sec(const QString& bmk) {
    if (_kapak_mu())
        _kip(QStringLiteral("pano_kapak"),
             bmk + QStringLiteral(": kapağa tıklayın (delik merkezi farenin yerinde; komşusuna hizalanır); Esc bitirir."));
    else
        _kip(QStringLiteral("pano_cihaz"),
             bmk + QStringLiteral(": plakaya tıklayın (raya ve komşusuna yapışır); Esc bitirir."));
    pano_bmk = bmk;
}

void AnaPencere::_pano_cizgi(const QString& tur) {
    if (!_pano_mu()) {
        statusBar()->showMessage(QStringLiteral("Ray ve kanal pano sayfasında çizilir"), 5000);
        return;
    }
    QString ad = tur;
    for (const auto& t : pano::TURLER)
        if (model::qs(t.anahtar) == tur) ad = model::qs(t.etiket);
    _kip(QStringLiteral("pano_") + tur,
         ad + QStringLiteral(": başlangıç noktasına, sonra bitiş noktasına tıklayın (yatay ya da dikey; 5 mm ızgara). "
                             "Esc bitirir."));
}

void AnaPencere::kip_pano_ray() { _pano_cizgi(QStringLiteral("ray")); }
void AnaPencere::kip_pano_kanal() { _pano_cizgi(QStringLiteral("kanal")); }

std::optional<QStringList> AnaPencere::pano_diz() {
    if (!_yerlesim_mu()) {
        statusBar()->showMessage(QStringLiteral("Otomatik dizme pano ve kapak sayfasında"), 5000);
        return std::nullopt;
    }
    const bool kapak_mi = _kapak_mu();
    const auto sigmayan = _dene([&] { return _proje.pano_diz(sayfa_no); });
    if (!sigmayan) return std::nullopt;
    degisti();
    QString ileti = QStringLiteral("Cihazlar dizildi");
    if (!sigmayan->isEmpty())
        ileti += QStringLiteral("; sığmayan: ") + sigmayan->join(QStringLiteral(", ")) + QStringLiteral(" — ") +
                 (kapak_mi ? QStringLiteral("kapağı büyütün ya da elle yerleştirin")
                           : QStringLiteral("ray ekleyin ya da plakayı büyütün"));
    statusBar()->showMessage(ileti, 8000);
    return *sigmayan;
}

// ---- Wire clicks --------------------------------------------------------------------

std::optional<Deger> AnaPencere::tel_tikla(double x, double y) {
    // A start whose terminal went away (undo, delete) is no start any more.
    if (tel_bas && !uc_var(_proje, *tel_bas)) tel_bas.reset();
    const std::optional<Deger> ref = _proje.uc_bul(sayfa_no, x, y);
    if (!tel_bas) {
        Deger bas;
        if (ref) {
            bas = *ref;
        } else {
            const auto tel = _proje.tel_bul(sayfa_no, x, y);
            if (!tel) {
                statusBar()->showMessage(QStringLiteral("Bir uçtan ya da bir telin üstünden başlayın"), 5000);
                return std::nullopt;
            }
            const auto n = _dene([&] { return _proje.tel_bol(*tel, x, y); });
            if (!n) return std::nullopt;
            bas = model::ref_n(*n);
            degisti();
        }
        tel_bas = bas;
        statusBar()->showMessage(QStringLiteral("Tel: ") + _proje.ref_metni(bas) + QStringLiteral(" → öbür uca tıklayın"));
        return bas;
    }
    const Deger bas = *tel_bas;
    const auto sonuc = _dene([&]() -> std::optional<Deger> {
        return _proje.islem(QString::fromUtf8(model::TEL_CEK), [&]() -> std::optional<Deger> {
            if (ref) {
                _proje.tel_ekle(sayfa_no, bas, *ref);
                return std::nullopt;
            }
            if (const auto tel = _proje.tel_bul(sayfa_no, x, y)) {
                const auto n = _proje.tel_bol(*tel, x, y);
                _proje.tel_ekle(sayfa_no, bas, model::ref_n(n));
                return std::nullopt;
            }
            const auto n = _proje.nokta_ekle(sayfa_no, x, y);
            _proje.tel_ekle(sayfa_no, bas, model::ref_n(n));
            return model::ref_n(n);
        });
    });
    if (_proje.surum == _cizilen_surum) return std::nullopt;
    const std::optional<Deger> devam = sonuc ? *sonuc : std::nullopt;
    tel_bas = devam;
    degisti();
    if (!devam) statusBar()->showMessage(QStringLiteral("Tel çekildi. Yeni tel için bir uca tıklayın."), 5000);
    return devam;
}

// ---- Selection ----------------------------------------------------------------------

std::vector<std::int64_t> AnaPencere::_secili_semboller() const {
    std::vector<std::int64_t> l;
    for (QGraphicsItem* o : sahne->selectedItems())
        if (o->type() == TIP_SEMBOL) {
            const auto k = static_cast<SembolOgesi*>(o)->kimlik;
            if (_proje.semboller.icerir(k)) l.push_back(k);
        }
    return l;
}

std::vector<std::int64_t> AnaPencere::_secili_teller() const {
    std::vector<std::int64_t> l;
    for (QGraphicsItem* o : sahne->selectedItems())
        if (o->type() == TIP_TEL) l.push_back(static_cast<TelOgesi*>(o)->kimlik);
    return l;
}

std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> AnaPencere::_secili_kimlikler() const {
    std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>> l;
    for (QGraphicsItem* o : sahne->selectedItems()) {
        if (o->type() == TIP_SEMBOL) l.first.push_back(static_cast<SembolOgesi*>(o)->kimlik);
        else if (o->type() == TIP_NOKTA) l.second.push_back(static_cast<NoktaOgesi*>(o)->kimlik);
    }
    return l;
}

void AnaPencere::tumunu_sec() {
    for (QGraphicsItem* o : sahne->items())
        if (o->flags() & QGraphicsItem::ItemIsSelectable) o->setSelected(true);
    secim_degisti();
}

// ---- Rotate, mirror -----------------------------------------------------------------

void AnaPencere::dondur() {
    if (kip == u"yerlestir" && yerlestirilecek) {
        yer_don = (yer_don + 90) % 360;
        _onizlemeyi_tazele();
        statusBar()->showMessage(QStringLiteral("Dönüş %1°").arg(yer_don), 3000);
        return;
    }
    const auto kimlikler = _secili_semboller();
    if (kimlikler.empty()) {
        statusBar()->showMessage(QStringLiteral("Döndürmek için sembol seçin (ya da paletten sembol alıp R'ye basın)"),
                                 5000);
        return;
    }
    const auto n = _dene([&] { return _proje.sembol_dondur(kimlikler, 90); });
    if (n && *n) degisti();
}

void AnaPencere::aynala() {
    if (kip == u"yerlestir" && yerlestirilecek) {
        yer_ayna = !yer_ayna;
        yer_don = (360 - yer_don) % 360;
        _onizlemeyi_tazele();
        return;
    }
    const auto kimlikler = _secili_semboller();
    if (kimlikler.empty()) {
        statusBar()->showMessage(QStringLiteral("Aynalamak için sembol seçin (ya da paletten sembol alıp M'ye basın)"),
                                 5000);
        return;
    }
    const auto n = _dene([&] { return _proje.sembol_aynala(kimlikler); });
    if (n && *n) degisti();
}

// ---- Delete, copy, cut, paste, undo, redo ------------------------------------------------

void AnaPencere::sil() {
    const QList<QGraphicsItem*> secili = sahne->selectedItems();
    if (secili.isEmpty()) return;
    // Each record is looked up right before its deletion: what an earlier
    // deletion took with it is passed over, whatever the selection order.
    const bool tamam = _dene([&] {
        _proje.islem(QStringLiteral("Sil"), [&] {
            for (QGraphicsItem* o : secili) {
                switch (o->type()) {
                case TIP_SEMBOL:
                    if (const auto k = static_cast<SembolOgesi*>(o)->kimlik; _proje.semboller.icerir(k)) _proje.sembol_sil(k);
                    break;
                case TIP_TEL:
                    if (const auto k = static_cast<TelOgesi*>(o)->kimlik; _proje.teller.icerir(k)) _proje.tel_sil(k);
                    break;
                case TIP_NOKTA:
                    if (const auto k = static_cast<NoktaOgesi*>(o)->kimlik; _proje.noktalar.icerir(k)) _proje.nokta_sil(k);
                    break;
                case TIP_PANO:
                case TIP_KAPAK:
                    if (const auto k = static_cast<PanoOgesi*>(o)->kimlik; _proje.pano.icerir(k)) _proje.pano_sil(k);
                    break;
                case TIP_KABLO: {
                    const QString k = static_cast<KabloOgesi*>(o)->kimlik;
                    if (_proje.kablolar.is_object() && _proje.kablolar.contains(k.toStdString())) _proje.kablo_coz(k);
                    break;
                }
                default: break;
                }
            }
        });
    });
    if (tamam) degisti();
}

bool AnaPencere::kes() { return kopyala(true); }

bool AnaPencere::kopyala(bool kes_) {
    if (_yerlesim_mu()) {
        statusBar()->showMessage(QStringLiteral("Pano / kapak sayfasında kopyala / kes yok — cihazlar şemadan gelir"), 6000);
        return false;
    }
    const auto [semboller_, noktalar_] = _secili_kimlikler();
    if (semboller_.empty() && noktalar_.empty()) {
        statusBar()->showMessage(QStringLiteral("Önce sembol ya da bağlantı noktası seçin"), 5000);
        return false;
    }
    const auto kopya = _dene([&] { return _proje.kopya_al(semboller_, noktalar_); });
    if (!kopya) return false;
    KOPYA.kopya = *kopya;
    KOPYA.kes = kes_;
    if (kes_) {
        const bool tamam = _dene([&] {
            _proje.islem(QStringLiteral("Kes"), [&] {
                for (auto k : semboller_) _proje.sembol_sil(k);
                for (auto k : noktalar_)
                    if (_proje.noktalar.icerir(k)) _proje.nokta_sil(k);
            });
        });
        if (tamam) degisti();
    }
    auto say = [&](const char* a) {
        auto i = kopya->find(a);
        return (i != kopya->end() && i->is_array()) ? static_cast<int>(i->size()) : 0;
    };
    statusBar()->showMessage(QStringLiteral("%1 sembol, %2 tel ").arg(say("semboller")).arg(say("teller")) +
                                 (kes_ ? QStringLiteral("kesildi") : QStringLiteral("kopyalandı")) +
                                 QStringLiteral(" — Ctrl+V ") +
                                 (kes_ ? QStringLiteral("(tanıtmalar korunur)") : QStringLiteral("(yeni tanıtmayla)")),
                             6000);
    return true;
}

void AnaPencere::yapistir(std::optional<double> x, std::optional<double> y) {
    if (!KOPYA.kopya) {
        statusBar()->showMessage(
            QStringLiteral("Yapıştırılacak bir şey yok — önce Kopyala (Ctrl+C) ya da Kes (Ctrl+X)"), 5000);
        return;
    }
    std::optional<model::Konum> konum;
    if (x && y) konum = model::Konum{*x, *y};
    else if (_fare && gorunum->underMouse()) konum = model::Konum{_fare->first, _fare->second};
    const auto sonuc = _dene([&] {
        return _proje.yapistir(*KOPYA.kopya, sayfa_no, konum, model::Konum{10.0, -10.0}, !KOPYA.kes);
    });
    if (!sonuc) return;
    KOPYA.kes = false;
    degisti();
    sahne->clearSelection();
    for (QGraphicsItem* o : sahne->items()) {
        if (o->type() == TIP_SEMBOL) {
            const auto k = static_cast<SembolOgesi*>(o)->kimlik;
            if (std::find(sonuc->semboller.begin(), sonuc->semboller.end(), k) != sonuc->semboller.end())
                o->setSelected(true);
        } else if (o->type() == TIP_NOKTA) {
            const auto k = static_cast<NoktaOgesi*>(o)->kimlik;
            if (std::find(sonuc->noktalar.begin(), sonuc->noktalar.end(), k) != sonuc->noktalar.end())
                o->setSelected(true);
        }
    }
    secim_degisti();
    statusBar()->showMessage(QStringLiteral("%1 sembol, %2 tel yapıştırıldı (seçili; sürükleyerek yerleştirin)")
                                 .arg(sonuc->semboller.size())
                                 .arg(sonuc->teller.size()),
                             6000);
}

void AnaPencere::geri_al() {
    const std::optional<QString> ad = _proje.geri_al();
    statusBar()->showMessage(ad && !ad->isEmpty() ? QStringLiteral("Geri alındı: ") + *ad
                                                  : QStringLiteral("Geri alınacak bir şey yok"),
                             4000);
    degisti();
}

void AnaPencere::yinele() {
    const std::optional<QString> ad = _proje.yinele();
    statusBar()->showMessage(ad && !ad->isEmpty() ? QStringLiteral("Yinelendi: ") + *ad
                                                  : QStringLiteral("Yinelenecek bir şey yok"),
                             4000);
    degisti();
}

// ---- Wire commands ------------------------------------------------------------------

void AnaPencere::kablodan_cikar() {
    std::vector<std::int64_t> l;
    for (auto k : _secili_teller())
        if (const Deger* t = _proje.teller.bul(k); t && !model::metin_uyesi(*t, "kablo").empty()) l.push_back(k);
    if (l.empty()) return;
    _dene([&] { _proje.kablodan_cikar(l); });
    degisti();
}

void AnaPencere::yolu_duzle() {
    // Only wires with via points change; without any no step is recorded.
    std::vector<std::int64_t> l;
    for (auto k : _secili_teller())
        if (const Deger* t = _proje.teller.bul(k)) {
            auto ara = t->find("ara");
            if (ara != t->end() && ara->is_array() && !ara->empty()) l.push_back(k);
        }
    if (l.empty()) return;
    int n = 0;
    _proje.islem(QStringLiteral("Tel yolunu düzle"), [&] {
        for (auto k : l)
            if (_proje.tel_yolu_sifirla(k)) ++n;
    });
    if (n >= 1) degisti();
}

std::optional<QString> AnaPencere::kablo_yap(const std::optional<KabloDegerleri>& verilen) {
    const std::vector<std::int64_t> teller = _secili_teller();
    if (teller.empty()) {
        statusBar()->showMessage(QStringLiteral("Önce kabloda toplanacak telleri seçin (Ctrl ile birden çok)"), 6000);
        return std::nullopt;
    }
    KabloDegerleri d = verilen.value_or(KabloDegerleri{});
    if (!verilen && !sessiz) {
        QDialog pencere(this);
        pencere.setWindowTitle(QStringLiteral("Çok damarlı kablo"));
        auto* f = new QFormLayout(&pencere);
        auto* bmk = new QLineEdit(_proje.sonraki_kablo());
        auto* tip = new QLineEdit;
        tip->setPlaceholderText(QStringLiteral("ör. H05VV-F, ÖLFLEX CLASSIC 110"));
        auto* damar = new QSpinBox;
        const int n = int(teller.size());
        // Range before value: with more than 200 wires the box keeps n.
        damar->setRange(n, 200);
        damar->setValue(n);
        QStringList kesitler;
        for (auto k : teller) {
            const QString ks = QString::fromStdString(model::metin_uyesi(_proje.teller.at(k), "kesit"));
            if (!kesitler.contains(ks)) kesitler << ks;
        }
        auto* kesit = new QLineEdit(kesitler.size() == 1 ? kesitler.front() : QString());
        f->addRow(QStringLiteral("Tanıtma"), bmk);
        f->addRow(QStringLiteral("Tip"), tip);
        f->addRow(QStringLiteral("Damar sayısı"), damar);
        f->addRow(QStringLiteral("Kesit"), kesit);
        auto* not_ = new QLabel(QStringLiteral("<small>") + QString::number(n) +
                                QStringLiteral(" tel damar olur (konum sırasıyla 1, 2, 3 …); yedek damar için sayıyı "
                                               "büyütün.</small>"));
        not_->setTextFormat(Qt::RichText);
        f->addRow(not_);
        auto* dugmeler = new QDialogButtonBox;
        dugmeler->addButton(QStringLiteral("Kablo yap"), QDialogButtonBox::AcceptRole);
        dugmeler->addButton(QStringLiteral("Vazgeç"), QDialogButtonBox::RejectRole);
        QObject::connect(dugmeler, &QDialogButtonBox::accepted, &pencere, &QDialog::accept);
        QObject::connect(dugmeler, &QDialogButtonBox::rejected, &pencere, &QDialog::reject);
        f->addRow(dugmeler);
        if (pencere.exec() != QDialog::Accepted) return std::nullopt;
        d.bmk = bmk->text().trimmed();
        d.tip = tip->text().trimmed();
        d.damar = damar->value();
        d.kesit = kesit->text().trimmed();
    }
    const auto sonuc = _dene([&] {
        return _proje.kablo_olustur(teller, d.bmk, d.tip.value_or(QString()), d.damar ? Deger(*d.damar) : Deger(),
                                    d.kesit.value_or(QString()));
    });
    if (!sonuc) return std::nullopt;
    degisti();
    statusBar()->showMessage(*sonuc + QStringLiteral(": ") + QString::number(teller.size()) +
                                 QStringLiteral(" tel kabloda toplandı"),
                             6000);
    return *sonuc;
}

std::optional<int> AnaPencere::tel_numaralari(const std::optional<QString>& kural_) {
    QString kural;
    if (kural_) {
        kural = *kural_;
    } else {
        if (sessiz) return std::nullopt;
        QStringList etiketler;
        int simdiki = 0;
        for (std::size_t i = 0; i < model::NUMARA_KURALLARI.size(); ++i) {
            etiketler << model::qs(model::NUMARA_KURALLARI[i].etiket);
            if (model::qs(model::NUMARA_KURALLARI[i].anahtar) == _proje.numara_kurali) simdiki = int(i);
        }
        bool tamam = false;
        const QString secilen = QInputDialog::getItem(
            this, QStringLiteral("Tel numaraları"),
            QStringLiteral("Kural (bütün teller yeniden numaralanır; Ctrl+Z geri alır). Hortumlar H1, H2 … kalır."),
            etiketler, simdiki, false, &tamam);
        if (!tamam) return std::nullopt;
        kural = model::qs(model::NUMARA_KURALLARI[std::size_t(std::max<qsizetype>(0, etiketler.indexOf(secilen)))].anahtar);
    }
    const auto n = _dene([&] { return _proje.tel_numaralari_ver(kural); });
    if (!n) return std::nullopt;
    degisti();
    QString etiket = kural;
    for (const auto& k : model::NUMARA_KURALLARI)
        if (model::qs(k.anahtar) == kural) etiket = model::qs(k.etiket);
    statusBar()->showMessage(QStringLiteral("Tel numaraları verildi (") + etiket + QStringLiteral("): ") +
                                 QString::number(*n) + QStringLiteral(" tel değişti"),
                             8000);
    return *n;
}

}  // namespace dv::pencere
