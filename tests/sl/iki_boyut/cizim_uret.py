# Drawings for the painting comparison, made with ezdxf, and their rendering by
# ezdxf's own drawing add-on (matplotlib), the outside reference:
#   python3 cizim_uret.py uret KLASOR [AD...]     -> KLASOR/<ad>.dxf
#   python3 cizim_uret.py ciz DXF PNG x0 y0 x1 y1 EN BOY [DUZEN]
import math
import sys

import ezdxf


def taramalar(doc):
    msp = doc.modelspace()
    # Solid hatch with an island: the island stays empty.
    h = msp.add_hatch(color=1)
    h.paths.add_polyline_path([(0, 0), (100, 0), (100, 100), (0, 100)], is_closed=True)
    h.paths.add_polyline_path([(30, 30), (70, 30), (70, 70), (30, 70)], is_closed=True)
    # Pattern hatch with an island.
    p = msp.add_hatch(color=3)
    p.set_pattern_fill('ANSI31', scale=2.0)
    p.paths.add_polyline_path([(120, 0), (220, 0), (220, 100), (120, 100)], is_closed=True)
    p.paths.add_polyline_path([(150, 30), (190, 30), (190, 70), (150, 70)], is_closed=True)
    # Solid hatch with an arc edge.
    a = msp.add_hatch(color=5)
    ep = a.paths.add_edge_path()
    ep.add_line((240, 0), (320, 0))
    ep.add_arc((280, 0), 40, 0, 180)
    msp.add_lwpolyline([(0, 120), (100, 120), (100, 160)], dxfattribs={'color': 2})


def yazilar(doc):
    doc.styles.new('GENIS', dxfattribs={'font': 'DejaVuSans.ttf', 'width': 1.5})
    doc.styles.new('EGIK', dxfattribs={'font': 'DejaVuSans.ttf', 'oblique': 15})
    msp = doc.modelspace()
    msp.add_text('Tesmar 123', dxfattribs={'height': 10, 'style': 'GENIS'}).set_placement((0, 0))
    msp.add_text('Egik yazi', dxfattribs={'height': 10, 'style': 'EGIK'}).set_placement((0, 30))
    t = msp.add_text('Ortada', dxfattribs={'height': 8, 'rotation': 30})
    t.set_placement((150, 60), align=ezdxf.enums.TextEntityAlignment.MIDDLE_CENTER)
    msp.add_mtext('Birinci satir\\PIkinci satir', dxfattribs={'char_height': 6, 'insert': (0, 100)})
    msp.add_line((0, -10), (200, -10))


def bloklar(doc):
    b = doc.blocks.new('ROLE', base_point=(0, 0))
    b.add_lwpolyline([(-10, -5), (10, -5), (10, 5), (-10, 5)], close=True)
    b.add_circle((0, 0), 4)
    b.add_line((-10, -5), (10, 5), dxfattribs={'color': 0})
    b.add_attdef('ETIKET', (-10, 8), dxfattribs={'height': 4})
    msp = doc.modelspace()
    for i, (x, y, aci, renk) in enumerate([(0, 0, 0, 1), (40, 0, 30, 3), (80, 0, 90, 5), (0, 40, 0, 6)]):
        r = msp.add_blockref('ROLE', (x, y), dxfattribs={'rotation': aci, 'color': renk})
        r.add_auto_attribs({'ETIKET': '-K%d' % (i + 1)})
    m = msp.add_blockref('ROLE', (60, 50), dxfattribs={'xscale': 0.5, 'yscale': 0.5})
    m.dxf.row_count = 2
    m.dxf.column_count = 3
    m.dxf.row_spacing = 20
    m.dxf.column_spacing = 15


def olculer(doc):
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (100, 0), (100, 60)])
    # Sizes for millimetre drawings (the set-up style is made for metres).
    boy = {'dimtxt': 3.5, 'dimasz': 3, 'dimexe': 1.5, 'dimexo': 1, 'dimgap': 1}
    msp.add_linear_dim(base=(0, -20), p1=(0, 0), p2=(100, 0), override=boy).render()
    msp.add_linear_dim(base=(120, 0), p1=(100, 0), p2=(100, 60), angle=90, override=boy).render()
    msp.add_circle((50, 30), 15)
    msp.add_radius_dim(center=(50, 30), radius=15, angle=45, override=boy).render()


def kagit(doc):
    msp = doc.modelspace()
    for i in range(10):
        msp.add_circle((i * 20, 0), 8)
        msp.add_line((i * 20, -10), (i * 20, 10))
    lay = doc.layouts.get('Layout1')
    lay.page_setup(size=(420, 297), margins=(0, 0, 0, 0), units='mm')
    lay.add_viewport(center=(120, 150), size=(200, 100), view_center_point=(90, 0), view_height=40)
    lay.add_viewport(center=(320, 150), size=(150, 150), view_center_point=(40, 0), view_height=60)
    lay.add_line((10, 10), (410, 10))
    lay.add_text('PAFTA', dxfattribs={'height': 12}).set_placement((20, 250))


