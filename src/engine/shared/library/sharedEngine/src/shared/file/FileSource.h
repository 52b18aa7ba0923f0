/*
 * Abstract list of file names, each read by index; implementations supply the count and the names.
 */
#ifndef INCLUDED_FileSource_H
#define INCLUDED_FileSource_H

#include "shared/core/Types.h"

#include <string>

// A list of file names.
class FileSource
{
public:
	virtual ~FileSource() = default;
	virtual int32 getNumberOfFiles() const = 0;
	virtual std::string const & getFileName(int32 index) const = 0;
};

#endif
