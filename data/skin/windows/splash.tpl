# The start window, shown while the data loads. The whole splash is a mover; the grip in its
# lower right corner is a sizer, and the splash's nine pieces follow the size.
template start_window 22 380 220 title="DI-Rur" region=start_window
picture "SP1 " image=splash_tl x=0 y=0
picture "SP2 " image=splash_t x=345 y=0 ali=width
picture "SP3 " image=splash_tr x=346 y=0 ali=right
picture "SP4 " image=splash_l x=0 y=178 ali=height
picture "SP5 " image=splash_c x=345 y=178 ali=both
picture "SP6 " image=splash_r x=346 y=178 ali=right-height
picture "SP7 " image=splash_bl x=0 y=179 ali=bottom
picture "SP8 " image=splash_b x=345 y=179 ali=bottom-width
picture "SP9 " image=splash_br x=346 y=179 ali=corner
picture "LENS" image=lens_up x=26 y=14
mover   "MOVE" x=0 y=0 w=380 h=220 ali=both
mover   "SIZE" sizer x=346 y=192 w=20 h=20 ali=corner attach
