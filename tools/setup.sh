#!/bin/sh
# Install what blockreach needs on Debian or Ubuntu, skipping what is there:
#
#   sh tools/setup.sh           compiler, CMake, make and GMP, to build the
#                               program
#   sh tools/setup.sh --tests   the same, plus GoogleTest and Graphviz (dot)
#                               for the tests
#   sh tools/setup.sh --bench   the same as --tests, plus the general solvers
#                               the benchmark compares with: CBC
#                               (coinor-cbc) and clingo (gringo); and GNU
#                               parallel, for runs of --part on every core
#
# Runs apt-get as root, or through sudo when run by another user.
set -eu

tests=no
bench=no
case "${1-}" in
  "") ;;
  --tests) tests=yes ;;
  --bench) tests=yes bench=yes ;;
  *) echo "usage: sh tools/setup.sh [--tests | --bench]" >&2; exit 2 ;;
esac

installed() { # package name: is it installed, as dpkg sees it?
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'ok installed'
}

missing=
command -v g++ >/dev/null 2>&1 || missing="$missing g++"
command -v cmake >/dev/null 2>&1 || missing="$missing cmake"
command -v make >/dev/null 2>&1 || missing="$missing make"
installed libgmp-dev || missing="$missing libgmp-dev"
if [ "$tests" = yes ]; then
  installed libgtest-dev || missing="$missing libgtest-dev"
  command -v dot >/dev/null 2>&1 || missing="$missing graphviz"
fi
if [ "$bench" = yes ]; then
  command -v cbc >/dev/null 2>&1 || missing="$missing coinor-cbc"
  command -v clingo >/dev/null 2>&1 || missing="$missing gringo"
  command -v parallel >/dev/null 2>&1 || missing="$missing parallel"
fi

if [ -z "$missing" ]; then
  echo "setup: nothing to install"
  exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
  as_root=
elif command -v sudo >/dev/null 2>&1; then
  as_root=sudo
else
  echo "setup: need root (or sudo) to install:$missing" >&2
  exit 1
fi
echo "setup: installing$missing"
$as_root apt-get update
# shellcheck disable=SC2086 # the package list is meant to split
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y $missing
