#ifndef INCLUDED_DataFileTestHelpers_H
#define INCLUDED_DataFileTestHelpers_H

#include "shared/data/DataFileReadInterface.h"

#include <memory>
#include <string>

namespace DataFileTestHelpers
{
	inline std::shared_ptr<DataFileReadInterface> open(std::string const & bytes, char const * name = "test/file.dat")
	{
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The text of the exception the function raises, or a note that it raised none.
	template <typename ExceptionType, typename Function>
	std::string messageOf(Function const & function)
	{
		try
		{
			function();
		}
		catch (ExceptionType const & exception)
		{
			return exception.what();
		}
		return "<no exception>";
	}
}

#endif
