import ezdxf, sys
from ezdxf.math import Vec3
ver, path = sys.argv[1], sys.argv[2]
doc = ezdxf.new(ver, setup=True)
if ver < 'R2007' and ver != 'R12':
    doc.header['$DWGCODEPAGE'] = 'ANSI_1254'
doc.appids.add('ZQ_DRV')
KATMAN = 'KATMAN_ŞİĞ' if ver != 'R12' else 'KATMAN_SIG'
doc.layers.add(KATMAN, color=3)
msp = doc.modelspace()
msp.add_line((0,0),(10,5), dxfattribs={'layer':KATMAN,'color':1})
msp.add_circle((1,2),3)
msp.add_arc((0,0),5,30,120)
msp.add_text('Çizim ğüşöç', dxfattribs={'height':2.5,'insert':(1,1)})
msp.add_point((4,4,1))
l = msp.add_line((1,1),(2,2))
l.set_xdata('ZQ_DRV', [(1000,'NO=12'),(1000,'KESIT=1,5'),(1070, 3),(1040, 2.5),(1010,(1,2,3))])
blk = doc.blocks.new('SEMBOL', base_point=(1,1))
blk.add_line((0,0),(1,0))
blk.add_attdef('BMK', (0,-2), dxfattribs={'prompt':'Tanım','height':2})
ins = msp.add_blockref('SEMBOL', (50,50))
ins.add_auto_attribs({'BMK':'=M01-K1'})
msp.add_solid([(0,0),(1,0),(0,1)])
msp.add_3dface([(0,0,0),(1,0,0),(1,1,1)])
if ver == 'R12':
    msp.add_polyline2d([(0,0),(5,0),(5,5)], close=True)
    msp.add_polyline3d([(0,0,0),(5,0,1),(5,5,2)])
else:
    msp.add_lwpolyline([(0,0,0,0,0.5),(10,0,1,1,0),(10,10)], format='xyseb', close=True)
    msp.add_mtext('Satır 1\\PSatır 2 ' + 'x'*400, dxfattribs={'char_height':2.5})
    msp.add_ellipse((0,0), major_axis=(10,0), ratio=0.5)
    msp.add_spline([(0,0),(1,2),(3,2),(4,0)])
    h = msp.add_hatch(color=2)
    h.paths.add_polyline_path([(0,0),(10,0),(10,10),(0,10)], is_closed=True)
    h2 = msp.add_hatch()
    h2.set_pattern_fill('ANSI31', scale=2)
    ep = h2.paths.add_edge_path()
    ep.add_line((0,0),(10,0)); ep.add_arc((10,5),5,270,90); ep.add_line((10,10),(0,10)); ep.add_line((0,10),(0,0))
    msp.add_leader([(0,0),(5,5),(10,5)])
    dim = msp.add_linear_dim(base=(0,5), p1=(0,0), p2=(10,0))
    dim.render()
    msp.add_polyline3d([(0,0,0),(5,0,1),(5,5,2)])
    xd = doc.rootdict.add_new_dict('TESMAR_SELVIN')
    xr = xd.add_xrecord('KISITLAR')
    xr.reset([(1,'[{"tur":"yatay"}]'),(10,(1,2,3)),(40,1.5),(70,3)])
    psp = doc.layout('Layout1')
    psp.add_viewport(center=(100,100), size=(100,80), view_center_point=(0,0), view_height=50)
    psp.add_line((0,0),(100,0))
    lay2 = doc.layouts.new('Pafta 2')
    lay2.add_circle((10,10), 5)
    if ver >= 'R2004':
        doc.header.custom_vars.append('Resim adı', 'Pano')
        doc.header.custom_vars.append('Çizen', 'Ayşe')
        doc.header.custom_vars.append('Çizen', 'İkinci')
doc.saveas(path)
# Inject an unknown entity and an unknown tag.
enc = 'utf8' if ver >= 'R2007' else ('cp1254' if ver != 'R12' else 'cp1252')
t = open(path, encoding=enc).read()
marker = '  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS' if ver != 'R12' else '  0\nENDSEC\n  0\nEOF'
i = t.rfind('  0\nENDSEC', 0, t.find('OBJECTS') if ver != 'R12' else len(t))
ozel = '  0\nZZ_OZEL\n  5\nFFFF0\n  8\n0\n 1\nbilinmeyen\n 40\n1.25\n'
if ver != 'R12':
    ozel = '  0\nZZ_OZEL\n  5\nFFFF0\n330\n' + msp.layout_key + '\n100\nAcDbEntity\n  8\n0\n100\nZzOzel\n  1\nbilinmeyen\n 40\n1.25\n'
t = t[:i] + ozel + t[i:]
open(path, 'w', encoding=enc, newline='\n').write(t)
print(len(msp))
