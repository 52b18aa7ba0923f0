#ifndef INCLUDED_FileResourceExistsValidator_H
#define INCLUDED_FileResourceExistsValidator_H

#include <memory>

class CrcString;

// A pluggable check that a file named by shared data exists. Shared loaders call validate
// for every file name they refer to; the client installs an implementation that warns,
// and without one the call does nothing. Validators never stop loading.
class FileResourceExistsValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// referencedBy is the name of the resource that holds the reference.
		virtual void validate(CrcString const & fileName, CrcString const & referencedBy) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer switches it off.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void validate(CrcString const & fileName, CrcString const & referencedBy);

private:
	static void remove();
};

#endif
