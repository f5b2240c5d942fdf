# A card slides off the pile and its corner snaps free.
paper slide 0.13 0.12 700 3800 tremolo 55 25
paper air 0.09 0.1 2500 8000 gain -5 pad 0.08
paper snap 0.002 0.035 1000 6000 gain 1 pad 0.16
knock pile 260 gain -7 pad 0.16
mix drawn slide air snap pile
finish drawn -6
