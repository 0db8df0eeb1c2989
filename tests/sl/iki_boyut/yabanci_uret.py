# Small drawings in the forms other programs write, made with ezdxf and then
# patched where ezdxf itself writes the tidy form: python3 yabanci_uret.py FOLDER
import io
import sys

import ezdxf
from ezdxf.math import Vec2

klasor = sys.argv[1]


def metin(doc):
    s = io.StringIO()
    doc.write(s)
    return s.getvalue()


def yaz(ad, t, kodlama='utf8'):
    with open(klasor + '/' + ad, 'w', encoding=kodlama, newline='') as f:
        f.write(t)


def entity_yerine(t, handle, eski, yeni):
    """Replaces the first `eski` inside the entity that carries `handle`."""
    i = t.index('\n  5\n%s\n' % handle)
    j = t.index(eski, i)
    return t[:j] + yeni + t[j + len(eski):]


# Comments, a handle after the layer, a block record without content.
doc = ezdxf.new('R2000')
msp = doc.modelspace()
a = msp.add_line((0, 0), (10, 0))
b = msp.add_line((0, 5), (10, 5), dxfattribs={'layer': 'K1'})
doc.layers.add('K1')
t = metin(doc)
t = '999\nyabanci program 1.0\n' + t
t = entity_yerine(t, a.dxf.handle, 'AcDbLine\n', 'AcDbLine\n999\nsatir ici not\n')
# The handle of b moves behind its layer.
i = t.index('\n  5\n%s\n' % b.dxf.handle)
t = t[:i] + t[i + len('\n  5\n%s' % b.dxf.handle):]
j = t.index('  8\nK1\n', i)
t = t[:j] + '  8\nK1\n  5\n%s\n' % b.dxf.handle + t[j + len('  8\nK1\n'):]
yaz('yorum_kulp.dxf', t)

# XRECORD data holding 102 groups of its own (block thumbnails do this).
doc = ezdxf.new('R2000')
doc.modelspace().add_circle((1, 1), 2)
sozluk = doc.rootdict.add_new_dict('YABANCI')
xr = sozluk.add_xrecord('ONIZLEME')
xr.reset([(102, '{ATTRRECORD'), (341, '0'), (2, 'ETIKET'), (102, 'ATTRRECORD}'), (70, 1)])
yaz('xrecord_102.dxf', metin(doc))

# Shape-file styles (empty names) and complex line types pointing at them.
doc = ezdxf.new('R2018')
doc.styles.add_shx('ltypeshp.shx')
# ezdxf keeps one entry per name; the second shape entry gets its empty name below.
doc.styles.new('GECICI_SEKIL', dxfattribs={'font': 'genltshp.shx', 'flags': 1})
doc.linetypes.add('GAZ', pattern='A,.5,-.2,["GAS",STANDARD,S=.1,U=0.0,X=-0.1,Y=-.05],-.25',
                  description='Gaz ----GAZ----', length=1)
doc.linetypes.add('AGAC', pattern='A,.1,[132,ltypeshp.shx,x=-.1,s=.1],-.1,1', description='agac', length=1.1)
doc.modelspace().add_line((0, 0), (20, 0), dxfattribs={'linetype': 'AGAC'})
yaz('sekil_stili.dxf', metin(doc).replace('  2\nGECICI_SEKIL\n', '  2\n\n'))

# Dimensions with their geometry blocks.
doc = ezdxf.new('R2018', setup=True)
msp = doc.modelspace()
msp.add_linear_dim(base=(0, 5), p1=(0, 0), p2=(10, 0)).render()
msp.add_radius_dim(center=(20, 0), radius=5, angle=30).render()
yaz('olcu.dxf', metin(doc))

# Types other programs write, and values that round badly when turned back.
doc = ezdxf.new('R2018', setup=True)
msp = doc.modelspace()
msp.add_mline([(0, 0), (10, 0), (10, 10)])
mesh = msp.add_mesh()
with mesh.edit_data() as md:
    md.vertices = [(0, 0, 0), (1, 0, 0), (1, 1, 0)]
    md.faces = [(0, 1, 2)]
msp.add_image(doc.add_image_def('foto.png', size_in_pixel=(640, 480)), insert=(1, 1), size_in_units=(6.4, 4.8))
msp.add_wipeout([(0, 0), (4, 0), (4, 3)])
msp.add_underlay(doc.add_underlay_def('plan.pdf', fmt='pdf', name='1'), insert=(2, 2))
doc.styles.add_shx('ltypeshp.shx')
msp.add_shape('TREE', insert=(3, 3), size=2)
msp.add_ray((0, 0), (1, 1))
msp.add_xline((1, 1), (0, 1))
ml = msp.add_multileader_mtext('Standard')
ml.set_content('Not')
ml.add_leader_line(ezdxf.render.mleader.ConnectionSide.left, [Vec2(-5, -5)])
ml.build(insert=Vec2(5, 5))
blk = doc.blocks.new('DUZ')
blk.add_line((0, 0), (1, 1))
ins = msp.add_blockref('DUZ', (4, 4))
sifir_uzanim = msp.add_line((0, 0), (3, 4))
msp.add_arc((0, 0), 7.5, 12.5, 355.0752244008874)
msp.add_text('Yazı', dxfattribs={'insert': (1.1, 2.2), 'rotation': 33.3, 'height': 0.35})
msp.add_ellipse((1, 2), major_axis=(3.3, 1.1), ratio=0.37, start_param=0.1, end_param=2.9)
t = metin(doc)
# LibreCAD writes a zero z-scale; some writers a zero extrusion.
t = entity_yerine(t, ins.dxf.handle, ' 10\n4.0\n 20\n4.0\n 30\n0.0\n', ' 10\n4.0\n 20\n4.0\n 30\n0.0\n 43\n0.0\n')
t = entity_yerine(t, sifir_uzanim.dxf.handle, 'AcDbLine\n', 'AcDbLine\n210\n0.0\n220\n0.0\n230\n0.0\n')
yaz('turler.dxf', t)

# A circle of radius 0 beside a line: the move of the circle is refused.
doc = ezdxf.new('R2000')
msp = doc.modelspace()
c = msp.add_circle((1, 1), 1)
msp.add_line((0, 0), (1, 0))
t = metin(doc)
t = entity_yerine(t, c.dxf.handle, ' 40\n1.0\n', ' 40\n0.0\n')
yaz('sifir_cember.dxf', t)

# Block records lost: recovery makes new ones, the layouts must follow.
doc = ezdxf.new('R2000')
blk = doc.blocks.new('SEMBOL')
blk.add_line((0, 0), (1, 1))
doc.modelspace().add_blockref('SEMBOL', (2, 2))
doc.layout('Layout1').add_circle((5, 5), 1)
t = metin(doc)
for ad in ('SEMBOL', '*Paper_Space'):
    kayit = doc.block_records.get(ad)
    bas = t.index('  0\nBLOCK_RECORD\n  5\n%s\n' % kayit.dxf.handle)
    son = t.index('  0\n', bas + 4)
    t = t[:bas] + t[son:]
yaz('kayitsiz_blok.dxf', t)
