# A fingertip on a small wooden bar.
perform bar click 1 trim 0 0.2 fade t 0 -0 0.18
knock touch 620 gain -5
mix tap bar touch
finish tap -9 lowpass 5000
