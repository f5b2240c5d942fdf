# A card is snapped down smartly.
paper swish 0.02 0.03 600 5000 gain -11
paper slap 0.001 0.07 500 7000 pad 0.02
knock table 240 gain -3 pad 0.02
mix landed swish slap table
finish landed -4
