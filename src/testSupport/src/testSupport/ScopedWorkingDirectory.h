#ifndef INCLUDED_ScopedWorkingDirectory_H
#define INCLUDED_ScopedWorkingDirectory_H

#include <string>

// Makes a directory the process's working directory while it lives; the previous one comes
// back when it is destroyed. Throws when the directory cannot be entered.
class ScopedWorkingDirectory
{
public:
	explicit ScopedWorkingDirectory(std::string const & path);
	~ScopedWorkingDirectory();
	ScopedWorkingDirectory(ScopedWorkingDirectory const &) = delete;
	ScopedWorkingDirectory & operator=(ScopedWorkingDirectory const &) = delete;

private:
	std::string m_previous;
};

#endif
