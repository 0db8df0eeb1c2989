// Page scene and drawing view: the view's mouse, wheel and keys, the page
// redraw, and what follows the mouse (rubber wire, end marker, placement and
// layout previews, live wire follow, wire-segment drags, the end of a move).
#include "dv/pencere.h"

#include "dv/kapak.h"
#include "dv/pano.h"
#include "dv/pencere_ogeler.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QWheelEvent>

#include <cmath>
#include <set>

namespace dv::pencere {
namespace {

double sayi(const Deger& d, const char* a) {
    auto i = d.find(a);
    return (i != d.end() && i->is_number()) ? i->get<double>() : 0.0;
}

// Record of a symbol or junction-point item in the project, or null.
Deger* kayit(Proje& p, QGraphicsItem* o) {
    if (o->type() == TIP_SEMBOL) return p.semboller.bul(static_cast<SembolOgesi*>(o)->kimlik);
    if (o->type() == TIP_NOKTA) return p.noktalar.bul(static_cast<NoktaOgesi*>(o)->kimlik);
    return nullptr;
}

// ("S", id) or ("N", id) of the item a wire end refers to.
std::optional<std::pair<char, std::int64_t>> uc_sahibi(const Deger& ref) {
    if (!ref.is_array() || ref.size() < 2 || !ref[0].is_string() || !ref[1].is_number_integer()) return std::nullopt;
    const std::string t = ref[0].get<std::string>();
    if (t != "S" && t != "N") return std::nullopt;
    return std::pair{t[0], ref[1].get<std::int64_t>()};
}

}  // namespace

// ---- View ---------------------------------------------------------------------------

Gorunum::Gorunum(AnaPencere* pen_) : QGraphicsView(), pen(pen_) {
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setDragMode(QGraphicsView::RubberBandDrag);
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setBackgroundBrush(QColor(70, 74, 82));
    setMouseTracking(true);
}

void Gorunum::sigdir() {
    fitInView(QRectF(-5, -5, model::SAYFA_EN + 10, model::SAYFA_BOY + 10), Qt::KeepAspectRatio);
}

void Gorunum::wheelEvent(QWheelEvent* olay) {
    const double k = olay->angleDelta().y() > 0 ? 1.2 : 1.0 / 1.2;
    scale(k, k);
}

void Gorunum::keyPressEvent(QKeyEvent* olay) {
    if (!pen) return QGraphicsView::keyPressEvent(olay);
    if (olay->key() == Qt::Key_Escape) pen->kip_sec();
    else if (olay->key() == Qt::Key_Delete) pen->sil();
    else QGraphicsView::keyPressEvent(olay);
}

void Gorunum::mousePressEvent(QMouseEvent* olay) {
    if (!pen) return QGraphicsView::mousePressEvent(olay);
    if (olay->button() == Qt::MiddleButton) {
        _kaydir = olay->position().toPoint();
        return;
    }
    if (olay->button() == Qt::RightButton) {
        pen->kip_sec();
        return;
    }
    const auto [x, y] = modele(mapToScene(olay->position().toPoint()));
    if (olay->button() == Qt::LeftButton) {
        const QString& kip = pen->kip;
        if (kip == u"yerlestir") {
            pen->yerlestir(x, y);
            return;
        }
        if (kip.startsWith(QStringLiteral("pano_"))) {
            pen->pano_tikla(x, y);
            return;
        }
        if (kip == u"tel") {
            pen->tel_tikla(x, y);
            return;
        }
        if (kip == u"sec" && !(olay->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier))) {
            if (QGraphicsItem* o = itemAt(olay->position().toPoint()); o && o->type() == TIP_TEL) {
                pen->tel_surukle_basla(static_cast<TelOgesi*>(o)->kimlik, x, y);
                return;
            }
        }
    }
    QGraphicsView::mousePressEvent(olay);
    Proje& p = pen->proje();
    for (QGraphicsItem* o : scene()->selectedItems()) {
        auto* bas = bas_alani(o);
        if (!bas) continue;
        const Deger* k = nullptr;
        if (o->type() == TIP_SEMBOL || o->type() == TIP_NOKTA) k = kayit(p, o);
        else k = p.pano.bul(static_cast<PanoOgesi*>(o)->kimlik);
        if (k) *bas = Konum{sayi(*k, "x"), sayi(*k, "y")};
        else bas->reset();
    }
}

