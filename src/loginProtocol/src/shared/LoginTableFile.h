#ifndef INCLUDED_LoginTableFile_H
#define INCLUDED_LoginTableFile_H

#include <memory>

class DataFileReadInterface;

// Opens a login table's data file through the file system and picks its reader by its first
// bytes. A missing file is fatal "[%s] not found" unless allowFailure; then it warns with the
// same text when warnOnFailure, and the result is empty.
//
// This stands in for the engine's DataFileReadInterface::open over the file system until
// the engine offers it.
class LoginTableFile
{
public:
	static std::shared_ptr<DataFileReadInterface> open(char const * name, bool allowFailure, bool warnOnFailure);
};

#endif
