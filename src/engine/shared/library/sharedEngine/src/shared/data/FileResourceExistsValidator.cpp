/*
 * Keeps a single validator implementation in a namespace-scope shared pointer and forwards each
 * validate call to it when one is installed. install checks isOnChain before adding remove to the
 * exit chain, so repeated installs register it only once; remove releases the implementation at
 * exit.
 */
#include "shared/data/FileResourceExistsValidator.h"

#include "shared/core/CallChain.h"

namespace FileResourceExistsValidatorNamespace
{
	std::shared_ptr<FileResourceExistsValidator::Implementation> ms_fileResourceExistsImplementation;
}

using namespace FileResourceExistsValidatorNamespace;

FileResourceExistsValidator::Implementation::~Implementation() = default;

void FileResourceExistsValidator::install(std::shared_ptr<Implementation> const & implementation)
{
	ms_fileResourceExistsImplementation = implementation;
	if (!ExitChain::isOnChain(FileResourceExistsValidator::remove, "FileResourceExistsValidator"))
		ExitChain::add(FileResourceExistsValidator::remove, "FileResourceExistsValidator");
}

void FileResourceExistsValidator::remove()
{
	ms_fileResourceExistsImplementation.reset();
}

void FileResourceExistsValidator::validate(CrcString const & fileName, CrcString const & referencedBy)
{
	// With nothing installed, or after remove, the call does nothing.
	if (ms_fileResourceExistsImplementation)
		ms_fileResourceExistsImplementation->validate(fileName, referencedBy);
}
