# Tab 0: the Pokémon's picture, name, types, category, size, colour, experience, catch rate
# and its Pokédex entry.
template dex_tab_info 10 430 381
picture "PFRM" image=picture_frame x=10 y=10
fill    "dPIC" x=13 y=13 w=144 h=144 ramp=0 shade=90 attach
label   "dNME" x=172 y=14 w=246 h=16 style=16 attach
label   "cTP1" x=172 y=40 w=76 h=16 attach
label   "dTP1" x=250 y=40 w=84 h=16 attach
label   "dTP2" x=334 y=40 w=84 h=16 attach
label   "cGEN" x=172 y=60 w=76 h=16 attach
label   "dGEN" x=250 y=60 w=168 h=16 style=16 attach
label   "cHT"  x=172 y=80 w=76 h=16 attach
label   "dHTM" x=250 y=80 w=84 h=16 attach
label   "dHTU" x=334 y=80 w=84 h=16 attach
label   "cWT"  x=172 y=100 w=76 h=16 attach
label   "dWTM" x=250 y=100 w=84 h=16 attach
label   "dWTU" x=334 y=100 w=84 h=16 attach
label   "cCOL" x=172 y=120 w=76 h=16 attach
label   "dCOL" x=250 y=120 w=168 h=16 attach
label   "cEXP" x=172 y=140 w=76 h=16 attach
label   "dEXP" x=250 y=140 w=168 h=16 attach
label   "cCTC" x=10 y=164 w=110 h=16 attach
label   "dCTC" x=122 y=164 w=40 h=16 style=1 attach
label   "dCTc" x=170 y=164 w=248 h=16 attach
picture "DEXP" image=text_panel x=10 y=180
label   "dDEX" x=18 y=188 w=394 h=180 style=32 attach
