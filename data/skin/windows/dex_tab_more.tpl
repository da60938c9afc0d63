# Tab 8: egg groups with the parent search, and the two abilities (pointing at one shows
# its description in the status bar, pressing it opens it in a message window).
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
