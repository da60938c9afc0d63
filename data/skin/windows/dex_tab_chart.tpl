# Tab 5: the comparison chart with its six measure selectors above and five subject
# selectors below, each with its label.
template dex_tab_chart 15 430 381
button  "CM~A" up=selector_up hover=selector_held down=selector_held x=8 y=8 attach
label   "CMoA" x=36 y=8 w=108 h=16 attach
button  "CM~B" up=selector_up hover=selector_held down=selector_held x=148 y=8 attach
label   "CMoB" x=176 y=8 w=108 h=16 attach
button  "CM~C" up=selector_up hover=selector_held down=selector_held x=288 y=8 attach
label   "CMoC" x=316 y=8 w=108 h=16 attach
button  "CM~D" up=selector_up hover=selector_held down=selector_held x=8 y=28 attach
label   "CMoD" x=36 y=28 w=108 h=16 attach
button  "CM~E" up=selector_up hover=selector_held down=selector_held x=148 y=28 attach
label   "CMoE" x=176 y=28 w=108 h=16 attach
button  "CM~F" up=selector_up hover=selector_held down=selector_held x=288 y=28 attach
label   "CMoF" x=316 y=28 w=108 h=16 attach
picture "DRAW" image=chart_back x=10 y=50 w=410 h=262 attach
button  "CM~0" up=selector_up hover=selector_held down=selector_held x=39 y=318 attach
label   "CMo0" x=10 y=338 w=82 h=16 style=2 attach
button  "CM~1" up=selector_up hover=selector_held down=selector_held x=122 y=318 attach
label   "CMo1" x=93 y=338 w=82 h=16 style=2 attach
button  "CM~2" up=selector_up hover=selector_held down=selector_held x=205 y=318 attach
label   "CMo2" x=176 y=338 w=82 h=16 style=2 attach
button  "CM~3" up=selector_up hover=selector_held down=selector_held x=288 y=318 attach
label   "CMo3" x=259 y=338 w=82 h=16 style=2 attach
button  "CM~4" up=selector_up hover=selector_held down=selector_held x=371 y=318 attach
label   "CMo4" x=342 y=338 w=82 h=16 style=2 attach
