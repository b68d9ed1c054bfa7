// The address sanitizer's settings for the fuzz targets, under any that ASAN_OPTIONS gives.
// Every input allocates afresh, and memory new to the process costs more than most inputs'
// runs: a quarantine of 64 MB rather than 256 MB, never handed back to the system, keeps
// freed memory coming round again. A use after free is still caught within 64 MB of later
// allocations.
extern "C" const char* __asan_default_options() {
  return "quarantine_size_mb=64:allocator_release_to_os_interval_ms=-1";
}
