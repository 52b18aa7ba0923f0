/*
 * Keeps two tag-keyed registries of control creators: one builds a control from its stored form,
 * the other builds it with defaults. create builds the kind from the file, then hands the control
 * to UiControl::loadData, which calls create again for each child. A file-scope counter, guarded
 * by ControlNesting, bounds that recursion. install must run before any register or create call,
 * and its exit step deletes both registries.
 */
#include "shared/userInterface/UiControlFactory.h"

#include "shared/core/ErrorReporter.h"
#include "shared/data/DataFileError.h"
#include "shared/data/DataFileFactory.h"
#include "shared/data/DataFileReadInterface.h"
#include "shared/data/GenericFactory.h"
#include "shared/userInterface/UiControl.h"

namespace UiControlFactoryNamespace
{
	DataFileFactory<UiControl> * ms_controlFileFactory = nullptr;
	GenericFactory<UiControl> * ms_controlDefaultFactory = nullptr;
	// Depth of the controls being read at this moment, across all recursive create calls.
	int ms_controlNesting = 0;

	void removeControlFactory()
	{
		delete ms_controlFileFactory;
		ms_controlFileFactory = nullptr;
		delete ms_controlDefaultFactory;
		ms_controlDefaultFactory = nullptr;
	}

	// One level of a control tree being read.
	class ControlNesting
	{
	public:
		// The check precedes the increment, so depths 1 to 48 are allowed and the 49th level
		// throws before its control is made.
		explicit ControlNesting(DataFileReadInterface & reader)
		{
			if (ms_controlNesting >= UiControlFactory::cms_maximumNesting)
				DataFileError::throwFormatError("UiControlFactory: [%s] controls nested deeper than %d levels, path=[%s]", reader.getFileName().getString(), UiControlFactory::cms_maximumNesting, reader.getCurrentPath().c_str());
			++ms_controlNesting;
		}

		// Also runs during stack unwinding, so an exception thrown from a nested read still
		// restores the counter.
		~ControlNesting()
		{
			--ms_controlNesting;
		}

		ControlNesting(ControlNesting const &) = delete;
		ControlNesting & operator=(ControlNesting const &) = delete;
	};
}

using namespace UiControlFactoryNamespace;

void UiControlFactory::install()
{
	// A second install is fatal instead of replacing the first registries.
	FATAL(ms_controlFileFactory, ("UiControlFactory installed twice"));
	ms_controlFileFactory = new DataFileFactory<UiControl>("UiControlFileFactory", 1);
	ms_controlDefaultFactory = new GenericFactory<UiControl>("UiControlDefaultFactory", false);
	ExitChain::add(removeControlFactory, "UiControlFactory");
}

bool UiControlFactory::isInstalled()
{
	return ms_controlFileFactory != nullptr;
}

void UiControlFactory::registerControl(Tag const tag, DefaultCreator const defaultCreator, FileCreator const fileCreator)
{
	FATAL(!ms_controlFileFactory, ("not installed"));
	ms_controlFileFactory->bind(tag, fileCreator);
	ms_controlDefaultFactory->bind(tag, defaultCreator);
}

void UiControlFactory::unregisterControl(Tag const tag)
{
	FATAL(!ms_controlFileFactory, ("not installed"));
	ms_controlFileFactory->unbind(tag);
	ms_controlDefaultFactory->unbind(tag);
}

std::shared_ptr<UiControl> UiControlFactory::create(DataFileReadInterface & reader)
{
	FATAL(!ms_controlFileFactory, ("not installed"));
	// Held for the whole call, including loadData's reads of the children, so each deeper child
	// adds one level.
	ControlNesting const nesting(reader);
	std::shared_ptr<UiControl> const control = ms_controlFileFactory->create(reader);
	// The file factory reports unknown tags fatally; a handler that returns leaves nothing to read into.
	if (!control)
		DataFileError::throwFormatError("UiControlFactory: [%s] no control made, path=[%s]", reader.getFileName().getString(), reader.getCurrentPath().c_str());
	UiControl::loadData(reader, control);
	return control;
}

std::shared_ptr<UiControl> UiControlFactory::createDefault(Tag const tag)
{
	FATAL(!ms_controlDefaultFactory, ("not installed"));
	return ms_controlDefaultFactory->create(tag);
}
