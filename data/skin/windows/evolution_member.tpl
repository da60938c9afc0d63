# One member of the evolution view (UI file 3 part 23): a card ("GRAY", shown in the warm
# ramp 12 for the displayed Pokémon), the icon's place ("ePIC") and the name ("eNAM").
template evolution_member 23 96 102 region=evolution_member
picture "GRAY" image=evo_card x=0 y=0 attach
picture "ePIC" image=evo_pedestal x=24 y=16 attach
label   "eNAM" x=4 y=71 w=88 h=16 style=2 attach
