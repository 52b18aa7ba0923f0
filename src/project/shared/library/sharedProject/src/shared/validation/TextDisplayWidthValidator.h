#ifndef INCLUDED_TextDisplayWidthValidator_H
#define INCLUDED_TextDisplayWidthValidator_H

#include <memory>
#include <string>

class CrcString;

// Checks that a display text fits the room the client gives it; forwards to the client's
// check, and checks nothing while none is installed.
class TextDisplayWidthValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		// The text, the resource that holds it and the key of the field that shows it.
		virtual void validate(std::string const & text, CrcString const & resourceName, char const * displayKey) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer removes it.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void validate(std::string const & text, CrcString const & resourceName, char const * displayKey);
};

#endif
