/*
 * Keeps one data-file factory that maps form tags to create functions. install makes it and binds
 * "NULL", each extent kind then binds its own tag, and create reads one extent and runs its
 * finishCreation. install adds remove to the exit chain, which unbinds "NULL" and deletes the
 * factory; every other call is fatal while no factory exists.
 */
#include "shared/extent/ExtentFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileFactory.h"
#include "shared/extent/Extent.h"

namespace ExtentFactoryNamespace
{
	Tag const cms_extentNullTag = makeTag("NULL");

	// A plain pointer: only the exit chain ends the factory, never the destruction of statics,
	// which could come after the debug flags it unregisters from are gone.
	DataFileFactory<Extent> * ms_extentFactory = nullptr;

	// Enters and leaves the empty "NULL" form so the reader moves past it, and yields an empty
	// pointer.
	std::shared_ptr<Extent> createNoExtent(DataFileReadInterface & reader)
	{
		reader.enterForm(cms_extentNullTag);
		reader.exitForm();
		return std::shared_ptr<Extent>();
	}
}

using namespace ExtentFactoryNamespace;

void ExtentFactory::install()
{
	FATAL(ms_extentFactory != nullptr, ("ExtentFactory: already installed"));
	ms_extentFactory = new DataFileFactory<Extent>("ExtentFactory", 1);
	ms_extentFactory->bind(cms_extentNullTag, &createNoExtent);
	ExitChain::add(&ExtentFactory::remove, "ExtentFactory");
}

void ExtentFactory::remove()
{
	FATAL(!ms_extentFactory, ("not installed"));
	ms_extentFactory->unbind(cms_extentNullTag);
	delete ms_extentFactory;
	ms_extentFactory = nullptr;
}

bool ExtentFactory::isInstalled()
{
	return ms_extentFactory != nullptr;
}

void ExtentFactory::registerTag(Tag const tag, CreateFunction const createFunction)
{
	FATAL(!ms_extentFactory, ("not installed"));
	ms_extentFactory->bind(tag, createFunction);
}

void ExtentFactory::unregisterTag(Tag const tag)
{
	FATAL(!ms_extentFactory, ("not installed"));
	ms_extentFactory->unbind(tag);
}

std::shared_ptr<Extent> ExtentFactory::create(DataFileReadInterface & reader)
{
	FATAL(!ms_extentFactory, ("not installed"));
	std::shared_ptr<Extent> const extent = ms_extentFactory->create(reader);
	// Finishing here means an extent read from a file comes back complete; an empty result skips
	// it.
	if (extent)
		extent->finishCreation();
	return extent;
}
