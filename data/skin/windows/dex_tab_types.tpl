# Tab 3: the type chart framed by four strips of type glyphs, the strips of the combined and
# the ability effects below it, the cross-hair bars, the mode menu key beside the legend, and
# the caption of the axes.
# The chart's corner (x 10, y 10) is 16 pixels above and left of the grid.
template dex_tab_types 13 430 381
picture "TpCt" image=strip_h x=26 y=10 attach
picture "TpCl" image=strip_v x=10 y=26 attach
picture "TpCg" image=chart_cell x=26 y=26 w=272 h=272 attach
picture "TpCr" image=strip_v x=298 y=26 attach
picture "TpCb" image=strip_h x=26 y=298 attach
picture "CMBO" image=strip_h x=26 y=318
picture "ABLT" image=strip_h x=26 y=336
picture "TpC|" image=chart_crosshair_v x=10 y=10 hidden attach
picture "TpC-" image=chart_crosshair_h x=10 y=10 hidden attach
# The legend: the window shows only the multipliers that the chart's mode can give, closed
# up from the top.
picture "LGD0" image=effect_x0 x=336 y=30 attach
picture "LGD1" image=effect_x1_8 x=336 y=50 attach
picture "LGD2" image=effect_x1_4 x=336 y=70 attach
picture "LGD3" image=effect_x1_2 x=336 y=90 attach
picture "LGD4" image=effect_x2 x=336 y=110 attach
picture "LGD5" image=effect_x4 x=336 y=130 attach
button  "TpC~" up=menu_key hover=menu_key_held down=menu_key_held x=336 y=160 attach
# What the axes mean, under the frame of strips.
label   "cTPX" x=10 y=356 w=304 h=16 style=2 attach
