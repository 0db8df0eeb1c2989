# Drawings with paper-space layouts for the layout printing tests, made with ezdxf:
#   python3 duzen_uret.py DXF
# Model space: a grid of squares with a circle and a cross on layer KESIT.
# "Pafta": A3 landscape, margins 10, scale 1:1; a frame and a title in paper
# space; viewport 1 at 1:2 with KESIT frozen, viewport 2 at 1:1 turned 90°.
# "Detay": A4 portrait, scale 1:1; one viewport at 2:1.
import sys

import ezdxf


def uret(yol):
    doc = ezdxf.new('R2018')
    doc.layers.add('KESIT', color=1)
    msp = doc.modelspace()
    for i in range(5):
        for j in range(4):
            msp.add_lwpolyline([(i * 40, j * 40), (i * 40 + 30, j * 40), (i * 40 + 30, j * 40 + 30),
                                (i * 40, j * 40 + 30)], close=True)
    msp.add_circle((100, 80), 60)
    msp.add_line((0, 0), (200, 160), dxfattribs={'layer': 'KESIT'})
    msp.add_line((0, 160), (200, 0), dxfattribs={'layer': 'KESIT'})
    # An arrow pointing +x shows the turn of the twisted viewport.
    msp.add_lwpolyline([(60, 80), (140, 80), (125, 90), (140, 80), (125, 70)])

    lay = doc.layouts.get('Layout1')
    doc.layouts.rename('Layout1', 'Pafta')
    lay.page_setup(size=(420, 297), margins=(10, 10, 10, 10), units='mm', scale=(1, 1), name='ISO_A3_(420.00_x_297.00_MM)')
    lay.dxf_layout.dxf.paper_size = 'ISO_A3'
    # The paper-space origin is the lower-left corner of the printable area.
    lay.add_lwpolyline([(0, 0), (400, 0), (400, 277), (0, 277)], close=True, dxfattribs={'lineweight': 50})
    lay.add_text('PAFTA BASLIGI', dxfattribs={'height': 8}).set_placement((10, 260))
    v1 = lay.add_viewport(center=(120, 135), size=(210, 200), view_center_point=(100, 80), view_height=400)
    v1.frozen_layers = ['kesit']
    v2 = lay.add_viewport(center=(305, 135), size=(160, 200), view_center_point=(100, 80), view_height=200)
    v2.dxf.view_twist_angle = 90

    det = doc.layouts.new('Detay')
    det.page_setup(size=(210, 297), margins=(10, 10, 10, 10), units='mm', scale=(1, 1), name='ISO_A4')
    det.dxf_layout.dxf.paper_size = 'ISO_A4'
    det.add_lwpolyline([(0, 0), (190, 0), (190, 277), (0, 277)], close=True)
    det.add_viewport(center=(95, 140), size=(170, 250), view_center_point=(100, 80), view_height=125)
    doc.saveas(yol)


if __name__ == '__main__':
    uret(sys.argv[1])
