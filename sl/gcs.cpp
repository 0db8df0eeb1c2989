#include "sl/gcs.h"

#include <algorithm>
#include <cmath>

#include <stdexcept>
#include <string>

namespace sl::gcs {

namespace {

template <class D>
auto& eleman(D& d, int id, const char* ne) {
    if (id < 0 || static_cast<std::size_t>(id) >= d.size())
        throw std::out_of_range(std::string("çözücüde böyle bir ") + ne + " yok: " + std::to_string(id));
    return d[static_cast<std::size_t>(id)];
}

}  // namespace

Sistem::Sistem() : sys_(std::make_unique<GCS::System>()) {
    sys_->debugMode = GCS::NoDebug;
    // Gauss-Newton step of DogLeg through J*J^T (least-norm), which our patch
    // of the solver factors sparse: many times faster than a full-pivot LU of
    // J on large sketches; the diagnosis has already left redundant
    // constraints out of the solve.
    sys_->dogLegGaussStep = GCS::LeastNormLdlt;
}

Sistem::~Sistem() = default;

double* Sistem::param(int id) { return &eleman(paramlar_, id, "parametre"); }

GCS::Point& Sistem::nokta(int id) { return eleman(noktalar_, id, "nokta"); }

int Sistem::add_param(double deger, bool sabit) {
    hazir_ = false;
    paramlar_.push_back(deger);
    sabit_.push_back(sabit);
    return static_cast<int>(paramlar_.size()) - 1;
}

int Sistem::add_point(double x, double y) { return nokta_ekle(x, y, false); }

int Sistem::add_fixed_point(double x, double y) { return nokta_ekle(x, y, true); }

int Sistem::nokta_ekle(double x, double y, bool sabit) {
    const int px = add_param(x, sabit), py = add_param(y, sabit);
    noktalar_.emplace_back(param(px), param(py));
    nokta_paramlari_.emplace_back(px, py);
    return static_cast<int>(noktalar_.size()) - 1;
}

int Sistem::add_line(int p1, int p2) {
    GCS::Line l;
    l.p1 = nokta(p1);
    l.p2 = nokta(p2);
    cizgiler_.push_back(l);
    return static_cast<int>(cizgiler_.size()) - 1;
}

int Sistem::add_circle(int merkez, int yaricap_param) {
    GCS::Circle c;
    c.center = nokta(merkez);
    c.rad = param(yaricap_param);
    cemberler_.push_back(c);
    return static_cast<int>(cemberler_.size()) - 1;
}

int Sistem::add_arc_cse(int merkez, int bas, int son, double yaricap, double bas_aci, double son_aci) {
    GCS::Arc a;
    a.center = nokta(merkez);
    a.start = nokta(bas);
    a.end = nokta(son);
    a.rad = param(add_param(yaricap));
    a.startAngle = param(add_param(bas_aci));
    a.endAngle = param(add_param(son_aci));
    yaylar_.push_back(a);
    sys_->addConstraintArcRules(yaylar_.back(), 0);
    return static_cast<int>(yaylar_.size()) - 1;
}

int Sistem::add_ellipse(int merkez, int odak, double kucuk_yaricap) {
    GCS::Ellipse e;
    e.center = nokta(merkez);
    e.focus1 = nokta(odak);
    e.radmin = param(add_param(kucuk_yaricap));
    elipsler_.push_back(e);
    return static_cast<int>(elipsler_.size()) - 1;
}

int Sistem::add_bspline(int bas, int son, const std::vector<int>& kutuplar, const std::vector<int>& agirliklar,
                        const std::vector<int>& dugumler, const std::vector<int>& katlar, int derece,
                        bool periyodik) {
    GCS::BSpline b;
    b.start = nokta(bas);
    b.end = nokta(son);
    for (int k : kutuplar) b.poles.push_back(nokta(k));
    for (int w : agirliklar) b.weights.push_back(param(w));
    for (int d : dugumler) b.knots.push_back(param(d));
    b.mult = katlar;
    b.degree = derece;
    b.periodic = periyodik;
    b.setupFlattenedKnots();
    splinelar_.push_back(std::move(b));
    return static_cast<int>(splinelar_.size()) - 1;
}

std::pair<int, int> Sistem::get_point_param_ids(int p) const {
    return eleman(nokta_paramlari_, p, "nokta");
}

// --- constraints -------------------------------------------------------------------

int Sistem::difference(int param1, int param2, int fark_param) {
    const int t = yeni_etiket();
    sys_->addConstraintDifference(param(param1), param(param2), param(fark_param), t);
    hazir_ = false;
    return t;
}

std::pair<int, int> Sistem::fix_point(int p, double x, double y) {
    GCS::Point& n = nokta(p);
    double* px = param(add_param(x, true));
    double* py = param(add_param(y, true));
    const int tx = yeni_etiket();
    sys_->addConstraintCoordinateX(n, px, tx);
    const int ty = yeni_etiket();
    sys_->addConstraintCoordinateY(n, py, ty);
    return {tx, ty};
}

#define TD_KISIT(govde)          \
    {                            \
        const int t = yeni_etiket(); \
        govde;                   \
        hazir_ = false;          \
        return t;                \
    }

int Sistem::set_p2p_distance(int p1, int p2, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintP2PDistance(nokta(p1), nokta(p2), v, t))
}
int Sistem::set_p2l_distance(int p, int c, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintP2LDistance(nokta(p), eleman(cizgiler_, c, "çizgi"), v, t))
}
int Sistem::set_circle_diameter(int m, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintCircleDiameter(eleman(cemberler_, m, "çember"), v, t))
}
int Sistem::set_arc_diameter(int y, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintArcDiameter(eleman(yaylar_, y, "yay"), v, t))
}
int Sistem::set_circle_radius(int m, double r) {
    double* v = param(add_param(r, true));
    TD_KISIT(sys_->addConstraintCircleRadius(eleman(cemberler_, m, "çember"), v, t))
}
int Sistem::set_arc_radius(int y, double r) {
    double* v = param(add_param(r, true));
    TD_KISIT(sys_->addConstraintArcRadius(eleman(yaylar_, y, "yay"), v, t))
}
int Sistem::set_l2l_angle(int c1, int c2, double radyan) {
    double* v = param(add_param(radyan, true));
    TD_KISIT(sys_->addConstraintL2LAngle(eleman(cizgiler_, c1, "çizgi"), eleman(cizgiler_, c2, "çizgi"), v, t))
}
int Sistem::set_c2c_distance(int c1, int c2, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintC2CDistance(eleman(cemberler_, c1, "çember"), eleman(cemberler_, c2, "çember"), v, t))
}
int Sistem::set_a2a_distance(int y1, int y2, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintC2CDistance(eleman(yaylar_, y1, "yay"), eleman(yaylar_, y2, "yay"), v, t))
}
int Sistem::set_c2a_distance(int m, int y, double d) {
    double* v = param(add_param(d, true));
    TD_KISIT(sys_->addConstraintC2CDistance(eleman(cemberler_, m, "çember"), eleman(yaylar_, y, "yay"), v, t))
}
int Sistem::coincident(int p1, int p2) { TD_KISIT(sys_->addConstraintP2PCoincident(nokta(p1), nokta(p2), t)) }
int Sistem::horizontal(int c) { TD_KISIT(sys_->addConstraintHorizontal(eleman(cizgiler_, c, "çizgi"), t)) }
int Sistem::vertical(int c) { TD_KISIT(sys_->addConstraintVertical(eleman(cizgiler_, c, "çizgi"), t)) }
int Sistem::horizontal_points(int p1, int p2) {
    TD_KISIT(sys_->addConstraintHorizontal(nokta(p1), nokta(p2), t))
}
int Sistem::vertical_points(int p1, int p2) { TD_KISIT(sys_->addConstraintVertical(nokta(p1), nokta(p2), t)) }
int Sistem::parallel(int c1, int c2) {
    TD_KISIT(sys_->addConstraintParallel(eleman(cizgiler_, c1, "çizgi"), eleman(cizgiler_, c2, "çizgi"), t))
}
int Sistem::perpendicular(int c1, int c2) {
    TD_KISIT(sys_->addConstraintPerpendicular(eleman(cizgiler_, c1, "çizgi"), eleman(cizgiler_, c2, "çizgi"), t))
}
int Sistem::equal_length(int c1, int c2) {
    TD_KISIT(sys_->addConstraintEqualLength(eleman(cizgiler_, c1, "çizgi"), eleman(cizgiler_, c2, "çizgi"), t))
}
int Sistem::equal_radius_cc(int m1, int m2) {
    TD_KISIT(sys_->addConstraintEqualRadius(eleman(cemberler_, m1, "çember"), eleman(cemberler_, m2, "çember"), t))
}
int Sistem::equal_radius_ca(int m, int y) {
    TD_KISIT(sys_->addConstraintEqualRadius(eleman(cemberler_, m, "çember"), eleman(yaylar_, y, "yay"), t))
}
int Sistem::equal_radius_aa(int y1, int y2) {
    TD_KISIT(sys_->addConstraintEqualRadius(eleman(yaylar_, y1, "yay"), eleman(yaylar_, y2, "yay"), t))
}
int Sistem::tangent_line_circle(int c, int m) {
    TD_KISIT(sys_->addConstraintTangent(eleman(cizgiler_, c, "çizgi"), eleman(cemberler_, m, "çember"), t))
}
int Sistem::tangent_line_arc(int c, int y) {
    TD_KISIT(sys_->addConstraintTangent(eleman(cizgiler_, c, "çizgi"), eleman(yaylar_, y, "yay"), t))
}
int Sistem::tangent_circle_circle(int m1, int m2) {
    TD_KISIT(sys_->addConstraintTangent(eleman(cemberler_, m1, "çember"), eleman(cemberler_, m2, "çember"), t))
}
int Sistem::tangent_circle_arc(int m, int y) {
    TD_KISIT(sys_->addConstraintTangent(eleman(cemberler_, m, "çember"), eleman(yaylar_, y, "yay"), t))
}
int Sistem::tangent_arc_arc(int y1, int y2) {
    TD_KISIT(sys_->addConstraintTangent(eleman(yaylar_, y1, "yay"), eleman(yaylar_, y2, "yay"), t))
}
int Sistem::point_on_line(int p, int c) {
    TD_KISIT(sys_->addConstraintPointOnLine(nokta(p), eleman(cizgiler_, c, "çizgi"), t))
}
int Sistem::point_on_circle(int p, int m) {
    TD_KISIT(sys_->addConstraintPointOnCircle(nokta(p), eleman(cemberler_, m, "çember"), t))
}
int Sistem::point_on_arc(int p, int y) {
    TD_KISIT(sys_->addConstraintPointOnArc(nokta(p), eleman(yaylar_, y, "yay"), t))
}
int Sistem::point_on_ellipse(int p, int e) {
    TD_KISIT(sys_->addConstraintPointOnEllipse(nokta(p), eleman(elipsler_, e, "elips"), t))
}
int Sistem::symmetric_point(int p1, int p2, int merkez) {
    TD_KISIT(sys_->addConstraintP2PSymmetric(nokta(p1), nokta(p2), nokta(merkez), t))
}
int Sistem::symmetric_line(int p1, int p2, int c) {
    TD_KISIT(sys_->addConstraintP2PSymmetric(nokta(p1), nokta(p2), eleman(cizgiler_, c, "çizgi"), t))
}
int Sistem::internal_alignment_ellipse_major_diameter(int e, int p1, int p2) {
    TD_KISIT(sys_->addConstraintInternalAlignmentEllipseMajorDiameter(eleman(elipsler_, e, "elips"), nokta(p1),
                                                                      nokta(p2), t))
}
int Sistem::internal_alignment_ellipse_minor_diameter(int e, int p1, int p2) {
    TD_KISIT(sys_->addConstraintInternalAlignmentEllipseMinorDiameter(eleman(elipsler_, e, "elips"), nokta(p1),
                                                                      nokta(p2), t))
}