void Gorunum::mouseMoveEvent(QMouseEvent* olay) {
    if (!pen) return QGraphicsView::mouseMoveEvent(olay);
    if (_kaydir) {
        const QPoint d = olay->position().toPoint() - *_kaydir;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - d.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - d.y());
        _kaydir = olay->position().toPoint();
        return;
    }
    const auto [x, y] = modele(mapToScene(olay->position().toPoint()));
    if (pen->tel_suruk) {
        pen->tel_surukle(x, y);
        return;
    }
    pen->fare(x, y);
    QGraphicsView::mouseMoveEvent(olay);
}

void Gorunum::mouseReleaseEvent(QMouseEvent* olay) {
    if (!pen) return QGraphicsView::mouseReleaseEvent(olay);
    if (olay->button() == Qt::MiddleButton) {
        _kaydir.reset();
        return;
    }
    if (pen->tel_suruk && olay->button() == Qt::LeftButton) {
        const auto [x, y] = modele(mapToScene(olay->position().toPoint()));
        pen->tel_surukle_bitir(x, y);
        return;
    }
    QGraphicsView::mouseReleaseEvent(olay);
    pen->tasima_bitir();
    pen->secim_degisti();
}

void Gorunum::focusOutEvent(QFocusEvent* olay) {
    QGraphicsView::focusOutEvent(olay);
    if (pen) pen->suruklemeyi_birak();
}

bool Gorunum::event(QEvent* olay) {
    if (pen && (olay->type() == QEvent::WindowDeactivate || olay->type() == QEvent::UngrabMouse))
        pen->suruklemeyi_birak();
    return QGraphicsView::event(olay);
}

// ---- Page redraw ----------------------------------------------------------------------

void AnaPencere::sayfa_ciz() {
    std::set<std::pair<int, QString>> secili;
    for (QGraphicsItem* o : sahne->selectedItems())
        if (auto a = secim_anahtari(o)) secili.insert({a->first, a->second.toString()});
    sahne->clear();
    _lastik = _isaret = _onizleme = nullptr;
    sembol_ogeleri.clear();
    tel_ogeleri.clear();
    pano_ogeleri.clear();
    const SahneOgeleri s = sahne_ogeleri(this, _proje.sayfa(Deger(sayfa_no)));
    for (const auto& [k, o] : s.semboller) sembol_ogeleri[k] = o;
    for (const auto& [k, o] : s.teller) tel_ogeleri[k] = o;
    for (const auto& [k, o] : s.pano) pano_ogeleri[k] = o;
    for (QGraphicsItem* o : s.ogeler) sahne->addItem(o);
    if (!secili.empty())
        for (QGraphicsItem* o : s.ogeler)
            if (auto a = secim_anahtari(o); a && secili.count({a->first, a->second.toString()})) o->setSelected(true);
    _cizilen_surum = _proje.surum;
}

// ---- Mouse tracking of the modes ------------------------------------------------------

