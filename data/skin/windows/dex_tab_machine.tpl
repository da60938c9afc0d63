# Tab 6: the moves taught by TM, HM and tutor, one column per group of versions.
template dex_tab_machine 16 430 381
picture "LsTk" image=vtrack x=410 y=22 w=16 h=323
picture "LsTh" image=htrack x=26 y=349 w=326 h=16
picture "LsTc" image=list_header x=6 y=6 w=400 h=20
list    "LstT" x=6 y=6 w=400 h=339 header=20 spacing=4 separator=list_separator attach
button  "LsT^" up=arrow_up hover=arrow_up_held down=arrow_up_held x=410 y=6 attach
vscroll "LsT|" first=vthumb_first last=vthumb_last middle=vthumb_middle x=410 y=22 w=16 h=307 attach
button  "LsTv" up=arrow_down hover=arrow_down_held down=arrow_down_held x=410 y=329 attach
button  "LsT<" up=arrow_left hover=arrow_left_held down=arrow_left_held x=6 y=349 attach
hscroll "LsT-" first=hthumb_first last=hthumb_last middle=hthumb_middle x=22 y=349 w=334 h=16 attach
button  "LsT>" up=arrow_right hover=arrow_right_held down=arrow_right_held x=356 y=349 attach
button  "LsT~" up=menu_key hover=menu_key_held down=menu_key_held x=374 y=349 attach
button  "LsTX" up=reset_key hover=reset_key_held down=reset_key_held x=392 y=349 hidden attach
