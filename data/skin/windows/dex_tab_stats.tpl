# Tab 1: base stats: value, gauge, bar and the range at level 100 for each stat, the
# Special value of the first generation, and the choice of an alternative stat set.
template dex_tab_stats 11 430 381
label   "cSTA" x=10 y=8 w=410 h=16 style=2 attach
label   "cSTb" x=96 y=30 w=48 h=16 style=1 attach
label   "cSTc" x=150 y=30 w=176 h=16 style=2 attach
label   "cSTv" x=330 y=30 w=40 h=16 style=1 attach
label   "-STA" x=372 y=30 w=8 h=16 style=2 attach
label   "cST^" x=382 y=30 w=40 h=16 attach
picture "BND0" image=row_band x=10 y=50
picture "BND2" image=row_band x=10 y=122
picture "BND4" image=row_band x=10 y=194
picture "BND6" image=row_band x=10 y=266
label   "cHP" x=10 y=54 w=84 h=16 attach
label   "dHP" x=96 y=54 w=48 h=16 style=1 attach
gauge   "gHP" bar=gauge_bar cap=gauge_cap x=150 y=56 w=176 attach
label   "vHP" x=330 y=54 w=40 h=16 style=1 attach
label   "^HP" x=382 y=54 w=40 h=16 attach
gauge   "sHP" bar=bar_bar cap=bar_cap x=150 y=72 w=176 attach
label   "cATK" x=10 y=90 w=84 h=16 attach
label   "dATK" x=96 y=90 w=48 h=16 style=1 attach
gauge   "gATK" bar=gauge_bar cap=gauge_cap x=150 y=92 w=176 attach
label   "vATK" x=330 y=90 w=40 h=16 style=1 attach
label   "^ATK" x=382 y=90 w=40 h=16 attach
gauge   "sATK" bar=bar_bar cap=bar_cap x=150 y=108 w=176 attach
label   "cDEF" x=10 y=126 w=84 h=16 attach
label   "dDEF" x=96 y=126 w=48 h=16 style=1 attach
gauge   "gDEF" bar=gauge_bar cap=gauge_cap x=150 y=128 w=176 attach
label   "vDEF" x=330 y=126 w=40 h=16 style=1 attach
label   "^DEF" x=382 y=126 w=40 h=16 attach
gauge   "sDEF" bar=bar_bar cap=bar_cap x=150 y=144 w=176 attach
label   "cSPD" x=10 y=162 w=84 h=16 attach
label   "dSPD" x=96 y=162 w=48 h=16 style=1 attach
gauge   "gSPD" bar=gauge_bar cap=gauge_cap x=150 y=164 w=176 attach
label   "vSPD" x=330 y=162 w=40 h=16 style=1 attach
label   "^SPD" x=382 y=162 w=40 h=16 attach
gauge   "sSPD" bar=bar_bar cap=bar_cap x=150 y=180 w=176 attach
label   "cSAT" x=10 y=198 w=84 h=16 attach
label   "dSAT" x=96 y=198 w=48 h=16 style=1 attach
gauge   "gSAT" bar=gauge_bar cap=gauge_cap x=150 y=200 w=176 attach
label   "vSAT" x=330 y=198 w=40 h=16 style=1 attach
label   "^SAT" x=382 y=198 w=40 h=16 attach
gauge   "sSAT" bar=bar_bar cap=bar_cap x=150 y=216 w=176 attach
label   "cSDE" x=10 y=234 w=84 h=16 attach
label   "dSDE" x=96 y=234 w=48 h=16 style=1 attach
gauge   "gSDE" bar=gauge_bar cap=gauge_cap x=150 y=236 w=176 attach
label   "vSDE" x=330 y=234 w=40 h=16 style=1 attach
label   "^SDE" x=382 y=234 w=40 h=16 attach
gauge   "sSDE" bar=bar_bar cap=bar_cap x=150 y=252 w=176 attach
label   "cSPC" x=10 y=270 w=84 h=16 attach
label   "dSPC" x=96 y=270 w=48 h=16 style=1 attach
label   "-SPC" x=372 y=270 w=8 h=16 style=2 attach
gauge   "sSPC" bar=bar_bar cap=bar_cap x=150 y=276 w=176 attach
label   "Ver:" x=10 y=354 w=84 h=16 hidden attach
label   "(ver" x=96 y=354 w=230 h=16 hidden attach
button  "STV~" up=menu_key hover=menu_key_held down=menu_key_held x=330 y=354 hidden attach
