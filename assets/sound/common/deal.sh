# One card flicks off the deck. It is heard for every card of the deal, so it is light and short.
paper flick 0.022 0.075 1000 5600
paper flutter 0.03 0.06 500 2400 tremolo 70 60 gain -7 pad 0.03
knock deck 280 gain -7 pad 0.018
mix dealt flick flutter deck
finish dealt -7
