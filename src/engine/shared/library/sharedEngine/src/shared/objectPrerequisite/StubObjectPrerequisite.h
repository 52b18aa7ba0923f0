#ifndef INCLUDED_StubObjectPrerequisite_H
#define INCLUDED_StubObjectPrerequisite_H

// Holds the place of the stub prerequisite in the engine's set-up: it registers no kind and
// only marks its place on the exit chain.
class StubObjectPrerequisite
{
public:
	static void install();

private:
	static void remove();
};

#endif
