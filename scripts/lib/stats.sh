# Sourced by the benchmarks: figures read one per line on standard input.
#
# median: the middle one (the mean of the two middle ones for an even count).
# spread: the lowest and the highest, as "LOW-HIGH".
median() { sort -g | awk '{a[NR]=$1} END {print (NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2}'; }
spread() { sort -g | awk 'NR==1{lo=$1} {hi=$1} END {printf "%s-%s", lo, hi}'; }
