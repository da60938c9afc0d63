# The right-hand edge of the Pokédex window ("RGHT"): the closing curve of the shell with
# the window keys and the sizer. It stands next to the list half in the narrow shape and at
# the far right in the wide one.
template dex_edge 3 20 540
picture "EDG1" image=shell_edge_top    x=0 y=0
picture "EDG2" image=shell_edge_row    x=0 y=300 ali=height
picture "EDG3" image=shell_edge_bottom x=0 y=332 ali=bottom
mover   "MOVE" x=0 y=0 w=20 h=516 ali=height
button  "XBTN" up=close_key hover=close_key_held down=close_key_held x=3 y=14 attach
button  "MINI" up=mini_key hover=mini_key_held down=mini_key_held x=3 y=32 attach
mover   "SIZE" sizer x=0 y=516 w=20 h=24 ali=bottom-width attach
