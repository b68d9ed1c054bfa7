// Leaks the leak checker must not lay at this program's door: the system's message-bus
// library, which the window library opens while it looks for a display and keeps for the
// life of the process, even when no display answers. Passing over them is not news, so the
// checker does not list them at the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
