# 48 bars of three beats at 96 beats a minute are 90 seconds.
perform waltz lantern-waltz 2 pad 0 5 highpass 45 treble -3 reverb 55 60 100 100 15
finish_loop waltz -10 90
