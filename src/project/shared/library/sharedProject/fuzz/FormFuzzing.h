#ifndef INCLUDED_FormFuzzing_H
#define INCLUDED_FormFuzzing_H

#include "shared/core/ProjectInitializeChain.h"
#include "shared/core/SetupSharedProject.h"

#include "shared/core/Exception.h"
#include "shared/data/DataEncoder.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdio>
#include <cstdlib>
#include <string>

// What the fuzz targets over one family's forms share: any bytes read as a form, the readers'
// exceptions and fatal reports ending the input, and whatever the program writes of a form it
// read reading back as the same kind and writing the same bytes again.
namespace FormFuzzing
{
	// The game library's set-up over the fuzzing kit, its initialize chain run, so that every
	// kind a form may name is registered. True, for a static's initialiser.
	inline bool installGameLibrary()
	{
		static_cast<void>(FuzzDataKit::get());
		SetupSharedProject::install();
		for (int i = 0; i < ProjectInitializeChain::getNumberOfEntries(); ++i)
			ProjectInitializeChain::runEntry(i);
		return true;
	}

	inline void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}

	// read (bytes, size) gives a shared pointer to the form's object, empty for none, or for
	// input that raised the readers' exceptions or fatal reports.
	template <typename Read>
	auto tryRead(void const * const data, size_t const size, Read const & read) -> decltype(read(data, size))
	{
		try
		{
			return read(data, size);
		}
		catch (NonFatalException const &)
		{
			return nullptr;
		}
		catch (FatalReport const &)
		{
			return nullptr;
		}
	}

	// read as above; write (object) its bytes; use (object) asks it what a caller would,
	// before it is written.
	template <typename Read, typename Write, typename Use>
	void readUseAndWriteBack(void const * const data, size_t const size, Read const & read, Write const & write, Use const & use)
	{
		decltype(read(data, size)) const first = tryRead(data, size, read);
		if (!first)
			return;

		use(*first);
		std::string const written = write(*first);
		auto const again = read(written.data(), written.size());
		check(again && again->getTag() == first->getTag(), "a written form did not read back as its kind");
		check(write(*again) == written, "a written form read back to other values");
	}

	// For resources the editor edits: read as above; use (resource) asks it what a caller
	// would; then it goes to the editor and back, and what it saves reads back to a resource
	// saving the same bytes.
	template <typename Read, typename Write, typename Use>
	void readEditAndSaveBack(void const * const data, size_t const size, Read const & read, Write const & write, Use const & use)
	{
		decltype(read(data, size)) const first = tryRead(data, size, read);
		if (!first)
			return;

		use(*first);
		DataEncoder encoder;
		first->encodeData(encoder);
		first->decodeData(encoder);
		std::string const written = write(*first);
		auto const again = read(written.data(), written.size());
		check(again != nullptr, "a saved resource did not read back");
		check(write(*again) == written, "a saved resource read back to other values");
	}
}

#endif
