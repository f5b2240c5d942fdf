# A card slips up out of the hand, and a string answers faintly.
paper slip 0.045 0.06 1800 7000
paper edge 0.002 0.025 1200 5000 gain -2 pad 0.045
perform string pick 1 trim 0 0.25 fade t 0 -0 0.22 gain -6 pad 0.04
mix lift slip edge string
finish lift -6
