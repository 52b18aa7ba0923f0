#ifndef INCLUDED_BracedId_H
#define INCLUDED_BracedId_H

#include <string>

// Ids reach the services in the braced text form of a UniqueId ("{...}"); the services'
// networks know them without the braces.
namespace BracedId
{
	// The text without its first and last character when it begins with "{" and ends with
	// "}"; otherwise the text as it is. Only those two characters are looked at.
	std::string removeBraces(std::string const & text);
}

#endif
