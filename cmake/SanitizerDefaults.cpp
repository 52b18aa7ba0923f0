// Linked into every program of the sanitizer build; ASAN_OPTIONS still has the last word.
//
// On this glibc the runtime's record of the thread-local blocks that __tls_get_addr hands out
// goes wrong for libraries loaded late (Mesa's driver): now and then it holds a made-up range,
// and the leak check at exit dies reading it ("Tracer caught signal 11"). Without the
// interception only the late libraries' blocks go unscanned; the program's own thread-locals
// sit in the static block, which the leak check reads either way.
extern "C" __attribute__((used, visibility("default"), no_sanitize_address)) char const * __asan_default_options()
{
	return "intercept_tls_get_addr=0";
}
