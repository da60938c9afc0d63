# The detail half ("DATA"): the nine tab keys, the key that closes the panel, and the
# screen that holds one container per tab.
template dex_data 2 460 470
mover   "MOVE" x=0 y=0 w=460 h=16
mover   "MOV2" x=0 y=62 w=460 h=8
button  "DXR0" up=tab_info_up hover=tab_info_held down=tab_info_down style=toggle+radio+sticky+down x=26 y=21 attach
button  "DXR1" up=tab_stats_up hover=tab_stats_held down=tab_stats_down style=toggle+radio+sticky x=67 y=21 attach
button  "DXR2" up=tab_evo_up hover=tab_evo_held down=tab_evo_down style=toggle+radio+sticky x=108 y=21 attach
button  "DXR3" up=tab_types_up hover=tab_types_held down=tab_types_down style=toggle+radio+sticky x=149 y=21 attach
button  "DXR4" up=tab_egg_up hover=tab_egg_held down=tab_egg_down style=toggle+radio+sticky x=190 y=21 attach
button  "DXR5" up=tab_chart_up hover=tab_chart_held down=tab_chart_down style=toggle+radio+sticky x=231 y=21 attach
button  "DXR6" up=tab_disc_up hover=tab_disc_held down=tab_disc_down style=toggle+radio+sticky x=272 y=21 attach
button  "DXR7" up=tab_level_up hover=tab_level_held down=tab_level_down style=toggle+radio+sticky x=313 y=21 attach
button  "DXR8" up=tab_more_up hover=tab_more_held down=tab_more_down style=toggle+radio+sticky x=354 y=21 attach
button  "DXRX" up=tab_close_up hover=tab_close_held down=tab_close_held x=395 y=21 attach
container "SCRN" template=dex_screen x=16 y=80
