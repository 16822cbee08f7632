// The headless test host.
