#ifndef INCLUDED_TestMain_H
#define INCLUDED_TestMain_H

// The body of every test program's main. CTest runs the suites ten to a process, their tests
// one after another (as does the program run whole), so after each test whatever it left
// installed is taken down, as the end of its own process would have done.
class TestMain
{
public:
	typedef void (*Reset)();

	// Runs the tests; after each one the shared engine is taken down, then the reset given
	// (if any) puts back what the program's libraries keep for the whole process. Asked with
	// --fuzz-replay, it replays a fuzz target's corpus instead (see FuzzReplay). Returns 77,
	// CTest's skip code, when every test that ran skipped itself.
	static int run(int argc, char ** argv, Reset reset = nullptr);
};

#endif
