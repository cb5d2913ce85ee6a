#!/bin/sh
# Stands in for 7zz where a test needs a step that is still running: testing an archive lasts until
# the process is stopped; everything else is the real 7zz ($ZERDO_GERCEK_7ZZ).
[ "$1" = t ] && exec sleep 3600
exec "${ZERDO_GERCEK_7ZZ:-7zz}" "$@"
