# Tab 7: the moves learnt by level, one column per group of versions.
template dex_tab_level 17 430 381
picture "LsMk" image=vtrack x=410 y=22 w=16 h=323
picture "LsMh" image=htrack x=26 y=349 w=326 h=16
picture "LsMc" image=list_header x=6 y=6 w=400 h=20
list    "LstM" x=6 y=6 w=400 h=339 header=20 spacing=4 separator=list_separator attach
button  "LsM^" up=arrow_up hover=arrow_up_held down=arrow_up_held x=410 y=6 attach
vscroll "LsM|" first=vthumb_first last=vthumb_last middle=vthumb_middle x=410 y=22 w=16 h=307 attach
button  "LsMv" up=arrow_down hover=arrow_down_held down=arrow_down_held x=410 y=329 attach
button  "LsM<" up=arrow_left hover=arrow_left_held down=arrow_left_held x=6 y=349 attach
hscroll "LsM-" first=hthumb_first last=hthumb_last middle=hthumb_middle x=22 y=349 w=334 h=16 attach
button  "LsM>" up=arrow_right hover=arrow_right_held down=arrow_right_held x=356 y=349 attach
button  "LsM~" up=menu_key hover=menu_key_held down=menu_key_held x=374 y=349 attach
button  "LsMX" up=reset_key hover=reset_key_held down=reset_key_held x=392 y=349 hidden attach
