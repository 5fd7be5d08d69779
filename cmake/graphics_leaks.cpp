// Linked into programs that draw, in sanitizer builds only. Mesa keeps some memory for the life of
// the process; once it is unloaded that looks like a leak, from an address that no longer has a
// name. So it stays loaded, and what it still loses by itself is not reported.

extern "C" {

int dlclose(void* /*library*/) { return 0; }

const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libEGL_mesa.so\n"; }

const char* __lsan_default_options() { return "print_suppressions=0"; }
}
