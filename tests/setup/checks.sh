# shellcheck shell=bash
# What the set-up tests share: a scratch folder removed at the end, failed checks counted and
# reported, and the exit status that ends the test. Sourced.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0

failed() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

finish() {
  if ((failures)); then
    echo "$failures check(s) failed." >&2
    exit 1
  fi
  echo "All checks passed."
}
