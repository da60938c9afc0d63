# Tab 4: the egg moves of a parent chosen from the evolution family.
template dex_tab_egg 14 430 381
label   "cEGG" x=8 y=6 w=380 h=16 attach
button  "BRD~" up=menu_key hover=menu_key_held down=menu_key_held x=410 y=6 hidden attach
picture "LsEk" image=vtrack x=410 y=44 w=16 h=301
picture "LsEh" image=htrack x=26 y=349 w=326 h=16
picture "LsEc" image=list_header x=6 y=28 w=400 h=20
list    "LstE" x=6 y=28 w=400 h=317 header=20 spacing=4 separator=list_separator attach
button  "LsE^" up=arrow_up hover=arrow_up_held down=arrow_up_held x=410 y=28 attach
vscroll "LsE|" first=vthumb_first last=vthumb_last middle=vthumb_middle x=410 y=44 w=16 h=285 attach
button  "LsEv" up=arrow_down hover=arrow_down_held down=arrow_down_held x=410 y=329 attach
button  "LsE<" up=arrow_left hover=arrow_left_held down=arrow_left_held x=6 y=349 attach
hscroll "LsE-" first=hthumb_first last=hthumb_last middle=hthumb_middle x=22 y=349 w=334 h=16 attach
button  "LsE>" up=arrow_right hover=arrow_right_held down=arrow_right_held x=356 y=349 attach
button  "LsE~" up=menu_key hover=menu_key_held down=menu_key_held x=374 y=349 attach
button  "LsEX" up=reset_key hover=reset_key_held down=reset_key_held x=392 y=349 hidden attach
