# A card is tossed and skids to rest.
paper swish 0.045 0.03 600 3000 gain -11
paper slap 0.001 0.15 500 3800 pad 0.045
knock table 160 gain -2 pad 0.045
mix landed swish slap table
finish landed -4