void AnaPencere::fare(double x, double y) {
    _fare = std::pair{x, y};
    _durum_yaz(x, y);
    if (kip == u"tel") {
        const auto uc = _proje.uc_bul(sayfa_no, x, y);
        if (!_isaret) {
            auto* i = new QGraphicsEllipseItem(-1.5, -1.5, 3, 3);
            i->setPen(kalem(KIRMIZI, 0.3));
            i->setZValue(5);
            sahne->addItem(i);
            _isaret = i;
        }
        _isaret->setVisible(uc.has_value());
        if (uc) {
            const Konum k = _proje.uc_konumu(*uc);
            _isaret->setPos(pencere::sahne(k.x, k.y));
        }
        if (tel_bas) {
            std::optional<Konum> a;
            try {
                a = _proje.uc_konumu(*tel_bas);
            } catch (const ModelHatasi&) {
                // The start went away (undo, delete): no start any more.
                tel_bas.reset();
            }
            if (a) {
                const Konum b = uc ? _proje.uc_konumu(*uc) : Konum{model::izgaraya(x), model::izgaraya(y)};
                const Konum kose = _proje.uc_yatay(*tel_bas).value_or(false) ? Konum{b.x, a->y} : Konum{a->x, b.y};
                QPainterPath yol(pencere::sahne(a->x, a->y));
                yol.lineTo(pencere::sahne(kose.x, kose.y));
                yol.lineTo(pencere::sahne(b.x, b.y));
                auto* l = dynamic_cast<QGraphicsPathItem*>(_lastik);
                if (!l) {
                    if (_lastik) {
                        sahne->removeItem(_lastik);
                        delete _lastik;
                    }
                    l = new QGraphicsPathItem;
                    l->setPen(kalem(GRI, 0.3, true));
                    l->setZValue(4);
                    sahne->addItem(l);
                    _lastik = l;
                }
                l->setPath(yol);
            } else if (_lastik) {
                sahne->removeItem(_lastik);
                delete _lastik;
                _lastik = nullptr;
            }
        }
    } else if (kip.startsWith(QStringLiteral("pano_")) && _yerlesim_mu()) {
        const auto d = _pano_dikdortgen(x, y);
        if (d) {
            const Deger& s = _sayfa();
            const Konum a = pano::sayfaya(s, (*d)[0], (*d)[1]);
            const Konum b = pano::sayfaya(s, (*d)[0] + (*d)[2], (*d)[1] + (*d)[3]);
            auto* r = dynamic_cast<QGraphicsRectItem*>(_lastik);
            if (!r) {
                r = new QGraphicsRectItem;
                r->setPen(kalem(GRI, 0.3, true));
                r->setZValue(6);
                sahne->addItem(r);
                _lastik = r;
            }
            r->setRect(QRectF(pencere::sahne(a.x, b.y), pencere::sahne(b.x, a.y)));
        }
    } else if (kip == u"yerlestir" && yerlestirilecek) {
        const QVariant anahtar = Onizleme::anahtar(*yerlestirilecek, yer_don, yer_ayna);
        if (!_onizleme || _onizleme->data(0) != anahtar) {
            if (_onizleme) {
                sahne->removeItem(_onizleme);
                delete _onizleme;
            }
            _onizleme = new Onizleme(*yerlestirilecek, yer_don, yer_ayna);
            sahne->addItem(_onizleme);
        }
        _onizleme->setPos(pencere::sahne(model::izgaraya(x), model::izgaraya(y)));
    }
}

void AnaPencere::_onizlemeyi_tazele() {
    if (!_onizleme) return;
    const auto [x, y] = modele(_onizleme->pos());
    fare(x, y);
}

std::optional<std::array<double, 4>> AnaPencere::_pano_dikdortgen(double x, double y) const {
    if (!_yerlesim_mu()) return std::nullopt;
    const Deger& s = _sayfa();
    const Konum p = pano::plakaya(s, x, y);
    if (kip == u"pano_ray" || kip == u"pano_kanal") {
        if (!pano_bas) return std::nullopt;
        const double x0 = pano_bas->x(), y0 = pano_bas->y();
        const double x1 = pano::izgaraya(p.x), y1 = pano::izgaraya(p.y);
        const double k = kip == u"pano_ray" ? pano::RAY_ENI : pano::KANAL_ENI;
        if (std::abs(x1 - x0) >= std::abs(y1 - y0)) return std::array{std::min(x0, x1), y0 - k / 2, std::abs(x1 - x0), k};
        return std::array{x0 - k / 2, std::min(y0, y1), k, std::abs(y1 - y0)};
    }
    if (!pano_bmk || pano_bmk->isEmpty()) return std::nullopt;
    if (kip == u"pano_kapak") {
        // The mouse marks the hole centre.
        const auto olc = kapak::olcu(_proje, *pano_bmk);
        if (!olc) return std::nullopt;
        const Konum c = kapak::yakala(_proje, sayfa_no, *olc, p.x - olc->merkez.x, p.y - olc->merkez.y);
        return std::array{c.x, c.y, olc->en, olc->boy};
    }
    if (kip != u"pano_cihaz") return std::nullopt;
    // The mouse marks the device's centre.
    const auto olc = pano::cihaz_olcusu(_proje, *pano_bmk);
    if (!olc) return std::nullopt;
    const Konum c = pano::yakala(_proje, sayfa_no, olc->en, olc->boy, p.x - olc->en / 2, p.y - olc->boy / 2);
    return std::array{c.x, c.y, olc->en, olc->boy};
}

// ---- Live wire follow and segment drags -------------------------------------------------

