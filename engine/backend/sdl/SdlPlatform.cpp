// The SDL2 backend: window, renderer, events, input.
