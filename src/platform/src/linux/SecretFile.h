#ifndef INCLUDED_SecretFile_H
#define INCLUDED_SecretFile_H

#include <string>

// A small secret of the player's (the device id, the remembered password), kept where the
// phone kept it in its keychain: a file of its own in the Documents directory (the user data
// directory, mode 0700), mode 0600. It is opened without following a symbolic link and never
// read past a few hundred bytes; it is written to a temporary file beside it which then
// replaces it, so a link planted at its name is replaced, never followed. Only an absolute
// directory is used: a relative one would be the working directory.
class SecretFile
{
public:
	static constexpr size_t cms_maximumLength = 256;

	// The stored text; empty when there is none or it cannot be read (a link, not a regular
	// file, longer than the maximum), with a warning naming the file for the last two.
	static std::string load(std::string const & directory, char const * name);
	// False when the directory is not an absolute path or the file cannot be written.
	static bool store(std::string const & directory, char const * name, std::string const & text);
	// True when no such file is left (a link at the name is removed, not followed).
	static bool erase(std::string const & directory, char const * name);
};

#endif
