#include "testSupport/FuzzDataKit.h"

#include "shared/core/ErrorReporter.h"

#include "testSupport/ThrowingErrorHandler.h"

namespace FuzzDataKitNamespace
{
	TestDataKit & install()
	{
		ErrorReporter::setErrorHandler(new QuietThrowingErrorHandler);
		static TestDataKit s_kit;
		s_kit.installEngine();
		return s_kit;
	}
}

TestDataKit & FuzzDataKit::get()
{
	static TestDataKit & s_kit = FuzzDataKitNamespace::install();
	return s_kit;
}