def buyuk(doc):
    msp = doc.modelspace()
    n = 0
    for j in range(40):
        for i in range(50):
            x, y = i * 10.0, j * 10.0
            k = n % 5
            if k == 0:
                msp.add_line((x, y), (x + 6, y + 4))
            elif k == 1:
                msp.add_circle((x + 3, y + 3), 2.5)
            elif k == 2:
                msp.add_arc((x + 3, y + 3), 3, 10, 200)
            elif k == 3:
                msp.add_lwpolyline([(x, y), (x + 5, y), (x + 5, y + 5)], close=True)
            else:
                msp.add_line((x, y + 6), (x + 8, y + 6), dxfattribs={'color': 4})
            n += 1


def buyuk200k(doc):
    # The benchmark drawing's mix of 200,000 entities.
    doc.layers.add('KABLO', color=5)
    b = doc.blocks.new('SEMBOL')
    b.add_line((0, 0), (5, 0))
    b.add_circle((2.5, 0), 1)
    msp = doc.modelspace()
    for i in range(200000):
        x, y = (i % 1000) * 10.0, (i // 1000) * 10.0
        k = i % 8
        if k == 0:
            msp.add_line((x, y), (x + 5, y + 3), dxfattribs={'layer': 'KABLO'})
        elif k == 1:
            msp.add_circle((x, y), 2.5)
        elif k == 2:
            msp.add_arc((x, y), 3, 10, 200)
        elif k == 3:
            msp.add_lwpolyline([(x, y, 0, 0, 0), (x + 4, y, 0, 0, 0.5), (x + 4, y + 4, 0, 0, 0)], close=True)
        elif k == 4:
            msp.add_text('Kablo -W%d' % i, dxfattribs={'height': 2.5, 'insert': (x, y)})
        elif k == 5:
            msp.add_line((x, y), (x, y + 5))
        elif k == 6:
            msp.add_point((x, y))
        else:
            msp.add_blockref('SEMBOL', (x, y), dxfattribs={'rotation': 90})


URET = {'taramalar': taramalar, 'yazilar': yazilar, 'bloklar': bloklar, 'olculer': olculer,
        'kagit': kagit, 'buyuk': buyuk}
# Made only when asked for by name (slow to draw for the outside renderer).
AYRI = {'buyuk200k': buyuk200k}


def uret(klasor, adlar=None):
    for ad, f in ({a: AYRI[a] for a in adlar} if adlar else URET).items():
        doc = ezdxf.new('R2010', setup=True)
        f(doc)
        doc.saveas('%s/%s.dxf' % (klasor, ad))


def ciz(dxf, png, x0, y0, x1, y1, en, boy, duzen=None):
    import matplotlib
    matplotlib.use('Agg')
    import matplotlib.pyplot as plt
    from ezdxf.addons.drawing import Frontend, RenderContext
    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend
    from ezdxf.addons.drawing.properties import LayoutProperties

    doc = ezdxf.readfile(dxf)
    lay = doc.layouts.get(duzen) if duzen else doc.modelspace()
    fig = plt.figure(figsize=(en / 100, boy / 100), dpi=100)
    ax = fig.add_axes([0, 0, 1, 1])
    ozellik = LayoutProperties.from_layout(lay)
    ozellik.set_colors('#212830')  # the painter's dark background
    # Viewport content is left out: this version of the add-on neither clips
    # nor scales it; the comparison looks at the paper space's own entities.
    # Entities placed far outside the box are left out too: drawing every one
    # of a very large drawing takes the add-on many gigabytes.
    pay = 50.0

    def suz(e):
        if e.dxftype() == 'VIEWPORT':
            return False
        for ad in ('start', 'center', 'insert', 'location'):
            if e.dxf.hasattr(ad):
                p = e.dxf.get(ad)
                return x0 - pay <= p[0] <= x1 + pay and y0 - pay <= p[1] <= y1 + pay
        if e.dxftype() == 'LWPOLYLINE':
            p = e[0]
            return x0 - pay <= p[0] <= x1 + pay and y0 - pay <= p[1] <= y1 + pay
        return True

    Frontend(RenderContext(doc), MatplotlibBackend(ax)).draw_layout(
        lay, finalize=False, layout_properties=ozellik, filter_func=suz)
    ax.set_xlim(x0, x1)
    ax.set_ylim(y0, y1)
    ax.set_aspect('auto')
    ax.axis('off')
    fig.patch.set_facecolor('#212830')
    fig.savefig(png, dpi=100, facecolor='#212830')


if __name__ == '__main__':
    if sys.argv[1] == 'uret':
        uret(sys.argv[2], sys.argv[3:])
    else:
        a = sys.argv
        ciz(a[2], a[3], float(a[4]), float(a[5]), float(a[6]), float(a[7]), int(a[8]), int(a[9]),
            a[10] if len(a) > 10 else None)
