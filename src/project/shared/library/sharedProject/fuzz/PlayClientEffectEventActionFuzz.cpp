// Reads any bytes as a "PCEE" action form; an action read whole must write back a form that
// reads as the same action. Bad forms may raise the data file's fatal reports.
#include "shared/clientEffect/PlayClientEffectEventObjectAction.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/DataFileBuilderWriter.h"
#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	FuzzDataKit::get();
	if (size > 1024 * 1024)
		return 0;
	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("object/action.iff", data, static_cast<int32>(size));
		if (!reader)
			return 0;
		std::shared_ptr<ObjectAction> const action = PlayClientEffectEventObjectAction::create(*reader);
		DataFileBuilderWriter writer;
		action->write(writer);
		std::string const bytes = writer.getTree().toIff();
		std::shared_ptr<DataFileReadInterface> const again = DataFileReadInterface::openFromMemory("object/again.iff", bytes.data(), static_cast<int32>(bytes.size()));
		std::shared_ptr<ObjectAction> const copy = PlayClientEffectEventObjectAction::create(*again);
		if (copy->describe() != action->describe())
		{
			fprintf(stderr, "the written form read back differently\n");
			abort();
		}
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
