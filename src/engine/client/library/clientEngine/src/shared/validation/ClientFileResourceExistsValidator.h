#ifndef INCLUDED_ClientFileResourceExistsValidator_H
#define INCLUDED_ClientFileResourceExistsValidator_H

// The client's check of the files that shared data names: a name the file system cannot find
// (search locations included) warns "%s references missing file resource '%s'" with the
// referencing resource and the file. Nothing is refused.
class ClientFileResourceExistsValidator
{
public:
	// Hands the check to the engine; the ExitChain takes it back.
	static void install();

private:
	static void remove();
};

#endif
