# A corpus of drawings in every DXF version and a spread of the code pages
# ezdxf writes: python3 derlem_uret.py FOLDER; prints one file name a line.
import sys

import ezdxf
from ezdxf.math import Vec2
from ezdxf.tools.codepage import toencoding

klasor = sys.argv[1]

# Letters each code page holds.
HARFLER = {
    'ANSI_1252': 'Grüße à Paris', 'ANSI_1254': 'Çizim ğüşıöç İŞĞ', 'ANSI_1251': 'Чертёж',
    'ANSI_1250': 'Výkres čř', 'ANSI_932': '図面の名前', 'ANSI_936': '图纸名称',
    'ANSI_949': '도면 이름', 'ANSI_950': '圖紙名稱',
}
DURUMLAR = [
    ('R12', 'ANSI_1252'), ('R12', 'ANSI_1251'), ('R12', 'ANSI_932'),
    ('R2000', 'ANSI_1252'), ('R2000', 'ANSI_1254'), ('R2000', 'ANSI_936'), ('R2000', 'ANSI_949'),
    ('R2004', 'ANSI_1250'), ('R2004', 'ANSI_950'),
    ('R2007', None), ('R2010', None), ('R2013', None), ('R2018', None),
]

for surum, sayfa in DURUMLAR:
    doc = ezdxf.new(surum, setup=True)
    if sayfa:
        doc.encoding = toencoding(sayfa)
    metin = HARFLER[sayfa] if sayfa else 'Çizim 図面 Чертёж'
    r12 = surum == 'R12'
    katman = 'KATMAN_1' if r12 else 'Katman ' + metin[:4]
    doc.layers.add(katman, color=3)
    msp = doc.modelspace()
    msp.add_line((0, 0), (10, 5), dxfattribs={'layer': katman})
    msp.add_circle((1, 2), 3)
    msp.add_arc((0, 0), 5, 12.5, 355.0752244008874)
    msp.add_text(metin, dxfattribs={'height': 2.5, 'insert': (1.1, 2.2), 'rotation': 33.3})
    msp.add_point((4, 4, 1))
    msp.add_solid([(0, 0), (1, 0), (0, 1)])
    msp.add_3dface([(0, 0, 0), (1, 0, 0), (1, 1, 1)])
    blk = doc.blocks.new('SEMBOL', base_point=(1, 1))
    blk.add_line((0, 0), (1, 0))
    blk.add_attdef('BMK', (0, -2), dxfattribs={'height': 2})
    ins = msp.add_blockref('SEMBOL', (50, 50), dxfattribs={'rotation': 15})
    ins.add_auto_attribs({'BMK': 'K1'})
    msp.add_polyline2d([(0, 0), (5, 0), (5, 5)], close=True)
    msp.add_polyline3d([(0, 0, 0), (5, 0, 1), (5, 5, 2)])
    msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0)).render()
    if not r12:
        msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0, 1, 1, 0), (10, 10)], format='xyseb', close=True)
        msp.add_mtext(metin + '\\P' + metin, dxfattribs={'char_height': 2.5, 'insert': (3, 4)})
        msp.add_ellipse((0, 0), major_axis=(10, 3), ratio=0.5, start_param=0.2, end_param=4)
        msp.add_spline([(0, 0), (1, 2), (3, 2), (4, 0)])
        h = msp.add_hatch(color=2)
        h.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
        h2 = msp.add_hatch()
        h2.set_pattern_fill('ANSI31', scale=2)
        h2.paths.add_polyline_path([(20, 0), (30, 0), (30, 10)], is_closed=True)
        msp.add_leader([(0, 0), (5, 5), (10, 5)])
        msp.add_radius_dim(center=(20, 0), radius=5, angle=30).render()
        msp.add_mline([(0, 0), (10, 0), (10, 10)])
        if surum >= 'R2013':
            # Endless lines: the outside renderer cannot fit a page to them.
            msp.add_ray((0, 0), (1, 1))
            msp.add_xline((1, 1), (0, 1))
        mesh = msp.add_mesh()
        with mesh.edit_data() as md:
            md.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0)]
            md.faces = [(0, 1, 2)]
        msp.add_image(doc.add_image_def('foto.png', size_in_pixel=(640, 480)), insert=(1, 1),
                      size_in_units=(6.4, 4.8))
        msp.add_wipeout([(0, 0), (4, 0), (4, 3)])
        ml = msp.add_multileader_mtext('Standard')
        ml.set_content('Not')
        ml.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(-5, -5)])
        ml.build(insert=Vec2(5, 5))
        doc.layout('Layout1').add_circle((10, 10), 5)
    ad = 'derlem_%s_%s.dxf' % (surum, sayfa or 'UTF8')
    doc.saveas(klasor + '/' + ad)
    print(ad)
