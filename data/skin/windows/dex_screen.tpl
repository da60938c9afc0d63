# The detail screen: the LCD and the nine tab containers ("DCN0" to "DCN8"), all at the
# screen's corner so that a window put in a container's place lands on the screen.
template dex_screen 4 430 381
picture "LCD " image=screen_lcd x=0 y=0
container "DCN0" template=dex_tab_info x=0 y=0 attach
container "DCN1" template=dex_tab_stats x=0 y=0 hidden attach
container "DCN2" template=dex_tab_evolution x=0 y=0 hidden attach
container "DCN3" template=dex_tab_types x=0 y=0 hidden attach
container "DCN4" template=dex_tab_egg x=0 y=0 hidden attach
container "DCN5" template=dex_tab_chart x=0 y=0 hidden attach
container "DCN6" template=dex_tab_machine x=0 y=0 hidden attach
container "DCN7" template=dex_tab_level x=0 y=0 hidden attach
container "DCN8" template=dex_tab_more x=0 y=0 hidden attach
