# Sourced by the test scripts that run named steps: each step runs on even
# when one before it failed, says how long it took, and "steps_summary" ends
# the run with "N passed, M failed", failing if any step did.
passed=0
failed=0

# step NAME COMMAND [ARGUMENT...]
step() {
    local name=$1 start=$SECONDS
    shift
    echo "=== $name"
    if "$@"; then
        passed=$((passed + 1))
        echo "--- passed: $name ($((SECONDS - start)) s)"
    else
        failed=$((failed + 1))
        echo "--- FAILED: $name ($((SECONDS - start)) s)"
    fi
}

steps_summary() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
