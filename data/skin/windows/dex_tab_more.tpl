# Tab 8: egg groups with the parent search, and the two abilities (pointing at one shows
# its description in the status bar, pressing it opens it in a message window).
template dex_tab_more 18 430 381
label   "cBRG" x=10 y=12 w=120 h=16 attach
label   "dBR1" x=134 y=12 w=260 h=16 attach
label   "dBR2" x=134 y=32 w=260 h=16 attach
button  "BRDS" up=breed_key hover=breed_key_held down=breed_key_held x=404 y=12 attach
label   "cAB1" x=10 y=64 w=120 h=16 attach
label   "dAB1" x=134 y=64 w=284 h=16 attach
label   "dAB2" x=134 y=84 w=284 h=16 attach
