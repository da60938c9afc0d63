# Tab 2: the evolution view. The window puts its own container in this one's place; the
# background is the pale blue LCD of the evolution pictures (built-in ramp 13).
template dex_tab_evolution 12 430 381
fill    "EVBG" x=0 y=0 w=430 h=381 ramp=13 shade=108
