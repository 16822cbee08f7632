// The headless runner: options, scenario registry and the RESULT line.
