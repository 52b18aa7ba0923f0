// Reads any bytes as a projectile strategy's form "PROJ". Malformed input may raise the
// reader's exceptions or fatal reports (an unknown version, a name the object template list
// cannot take); a template that is read never holds an empty hardpoint name, and the older
// version never a wait time.
#include "shared/ability/activation/ProjectileAbilityActivationStrategyTemplate.h"

#include "shared/core/Exception.h"
#include "shared/data/DataFileReadInterface.h"

#include "testSupport/FuzzDataKit.h"
#include "testSupport/ThrowingErrorHandler.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ProjectileStrategyTemplateFuzzNamespace
{
	void check(bool const condition, char const * const what)
	{
		if (!condition)
		{
			fprintf(stderr, "%s\n", what);
			abort();
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(uint8_t const * const data, size_t const size)
{
	using namespace ProjectileStrategyTemplateFuzzNamespace;
	// The engine, for the object template list that a named template is fetched from.
	static_cast<void>(FuzzDataKit::get());
	if (size == 0 || size > 1024 * 1024)
		return 0;

	try
	{
		std::shared_ptr<DataFileReadInterface> const reader = DataFileReadInterface::openFromMemory("ability/fuzz.abt", data, static_cast<int32>(size));
		if (!reader)
			return 0;
		ProjectileAbilityActivationStrategyTemplate const read(*reader);
		for (CrcString const & hardpoint : read.getHardpoints())
			check(!hardpoint.isEmpty(), "an empty hardpoint name was kept");
		// "FORM" "PROJ" length, then the version chunk's "CHUN" and its tag.
		bool const older = size >= 20 && memcmp(data, "FORM", 4) == 0 && memcmp(data + 12, "CHUN0000", 8) == 0;
		if (older)
			check(read.getWaitTime() == 0.0f, "the older version has a wait time");
	}
	catch (NonFatalException const &)
	{
	}
	catch (FatalReport const &)
	{
	}
	return 0;
}
