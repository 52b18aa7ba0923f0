#ifndef INCLUDED_PathFileSource_H
#define INCLUDED_PathFileSource_H

#include "shared/file/FileSource.h"

#include <vector>

// The files below a directory, in the order the directory calls return them.
class PathFileSource : public FileSource
{
public:
	PathFileSource(bool relativeNames, char const * root, bool recursive);

	int32 getNumberOfFiles() const override;
	std::string const & getFileName(int32 index) const override;

private:
	void walk(std::string const & fullPrefix, std::string const & relativePrefix, int depth);

	bool const m_relativeNames;
	bool const m_recursive;
	std::vector<std::string> m_names;
};

#endif