void AnaPencere::surukleniyor(QGraphicsItem* o) {
    auto* bas = bas_alani(o);
    if (!bas || !*bas || (o->type() != TIP_SEMBOL && o->type() != TIP_NOKTA)) return;
    Deger* k = kayit(_proje, o);
    if (!k) return;
    const auto [x, y] = modele(o->pos());
    (*k)["x"] = x;
    (*k)["y"] = y;
    const char tur = o->type() == TIP_NOKTA ? 'N' : 'S';
    const std::int64_t kimlik =
        o->type() == TIP_NOKTA ? static_cast<NoktaOgesi*>(o)->kimlik : static_cast<SembolOgesi*>(o)->kimlik;
    for (const auto& [tid, t] : _proje.teller) {
        bool bagli = false;
        for (const char* uc : {"a", "b"}) {
            auto i = t.find(uc);
            if (i == t.end()) continue;
            const auto sahip = uc_sahibi(*i);
            if (sahip && sahip->first == tur && sahip->second == kimlik) bagli = true;
        }
        if (!bagli) continue;
        if (auto it = tel_ogeleri.find(tid); it != tel_ogeleri.end()) static_cast<TelOgesi*>(it->second)->yenile();
    }
}

double AnaPencere::_tel_suruk_kaymasi(double x, double y) const {
    if (!tel_suruk) return 0.0;
    return tel_suruk->yatay ? model::izgaraya(y - tel_suruk->y) : model::izgaraya(x - tel_suruk->x);
}

void AnaPencere::tel_surukle_basla(std::int64_t tel, double x, double y) {
    sahne->clearSelection();
    auto it = tel_ogeleri.find(tel);
    const Deger* t = _proje.teller.bul(tel);
    if (it == tel_ogeleri.end() || !t) return;
    it->second->setSelected(true);
    const int i = _proje.tel_parcasi(tel, x, y);
    const model::Yol yol = _proje.tel_yolu(*t);
    const bool yatay = i + 1 < int(yol.size()) && std::abs(yol[std::size_t(i)].y - yol[std::size_t(i) + 1].y) < 1e-9;
    tel_suruk = TelSuruk{tel, i, x, y, yatay};
}

void AnaPencere::tel_surukle(double x, double y) {
    if (!tel_suruk) return;
    const double d = _tel_suruk_kaymasi(x, y);
    const Deger* t = _proje.teller.bul(tel_suruk->tel);
    auto it = tel_ogeleri.find(tel_suruk->tel);
    if (t && it != tel_ogeleri.end()) {
        auto* o = static_cast<TelOgesi*>(it->second);
        try {
            o->goster(d != 0 ? _proje.kaydirilmis_yol(*t, tel_suruk->parca, d) : _proje.tel_yolu(*t));
        } catch (const ModelHatasi&) {
            o->yenile();  // the route has no such segment any more
        }
    }
    _durum_yaz(x, y);
}

void AnaPencere::tel_surukle_bitir(double x, double y) {
    if (!tel_suruk) return;
    const TelSuruk s = *tel_suruk;
    const double d = _tel_suruk_kaymasi(x, y);
    tel_suruk.reset();
    if (d != 0) {
        const auto sonuc = _dene([&] { return _proje.tel_parca_kaydir(s.tel, s.parca, d); });
        if (sonuc && *sonuc) {
            degisti();
            return;
        }
        if (auto it = tel_ogeleri.find(s.tel); it != tel_ogeleri.end()) static_cast<TelOgesi*>(it->second)->yenile();
    }
    secim_degisti();
}

void AnaPencere::tel_parcasi_surukle(std::int64_t tel, std::pair<double, double> bas,
                                     std::pair<double, double> son) {
    tel_surukle_basla(tel, bas.first, bas.second);
    if (!tel_suruk) return;  // the wire has no item on this page
    tel_surukle(son.first, son.second);
    tel_surukle_bitir(son.first, son.second);
}

// ---- Moves --------------------------------------------------------------------------

