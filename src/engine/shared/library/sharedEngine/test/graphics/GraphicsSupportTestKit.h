#ifndef INCLUDED_GraphicsSupportTestKit_H
#define INCLUDED_GraphicsSupportTestKit_H

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilder.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

// Hand-written forms of the graphics support, read from bytes in both encodings.
namespace GraphicsSupportTestKit
{
	inline std::shared_ptr<DataFileReadInterface> open(std::string const & bytes, char const * const name = "shader/test.sht")
	{
		return DataFileReadInterface::openFromMemory(name, bytes.data(), static_cast<int32>(bytes.size()));
	}

	// The tree laid out by hand as IFF and as XML, each with a name for failure messages.
	inline std::vector<std::pair<char const *, std::string>> encodings(DataFileBuilder const & tree)
	{
		return {{"iff", tree.toIff()}, {"xml", tree.toXml()}};
	}

	// The text of the format error the function raises, or a note that it raised none.
	template <typename Function>
	std::string formatErrorOf(Function const & function)
	{
		try
		{
			function();
		}
		catch (FormatErrorException const & exception)
		{
			return exception.what();
		}
		return "<no format error>";
	}
}

#endif
