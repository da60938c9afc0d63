# Tab 1: base stats: value, gauge, bar and the range at level 100 for each stat, the
# Special value of the first generation, and the choice of an alternative stat set. The
# level-100 range columns are narrower than their captions: both are right-aligned, the
# lowest's caption a line above the highest's, each ending over its column.
template dex_tab_stats 11 430 381
label   "cSTA" x=10 y=8 w=410 h=16 style=2 attach
label   "cSTb" x=96 y=44 w=48 h=16 style=1 attach
label   "cSTc" x=150 y=44 w=150 h=16 style=2 attach
label   "cSTv" x=226 y=26 w=144 h=16 style=1 attach
label   "-STA" x=372 y=26 w=8 h=16 style=2 attach
label   "cST^" x=302 y=44 w=120 h=16 style=1 attach
picture "BND0" image=row_band x=10 y=62
picture "BND2" image=row_band x=10 y=134
picture "BND4" image=row_band x=10 y=206
picture "BND6" image=row_band x=10 y=278
label   "cHP" x=10 y=66 w=84 h=16 attach
label   "dHP" x=96 y=66 w=48 h=16 style=1 attach
gauge   "gHP" bar=gauge_bar cap=gauge_cap x=150 y=68 w=176 attach
label   "vHP" x=330 y=66 w=40 h=16 style=1 attach
label   "^HP" x=382 y=66 w=40 h=16 style=1 attach
gauge   "sHP" bar=bar_bar cap=bar_cap x=150 y=84 w=176 attach
label   "cATK" x=10 y=102 w=84 h=16 attach
label   "dATK" x=96 y=102 w=48 h=16 style=1 attach
gauge   "gATK" bar=gauge_bar cap=gauge_cap x=150 y=104 w=176 attach
label   "vATK" x=330 y=102 w=40 h=16 style=1 attach
label   "^ATK" x=382 y=102 w=40 h=16 style=1 attach
gauge   "sATK" bar=bar_bar cap=bar_cap x=150 y=120 w=176 attach
label   "cDEF" x=10 y=138 w=84 h=16 attach
label   "dDEF" x=96 y=138 w=48 h=16 style=1 attach
gauge   "gDEF" bar=gauge_bar cap=gauge_cap x=150 y=140 w=176 attach
label   "vDEF" x=330 y=138 w=40 h=16 style=1 attach
label   "^DEF" x=382 y=138 w=40 h=16 style=1 attach
gauge   "sDEF" bar=bar_bar cap=bar_cap x=150 y=156 w=176 attach
label   "cSPD" x=10 y=174 w=84 h=16 attach
label   "dSPD" x=96 y=174 w=48 h=16 style=1 attach
gauge   "gSPD" bar=gauge_bar cap=gauge_cap x=150 y=176 w=176 attach
label   "vSPD" x=330 y=174 w=40 h=16 style=1 attach
label   "^SPD" x=382 y=174 w=40 h=16 style=1 attach
gauge   "sSPD" bar=bar_bar cap=bar_cap x=150 y=192 w=176 attach
label   "cSAT" x=10 y=210 w=84 h=16 attach
label   "dSAT" x=96 y=210 w=48 h=16 style=1 attach
gauge   "gSAT" bar=gauge_bar cap=gauge_cap x=150 y=212 w=176 attach
label   "vSAT" x=330 y=210 w=40 h=16 style=1 attach
label   "^SAT" x=382 y=210 w=40 h=16 style=1 attach
gauge   "sSAT" bar=bar_bar cap=bar_cap x=150 y=228 w=176 attach
label   "cSDE" x=10 y=246 w=84 h=16 attach
label   "dSDE" x=96 y=246 w=48 h=16 style=1 attach
gauge   "gSDE" bar=gauge_bar cap=gauge_cap x=150 y=248 w=176 attach
label   "vSDE" x=330 y=246 w=40 h=16 style=1 attach
label   "^SDE" x=382 y=246 w=40 h=16 style=1 attach
gauge   "sSDE" bar=bar_bar cap=bar_cap x=150 y=264 w=176 attach
label   "cSPC" x=10 y=282 w=84 h=16 attach
label   "dSPC" x=96 y=282 w=48 h=16 style=1 attach
label   "-SPC" x=372 y=282 w=8 h=16 style=2 attach
gauge   "sSPC" bar=bar_bar cap=bar_cap x=150 y=288 w=176 attach
label   "Ver:" x=10 y=354 w=84 h=16 hidden attach
label   "(ver" x=96 y=354 w=230 h=16 hidden attach
button  "STV~" up=menu_key hover=menu_key_held down=menu_key_held x=330 y=354 hidden attach
