#ifndef INCLUDED_TemporaryDirectory_H
#define INCLUDED_TemporaryDirectory_H

#include <string>

// A fresh directory under the system's temporary directory, removed with all it holds.
class TemporaryDirectory
{
public:
	TemporaryDirectory();
	~TemporaryDirectory();
	TemporaryDirectory(TemporaryDirectory const &) = delete;
	TemporaryDirectory & operator=(TemporaryDirectory const &) = delete;

	std::string const & getPath() const { return m_path; }
	// The path of a name inside the directory.
	std::string operator/(std::string const & name) const;
	// Writes a file (creating its parent directories) and returns its path.
	std::string writeFile(std::string const & name, std::string const & contents) const;

	// Removes every directory still alive, for a process that ends without running destructors.
	static void removeAllLive();

private:
	std::string m_path;
};

// Reads a whole file; empty when it cannot be opened.
std::string readWholeFile(std::string const & path);

#endif
