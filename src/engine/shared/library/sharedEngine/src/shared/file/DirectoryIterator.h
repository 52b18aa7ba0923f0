#ifndef INCLUDED_DirectoryIterator_H
#define INCLUDED_DirectoryIterator_H

#include <string>

// A thin wrapper over the platform's directory calls. Entries come in the order the
// platform returns them, "." and ".." included.
class DirectoryIterator
{
public:
	DirectoryIterator();
	~DirectoryIterator();
	DirectoryIterator(DirectoryIterator const &) = delete;
	DirectoryIterator & operator=(DirectoryIterator const &) = delete;

	// Positions on the first entry; false when the directory cannot be opened or holds none.
	bool open(char const * path);
	// Moves to the next entry; false at the end.
	bool next();
	char const * getName() const;
	// True for a real directory; a link to one is not followed, so walks cannot loop.
	bool isDirectory() const;
	void close();

private:
	void * m_directory;
	void const * m_entry;
	std::string m_path;
};

#endif
