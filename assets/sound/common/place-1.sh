# A card lands flat on the cloth.
paper swish 0.03 0.03 600 3500 gain -11
paper slap 0.001 0.09 500 4800 pad 0.03
knock table 190 gain -1 pad 0.03
mix landed swish slap table
finish landed -4
