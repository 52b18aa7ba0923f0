/*
 * Pure string helpers over file names. The directory, base-name and extension operations share the
 * conversion of backslashes to slashes, and normalize adds ASCII lower-casing on top of it.
 * isMalformed checks the data-file name rule without changing the name.
 */
#include "shared/file/FileNameUtilities.h"

namespace FileNameUtilitiesNamespace
{
	// Takes its argument by value and returns the converted copy.
	std::string toForwardSlashes(std::string path)
	{
		for (char & character : path)
			if (character == '\\')
				character = '/';
		return path;
	}

	bool endsWith(std::string const & text, char const * suffix, size_t suffixLength)
	{
		return text.size() >= suffixLength && text.compare(text.size() - suffixLength, suffixLength, suffix) == 0;
	}
}

using namespace FileNameUtilitiesNamespace;

std::string FileNameUtilities::getExtension(std::string const & name)
{
	size_t const dot = name.rfind('.');
	// For "dir.v2/file" this gives "v2/file".
	return dot == std::string::npos ? std::string() : name.substr(dot + 1);
}

std::string FileNameUtilities::getDirectory(std::string const & path)
{
	std::string const converted = toForwardSlashes(path);
	size_t const slash = converted.rfind('/');
	return slash == std::string::npos ? std::string() : converted.substr(0, slash);
}

std::string FileNameUtilities::stripDirectory(std::string const & path)
{
	std::string const converted = toForwardSlashes(path);
	size_t const slash = converted.rfind('/');
	return slash == std::string::npos ? converted : converted.substr(slash + 1);
}

std::string FileNameUtilities::stripExtension(std::string const & path)
{
	std::string const converted = toForwardSlashes(path);
	size_t const dot = converted.rfind('.');
	if (dot == std::string::npos)
		return converted;
	size_t const slash = converted.rfind('/');
	// A dot in a directory name is not an extension: "a.b/c" stays whole, while "a.b/c.tga"
	// becomes "a.b/c".
	if (slash != std::string::npos && dot < slash)
		return converted;
	return converted.substr(0, dot);
}

std::string FileNameUtilities::getBaseName(std::string const & path)
{
	// "dir/file.tga" becomes "file".
	return stripDirectory(stripExtension(path));
}

std::string FileNameUtilities::normalize(std::string const & path)
{
	std::string result = toForwardSlashes(path);
	for (char & character : result)
		if (character >= 'A' && character <= 'Z')
			character = static_cast<char>(character - 'A' + 'a');
	return result;
}

bool FileNameUtilities::isMalformed(std::string const & name)
{
	// An empty name counts as well formed.
	if (name.empty())
		return false;
	if (name[0] == '/')
		return true;
	if (name.find("__") != std::string::npos || name.find("//") != std::string::npos)
		return true;

	// "A.cfg" may hold capitals, but ".cfg" alone, at only four characters, may not.
	bool const capitalsAllowed = name.size() >= 5 && endsWith(name, ".cfg", 4);
	for (char const character : name)
	{
		if ((character >= 'a' && character <= 'z') || (character >= '0' && character <= '9'))
			continue;
		if (character == '-' || character == '.' || character == '/' || character == '_')
			continue;
		if (capitalsAllowed && character >= 'A' && character <= 'Z')
			continue;
		// Any other byte, a backslash or a space included, makes the name malformed.
		return true;
	}
	return false;
}
