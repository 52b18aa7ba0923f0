/*
 * Walks the entries of one directory. open places the iterator on the first entry and next moves
 * to the following one. getName and isDirectory describe the current entry until next returns
 * false.
 */
#include "shared/file/DirectoryIterator.h"

#include <dirent.h>
#include <sys/stat.h>

DirectoryIterator::DirectoryIterator() :
	m_directory(nullptr),
	m_entry(nullptr),
	m_path()
{
}

DirectoryIterator::~DirectoryIterator()
{
	close();
}

bool DirectoryIterator::open(char const * const path)
{
	close();
	DIR * const directory = opendir(path);
	if (!directory)
		return false;
	m_directory = directory;
	m_path = path;
	// A directory that yields no first entry is closed again and reported as a failure.
	if (next())
		return true;
	close();
	return false;
}

bool DirectoryIterator::next()
{
	if (!m_directory)
		return false;
	m_entry = readdir(static_cast<DIR *>(m_directory));
	return m_entry != nullptr;
}

char const * DirectoryIterator::getName() const
{
	return m_entry ? static_cast<dirent const *>(m_entry)->d_name : "";
}

bool DirectoryIterator::isDirectory() const
{
	if (!m_entry)
		return false;
	dirent const * const entry = static_cast<dirent const *>(m_entry);
	if (entry->d_type != DT_UNKNOWN)
		return entry->d_type == DT_DIR;
	// Some file systems leave the type unset.
	struct stat status;
	std::string const full = m_path + "/" + entry->d_name;
	// lstat does not follow links, so a link to a folder is not reported as a folder.
	return lstat(full.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

void DirectoryIterator::close()
{
	if (m_directory)
		closedir(static_cast<DIR *>(m_directory));
	m_directory = nullptr;
	m_entry = nullptr;
}