#undef TD_KISIT

// --- solving -------------------------------------------------------------------------

void Sistem::hazirla() {
    if (hazir_) return;
    GCS::VEC_pD bilinmeyen;
    for (std::size_t i = 0; i < paramlar_.size(); ++i)
        if (!sabit_[i]) bilinmeyen.push_back(&paramlar_[i]);
    bilinmeyen_var_ = !bilinmeyen.empty();
    sys_->declareUnknowns(bilinmeyen);
    // Also runs the first diagnosis, whose redundant set the solve leaves out.
    sys_->initSolution(GCS::DogLeg);
    hazir_ = true;
}

Durum Sistem::solve(Algoritma alg) {
    hazirla();
    if (!bilinmeyen_var_) {
        // Nothing may move: solved exactly when every constraint already holds.
        for (int t = 0; t < sonraki_etiket_; ++t) {
            const double h = sys_->calculateConstraintErrorByTag(t);
            if (!std::isnan(h) && h * h > 1e-10) return Durum::Basarisiz;
        }
        return Durum::Basarili;
    }
    const int s = sys_->solve(true, alg == Algoritma::DogLeg ? GCS::DogLeg : GCS::LevenbergMarquardt);
    son_cozuldu_ = s == GCS::Success || s == GCS::Converged;
    if (son_cozuldu_)
        sys_->applySolution();
    else
        sys_->undoSolution();
    switch (s) {
        case GCS::Success: return Durum::Basarili;
        case GCS::Converged: return Durum::Yakinsadi;
        case GCS::SuccessfulSolutionInvalid: return Durum::GecersizCozum;
        default: return Durum::Basarisiz;
    }
}

