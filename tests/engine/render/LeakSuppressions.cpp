// Under a real display SDL's X11 backend opens a D-Bus connection that libdbus never frees
// unless the whole of SDL quits, which the engine does not do while other parts use SDL. Ours
// to ignore, not to fix; only the leak checker of sanitizer builds reads this.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
