perform tune win 2 pad 0 2 reverb 45 50 80
finish tune -8 trim 0 3.9 fade t 0 -0 1.2
