// A thin layer over PlaneGCS's GCS::System: objects are known by integer ids,
// constraints by integer tags, and the parameter storage the solver points
// into lives here (std::deque: growing never moves an element).
//
// Every constraint method returns a fresh tag from 1 up; the solver's own
// bookkeeping constraints (arc rules) carry tag 0, so they never stand for a
// caller's constraint in a diagnosis.
#pragma once

#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <planegcs/GCS.h>

namespace sl::gcs {

enum class Durum { Basarili = 0, Yakinsadi = 1, Basarisiz = 2, GecersizCozum = 3 };
enum class Algoritma { DogLeg, LevenbergMarquardt };

inline bool cozuldu(Durum d) { return d == Durum::Basarili || d == Durum::Yakinsadi; }

struct Teshis {
    int dof = 0;
    std::vector<int> celisen;  // conflicting tags
    std::vector<int> fazla;    // redundant tags
};

struct YayDegeri {
    double yaricap, bas_aci, son_aci;
};

class Sistem {
public:
    Sistem();
    ~Sistem();
    Sistem(const Sistem&) = delete;
    Sistem& operator=(const Sistem&) = delete;

    // --- objects (each kind numbered from 0) ---
    int add_param(double deger, bool sabit = false);
    int add_point(double x, double y);
    int add_fixed_point(double x, double y);
    int add_line(int p1, int p2);
    int add_circle(int merkez, int yaricap_param);
    // Arc with free radius and angles, its ends bound to it (tag 0).
    int add_arc_cse(int merkez, int bas, int son, double yaricap, double bas_aci, double son_aci);
    // Ellipse with a free minor radius.
    int add_ellipse(int merkez, int odak, double kucuk_yaricap);
    int add_bspline(int bas, int son, const std::vector<int>& kutuplar, const std::vector<int>& agirliklar,
                    const std::vector<int>& dugumler, const std::vector<int>& katlar, int derece,
                    bool periyodik = false);
    std::pair<int, int> get_point_param_ids(int nokta) const;

    // --- constraints (each returns its tag) ---
    int difference(int param1, int param2, int fark_param);  // p2 - p1 = d
    std::pair<int, int> fix_point(int nokta, double x, double y);
    int set_p2p_distance(int p1, int p2, double d);
    int set_p2l_distance(int p, int cizgi, double d);
    int set_circle_diameter(int cember, double d);
    int set_arc_diameter(int yay, double d);
    int set_circle_radius(int cember, double r);
    int set_arc_radius(int yay, double r);
    int set_l2l_angle(int c1, int c2, double radyan);
    int set_c2c_distance(int c1, int c2, double d);
    int set_a2a_distance(int y1, int y2, double d);
    int set_c2a_distance(int cember, int yay, double d);
    int coincident(int p1, int p2);
    int horizontal(int cizgi);
    int vertical(int cizgi);
    int horizontal_points(int p1, int p2);
    int vertical_points(int p1, int p2);
    int parallel(int c1, int c2);
    int perpendicular(int c1, int c2);
    int equal_length(int c1, int c2);
    int equal_radius_cc(int m1, int m2);
    int equal_radius_ca(int cember, int yay);
    int equal_radius_aa(int y1, int y2);
    int tangent_line_circle(int cizgi, int cember);
    int tangent_line_arc(int cizgi, int yay);
    int tangent_circle_circle(int m1, int m2);
    int tangent_circle_arc(int cember, int yay);
    int tangent_arc_arc(int y1, int y2);
    int point_on_line(int p, int cizgi);
    int point_on_circle(int p, int cember);
    int point_on_arc(int p, int yay);
    int point_on_ellipse(int p, int elips);
    int symmetric_point(int p1, int p2, int merkez);
    int symmetric_line(int p1, int p2, int cizgi);
    int internal_alignment_ellipse_major_diameter(int elips, int p1, int p2);
    int internal_alignment_ellipse_minor_diameter(int elips, int p1, int p2);

    // --- solving ---
    Durum solve(Algoritma alg);
    // Degrees of freedom and conflicting/redundant tags; the solved values stay.
    Teshis diagnose();

    std::pair<double, double> get_point(int nokta) const;
    double get_circle_radius(int cember) const;
    YayDegeri get_arc(int yay) const;
    double get_ellipse_radmin(int elips) const;

    std::size_t kisit_sayisi() const { return static_cast<std::size_t>(sonraki_etiket_ - 1); }

private:
    double* param(int id);
    GCS::Point& nokta(int id);
    int nokta_ekle(double x, double y, bool sabit);
    int yeni_etiket() { return sonraki_etiket_++; }
    void hazirla();

    std::unique_ptr<GCS::System> sys_;
    std::deque<double> paramlar_;
    std::vector<bool> sabit_;
    std::deque<GCS::Point> noktalar_;
    std::vector<std::pair<int, int>> nokta_paramlari_;
    std::deque<GCS::Line> cizgiler_;
    std::deque<GCS::Circle> cemberler_;
    std::deque<GCS::Arc> yaylar_;
    std::deque<GCS::Ellipse> elipsler_;
    std::deque<GCS::BSpline> splinelar_;
    int sonraki_etiket_ = 1;
    bool hazir_ = false;
    bool bilinmeyen_var_ = false;
    bool son_cozuldu_ = false;
};

}  // namespace sl::gcs
