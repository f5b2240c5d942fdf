perform tune lose 2 pad 0 2 reverb 45 60 80
finish tune -7 lowpass 5000 trim 0 3 fade t 0 -0 1
