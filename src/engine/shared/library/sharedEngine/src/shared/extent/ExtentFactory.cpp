#include "shared/extent/ExtentFactory.h"

#include "shared/core/CallChain.h"
#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileFactory.h"
#include "shared/extent/Extent.h"

namespace ExtentFactoryNamespace
{
	Tag const cms_nullTag = makeTag("NULL");

	// A plain pointer: only the exit chain ends the factory, never the destruction of statics,
	// which could come after the debug flags it unregisters from are gone.
	DataFileFactory<Extent> * ms_factory = nullptr;

	std::shared_ptr<Extent> createNothing(DataFileReadInterface & reader)
	{
		reader.enterForm(cms_nullTag);
		reader.exitForm();
		return std::shared_ptr<Extent>();
	}
}

using namespace ExtentFactoryNamespace;

void ExtentFactory::install()
{
	FATAL(ms_factory != nullptr, ("ExtentFactory: already installed"));
	ms_factory = new DataFileFactory<Extent>("ExtentFactory", 1);
	ms_factory->bind(cms_nullTag, &createNothing);
	ExitChain::add(&ExtentFactory::remove, "ExtentFactory");
}

void ExtentFactory::remove()
{
	FATAL(!ms_factory, ("not installed"));
	ms_factory->unbind(cms_nullTag);
	delete ms_factory;
	ms_factory = nullptr;
}

bool ExtentFactory::isInstalled()
{
	return ms_factory != nullptr;
}

void ExtentFactory::registerTag(Tag const tag, CreateFunction const createFunction)
{
	FATAL(!ms_factory, ("not installed"));
	ms_factory->bind(tag, createFunction);
}

void ExtentFactory::unregisterTag(Tag const tag)
{
	FATAL(!ms_factory, ("not installed"));
	ms_factory->unbind(tag);
}

std::shared_ptr<Extent> ExtentFactory::create(DataFileReadInterface & reader)
{
	FATAL(!ms_factory, ("not installed"));
	std::shared_ptr<Extent> const extent = ms_factory->create(reader);
	if (extent)
		extent->finishCreation();
	return extent;
}
