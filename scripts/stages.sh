# Sourced by the test scripts: stages that print their time, and commands run beside the next
# stage whose output is shown when they are awaited.

# Each stage's header, and its time once the next begins.
stage_name=""
stage() {
  [ -n "$stage_name" ] && echo "== $stage_name: $((SECONDS - stage_start)) s"
  stage_name=$1
  stage_start=$SECONDS
  [ -n "$stage_name" ] && echo "== $stage_name"
  return 0
}

# A running test suite leaves the processor idle much of the time (windows waiting for their
# frames, programs starting), so the next build compiles beside it. A failing stage ends the
# command only once what runs beside it has ended too, whose output is then shown as well:
# nothing is left running, and nothing it said is lost.
logs=$(mktemp -d)
finish() {
  wait
  for pid_file in "$logs"/*.pid; do
    [ -e "$pid_file" ] && cat "${pid_file%.pid}"
  done
  rm -rf "$logs"
}
trap finish EXIT
beside() {  # name command...
  local name=$1
  shift
  (
    start=$SECONDS
    "$@"
    echo "== $name: $((SECONDS - start)) s"
  ) >"$logs/$name" 2>&1 &
  echo $! >"$logs/$name.pid"
}
await() {  # name
  local status=0
  wait "$(cat "$logs/$1.pid")" || status=$?
  rm "$logs/$1.pid"
  cat "$logs/$1"
  if [ "$status" -ne 0 ]; then
    echo "== $1 failed"
    exit "$status"
  fi
}
