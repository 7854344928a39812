# shellcheck shell=bash
# What the project's scripts share; each sources it: source "<repository>/scripts/lib.sh".
# The project configured is always this repository; build folders are relative to the
# caller's working folder.
project_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
jobs=$(nproc)

# debian_packages USE...: the packages of scripts/debian-packages needed for any USE given
# (build, tests, arm, fuzz, armel-sysroot), one a line, in the file's order.
debian_packages() {
  local uses=" $* "
  local package word
  while read -r package rest; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    for word in $rest; do
      if [[ "$uses" == *" $word "* ]]; then
        echo "$package"
        break
      fi
    done
  done <"$project_dir/scripts/debian-packages"
}

# package_command PACKAGE: the command named by the package's command=C in
# scripts/debian-packages, or nothing.
package_command() {
  sed -n "s/^$1[[:space:]].*command=\([^[:space:]]*\).*/\1/p" "$project_dir/scripts/debian-packages"
}

# configure_and_build DIR [--target TARGET] [cmake configure arguments...]: configures the
# project into DIR and builds it, or only TARGET.
configure_and_build() {
  local dir=$1
  shift
  local only=()
  if [[ "${1:-}" == --target ]]; then
    only=(--target "$2")
    shift 2
  fi
  cmake -S "$project_dir" -B "$dir" "$@"
  cmake --build "$dir" -j"$jobs" "${only[@]}"
}

# fresh_build DIR [--target TARGET] [cmake configure arguments...]: the same from scratch,
# DIR removed first.
fresh_build() {
  rm -rf "$1"
  configure_and_build "$@"
}
