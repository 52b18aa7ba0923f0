#ifndef INCLUDED_FuzzDataFile_H
#define INCLUDED_FuzzDataFile_H

#include "shared/core/Exception.h"
#include "shared/core/Types.h"
#include "shared/data/DataFileReadInterface.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstddef>
#include <cstdint>
#include <memory>

// Fuzz targets: opens the bytes as a data file named "fuzz/input" and hands the reader to the
// function. What malformed input may end in (the readers' exceptions, fatal reports thrown back
// by a QuietThrowingErrorHandler) ends the one reading; anything else reaches libFuzzer.
template <typename Function>
void readFuzzDataFile(uint8_t const * const data, size_t const size, Function const & function)
{
	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("fuzz/input", data, static_cast<int32>(size));
		function(*reader);
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
}

#endif