void AnaPencere::tasima_bitir() {
    struct Hareket {
        std::int64_t kimlik;
        Konum yeni, bas;
    };
    std::vector<Hareket> semboller_, noktalar_, pano_;
    // Symbols and points moved through the project while dragged: exact
    // comparison with the press place. Every `bas` is cleared.
    auto kaydi_oku = [&](QGraphicsItem* o, std::int64_t kimlik, std::vector<Hareket>& liste) {
        auto* bas = bas_alani(o);
        if (!bas || !*bas) return;
        const Konum b = **bas;
        bas->reset();
        if (const Deger* k = kayit(_proje, o)) {
            const Konum y{sayi(*k, "x"), sayi(*k, "y")};
            if (!(y == b)) liste.push_back({kimlik, y, b});
        }
    };
    for (const auto& [kimlik, o] : sembol_ogeleri) kaydi_oku(o, kimlik, semboller_);
    for (QGraphicsItem* o : sahne->items())
        if (o->type() == TIP_NOKTA) kaydi_oku(o, static_cast<NoktaOgesi*>(o)->kimlik, noktalar_);
    // Layout items moved in the scene only: their plate place against the record.
    for (const auto& [kimlik, o] : pano_ogeleri) {
        auto* po = static_cast<PanoOgesi*>(o);
        if (!po->bas) continue;
        const Konum b = *po->bas;
        po->bas.reset();
        const Deger* k = _proje.pano.bul(kimlik);
        if (!k) continue;
        const Konum y = po->plaka_konumu();
        if (std::abs(y.x - sayi(*k, "x")) > 1e-6 || std::abs(y.y - sayi(*k, "y")) > 1e-6) pano_.push_back({kimlik, y, b});
    }
    if (semboller_.empty() && noktalar_.empty() && pano_.empty()) return;
    // The press places go back first, so the step's snapshot holds the state
    // from before the drag and one undo brings everything back.
    std::map<std::pair<char, std::int64_t>, Konum> kayma;
    for (const auto& h : semboller_) {
        Deger& k = _proje.semboller.at(h.kimlik);
        k["x"] = h.bas.x;
        k["y"] = h.bas.y;
        kayma[{'S', h.kimlik}] = {h.yeni.x - h.bas.x, h.yeni.y - h.bas.y};
    }
    for (const auto& h : noktalar_) {
        Deger& k = _proje.noktalar.at(h.kimlik);
        k["x"] = h.bas.x;
        k["y"] = h.bas.y;
        kayma[{'N', h.kimlik}] = {h.yeni.x - h.bas.x, h.yeni.y - h.bas.y};
    }
    _dene([&] {
        _proje.islem(QStringLiteral("Taşı"), [&] {
            for (const auto& h : semboller_) _proje.sembol_tasi(h.kimlik, h.yeni.x, h.yeni.y);
            for (const auto& h : noktalar_) _proje.nokta_tasi(h.kimlik, h.yeni.x, h.yeni.y);
            for (const auto& h : pano_) _proje.pano_tasi(h.kimlik, h.yeni.x, h.yeni.y);
            // Via points follow only a wire whose two ends moved by the same shift.
            std::vector<std::tuple<std::int64_t, double, double>> aralar;
            for (const auto& [tid, t] : _proje.teller) {
                const auto a = uc_sahibi(t.value("a", Deger())), b = uc_sahibi(t.value("b", Deger()));
                if (!a || !b) continue;
                auto ka = kayma.find(*a), kb = kayma.find(*b);
                if (ka == kayma.end() || kb == kayma.end() || !(ka->second == kb->second)) continue;
                auto ara = t.find("ara");
                if (ara == t.end() || !ara->is_array() || ara->empty()) continue;
                aralar.emplace_back(tid, ka->second.x, ka->second.y);
            }
            for (const auto& [tid, dx, dy] : aralar) _proje.tel_ara_kaydir(tid, dx, dy);
        });
    });
    degisti();
}

void AnaPencere::suruklemeyi_birak() {
    bool vardi = false;
    if (tel_suruk) {
        const auto tel = tel_suruk->tel;
        tel_suruk.reset();
        if (auto it = tel_ogeleri.find(tel); it != tel_ogeleri.end()) static_cast<TelOgesi*>(it->second)->yenile();
    }
    if (!sahne) return;
    for (QGraphicsItem* o : sahne->items()) {
        auto* bas = bas_alani(o);
        if (!bas || !*bas) continue;
        if (Deger* k = kayit(_proje, o)) {
            (*k)["x"] = (*bas)->x;
            (*k)["y"] = (*bas)->y;
        }
        bas->reset();
        vardi = true;
    }
    if (vardi) sayfa_ciz();
}

void AnaPencere::tasi(std::int64_t kimlik, double x, double y) {
    auto* o = static_cast<SembolOgesi*>(sembol_ogeleri.at(kimlik));
    const Deger& s = _proje.semboller.at(kimlik);
    o->bas = Konum{sayi(s, "x"), sayi(s, "y")};
    o->setPos(pencere::sahne(x, y));
    tasima_bitir();
}

