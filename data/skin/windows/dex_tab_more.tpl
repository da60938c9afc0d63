# Tab 8: egg groups with the parent search, the two abilities (pointing at one shows its
# description in the status bar, pressing it opens it in a message window), and below them
# where the Pokémon is found: one row per place, method, conditions and levels, one column per
# group of versions, with the move lists' scrollbars, add/remove menu and filter reset.
template dex_tab_more 18 430 381
picture "BOX1" image=info_box x=10 y=6
picture "BOX2" image=info_box x=10 y=60
label   "cBRG" x=16 y=12 w=120 h=16 attach
label   "dBR1" x=134 y=12 w=260 h=16 attach
label   "dBR2" x=134 y=32 w=260 h=16 attach
button  "BRDS" up=breed_key hover=breed_key_held down=breed_key_held x=398 y=12 attach
label   "cAB1" x=16 y=66 w=120 h=16 attach
label   "dAB1" x=134 y=66 w=284 h=16 attach
label   "dAB2" x=134 y=86 w=284 h=16 attach
label   "cWHR" x=10 y=112 w=410 h=16 attach
picture "LsWk" image=vtrack x=410 y=146 w=16 h=183
picture "LsWh" image=htrack x=26 y=349 w=326 h=16
picture "LsWc" image=list_header x=6 y=130 w=400 h=20
list    "LstW" x=6 y=130 w=400 h=215 header=20 spacing=4 separator=list_separator attach
button  "LsW^" up=arrow_up hover=arrow_up_held down=arrow_up_held x=410 y=130 attach
vscroll "LsW|" first=vthumb_first last=vthumb_last middle=vthumb_middle x=410 y=146 w=16 h=183 attach
button  "LsWv" up=arrow_down hover=arrow_down_held down=arrow_down_held x=410 y=329 attach
button  "LsW<" up=arrow_left hover=arrow_left_held down=arrow_left_held x=6 y=349 attach
hscroll "LsW-" first=hthumb_first last=hthumb_last middle=hthumb_middle x=22 y=349 w=334 h=16 attach
button  "LsW>" up=arrow_right hover=arrow_right_held down=arrow_right_held x=356 y=349 attach
button  "LsW~" up=menu_key hover=menu_key_held down=menu_key_held x=374 y=349 attach
button  "LsWX" up=reset_key hover=reset_key_held down=reset_key_held x=392 y=349 hidden attach
