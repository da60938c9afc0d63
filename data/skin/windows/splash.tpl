# The start window, shown while the data loads. The whole splash is a mover.
template start_window 22 380 220 title="DI-Rur" region=start_window
picture "SPLA" image=splash x=0 y=0
picture "LENS" image=lens_up x=26 y=14
mover   "MOVE" x=0 y=0 w=380 h=220
