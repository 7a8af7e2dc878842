# SPDX-FileCopyrightText: 2026 Vormalon developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the start-up benchmarks (bench/run, bench/wine-starts), which
# start two programs in turn and compare them: what they make of the
# figures.
#
# median: the median of the numbers on standard input, one a line.
# spread LABEL FIRST SECOND: the lowest and highest ratio SECOND / FIRST of
#   the pairs of neighbouring starts, whose figures FIRST and SECOND give in
#   order, one a line: how much the machine moved the figures meanwhile.

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

spread() {
  paste -d' ' <(echo "$2") <(echo "$3") |
    awk -v label="$1" '{ r = $2 / $1; if (NR == 1 || r < lo) lo = r; if (NR == 1 || r > hi) hi = r }
                       END { printf "%s: %.2fx to %.2fx\n", label, lo, hi }'
}