void AnaPencere::pano_tasi(std::int64_t kimlik, double x, double y) {
    auto* o = static_cast<PanoOgesi*>(pano_ogeleri.at(kimlik));
    const Deger& k = _proje.pano.at(kimlik);
    o->bas = Konum{sayi(k, "x"), sayi(k, "y")};
    Konum p{x, y};
    if (auto* ko = dynamic_cast<KapakOgesi*>(o)) p = kapak::merkezden(ko->olcu, x, y);
    const Konum s = pano::sayfaya(o->sayfa, p.x, p.y);
    o->setPos(pencere::sahne(s.x, s.y));
    tasima_bitir();
}

// ---- Placing --------------------------------------------------------------------------

std::optional<std::int64_t> AnaPencere::yerlestir(double x, double y, const std::optional<QString>& ad) {
    if (!yerlestirilecek) return std::nullopt;
    const QString tur = *yerlestirilecek;
    model::SembolAlanlari a;
    a.don = yer_don;
    a.ayna = yer_ayna;
    if (semboller::SEMBOLLER.at(tur).ek.contains(QStringLiteral("AD"))) {
        QString metin;
        if (ad) {
            metin = *ad;
        } else if (!sessiz) {
            bool tamam = false;
            metin = QInputDialog::getText(this, QStringLiteral("Potansiyel"),
                                          QStringLiteral("Potansiyelin adı (ör. +24V, 0V, L1):"), QLineEdit::Normal,
                                          QString(), &tamam);
            if (!tamam) return std::nullopt;
        }
        metin = metin.trimmed();
        if (metin.isEmpty()) return std::nullopt;
        a.oz.emplace_back(QStringLiteral("AD"), metin.toStdString());
    }
    // The model snaps the point to the grid.
    const auto k = _dene([&] { return _proje.sembol_ekle(tur, sayfa_no, x, y, a); });
    if (!k) return std::nullopt;
    degisti();
    if (auto it = sembol_ogeleri.find(*k); it != sembol_ogeleri.end()) {
        sahne->clearSelection();
        it->second->setSelected(true);
        secim_degisti();
    }
    return *k;
}

std::optional<std::int64_t> AnaPencere::pano_tikla(double x, double y) {
    if (!_yerlesim_mu()) return std::nullopt;
    if (kip == u"pano_cihaz" || kip == u"pano_kapak") {
        const auto d = _pano_dikdortgen(x, y);
        if (!d || !pano_bmk) return std::nullopt;
        const bool kapak_mi = kip == u"pano_kapak";
        double px = (*d)[0], py = (*d)[1];
        if (kapak_mi) {
            // A door device is stored by its hole centre, not its box corner.
            const Konum m = kapak::merkezden(kapak::olcu(_proje, *pano_bmk), 0.0, 0.0);
            px -= m.x;
            py -= m.y;
        }
        const QString bmk = *pano_bmk;
        const auto k = _dene([&] {
            return _proje.pano_ekle(sayfa_no, kapak_mi ? QString::fromLatin1(kapak::TUR) : QStringLiteral("cihaz"), px,
                                    py, std::nullopt, std::nullopt, bmk);
        });
        if (!k) return std::nullopt;
        const QStringList kalan = kapak_mi ? kapak::yerlesmemis(_proje) : pano::yerlesmemis(_proje);
        degisti();
        if (!kalan.isEmpty()) {
            pano_sec(kalan.front());
        } else {
            kip_sec();
            statusBar()->showMessage(QStringLiteral("Bütün cihazlar yerleşti"), 5000);
        }
        return *k;
    }
    if (kip != u"pano_ray" && kip != u"pano_kanal") return std::nullopt;
    const Deger& s = _sayfa();
    if (!pano_bas) {
        const Konum p = pano::plakaya(s, x, y);
        pano_bas = QPointF(pano::izgaraya(p.x), pano::izgaraya(p.y));
        statusBar()->showMessage(QStringLiteral("Bitiş noktasına tıklayın"));
        return std::nullopt;
    }
    const auto d = _pano_dikdortgen(x, y);
    pano_bas.reset();
    if (_lastik) {
        if (_lastik->scene()) sahne->removeItem(_lastik);
        delete _lastik;
        _lastik = nullptr;
    }
    if (!d) return std::nullopt;
    const QString tur = kip.mid(5);
    const auto k = _dene([&] { return _proje.pano_ekle(sayfa_no, tur, (*d)[0], (*d)[1], (*d)[2], (*d)[3]); });
    if (k) degisti();
    return k;
}

}  // namespace dv::pencere
