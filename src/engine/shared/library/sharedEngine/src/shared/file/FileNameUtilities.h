#ifndef INCLUDED_FileNameUtilities_H
#define INCLUDED_FileNameUtilities_H

#include <string>

// Stateless text operations on file names and the data-file name rule.
class FileNameUtilities
{
public:
	// The text after the last "." (no separator handling), or empty.
	static std::string getExtension(std::string const & name);
	// The text before the last "/" after turning "\" into "/", or empty.
	static std::string getDirectory(std::string const & path);
	// The text after the last "/" after turning "\" into "/", or the whole converted path.
	static std::string stripDirectory(std::string const & path);
	// The converted path without the extension of its last part.
	static std::string stripExtension(std::string const & path);
	// The file name without directory and extension.
	static std::string getBaseName(std::string const & path);
	// "\" turned into "/", then every character lowered.
	static std::string normalize(std::string const & path);
	// The data-file name rule: lower-case letters, digits, "-", ".", "/" and "_" only
	// (capitals only in names of at least five characters that end in ".cfg"), no leading
	// "/", no "__" and no "//". Advisory: a malformed name draws a warning and is still used.
	static bool isMalformed(std::string const & name);
};

#endif