Teshis Sistem::diagnose() {
    hazirla();
    Teshis t;
    if (!bilinmeyen_var_) return t;
    // The solve was prepared with a diagnosis of the start configuration.
    // When that one found every constraint independent it stands; otherwise
    // (a degenerate start can fake dependencies) diagnose again at the solved
    // configuration. That diagnosis may move parameters back to where the
    // solve started: keep the solved values.
    GCS::VEC_I celisen, fazla;
    sys_->getConflicting(celisen);
    sys_->getRedundant(fazla);
    // After a failed solve the parameters are back at the start, where the
    // diagnosis was made already (an over-constrained one too).
    if (son_cozuldu_ && (sys_->dofsNumber() < 0 || !celisen.empty() || !fazla.empty())) {
        std::vector<double> kopya(paramlar_.begin(), paramlar_.end());
        sys_->diagnose(GCS::DogLeg);
        std::copy(kopya.begin(), kopya.end(), paramlar_.begin());
    }
    t.dof = std::max(0, sys_->dofsNumber());
    sys_->getConflicting(t.celisen);
    sys_->getRedundant(t.fazla);
    return t;
}

std::pair<double, double> Sistem::get_point(int p) const {
    const auto [px, py] = get_point_param_ids(p);
    return {paramlar_[static_cast<std::size_t>(px)], paramlar_[static_cast<std::size_t>(py)]};
}

double Sistem::get_circle_radius(int m) const { return *eleman(cemberler_, m, "çember").rad; }

YayDegeri Sistem::get_arc(int y) const {
    const GCS::Arc& a = eleman(yaylar_, y, "yay");
    return {*a.rad, *a.startAngle, *a.endAngle};
}

double Sistem::get_ellipse_radmin(int e) const { return *eleman(elipsler_, e, "elips").radmin; }

}  // namespace sl::gcs
