#ifndef INCLUDED_IconValidator_H
#define INCLUDED_IconValidator_H

#include <memory>
#include <string>

class CrcString;

// A pluggable check of an icon reference (an image set and an icon id in it). Shared
// loaders call validate; the client installs an implementation that warns, and without one
// the call does nothing.
class IconValidator
{
public:
	class Implementation
	{
	public:
		virtual ~Implementation();
		virtual void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy) = 0;
	};

	// Replaces (and releases) any earlier implementation; an empty pointer switches it off.
	static void install(std::shared_ptr<Implementation> const & implementation);
	static void validate(std::string const & imageSet, std::string const & iconId, CrcString const & referencedBy);

private:
	static void remove();
};

#endif
