# The Pokédex window (UI file 3 part 1): the device's two halves, the Pokémon list on the
# left, the detail panel ("DATA") on the right and the right-hand edge ("RGHT"), which the
# window moves between the halves. Laid out for the wide shape, 830 x 540; the window grows
# only in height (the sizer drags the bottom edge), and the list grows with it.
template dex_window 1 830 540 title="Pokédex" region=dex_narrow
picture "SHL1" image=shell_left_top    x=0 y=0
picture "SHL2" image=shell_left_row    x=0 y=300 ali=height
picture "SHL3" image=shell_left_bottom x=0 y=332 ali=bottom
picture "SHR1" image=shell_right_top    x=350 y=0
picture "SHR2" image=shell_right_row    x=350 y=474 ali=height
picture "SHR3" image=shell_right_bottom x=350 y=486 ali=bottom
mover   "MOVE" x=0 y=0 w=330 h=100
mover   "MOV2" x=350 y=470 w=460 h=70 ali=bottom
mover   "MOV3" x=0 y=508 w=330 h=32 ali=bottom
button  "ICON" up=lens_up hover=lens_held down=lens_held x=18 y=16 attach
label   "WRDX" x=102 y=41 w=174 h=16 style=2 attach
label   "CAPT" x=24 y=104 w=280 h=16 attach

# The Pokémon list with its scrollbars, arrows, column menu and filter reset.
picture "LSTk" image=vtrack x=294 y=140 w=16 h=304 ali=height
picture "LSTh" image=htrack x=38 y=464 w=218 h=16 ali=bottom
picture "LSTc" image=list_header x=22 y=124 w=270 h=20
list    "LIST" x=22 y=124 w=270 h=336 header=20 spacing=4 separator=list_separator ali=height attach
button  "LST^" up=arrow_up hover=arrow_up_held down=arrow_up_held x=294 y=124 attach
vscroll "LST|" first=vthumb_first last=vthumb_last middle=vthumb_middle x=294 y=140 w=16 h=304 ali=height attach
button  "LSTv" up=arrow_down hover=arrow_down_held down=arrow_down_held x=294 y=444 ali=bottom attach
button  "LST<" up=arrow_left hover=arrow_left_held down=arrow_left_held x=22 y=464 ali=bottom attach
hscroll "LST-" first=hthumb_first last=hthumb_last middle=hthumb_middle x=38 y=464 w=218 h=16 ali=bottom attach
button  "LST>" up=arrow_right hover=arrow_right_held down=arrow_right_held x=256 y=464 ali=bottom attach
button  "LST~" up=menu_key hover=menu_key_held down=menu_key_held x=274 y=464 ali=bottom attach
button  "LSTX" up=reset_key hover=reset_key_held down=reset_key_held x=294 y=464 ali=bottom hidden attach
# The status bar scrolls a hint that is wider than itself.
label   "SBAR" x=22 y=482 w=288 h=16 style=16 ali=bottom attach

container "DATA" template=dex_data x=350 y=0 hidden attach
container "RGHT" template=dex_edge x=330 y=0 ali=height attach
