/*
 * Keeps the two factories that turn stored tags into clips and guards the depth of clip trees
 * while they are read. create is recursive through each kind's read, which calls create again for
 * its children; the nesting counter is shared across that recursion and is kept balanced by a
 * guard object that lives for one level.
 */
#include "shared/cutscene/ClipFactory.h"

#include "shared/cutscene/Clip.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/GenericFactory.h"

namespace ClipFactoryNamespace
{
	DataFileFactory<Clip> * ms_clipFileFactory = nullptr;
	GenericFactory<Clip> * ms_clipDefaultFactory = nullptr;
	// Levels of create now running; 0 whenever no clip file is being read.
	int ms_clipNesting = 0;

	void removeClipFactory()
	{
		delete ms_clipFileFactory;
		// Resetting the pointers lets isInstalled answer false after removal and lets install run
		// again.
		ms_clipFileFactory = nullptr;
		delete ms_clipDefaultFactory;
		ms_clipDefaultFactory = nullptr;
	}

	// One level of a clip tree being read.
	class ClipNesting
	{
	public:
		explicit ClipNesting(DataFileReadInterface & reader)
		{
			// Levels 1 to 32 are allowed; the check runs before the increment, so the 33rd level
			// throws and the counter stays as it was.
			if (ms_clipNesting >= ClipFactory::cms_maximumNesting)
				DataFileError::throwFormatError("ClipFactory: [%s] clips nested deeper than %d levels, path=[%s]", reader.getFileName().getString(), ClipFactory::cms_maximumNesting, reader.getCurrentPath().c_str());
			++ms_clipNesting;
		}

		~ClipNesting()
		{
			// Runs on a throw as well, so a format error deep in a tree leaves the counter at its
			// level before the failing create.
			--ms_clipNesting;
		}

		ClipNesting(ClipNesting const &) = delete;
		ClipNesting & operator=(ClipNesting const &) = delete;
	};
}

using namespace ClipFactoryNamespace;

void ClipFactory::install()
{
	FATAL(ms_clipFileFactory, ("ClipFactory installed twice"));
	ms_clipFileFactory = new DataFileFactory<Clip>("ClipFileFactory", 1);
	ms_clipDefaultFactory = new GenericFactory<Clip>("ClipDefaultFactory", false);
	ExitChain::add(removeClipFactory, "ClipFactory");
}

bool ClipFactory::isInstalled()
{
	return ms_clipFileFactory != nullptr;
}

void ClipFactory::bind(Tag const tag, DefaultCreateFunction const defaultCreateFunction, CreateFunction const createFunction)
{
	FATAL(!ms_clipFileFactory, ("ClipFactory: not installed"));
	ms_clipFileFactory->bind(tag, createFunction);
	ms_clipDefaultFactory->bind(tag, defaultCreateFunction);
}

void ClipFactory::unbind(Tag const tag)
{
	FATAL(!ms_clipFileFactory, ("ClipFactory: not installed"));
	ms_clipFileFactory->unbind(tag);
	ms_clipDefaultFactory->unbind(tag);
}

std::shared_ptr<Clip> ClipFactory::create(DataFileReadInterface & reader)
{
	FATAL(!ms_clipFileFactory, ("ClipFactory: not installed"));
	// The guard lives until this level's clip, its children included, has been read.
	ClipNesting const nesting(reader);
	std::shared_ptr<Clip> const clip = ms_clipFileFactory->create(reader);
	// The file factory reports unknown tags fatally; a handler that returns leaves nothing to
	// hold.
	if (!clip)
		DataFileError::throwFormatError("ClipFactory: [%s] no clip made, path=[%s]", reader.getFileName().getString(), reader.getCurrentPath().c_str());
	// Links the whole tree below the new clip, so each level's create relinks what deeper levels
	// already linked.
	clip->setParents();
	return clip;
}

std::shared_ptr<Clip> ClipFactory::createDefault(Tag const tag)
{
	FATAL(!ms_clipDefaultFactory, ("ClipFactory: not installed"));
	return ms_clipDefaultFactory->create(tag);
}
